// The promotion strip: when it shows, the order of its apps, which app a wrapping cell shows,
// swipes, and what a cell's and the publisher button's taps open.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engagement/analytics_senders/analytics_engine_log.h"
#include "engagement/promo/promo_button.h"
#include "engine/device.h"
#include "framework/analytics/analytics_manager.h"
#include "framework/ui/external_links_manager.h"
#include "tests/engagement/promo/strip_fixture.h"

namespace Kelvo::EngagementTests {
namespace {

using PromoPlugin::PromoModule;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Looks only at the strip's direct children and returns the first with that name, or null. The
// tests use the result unchecked, so a part renamed or nested deeper in the strip crashes them
// instead of failing an expectation.
engine::GameObject* Child(engine::GameObject* strip, const char* name) {
  for (engine::Transform* child : strip->transform().children()) {
    if (child->gameObject().name() == name)
      return &child->gameObject();
  }
  return nullptr;
}

class OffThePhoneStripTest : public StripTest,
                             public ::testing::WithParamInterface<engine::Platform> {
 protected:
  // The platform goes into the options in the constructor because Build() starts the engine, and
  // by then the choice must be in place.
  OffThePhoneStripTest() { options.platform = GetParam(); }
};

TEST_P(OffThePhoneStripTest, TheStripLivesOnlyInTheEditorAndOnPhones) {
  Build();
  // The whole strip object is switched off here, not just its mask: Desktop expects false, Editor
  // and Android true.
  EXPECT_EQ(strip_object_->activeSelf(), GetParam() != engine::Platform::Desktop);
}

INSTANTIATE_TEST_SUITE_P(Platforms, OffThePhoneStripTest,
                         ::testing::Values(engine::Platform::Desktop, engine::Platform::Editor,
                                           engine::Platform::Android));

TEST_F(StripTest, NothingShowsUntilTheFirstAppWhichThenStandsTwiceInTheOrder) {
  Build();
  Tick();
  // With no app the strip object exists but its mask stays hidden, even after a frame has run.
  EXPECT_FALSE(Child(strip_object_, "PromoMask")->activeSelf());
  EXPECT_FALSE(strip()->is_active);

  Announce(StripApp("com.kelvo.cars", 2));
  Tick();
  EXPECT_TRUE(Child(strip_object_, "PromoMask")->activeSelf());
  EXPECT_TRUE(Child(strip_object_, "MoreGames")->activeSelf());
  EXPECT_TRUE(strip()->is_active);
  // A lone app fills both places of the order, so items_order holds index 0 twice and Entries()
  // counts 2 for its bundle.
  EXPECT_EQ((Entries()), (std::map<std::string, int>{{"com.kelvo.cars", 2}}));
}

TEST_F(StripTest, ItLiesBeneathTheOtherLinksOutOfTheAppAndHidesWhileOneCoversIt) {
  Build();
  Announce(StripApp("com.kelvo.cars"));
  Tick();
  struct Panel : IExternalLinkView {
    bool IsStatic() const override { return false; }
    void Show(bool) override {}
  } panel;
  // The list is given the address of a local object, so the link is deleted again before the panel
  // leaves scope. No frame runs between the calls and the checks: the mask has to change within
  // AddLink and DeleteLink themselves.
  ExternalLinksManager::AddLink(&panel);
  EXPECT_FALSE(Child(strip_object_, "PromoMask")->activeSelf());
  ExternalLinksManager::DeleteLink(&panel);
  EXPECT_TRUE(Child(strip_object_, "PromoMask")->activeSelf());
}

struct CopiesCase {
  friend void PrintTo(const CopiesCase& c, std::ostream* os) { *os << c.name; }
  const char* name;
  std::vector<double> weights;
  std::vector<int> entries;  // of each app, in the module's order
};

class StripCopiesTest : public StripTest, public ::testing::WithParamInterface<CopiesCase> {};

// The apps and icons are in the module before the strip exists and nothing is announced, so the
// strip has to collect them itself when it is built.
TEST_P(StripCopiesTest, HeavierAppsStandInTheOrderMoreOften) {
  std::vector<std::string> bundles;
  for (size_t i = 0; i < GetParam().weights.size(); ++i) {
    bundles.push_back("com.kelvo.app" + std::to_string(i));
    PromoModule::promo_set.push_back(StripApp(bundles.back(), GetParam().weights[i]));
    Icon(bundles.back());
  }
  Build();
  Tick();
  std::map<std::string, int> entries = Entries();
  // Indexing the map yields 0 for a bundle that is not in the order, so a missing app shows up as
  // a wrong count.
  for (size_t i = 0; i < bundles.size(); ++i)
    EXPECT_EQ(entries[bundles[i]], GetParam().entries[i]) << bundles[i];
}

// The expected counts fit one entry plus the app's share of the maximum, rounded up. With 3 copies
// at most and 6 the heaviest, weight 6 gives 3 + 1 = 4, weight 3 gives 1.5, so 2 + 1 = 3, and
// weight 1 gives 0.5, so 1 + 1 = 2. Without any weight the apps count alike: ceil(0.25 x 3) = 1,
// plus 1.
INSTANTIATE_TEST_SUITE_P(
    Weights, StripCopiesTest,
    ::testing::Values(
        // Ten apps: up to ceil(0.25 x 10) = 3 copies, by weight against the heaviest.
        CopiesCase{"TenApps", {6, 3, 2, 1, 1, 1, 1, 1, 1, 1}, {4, 3, 2, 2, 2, 2, 2, 2, 2, 2}},
        CopiesCase{"NoWeightAtAll", {0, 0, 0}, {2, 2, 2}}, CopiesCase{"OneApp", {5}, {2}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StripTest, ALaterAppJoinsTheAppsShownAndAnAppShownAlreadyIsNotTakenAgain) {
  Build();
  Announce(StripApp("com.kelvo.cars"));
  Tick();
  Announce(StripApp("com.kelvo.boats"));
  Tick();
  Announce(StripApp("com.kelvo.zoo"));
  Tick(2);
  EXPECT_EQ(strip()->items.size(), 3u);
  // This must be a copy: a reference would compare the order with itself after the repeated
  // announcement.
  const std::vector<int> order = strip()->items_order;
  PromoModule::AnnounceAvailablePackage(StripApp("com.kelvo.cars"));
  Tick(2);
  EXPECT_EQ(strip()->items_order, order);
  EXPECT_THAT(Messages(engine::LogLevel::Error), IsEmpty());
}

TEST_F(StripTest, DisabledMidReorderItForgetsTheQueueAndStartsAgainFromTheModulesApps) {
  Build();
  Announce(StripApp("com.kelvo.cars"));
  Announce(StripApp("com.kelvo.boats"));  // queued behind the first reorder
  EXPECT_TRUE(strip()->reorder_busy);
  // Disabling drops the reorder under way along with its queue. A busy flag left set would have no
  // reorder behind it to clear it.
  strip_object_->SetActive(false);
  EXPECT_FALSE(strip()->reorder_busy);
  EXPECT_THAT(strip()->items_queue, IsEmpty());
  EXPECT_FALSE(strip()->is_active);

  // The third app arrives while the strip is off and is never announced. The count of 3 below
  // therefore shows that enabling reads the module's list afresh, where the first two apps still
  // stand.
  Icon("com.kelvo.zoo");
  PromoModule::promo_set.push_back(StripApp("com.kelvo.zoo"));
  strip_object_->SetActive(true);
  Tick(2);
  EXPECT_EQ(strip()->items.size(), 3u);
  EXPECT_TRUE(strip()->is_active);
  EXPECT_THAT(Messages(engine::LogLevel::Error), IsEmpty());
}

struct RepositionCase {
  friend void PrintTo(const RepositionCase& c, std::ostream* os) { *os << c.name; }
  const char* name;
  int entries;  // in the order
  int total;    // cells
  bool bound;   // the cell shows an app already
  // Only the sign matters for the direction: below zero is backward, and zero counts as forward,
  // as in SameForward.
  float speed;
  int head, tail;
  // The cell's index after the call is a position in items_order, not in items: cases expect up to
  // 4 while items holds a single app.
  int new_head, new_tail, shows;
};

class RepositionTest : public StripTest, public ::testing::WithParamInterface<RepositionCase> {};

TEST_P(RepositionTest, TheCellShowsTheNextAppInTheDirectionOfTravel) {
  Build();
  const RepositionCase& c = GetParam();
  // Every position of the order leads to the same app, so the bundle check holds in each case and
  // only the positions differ.
  strip()->items = {PromoPlugin::PackageData(StripApp("com.kelvo.cars"), nullptr)};
  strip()->items_order.assign(static_cast<size_t>(c.entries), 0);
  strip()->head = c.head;
  strip()->tail = c.tail;
  strip()->saved_speed = c.speed;
  engine::GameObject* go = engine::GameObject::Create("Cell", engine::TransformKind::Rect);
  auto* cell = go->AddComponent<PromoPlugin::PromoButton>();
  // An index of -1 marks a cell that has never shown an app. Such a cell takes position 0, and the
  // empty tail of -1 becomes 0 too.
  cell->item_index = c.bound ? 0 : -1;
  strip()->OnItemRepositioned(cell, c.total);
  EXPECT_EQ(strip()->head, c.new_head);
  EXPECT_EQ(strip()->tail, c.new_tail);
  EXPECT_EQ(cell->item_index, c.shows);
  EXPECT_EQ(cell->app_bundle, "com.kelvo.cars");
}

// Moving forward, the cell takes the new tail: head 1, tail 3 become 2 and 4, and it shows 4.
// Moving backward, it takes the new head: 2 and 4 become 1 and 3, and it shows 1. Positions wrap
// at the number of entries, so tail 4 of 5 goes on to 0. When a backward head lands on the tail,
// as 0 wrapping to 4, the tail stays. With one cell, head and tail end on the same position.
INSTANTIATE_TEST_SUITE_P(
    Table, RepositionTest,
    ::testing::Values(RepositionCase{"NeverBound", 5, 2, false, 1, 0, -1, 0, 0, 0},
                      RepositionCase{"Forward", 5, 2, true, 1, 1, 3, 2, 4, 4},
                      RepositionCase{"ForwardOntoTheTail", 5, 2, true, 1, 2, 3, 3, 4, 4},
                      RepositionCase{"ForwardOntoTheTailOneCell", 5, 1, true, 1, 2, 3, 3, 3, 3},
                      RepositionCase{"ForwardWraps", 5, 2, true, 1, 3, 4, 4, 0, 0},
                      RepositionCase{"Backward", 5, 2, true, -1, 2, 4, 1, 3, 1},
                      RepositionCase{"BackwardOntoTheTail", 5, 2, true, -1, 0, 4, 4, 4, 4},
                      RepositionCase{"SameForward", 5, 2, true, 0, 2, 2, 2, 3, 3},
                      RepositionCase{"SameBackward", 5, 2, true, -1, 2, 2, 1, 1, 1},
                      RepositionCase{"SameOneEntry", 1, 2, true, 1, 0, 0, 0, 0, 0},
                      RepositionCase{"SameOneCell", 5, 1, true, -1, 3, 3, 3, 3, 3}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StripTest, PositionsWrapFromTheEndWhenNegative) {
  Build();
  strip()->items_order.assign(5, 0);
  EXPECT_EQ(strip()->FixIndex(-1), 4);
  // More than one full length below zero still has to land in range: -6 % 5 is -1 in C++, and
  // adding 5 gives 4.
  EXPECT_EQ(strip()->FixIndex(-6), 4);
  EXPECT_EQ(strip()->FixIndex(7), 2);
  EXPECT_EQ(strip()->FixIndex(0), 0);
}

class SwipeTest : public StripTest {
 protected:
  // The strip's middle on screen, and a point `dy` pixels above it.
  engine::PointerEventData At(float dy) {
    // Screen heights count upwards, so At(110) is y = 540 - 60 + 110 = 590 and At(-40) is y = 440.
    engine::PointerEventData data;
    data.position = {130, 540 - 60 + dy};  // the strip's middle, at the page's left edge
    return data;
  }
};

TEST_F(SwipeTest, ASwipeKicksTheSpeedByItsVerticalLengthAndTheStripEasesBack) {
  Build();
  PromoPlugin::PromoAnimatedUI& s = *strip();
  auto down = At(0);
  s.OnPointerDown(down);
  auto short_move = At(15);
  s.OnDrag(short_move);
  EXPECT_EQ(s.my_time_scale, 1) << "under the threshold while the finger stays down";
  // The length is taken from the press, not from the last drag: 40 pixels, not 25. Releasing adds
  // the kick to the current scale, 1 + 3 = 4.
  auto up = At(40);
  s.OnPointerUp(up);
  // kick = clamp(15 x 0.1 x 40 / 20, 0, 15) = 3.
  EXPECT_FLOAT_EQ(s.my_time_scale, 4);
  EXPECT_FALSE(s.focus);
  Tick(600, 1.0 / 60);
  EXPECT_LT(s.my_time_scale, 4);
  EXPECT_GT(s.my_time_scale, 1);

  // Back to 1 so that the next sum is exact. A drag of 40 pixels is long enough to kick without a
  // release: 1 - 3 = -2.
  s.my_time_scale = 1;
  s.OnPointerDown(down);
  auto swipe_down = At(-40);
  s.OnDrag(swipe_down);
  EXPECT_FLOAT_EQ(s.my_time_scale, -2);
  // Easing back ends at -1: the strip keeps going back.
  Tick(6000, 1.0 / 60);
  EXPECT_EQ(s.my_time_scale, -1);
  // The saved speed is the distance of one frame: scroll speed times scale times the frame's 1/60
  // second.
  EXPECT_NEAR(s.saved_speed, -s.scroll_speed / 60, 1e-3);

  // Many strong swipes stop at the bound.
  for (int i = 0; i < 10; ++i) {
    // Each press starts a new swipe. One of 400 pixels computes to 15 x 0.1 x 400 / 20 = 30, which
    // the clamp cuts to 15, and the sum of several is then held by the bound on the scale.
    s.OnPointerDown(down);
    auto far = At(400);
    s.OnDrag(far);
  }
  EXPECT_EQ(s.my_time_scale, s.max_swipe_forse);
}

// Without swipes the finger's height on the strip sets the speed: above its middle the strip runs
// back, below it on, faster towards the ends, at most `scroll_acceleration` times its pace.
TEST_F(SwipeTest, InTouchPositionModeTheFingersHeightSetsTheSpeedWhileItIsDown) {
  Build();
  PromoPlugin::PromoAnimatedUI& s = *strip();
  s.use_swipe = false;
  auto upper = At(110);  // half way from the middle to the top (220 above it)
  s.OnPointerDown(upper);
  EXPECT_TRUE(s.focus);
  // Half of the 220 pixels to the top gives half of the top factor 15, negative because the finger
  // is above the middle.
  EXPECT_FLOAT_EQ(s.my_time_scale, -7.5f);
  Tick(1, 1.0 / 60);
  EXPECT_FLOAT_EQ(s.my_time_scale, -7.5f) << "no easing while the finger is down";
  EXPECT_NEAR(s.saved_speed, s.scroll_speed * -7.5f / 60, 1e-3);

  auto bottom = At(-220);
  s.OnDrag(bottom);
  EXPECT_FLOAT_EQ(s.my_time_scale, 15);
  auto below = At(-1000);
  s.OnDrag(below);
  EXPECT_FLOAT_EQ(s.my_time_scale, 15) << "held to the strip's edge";
  auto middle = At(0);
  s.OnDrag(middle);
  EXPECT_FLOAT_EQ(s.my_time_scale, 0);
  Tick(1, 1.0 / 60);
  EXPECT_EQ(s.saved_speed, 0) << "standing still under the finger";

  // Let go where it stands: the strip goes on at its own pace.
  s.OnPointerUp(middle);
  // A scale of 0 left in place would keep the strip standing, so the first frame after the release
  // sets it straight to 1 without easing.
  EXPECT_FALSE(s.focus);
  Tick(1, 1.0 / 60);
  EXPECT_EQ(s.my_time_scale, 1);
  auto later = At(110);
  s.OnDrag(later);
  EXPECT_EQ(s.my_time_scale, 1) << "a drag after the finger left changes nothing";
}

class CellTapTest : public StripTest {
 protected:
  // This hides the base Build(), which is not virtual, so tests of this class must call it on the
  // fixture's own type to have the sender subscribed.
  void Build() {
    StripTest::Build();
    // The engine-analytics sender hears the hub's events, as on a phone.
    AnalyticsLog::AnalyticsEngineLog::Subscrbe();
  }
  PromoPlugin::PromoButton* Cell(const std::string& alias) {
    // The strip is built on the first call only, so a test may make several cells in a loop.
    if (!strip_object_)
      Build();
    engine::GameObject* go = engine::GameObject::Create("Cell", engine::TransformKind::Rect);
    auto* cell = go->AddComponent<PromoPlugin::PromoButton>();
    // The bundle is fixed and only the alias varies, so what opens depends on the alias alone.
    cell->Init(PromoPlugin::PackageData("com.kelvo.cars", alias, 1, "Cars", nullptr), 0);
    return cell;
  }
  const std::vector<std::string>& Opened() { return engine().device().opened_urls; }
};

TEST_F(CellTapTest, ACellOpensItsStorePageWithTheStripsTagsAndReportsPromo) {
  Cell("com.kelvo.cars")->Action();
  // The referrer's own = and & are escaped as %3D and %26, which keeps its three tags inside one
  // parameter of the store link.
  EXPECT_THAT(Opened(), ElementsAre("market://details?id=com.kelvo.cars&referrer=utm_source%3D"
                                    "PromoBox%26utm_medium%3Dkelvo_referral%26utm_term%3D"
                                    "com.kelvo.bomsel"));
  EXPECT_THAT(analytics->events, ElementsAre("Promo MainMenu=com.kelvo.cars Platform=Android"));
}

TEST_F(CellTapTest, AnAliasThatIsNoStoreIdentifierOrNoneOpensNothing) {
  // In turn: a second parameter, a slash, an empty part between dots, a leading digit, and no
  // alias. The report goes with an opened page, so none is sent either.
  for (const char* alias : {"com.kelvo.cars&referrer=evil", "../x", "com..cars", "1app", ""})
    Cell(alias)->Action();
  EXPECT_THAT(Opened(), IsEmpty());
  EXPECT_THAT(analytics->events, IsEmpty());
}

TEST_F(CellTapTest, ThePublisherButtonOpensTheStoresPublisherSearchEvenBeforeAnyList) {
  Build();
  engine::GameObject* more = Child(strip_object_, "MoreGames");
  auto* button = more->GetComponent<PromoPlugin::OpenPublishserAccount>();
  button->Action();
  // The name is escaped for the link, where a bare & would end the query, but the analytics event
  // carries it as it was set.
  PromoModule::SetPublisher("Kelvo Games & Co");
  button->Action();
  EXPECT_THAT(Opened(), ElementsAre("market://search?q=pub:",
                                    "market://search?q=pub:Kelvo%20Games%20%26%20Co"));
  EXPECT_THAT(analytics->events, ElementsAre("Promo MoreGames= Platform=Android",
                                             "Promo MoreGames=Kelvo Games & Co Platform=Android"));
}

}  // namespace
}  // namespace Kelvo::EngagementTests
