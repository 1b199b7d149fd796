/*
 * Taps objects that carry an OpenURL component and reads back the addresses handed to the device,
 * which the test engine records in order. A component whose URL is left alone opens the default
 * site, and one set by the scene opens its own page.
 */
#include "framework/game/open_url.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/selectable.h"
#include "tests/framework/ui/tap_fixture.h"

namespace Kelvo::UiTests {
namespace {

class OpenURLTest : public TapTest {
 protected:
  const std::vector<std::string>& opened() { return engine().device().opened_urls; }
};

TEST_F(OpenURLTest, TapOpensTheMakersSiteOrTheSceneSetPage) {
  engine::GameObject* site = MakeBox("Site", {0, 0, 100, 100});
  site->AddComponent<OpenURL>();
  engine::GameObject* privacy = MakeBox("Privacy", {200, 0, 100, 100});
  privacy->AddComponent<OpenURL>()->URL = "https://kelvo.example/privacy";

  TapOn(site);
  TapOn(privacy);

  EXPECT_EQ(opened(),
            (std::vector<std::string>{"https://kelvo.example/", "https://kelvo.example/privacy"}));
}

TEST_F(OpenURLTest, DisabledButtonOpensNothing) {
  engine::GameObject* link = MakeBox("Link", {0, 0, 100, 100});
  // The first test has no Button at all and its taps work, so it is this switched-off Button that
  // blocks the link.
  link->AddComponent<engine::Button>()->interactable = false;
  link->AddComponent<OpenURL>();

  TapOn(link);

  EXPECT_TRUE(opened().empty());
}

}  // namespace
}  // namespace Kelvo::UiTests
