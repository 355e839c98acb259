/*
 * Turns a scene-file value into a Material and back. An object is parsed where it stands, while a
 * string is looked up among the shared materials; both ways use the same body reader and the same
 * memo. Error messages grow from the inside out, each level putting its own words before the text
 * already in ctx.error.
 */
#include "platform/media/Material.h"

namespace railhead {

namespace {

// Keys that are absent leave the fields of m as the caller set them, and an unknown key fails the
// whole read.
bool readBody(const SceneValue& j, Material& m, LoadContext& ctx) {
  for (uint32_t i = 0; i < j.size; ++i) {
    std::string_view key = j.members[i].key;
    const SceneValue& value = j.members[i].value;
    bool ok = true;
    if (key == "name")
      ok = FieldCodec<std::string>::read(value, m.name, ctx);
    else if (key == "color")
      ok = FieldCodec<Vec4>::read(value, m.color, ctx);
    else if (key == "emissive")
      ok = FieldCodec<bool>::read(value, m.emissive, ctx);
    else if (key == "transparent")
      ok = FieldCodec<bool>::read(value, m.transparent, ctx);
    else
      return ctx.fail("unknown setting '" + std::string(key) + "' (expected color, emissive, transparent or name)");
    if (!ok) return ctx.fail(std::string("'").append(key).append("': ") + ctx.error);
  }
  return true;
}

}  // namespace

bool FieldCodec<Material>::read(const SceneValue& j, Material& out, LoadContext& ctx) {
  // A material is read once per load from where the file writes it (an entry of "materials",
  // or a template's own), however many surfaces share it.
  auto remembered = [&](const SceneValue& from) {
    // The memo is optional; without one, each use of a shared material is parsed again.
    const Material* known = ctx.memo ? ctx.memo->find<Material>(from) : nullptr;
    if (known) out = *known;
    return known != nullptr;
  };
  auto remember = [&](const SceneValue& from, Material m) {
    if (ctx.memo) ctx.memo->keep(from, m);
    out = std::move(m);
    return true;
  };
  if (j.isObject()) {
    if (remembered(j)) return true;
    // Parsed into a local, so a failed read leaves the caller's material untouched.
    Material m;
    if (!readBody(j, m, ctx)) return ctx.fail("material " + ctx.error);
    return remember(j, std::move(m));
  }
  if (!j.isString()) return ctx.fail("expected a material name or object, got " + describeValue(j));
  std::string_view name = j.string();
  const SceneValue* entry = ctx.sharedEntry("materials", name);
  if (!entry) return ctx.fail("no material named '" + std::string(name) + "' in the file's \"materials\"");
  if (!entry->isObject())
    return ctx.fail("material '" + std::string(name) + "' must be an object, got " + describeValue(*entry));
  // Keyed by the entry itself, so a second surface naming the same material gets a copy of the
  // first result.
  if (remembered(*entry)) return true;
  Material m;
  // Set before the body is read, so that a "name" inside the entry overrides the entry's key.
  m.name = std::string(name);
  if (!readBody(*entry, m, ctx)) return ctx.fail("material '" + m.name + "' " + ctx.error);
  return remember(*entry, std::move(m));
}

// Writes the inline form even for a material that was read by name. The two flags appear only when
// true, since false is what a read starts from.
Json FieldCodec<Material>::write(const Material& m) {
  Json j = {{"name", m.name}, {"color", FieldCodec<Vec4>::write(m.color)}};
  if (m.emissive) j["emissive"] = true;
  if (m.transparent) j["transparent"] = true;
  return j;
}

}  // namespace railhead
