// The five-star panel as RateMeScene holds it: stars lit by taps, what confirming opens and
// records, and the dismissal on the way out.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/rate_me_scene_layout.h"
#include "engagement/rateme/rate_me_panel.h"
#include "engine/device.h"
#include "engine/io/preferences.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "tests/engagement/engagement_fixture.h"

namespace Kelvo::EngagementTests {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class RateMePanelTest : public EngagementTest {
 protected:
  // Set in the constructor because SetUp starts the engine. The panel works on Desktop, where the
  // rate-me dialogue refuses to show even when forced.
  RateMePanelTest() { options.platform = engine::Platform::Desktop; }
  // The order matters: the engine must run before the scene is registered, and the scene must be
  // loaded before its panel can be found by name.
  void SetUp() override {
    Start();
    engine().scenes().Register("RateMeScene", 4, content::BuildRateMeScene);
    engine().scenes().LoadNow("RateMeScene");
    Tick();
    panel_ = engine::GameObject::Find("RateMePanel")->GetComponent<RateMePanel>();
  }
  // Taps the panel's button `name` as the player does.
  void Press(const std::string& name) {
    // Runs the click handlers at once, without pointer input or a frame in between, so the tests
    // can check results straight after a press.
    engine::GameObject::Find(name)->GetComponent<engine::Button>()->onClick.Invoke();
  }
  // Sprite names in the order star1 to star5, so a whole row compares in one ElementsAre.
  std::vector<std::string> Stars() {
    std::vector<std::string> sprites;
    for (int k = 1; k <= 5; ++k) {
      sprites.push_back(engine::GameObject::Find("star" + std::to_string(k))
                            ->GetComponent<engine::Image>()
                            ->sprite);
    }
    return sprites;
  }
  const std::vector<std::string>& Opened() { return engine().device().opened_urls; }

  RateMePanel* panel_ = nullptr;
};

TEST_F(RateMePanelTest, StarsStartUnlitAndATapLightsItAndTheOnesBeforeIt) {
  EXPECT_THAT(Stars(), ElementsAre("star_off", "star_off", "star_off", "star_off", "star_off"));
  Press("star3");
  EXPECT_EQ(panel_->currentCoice, 3);
  EXPECT_THAT(Stars(), ElementsAre("star_on", "star_on", "star_on", "star_off", "star_off"));
  // A lower choice must also put out stars lit before: going from 3 to 1 turns stars 2 and 3 off
  // again.
  Press("star1");
  EXPECT_THAT(Stars(), ElementsAre("star_on", "star_off", "star_off", "star_off", "star_off"));
}

struct ConfirmCase {
  friend void PrintTo(const ConfirmCase& c, std::ostream* os) { *os << c.name; }
  const char* name;
  // Pressed in order before confirming; an empty list confirms with no choice made.
  std::vector<std::string> taps;
  bool opens;
};

class ConfirmTest : public RateMePanelTest, public ::testing::WithParamInterface<ConfirmCase> {};

TEST_P(ConfirmTest, OpensTheStorePageOnlyAboveThreeStarsAndAlwaysCloses) {
  for (const std::string& star : GetParam().taps)
    Press(star);
  Press("true");
  EXPECT_FALSE(panel_->gameObject().activeSelf());
  if (GetParam().opens) {
    EXPECT_THAT(Opened(), ElementsAre("market://details?id=com.kelvo.bomsel"));
    // The key is written only when the store page opens. HasKey in the other branch tells a key
    // never written from one stored as 0.
    EXPECT_EQ(engine::Preferences::Current().GetInt("RateMeShown"), 1);
  } else {
    EXPECT_THAT(Opened(), IsEmpty());
    EXPECT_FALSE(engine::Preferences::Current().HasKey("RateMeShown"));
  }
  // Logged on both paths, even when no page opens, so this line alone does not show that the store
  // was reached.
  EXPECT_TRUE(log.Contains("OpenURL"));
}

// Three and four stars sit on either side of the limit. In the last case 4 is replaced by 2 before
// confirming, so nothing may open.
INSTANTIATE_TEST_SUITE_P(
    Choices, ConfirmTest,
    ::testing::Values(ConfirmCase{"NoStar", {}, false}, ConfirmCase{"ThreeStars", {"star3"}, false},
                      ConfirmCase{"FourStars", {"star4"}, true},
                      ConfirmCase{"FiveStars", {"star5"}, true},
                      ConfirmCase{"TheLastChoiceCounts", {"star4", "star2"}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RateMePanelTest, DismissingHidesThePanelAndOnTheWayOutAllowsTheQuit) {
  Press("false");
  EXPECT_FALSE(panel_->gameObject().activeSelf());
  // A plain dismissal does not allow the quit. Only after SetQuitApp, called on the re-enabled
  // panel before the second press, does the same button allow it.
  EXPECT_FALSE(panel_->CheckIsExitAllowe());
  panel_->EnablePanel();
  panel_->SetQuitApp();
  Press("false");
  EXPECT_TRUE(panel_->CheckIsExitAllowe());
  EXPECT_THAT(Opened(), IsEmpty());
}

}  // namespace
}  // namespace Kelvo::EngagementTests
