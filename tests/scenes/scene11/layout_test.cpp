// The sand-castle scene as the game builds it: what its script and wipe game find by name, and
// the one line its layout writes when the data it needs is missing.
#include <gtest/gtest.h>

#include "content/scene11_layout.h"
#include "engine/engine.h"
#include "engine/objects/lookup.h"
#include "scenes/scene11/scene11.h"
#include "tests/scenes/scene11/wipe_fixture.h"

namespace Bomsel::WipeTests {
namespace {

using LayoutTest = WipeTest;

TEST_F(LayoutTest, TheLevelFindsEveryObjectItNamesAndTheGameWakesWithTheFirstReveal) {
  UsePackagedClips();
  engine().scenes().Register("Scene11", 5, content::BuildScene11);
  engine().scenes().LoadNow("Scene11");
  const Scene11* level = engine::FindObjectOfType<Scene11>();
  ASSERT_NE(level, nullptr);
  EXPECT_EQ(level->masFigures.size(), 4u);
  EXPECT_EQ(level->randomRaw.size(), 4u);
  for (const auto& found :
       {level->family.tamsi, level->family.ferlo, level->family.mama, level->family.papa}) {
    EXPECT_TRUE(found);
  }
  for (const auto& found :
       {level->goInterface, level->goCleaningController, level->fig4, level->goHills}) {
    EXPECT_TRUE(found);
  }
  EXPECT_TRUE(level->psSplash2 && level->psSmoke && level->goDragSplash);
  EXPECT_FALSE(level->goDragSplash->emission.enabled);
  EXPECT_NE(engine::GameObject::Find("SpadePos"), nullptr);
  EXPECT_NE(engine::GameObject::Find("SpadePosDef"), nullptr);
  EXPECT_FALSE(level->goCleaningController->activeSelf());
  EXPECT_FALSE(MaskCamera::Instance);
  // Once the first dig's hills settle the wipe game and its mask are on.
  for (int i = 0; i < 90; ++i)
    Tick();
  EXPECT_TRUE(level->goCleaningController->activeSelf());
  ASSERT_TRUE(MaskCamera::Instance);
  EXPECT_EQ(MaskCamera::Instance->screen_rect.width, 5);
  for (const engine::LogEntry& error : log.Entries(engine::LogLevel::Error))
    ADD_FAILURE() << error.message;
}

TEST(Scene11Layout, MissingDataIsOneLineAndAnEmptyScene) {
  engine::LogCapture log;
  engine::Engine engine;  // no packaged resources
  engine.scenes().Register("Boot", 0, nullptr);
  engine.scenes().Register("Scene11", 1, content::BuildScene11);
  engine.Boot("Boot");
  log.Clear();
  engine::Scene* built = engine.scenes().LoadNow("Scene11");
  ASSERT_NE(built, nullptr);
  EXPECT_TRUE(built->roots().empty());
  const std::vector<engine::LogEntry> errors = log.Entries(engine::LogLevel::Error);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].message, "Scene11: not built, the animator controller Character is missing");
}

}  // namespace
}  // namespace Bomsel::WipeTests
