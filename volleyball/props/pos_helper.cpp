/*
 * Moves the object at once and hands the delayed Disable call to Feature, which runs it on its own
 * host.
 */
#include "volleyball/props/pos_helper.h"

#include "engine/callback.h"
#include "engine/objects/transform.h"
#include "volleyball/shell/feature.h"

namespace volleyball {

void PosHelper::SetInPos(engine::Vector3 pos, float onTime) {
  transform().set_position(pos);
  Feature::Invoke(onTime, engine::Callback<void()>(this, &PosHelper::Disable));
}

}  // namespace volleyball
