#include "framework/game/open_url.h"

#include "engine/platform.h"

namespace Kelvo {

void OpenURL::Click(engine::PointerEventData&) {
  engine::Application::OpenURL(URL);
}

}  // namespace Kelvo
