// The packaged object templates of the framework's services with a visible face.
#pragma once

#include "engine/io/resources.h"

namespace content {

// "FadeScreen": the full-screen cover with its loading indicator; "ServiceMessage": the one-line
// service text; "WarningPanel": the message box.
void RegisterServiceTemplates(engine::Resources& resources);

}  // namespace content
