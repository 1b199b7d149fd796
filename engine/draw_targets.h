// Where each frame is drawn: the targets open in the frame's drawing phase (a window, a recorder
// of the last frame). Headless none is open and the phase costs one test of an empty list.
//
// The renderer (engine/render/) provides the targets; the engine only calls them, so the engine
// core needs no drawing library.
//
//   class Recorder : public engine::DrawTarget {
//     void DrawFrame() override { ... read the engine's state ... }
//   };
//   engine.drawTargets().Open(recorder);   // drawn from the next frame on
#pragma once

#include <vector>

namespace engine {

class DrawTargets;

class DrawTarget {
 public:
  DrawTarget() = default;
  DrawTarget(const DrawTarget&) = delete;
  DrawTarget& operator=(const DrawTarget&) = delete;
  // A target closes itself when it goes.
  virtual ~DrawTarget();

  // Draws the engine's state as the frame left it; called in the frame's drawing phase.
  virtual void DrawFrame() = 0;

 private:
  friend class DrawTargets;
  DrawTargets* open_on_ = nullptr;
};

class DrawTargets {
 public:
  DrawTargets() = default;
  DrawTargets(const DrawTargets&) = delete;
  DrawTargets& operator=(const DrawTargets&) = delete;
  ~DrawTargets();

  // Draws `target` in every frame from now on, after the targets opened before it; a target
  // open elsewhere moves here.
  void Open(DrawTarget& target);
  void Close(DrawTarget& target);
  bool empty() const { return targets_.empty(); }

  // The frame's drawing phase.
  void DrawAll();

 private:
  std::vector<DrawTarget*> targets_;
};

}  // namespace engine
