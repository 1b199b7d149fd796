// The banner manager: its stack walk over the providers' states, the banner it puts up and how
// long that stays, the facade's refresh and the hand-over to a manager of new settings.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "ads/mediation/banner_manager.h"
#include "engine/time/time.h"
#include "framework/ads_interop/ads_interop.h"
#include "tests/ads/ads_fixture.h"
#include "tests/ads/mediation/fake_provider.h"

namespace Kelvo::ADS::Core {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using testing::FakeProvider;
using ::testing::IsEmpty;

// A banner network the test plays: it may start, fail to start, stay silent, or raise.
class BannerNet : public FakeProvider {
 public:
  // A start reports its own end by default; a test that wants a silent network turns this off
  // before the start.
  BannerNet() : FakeProvider(Serves{.banner = true}) { report_at_init = true; }
  // Raising and refusing are different failures to the manager: the first puts the provider out
  // for a time, the second just frees its slot. Neither reaches the agent, so no LoadAd is written
  // for them.
  bool RequestAd(AdType type, bool position_changed, bool size_changed) override {
    if (raise_on_request)
      throw std::runtime_error("network broke");
    return refuse_requests ? false
                           : AdProviderBase::RequestAd(type, position_changed, size_changed);
  }
  void ShowAd(AdType type) override {
    if (raise_on_show)
      throw std::runtime_error("cannot show");
    AdProviderBase::ShowAd(type);
  }
  // The network's banner loaded: the agent's ready report.
  void Loads() {
    // Set before the report, so that anyone who asks the agent while handling the report finds the
    // same state.
    banner->still_ready = true;
    banner->AdReadyChanged(true, "");
  }
  void Fails(const std::string& why) {
    banner->still_ready = false;
    banner->AdReadyChanged(false, why);
  }
  // The calls of the banner agent only, taken.
  std::vector<std::string> Banner() {
    // Reading empties the whole journal, lines of other agents included, so the next call gives
    // what happened since. "banner.LoadAd 11" comes out as "LoadAd 11", the prefix being 7
    // characters long.
    std::vector<std::string> calls;
    for (const std::string& line : journal) {
      if (line.rfind("banner.", 0) == 0)
        calls.push_back(line.substr(7));
    }
    journal.clear();
    return calls;
  }

  bool raise_on_request = false;
  bool raise_on_show = false;
  bool refuse_requests = false;
};

class BannerManagerTest : public ADS::testing::AdsTest {
 protected:
  // `count` banner networks, P0 preferred.
  void Make(int count) {
    // The new networks are appended, so a test that calls this again must first clear `nets` and
    // `statuses`, or the order 0, 1, ... would point to the old ones.
    for (int i = 0; i < count; ++i) {
      nets.push_back(std::make_shared<BannerNet>());
      std::string label = "P";
      label += std::to_string(i);
      statuses.push_back(std::make_shared<ProviderStatus>(
          nets.back(), std::make_shared<MediationInfo>("FakeNet", label, "")));
    }
    manager = std::make_shared<BannerManager>(Order(count), statuses, nullptr);
  }
  // The position in this list is the rank: the provider at 0 is preferred to the one at 1.
  static std::vector<int> Order(int count) {
    std::vector<int> order;
    for (int i = 0; i < count; ++i)
      order.push_back(i);
    return order;
  }
  // Walks the stack and lets the providers' starts end and bind.
  void Start() {
    manager->UpdateStack();
    Tick(2);
  }
  // This is the manager's own view of a place. It differs from `statuses[i]->state`, which follows
  // the provider's start.
  AdStatus State(int i) const { return manager->status[i]->status(); }
  // Frames of 0.1 s until the game time reaches `time`.
  void TickTo(float time) {
    // May stop up to a frame late, which is why the tests look half a second before and after a
    // limit and not right at it.
    while (Now() < time)
      Tick();
  }
  float Now() const { return static_cast<float>(engine::Time::time()); }

  std::vector<std::shared_ptr<BannerNet>> nets;
  std::vector<std::shared_ptr<ProviderStatus>> statuses;
  std::shared_ptr<BannerManager> manager;
};

// The stack holds two requests at a time. The two digits after LoadAd tell whether the position
// and the size have changed; a first request counts as both, hence 11.
TEST_F(BannerManagerTest, TheWalkAsksTheFirstTwoAndTheThirdOnlyWhenOneFails) {
  Make(3);
  Start();
  EXPECT_THAT(nets[0]->Banner(), ElementsAre("LoadAd 11"));
  EXPECT_THAT(nets[1]->Banner(), ElementsAre("LoadAd 11"));
  EXPECT_EQ(nets[2]->banner, nullptr);  // never started: the stack was full
  EXPECT_EQ(State(0), AdStatus::Loading);
  EXPECT_TRUE(manager->check_intervals_loop.running());

  nets[1]->Fails("No fill");
  Tick(3);  // the failure walks the stack, which starts the third; its start walks again
  EXPECT_EQ(State(1), AdStatus::Error);
  EXPECT_THAT(nets[2]->Banner(), ElementsAre("LoadAd 11"));
  EXPECT_EQ(State(2), AdStatus::Loading);
  // The failed provider is not asked again by the walks its failure caused.
  EXPECT_THAT(nets[1]->Banner(), IsEmpty());
}

// With no providers the manager leaves its size unset, starts no poll and does not listen to the
// facade, so the refresh below passes it by.
TEST_F(BannerManagerTest, NoProvidersTakeNoSizeAndStartNoPoll) {
  Make(0);
  manager->UpdateStack();
  EXPECT_FALSE(manager->check_intervals_loop.running());
  EXPECT_EQ(manager->GetSize(), std::nullopt);
  AdsInterop::RefreshBannerAd(AdPosition::Top_Centered, std::nullopt);
  EXPECT_EQ(manager->position, AdPosition::Bottom_Centered);  // not subscribed
}

// A provider that cannot serve the stack is passed over, and the next one is asked as soon as
// its start has ended, without waiting for a poll.
TEST_F(BannerManagerTest, AProviderThatCannotServeIsPassedOverAtTheEndOfItsStart) {
  // Each row makes its own first provider, because a started one cannot serve a second case.
  const struct {
    const char* name;
    std::shared_ptr<FakeProvider> (*first)();
    AdStatus state;
  } cases[] = {
      {"start failed",
       [] {
         auto net = std::make_shared<BannerNet>();
         net->succeed = false;
         return std::shared_ptr<FakeProvider>(net);
       },
       AdStatus::InitFailed},
      {"start raised",
       [] {
         auto net = std::make_shared<BannerNet>();
         net->throw_at_init = true;
         return std::shared_ptr<FakeProvider>(net);
       },
       AdStatus::InitFailed},
      {"no banners",
       [] {
         auto net = std::make_shared<FakeProvider>(FakeProvider::Serves{.interstitial = true});
         net->report_at_init = true;
         return net;
       },
       AdStatus::NotSupportedType},
  };
  for (const auto& c : cases) {
    nets.clear();
    statuses.clear();
    Make(3);
    // Make has already built a manager on the ordinary P0, so after the swap a new manager has to
    // be made from the changed list.
    statuses[0] = std::make_shared<ProviderStatus>(
        c.first(), std::make_shared<MediationInfo>("FakeNet", "P0", ""));
    manager = std::make_shared<BannerManager>(Order(3), statuses, nullptr);
    Start();
    Tick(2);
    EXPECT_EQ(State(0), c.state) << c.name;
    EXPECT_THAT(nets[1]->Banner(), ElementsAre("LoadAd 11")) << c.name;
    EXPECT_THAT(nets[2]->Banner(), ElementsAre("LoadAd 11")) << c.name;
  }
}

TEST_F(BannerManagerTest, ASilentProviderTimesOutAndTheNextIsAsked) {
  Make(3);
  nets[0]->report_at_init = false;
  Start();
  EXPECT_EQ(statuses[0]->state, AdStatus::Loading);
  EXPECT_THAT(nets[1]->Banner(), ElementsAre("LoadAd 11"));
  EXPECT_EQ(nets[2]->banner, nullptr);
  // 55 frames of 0.1 s make 5.5 s, just past the five-second limit.
  Tick(55);  // five seconds: the start is cancelled
  EXPECT_EQ(statuses[0]->state, AdStatus::Timeout);
  // The provider's start has timed out, but the manager's listener was never bound to it and so
  // stays Pending.
  EXPECT_EQ(State(0), AdStatus::Pending);
  EXPECT_THAT(nets[2]->Banner(), ElementsAre("LoadAd 11"));
}

// A walk over requests still under way must not send them again. The state goes from Loading to
// Idle but the stamp is kept, and that stamp is what later lets the poll give up on the silent
// request.
TEST_F(BannerManagerTest, ALoadingProviderForThisPlaceFillsTheStackAndKeepsItsTimeOut) {
  Make(3);
  Start();
  nets[0]->Banner();
  nets[1]->Banner();
  const float stamp = manager->status[0]->status_time_stamp();
  ASSERT_GT(stamp, Now());
  manager->UpdateStack();
  EXPECT_THAT(nets[0]->Banner(), IsEmpty());
  EXPECT_THAT(nets[1]->Banner(), IsEmpty());
  EXPECT_EQ(State(0), AdStatus::Idle);
  EXPECT_EQ(manager->status[0]->status_time_stamp(), stamp);
  // The request never answers: at its stamp the poll walks again and asks anew.
  Tick(100);
  // 00 means asked again with the same place and size. Contains is used because more than one
  // request may have gone out in these ten seconds.
  EXPECT_THAT(nets[0]->Banner(), Contains("LoadAd 00"));
}

TEST_F(BannerManagerTest, ARequestThatRaisesPutsTheProviderOutForTwoMinutes) {
  Make(3);
  nets[0]->raise_on_request = true;
  Start();
  EXPECT_EQ(State(0), AdStatus::Error);
  EXPECT_EQ(manager->status[0]->GetError(), "network broke");
  // The stamp is when the provider may be tried again. It was set during the start, so the
  // tolerance covers the frames run since.
  EXPECT_NEAR(manager->status[0]->status_time_stamp(), Now() + 120, 0.2);
  Tick(2);
  EXPECT_THAT(nets[1]->Banner(), ElementsAre("LoadAd 11"));
  EXPECT_THAT(nets[2]->Banner(), ElementsAre("LoadAd 11"));
}

// A refusal is no error: the state is Idle and the stamp 0, so the provider serves no waiting
// time, and its slot goes to P2.
TEST_F(BannerManagerTest, ARefusedRequestGivesItsSlotToTheNextProvider) {
  Make(3);
  nets[0]->refuse_requests = true;
  Start();
  EXPECT_EQ(State(0), AdStatus::Idle);
  EXPECT_EQ(manager->status[0]->status_time_stamp(), 0);
  Tick(2);
  EXPECT_THAT(nets[2]->Banner(), ElementsAre("LoadAd 11"));
}

// P1 goes up first, and P0, which is preferred, loads 2 s or 6 s later. At 2 s the change waits
// until P1 has been up for five seconds: still P1 at 4.5, P0 at 5.5. At 6 s the five seconds are
// over and P0 goes up by the next frame.
TEST_F(BannerManagerTest, TheBestReadyBannerGoesUpAndAPreferredOneWaitsOutFiveSeconds) {
  for (const double later : {2.0, 6.0}) {
    nets.clear();
    statuses.clear();
    Make(2);
    Start();
    manager->Show();
    nets[1]->Loads();
    Tick();
    EXPECT_EQ(manager->active_index, 1);
    EXPECT_THAT(nets[1]->Banner(), ElementsAre("LoadAd 11", "ShowAd"));
    const float shown = Now();
    TickTo(shown + static_cast<float>(later));
    nets[0]->Loads();
    Tick();
    if (later < 5) {
      TickTo(shown + 4.5f);
      EXPECT_EQ(manager->active_index, 1) << later;
      TickTo(shown + 5.5f);
    }
    EXPECT_EQ(manager->active_index, 0) << later;
    EXPECT_THAT(nets[1]->Banner(), ElementsAre("HideAd")) << later;
    EXPECT_THAT(nets[0]->Banner(), ElementsAre("LoadAd 11", "ShowAd")) << later;
  }
}

TEST_F(BannerManagerTest, ShowTwiceSchedulesOneUpdateAndHideCancelsItAndHidesAtOnce) {
  Make(2);
  Start();
  manager->Show();
  nets[1]->Loads();
  Tick();
  nets[1]->Banner();
  // One second after P1 went up, the five seconds are not over, so P0's load schedules an update
  // and does not show at once.
  Tick(10);
  nets[0]->Loads();
  Tick();
  ASSERT_TRUE(manager->update_visible_delayed.running());
  // A copy of the handle, so the same routine can be followed after the manager's own field
  // changes.
  const engine::RoutineHandle pending = manager->update_visible_delayed;
  manager->Show();
  EXPECT_TRUE(pending.running());
  manager->Hide();
  EXPECT_FALSE(pending.running());
  EXPECT_EQ(manager->active_index, -1);
  EXPECT_THAT(nets[1]->Banner(), ElementsAre("HideAd"));
  // Six seconds, longer than the cancelled update would have waited.
  Tick(60);
  EXPECT_THAT(nets[0]->Banner(), ElementsAre("LoadAd 11"));  // never shown
}

TEST_F(BannerManagerTest, AShowThatRaisesPutsThatProviderOutAndTheNextReadyOneGoesUp) {
  Make(2);
  Start();
  nets[0]->raise_on_show = true;
  nets[0]->Loads();
  nets[1]->Loads();
  Tick();
  // No frame runs between this and the checks: the raise is caught within Show, which goes on to
  // the next ready provider.
  manager->Show();
  EXPECT_EQ(State(0), AdStatus::Error);
  EXPECT_EQ(manager->status[0]->GetError(), "cannot show");
  EXPECT_EQ(manager->active_index, 1);
  EXPECT_THAT(nets[1]->Banner(), ElementsAre("LoadAd 11", "ShowAd"));
}

TEST_F(BannerManagerTest, MovingTheBannerTakesItDownAndAsksForItInThePlace) {
  Make(2);
  Start();
  manager->Show();
  nets[0]->Loads();
  nets[1]->Loads();
  Tick();
  // Taken and dropped, so that what is read below comes from the refresh alone.
  nets[0]->Banner();
  nets[1]->Banner();
  ASSERT_EQ(manager->active_index, 0);
  // A size of nullopt, like the position Undefined further down, means "leave as it is". A move
  // therefore asks with 10 and a new size with 01.
  AdsInterop::RefreshBannerAd(AdPosition::Top_Centered, std::nullopt);
  EXPECT_EQ(manager->active_index, -1);
  EXPECT_THAT(nets[0]->Banner(), ElementsAre("HideAd", "LoadAd 10"));
  EXPECT_THAT(nets[1]->Banner(), ElementsAre("LoadAd 10"));
  EXPECT_EQ(State(0), AdStatus::Loading);

  // A new size reaches every provider as resized.
  AdsInterop::RefreshBannerAd(AdPosition::Undefined, AdSize::IAB_leaderboard_728x90);
  EXPECT_THAT(nets[0]->Banner(), ElementsAre("LoadAd 01"));
  EXPECT_THAT(nets[1]->Banner(), ElementsAre("LoadAd 01"));
  EXPECT_EQ(manager->GetSize(), AdSize::IAB_leaderboard_728x90);

  // The same place and size change nothing.
  AdsInterop::RefreshBannerAd(AdPosition::Undefined, AdSize::IAB_leaderboard_728x90);
  AdsInterop::RefreshBannerAd(AdPosition::Top_Centered, std::nullopt);
  EXPECT_THAT(nets[0]->Banner(), IsEmpty());
  EXPECT_THAT(nets[1]->Banner(), IsEmpty());
}

// A placement is taken whole or not at all: without a size its Top_Left is dropped too, and the
// bottom centre with the 320x50 banner is used. A lifecycle that raises counts the same as none.
TEST_F(BannerManagerTest, TheGamesBannerPlacementGivesPlaceAndSizeOrTheStandardBannerStandsIn) {
  const struct {
    const char* name;
    std::function<BannerManager::BannerPlace()> lifecycle;
    AdPosition position;
    std::optional<AdSize> size;
  } cases[] = {
      {"placed",
       [] {
         return BannerManager::BannerPlace{AdPosition::Top_Left, AdSize::Large_banner_320x100};
       },
       AdPosition::Top_Left, AdSize::Large_banner_320x100},
      {"no size",
       [] {
         return BannerManager::BannerPlace{AdPosition::Top_Left, std::nullopt};
       },
       AdPosition::Bottom_Centered, AdSize::Standard_banner_320x50},
      {"raises", []() -> BannerManager::BannerPlace { throw std::runtime_error("no lifecycle"); },
       AdPosition::Bottom_Centered, AdSize::Standard_banner_320x50},
      {"none", nullptr, AdPosition::Bottom_Centered, AdSize::Standard_banner_320x50},
  };
  for (const auto& c : cases) {
    // Set before Make, since the place is read while the manager is being constructed.
    BannerManager::small_banner_lifecycle = c.lifecycle;
    nets.clear();
    statuses.clear();
    Make(1);
    EXPECT_EQ(manager->position, c.position) << c.name;
    EXPECT_EQ(manager->size, c.size) << c.name;
  }
}

// New settings: the new manager carries on where the old one stood, and a banner update the old
// one had pending happens once, from the new manager, at the same time.
TEST_F(BannerManagerTest, ANewManagerTakesOverThePlaceAndThePendingUpdate) {
  Make(2);
  Start();
  manager->Show();
  nets[1]->Loads();
  Tick();
  const float shown = Now();
  Tick(20);
  nets[0]->Loads();
  Tick();
  // Held so that the old manager is still alive after the hand-over and can be seen to do nothing.
  const auto old = manager;
  const engine::RoutineHandle pending = old->update_visible_delayed;
  ASSERT_TRUE(pending.running());

  // The constructor does the hand-over: it stops the old routine, starts its own and takes over
  // the visibility, the place and the time of the last show. If the old routine kept running, the
  // update would happen twice.
  manager = std::make_shared<BannerManager>(Order(2), statuses, old);
  EXPECT_FALSE(pending.running());
  EXPECT_TRUE(manager->update_visible_delayed.running());
  EXPECT_TRUE(manager->visible);
  EXPECT_EQ(manager->last_shown_timestamp, shown);
  EXPECT_EQ(manager->position, AdPosition::Bottom_Centered);

  // Only the new manager hears the refresh now.
  AdsInterop::RefreshBannerAd(AdPosition::Top_Right, std::nullopt);
  EXPECT_EQ(manager->position, AdPosition::Top_Right);
  EXPECT_EQ(old->position, AdPosition::Bottom_Centered);
}

TEST_F(BannerManagerTest, TheTakenOverUpdateShowsTheNewManagersBannerOnTime) {
  Make(2);
  Start();
  manager->Show();
  nets[1]->Loads();
  Tick();
  const float shown = Now();
  Tick(20);
  nets[0]->Loads();
  Tick();
  // Emptied before the hand-over, so a ShowAd found at the end can only come after it.
  nets[0]->Banner();
  nets[1]->Banner();
  const auto old = manager;
  manager = std::make_shared<BannerManager>(Order(2), statuses, old);
  Tick(2);  // the new manager binds its listeners and asks again
  nets[0]->Loads();
  nets[1]->Loads();
  TickTo(shown + 4.5f);
  // Both banners are ready, yet the new manager puts nothing up before five seconds have passed
  // since the old one's show. Then the preferred P0 goes up.
  EXPECT_EQ(manager->active_index, -1);
  TickTo(shown + 5.5f);
  EXPECT_EQ(manager->active_index, 0);
  EXPECT_EQ(old->active_index, 1);  // the old manager showed nothing more
  EXPECT_THAT(nets[0]->Banner(), Contains("ShowAd"));
}

}  // namespace
}  // namespace Kelvo::ADS::Core
