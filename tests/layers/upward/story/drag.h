// Reaches the kept blocks; a gathered list is the engine's answer.
#include "engine/memory/kept_blocks.h"
#include "engine/objects/gathered.h"
