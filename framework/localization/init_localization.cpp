/*
 * Marks the start-up step as done, then gives the manager a new resource storage; passing None
 * lets that storage choose its start language.
 */
#include "framework/localization/init_localization.h"

#include <memory>
#include <typeinfo>

#include "framework/localization/localization_manager.h"
#include "framework/localization/localization_resources.h"
#include "framework/startup/awake_static.h"

namespace Kelvo {

void InitLocalization::Init() {
  AwakeStatic::Done(typeid(InitLocalization));
  LocalizationManager::Initialize(std::make_unique<Localization::LocalizationResources>(),
                                  Languages::None);
}

}  // namespace Kelvo
