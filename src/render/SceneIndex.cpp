/*
 * Flattens a scene's object tree into lists by component type, so that a frame can go through
 * cameras, renderers or canvases without searching the objects again. One pass makes a node per
 * object, in the scene's own order, holding its parent's index and its interface components. The
 * lists hold plain pointers into the scene, so they must be forgotten before its objects go.
 */
#include "render/SceneIndex.h"

#include "platform/media/Camera.h"
#include "platform/media/MeshRenderer.h"
#include "platform/media/ParticleSystem.h"
#include "platform/rail/TrackPiece.h"
#include "platform/scene/Scene.h"
#include "platform/spline/Spline.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/ThrottleSlider.h"

namespace railhead {

void SceneIndex::forget() {
  scene_ = nullptr;
  objectCount_ = 0;
  nodes_.clear();
  nodeOf_.clear();
  renderers_.clear();
  particles_.clear();
  trackPieces_.clear();
  splines_.clear();
  cameras_.clear();
  canvases_.clear();
}

int SceneIndex::nodeOf(const GameObject* object) const {
  // A null parent is not in the map, so a root object gets -1 as its parent index.
  auto it = nodeOf_.find(object);
  return it == nodeOf_.end() ? -1 : it->second;
}

void SceneIndex::refresh(Scene& scene) {
  // The address and the object count are the whole test for a rebuild. forget() resets both, so
  // the next call after it walks the scene in full.
  if (&scene == scene_ && scene.objects().size() == objectCount_) return;
  forget();
  scene_ = &scene;
  const auto& objects = scene.objects();
  objectCount_ = objects.size();
  nodes_.reserve(objects.size());
  nodeOf_.reserve(objects.size());
  // Parents are always created before their children, so one pass finds every parent's index.
  for (const auto& o : objects) {
    // The index this node will have once it is pushed at the end of the loop; the component lists
    // store it before then.
    int i = static_cast<int>(nodes_.size());
    Node n;
    n.object = o.get();
    n.parent = nodeOf(o->parent());
    for (const auto& c : o->components()) {
      // The first matching type claims a component, so a type derived from another in this chain
      // has to be tested ahead of its base. Interface slots keep an object's first component of a
      // kind, while renderers, particle systems and cameras are listed however many it has.
      Component* p = c.get();
      if (auto* r = dynamic_cast<MeshRenderer*>(p)) renderers_.push_back({i, r});
      else if (auto* ps = dynamic_cast<ParticleSystem*>(p)) particles_.push_back({i, ps});
      else if (auto* s = dynamic_cast<Spline*>(p)) splines_.push_back({i, s});
      else if (auto* cam = dynamic_cast<Camera*>(p)) cameras_.push_back(cam);
      else if (auto* rt = dynamic_cast<RectTransform*>(p)) n.rect = n.rect ? n.rect : rt;
      else if (auto* cv = dynamic_cast<Canvas*>(p)) {
        // Has to come before the slot is filled: n.canvas is null just for the object's first
        // canvas, so a second one is not listed.
        if (!n.canvas) canvases_.push_back(cv);
        n.canvas = n.canvas ? n.canvas : cv;
      } else if (auto* im = dynamic_cast<Image*>(p)) n.image = n.image ? n.image : im;
      else if (auto* t = dynamic_cast<Text*>(p)) n.text = n.text ? n.text : t;
      else if (auto* b = dynamic_cast<Button*>(p)) n.button = n.button ? n.button : b;
      else if (auto* f = dynamic_cast<InputField*>(p)) n.field = n.field ? n.field : f;
      else if (auto* sl = dynamic_cast<ThrottleSlider*>(p)) n.slider = n.slider ? n.slider : sl;
    }
    if (auto* piece = o->get<TrackPiece>()) {
      trackPieces_.push_back({i, piece});
      // Keeps a track piece from also being listed as a plain spline. Entries arrive in object
      // order, so a spline added for this object is at the back.
      if (!splines_.empty() && splines_.back().node == i) splines_.pop_back();
    }
    nodes_.push_back(n);
    nodeOf_.emplace(o.get(), i);
  }
}

}  // namespace railhead
