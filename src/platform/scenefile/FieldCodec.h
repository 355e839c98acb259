#pragma once
// How a field's value is read from a scene file and reported back (the simulator's probe).
// Each field type has a FieldCodec; layers add their own (materials, enums, splines) by
// specialising it next to the type. Codecs read the scene file's own values (SceneValue), and
// write nlohmann::json for probes.
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/scene/GameObject.h"
#include "platform/base/Math.h"
#include "platform/scene/Scene.h"
#include "platform/scenefile/LoadMemo.h"
#include "platform/scenefile/SceneDocument.h"

namespace railhead {

// What a codec knows while it reads one field.
struct LoadContext {
  Scene& scene;
  const SceneValue* document = nullptr;  // the whole scene file, for shared sections (materials)
  GameObject* self = nullptr;            // the object whose component is being filled
  std::string error;                     // what is wrong with the value, set by the codec that refuses it
  LoadMemo* memo = nullptr;              // for the length of a scene file's load
  // Set while a component is read as soon as it is made, before the rest of the file's objects
  // exist: a reader that needs them (a reference, a bound call) sets needsAllObjects and fails,
  // and the component is read again once every object exists.
  bool beforeAllObjects = false;
  bool needsAllObjects = false;

  bool fail(std::string message) {
    error = std::move(message);
    return false;
  }
  // A reference to an object: "Canvas/Pause" from a root, "./Child" or "../Sibling" from the
  // object being filled, "#id" by id. null reads as no object.
  bool resolveObject(const SceneValue& ref, GameObject*& out);
  // An entry of one of the file's shared top-level sections ("materials", "animations") by
  // name; null when the file has no such entry.
  const SceneValue* sharedEntry(std::string_view section, std::string_view name) const {
    const SceneValue* s = document ? document->find(section) : nullptr;
    return s ? s->find(name) : nullptr;
  }
};

// A value as a message quotes it: written as JSON, cut after 60 characters.
std::string describeJson(const Json& value);
std::string describeValue(const SceneValue& value);

template <class T, class Enable = void>
struct FieldCodec;  // read(const SceneValue&, T&, LoadContext&) -> bool; write(const T&) -> Json

template <>
struct FieldCodec<bool> {
  static bool read(const SceneValue& j, bool& out, LoadContext& ctx) {
    if (!j.isBoolean()) return ctx.fail("expected true or false, got " + describeValue(j));
    out = j.boolean;
    return true;
  }
  static Json write(bool v) { return v; }
};

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
  static bool read(const SceneValue& j, T& out, LoadContext& ctx) {
    if (!j.isWholeNumber()) return ctx.fail("expected a whole number, got " + describeValue(j));
    // A value the field cannot hold would wrap round to another number: refused, not wrapped.
    bool unsignedValue = j.type == SceneValue::Type::Unsigned;
    bool fits = unsignedValue ? j.unsignedInteger <= static_cast<uint64_t>(std::numeric_limits<T>::max())
                              : j.integer >= static_cast<int64_t>(std::numeric_limits<T>::min()) &&
                                    (j.integer < 0 || static_cast<uint64_t>(j.integer) <=
                                                          static_cast<uint64_t>(std::numeric_limits<T>::max()));
    if (!fits)
      return ctx.fail("expected a whole number from " + std::to_string(std::numeric_limits<T>::min()) + " to " +
                      std::to_string(std::numeric_limits<T>::max()) + ", got " + describeValue(j));
    out = unsignedValue ? static_cast<T>(j.unsignedInteger) : static_cast<T>(j.integer);
    return true;
  }
  static Json write(T v) { return v; }
};

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_floating_point_v<T>>> {
  static bool read(const SceneValue& j, T& out, LoadContext& ctx) {
    if (!j.isNumber()) return ctx.fail("expected a number, got " + describeValue(j));
    if constexpr (std::is_same_v<T, float>)
      out = j.asFloat();
    else
      out = static_cast<T>(j.asDouble());
    return true;
  }
  static Json write(T v) { return v; }
};

template <>
struct FieldCodec<std::string> {
  static bool read(const SceneValue& j, std::string& out, LoadContext& ctx) {
    if (!j.isString()) return ctx.fail("expected a text, got " + describeValue(j));
    out.assign(j.text, j.size);
    return true;
  }
  static Json write(const std::string& v) { return v; }
};

// Vectors are arrays of numbers: [x, y], [x, y, z]; colours also "#rrggbb" or "#rrggbbaa".
template <glm::length_t N>
struct FieldCodec<glm::vec<N, float, glm::defaultp>> {
  using V = glm::vec<N, float, glm::defaultp>;
  static bool read(const SceneValue& j, V& out, LoadContext& ctx) {
    if constexpr (N == 4) {
      if (j.isString()) return readHex(j.string(), out, ctx);
    }
    bool alphaOptional = N == 4 && j.isArray() && j.size == 3;
    if (!j.isArray() || (j.size != N && !alphaOptional))
      return ctx.fail("expected an array of " + std::to_string(N) + " numbers, got " + describeValue(j));
    V v(1.0f);
    for (uint32_t i = 0; i < j.size; ++i) {
      if (!j.items[i].isNumber()) return ctx.fail("expected numbers, got " + describeValue(j.items[i]));
      v[static_cast<glm::length_t>(i)] = j.items[i].asFloat();
    }
    out = v;
    return true;
  }
  static Json write(const V& v) {
    Json a = Json::array();
    for (glm::length_t i = 0; i < N; ++i) a.push_back(v[i]);
    return a;
  }
  static bool readHex(std::string_view s, V& out, LoadContext& ctx) {
    if ((s.size() != 7 && s.size() != 9) || s[0] != '#')
      return ctx.fail("expected a colour \"#rrggbb\" or \"#rrggbbaa\", got \"" + std::string(s) + "\"");
    float c[4] = {0, 0, 0, 1};
    for (size_t i = 0; i + 1 < s.size(); i += 2) {
      int hi = hexDigit(s[i + 1]), lo = hexDigit(s[i + 2]);
      if (hi < 0 || lo < 0) return ctx.fail("bad colour \"" + std::string(s) + "\"");
      c[i / 2] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    if constexpr (N == 4) out = V(c[0], c[1], c[2], c[3]);
    return true;
  }
  static int hexDigit(char ch) {
    if (ch >= '0' && ch <= '9') return ch - '0';
    if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
    if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
    return -1;
  }
};

template <>
struct FieldCodec<GameObject*> {
  static bool read(const SceneValue& j, GameObject*& out, LoadContext& ctx) { return ctx.resolveObject(j, out); }
  // A probe reports which object it is, its own flag and whether it is shown in the scene, so
  // a hidden object tells apart from one inside a hidden panel.
  static Json write(GameObject* o) {
    if (!o) return nullptr;
    return Json{{"path", o->path()}, {"active", o->activeSelf()}, {"shown", o->activeInHierarchy()}};
  }
};

template <>
struct FieldCodec<Transform*> {
  static bool read(const SceneValue& j, Transform*& out, LoadContext& ctx) {
    GameObject* o = nullptr;
    if (!ctx.resolveObject(j, o)) return false;
    out = o ? &o->transform() : nullptr;
    return true;
  }
  static Json write(Transform* t) {
    if (!t) return nullptr;
    Vec3 p = t->position();
    return Json::array({p.x, p.y, p.z});
  }
};

// A component reference names the object that carries the component.
template <class T>
struct FieldCodec<T*, std::enable_if_t<std::is_base_of_v<Component, T>>> {
  static bool read(const SceneValue& j, T*& out, LoadContext& ctx) {
    GameObject* o = nullptr;
    if (!ctx.resolveObject(j, o)) return false;
    if (!o) {
      out = nullptr;
      return true;
    }
    out = o->get<T>();
    if (!out) return ctx.fail("object '" + o->path() + "' has no component of the required kind");
    return true;
  }
  static Json write(T* c) {
    if (!c) return nullptr;
    return static_cast<Component*>(c)->isActiveAndEnabled();
  }
};

template <class T>
struct FieldCodec<std::vector<T>> {
  static bool read(const SceneValue& j, std::vector<T>& out, LoadContext& ctx) {
    if (!j.isArray()) return ctx.fail("expected a list, got " + describeValue(j));
    std::vector<T> items(j.size);
    for (uint32_t i = 0; i < j.size; ++i) {
      if (!FieldCodec<T>::read(j.items[i], items[i], ctx)) {
        ctx.error = "entry " + std::to_string(i) + ": " + ctx.error;
        return false;
      }
    }
    out = std::move(items);
    return true;
  }
  static Json write(const std::vector<T>& v) {
    Json a = Json::array();
    for (auto& item : v) a.push_back(FieldCodec<T>::write(item));
    return a;
  }
};

// Enumerations name their values in scene files: specialise EnumNames<E> with a
// `static constexpr std::pair<E, const char*> values[]`.
template <class E>
struct EnumNames;

// The name of an enumeration value ("" for a value without one).
template <class E>
const char* enumName(E v) {
  for (auto& [value, name] : EnumNames<E>::values)
    if (value == v) return name;
  return "";
}

template <class E>
struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
  static bool read(const SceneValue& j, E& out, LoadContext& ctx) {
    if (j.isString()) {
      for (auto& [value, name] : EnumNames<E>::values)
        if (j.string() == name) {
          out = value;
          return true;
        }
    }
    std::string names;
    for (auto& [value, name] : EnumNames<E>::values) names += std::string(names.empty() ? "" : ", ") + name;
    return ctx.fail("expected one of " + names + ", got " + describeValue(j));
  }
  static Json write(E v) {
    const char* name = enumName(v);
    return *name ? Json(name) : Json(static_cast<int>(v));
  }
};

// The name a schema gives a field's type: bool, int, number, text, vec2 to vec4 (a vec4 also
// takes "#rrggbbaa"), object, transform, component (a reference to the object carrying it),
// list<...>, enum:A|B|..., a codec's own kTypeName, else value.
template <class T>
struct IsList : std::false_type {};
template <class T>
struct IsList<std::vector<T>> : std::true_type {};

template <class T>
std::string fieldTypeName() {
  if constexpr (requires { FieldCodec<T>::kTypeName; }) {
    return FieldCodec<T>::kTypeName;
  } else if constexpr (std::is_same_v<T, bool>) {
    return "bool";
  } else if constexpr (std::is_integral_v<T>) {
    return "int";
  } else if constexpr (std::is_floating_point_v<T>) {
    return "number";
  } else if constexpr (std::is_same_v<T, std::string>) {
    return "text";
  } else if constexpr (std::is_same_v<T, Vec2>) {
    return "vec2";
  } else if constexpr (std::is_same_v<T, Vec3>) {
    return "vec3";
  } else if constexpr (std::is_same_v<T, Vec4>) {
    return "vec4";
  } else if constexpr (std::is_same_v<T, GameObject*>) {
    return "object";
  } else if constexpr (std::is_same_v<T, Transform*>) {
    return "transform";
  } else if constexpr (std::is_pointer_v<T>) {
    return "component";
  } else if constexpr (IsList<T>::value) {
    return "list<" + fieldTypeName<typename T::value_type>() + ">";
  } else if constexpr (std::is_enum_v<T>) {
    std::string names = "enum:";
    for (auto& [value, name] : EnumNames<T>::values) names += std::string(names.size() > 5 ? "|" : "") + name;
    return names;
  } else {
    return "value";
  }
}

}  // namespace railhead
