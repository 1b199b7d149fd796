// Pictures of frames as PNG files, and a draw target that keeps the last frame of a run so its
// picture can be taken once the run is over.
//
//   engine::FrameRecorder recorder;
//   engine.drawTargets().Open(recorder);
//   engine.RunFor(5);
//   if (auto status = engine::SaveScreenshot(recorder.lastFrame(), "menu.png"); !status) ...
#pragma once

#include <filesystem>

#include "engine/draw_targets.h"
#include "engine/render/draw_list.h"
#include "engine/result.h"

namespace engine {

// Paints `frame` off-screen and writes it as a PNG file (Surface::EncodeToPNG,
// engine/io/png_write.h). A failed write says why and leaves the file as it was: no empty or cut
// picture.
Status SaveScreenshot(const DrawList& frame, const std::filesystem::path& file);
// The same for the running engine's frame as it stands now.
Status SaveScreenshot(const std::filesystem::path& file);

// Keeps what each frame's drawing phase shows, without painting it.
class FrameRecorder : public DrawTarget {
 public:
  void DrawFrame() override { CollectDrawList(last_); }
  // The frame drawn last; an empty black screen before the first.
  const DrawList& lastFrame() const { return last_; }

 private:
  DrawList last_;
};

}  // namespace engine
