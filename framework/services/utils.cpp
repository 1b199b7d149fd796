#include "framework/services/utils.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <utility>

#include "engine/io/md5.h"
#include "engine/io/preferences.h"
#include "engine/log.h"
#include "engine/math/random.h"
#include "framework/services/catched_exception.h"
#include "framework/services/next_frame_call.h"
#include "framework/settings/kelvo_settings.h"

namespace Kelvo {
namespace {

constexpr std::string_view kUidKey = "UID";

// A random (version 4) GUID as 8-4-4-4-12 lower-case hex digits. The device's entropy source, not
// the shared generator: tests seed that one, and two installations must never share an id.
std::string NewGuid() {
  std::array<uint8_t, 16> bytes{};
  engine::FillFromDevice(bytes);
  bytes[6] = static_cast<uint8_t>((bytes[6] & 0x0F) | 0x40);
  bytes[8] = static_cast<uint8_t>((bytes[8] & 0x3F) | 0x80);
  static constexpr char kHex[] = "0123456789abcdef";
  std::string text;
  for (size_t i = 0; i < bytes.size(); ++i) {
    if (i == 4 || i == 6 || i == 8 || i == 10)
      text += '-';
    text += kHex[bytes[i] >> 4];
    text += kHex[bytes[i] & 0x0F];
  }
  return text;
}

}  // namespace

void Utils::LogException(const std::exception& e, std::string_view prefix) {
  try {
    const CatchedException wrapped(e, prefix);
    engine::Log::Exception("CatchedException", wrapped.what(), wrapped.stack_trace());
  } catch (...) {
    // Reporting must never raise (for example when memory runs out while building the text).
  }
}

std::unique_ptr<DataAsset> Utils::CreateDataAssetByName(std::string_view type_name) {
  using Factory = std::unique_ptr<DataAsset> (*)();
  // Every record type that can be created by name, under its full name.
  static constexpr std::array<std::pair<std::string_view, Factory>, 1> kTypes = {{
      {"Kelvo.Linker.ProjectSettingsContainer",
       []() -> std::unique_ptr<DataAsset> {
         return std::make_unique<Linker::ProjectSettingsContainer>();
       }},
  }};
  for (const auto& [name, create] : kTypes) {
    if (name == type_name)
      return create();
  }
  throw engine::InvalidOperationException("no data asset type is named " + std::string(type_name));
}

engine::Platform Utils::GetTargetPlatform() {
  return engine::Application::platform();
}

std::string Utils::GetUID() {
  engine::Preferences& prefs = engine::Preferences::Current();
  // An empty value (or one of another type) is no identifier: a new one replaces it.
  std::string uid = prefs.GetString(kUidKey);
  if (!uid.empty())
    return uid;
  uid = NewGuid();
  prefs.SetString(kUidKey, uid);
  NextFrameCall::SavePrefs();
  return uid;
}

std::string Utils::Md5Sum(std::string_view strToEncrypt) {
  return engine::Md5Hex(strToEncrypt);
}

float Utils::CalcMultiplier(float current, float target, float duration) {
  return std::abs(target - current) / duration;
}

float Utils::CalcMultiplier(engine::Vector3 current, engine::Vector3 target, float duration) {
  return (target - current).magnitude() / duration;
}

}  // namespace Kelvo
