#include "content/scene_layouts.h"
