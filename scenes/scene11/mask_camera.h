// The wipe-to-reveal mask: a camera that paints the finger's strokes with an eraser brush into a
// small render target laid over the dust covering a figure, and counts the painted share after
// each stamp. Once 0.3 of the mask is painted the figure counts as uncovered: `isCleared` is set
// and the rest of the dust fades out within `showing_time`.
//
// The mask's pixel (0, 0) is the dust's lower-left corner, (`Width`, `Height`) its upper right.
// A stamp is the eraser texture's size divided by `scale` in mask pixels, centred on the finger.
// The wipe controller (scenes/scene11/cleaning.h) calls Init for each figure and Process each
// frame; the painting happens after the frame's updates (LateUpdate), where a camera would have
// drawn. Nothing is cleared between strokes of one figure, so strokes add up. The dust carries
// the target as its mask (engine/io/render_target_mask.h), so each frame shows the holes rubbed.
//
//   MaskCamera::Instance->Init();      // fresh dust over the next figure
//   if (MaskCamera::Instance->isCleared) Praise();
#pragma once

#include <memory>
#include <optional>

#include "engine/io/render_texture.h"
#include "engine/io/texture.h"
#include "engine/math/math.h"
#include "engine/objects/game_object.h"
#include "engine/objects/game_static.h"
#include "engine/objects/object.h"
#include "scenes/scene11/input_base.h"

namespace Bomsel {

class MaskCamera : public InputBase {
 public:
  // The painted share at which the figure counts as uncovered.
  static constexpr float kRevealShare = 0.3f;

  static inline engine::GameStatic<engine::Handle<MaskCamera>> Instance;

  // The dust sprite over the figure; its colour stands for its material's "_Color".
  engine::Handle<engine::GameObject> dust;
  // The brush: its main texture gives the stamp's picture and size; every pass is drawn.
  engine::Material eraser_material;
  // Clear the mask at the next painting.
  bool clear_gl = false;
  // The dust's bounds in world units (x, y its lower-left corner).
  engine::Rect screen_rect;
  // Where to stamp at the next painting, in mask pixels.
  std::optional<engine::Vector2> newHolePosition;
  float scale = 5;
  int Width = 150;
  int Height = 60;
  // Stored, and read by nothing: the threshold is kRevealShare.
  float percent_to_show = 0.3f;
  bool image_shown = false;
  bool image_showing = false;
  float showing_time = 1;
  float cur_time = 0;
  int count = 0;
  bool isCleared = false;

  // Fresh dust for a new figure: its bounds taken, fully opaque, the mask cleared at the next
  // painting. `isCleared` is left to the controller.
  void Init();
  void Release();
  void SetPercentToShow(float value) { percent_to_show = value; }
  void ShowImage();
  bool IsImageShown() const { return image_shown; }
  // The per-frame step: the fade, or where the held finger stamps next.
  void Process();
  // The share of the texture's `Width` x `Height` pixels whose alpha is not 0.
  float CleaningPercent(const engine::Texture2D& texture) const;
  // Stamps the brush at `point` (mask pixels) and returns a copy of the mask read back.
  std::unique_ptr<engine::Texture2D> CutHole(engine::Vector2 point);
  // The share CleaningPercent gives for the mask's read-back copy, counted on the mask itself:
  // a stamp needs no copy.
  float PaintedShare() const;

  // The mask as painted so far.
  const engine::RenderTexture& target() const { return *target_; }

 protected:
  void Awake() override;
  void LateUpdate() override;

 private:
  void SetDustOpacity(float alpha);
  void Stamp(engine::Vector2 point);
  std::unique_ptr<engine::Texture2D> ReadBack() const;

  // Shared with the dust's mask, which draws the dust only where the target is not painted.
  std::shared_ptr<engine::RenderTexture> target_ = std::make_shared<engine::RenderTexture>(150, 60);
};

}  // namespace Bomsel
