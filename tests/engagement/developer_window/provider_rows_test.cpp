// The developer window's provider rows: one a provider and ad type, matched to its mediation
// entry by identifier, secrets masked, a tap toggling its ignore mode, refreshed every 3 seconds;
// none for an order whose networks have no adapter, as in this game, where the window's list
// fits its view; and the ads indicator, which follows the wrapper's switch.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ads/interop/manager_google.h"
#include "ads/mediation/ads_manager.h"
#include "ads/mediation/ads_settings.h"
#include "ads/mediation/ads_settings_data.h"
#include "engagement/developer_window/hidden_window.h"
#include "engine/time/time.h"
#include "engine/ui/screen_rect.h"
#include "framework/ads_interop/ads_interop.h"
#include "tests/engagement/developer_window/developer_window_fixture.h"

namespace Kelvo::EngagementTests {
namespace {

using ADS::AdStatus;
using ADS::AdType;
using Window = HiddenInformation::HiddenWindow;
using ::testing::ElementsAre;

// A provider's status with values the test sets. `state` and `ready` are public so that a test can
// change them while the window is up and watch the rows follow.
class FakeStatus final : public ADS::IAdStatus {
 public:
  FakeStatus(std::string id, AdStatus s, bool ready, std::string mediation = "",
             std::string error = "")
      : id_(std::move(id)),
        mediation_(std::move(mediation)),
        error_(std::move(error)),
        state(s),
        ready(ready) {}
  AdStatus status() const override { return state; }
  std::string GetIdentifier() const override { return id_; }
  std::string GetMediationName() const override { return mediation_; }
  std::string GetError() const override { return error_; }
  bool IsReady() const override { return ready; }
  // Counts the request without changing the state, so a tap alone does not alter the row's text.
  void ToggleIgnoreMode() override { ++toggles; }

  std::string id_, mediation_, error_;
  AdStatus state;
  bool ready;
  int toggles = 0;
};

// An ads manager that answers from the test's own table and keeps the ad types it was asked to
// show.
class FakeManager final : public ADS::IAdsManager {
 public:
  void InitAds(bool) override {}
  bool ShowAd(AdType type) override {
    shown.push_back(type);
    // False means no ad came up, so the window stays visible after a test show.
    return false;
  }
  bool HideAd(AdType) override { return false; }
  bool IsAdLoaded(AdType) override { return false; }
  void SetConsent(bool) override {}
  void GetLastInfo(AdType type, std::string& label, std::string& mediation) override {
    // For other types both strings are left as the caller passed them.
    if (type == AdType::Interstitial) {
      label = "AdMob_High";
      mediation = "com.google.ads.AdMobInterstitial";
    }
  }
  std::vector<std::shared_ptr<ADS::IAdStatus>> GetStatus(AdType type) override {
    // The list is copied but the statuses are shared, so a later change to one is visible to a
    // holder of an earlier list. A type with no entry gets an empty list.
    return statuses[type];
  }
  std::map<AdType, std::vector<std::shared_ptr<ADS::IAdStatus>>> statuses;
  std::vector<AdType> shown;
};

// Idle and ready is green and leaves the state out; loading and error are red, pending is grey,
// and these name their state. The class in brackets is shortened by the long-name rule and stays
// as "()" when empty, while the error part appears just when there is one. A null status gives a
// bare "Pending" without colour.
TEST(ProviderStatusText, ColourStateClassAndError) {
  const struct {
    FakeStatus status;
    std::string text;
  } cases[] = {
      {{"AdMob_High", AdStatus::Idle, true, "com.google.ads.AdMobAdapter"},
       "<color=#008000ff>AdMob_High</color>(AdMobAdapter)"},
      {{"Kidoz", AdStatus::Loading, false, "Kidoz"},
       "<color=#ff0000ff>Kidoz</color>:Loading(Kidoz)"},
      {{"Vungle", AdStatus::Pending, false}, "<color=#646464ff>Vungle</color>:Pending()"},
      {{"AppLovin", AdStatus::Error, false, "", "no fill"},
       "<color=#ff0000ff>AppLovin</color>:Error()[no fill]"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Window::GetStatusInfo(&c.status), c.text);
  EXPECT_EQ(Window::GetStatusInfo(nullptr), "Pending");
}

class ProviderRowsTest : public DeveloperWindowTest {
 protected:
  // Begin() comes first because it starts the engine; the settings and the manager must then be in
  // place before a test opens the window, which makes its rows from them.
  void SetUp() override {
    Begin();
    auto data = std::make_shared<ADS::Core::AdsSettingsData>();
    // In another order than the statuses: rows find their entry by identifier.
    data->providers = {
        std::make_shared<ADS::Core::MediationInfo>("Kidoz", "", R"({"PublisherID":"secret-42"})"),
        std::make_shared<ADS::Core::MediationInfo>("AdMob", "High", "DEMO")};
    // An entry's identifier is its network and label joined by "_", or the network alone without a
    // label: "AdMob" with "High" matches the status "AdMob_High".
    ADS::Core::AdsSettings::Replace(data);
    // The same Kidoz object stands under both types, which makes three rows from two providers.
    manager->statuses[AdType::Interstitial] = {admob, kidoz};
    manager->statuses[AdType::Rewarded] = {kidoz};
    ADS::AdsInterop::manager = manager;
  }
  // The window's provider rows, in order.
  std::vector<engine::GameObject*> Rows() {
    std::vector<engine::GameObject*> rows;
    // A std::function because the lambda calls itself. It visits a parent before its children, so
    // the rows come in the order of the hierarchy; without the window the result is empty.
    std::function<void(engine::Transform&)> walk = [&](engine::Transform& parent) {
      for (engine::Transform* child : parent.children()) {
        if (child->gameObject().name() == "NetworkOne")
          rows.push_back(&child->gameObject());
        walk(*child);
      }
    };
    if (engine::GameObject* canvas = engine::GameObject::Find("HiddenInfo"))
      walk(canvas->transform());
    return rows;
  }
  std::vector<std::string> Texts(const std::string& name) {
    std::vector<std::string> texts;
    for (engine::GameObject* row : Rows()) {
      // Looks at a row's direct children alone, so the texts line up with Rows() as long as each
      // row has one child of that name.
      for (engine::Transform* child : row->transform().children()) {
        if (child->gameObject().name() == name)
          texts.push_back(child->gameObject().GetComponent<engine::Text>()->text);
      }
    }
    return texts;
  }

  // The window's text that reads `says`, or null.
  engine::Text* FindText(const std::string& says) {
    engine::Text* found = nullptr;
    std::function<void(engine::Transform&)> walk = [&](engine::Transform& parent) {
      for (engine::Transform* child : parent.children()) {
        // The whole text must match. The walk does not stop at a match, so with several the last
        // one in the hierarchy is returned.
        if (auto* text = child->gameObject().GetComponent<engine::Text>();
            text && text->text == says)
          found = text;
        walk(*child);
      }
    };
    if (engine::GameObject* canvas = engine::GameObject::Find("HiddenInfo"))
      walk(canvas->transform());
    return found;
  }

  std::shared_ptr<FakeManager> manager = std::make_shared<FakeManager>();
  std::shared_ptr<FakeStatus> admob = std::make_shared<FakeStatus>(
      "AdMob_High", AdStatus::Idle, true, "com.google.ads.AdMobInterstitial");
  std::shared_ptr<FakeStatus> kidoz =
      std::make_shared<FakeStatus>("Kidoz", AdStatus::Loading, false, "Kidoz");
};

TEST_F(ProviderRowsTest, OneRowAProviderAndTypeWithItsEntrysSettingsMasked) {
  OpenWindow();
  EXPECT_THAT(Texts("StatusText"),
              ElementsAre("<color=#008000ff>AdMob_High</color>(AdMobInterstitial)",
                          "<color=#ff0000ff>Kidoz</color>:Loading(Kidoz)",
                          "<color=#ff0000ff>Kidoz</color>:Loading(Kidoz)"));
  // The entries were given as Kidoz then AdMob, yet AdMob's "DEMO" comes first, as its row does.
  // The long value is cut to its first 8 characters and "...", which ends before the secret; the 4
  // characters of "DEMO" are shown whole.
  EXPECT_THAT(Texts("SettingsText"), ElementsAre("DEMO", R"({"Publis...)", R"({"Publis...)"));
  EXPECT_EQ(engine::GameObject::Find("LastAdInfo")->GetComponent<engine::Text>()->text,
            "Last Interstitial: AdMob_High(AdMobInterstitial)");
  // Masking on the screen is not enough: the value must not reach the log either.
  for (const engine::LogEntry& entry : log.Entries())
    EXPECT_EQ(entry.message.find("secret-42"), std::string::npos) << entry.message;
}

TEST_F(ProviderRowsTest, ATapTogglesTheRowsProviderAndTheRowsFollowEveryThreeSeconds) {
  OpenWindow();
  std::vector<engine::GameObject*> rows = Rows();
  // Stops the test unless all three rows are there, as the second is indexed next.
  ASSERT_EQ(rows.size(), 3u);
  // The rows share one name, so Tap() could not pick this one; it is tapped by its place on the
  // screen instead. Row 1 is Kidoz under Interstitial.
  const engine::Rect r = engine::ScreenRectOf(*rows[1]->rectTransform());
  engine::Input::Current().Tap(engine::CenterOf(r));
  Tick(2, kFrame);
  // Two rows show this provider, but a tap on one of them toggles it once.
  EXPECT_EQ(kidoz->toggles, 1);
  EXPECT_EQ(admob->toggles, 0);

  kidoz->state = AdStatus::Idle;
  kidoz->ready = true;
  // A provider that comes after the rows made gets none.
  manager->statuses[AdType::Native] = {
      std::make_shared<FakeStatus>("Vungle", AdStatus::Idle, true)};
  // 190 frames are about 3.17 s, just past one refresh. Both Kidoz rows turn green, and the list
  // still has three entries although Vungle now has a status.
  Tick(190, kFrame);
  EXPECT_THAT(Texts("StatusText"),
              ElementsAre("<color=#008000ff>AdMob_High</color>(AdMobInterstitial)",
                          "<color=#008000ff>Kidoz</color>(Kidoz)",
                          "<color=#008000ff>Kidoz</color>(Kidoz)"));
}

TEST_F(ProviderRowsTest, WithoutAManagerTheWindowHasNoRows) {
  // Taken away before the window opens, as SetUp() had put the fake in place.
  ADS::AdsInterop::manager = nullptr;
  OpenWindow();
  EXPECT_TRUE(Rows().empty());
  EXPECT_TRUE(Active("HiddenPanel"));
}

TEST_F(ProviderRowsTest, AnOrderOfNetworksWithoutAdaptersGivesNoRowsAndTheListFitsItsView) {
  // The game's ads manager with the order the maker's rules give, and no network adapter.
  auto data = std::make_shared<ADS::Core::AdsSettingsData>();
  ASSERT_TRUE(data->ReadJson(nlohmann::json::parse(R"({"Interstitial": [0, 1, 2], "Rewarded": [2],
      "providers": [{"net": "AdMob", "label": "High"}, {"net": "Vungle"}, {"net": "AdMob"}]})")));
  // The real manager rather than the fake, so the empty list of rows comes from its own handling
  // of networks that have no adapter.
  auto game_manager = std::make_shared<ADS::Core::AdsManager>();
  game_manager->CreateOrUpdateProviders(data);
  ADS::AdsInterop::manager = game_manager;
  // Adds a line to the info text, so the list is measured with a saved notification in it.
  plugin->results["getAllSavedNotificationsString"] = "Tomorrow 18:00 Bomsel";
  OpenWindow();

  // The headers go with their rows: a type that yields no row must not leave its title behind.
  EXPECT_TRUE(Rows().empty());
  for (const char* header : {"--- Interstitial ---", "--- Rewarded ---"})
    EXPECT_EQ(FindText(header), nullptr) << header;
  // Everything the list holds lies inside the view: nothing is cut at its edge.
  const engine::Rect view =
      engine::ScreenRectOf(*engine::GameObject::Find("RectView")->rectTransform());
  const engine::Rect list =
      engine::ScreenRectOf(*engine::GameObject::Find("Content")->rectTransform());
  // Both ends of the list are compared with the view, with half a unit of slack at the far one for
  // rounding in the layout.
  EXPECT_GE(list.y, view.y);
  EXPECT_LE(list.y + list.height, view.y + view.height + 0.5f);
  // Measured by itself, because a child's rectangle may reach beyond its parent's and the list's
  // own bounds would not tell.
  const engine::Rect last =
      engine::ScreenRectOf(*engine::GameObject::Find("AnalyticsInfo")->rectTransform());
  EXPECT_GE(last.y, view.y);
}

TEST_F(ProviderRowsTest, TheAdsIndicatorFollowsTheWrappersSwitchUntilTheWindowCloses) {
  OpenWindow();
  // A handle instead of a plain pointer, so that the test can ask after the close whether the text
  // still exists.
  const engine::Handle<engine::Text> indicator =
      engine::GameObject::Find("AdsEnabledInfo")->GetComponent<engine::Text>();
  EXPECT_EQ(indicator->text, "ADS: True");
  // No frame runs between the switch and the check, so the text must change on the signal itself
  // and not at the next refresh. The fake wrapper goes on answering true, so "False" cannot have
  // come from asking it again.
  ADS::AdsInterop::EnableAds(false);
  EXPECT_EQ(indicator->text, "ADS: False");
  ADS::AdsInterop::EnableAds(true);
  EXPECT_EQ(indicator->text, "ADS: True");
  Tap("Close");
  ADS::AdsInterop::EnableAds(false);
  // The text object has to be alive still; then its unchanged words show that the closed window no
  // longer listens, not that the text is gone.
  ASSERT_TRUE(indicator);
  EXPECT_EQ(indicator->text, "ADS: True");
}

TEST_F(ProviderRowsTest, TheGamesWindowAsksTheAdsWrapperItselfAndRestartsItsPacing) {
  // Replaces the fake that Begin() installed, and must do so before the window opens. Calls now
  // run through the real wrapper down to the fake manager.
  WindowAds::current = std::make_shared<WindowAds>();
  OpenWindow();
  // Just after an interstitial's pacing began: a forced test still asks the manager at once.
  ADS::ManagerGoogle::ResetLastInterstitialTime();
  Tap("ShowInterstitial");
  // The request reaches the manager although the pacing has just restarted, because the button
  // forces the show.
  EXPECT_THAT(manager->shown, ElementsAre(AdType::Interstitial));
  EXPECT_TRUE(Active("HiddenPanel"));
  // Moves the clock two seconds on, so that the time set by the close differs from the one set by
  // the reset above.
  Tick(120, kFrame);
  Tap("Close");
  // Checked right after the tap: the close acts in the last frame that Tap() runs, and one more
  // frame would move the game time past the stored value.
  EXPECT_DOUBLE_EQ(ADS::ManagerGoogle::last_interstitial_time, engine::Time::time());
}

}  // namespace
}  // namespace Kelvo::EngagementTests
