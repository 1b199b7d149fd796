// Reaches the counts of changes under the engine's kept answers; the mark is the engine's answer.
#include "engine/objects/change_counts.h"
#include "engine/objects/layout_mark.h"
