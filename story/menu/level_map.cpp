// The album's level map: the level records, their evaluation from the progress keys, the
// colliders of the level objects and the reveal of the paths.
#include <string>

#include "engine/animation/tween.h"
#include "engine/log.h"
#include "engine/objects/transform.h"
#include "engine/physics/collider2d.h"
#include "story/menu/main_menu_controller.h"
#include "story/progress/level_progress.h"
#include "story/toolkit/helpers.h"

namespace Bomsel {
namespace {

// About 0.196, so an open level's photo shows faintly until the level is passed and its colour
// goes to full white.
constexpr float kNextLevelAlpha = 50.0f / 255;
constexpr float kPassedPathDelay = 0.01f;
constexpr float kNextPathDelay = 0.3f;

// The last active descendant of `root`, in hierarchy order, whose name contains `part`.
engine::GameObject* LastActiveDescendant(engine::Transform& root, std::string_view part) {
  // Each child is tested before its own subtree, and a later match replaces an earlier one. With
  // "A_photoPos" holding "B_photoPos", the result is B, unless a later sibling also matches. An
  // inactive child drops its whole subtree.
  engine::GameObject* found = nullptr;
  for (int i = 0; i < root.childCount(); ++i) {
    engine::Transform& child = *root.GetChild(i);
    if (!child.gameObject().activeSelf())
      continue;
    if (child.name().find(part) != std::string::npos)
      found = &child.gameObject();
    if (engine::GameObject* deeper = LastActiveDescendant(child, part))
      found = deeper;
  }
  return found;
}

void SetCollider(engine::GameObject& object, bool enabled) {
  if (auto* collider = object.GetComponent<engine::BoxCollider2D>())
    collider->set_enabled(enabled);
}

}  // namespace

void MainMenuController::PrepareLevels() {
  for (MenuLevelParams& level : mas_levelsSequence) {
    // A level skipped here keeps an empty name and null handles; DevineNextLevel skips it by the
    // same test.
    if (!level.goSceneElement) {
      engine::Log::Warning("MainMenuController: a level of the map has no map object");
      continue;
    }
    level.levelName = level.goSceneElement->name();
    // "Scene_5" becomes "Scene5", which is both the progress key and the end of the path's name,
    // "WayScene5".
    std::erase(level.levelName, '_');
    if (engine::GameObject* slot =
            LastActiveDescendant(level.goSceneElement->transform(), "_photoPos"))
      level.spriteDefaultPhoto = slot->GetComponent<engine::SpriteRenderer>();
    engine::GameObject* path = Helpers::Find("Way" + level.levelName);
    level.currentWayToMe = path ? path->GetComponent<MenuWay>() : nullptr;
    if (!level.currentWayToMe)
      engine::Log::Warning("MainMenuController: the map has no path \"Way" + level.levelName +
                           "\"");
  }
}

void MainMenuController::DevineNextLevel() {
  for (MenuLevelParams& level : mas_levelsSequence) {
    if (!level.goSceneElement)
      continue;
    engine::GameObject& object = *level.goSceneElement;
    // Passed is tested first because MarkPassed leaves the open key at 1: in the other order a
    // passed level would show as the next one.
    if (LevelProgress::IsPassed(level.levelName)) {
      if (level.spriteDefaultPhoto)
        level.spriteDefaultPhoto->color = engine::Color::White();
      level.isThisLevelPassed = level.isLevelUnlocked = true;
      SetCollider(object, true);
    } else if (LevelProgress::IsOpen(level.levelName)) {
      if (level.spriteDefaultPhoto)
        level.spriteDefaultPhoto->color = {1, 1, 1, kNextLevelAlpha};
      level.isThisNextLevel = level.isLevelUnlocked = true;
      SetCollider(object, true);
      engine::Transform& place = object.transform();
      engine::TweenManager::Current()
          .Scale(&place, place.localScale.x * 1.1f, 0.5f)
          .SetLoops(100, engine::LoopType::Yoyo);
    } else {
      SetCollider(object, false);
    }
  }
}

// Progress plays no part here, so DevineNextLevel has to run after this call to make the passed
// and open levels tappable.
void MainMenuController::TurnColliders(bool state) {
  for (const auto& object : mas_sceneButtons) {
    if (object)
      SetCollider(*object, state);
  }
}

void MainMenuController::Way() {
  // A reveal that cannot start leaves the paths as they are; the map works without them.
  try {
    ieWayPlay = StartCoroutine(WayPlay());
  } catch (...) {
  }
}

engine::Routine MainMenuController::WayPlay() {
  for (size_t i = 0; i < mas_levelsSequence.size(); ++i) {
    const MenuLevelParams& level = mas_levelsSequence[i];
    // DevineNextLevel sets these flags and never clears them, so a level first open and later
    // passed carries both. Passed wins, and the reveal goes on to the following level.
    const bool next = !level.isThisLevelPassed && level.isThisNextLevel;
    if (!level.isThisLevelPassed && !next)
      continue;
    const engine::Handle<MenuWay> way = level.currentWayToMe;
    if (way) {
      way->ShowPath(next ? kNextPathDelay : kPassedPathDelay);
      // One path finishes before the next begins. Ten dots take eleven steps: about 0.11 s for a
      // passed level, 3.3 s for the next one. The handle is tested again after each frame because
      // the path can go during the wait.
      while (way && way->isUnlockingNow)
        co_yield nullptr;
    }
    if (next)
      co_return;
  }
}

void MainMenuController::HidePaths() {
  for (const MenuLevelParams& level : mas_levelsSequence) {
    if (level.currentWayToMe)
      level.currentWayToMe->HidePath();
  }
}

void MainMenuController::HideWay() {
  // The driving routine stops first; otherwise it could start another path after this one is
  // hidden, or wait on a path whose isUnlockingNow stays true.
  if (ieWayPlay)
    StopCoroutine(ieWayPlay);
  HidePaths();
}

bool MainMenuController::isLevelAllowedToUse(const std::string& level) {
  return LevelProgress::IsPassed(level) || LevelProgress::IsOpen(level);
}

}  // namespace Bomsel
