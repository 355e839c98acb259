#include "platform/scenefile/SceneFile.h"

#include <deque>
#include <fstream>
#include <sstream>

#include "platform/scenefile/Registry.h"
#include "platform/scenefile/SceneDocument.h"

namespace railhead {

std::string describeJson(const Json& value) {
  std::string text = value.dump();
  if (text.size() > 60) text = text.substr(0, 57) + "...";
  return text;
}

bool LoadContext::resolveObject(const Json& ref, GameObject*& out) {
  out = nullptr;
  if (ref.is_null()) return true;
  if (!ref.is_string()) return fail("expected an object reference (a path or \"#id\"), got " + describeJson(ref));
  std::string text = ref.get<std::string>();
  if (text.empty()) return fail("empty object reference");
  if (text[0] == '#')
    out = scene.findById(std::string_view(text).substr(1));
  else if (text.rfind("./", 0) == 0 || text.rfind("../", 0) == 0 || text == "." || text == "..")
    out = self ? self->findChild(text) : nullptr;
  else
    out = scene.find(text);
  if (!out) return fail("reference to no object: \"" + text + "\"");
  return true;
}

namespace {

// Finds why nlohmann refused a text, with its byte position (no exceptions on the web build).
struct ErrorFinder : nlohmann::json_sax<Json> {
  size_t position = 0;
  std::string message;
  bool null() override { return true; }
  bool boolean(bool) override { return true; }
  bool number_integer(number_integer_t) override { return true; }
  bool number_unsigned(number_unsigned_t) override { return true; }
  bool number_float(number_float_t, const string_t&) override { return true; }
  bool string(string_t&) override { return true; }
  bool binary(binary_t&) override { return true; }
  bool start_object(std::size_t) override { return true; }
  bool key(string_t&) override { return true; }
  bool end_object() override { return true; }
  bool start_array(std::size_t) override { return true; }
  bool end_array() override { return true; }
  bool parse_error(std::size_t pos, const std::string&, const nlohmann::detail::exception& ex) override {
    position = pos;
    message = ex.what();
    return false;
  }
};

bool isComment(const std::string& key) { return key.rfind("//", 0) == 0; }

std::string describe(const SceneJson& value) { return describeJson(Json(value)); }

// A text member of an object, or fallback when it is missing or not a text (never throws).
std::string textOf(const SceneJson& object, const char* key, const char* fallback = "") {
  if (!object.is_object()) return fallback;
  auto it = object.find(key);
  return it != object.end() && it->is_string() ? it->get<std::string>() : fallback;
}

struct PendingComponent {
  Component* component;
  const ClassInfo* info;
  const SceneJson* json;
  GameObject* object;
};

class Loader {
 public:
  Loader(Scene& scene, const SceneJson& doc, std::string file) : scene_(scene), doc_(doc), file_(std::move(file)) {}

  bool run(std::string& error) {
    if (!doc_.is_object()) return refuse(error, file_ + ": the top level must be an object");
    for (auto& [key, value] : doc_.items()) {
      if (isComment(key) || key == "templates" || key == "objects" || key == "materials" || key == "animations" ||
          key == "name")
        continue;
      return refuse(error, file_ + ": unknown top-level key '" + key + "'");
    }
    // Codecs see the file's shared sections (materials...) as plain Json; the objects stay here.
    for (auto& [key, value] : doc_.items())
      if (key != "objects" && key != "templates") shared_[key] = Json(value);
    if (doc_.contains("templates")) {
      if (!doc_["templates"].is_object()) return refuse(error, file_ + ": 'templates' must be an object");
      templates_ = &doc_["templates"];
    }
    if (auto objects = doc_.find("objects"); objects != doc_.end()) {
      if (!objects->is_array()) return refuse(error, file_ + ": 'objects' must be a list");
      for (auto& o : *objects)
        if (!createObject(o, nullptr, error)) return false;
    }
    for (auto& p : pending_)
      if (!fillComponent(p, error)) return false;
    return true;
  }

 private:
  bool refuse(std::string& error, std::string message) {
    error = std::move(message);
    return false;
  }
  std::string where(const std::string& path) const { return file_ + ": object '" + path + "'"; }
  std::string where(const GameObject& obj) const { return where(obj.path()); }

  // A template instance: the template's object, then the instance's own keys over it.
  bool expand(const SceneJson& in, SceneJson& out, const std::string& path, std::string& error, int depth = 0) {
    if (!in.is_object()) return refuse(error, where(path) + ": an object must be a JSON object");
    if (!in.contains("template")) {
      out = in;
      return true;
    }
    if (depth > 16) return refuse(error, where(path) + ": templates nest too deep");
    const SceneJson& name = in["template"];
    if (!name.is_string() || !templates_ || !templates_->contains(name.get<std::string>()))
      return refuse(error, where(path) + ": unknown template " + describe(name));
    SceneJson base;
    if (!expand((*templates_)[name.get<std::string>()], base, path, error, depth + 1)) return false;
    merge(base, in);
    base.erase("template");
    out = std::move(base);
    return true;
  }

  // Components merge by type and children by name; every other key replaces.
  static void merge(SceneJson& base, const SceneJson& over) {
    for (auto& [key, value] : over.items()) {
      if (key == "template") continue;
      if (key == "components" && base.contains("components") && value.is_array() && base[key].is_array()) {
        for (auto& comp : value) {
          SceneJson* match = nullptr;
          for (auto& existing : base[key])
            if (existing.is_object() && comp.is_object() && textOf(existing, "type") == textOf(comp, "type"))
              match = &existing;
          if (match)
            for (auto& [f, v] : comp.items()) (*match)[f] = v;
          else
            base[key].push_back(comp);
        }
      } else if (key == "children" && base.contains("children") && value.is_array() && base[key].is_array()) {
        for (auto& child : value) {
          SceneJson* match = nullptr;
          for (auto& existing : base[key])
            if (existing.is_object() && child.is_object() && child.contains("name") &&
                textOf(existing, "name") == textOf(child, "name"))
              match = &existing;
          if (match)
            merge(*match, child);
          else
            base[key].push_back(child);
        }
      } else {
        base[key] = value;
      }
    }
  }

  // The template of an instance that can be read in place: it adds no components or children,
  // and its template is no instance itself. Null for anything else.
  const SceneJson* readInPlace(const SceneJson& raw) const {
    if (!raw.is_object() || !templates_ || raw.contains("components") || raw.contains("children")) return nullptr;
    auto name = raw.find("template");
    if (name == raw.end() || !name->is_string()) return nullptr;
    auto base = templates_->find(name->get_ref<const std::string&>());
    if (base == templates_->end() || !base->is_object() || base->contains("template")) return nullptr;
    return &*base;
  }

  bool readVec3(const SceneJson& j, Vec3& out, const GameObject& obj, const char* key, std::string& error) {
    if (!j.is_array() || j.size() != 3 || !j[0].is_number() || !j[1].is_number() || !j[2].is_number())
      return refuse(error, where(obj) + ": '" + key + "' must be [x, y, z], got " + describe(j));
    out = Vec3(j[0].get<float>(), j[1].get<float>(), j[2].get<float>());
    return true;
  }

  bool createObject(const SceneJson& raw, GameObject* parent, std::string& error) {
    // Paths are spelled out only for a message: a large scene has many objects and few faults.
    auto guessedPath = [&] {
      std::string guessName = textOf(raw, "name", "?");
      return parent ? parent->path() + "/" + guessName : guessName;
    };
    // Only a template instance needs a merged copy; a plain object is read where it stands, and
    // so is an instance that sets only its own keys (a tree placed, turned and scaled): its
    // components and children are the template's, read in the template.
    const SceneJson* source = &raw;
    const SceneJson* own = nullptr;  // such an instance's keys, which stand over the template's
    if (const SceneJson* base = readInPlace(raw)) {
      source = base;
      own = &raw;
    } else if (!raw.is_object() || raw.contains("template")) {
      expanded_.emplace_back();
      if (!expand(raw, expanded_.back(), guessedPath(), error)) return false;
      source = &expanded_.back();
    }
    const SceneJson& o = *source;
    const SceneJson& named = own && own->contains("name") ? *own : o;
    auto nameIt = named.find("name");
    if (nameIt == named.end() || !nameIt->is_string() || nameIt->get_ref<const std::string&>().empty())
      return refuse(error, where(guessedPath()) + ": every object needs a \"name\"");
    const std::string& name = nameIt->get_ref<const std::string&>();
    if (name.find('/') != std::string::npos) return refuse(error, where(guessedPath()) + ": a name cannot hold '/'");
    GameObject& obj = scene_.createObject(name, parent);
    const SceneJson* components = nullptr;
    const SceneJson* children = nullptr;
    // One pass over the keys: a large scene spends much of its load looking keys up.
    auto readKey = [&](const std::string& key, const SceneJson& value) {
      if (key == "name" || key == "template") return true;
      if (key == "components") {
        components = &value;
      } else if (key == "children") {
        children = &value;
      } else if (key == "position") {
        if (!readVec3(value, obj.transform().localPosition, obj, "position", error)) return false;
      } else if (key == "rotation") {
        Vec3 euler;
        if (!readVec3(value, euler, obj, "rotation", error)) return false;
        obj.transform().setLocalEulerAngles(euler);
      } else if (key == "tag") {
        if (!value.is_string()) return refuse(error, where(obj) + ": 'tag' must be a text");
        obj.setTag(value.get_ref<const std::string&>());
      } else if (key == "id") {
        if (!value.is_string()) return refuse(error, where(obj) + ": 'id' must be a text");
        const std::string& id = value.get_ref<const std::string&>();
        if (scene_.findById(id)) return refuse(error, where(obj) + ": id \"" + id + "\" is used twice");
        obj.setId(id);
      } else if (key == "active") {
        if (!value.is_boolean()) return refuse(error, where(obj) + ": 'active' must be true or false");
        obj.setActive(value.get<bool>());
      } else if (key == "scale") {
        if (value.is_number()) {
          obj.transform().localScale = Vec3(value.get<float>());
        } else if (!readVec3(value, obj.transform().localScale, obj, "scale", error)) {
          return false;
        }
      } else if (!isComment(key)) {
        return refuse(error, where(obj) + ": unknown key '" + key + "'");
      }
      return true;
    };
    for (auto& [key, value] : o.items())
      if ((!own || !own->contains(key)) && !readKey(key, value)) return false;
    if (own)
      for (auto& [key, value] : own->items())
        if (!readKey(key, value)) return false;
    if (components) {
      if (!components->is_array()) return refuse(error, where(obj) + ": 'components' must be a list");
      for (auto& c : *components) {
        auto type = c.is_object() ? c.find("type") : c.end();
        if (type == c.end() || !type->is_string())
          return refuse(error, where(obj) + ": every component needs a \"type\"");
        const ClassInfo* info = Registry::instance().find(type->get_ref<const std::string&>());
        if (!info)
          return refuse(error, where(obj) + ", component '" + type->get_ref<const std::string&>() + "': unknown component");
        Component& comp = obj.addComponent(info->create(), info->hooks);
        pending_.push_back({&comp, info, &c, &obj});
      }
    }
    if (children) {
      if (!children->is_array()) return refuse(error, where(obj) + ": 'children' must be a list");
      for (auto& child : *children)
        if (!createObject(child, &obj, error)) return false;
    }
    return true;
  }

  bool fillComponent(const PendingComponent& p, std::string& error) {
    auto prefix = [&] { return where(*p.object) + ", component '" + p.info->name + "'"; };
    LoadContext ctx{scene_, &shared_, p.object, {}};
    for (auto& [key, value] : p.json->items()) {
      if (key == "type" || isComment(key)) continue;
      if (key == "enabled") {
        if (!value.is_boolean()) return refuse(error, prefix() + ", field 'enabled': expected true or false");
        p.component->setEnabled(value.get<bool>());
        continue;
      }
      const FieldInfo* field = p.info->field(key);
      if (!field) return refuse(error, prefix() + ", field '" + key + "': unknown field");
      if (field->required && value.is_null())
        return refuse(error, prefix() + ", field '" + key + "': a reference is required");
      if (!field->read(*p.component, Json(value), ctx))
        return refuse(error, prefix() + ", field '" + key + "': " + ctx.error);
    }
    for (auto& field : p.info->fields)
      if (field.required && !p.json->contains(field.name))
        return refuse(error, prefix() + ", field '" + field.name + "': a reference is required");
    return true;
  }

  Scene& scene_;
  const SceneJson& doc_;
  std::string file_;
  const SceneJson* templates_ = nullptr;
  Json shared_ = Json::object();
  std::deque<SceneJson> expanded_;
  std::vector<PendingComponent> pending_;
};

}  // namespace

bool SceneFile::buildFromText(Scene& scene, std::string_view text, const std::string& fileName, std::string& error) {
  DocumentArena arena;  // outlives the document: its nodes are given back in one go
  SceneJson doc = SceneJson::parse(text.begin(), text.end(), nullptr, false);
  if (doc.is_discarded()) {
    ErrorFinder finder;
    Json::sax_parse(text.begin(), text.end(), &finder);
    size_t line = 1;
    for (size_t i = 0; i < finder.position && i < text.size(); ++i)
      if (text[i] == '\n') ++line;
    error = fileName + ": bad JSON at line " + std::to_string(line) + " (byte " + std::to_string(finder.position) +
            "): " + finder.message;
    return false;
  }
  Loader loader(scene, doc, fileName);
  return loader.run(error);
}

bool SceneFile::build(Scene& scene, const std::string& path, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = path + ": cannot read the scene file";
    return false;
  }
  std::stringstream buffer;
  buffer << in.rdbuf();
  return buildFromText(scene, buffer.str(), path, error);
}

SceneBuilder SceneFile::builder(std::string path) {
  return [path](Scene& scene, std::string& error) { return build(scene, path, error); };
}

}  // namespace railhead
