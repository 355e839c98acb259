#pragma once
// A call bound in a scene file: a button's click, a custom key's action. Written as
//   { "object": "Canvas/Menu", "component": "MainMenuManager", "method": "OpenMenu", "args": ["Canvas/Levels"] }
// and checked when the scene loads: an unknown component or method refuses the file.
#include <string>

#include "platform/scenefile/Registry.h"

namespace railhead {

class Action {
 public:
  Action() = default;
  Action(Callable<void()> call, std::string description)
      : call_(std::move(call)), description_(std::move(description)) {}
  void operator()() const {
    if (call_) call_();
  }
  bool empty() const { return !call_; }
  const std::string& description() const { return description_; }

 private:
  Callable<void()> call_;
  std::string description_;
};

// Binds component.method(args) on the object, as the scene loader and the simulator's call do.
// Returns an empty action and sets ctx.error when it cannot.
Action bindAction(GameObject& object, std::string_view component, std::string_view method, const SceneValue& args,
                  LoadContext& ctx);

template <>
struct FieldCodec<Action> {
  static constexpr const char* kTypeName = "call";
  static bool read(const SceneValue& j, Action& out, LoadContext& ctx);
  static Json write(const Action& a) { return a.description(); }
};

}  // namespace railhead
