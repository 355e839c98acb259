/*
 * Passes a component's requests on to its object and scene. The accessors and stopAllRoutines need
 * the owner that GameObject::addComponent sets, so they cannot be used in a constructor;
 * setEnabled and start check for it.
 */
#include "platform/scene/Component.h"

#include "platform/scene/Engine.h"
#include "platform/base/Log.h"
#include "platform/scene/Scene.h"

namespace railhead {

Transform& Component::transform() const { return object_->transform(); }
Scene& Component::scene() const { return object_->scene(); }
Engine& Component::engine() const { return object_->scene().engine(); }

bool Component::isActiveAndEnabled() const { return enabled_ && object_ && object_->activeInHierarchy(); }

void Component::setEnabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  // The flag is already stored, so a switch made while the object is inactive or the scene is not
  // live just calls no handler here.
  if (!object_ || !object_->activeInHierarchy() || !object_->scene().isLive()) return;
  if (on)
    object_->scene().enableComponent(*this);
  else
    object_->scene().disableComponent(*this);
}

void Component::start(Routine routine) {
  if (!object_ || !object_->activeInHierarchy()) {
    logWarning("routine not started: object '" + (object_ ? object_->path() : std::string("?")) +
               "' is not active in the scene");
    return;
  }
  object_->scene().routines().start(*this, std::move(routine));
}

void Component::stopAllRoutines() { object_->scene().routines().stopOwnedBy(*this); }

}  // namespace railhead
