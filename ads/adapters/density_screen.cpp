/*
 * Reads the engine's screen and turns pixel lengths into density-independent units for placing
 * banners.
 */
#include "ads/adapters/density_screen.h"

#include "engine/device.h"

namespace Kelvo::ADS::Adapters {

float DensityScreen::GetDensity() {
  const float dpi = engine::Screen::dpi();
  return (dpi > 0 ? dpi : 160.0f) / 160.0f;
}

int DensityScreen::ConvertToUnits(int pixels) {
  // The cast cuts and does not round: 1079 pixels at density 3 give 359.
  return static_cast<int>(static_cast<float>(pixels) / GetDensity());
}

int DensityScreen::GetScreenWidth() {
  return ConvertToUnits(engine::Screen::width());
}

int DensityScreen::GetScreenHeight() {
  return ConvertToUnits(engine::Screen::height());
}

}  // namespace Kelvo::ADS::Adapters
