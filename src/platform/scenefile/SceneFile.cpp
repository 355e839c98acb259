#include "platform/scenefile/SceneFile.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <deque>
#include <unordered_map>
#include <unordered_set>
#include <fstream>

#include "platform/base/PointerTable.h"
#include "platform/scene/Engine.h"
#include "platform/scenefile/Registry.h"
#include "platform/scenefile/SceneDocument.h"

namespace railhead {

std::string describeJson(const Json& value) {
  std::string text = value.dump();
  if (text.size() > 60) text = text.substr(0, 57) + "...";
  return text;
}

std::string describeValue(const SceneValue& value) { return describeJson(toJson(value)); }

bool LoadContext::resolveObject(const SceneValue& ref, GameObject*& out) {
  out = nullptr;
  if (ref.isNull()) return true;
  if (beforeAllObjects) {
    needsAllObjects = true;
    return false;
  }
  if (!ref.isString()) return fail("expected an object reference (a path or \"#id\"), got " + describeValue(ref));
  std::string_view text = ref.string();
  if (text.empty()) return fail("empty object reference");
  if (text[0] == '#')
    out = scene.findById(text.substr(1));
  else if (text.rfind("./", 0) == 0 || text.rfind("../", 0) == 0 || text == "." || text == "..")
    out = self ? self->findChild(text) : nullptr;
  else
    out = scene.find(text);
  if (!out) return fail("reference to no object: \"" + std::string(text) + "\"");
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

bool isComment(std::string_view key) { return key.substr(0, 2) == "//"; }

// Deeper than this a file is refused before it is read further: the objects' tree, each level
// of which the loader walks by recursion, and the objects one file may build (a few templates
// that instance each other by the dozen reach millions in a few lines).
constexpr int kMaxObjectDepth = 256;
constexpr uint64_t kMaxObjects = 1000000;
constexpr int kMaxTemplateChain = 16;

// Rotations as the objects' Euler angles give them. Template instances repeat the same few
// angles thousands of times; each distinct one is turned into a quaternion once per load (the
// same function, so the same bits).
class RotationCache {
 public:
  Quat of(Vec3 degrees) {
    Bits key = bitsOf(degrees);
    auto [at, added] = known_.try_emplace(key);
    if (added) at->second = quatFromEuler(degrees);
    return at->second;
  }

 private:
  using Bits = std::array<uint32_t, 3>;
  struct Hash {
    size_t operator()(const Bits& b) const {
      return (size_t{b[0]} * 0x9E3779B97F4A7C15ull) ^ (size_t{b[1]} * 0xC2B2AE3D27D4EB4Full) ^ b[2];
    }
  };
  static Bits bitsOf(Vec3 v) {
    Bits b;
    std::memcpy(b.data(), &v.x, sizeof(float));
    std::memcpy(b.data() + 1, &v.y, sizeof(float));
    std::memcpy(b.data() + 2, &v.z, sizeof(float));
    return b;
  }
  std::unordered_map<Bits, Quat, Hash> known_;
};

// How one component entry of a template reads: its class and, member by member, what the member
// sets. Instances of a template share the template's entries, so thousands of components are
// read by a few plans, each worked out by the first component that reads it.
struct ComponentPlan {
  struct Member {
    const FieldInfo* field = nullptr;  // null: "type", "enabled" or a comment
    bool enabled = false;
  };
  const ClassInfo* info = nullptr;
  std::vector<Member> members;
  bool complete = false;  // every member read once and the required fields found
  bool refers = false;    // reads other objects, so waits until every object exists
  // The first component the entry filled whole, when every field it sets can be copied: the
  // entry's later components copy its values instead of decoding the same text again.
  const Component* prototype = nullptr;
};

struct PendingComponent {
  Component* component;
  const ClassInfo* info;
  ComponentPlan* plan;  // for an entry of a template, null for one read once
  const SceneValue* json;
  GameObject* object;
};

class Loader {
 public:
  Loader(Scene& scene, SceneDocument& doc, std::string file) : scene_(scene), doc_(doc), file_(std::move(file)) {}

  bool run(std::string& error) {
    const SceneValue& root = doc_.root();
    if (!root.isObject()) return refuse(error, file_ + ": the top level must be an object");
    for (uint32_t i = 0; i < root.size; ++i) {
      std::string_view key = root.members[i].key;
      if (isComment(key) || key == "templates" || key == "objects" || key == "materials" || key == "animations" ||
          key == "name")
        continue;
      return refuse(error, file_ + ": unknown top-level key '" + std::string(key) + "'");
    }
    if (const SceneValue* templates = root.find("templates")) {
      if (!templates->isObject()) return refuse(error, file_ + ": 'templates' must be an object");
      templates_ = templates;
    }
    if (const SceneValue* objects = root.find("objects")) {
      if (!objects->isArray()) return refuse(error, file_ + ": 'objects' must be a list");
      for (const SceneValue& o : *objects)
        if (!createObject(o, nullptr, 0, error)) return false;
    }
    // What waited for every object: components made long enough ago in a large scene to have
    // left the cache, so each is asked for a few ahead of its turn.
    constexpr size_t kAhead = 8;
    for (size_t i = 0; i < pending_.size(); ++i) {
      if (i + kAhead < pending_.size()) {
        const char* ahead = reinterpret_cast<const char*>(pending_[i + kAhead].component);
        __builtin_prefetch(ahead, 1);
        __builtin_prefetch(ahead + 64, 1);
      }
      if (fillComponent(pending_[i], false, error) != Fill::Done) return false;
    }
    return true;
  }

 private:
  bool refuse(std::string& error, std::string message) {
    error = std::move(message);
    return false;
  }
  std::string where(const std::string& path) const { return file_ + ": object '" + path + "'"; }
  std::string where(const GameObject& obj) const { return where(obj.path()); }
  const SceneValue* templateNamed(std::string_view name) const { return templates_ ? templates_->find(name) : nullptr; }

  // A template instance: the template's object, then the instance's own keys over it. A
  // template whose chain of templates comes round to itself is named.
  bool expand(const SceneValue& in, SceneValue& out, const std::string& path, std::string& error) {
    if (!in.isObject()) return refuse(error, where(path) + ": an object must be a JSON object");
    const SceneValue* name = in.find("template");
    if (!name) {
      out = in;
      return true;
    }
    if (name->isString() && std::find(expanding_.begin(), expanding_.end(), name->string()) != expanding_.end()) {
      cycle_ = true;
      return refuse(error, where(path) + ": template '" + std::string(name->string()) + "' instances itself (" +
                               chainText(expanding_, name->string()) + ")");
    }
    if (static_cast<int>(expanding_.size()) > kMaxTemplateChain)
      return refuse(error, where(path) + ": templates nest too deep");
    const SceneValue* body = name->isString() ? templateNamed(name->string()) : nullptr;
    if (!body) return refuse(error, where(path) + ": unknown template " + describeValue(*name));
    SceneValue base;
    expanding_.push_back(name->string());
    bool ok = expand(*body, base, path, error);
    expanding_.pop_back();
    if (!ok) return false;
    out = merge(base, in);
    return true;
  }

  // The round from the template's first appearance back to it: "A -> B -> A".
  static std::string chainText(const std::vector<std::string_view>& chain, std::string_view again) {
    std::string text;
    for (auto t = std::find(chain.begin(), chain.end(), again); t != chain.end(); ++t) text += std::string(*t) + " -> ";
    return text + std::string(again);
  }

  // Components merge by type and children by name; every other key replaces.
  SceneValue merge(const SceneValue& base, const SceneValue& over) {
    std::vector<SceneMember> members(base.members, base.members + base.size);
    for (uint32_t i = 0; i < over.size; ++i) {
      const SceneMember& m = over.members[i];
      if (m.key == "template") continue;
      auto at = std::lower_bound(members.begin(), members.end(), m.key,
                                 [](const SceneMember& x, std::string_view k) { return x.key < k; });
      bool present = at != members.end() && at->key == m.key;
      if (present && (m.key == "components" || m.key == "children") && m.value.isArray() && at->value.isArray()) {
        std::vector<SceneValue> list(at->value.begin(), at->value.end());
        bool components = m.key == "components";
        for (const SceneValue& entry : m.value) {
          SceneValue* match = nullptr;
          for (SceneValue& existing : list) {
            if (!existing.isObject() || !entry.isObject()) continue;
            if (components ? existing.textOf("type") == entry.textOf("type")
                           : entry.find("name") && existing.textOf("name") == entry.textOf("name"))
              match = &existing;
          }
          if (!match)
            list.push_back(entry);
          else
            *match = components ? overlay(*match, entry) : merge(*match, entry);
        }
        at->value = doc_.makeArray(list);
      } else if (present) {
        at->value = m.value;
      } else {
        members.insert(at, m);
      }
    }
    std::erase_if(members, [](const SceneMember& m) { return m.key == "template"; });
    return doc_.makeObject(members);
  }

  // Every key of `over` set on `base`.
  SceneValue overlay(const SceneValue& base, const SceneValue& over) {
    std::vector<SceneMember> members(base.members, base.members + base.size);
    members.insert(members.end(), over.members, over.members + over.size);
    return doc_.makeObject(members);
  }

  // The template of an instance that can be read in place: it adds no components or children,
  // and its template is no instance itself. Null for anything else.
  const SceneValue* readInPlace(const SceneValue& raw) const {
    if (!raw.isObject() || !templates_ || raw.find("components") || raw.find("children")) return nullptr;
    const SceneValue* name = raw.find("template");
    if (!name || !name->isString()) return nullptr;
    const SceneValue* base = templates_->find(name->string());
    if (!base || !base->isObject() || base->find("template")) return nullptr;
    return base;
  }

  // How many objects one instance of the template builds (those an instance's own children
  // add are counted as they are built), found without building any, once per template.
  // Refuses a template that comes round again among its own children.
  bool templateSize(std::string_view name, int depth, uint64_t& size, const std::string& path, std::string& error) {
    if (auto known = sizes_.find(name); known != sizes_.end()) {
      size = known->second;
      return true;
    }
    if (std::find(sizing_.begin(), sizing_.end(), name) != sizing_.end())
      return refuse(error, where(path) + ": template '" + std::string(name) + "' instances itself (" +
                               chainText(sizing_, name) + ")");
    const SceneValue* body = templateNamed(name);
    if (!body) {
      size = 1;  // refused as unknown when it is built
      return true;
    }
    SceneValue expanded;
    sizing_.push_back(name);
    bool ok = expand(*body, expanded, path, error) && treeSize(expanded, depth, size, path, error);
    sizing_.pop_back();
    if (!ok) return false;
    sizes_[name] = size;
    return true;
  }

  bool treeSize(const SceneValue& object, int depth, uint64_t& size, const std::string& path, std::string& error) {
    if (depth >= kMaxObjectDepth)
      return refuse(error, where(path) + ": objects nest deeper than " + std::to_string(kMaxObjectDepth) + " levels");
    size = 1;
    const SceneValue* children = object.find("children");
    if (!children || !children->isArray()) return true;
    for (const SceneValue& child : *children) {
      uint64_t n = 1;
      const SceneValue* name = child.find("template");
      if (name && name->isString() && !child.find("children")) {
        if (!templateSize(name->string(), depth + 1, n, path, error)) return false;
      } else if (name) {
        SceneValue expanded;
        cycle_ = false;
        if (expand(child, expanded, path, error)) {
          if (!treeSize(expanded, depth + 1, n, path, error)) return false;
        } else if (cycle_) {
          return false;
        } else {
          error.clear();  // refused where it stands when it is built
        }
      } else if (child.isObject() && !treeSize(child, depth + 1, n, path, error)) {
        return false;
      }
      size = std::min(size + n, kMaxObjects + 1);
    }
    return true;
  }

  bool readVec3(const SceneValue& j, Vec3& out, const GameObject& obj, const char* key, std::string& error) {
    if (!j.isArray() || j.size != 3 || !j.items[0].isNumber() || !j.items[1].isNumber() || !j.items[2].isNumber())
      return refuse(error, where(obj) + ": '" + key + "' must be [x, y, z], got " + describeValue(j));
    out = Vec3(j.items[0].asFloat(), j.items[1].asFloat(), j.items[2].asFloat());
    return true;
  }

  // One object and everything under it, in stages: where its keys come from, its name, its own
  // keys, its components (read at once, or once every object exists when they refer to
  // others), its children.
  bool createObject(const SceneValue& raw, GameObject* parent, int depth, std::string& error) {
    // Paths are spelled out only for a message: a large scene has many objects and few faults.
    auto guessedPath = [&] {
      std::string guessName(raw.textOf("name", "?"));
      return parent ? parent->path() + "/" + guessName : guessName;
    };
    if (depth >= kMaxObjectDepth)
      return refuse(error, where(guessedPath()) + ": objects nest deeper than " + std::to_string(kMaxObjectDepth) + " levels");
    // A plain object met before has no template: known without looking for one.
    if (const PlainObject* known = inTemplate_ ? plainObjects_.find(&raw) : nullptr) {
      if (!withinBudget(nullptr, depth, guessedPath, error)) return false;
      const PlainObject& plain = *known;
      GameObject& obj = scene_.createObject(plain.name, parent);
      obj.transform().localPosition = plain.position;
      obj.transform().localRotation = plain.rotation;
      obj.transform().localScale = plain.scale;
      if (!plain.tag.empty()) obj.setTag(plain.tag);
      obj.setActive(plain.active);
      return addParts(obj, plain.parts, depth, error);
    }
    const SceneValue* templateName = raw.find("template");
    if (!withinBudget(templateName, depth, guessedPath, error)) return false;
    const SceneValue* source = nullptr;
    const SceneValue* own = nullptr;
    if (!sourceOf(raw, templateName, source, own, guessedPath, error)) return false;
    const SceneValue& named = own && own->find("name") ? *own : *source;
    const SceneValue* name = named.find("name");
    if (!name || !name->isString() || name->size == 0)
      return refuse(error, where(guessedPath()) + ": every object needs a \"name\"");
    if (name->string().find('/') != std::string_view::npos)
      return refuse(error, where(guessedPath()) + ": a name cannot hold '/'");
    GameObject& obj = scene_.createObject(name->string(), parent);
    ObjectParts parts;
    for (uint32_t i = 0; i < source->size; ++i) {
      const SceneMember& m = source->members[i];
      if ((!own || !own->find(m.key)) && !readKey(obj, m.key, m.value, parts, error)) return false;
    }
    if (own)
      for (uint32_t i = 0; i < own->size; ++i)
        if (!readKey(obj, own->members[i].key, own->members[i].value, parts, error)) return false;
    // A plain object of a template is met again with every instance: what its keys set is kept,
    // to be set again without reading them. Not one with an id, which only one object may have.
    if (inTemplate_ && source == &raw && obj.id().empty()) {
      const Transform& t = obj.transform();
      plainObjects_[&raw] = PlainObject{name->string(), t.localPosition, t.localRotation, t.localScale,
                                        obj.tag(), obj.activeSelf(), parts};
    }
    inTemplate_ += templateName != nullptr;
    bool built = addParts(obj, parts, depth, error);
    inTemplate_ -= templateName != nullptr;
    return built;
  }

  struct ObjectParts {
    const SceneValue* components = nullptr;
    const SceneValue* children = nullptr;
  };

  // What a plain object's keys set on a new object.
  struct PlainObject {
    std::string_view name;
    Vec3 position;
    Quat rotation;
    Vec3 scale;
    std::string tag;
    bool active = true;
    ObjectParts parts;
  };

  bool addParts(GameObject& obj, const ObjectParts& parts, int depth, std::string& error) {
    if (parts.components && !addComponents(obj, *parts.components, error)) return false;
    if (parts.children) {
      if (!parts.children->isArray()) return refuse(error, where(obj) + ": 'children' must be a list");
      obj.reserveChildren(parts.children->size);
      for (const SceneValue& child : *parts.children)
        if (!createObject(child, &obj, depth + 1, error)) return false;
    }
    return true;
  }

  // Counts the object, and refuses an instance whose template would take the file past the
  // most objects a file may build, before building any of it.
  template <class Path>
  bool withinBudget(const SceneValue* name, int depth, const Path& path, std::string& error) {
    if (++created_ > kMaxObjects)
      return refuse(error, where(path()) + ": the file builds more than " + std::to_string(kMaxObjects) + " objects");
    if (!name || !name->isString()) return true;
    uint64_t size = 0;
    // Counted once per template; the path is spelled out only for the first count's messages.
    if (auto known = sizes_.find(name->string()); known != sizes_.end())
      size = known->second;
    else if (!templateSize(name->string(), depth, size, path(), error))
      return false;
    if (created_ - 1 + size > kMaxObjects)
      return refuse(error, where(path()) + ": template '" + std::string(name->string()) + "' builds " +
                               (size > kMaxObjects ? "more than " + std::to_string(kMaxObjects) : std::to_string(size)) +
                               " objects, past the " + std::to_string(kMaxObjects) + " a scene file may build");
    return true;
  }

  // Only a template instance needs a merged copy; a plain object is read where it stands, and
  // so is an instance that sets only its own keys (a tree placed, turned and scaled): its
  // components and children are the template's, read in the template.
  template <class Path>
  bool sourceOf(const SceneValue& raw, const SceneValue* templateName, const SceneValue*& source,
                const SceneValue*& own, const Path& path, std::string& error) {
    source = &raw;
    own = nullptr;
    if (const SceneValue* base = templateName ? readInPlace(raw) : nullptr) {
      source = base;
      own = &raw;
    } else if (!raw.isObject() || templateName) {
      expanded_.emplace_back();
      if (!expand(raw, expanded_.back(), path(), error)) return false;
      source = &expanded_.back();
    }
    return true;
  }

  // The keys an object may have. Every object of a large scene passes each of its keys through
  // here, so they are told apart by length and first letter before any text is compared.
  enum class Key { Skip, Components, Children, Position, Rotation, Tag, Id, Active, Scale, Unknown };
  static Key keyKind(std::string_view key) {
    auto is = [&](std::string_view name, Key kind) { return key == name ? kind : Key::Unknown; };
    switch (key.size()) {
      case 2: return is("id", Key::Id);
      case 3: return is("tag", Key::Tag);
      case 4: return is("name", Key::Skip);
      case 5: return is("scale", Key::Scale);
      case 6: return is("active", Key::Active);
      case 8:
        switch (key[0]) {
          case 't': return is("template", Key::Skip);
          case 'c': return is("children", Key::Children);
          case 'p': return is("position", Key::Position);
          case 'r': return is("rotation", Key::Rotation);
        }
        return Key::Unknown;
      case 10: return is("components", Key::Components);
    }
    return Key::Unknown;
  }

  bool readKey(GameObject& obj, std::string_view key, const SceneValue& value, ObjectParts& parts, std::string& error) {
    switch (keyKind(key)) {
      case Key::Skip: return true;
      case Key::Components: parts.components = &value; return true;
      case Key::Children: parts.children = &value; return true;
      case Key::Position: return readVec3(value, obj.transform().localPosition, obj, "position", error);
      case Key::Rotation: {
        Vec3 euler;
        if (!readVec3(value, euler, obj, "rotation", error)) return false;
        obj.transform().localRotation = rotations_.of(euler);
        return true;
      }
      case Key::Tag:
        if (!value.isString()) return refuse(error, where(obj) + ": 'tag' must be a text");
        obj.setTag(std::string(value.string()));
        return true;
      case Key::Id: {
        if (!value.isString()) return refuse(error, where(obj) + ": 'id' must be a text");
        std::string id(value.string());
        if (scene_.findById(id)) return refuse(error, where(obj) + ": id \"" + id + "\" is used twice");
        obj.setId(std::move(id));
        return true;
      }
      case Key::Active:
        if (!value.isBoolean()) return refuse(error, where(obj) + ": 'active' must be true or false");
        obj.setActive(value.boolean);
        return true;
      case Key::Scale:
        if (value.isNumber()) {
          obj.transform().localScale = Vec3(value.asFloat());
          return true;
        }
        return readVec3(value, obj.transform().localScale, obj, "scale", error);
      case Key::Unknown: break;
    }
    if (isComment(key)) return true;
    return refuse(error, where(obj) + ": unknown key '" + std::string(key) + "'");
  }

  bool addComponents(GameObject& obj, const SceneValue& components, std::string& error) {
    if (!components.isArray()) return refuse(error, where(obj) + ": 'components' must be a list");
    obj.reserveComponents(components.size);
    for (const SceneValue& c : components) {
      // Only a template's entries come round again: they keep a plan, the others are read as
      // they stand.
      ComponentPlan* plan = inTemplate_ ? &plans_[&c] : nullptr;
      const ClassInfo* info = plan ? plan->info : nullptr;
      if (!info) {
        const SceneValue* type = c.find("type");
        if (!type || !type->isString()) return refuse(error, where(obj) + ": every component needs a \"type\"");
        info = Registry::instance().find(type->string());
        if (!info)
          return refuse(error, where(obj) + ", component '" + std::string(type->string()) + "': unknown component");
        if (plan) plan->info = info;
      }
      Component& comp = info->addTo(obj);
      // Read while it is fresh in the cache, unless it needs objects that may not exist yet (or
      // is wrong: then it is refused where it always was, after every object is made).
      if (plan && plan->prototype) {
        copyFields(*plan, c, comp);
        continue;
      }
      PendingComponent pending{&comp, info, plan, &c, &obj};
      bool refers = plan ? plan->refers : referringClasses_.count(info) != 0;
      if (refers) {
        pending_.push_back(pending);
      } else if (Fill fill = fillComponent(pending, true, error); fill == Fill::Done) {
        if (plan && copies(*plan)) plan->prototype = &comp;
      } else {
        // A template's entry is known by its own plan; another is judged by its class, after one
        // component of the class has needed objects.
        if (fill == Fill::NeedsObjects && plan) plan->refers = true;
        if (fill == Fill::NeedsObjects && !plan) referringClasses_.insert(info);
        pending_.push_back(pending);
      }
    }
    return true;
  }

  enum class Fill { Done, NeedsObjects, Refused };

  static bool copies(const ComponentPlan& plan) {
    if (!plan.complete || plan.refers) return false;
    for (const ComponentPlan::Member& m : plan.members)
      if (m.field && !m.field->copy) return false;
    return true;
  }

  // The entry's values as its prototype holds them (each was read from this same entry).
  static void copyFields(const ComponentPlan& plan, const SceneValue& entry, Component& to) {
    for (size_t i = 0; i < plan.members.size(); ++i) {
      const ComponentPlan::Member& m = plan.members[i];
      if (m.enabled)
        to.setEnabled(entry.members[i].value.boolean);
      else if (m.field)
        m.field->copy(to, *plan.prototype);
    }
  }

  // Early: made with its object, before the rest of the file's objects exist. Then a refusal
  // leaves no message, and the component is read again, whole, once every object exists.
  Fill fillComponent(const PendingComponent& p, bool early, std::string& error) {
    const ClassInfo& info = *p.info;
    ComponentPlan* plan = p.plan;
    bool planned = plan && plan->complete;
    if (plan && !planned) plan->members.clear();  // what an early try learned before it stopped
    auto prefix = [&] { return where(*p.object) + ", component '" + info.name + "'"; };
    LoadContext ctx{scene_, &doc_.root(), p.object, {}, plan ? &memo_ : nullptr};
    ctx.beforeAllObjects = early;
    auto refused = [&](auto message) {
      if (early) return ctx.needsAllObjects ? Fill::NeedsObjects : Fill::Refused;
      error = message();
      return Fill::Refused;
    };
    for (uint32_t i = 0; i < p.json->size; ++i) {
      const SceneValue& value = p.json->members[i].value;
      std::string_view key = p.json->members[i].key;
      ComponentPlan::Member member;
      if (planned) {
        member = plan->members[i];
      } else {
        if (!readMember(info, key, member))
          return refused([&] { return prefix() + ", field '" + std::string(key) + "': unknown field"; });
        if (plan) plan->members.push_back(member);
      }
      if (member.enabled) {
        if (!value.isBoolean())
          return refused([&] { return prefix() + ", field 'enabled': expected true or false"; });
        p.component->setEnabled(value.boolean);
        continue;
      }
      const FieldInfo* field = member.field;
      if (!field) continue;
      if (field->required && value.isNull())
        return refused([&] { return prefix() + ", field '" + field->name + "': a reference is required"; });
      if (!field->read(*p.component, value, ctx))
        return refused([&] { return prefix() + ", field '" + field->name + "': " + ctx.error; });
    }
    if (planned) return Fill::Done;
    for (auto& field : info.fields)
      if (field.required && !p.json->find(field.name))
        return refused([&] { return prefix() + ", field '" + field.name + "': a reference is required"; });
    if (plan) plan->complete = true;
    return Fill::Done;
  }

  // What one member of a component entry sets; false for a name the class has no field for.
  static bool readMember(const ClassInfo& info, std::string_view key, ComponentPlan::Member& member) {
    if (key == "enabled") {
      member.enabled = true;
    } else if (key != "type" && !isComment(key)) {
      member.field = info.field(key);
      if (!member.field) return false;
    }
    return true;
  }

  Scene& scene_;
  SceneDocument& doc_;
  std::string file_;
  const SceneValue* templates_ = nullptr;
  std::deque<SceneValue> expanded_;
  std::vector<PendingComponent> pending_;
  PointerTable<ComponentPlan> plans_;  // by the component's entry in the file
  PointerTable<PlainObject> plainObjects_;  // by the object's entry in the file
  int inTemplate_ = 0;  // instances being built around the object being read
  std::unordered_set<const ClassInfo*> referringClasses_;  // whose components outside templates wait
  LoadMemo memo_;
  std::vector<std::string_view> expanding_;  // the template-of-template chain being expanded
  std::vector<std::string_view> sizing_;     // templates being counted, each inside the one before
  bool cycle_ = false;                       // the last refused expansion came round to itself
  std::unordered_map<std::string_view, uint64_t> sizes_;  // objects one instance of a template builds
  uint64_t created_ = 0;
  RotationCache rotations_;
};

}  // namespace

bool SceneFile::buildFromText(Scene& scene, std::string_view text, const std::string& fileName, std::string& error) {
  SceneDocument doc(scene.engine().blockPool());
  if (!doc.parse(text)) {
    size_t position = doc.errorOffset();
    std::string message = "values nest deeper than " + std::to_string(SceneDocument::kMaxDepth) + " levels";
    if (!doc.tooDeep()) {
      // nlohmann's own words for what is wrong, and where.
      ErrorFinder finder;
      Json::sax_parse(text.begin(), text.end(), &finder);
      if (!finder.message.empty()) {
        position = finder.position;
        message = finder.message;
      } else {
        message = "unreadable JSON";
      }
    }
    size_t line = 1;
    for (size_t i = 0; i < position && i < text.size(); ++i)
      if (text[i] == '\n') ++line;
    error = fileName + ": bad JSON at line " + std::to_string(line) + " (byte " + std::to_string(position) + "): " + message;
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
  in.seekg(0, std::ios::end);
  std::string text(static_cast<size_t>(std::max<std::streamoff>(in.tellg(), 0)), '\0');
  in.seekg(0);
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  if (in.gcount() != static_cast<std::streamsize>(text.size())) {
    error = path + ": cannot read the scene file";
    return false;
  }
  return buildFromText(scene, text, path, error);
}

SceneBuilder SceneFile::builder(std::string path) {
  return [path](Scene& scene, std::string& error) { return build(scene, path, error); };
}

}  // namespace railhead
