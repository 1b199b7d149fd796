// The settings record "ProjectSettings", read as the game reads it at start-up, and the values
// the game derives from it: the analytics id, the assets' version folder, the text addresses.
#include <fstream>

#include "engine/net/https_address.h"
#include "framework/localization/languages.h"
#include "framework/settings/kelvo_settings.h"
#include "fuzz/fuzz_engine.h"
#include "fuzz/fuzz_target.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Engine();
  {
    std::ofstream record(fuzz::Folder() / "resources" / "ProjectSettings.json",
                         std::ios::binary | std::ios::trunc);
    record.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  Kelvo::KelvoSettings::Reset();
  const Kelvo::KelvoSettingsData& settings = Kelvo::KelvoSettings::settings();
  settings.analytics_id();
  settings.global_assets_version_folder();
  for (Kelvo::Languages::Language lang : settings.available_languages) {
    // The text loader tells a download from a packaged text by its address.
    engine::net::IsHttpsAddress(settings.localized_text_path.BuildResource(lang));
  }
  engine::net::IsHttpsAddress(settings.localized_text_path.BuildResource(Kelvo::Languages::None));
  return 0;
}
