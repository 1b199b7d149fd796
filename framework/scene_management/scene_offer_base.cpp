/*
 * Decides for a scene offer whether it takes over a switch, and for the sleep offer how soon the
 * screen may sleep. TryShow tests the offer's own scene first, then the interval and CanBeShown;
 * OnShow redirects the loader's target and OnClose restarts the interval. Derived offers change
 * the outcome by overriding these steps.
 */
#include "framework/scene_management/scene_offer_base.h"

#include "engine/device.h"
#include "engine/log.h"
#include "engine/objects/scene.h"
#include "engine/platform.h"
#include "engine/time/time.h"
#include "framework/scene_management/scene_loader_base.h"
#include "framework/services/agent_object.h"

namespace Kelvo::SceneManagement {

std::string SceneOfferBase::target_scene() {
  return SceneLoaderBase::GetTargetSceneName();
}

OfferReply SceneOfferBase::TryShow(const std::string& current, const std::string& target) {
  const std::optional<std::string> own = OfferScene();
  if (own && target == *own) {
    engine::Log::Error("You can't call transition to " + *own +
                       "! You must configure offer handler in CustomSettings scripts.");
    return OfferReply::Skipped;
  }
  // The switch is leaving the offer's own scene, so this is its closing and it can't show again on
  // the same switch.
  if (own && current == *own)
    return OnClose();
  // last_show_time starts at the lowest float, so the interval never blocks the first showing.
  if ((allowOnSameScene || current != target) &&
      engine::Time::time() > last_show_time + Interval(current) && CanBeShown(current)) {
    return OnShow(current);
  }
  return OfferReply::Skipped;
}

bool SceneOfferBase::IsEmpty() {
  return IsInvalidScenesList(ScenesList()) || IsInvalidOfferScene(OfferScene());
}

bool SceneOfferBase::CanBeShown(const std::string& current) {
  const std::set<std::string>* scenes = ScenesList();
  // A scene list is needed here: without one the offer does not show.
  return engine::Application::internetReachability() != engine::NetworkReachability::NotReachable &&
         scenes && scenes->count(current) > 0;
}

float SceneOfferBase::Interval(const std::string&) {
  return 120;
}

OfferReply SceneOfferBase::OnShow(const std::string&) {
  // The loader has already copied the requested target, so replacing it here does not lose the
  // scene to return to.
  if (const auto own = OfferScene())
    SceneLoaderBase::SetTargetScene(*own);
  return OfferReply::ShownNoAds;
}

// The interval runs from leaving the scene, not from showing it: left at 300 with the default 120,
// the offer may show again after 420.
OfferReply SceneOfferBase::OnClose() {
  last_show_time = static_cast<float>(engine::Time::time());
  return OfferReply::Skipped;
}

std::string SceneOfferBase::ClassName() const {
  return detail::DottedTypeName(typeid(*this));
}

bool SceneOfferBase::IsDelayShowPassed(const std::string& current) {
  return engine::Time::time() > last_show_time + Interval(current);
}

bool SceneOfferBase::IsInvalidOfferScene(const std::optional<std::string>& name) {
  return !name || name->empty() || *name == "None" || !SceneExistInBuild(*name);
}

bool SceneOfferBase::IsInvalidScenesList(const std::set<std::string>* scenes) {
  return !scenes || scenes->empty();
}

// Outside play mode in the editor every name passes, before the build is consulted.
bool SceneOfferBase::SceneExistInBuild(const std::string& name) {
  if (engine::Application::isEditor() && !engine::Application::isPlaying())
    return true;
  if (engine::SceneManager::Current().CanLoad(name))
    return true;
  if (engine::Application::isDebugBuild()) {
    engine::Log::Error(ClassName() + ": scene " + name +
                       " in build not found and offer logic is disabled.");
  }
  return false;
}

// When the screen is never to sleep, the setting is made once here and the offer reports itself
// empty, so it is not listed.
bool SleeplessSceneBaseOffer::IsEmpty() {
  if (!IsNeverSleepScreen())
    return false;
  engine::Screen::setSleepTimeout(engine::SleepTimeout::NeverSleep);
  return true;
}

bool SleeplessSceneBaseOffer::IsValid() {
  const std::set<std::string>* scenes = ScenesList();
  if (scenes && !scenes->empty())
    return true;
  // The offer is about to leave the list and won't be asked again, so the ordinary timeout is
  // restored first.
  engine::Screen::setSleepTimeout(kSleepSeconds);
  return false;
}

// Acts only as a side effect and replies Skipped, so lower priorities are still asked.
OfferReply SleeplessSceneBaseOffer::TryShow(const std::string& current, const std::string& target) {
  if (target != current)
    SetSleepTimeout(IsNotSleep(target));
  return OfferReply::Skipped;
}

bool SleeplessSceneBaseOffer::IsNotSleep(const std::string& scene) {
  const std::set<std::string>* scenes = ScenesList();
  return scenes && scenes->count(scene) > 0;
}

void SleeplessSceneBaseOffer::SetSleepTimeout(bool never_sleep) {
  engine::Screen::setSleepTimeout(never_sleep ? engine::SleepTimeout::NeverSleep : kSleepSeconds);
}

}  // namespace Kelvo::SceneManagement
