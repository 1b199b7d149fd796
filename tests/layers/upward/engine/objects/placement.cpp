// Keeps the order: the engine reads its own counts and kept answers.
#include "engine/memory/kept_answer.h"
#include "engine/objects/change_counts.h"
#include "engine/physics/physics2d_kept.h"
