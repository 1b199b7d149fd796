// Reaches a facility's kept state.
#include "engine/physics/physics2d_kept.h"
