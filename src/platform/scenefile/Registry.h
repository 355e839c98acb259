#pragma once
// The registry of component classes: for each class, by the name the game gives it, how to
// make one, its fields and its bindable operations. It serves the scene loader, button
// bindings, the simulator's call and probe steps, and debugging.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/base/Callable.h"
#include "platform/scene/Component.h"
#include "platform/scenefile/FieldCodec.h"

namespace railhead {

struct FieldInfo {
  std::string name;
  std::string type;  // as fieldTypeName<T>() names it
  bool required = false;
  bool readOnly = false;
  Callable<bool(Component&, const SceneValue&, LoadContext&)> read;
  Callable<Json(const Component&)> write;
  // Sets the field of the first component to the second's value, as reading the value that
  // gave the second would; null for a field read through functions or one that cannot be copied.
  Callable<void(Component&, const Component&)> copy;
};

struct OpInfo {
  std::string name;
  size_t arity = 0;
  std::vector<std::string> args;  // each argument's type
  // Checks and decodes the arguments once; the returned call runs the operation.
  Callable<Callable<void()>(Component&, const SceneValue& args, LoadContext&)> bind;
};

struct ClassInfo {
  std::string name;
  uint32_t hooks = 0;
  // A new one on the object, fields at their defaults.
  Component& (*addTo)(GameObject&) = nullptr;
  Component* (*findOn)(const GameObject&) = nullptr;
  std::vector<FieldInfo> fields;
  std::vector<OpInfo> ops;

  const FieldInfo* field(std::string_view n) const;
  const OpInfo* op(std::string_view n) const;
};

template <class T>
class ClassBuilder;

class Registry {
 public:
  static Registry& instance();

  template <class T>
  bool add(std::string name, void (*describe)(ClassBuilder<T>&));

  const ClassInfo* find(std::string_view name) const;
  const ClassInfo* of(const Component& c) const;
  std::vector<std::string> names() const;

 private:
  // A scene file names a class for every component: one hash, not a dozen compares.
  struct NameHash {
    using is_transparent = void;
    size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
  };
  std::map<std::string, ClassInfo, std::less<>> classes_;
  std::unordered_map<std::string, const ClassInfo*, NameHash, std::equal_to<>> byName_;
  std::map<std::type_index, const ClassInfo*> byType_;
};

template <class T>
class ClassBuilder {
 public:
  explicit ClassBuilder(ClassInfo& info) : info_(info) {}

  // A field by its member; B may be a base class of T.
  template <class M, class B>
  ClassBuilder& field(std::string name, M B::*member) {
    static_assert(std::is_base_of_v<B, T>);
    FieldInfo f;
    f.name = std::move(name);
    f.type = fieldTypeName<M>();
    f.read = [member](Component& c, const SceneValue& j, LoadContext& ctx) {
      return FieldCodec<M>::read(j, static_cast<T&>(c).*member, ctx);
    };
    f.write = [member](const Component& c) { return FieldCodec<M>::write(static_cast<const T&>(c).*member); };
    if constexpr (std::is_copy_assignable_v<M>)
      f.copy = [member](Component& to, const Component& from) {
        static_cast<T&>(to).*member = static_cast<const T&>(from).*member;
      };
    info_.fields.push_back(std::move(f));
    return *this;
  }
  // A field that a scene file must set to a non-null reference.
  template <class M, class B>
  ClassBuilder& required(std::string name, M B::*member) {
    field(std::move(name), member);
    info_.fields.back().required = true;
    return *this;
  }
  // A field read and written through functions (a widget's text, a collider's size): get
  // takes a const T& and returns a V, set takes a T& and a V.
  template <class V, class Get, class Set>
  ClassBuilder& property(std::string name, Get get, Set set) {
    FieldInfo f;
    f.name = std::move(name);
    f.type = fieldTypeName<V>();
    f.read = [set](Component& c, const SceneValue& j, LoadContext& ctx) {
      V v{};
      if (!FieldCodec<V>::read(j, v, ctx)) return false;
      set(static_cast<T&>(c), std::move(v));
      return true;
    };
    f.write = [get](const Component& c) { return FieldCodec<V>::write(get(static_cast<const T&>(c))); };
    info_.fields.push_back(std::move(f));
    return *this;
  }
  // A value that probes report but scene files may not set (state a class keeps for itself).
  template <class V, class Get>
  ClassBuilder& readOnly(std::string name, Get get) {
    FieldInfo f;
    f.name = name;
    f.type = fieldTypeName<V>();
    f.readOnly = true;
    f.read = [name](Component&, const SceneValue&, LoadContext& ctx) { return ctx.fail(name + " cannot be set"); };
    f.write = [get](const Component& c) { return FieldCodec<V>::write(get(static_cast<const T&>(c))); };
    info_.fields.push_back(std::move(f));
    return *this;
  }
  // A bindable operation with no result; each argument is decoded like a field of its type.
  template <class B, class... A>
  ClassBuilder& op(std::string name, void (B::*fn)(A...)) {
    static_assert(std::is_base_of_v<B, T>);
    OpInfo o;
    o.name = name;
    o.arity = sizeof...(A);
    o.args = {fieldTypeName<std::decay_t<A>>()...};
    o.bind = [fn, name](Component& c, const SceneValue& args, LoadContext& ctx) -> Callable<void()> {
      return bindCall<B, A...>(static_cast<T&>(c), fn, name, args, ctx, std::index_sequence_for<A...>{});
    };
    info_.ops.push_back(std::move(o));
    return *this;
  }

 private:
  template <class B, class... A, size_t... I>
  static Callable<void()> bindCall(T& target, void (B::*fn)(A...), const std::string& name,
                                        const SceneValue& args, LoadContext& ctx, std::index_sequence<I...>) {
    // No arguments may be written as null, and a single one without its list.
    const SceneValue* list = args.isArray() ? args.items : &args;
    size_t count = args.isArray() ? args.size : args.isNull() ? 0 : 1;
    if (count != sizeof...(A)) {
      ctx.error = name + " takes " + std::to_string(sizeof...(A)) + " argument(s), got " + std::to_string(count);
      return nullptr;
    }
    std::tuple<std::decay_t<A>...> values;
    bool ok = true;
    ((ok = ok && FieldCodec<std::decay_t<A>>::read(list[I], std::get<I>(values), ctx)), ...);
    if (!ok) {
      ctx.error = name + ": " + ctx.error;
      return nullptr;
    }
    if constexpr (sizeof...(A) == 0) {
      return [&target, fn]() { (target.*fn)(); };
    } else {
      return [&target, fn, values]() { (target.*fn)(std::get<I>(values)...); };
    }
  }
  ClassInfo& info_;
};

template <class T>
bool Registry::add(std::string name, void (*describe)(ClassBuilder<T>&)) {
  auto [it, inserted] = classes_.try_emplace(name);
  ClassInfo& info = it->second;
  info = ClassInfo{};
  info.name = name;
  info.hooks = hookMaskOf<T>();
  info.addTo = [](GameObject& o) -> Component& { return o.add<T>(); };
  info.findOn = [](const GameObject& o) -> Component* { return o.get<T>(); };
  ClassBuilder<T> builder(info);
  describe(builder);
  byType_[std::type_index(typeid(T))] = &info;
  byName_[name] = &info;
  return inserted;
}

}  // namespace railhead

// Registers a component class under its game name, with its fields and operations:
//   RAILHEAD_COMPONENT(UIManager) { c.field("pausePanel", &UIManager::pausePanel); ... }
#define RAILHEAD_COMPONENT(Class) RAILHEAD_COMPONENT_NAMED(Class, #Class)
#define RAILHEAD_COMPONENT_NAMED(Class, Name)                                                          \
  static void railheadDescribe_##Class(::railhead::ClassBuilder<Class>& c);                           \
  [[maybe_unused]] static const bool railheadRegistered_##Class =                                     \
      ::railhead::Registry::instance().add<Class>(Name, &railheadDescribe_##Class);                   \
  static void railheadDescribe_##Class([[maybe_unused]] ::railhead::ClassBuilder<Class>& c)
