#pragma once
#include <string>

namespace railhead {

struct FrameStats;
struct GameHost;
class WebPage;

// What the page's tests ask of the running game, one JSON question at a time (from the page:
// Module.ccall("railhead_probe", "string", ["string"], [question])). Answers put points in CSS
// pixels from the top-left corner, where a test's finger lands:
//   {"state": true}          -> {"scene", "timeScale", "frame", "loading", "width", "height", "ratio"}
//   {"timing": true}         -> {"frames", "logicMs", "drawMs", "longestLogicMs"}: medians of the
//                               last frames' CPU time in the game's frame and in issuing its
//                               drawing, and the longest game frame among them (a scene switch)
//   {"render": true}         -> {"scale", "samples", "triangles", "drawCalls"}: the last drawn
//                               frame's world scale and multisampling (the Graphics setting's
//                               choice), and what it handed the GPU
//   {"widget": "Canvas/X"}   -> {"active", "x", "y", "w", "h"}: the widget's rectangle
//   {"object": "Levels/J1"}  -> {"active", "position": [x, y, z], "screen": [x, y]}: through the
//                               main camera
//   {"play": "Canvas/Click"} -> {"played": true}: the object's audio source asked to play, as
//                               the game would (no gesture involved)
// An unknown object answers {"error": ...}; a question that is not JSON too.
class PageProbe {
 public:
  static void install(GameHost& host, const WebPage& page);
  static std::string answer(const std::string& question);
  // One frame's CPU milliseconds: the engine's frame, and the renderer's prepare and submit;
  // and what the last frame that was drawn drew.
  static void recordFrame(double logicMs, double drawMs, const FrameStats& drawn);
};

}  // namespace railhead
