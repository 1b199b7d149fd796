// The names of cached app icons, made from app aliases: never outside the icon folder.
#include "framework/services/const_settings.h"
#include "fuzz/fuzz_engine.h"
#include "fuzz/fuzz_target.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Engine();
  const std::filesystem::path icon =
      Kelvo::ConstSettings::GetStorageIconPath(fuzz::Text(data, size));
  if (!icon.empty()) {
    FUZZ_CHECK(icon.parent_path() == fuzz::Folder() / "data" / "KelvoPromo");
    FUZZ_CHECK(icon.extension() == ".png" && icon.stem() != "" && icon.stem() != "." &&
               icon.stem() != "..");
  }
  return 0;
}
