#include "engine/device.h"

#include "engine/engine.h"

namespace engine {

int Screen::width() {
  return Engine::Get().device().screen_width;
}
int Screen::height() {
  return Engine::Get().device().screen_height;
}
float Screen::dpi() {
  return Engine::Get().device().dpi;
}
void Screen::SetResolution(int width, int height) {
  Engine::Get().device().screen_width = width;
  Engine::Get().device().screen_height = height;
}
int Screen::sleepTimeout() {
  return Engine::Get().device().sleep_timeout;
}
void Screen::setSleepTimeout(int timeout) {
  Engine::Get().device().sleep_timeout = timeout;
}

}  // namespace engine
