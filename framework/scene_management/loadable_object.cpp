/*
 * Runs a piece of loading work once and lets scene switches and background routines wait for it.
 * Run does the work in the first routine to step and makes later ones wait for isDone_. An object
 * reaches a scene switch through SceneLoaderBase, either directly or as an offer that TryShow
 * turns into a loadable, or it starts in the background through LoadAsync, which lists it in
 * async_load_objects. The methods that pass on shared_from_this need the object to be owned by a
 * shared_ptr.
 */
#include "framework/scene_management/loadable_object.h"

#include <cmath>
#include <cstdio>

#include "engine/log.h"
#include "engine/net/https_address.h"
#include "engine/objects/scene.h"
#include "engine/platform.h"
#include "engine/time/time.h"
#include "framework/scene_management/scene_loader_base.h"
#include "framework/services/coroutine_handler.h"

namespace Kelvo {

using SceneManagement::SceneLoaderBase;

LoadableObject::LoadableObject(std::string identifier) : identifier_(std::move(identifier)) {}

std::string LoadableObject::GetProgressBytesString() {
  if (content_length == 0)
    return {};
  return BytesToString(static_cast<long long>(content_length * progress()), content_length);
}

engine::Routine LoadableObject::GetEnumerator() {
  return Run(shared_from_this());
}

// Taking `self` by value stores it in the coroutine frame, so the object lives as long as its
// routine.
engine::Routine LoadableObject::Run(std::shared_ptr<LoadableObject> self) {
  if (!self->loadPrepared) {
    self->isDone_ = false;
    // Set before the yield, so a second routine stepping meanwhile takes the waiting branch
    // instead of doing the work again.
    self->loadPrepared = true;
    co_yield self->GetInstruction();
    self->isDone_ = true;
    async_load_objects.remove(self);
    self->async_load_routine = {};
    co_return;
  }
  while (!self->isDone_) {
    // Work that failed in the background never finishes; the failure is logged by its runner,
    // and a switch waiting for it must not stay dark for ever.
    if (self->async_load_routine && !self->async_load_routine.running()) {
      async_load_objects.remove(self);
      self->Dispose();
      break;
    }
    co_yield nullptr;
  }
}

void LoadableObject::Dispose() {
  isDone_ = true;
  async_load_routine = {};
}

bool LoadableObject::IsValid() {
  return !isDone_ && dependent_scenes.has_value();
}

// An empty scene set matches every target; the reply is Skipped whether or not the object was
// queued.
OfferReply LoadableObject::TryShow(const std::string& current, const std::string& target) {
  if (current != target && dependent_scenes &&
      (dependent_scenes->empty() || dependent_scenes->count(target) > 0)) {
    SceneLoaderBase::AddLoadable(shared_from_this());
  }
  return OfferReply::Skipped;
}

// The pointer leads into the object's own set, so it must not be used after ClearNecessaryAll has
// reset that set.
const std::set<std::string>* LoadableObject::ScenesList() {
  return dependent_scenes ? &*dependent_scenes : nullptr;
}

LoadableObject& LoadableObject::LoadForNextScene() {
  if (isDone_ || loadPrepared) {
    engine::Log::Error("LoadableObject already loaded, but you try call LoadForNextScene().");
    return *this;
  }
  SceneLoaderBase::AddLoadable(shared_from_this());
  return *this;
}

LoadableObject& LoadableObject::LoadAsync() {
  if (isDone_ || loadPrepared)
    return *this;
  // When equal work is already listed, this object is not started and its own isDone_ stays false.
  for (auto it = async_load_objects.rbegin(); it != async_load_objects.rend(); ++it) {
    if ((*it)->identifier() == identifier_)
      return *this;
  }
  async_load_objects.push_back(shared_from_this());
  async_load_routine = CoroutineHandler::Start(GetEnumerator(), /*bindOnScene=*/false);
  return *this;
}

LoadableObject& LoadableObject::LoadOnZeroScene() {
  // Queued first, because LoadForNextScene refuses an object whose loadPrepared is set, which the
  // background routine does on its first step.
  LoadForNextScene();
  const engine::Scene* active = engine::SceneManager::Current().activeScene();
  const bool in_boot_scene =
      active && active->buildIndex() == 0 && engine::Application::isPlaying();
  if (!in_boot_scene)
    LoadAsync();
  return *this;
}

LoadableObject& LoadableObject::SetNecessaryAll() {
  return LoadForNextScene();
}

LoadableObject& LoadableObject::SetNecessaryFor(const std::set<std::string>& scenes) {
  if (isDone_)
    return *this;
  const std::string target = SceneLoaderBase::GetTargetSceneName();
  // Different names mean a switch is under way, so work needed by the target is queued directly
  // instead of being offered.
  const bool switch_pending = target != SceneLoaderBase::GetCurrentSceneName();
  if (switch_pending && (scenes.empty() || scenes.count(target) > 0)) {
    SceneLoaderBase::AddLoadable(shared_from_this());
    if (dependent_scenes)
      SceneLoaderBase::RemoveOffer(shared_from_this());
  } else if (!dependent_scenes) {
    SceneLoaderBase::AddOffer(shared_from_this());
  }
  dependent_scenes = scenes;
  return *this;
}

LoadableObject& LoadableObject::ClearNecessaryAll() {
  if (isDone_)
    return *this;
  SceneLoaderBase::RemoveOffer(shared_from_this());
  SceneLoaderBase::RemoveLoadableEntry(shared_from_this());
  dependent_scenes.reset();
  return *this;
}

bool LoadableObject::IsValidURL() const {
  return engine::net::IsHttpsAddress(identifier_);
}

void LoadableObject::AbortLoad(const std::string& identifier) {
  if (identifier.empty())
    return;
  for (auto it = async_load_objects.rbegin(); it != async_load_objects.rend(); ++it) {
    if ((*it)->identifier() != identifier)
      continue;
    std::shared_ptr<LoadableObject> found = *it;
    // Stopped before Dispose, which clears the routine handle needed here.
    CoroutineHandler::Stop(found->async_load_routine);
    found->Dispose();
    // The base() of a reverse iterator is one element further on, so next(it).base() points at the
    // element just found.
    async_load_objects.erase(std::next(it).base());
    break;
  }
  SceneLoaderBase::RemoveLoadable(identifier);
}

// The unit comes from the total and serves both amounts: for 1572864 of 3145728 bytes the
// logarithm to base 1024 is about 2.16, so power is 2, the divisor 1048576 and the text "1.5/3
// Mb".
std::string LoadableObject::BytesToString(long long current, long long total) {
  int power =
      total > 0
          ? static_cast<int>(std::floor(std::log(static_cast<double>(total)) / std::log(1024.0)))
          : 0;
  if (power < 0)
    power = 0;
  static const char* kUnits[] = {"b", "Kb", "Mb", "Gb"};
  // Past gigabytes the amounts stay in gigabytes, so every text has a unit.
  if (power > 3)
    power = 3;
  const double divisor = std::pow(1024.0, power);
  auto format = [](double amount) {
    // Two decimals, halves to even, in the shortest general form.
    const double rounded = std::nearbyint(amount * 100.0) / 100.0;
    char text[64];
    std::snprintf(text, sizeof text, "%.15g", rounded);
    return std::string(text);
  };
  return format(current / divisor) + "/" + format(total / divisor) + " " + kUnits[power];
}

LoadableObject::LoadableEnumerator::LoadableEnumerator(engine::Routine routine,
                                                       std::string identifier)
    : LoadableObject(std::move(identifier)), instruction(std::move(routine)) {}

float LoadableObject::LoadableEnumerator::progress() {
  // Not tied to the real work: the fraction climbs from 0 towards 1 about every 3.3 seconds; at
  // time 5 it is 0.5.
  const double t = engine::Time::time() * 0.3;
  return static_cast<float>(t - std::floor(t));
}

}  // namespace Kelvo
