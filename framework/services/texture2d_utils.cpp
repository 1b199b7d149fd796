/*
 * Turns image bytes into engine textures and keeps icons as files. Create and TryLoad both go
 * through Decode, one ignoring its verdict and the other turning it into an exception. TryLoad and
 * CacheLikeIconFor throw inside their own try blocks, so every failed step ends in one catch that
 * logs it.
 */
#include "framework/services/texture2d_utils.h"

#include <fstream>
#include <iterator>
#include <system_error>

#include "engine/exception.h"
#include "framework/services/const_settings.h"
#include "framework/services/utils.h"

namespace Kelvo {

bool Texture2DUtils::Decode(std::string_view data, engine::Texture2D& texture) {
  texture = engine::Texture2D(2, 2, false);
  const bool decoded = texture.LoadImage(data);
  // Set whether or not the image loaded, so the texture Create returns has this filter even after
  // a failed decode.
  texture.filterMode = engine::FilterMode::Trilinear;
  return decoded;
}

engine::Texture2D Texture2DUtils::Create(std::string_view data) {
  engine::Texture2D texture;
  Decode(data, texture);
  return texture;
}

bool Texture2DUtils::TryLoad(const std::filesystem::path& path,
                             std::optional<engine::Texture2D>& result) {
  result.reset();
  try {
    std::ifstream in(path, std::ios::binary);
    if (!in)
      throw engine::Exception("cannot open " + path.string());
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad())
      throw engine::Exception("cannot read " + path.string());
    engine::Texture2D texture;
    if (!Decode(bytes, texture))
      throw engine::Exception(path.string() + " holds no image");
    // Reached only after a successful decode, so a failure leaves the result as emptied above.
    result = std::move(texture);
    return true;
  } catch (const std::exception& e) {
    Utils::LogException(e, "Read texture");
    return false;
  }
}

std::string Texture2DUtils::EncodeToPNG(const engine::Texture2D& texture) {
  return texture.EncodeToPNG();
}

void Texture2DUtils::CacheLikeIconFor(std::string_view alias, const engine::Texture2D& icon) {
  const std::string path = ConstSettings::GetStorageIconPath(alias);
  if (path.empty())
    return;
  const std::string temporary = path + ".tmp";
  try {
    const std::string png = EncodeToPNG(icon);
    // Checked before the temporary file is opened, so an icon without data cannot replace a good
    // one.
    if (png.empty())
      throw engine::Exception("the icon of " + std::string(alias) + " is empty");
    {
      std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
      if (!out)
        throw engine::Exception("cannot create " + temporary);
      out.write(png.data(), static_cast<std::streamsize>(png.size()));
      // Closing flushes the buffer, so a late write error, such as a full disk, shows in the check
      // below before the rename.
      out.close();
      if (!out)
        throw engine::Exception("cannot write " + temporary);
    }
    std::filesystem::rename(temporary, path);
  } catch (const std::exception& e) {
    // The error_code overload does not throw, so a failed clean-up cannot hide the failure logged
    // next.
    std::error_code ignored;
    std::filesystem::remove(temporary, ignored);
    Utils::LogException(e, "Save Icon.");
  }
}

}  // namespace Kelvo
