// The screen as the banner adapters place banners on it: in density-independent units, a pixel
// length divided by (dpi ÷ 160) and cut to a whole number. A screen that reports no density is
// taken as the baseline 160 dpi.
//
//   const int W = DensityScreen::GetScreenWidth();   // 360 on 1080 pixels at 480 dpi
#pragma once

namespace Kelvo::ADS::Adapters {

struct DensityScreen {
  // dpi ÷ 160.
  static float GetDensity();
  static int ConvertToUnits(int pixels);
  static int GetScreenWidth();
  static int GetScreenHeight();
};

}  // namespace Kelvo::ADS::Adapters
