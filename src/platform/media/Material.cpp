#include "platform/media/Material.h"

namespace railhead {

namespace {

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
  if (j.isObject()) {
    Material m;
    if (!readBody(j, m, ctx)) return ctx.fail("material " + ctx.error);
    out = std::move(m);
    return true;
  }
  if (!j.isString()) return ctx.fail("expected a material name or object, got " + describeValue(j));
  const std::string name(j.string());
  const SceneValue* entry = ctx.sharedEntry("materials", name);
  if (!entry) return ctx.fail("no material named '" + name + "' in the file's \"materials\"");
  if (!entry->isObject()) return ctx.fail("material '" + name + "' must be an object, got " + describeValue(*entry));
  Material m;
  m.name = name;
  if (!readBody(*entry, m, ctx)) return ctx.fail("material '" + name + "' " + ctx.error);
  out = std::move(m);
  return true;
}

Json FieldCodec<Material>::write(const Material& m) {
  Json j = {{"name", m.name}, {"color", FieldCodec<Vec4>::write(m.color)}};
  if (m.emissive) j["emissive"] = true;
  if (m.transparent) j["transparent"] = true;
  return j;
}

}  // namespace railhead
