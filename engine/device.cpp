#include "engine/device.h"

namespace engine {

int Screen::width() {
  return DeviceState::Current().screen_width;
}
int Screen::height() {
  return DeviceState::Current().screen_height;
}
float Screen::dpi() {
  return DeviceState::Current().dpi;
}
void Screen::SetResolution(int width, int height) {
  DeviceState::Current().screen_width = width;
  DeviceState::Current().screen_height = height;
}
int Screen::sleepTimeout() {
  return DeviceState::Current().sleep_timeout;
}
void Screen::setSleepTimeout(int timeout) {
  DeviceState::Current().sleep_timeout = timeout;
}

}  // namespace engine
