#include "engine/render/screenshot.h"

#include <cerrno>
#include <cstdio>
#include <memory>
#include <string>
#include <system_error>

#include "engine/objects/game_static.h"
#include "engine/render/surface.h"

namespace engine {
namespace {

// Writes beside the file and renames it into place, so a write that fails (a full disk, a size
// limit) leaves neither an empty picture nor a cut one, and an older picture stays whole.
Status WritePicture(const std::string& png, const std::filesystem::path& file) {
  const std::filesystem::path part = file.string() + ".part";
  auto cannot = [&](int error) {
    std::error_code ignored;
    std::filesystem::remove(part, ignored);
    return Error{ErrorCode::IoError, "screenshot: cannot write " + file.string() + ": " +
                                         std::generic_category().message(error)};
  };
  std::FILE* out = std::fopen(part.c_str(), "wb");
  if (!out)
    return cannot(errno);
  const bool written = std::fwrite(png.data(), 1, png.size(), out) == png.size();
  const int write_error = errno;
  if (std::fclose(out) != 0 || !written)
    return cannot(written ? errno : write_error);
  std::error_code ec;
  std::filesystem::rename(part, file, ec);
  if (ec)
    return cannot(ec.value());
  return {};
}

}  // namespace

Status SaveScreenshot(const DrawList& frame, const std::filesystem::path& file) {
  // One surface for every picture of a game: its font and the texts it has set stay ready.
  static GameStatic<std::unique_ptr<Surface>> surface;
  if (!surface)
    surface = std::make_unique<Surface>();
  surface->Paint(frame);
  const std::string png = surface->EncodeToPNG();
  if (png.empty())
    return Error{ErrorCode::InvalidArgument, "screenshot: there is no picture to write"};
  return WritePicture(png, file);
}

Status SaveScreenshot(const std::filesystem::path& file) {
  return SaveScreenshot(CollectDrawList(), file);
}

}  // namespace engine
