// The common loadable: work that runs once, in the background now, at the next scene switch, or
// at a switch to particular scenes (it then waits as a scene offer for the right switch).
//
//   auto texts = std::make_shared<TextDownload>(url);
//   texts->LoadOnZeroScene();
#pragma once

#include <list>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "engine/objects/game_static.h"
#include "engine/time/routine.h"
#include "framework/scene_management/loadable.h"
#include "framework/scene_management/scene_offer.h"

namespace Kelvo {

class LoadableObject : public ILoadable,
                       public ISceneOffer,
                       public std::enable_shared_from_this<LoadableObject> {
 public:
  explicit LoadableObject(std::string identifier);

  std::string identifier() override { return identifier_; }
  bool isDone() override { return isDone_; }
  std::string GetProgressBytesString() override;
  engine::Routine GetEnumerator() override;
  void Dispose() override;

  // As a scene offer (priority 40): joins the switch's loadable work when the switch goes to one
  // of its scenes.
  bool IsEmpty() override { return false; }
  bool IsValid() override;
  int priority() override { return 40; }
  OfferReply TryShow(const std::string& current, const std::string& target) override;
  const std::set<std::string>* ScenesList() override;
  std::optional<std::string> OfferScene() override { return std::nullopt; }

  // Each returns the loadable itself, so calls chain.
  LoadableObject& LoadForNextScene();
  LoadableObject& LoadAsync();
  LoadableObject& LoadOnZeroScene();
  LoadableObject& SetNecessaryAll();
  LoadableObject& SetNecessaryFor(const std::set<std::string>& scenes);
  LoadableObject& ClearNecessaryAll();
  // The identifier is an absolute, well-formed https address.
  bool IsValidURL() const;

  // Stops and drops the work with this identifier.
  static void AbortLoad(const std::string& identifier);
  // "1.5/3 Mb" for 1572864 of 3145728 bytes.
  static std::string BytesToString(long long current, long long total);

  // The loadables now running in the background.
  static inline engine::GameStatic<std::list<std::shared_ptr<LoadableObject>>> async_load_objects;

  bool loadPrepared = false;
  engine::RoutineHandle async_load_routine;
  std::optional<std::set<std::string>> dependent_scenes;
  long long content_length = 0;

  // A ready-made step routine as a loadable; its progress is a saw-tooth of game time.
  class LoadableEnumerator;

 protected:
  // The step routine that does the work.
  virtual engine::Routine GetInstruction() = 0;

  std::string identifier_;
  bool isDone_ = false;

 private:
  static engine::Routine Run(std::shared_ptr<LoadableObject> self);
};

class LoadableObject::LoadableEnumerator : public LoadableObject {
 public:
  LoadableEnumerator(engine::Routine instruction, std::string identifier);
  float progress() override;

  engine::Routine instruction;

 protected:
  engine::Routine GetInstruction() override { return instruction; }
};

}  // namespace Kelvo
