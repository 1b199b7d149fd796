/*
 * Checks that UpdateAppButton decides on creation whether to show, from a stored version number,
 * and otherwise waits for a version check to report a newer one. A test may store a number first,
 * then creates the button and reads its active state or the listener count of the static
 * OnVersionChecked event.
 */
#include "framework/ui/update_app_button.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/objects/game_object.h"
#include "engine/ui/pointer_events.h"
#include "framework/services/check_version_module.h"
#include "framework/services/const_settings.h"
#include "tests/framework/services/android_fixture.h"

namespace Kelvo::UiTests {
namespace {

class UpdateAppButtonTest : public ServiceTests::AndroidTest {
 protected:
  UpdateAppButton* MakeButton() {
    engine::GameObject* go = engine::GameObject::Create("Update", engine::TransformKind::Rect);
    return go->AddComponent<UpdateAppButton>();
  }
  // Call before MakeButton: the button reads the number as it wakes.
  void StoreVersion(int number) {
    engine().preferences().SetInt(CheckVersionModule::requereUpdateVersionPref, number);
  }
};

TEST_F(UpdateAppButtonTest, WithoutANewerVersionItHidesUntilACheckFindsOne) {
  UpdateAppButton* button = MakeButton();
  EXPECT_FALSE(button->gameObject().activeSelf());

  CheckVersionModule::CompareVersion("1.2.3");
  EXPECT_FALSE(button->gameObject().activeSelf());
  CheckVersionModule::CompareVersion("1.2.4");
  EXPECT_TRUE(button->gameObject().activeSelf());
}

TEST_F(UpdateAppButtonTest, AKnownNewerVersionKeepsItAndAClickOpensTheStorePage) {
  StoreVersion(124);
  UpdateAppButton* button = MakeButton();
  EXPECT_TRUE(button->gameObject().activeSelf());
  EXPECT_EQ(CheckVersionModule::OnVersionChecked.count(), 0);

  engine::PointerEventData click;
  button->OnPointerClick(click);

  EXPECT_EQ(Analytics("VersionApplication"),
            std::vector<std::string>{"VersionApplication message=Click Update button"});
  EXPECT_EQ(engine().device().opened_urls,
            std::vector<std::string>{ConstSettings::GetApplicationMarketURL()});
  EXPECT_TRUE(engine().device().opened_urls[0].starts_with("market://details?id=com.kelvo.bomsel"));
}

TEST_F(UpdateAppButtonTest, ADestroyedButtonNoLongerListens) {
  UpdateAppButton* button = MakeButton();
  EXPECT_EQ(CheckVersionModule::OnVersionChecked.count(), 1);
  engine::Destroy(&button->gameObject());
  // The subscription is gone once this frame has run; the static event outlives the button and
  // would otherwise keep a dead listener.
  Tick();
  EXPECT_EQ(CheckVersionModule::OnVersionChecked.count(), 0);
}

class DesktopUpdateAppButtonTest : public UpdateAppButtonTest {
 protected:
  // Runs after the base constructors and before SetUp, so this platform replaces one chosen there.
  DesktopUpdateAppButtonTest() { options.platform = engine::Platform::Desktop; }
};

TEST_F(DesktopUpdateAppButtonTest, ElsewhereItHidesForGood) {
  StoreVersion(124);
  UpdateAppButton* button = MakeButton();
  EXPECT_FALSE(button->gameObject().activeSelf());
  // The stored 124 keeps the button on Android, but here it hides without subscribing, so a later
  // 1.2.5 cannot bring it back.
  EXPECT_EQ(CheckVersionModule::OnVersionChecked.count(), 0);

  CheckVersionModule::CompareVersion("1.2.5");
  EXPECT_FALSE(button->gameObject().activeSelf());
}

}  // namespace
}  // namespace Kelvo::UiTests
