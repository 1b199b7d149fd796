/*
 * Works out a banner's pixel rectangle in two steps, first its size and then its corner. The size
 * in points is multiplied by a scale taken from the reference screen nearest in aspect; the corner
 * follows from that size and the current screen. GetBannerRect joins the two steps, and
 * DrawBannerRectGUI draws a debug button over the result. Screen dimensions are read anew on each
 * call, so the reference table is the only state kept between calls.
 */
#include "framework/ads_interop/ad_utils.h"

#include <algorithm>

#include "engine/device.h"
#include "engine/gui.h"

namespace Kelvo::ADS {
namespace {

// Banner sizes are scaled from a banner 320 points wide.
constexpr float kReferenceBannerWidth = 320;
// A smart banner is this many points high before scaling.
constexpr float kSmartBannerHeight = 40;

engine::Vector2 CurrentScreen() {
  return {static_cast<float>(engine::Screen::width()),
          static_cast<float>(engine::Screen::height())};
}

}  // namespace

// Only the banner's width counts: {640, 100} gives a scale of 2, and its height plays no part. The
// initializers read the parameter `resolution`, which hides the member of that name, so the member
// being set last does no harm.
AdUtils::BannerProp::BannerProp(engine::Vector2 banner_size, engine::Vector2 resolution)
    : aspect(resolution.x / resolution.y),
      banner_scale(banner_size.x / kReferenceBannerWidth),
      resolution(resolution) {}

// Comparing the longer sides makes the scale independent of orientation: 1536 x 2048 against a
// 2048 x 1536 reference is 1.
float AdUtils::BannerProp::GetScreenScale(float width, float height) const {
  return std::max(width, height) / std::max(resolution.x, resolution.y);
}

engine::Vector2 AdUtils::BannerProp::GetAdSizeOnScreen(const std::optional<AdSize>& ad_size,
                                                       float screen_width,
                                                       float screen_height) const {
  // On a 1024 x 768 screen with the 2048 x 1536 reference this is 0.5 * 2 = 1, so a 320 x 50
  // banner takes 320 x 50 pixels.
  const float scale = GetScreenScale(screen_width, screen_height) * banner_scale;
  // The marker has to be caught before the multiplication below, which would treat it as a banner
  // of 1 x 1 point.
  if (!ad_size || *ad_size == AdSize::Smart_banner)
    return {CurrentScreen().x, kSmartBannerHeight * scale};
  return ad_size->ToVector2() * scale;
}

std::vector<AdUtils::BannerProp>& AdUtils::banner_aspects() {
  // GetBannerProp needs ascending aspects; these are about 1.33, 1.67, 1.78, 2 and 2.06. The
  // factor 1.1 enlarges the banner on its row: 960 * 1.1 / 320 gives a scale of 3.3. The table is
  // built once and returned by reference, so a caller's change lasts for later calls.
  static std::vector<BannerProp> table = {
      BannerProp({640, 100}, {2048, 1536}),
      BannerProp({480, 75}, {800, 480}),
      BannerProp(engine::Vector2{960, 150} * 1.1f, {1920, 1080}),
      BannerProp({640, 100}, {1280, 640}),
      BannerProp(engine::Vector2{480, 75} * 1.1f, {1110, 540}),
  };
  return table;
}

std::optional<AdUtils::BannerProp> AdUtils::GetBannerProp(float aspect) {
  const std::vector<BannerProp>& table = banner_aspects();
  if (table.empty())
    return std::nullopt;
  // Stops at the first entry not below `aspect` and compares it with the one before. For 1.7 that
  // is 1.78, but 1.67 is nearer (0.03 against 0.08), so the 800 x 480 entry is returned. An aspect
  // below the first entry gets the first.
  for (size_t i = 0; i < table.size(); ++i) {
    if (table[i].aspect < aspect)
      continue;
    if (i > 0 && aspect - table[i - 1].aspect < table[i].aspect - aspect)
      return table[i - 1];
    return table[i];
  }
  return table.back();
}

engine::Vector2 AdUtils::GetAdSizeForScreen(const std::optional<AdSize>& ad_size,
                                            float screen_width, float screen_height) {
  const std::optional<BannerProp> entry =
      GetBannerProp(std::max(screen_width, screen_height) / std::min(screen_width, screen_height));
  if (!entry)
    return {};
  return entry->GetAdSizeOnScreen(ad_size, screen_width, screen_height);
}

engine::Vector2 AdUtils::GetAdSizeForCurrentScreen(const std::optional<AdSize>& ad_size) {
  const engine::Vector2 screen = CurrentScreen();
  return GetAdSizeForScreen(ad_size, screen.x, screen.y);
}

engine::Vector2 AdUtils::GetBannerTopLeftCorner(AdPosition ad_position,
                                                engine::Vector2 ad_size_px) {
  // On a 1920 x 1080 screen a 1056 x 165 banner has centered_x 432 and bottom_y 915. A banner
  // wider than the screen gets a negative x and overhangs both sides equally.
  const engine::Vector2 screen = CurrentScreen();
  const float centered_x = screen.x / 2 - ad_size_px.x / 2;
  const float right_x = screen.x - ad_size_px.x;
  const float middle_y = screen.y / 2 - ad_size_px.y / 2;
  const float bottom_y = screen.y - ad_size_px.y;
  switch (ad_position) {
    case AdPosition::Top_Centered:
      return {centered_x, 0};
    case AdPosition::Top_Left:
      return {0, 0};
    case AdPosition::Top_Right:
      return {right_x, 0};
    case AdPosition::Bottom_Centered:
      return {centered_x, bottom_y};
    case AdPosition::Bottom_Left:
      return {0, bottom_y};
    case AdPosition::Bottom_Right:
      return {right_x, bottom_y};
    case AdPosition::Middle_Centered:
      return {centered_x, middle_y};
    case AdPosition::Middle_Left:
      return {0, middle_y};
    case AdPosition::Middle_Right:
      return {right_x, middle_y};
    case AdPosition::Undefined:
      break;
  }
  return {0, 0};
}

engine::Rect AdUtils::GetBannerRect(const std::optional<AdSize>& banner_size, AdPosition banner_pos,
                                    float aspect) {
  engine::Vector2 size_px;
  // Exactly 0 stands for the screen's own aspect. Other values go to the lookup as they are, so
  // they should be longer side over shorter, like the table's. They choose the reference only; the
  // scale still uses the current screen.
  if (aspect == 0) {
    size_px = GetAdSizeForCurrentScreen(banner_size);
  } else if (const std::optional<BannerProp> entry = GetBannerProp(aspect)) {
    const engine::Vector2 screen = CurrentScreen();
    size_px = entry->GetAdSizeOnScreen(banner_size, screen.x, screen.y);
  }
  const engine::Vector2 corner = GetBannerTopLeftCorner(banner_pos, size_px);
  return {corner.x, corner.y, size_px.x, size_px.y};
}

engine::Rect AdUtils::GetBannerRect(const std::optional<AdSize>& banner_size, AdPosition banner_pos,
                                    float aspect, engine::Color color) {
  // All zeros counts as no colour given; opaque black has alpha 1 and stays black. The alpha
  // passed in is then replaced.
  if (color == engine::Color{0, 0, 0, 0})
    color = engine::Color::White();
  color.a = 0.5f;
  // The colour stays set after the return, so it also tints what is drawn next.
  engine::Gui::Current().color = color;
  return GetBannerRect(banner_size, banner_pos, aspect);
}

void AdUtils::DrawBannerRectGUI(const std::optional<AdSize>& banner_size, AdPosition banner_pos,
                                float aspect, engine::Color color, const std::string& label) {
  // GetBannerRect would lay out an absent size as a smart banner, so the standard size is put in
  // first.
  const AdSize size = banner_size.value_or(AdSize::Standard_banner_320x50);
  // Must come before the button is drawn, because this call also sets the drawing colour.
  const engine::Rect place = GetBannerRect(size, banner_pos, aspect, color);
  engine::Gui::Current().Button(place, label + size.ToString() +
                                           "\nDebug content overlap at\n800x480 and 2960x1440 "
                                           "resolutions");
}

}  // namespace Kelvo::ADS
