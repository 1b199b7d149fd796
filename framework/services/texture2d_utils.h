// Reading and writing the image files of the promotion icon cache.
//
// Icons are kept as PNG files at ConstSettings::GetStorageIconPath(alias). A failure is logged
// and answered with false or nothing; it never reaches the caller as an exception. Textures are
// 32-bit RGBA, the engine's only pixel format.
//
//   Texture2DUtils::CacheLikeIconFor("com.kelvo.cars", icon);
//   std::optional<engine::Texture2D> cached;
//   if (Texture2DUtils::TryLoad(ConstSettings::GetStorageIconPath("com.kelvo.cars"), cached)) ...
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/io/texture.h"

namespace Kelvo {

class Texture2DUtils {
 public:
  // Reads the image file at `path` into `result`. False, with `result` emptied and the failure
  // logged as "Read texture", when the file cannot be read or holds no image.
  static bool TryLoad(const std::filesystem::path& path, std::optional<engine::Texture2D>& result);
  // A texture with trilinear filtering holding the image `data` (PNG); a 2 x 2 transparent
  // texture when `data` is no image (the engine logs that).
  static engine::Texture2D Create(std::string_view data);
  static std::string EncodeToPNG(const engine::Texture2D& texture);
  // Writes `icon` as the cached icon of `alias`, replacing the one there; nothing when the alias
  // has no cache path. The file is written beside and renamed into place, so a failed write
  // leaves the old icon whole. A failure is logged as "Save Icon.".
  static void CacheLikeIconFor(std::string_view alias, const engine::Texture2D& icon);

 private:
  // Loads `data` into `texture`; false when it is no image.
  static bool Decode(std::string_view data, engine::Texture2D& texture);
};

}  // namespace Kelvo
