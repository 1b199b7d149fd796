/*
 * Converts ad kinds, positions and statuses to text through one name table for each enum, and
 * banner sizes from points to pixels. Kinds and positions are parsed with the table that prints
 * them, so both directions share one spelling.
 */
#include "framework/ads_interop/ad_types.h"
#include "framework/ads_interop/ads_manager_port.h"

#include <array>

#include "engine/device.h"
#include "framework/services/enum_names.h"

namespace Kelvo::ADS {
namespace {

// A new kind needs an entry here and a larger array count. Since preference keys use these names,
// respelling one would lose what was stored under the old name.
constexpr std::array<EnumName<AdType>, 5> kTypeNames = {{
    {AdType::Small, "Small"},
    {AdType::Interstitial, "Interstitial"},
    {AdType::Rewarded, "Rewarded"},
    {AdType::Native, "Native"},
    {AdType::None, "None"},
}};

constexpr std::array<EnumName<AdPosition>, 10> kPositionNames = {{
    {AdPosition::Top_Centered, "Top_Centered"},
    {AdPosition::Top_Left, "Top_Left"},
    {AdPosition::Top_Right, "Top_Right"},
    {AdPosition::Bottom_Centered, "Bottom_Centered"},
    {AdPosition::Bottom_Left, "Bottom_Left"},
    {AdPosition::Bottom_Right, "Bottom_Right"},
    {AdPosition::Middle_Centered, "Middle_Centered"},
    {AdPosition::Middle_Left, "Middle_Left"},
    {AdPosition::Middle_Right, "Middle_Right"},
    {AdPosition::Undefined, "Undefined"},
}};

// Texts follow the enum members letter for letter, "Skiped" included. Statuses are only printed
// here, not parsed.
constexpr std::array<EnumName<AdStatus>, 10> kStatusNames = {{
    {AdStatus::Idle, "Idle"},
    {AdStatus::Loading, "Loading"},
    {AdStatus::Timeout, "Timeout"},
    {AdStatus::Error, "Error"},
    {AdStatus::Pending, "Pending"},
    {AdStatus::InitFailed, "InitFailed"},
    {AdStatus::NotSupportedType, "NotSupportedType"},
    {AdStatus::Ignored, "Ignored"},
    {AdStatus::Skiped, "Skiped"},
    {AdStatus::FirstStart, "FirstStart"},
}};

// A density-independent point is one pixel on a 160 dpi screen.
constexpr float kBaseDpi = 160;

}  // namespace

std::string ToString(AdType type) {
  return EnumToString<AdType>(kTypeNames, type);
}

std::string ToString(AdPosition position) {
  return EnumToString<AdPosition>(kPositionNames, position);
}

std::string ToString(AdStatus status) {
  return EnumToString<AdStatus>(kStatusNames, status);
}

std::optional<AdType> ParseAdType(std::string_view text) {
  return ParseEnum<AdType>(kTypeNames, text);
}

std::optional<AdPosition> ParseAdPosition(std::string_view text) {
  return ParseEnum<AdPosition>(kPositionNames, text);
}

// The marker Smart_banner prints as "(1 : 1)", not as the size it takes on a screen.
std::string AdSize::ToString() const {
  return std::string("(")
      .append(std::to_string(w))
      .append(" : ")
      .append(std::to_string(h))
      .append(")");
}

// Makes no exception for Smart_banner, which comes out as (1, 1); AdUtils tests for the marker
// before it calls this.
engine::Vector2 AdSize::ToVector2() const {
  return {static_cast<float>(w), static_cast<float>(h)};
}

engine::Vector2 AdSize::ConvertToPixels() const {
  // A screen that reports no density (0) counts as the base density.
  const float dpi = engine::Screen::dpi() > 0 ? engine::Screen::dpi() : kBaseDpi;
  // At 480 dpi the factor is 3, so a 320 x 50 banner becomes 960 x 150 pixels; at 160 dpi points
  // and pixels are equal.
  return ToVector2() * (dpi / kBaseDpi);
}

engine::Vector2 AdSize::ConvertToPixels(const std::optional<AdSize>& size) {
  return size ? size->ConvertToPixels() : engine::Vector2{};
}

}  // namespace Kelvo::ADS
