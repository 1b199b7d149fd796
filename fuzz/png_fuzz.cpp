// The PNG reader: downloaded icons and cached pictures. A picture it accepts has the size it
// says, within the limits, and nothing it refuses changes the texture.
#include "engine/io/texture.h"
#include "fuzz/fuzz_target.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  engine::Texture2D texture(1, 1);
  if (texture.LoadImage(fuzz::Text(data, size))) {
    FUZZ_CHECK(texture.width() >= 1 && texture.width() <= engine::Texture2D::kMaxSize);
    FUZZ_CHECK(texture.height() >= 1 && texture.height() <= engine::Texture2D::kMaxSize);
    FUZZ_CHECK(static_cast<int64_t>(texture.pixels().size()) ==
               int64_t{texture.width()} * texture.height());
    FUZZ_CHECK(static_cast<int64_t>(texture.pixels().size()) <= engine::Texture2D::kMaxPixels);
  } else {
    FUZZ_CHECK(texture.width() == 1 && texture.height() == 1);
  }
  return 0;
}
