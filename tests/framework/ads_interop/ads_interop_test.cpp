/*
 * Drives the static AdsInterop front end and checks it through a journal, a list of strings that
 * the fake manager, an overlay view and the event listeners all write to, so the order of calls
 * between them is compared as one sequence. Show and hide requests go to the manager and have
 * further effects only if it agrees. The shown, completed and closed callbacks are called
 * separately, as the platform would; the closed ones notify listeners first and then clear the
 * flag and bring the overlays back. AdsEvent is also tested alone, including from several threads.
 */
#include "framework/ads_interop/ads_interop.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <thread>
#include <tuple>
#include <utility>
#include <vector>

#include "framework/services/next_frame_call.h"
#include "framework/ui/ordered_views_manager.h"
#include "tests/framework/services/framework_fixture.h"

namespace Kelvo::ADS {
namespace {

using Journal = std::vector<std::string>;

// Gives the words used in the expected journals, where streaming or std::to_string would give 1
// and 0.
const char* Flag(bool value) {
  return value ? "true" : "false";
}

// Answers every show and hide request with `answer` and notes each call.
class FakeAdsManager final : public IAdsManager {
 public:
  // The journal is borrowed from the fixture, so the fake must not be called once its test has
  // ended.
  explicit FakeAdsManager(Journal* journal) : journal_(journal) {}

  void InitAds(bool ads_enabled) override {
    journal_->push_back(std::string("InitAds ") + Flag(ads_enabled));
  }
  bool ShowAd(AdType type) override {
    journal_->push_back("ShowAd " + ToString(type));
    return answer;
  }
  bool HideAd(AdType type) override {
    journal_->push_back("HideAd " + ToString(type));
    return answer;
  }
  // The queries here give neutral answers and write nothing to the journal, so a test would not
  // notice a call to them.
  bool IsAdLoaded(AdType) override { return false; }
  void SetConsent(bool consent) override {
    journal_->push_back(std::string("SetConsent ") + Flag(consent));
  }
  void GetLastInfo(AdType, std::string&, std::string&) override {}
  std::vector<std::shared_ptr<IAdStatus>> GetStatus(AdType) override { return {}; }

  // Public so that a test can switch it through the reference that Register returns; it applies to
  // all ad types alike.
  bool answer = true;

 private:
  Journal* journal_;
};

// An overlay view that notes what the ordered stack tells it.
struct Overlay : IOrderedView {
  explicit Overlay(Journal* j) : journal(j) {}
  void OnVisibilityChanged(bool visible) override {
    journal->push_back(std::string("overlay ") + (visible ? "shown" : "hidden"));
  }
  Journal* journal;
};

class AdsInteropTest : public ServiceTests::FrameworkTest {
 protected:
  // The journal is cleared last, so nothing the view may be told while it is being added counts
  // towards a test.
  void SetUp() override {
    FrameworkTest::SetUp();
    OrderedViewsManager::AddView(&overlay, 0);
    journal.clear();
  }
  void TearDown() override {
    // The stack was given the address of a fixture member, so the view has to leave it before the
    // fixture is destroyed.
    OrderedViewsManager::RemoveView(&overlay);
    FrameworkTest::TearDown();
  }

  // AdsInterop::manager keeps the fake alive after the local pointer is gone, so the returned
  // reference is good until the manager is replaced.
  FakeAdsManager& Register() {
    auto fake = std::make_shared<FakeAdsManager>(&journal);
    AdsInterop::manager = fake;
    return *fake;
  }

  engine::Callback<void()> Note(std::string what) {
    // The text is copied into the callback but the journal is reached through this, so such a
    // callback must not be raised after the test.
    return engine::Callback<void()>::FromLambda([this, what] { journal.push_back(what); });
  }
  engine::Callback<void(bool)> NoteFlag(std::string what) {
    return engine::Callback<void(bool)>::FromLambda(
        [this, what](bool value) { journal.push_back(what + " " + Flag(value)); });
  }
  engine::Callback<void(AdPosition, std::optional<AdSize>)> NoteRefresh(std::string what) {
    return engine::Callback<void(AdPosition, std::optional<AdSize>)>::FromLambda(
        [this, what](AdPosition position, std::optional<AdSize> size) {
          journal.push_back(what + " " + ToString(position) + " " +
                            (size ? size->ToString() : "none"));
        });
  }

  // Every listener writes the name of its own event, so an event raised by mistake shows up as an
  // extra journal line. Tests that add listeners of their own call this first, and theirs then
  // write after these.
  void SubscribeToEverything() {
    AdsInterop::OnShowBannerAd += NoteFlag("OnShowBannerAd");
    AdsInterop::OnShowNativeAd += NoteFlag("OnShowNativeAd");
    AdsInterop::OnHideBannerAd += Note("OnHideBannerAd");
    AdsInterop::OnHideNativeAd += Note("OnHideNativeAd");
    AdsInterop::OnRefreshBannerAd += NoteRefresh("OnRefreshBannerAd");
    AdsInterop::OnRefreshNativeAd += NoteRefresh("OnRefreshNativeAd");
    AdsInterop::OnAdsEnabled += NoteFlag("OnAdsEnabled");
    AdsInterop::OnInterstitialShown += Note("OnInterstitialShown");
    AdsInterop::OnInterstitialClosed += Note("OnInterstitialClosed");
    AdsInterop::OnRewardedShown += Note("OnRewardedShown");
    AdsInterop::OnRewardedCompleted += Note("OnRewardedCompleted");
    AdsInterop::OnRewardedClosed += Note("OnRewardedClosed");
    AdsInterop::OnStatusChanged += engine::Callback<AdsInterop::AdStatusChanged>::FromLambda(
        [this](AdType type, const std::string& label, bool available) {
          journal.push_back("OnStatusChanged " + ToString(type) + " " + label + " " +
                            Flag(available));
        });
  }

  // Takes the journal so far.
  Journal Noted() { return std::exchange(journal, {}); }

  // Declared before the overlay, which holds its address, so the journal is built first and
  // destroyed last.
  Journal journal;
  Overlay overlay{&journal};
};

TEST_F(AdsInteropTest, WithoutAManagerRequestsFailQuietly) {
  SubscribeToEverything();
  AdsInterop::InitialiseAds(true);
  AdsInterop::SetConsent(true);
  AdsInterop::ShowBannerAd(true);
  AdsInterop::HideBannerAd();
  AdsInterop::ShowNativeAd(false);
  AdsInterop::HideNativeAd();
  // These two requests return an answer, and false is the only sign a caller gets that no manager
  // is there.
  EXPECT_FALSE(AdsInterop::ShowInterstitialAd());
  EXPECT_FALSE(AdsInterop::ShowRewarded());

  EXPECT_TRUE(Noted().empty());  // nothing raised, and the overlay was never told to hide
  EXPECT_TRUE(OrderedViewsManager::global_visible());
  EXPECT_FALSE(AdsInterop::interstitial_shown);
  EXPECT_FALSE(AdsInterop::rewarded_shown);
  // A missing manager is an accepted state: it leaves no log entry, not even a warning.
  EXPECT_TRUE(log.Entries().empty());
}

TEST_F(AdsInteropTest, RaisesWhatNeedsNoManagerWithoutOne) {
  SubscribeToEverything();
  // Refreshing, enabling and status changes are plain announcements. They go straight to the
  // listeners, so they work before a manager is registered.
  AdsInterop::RefreshBannerAd(AdPosition::Bottom_Centered, AdSize::Standard_banner_320x50);
  AdsInterop::RefreshNativeAd(AdPosition::Undefined, std::nullopt);
  AdsInterop::EnableAds(false);
  AdsInterop::SetStatus(AdType::Rewarded, "admob", true);
  EXPECT_EQ(Noted(), (Journal{"OnRefreshBannerAd Bottom_Centered (320 : 50)",
                              "OnRefreshNativeAd Undefined none", "OnAdsEnabled false",
                              "OnStatusChanged Rewarded admob true"}));
}

// The closed callbacks restore the overlay views and the flag also with nobody listening.
TEST_F(AdsInteropTest, ClosedCallbacksRestoreTheOverlaysWithoutSubscribers) {
  for (const bool interstitial : {true, false}) {
    SCOPED_TRACE(interstitial ? "interstitial" : "rewarded");
    // Both flags are set so that the checks below can show that each callback clears only its own.
    AdsInterop::interstitial_shown = AdsInterop::rewarded_shown = true;
    OrderedViewsManager::SetVisibility(false);
    // Drops the "overlay hidden" line that the call above has just caused.
    Noted();

    interstitial ? AdsInterop::InterstitialClosed() : AdsInterop::RewardedClosed();
    EXPECT_EQ(Noted(), Journal{"overlay shown"});
    EXPECT_TRUE(OrderedViewsManager::global_visible());
    EXPECT_EQ(AdsInterop::interstitial_shown, !interstitial);
    EXPECT_EQ(AdsInterop::rewarded_shown, interstitial);
  }
}

TEST_F(AdsInteropTest, AFailedShowPostedToTheNextFrameReleasesTheClosedListeners) {
  SubscribeToEverything();
  // What the ads wrapper does when no ad could be shown.
  EXPECT_FALSE(AdsInterop::ShowInterstitialAd());
  // The callback is queued, not run: the journal is still empty until Tick moves to the next
  // frame. Whoever waits for the close is thus released after the failed request has returned.
  NextFrameCall::Add(&AdsInterop::InterstitialClosed);
  NextFrameCall::Add(&AdsInterop::RewardedClosed);
  EXPECT_TRUE(Noted().empty());
  Tick();
  // There is no "overlay shown" line, because the refused request never hid the views and making
  // visible views visible again tells them nothing.
  EXPECT_EQ(Noted(), (Journal{"OnInterstitialClosed", "OnRewardedClosed"}));
}

// One request to a registered manager: which call it makes and what it raises on each answer.
struct ForwardCase {
  const char* name;
  std::function<std::optional<bool>()> request;  // the request's answer, if it has one
  // The whole journal expected for each answer of the manager, the request to the manager
  // included. Equal lists mean that the answer does not matter to the request.
  Journal on_true;
  Journal on_false;
  // GoogleTest finds this overload by the argument's type; without it a failure would print the
  // case as raw bytes.
  friend void PrintTo(const ForwardCase& c, std::ostream* os) { *os << c.name; }
};

// Runs each request once with a manager that agrees and once with one that refuses: 9 requests × 2
// answers make 18 tests.
class AdsForwardingTest : public AdsInteropTest,
                          public ::testing::WithParamInterface<std::tuple<ForwardCase, bool>> {
 protected:
  void SetUp() override {
    AdsInteropTest::SetUp();
    SubscribeToEverything();
  }
};

TEST_P(AdsForwardingTest, ForwardsToTheManagerAndRaisesOnlyOnSuccess) {
  const auto& [request, answer] = GetParam();
  // The answer has to be set before the request, since the fake returns whatever it holds at the
  // time of the call.
  Register().answer = answer;
  const std::optional<bool> result = request.request();
  // Requests that return nothing carry no value and are judged by their journal alone.
  if (result) {
    EXPECT_EQ(*result, answer);
  }
  EXPECT_EQ(Noted(), answer ? request.on_true : request.on_false);
}

// Wraps a call without a result so that it fits ForwardCase::request; the empty optional tells the
// test that there is no answer to compare.
const auto kVoid = [](auto call) {
  return [call]() -> std::optional<bool> {
    call();
    return std::nullopt;
  };
};

// A refresh never reaches the manager, so its journal holds only the event. The two full-screen
// ads hide the overlays on success but raise no event yet, because their shown event comes from a
// separate callback.
INSTANTIATE_TEST_SUITE_P(
    Requests, AdsForwardingTest,
    ::testing::Combine(
        ::testing::Values(
            ForwardCase{"InitialiseAds",
                        kVoid([] { AdsInterop::InitialiseAds(false); }),
                        {"InitAds false"},
                        {"InitAds false"}},
            ForwardCase{"SetConsent",
                        kVoid([] { AdsInterop::SetConsent(true); }),
                        {"SetConsent true"},
                        {"SetConsent true"}},
            ForwardCase{"ShowBannerAd",
                        kVoid([] { AdsInterop::ShowBannerAd(true); }),
                        {"ShowAd Small", "OnShowBannerAd true"},
                        {"ShowAd Small"}},
            ForwardCase{"HideBannerAd",
                        kVoid([] { AdsInterop::HideBannerAd(); }),
                        {"HideAd Small", "OnHideBannerAd"},
                        {"HideAd Small"}},
            ForwardCase{"ShowNativeAd",
                        kVoid([] { AdsInterop::ShowNativeAd(false); }),
                        {"ShowAd Native", "OnShowNativeAd false"},
                        {"ShowAd Native"}},
            ForwardCase{"HideNativeAd",
                        kVoid([] { AdsInterop::HideNativeAd(); }),
                        {"HideAd Native", "OnHideNativeAd"},
                        {"HideAd Native"}},
            ForwardCase{"RefreshBannerAd",
                        kVoid(
                            [] {
                              AdsInterop::RefreshBannerAd(AdPosition::Top_Left,
                                                          AdSize::Smart_banner);
                            }),
                        {"OnRefreshBannerAd Top_Left (1 : 1)"},
                        {"OnRefreshBannerAd Top_Left (1 : 1)"}},
            ForwardCase{"ShowInterstitialAd",
                        []() -> std::optional<bool> { return AdsInterop::ShowInterstitialAd(); },
                        {"ShowAd Interstitial", "overlay hidden"},
                        {"ShowAd Interstitial"}},
            ForwardCase{"ShowRewarded",
                        []() -> std::optional<bool> { return AdsInterop::ShowRewarded(); },
                        {"ShowAd Rewarded", "overlay hidden"},
                        {"ShowAd Rewarded"}}),
        ::testing::Bool()),
    [](const auto& info) {
      // Builds names such as ShowBannerAdShown and ShowBannerAdRefused. GoogleTest needs them
      // unique, and the answer is the only thing that differs within a pair.
      return std::string(std::get<0>(info.param).name) +
             (std::get<1>(info.param) ? "Shown" : "Refused");
    });

TEST_F(AdsInteropTest, AnInterstitialHidesTheOverlaysUntilItsCloseHasBeenHeard) {
  SubscribeToEverything();
  Register();
  // What the listeners see while they are called.
  auto state = [this](const char* when) {
    // Reads the flag and the visibility when the event is raised, not when the listener is made,
    // which is how the order inside the callbacks becomes visible.
    return engine::Callback<void()>::FromLambda([this, when] {
      journal.push_back(std::string(when) + " flag=" + Flag(AdsInterop::interstitial_shown) +
                        " overlays=" + Flag(OrderedViewsManager::global_visible()));
    });
  };
  // Added after the general listeners, so each state line follows the line with the event's name.
  AdsInterop::OnInterstitialShown += state("shown");
  AdsInterop::OnInterstitialClosed += state("closed");

  ASSERT_TRUE(AdsInterop::ShowInterstitialAd());
  AdsInterop::InterstitialShown();
  EXPECT_TRUE(AdsInterop::interstitial_shown);
  AdsInterop::InterstitialClosed();

  // During the closed event the flag is still true and the overlays are still hidden; "overlay
  // shown" comes only after the last listener. A listener that checks interstitial_shown relies on
  // this order.
  EXPECT_EQ(Noted(), (Journal{"ShowAd Interstitial", "overlay hidden", "OnInterstitialShown",
                              "shown flag=true overlays=false", "OnInterstitialClosed",
                              "closed flag=true overlays=false", "overlay shown"}));
  EXPECT_FALSE(AdsInterop::interstitial_shown);
  EXPECT_TRUE(OrderedViewsManager::global_visible());
}

TEST_F(AdsInteropTest, ARewardedVideoIsShownCompletedThenClosed) {
  SubscribeToEverything();
  Register();
  // The same callback can serve two events, because each event keeps its own list of subscribers.
  auto flag = engine::Callback<void()>::FromLambda(
      [this] { journal.push_back(std::string("flag=") + Flag(AdsInterop::rewarded_shown)); });
  AdsInterop::OnRewardedShown += flag;
  AdsInterop::OnRewardedClosed += flag;

  ASSERT_TRUE(AdsInterop::ShowRewarded());
  AdsInterop::RewardedShown();
  // Completion only raises its event. The flag and the overlays wait for the close, so no overlay
  // line appears between the two.
  AdsInterop::RewardedCompleted();
  AdsInterop::RewardedClosed();

  EXPECT_EQ(Noted(),
            (Journal{"ShowAd Rewarded", "overlay hidden", "OnRewardedShown", "flag=true",
                     "OnRewardedCompleted", "OnRewardedClosed", "flag=true", "overlay shown"}));
  EXPECT_FALSE(AdsInterop::rewarded_shown);
  // Rewarded videos and interstitials have separate flags, and a rewarded video leaves the other
  // one alone.
  EXPECT_FALSE(AdsInterop::interstitial_shown);
}

// A broken listener of an ad's close must not keep a held scene switch or the ad pause waiting.
TEST_F(AdsInteropTest, AFailingCloseListenerDoesNotStopTheOthers) {
  Register();
  // The failing listener is subscribed first, so the two notes below can appear only if the event
  // goes on after an exception.
  AdsInterop::OnInterstitialClosed +=
      engine::Callback<void()>::FromLambda([] { throw std::runtime_error("analytics down"); });
  AdsInterop::OnInterstitialClosed += Note("scene switch goes on");
  AdsInterop::OnInterstitialClosed += Note("ad pause ends");

  ASSERT_TRUE(AdsInterop::ShowInterstitialAd());
  AdsInterop::InterstitialShown();
  // Discards the lines of the show, leaving only what the close causes.
  Noted();
  // The exception stays inside the callback, and the overlays and the flag are restored in spite
  // of it.
  EXPECT_NO_THROW(AdsInterop::InterstitialClosed());

  EXPECT_EQ(Noted(), (Journal{"scene switch goes on", "ad pause ends", "overlay shown"}));
  EXPECT_FALSE(AdsInterop::interstitial_shown);
  const auto entries = log.Entries(engine::LogLevel::Exception);
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].exception_type, "CatchedException");
  // The message joins the source, the exception's type without its namespace and its text. One
  // failing listener makes exactly one entry.
  EXPECT_EQ(entries[0].message, "AdsInterop runtime_error - analytics down");
}

TEST(AdsEventTest, HoldsASubscriberOnceAndTakesSubscriptionsFromAnyThread) {
  Journal journal;
  struct Listener {
    Journal* journal;
    void Heard() { journal->push_back("heard"); }
  } listener{&journal};
  AdsEvent<void()> event;
  // Two callbacks built apart from the same object and method count as equal, so the second is not
  // added again. The empty one added after them is harmless when the event is raised.
  event += engine::Callback<void()>(&listener, &Listener::Heard);
  event += engine::Callback<void()>(&listener, &Listener::Heard);
  event += engine::Callback<void()>();
  event.Invoke();
  EXPECT_EQ(journal, Journal{"heard"});
  // Removal goes by the same equality, so a newly built callback is enough and no handle has to be
  // kept.
  event -= engine::Callback<void()>(&listener, &Listener::Heard);
  event.Invoke();
  EXPECT_EQ(journal, Journal{"heard"});

  // Platform callbacks subscribe from their own threads.
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([&event] {
      // Each thread adds 50 callbacks and removes its own again on every odd i, which leaves 25;
      // four threads leave 4 × 25 = 100. This needs every FromLambda result to be distinct, or
      // equal ones would be merged. A lost update in an unguarded list would change the count.
      for (int i = 0; i < 50; ++i) {
        auto call = engine::Callback<void()>::FromLambda([] {});
        event += call;
        if (i % 2 == 1)
          event -= call;
      }
    });
  }
  // All threads must be done before the count is read, and they use the local event by reference,
  // so it has to outlive them.
  for (std::thread& thread : threads)
    thread.join();
  EXPECT_EQ(event.count(), 100);
}

}  // namespace
}  // namespace Kelvo::ADS
