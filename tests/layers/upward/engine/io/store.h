// Runs sideways: io reaches ui.
#include "engine/time.h"
#include "engine/ui/canvas.h"
