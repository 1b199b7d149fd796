/*
 * Logs the address before handing it to the platform, so a failed opening still leaves a trace.
 */
#include "framework/game/open_url.h"

#include "engine/log.h"
#include "engine/platform.h"

namespace Kelvo {

void OpenURL::Open(const std::string& url) {
  engine::Log::Info("OpenURL: " + url);
  engine::Application::OpenURL(url);
}

void OpenURL::Click(engine::PointerEventData&) {
  Open(URL);
}

}  // namespace Kelvo
