#include "volleyball/shell/feature.h"

#include <exception>
#include <utility>

#include "engine/exception.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/routine.h"
#include "engine/time.h"

namespace volleyball {
namespace {

engine::Routine DelayedCall(double end, Feature::Action action) {
  while (end > engine::Time::time())
    co_yield nullptr;
  try {
    action();
  } catch (const std::exception& e) {
    engine::Log::Exception(engine::ShortTypeName(e), e.what(), "");
  }
}

}  // namespace

Feature::AA& Feature::Host() {
  if (!host_) {
    engine::GameObject* object = engine::GameObject::Create("Feature");
    engine::DontDestroyOnLoad(object);
    host_ = object->AddComponent<AA>();
  }
  return *host_;
}

void Feature::Invoke(float time, Action action) {
  Host().StartCoroutine(DelayedCall(engine::Time::time() + time, std::move(action)));
}

void Feature::StopAllInvokes() {
  Host().StopCoroutine("_Invoke");
}

}  // namespace volleyball
