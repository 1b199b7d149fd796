#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/objects/scene.h"
#include "engine/physics/collider2d.h"
#include "scenes/scene11/input_base.h"
#include "tests/scenes/scene11/wipe_fixture.h"

namespace Bomsel::WipeTests {
namespace {

// A receiver that writes down each touch it hears.
class Recorder : public InputBase {
 public:
  std::vector<std::string> heard;
  bool OnTouchDown(engine::Vector2) override { return Note("down"); }
  bool OnTouchUp(engine::Vector2) override { return Note("up"); }
  bool OnTouchMove(engine::Vector2) override { return Note("move"); }
  bool OnTouchExit(engine::Vector2) override { return Note("exit"); }

 private:
  bool Note(const char* what) {
    heard.push_back(what);
    return true;
  }
};

class InputManagerTest : public WipeTest {
 protected:
  void SetUp() override {
    WipeTest::SetUp();
    engine().scenes().Register("MainMenu", 2, nullptr);
    MakeWipeGame(50, 50);
    Tick();
  }
  // A receiver with a 2D box of 1 x 1 at `at`.
  Recorder* MakeReceiver(engine::Vector2 at, bool focus) {
    engine::GameObject* object = engine::GameObject::Create("receiver");
    object->transform().set_position({at.x, at.y, 0});
    object->AddComponent<engine::BoxCollider2D>();
    auto* recorder = object->AddComponent<Recorder>();
    recorder->focus = focus;
    return recorder;
  }
};

using Heard = std::vector<std::string>;

TEST_F(InputManagerTest, HitReceiversHearEveryPhaseAndFocusedOnesAllButTheBeginning) {
  Recorder* hit = MakeReceiver({4, 3}, false);
  Recorder* focused = MakeReceiver({-4, 3}, true);
  // A focused receiver under the finger hears nothing from the hit; one listed twice, twice.
  Recorder* focused_under = MakeReceiver({-4, -3}, true);
  manager_->SetFocus(focused);
  manager_->SetFocus(focused);
  manager_->SetFocus(hit);  // not focused: the focus list passes it by
  Press({4, 3});
  Tick();
  Move({4.2f, 3});
  Tick();
  Tick();  // stationary
  Release({4.2f, 3});
  Tick();
  EXPECT_EQ(hit->heard, (Heard{"down", "move", "move", "up"}));
  EXPECT_EQ(focused->heard, (Heard{"move", "move", "move", "move", "up", "up"}));
  focused->heard.clear();
  Press({-4, -3});
  Tick();
  Release({-4, -3});
  Tick();
  EXPECT_TRUE(focused_under->heard.empty());

  manager_->RemoveFocus(focused);
  EXPECT_EQ(manager_->focused.size(), 2u);
  EXPECT_TRUE(manager_->HasFocusedObjects());
  manager_->ClearFocus();
  EXPECT_FALSE(manager_->HasFocusedObjects());
}

TEST_F(InputManagerTest, TheTouchIsFollowedInWorldUnitsUnlessTheListenerIsLocked) {
  // Screen points are whole-ish pixels: world points come back within a few millionths.
  constexpr float kScreenRounding = 1e-4f;
  Press({1, 1});
  Tick();
  EXPECT_NEAR(manager_->touchPosition.x, 1, kScreenRounding);
  EXPECT_NEAR(manager_->deltaPosition.x, 0, kScreenRounding);  // the touch began: no move yet
  Move({1.5f, 0.5f});
  Tick();
  EXPECT_NEAR(manager_->GetDeltaPosition().x, 0.5f, kScreenRounding);
  EXPECT_NEAR(manager_->GetDeltaPosition().y, -0.5f, kScreenRounding);
  manager_->LockListener(true);
  Move({3, 3});
  Tick();
  EXPECT_NEAR(manager_->GetTouchPosition().x, 1.5f, kScreenRounding);
  EXPECT_NEAR(manager_->GetDeltaPosition().x, 0.5f, kScreenRounding);
  manager_->Init();
  EXPECT_FALSE(manager_->IsListenerLocked());
  EXPECT_EQ(manager_->touchPosition.x, 0);
  // Without a touch the position stays and the move is none.
  Release({3, 3});
  Tick();
  Tick();
  EXPECT_NEAR(manager_->touchPosition.x, 3, kScreenRounding);
  EXPECT_EQ(manager_->deltaPosition.x, 0);
}

TEST_F(InputManagerTest, APressOnAnObjectTaggedExitLeavesForTheMainMenuEvenWhenLocked) {
  engine::GameObject* exit = engine::GameObject::Create("buttonExit");
  exit->transform().set_position({-8, 4, -1});
  exit->AddComponent<engine::BoxCollider>()->size = {1, 1, 0.2f};
  exit->tag = "exit";
  // A 2D collider tagged "exit" is no way out.
  engine::GameObject* flat = engine::GameObject::Create("flatExit");
  flat->transform().set_position({8, 4, 0});
  flat->AddComponent<engine::BoxCollider2D>();
  flat->tag = "exit";
  manager_->LockListener(true);
  Press({8, 4});
  Tick();
  Release({8, 4});
  Tick(2);
  EXPECT_EQ(engine().scenes().activeScene()->name(), "Test");
  Press({-8, 4});
  Tick();
  Tick();
  // "mainmenu" finds the scene "MainMenu", letter case aside.
  EXPECT_EQ(engine().scenes().activeScene()->name(), "MainMenu");
}

TEST_F(InputManagerTest, EachPhaseCallsItsOperationWhenTheFocusMatches) {
  Recorder* plain = MakeReceiver({0, 4}, false);
  const struct {
    engine::TouchPhase phase;
    const char* heard;
  } cases[] = {{engine::TouchPhase::Began, "down"},
               {engine::TouchPhase::Moved, "move"},
               {engine::TouchPhase::Stationary, "move"},
               {engine::TouchPhase::Ended, "up"},
               {engine::TouchPhase::Canceled, "exit"}};
  for (const auto& c : cases) {
    plain->heard.clear();
    EXPECT_TRUE(InputManager::Touch(plain, c.phase, {0, 0}, false));
    EXPECT_FALSE(InputManager::Touch(plain, c.phase, {0, 0}, true));
    EXPECT_EQ(plain->heard, Heard{c.heard});
  }
  EXPECT_FALSE(InputManager::Touch(nullptr, engine::TouchPhase::Began, {0, 0}, false));
  // The base handles nothing.
  InputBase* base = engine::GameObject::Create("base")->AddComponent<InputBase>();
  EXPECT_FALSE(InputManager::Touch(base, engine::TouchPhase::Began, {0, 0}, false));
}

}  // namespace
}  // namespace Bomsel::WipeTests
