#include "volleyball/shell/feature.h"

#include <cmath>
#include <cstdint>
#include <exception>
#include <utility>

#include "engine/exception.h"
#include "engine/log.h"
#include "engine/objects/game_object.h"
#include "engine/objects/object.h"
#include "engine/time/routine.h"
#include "engine/time/time.h"

namespace volleyball {
namespace {

// The game time, in the clock's microseconds, of the first frame whose time() reaches `end`.
int64_t FirstMicrosecondAt(double end) {
  int64_t at = static_cast<int64_t>(std::ceil(end * 1e6));
  while (engine::ToSeconds(at) < end)
    ++at;
  while (engine::ToSeconds(at - 1) >= end)
    --at;
  return at;
}

engine::Routine DelayedCall(double end, Feature::Action action) {
  // A call waits as a deadline, which costs nothing a frame, rather than asking the time every
  // frame: the deadline falls due in the first frame whose time reaches `end`, as the asking
  // would find. The asking stays after it for times the clock cannot count.
  if (end > engine::Time::time() && engine::IsCountableSeconds(end)) {
    const int64_t now = engine::Clock::Current().time_us();
    co_yield engine::WaitForSeconds(engine::ToSeconds(FirstMicrosecondAt(end) - now));
  }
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
