#include "engine/render/screenshot.h"

#include <fstream>

#include "engine/render/surface.h"

namespace engine {

Status SaveScreenshot(const DrawList& frame, const std::filesystem::path& file) {
  Surface surface;
  surface.Paint(frame);
  const std::string png = surface.Read().EncodeToPNG();
  if (png.empty())
    return Error{ErrorCode::InvalidArgument, "screenshot: there is no picture to write"};
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(png.data(), static_cast<std::streamsize>(png.size()));
  out.close();
  if (!out)
    return Error{ErrorCode::IoError, "screenshot: cannot write " + file.string()};
  return {};
}

Status SaveScreenshot(const std::filesystem::path& file) {
  return SaveScreenshot(CollectDrawList(), file);
}

}  // namespace engine
