/*
 * Checks the stack that OrderedViewsManager keeps: which order a view ends up with, who is told to
 * show or hide, and in what sequence. The plain views and links write their notices into one
 * journal; a test adds or removes views, takes the journal since the last look, and often reads
 * the ring of nodes from the top down as well. The views sharing the highest order form the top
 * layer and are shown, while those below are hidden. The later tests use real game objects and
 * look at activeSelf or at listener calls instead. The manager is reached through static calls, so
 * the tests count on an empty stack at their start.
 */
#include "framework/ui/ordered_views_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <ostream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/objects/game_object.h"
#include "framework/ui/external_link_component.h"
#include "framework/ui/external_links_manager.h"
#include "framework/ui/ordered_game_object.h"
#include "tests/framework/services/framework_fixture.h"

namespace Kelvo {
namespace {

constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();

using Journal = std::vector<std::string>;

// A view that writes "<name>+" when told to show and "<name>-" when told to hide, and may fail
// or act during the notice.
struct View : IOrderedView {
  View(std::string n, Journal* j) : name(std::move(n)), journal(j) {}
  void OnVisibilityChanged(bool visible) override {
    journal->push_back(name + (visible ? "+" : "-"));
    // The notice is already in the journal when this runs, so a view that throws or changes the
    // stack here still leaves its own entry, ahead of those it causes.
    if (during)
      during(visible);
  }
  std::string name;
  Journal* journal;
  std::function<void(bool)> during;
};

struct Link : IExternalLinkView {
  Link(std::string n, Journal* j, bool s) : name(std::move(n)), journal(j), is_static(s) {}
  bool IsStatic() const override { return is_static; }
  void Show(bool param) override { journal->push_back(name + (param ? "+" : "-")); }
  std::string name;
  Journal* journal;
  bool is_static;
};

// The stack from the top down, as (view, order).
std::vector<std::pair<const IOrderedView*, int32_t>> Stack() {
  std::vector<std::pair<const IOrderedView*, int32_t>> stack;
  const OrderedViewsManager::ViewNode* node = OrderedViewsManager::last();
  if (!node)
    return stack;
  // The nodes form a ring, so last() is both the start and the end of the walk. Testing the
  // condition first would stop before the top view was taken.
  do {
    stack.emplace_back(node->value, node->order);
    node = node->prev;
  } while (node != OrderedViewsManager::last());
  // The ring closes both ways.
  EXPECT_EQ(OrderedViewsManager::first(), OrderedViewsManager::last()->next);
  EXPECT_EQ(OrderedViewsManager::first()->prev, OrderedViewsManager::last());
  return stack;
}

class OrderedViewsTest : public ::testing::Test {
 protected:
  // Takes what the views were told so far.
  Journal Told() { return std::exchange(journal, {}); }

  // Declared ahead of the views, which keep its address: members are destroyed in reverse order,
  // so the journal outlives them.
  Journal journal;
  View a{"A", &journal}, b{"B", &journal}, c{"C", &journal}, d{"D", &journal};
};

TEST_F(OrderedViewsTest, OnTopShowsTheNewLayerAndRemovingItBringsTheOneBelowBack) {
  OrderedViewsManager::AddView(&a, 0);
  EXPECT_EQ(Told(), Journal{"A+"});
  OrderedViewsManager::AddView(&b, 0);
  // The new view is shown before the old one is hidden, and the journal fixes that sequence. Order
  // 0 asks for a place on top: A got 1 in the empty stack, B gets 1 + 1 = 2.
  EXPECT_EQ(Told(), (Journal{"B+", "A-"}));
  EXPECT_EQ(Stack(), (std::vector<std::pair<const IOrderedView*, int32_t>>{{&b, 2}, {&a, 1}}));

  OrderedViewsManager::RemoveView(&b);
  EXPECT_EQ(Told(), Journal{"A+"});  // the removed view is told nothing
  EXPECT_EQ(Stack(), (std::vector<std::pair<const IOrderedView*, int32_t>>{{&a, 1}}));
}

TEST_F(OrderedViewsTest, AViewIsHeldOnceAndAddingItAgainTellsNobody) {
  OrderedViewsManager::AddView(&a, 5);
  OrderedViewsManager::AddView(&b, 3);
  Told();
  // The second add carries a different order on purpose. A stays at 5 and B at 3, so adding a held
  // view does not move it; it has to be removed first.
  OrderedViewsManager::AddView(&a, 0);
  OrderedViewsManager::AddView(&b, 9);
  OrderedViewsManager::AddView(nullptr, 0);
  EXPECT_TRUE(Told().empty());
  EXPECT_EQ(Stack(), (std::vector<std::pair<const IOrderedView*, int32_t>>{{&a, 5}, {&b, 3}}));
}

TEST_F(OrderedViewsTest, MinusOneIsKeptOnlyInAnEmptyStack) {
  OrderedViewsManager::AddView(&a, -1);
  OrderedViewsManager::AddView(&b, -1);
  // A comes first and keeps -1. B asks for the same order in a stack that is no longer empty and
  // gets 1, which puts it above A instead of level with it.
  EXPECT_EQ(Stack(), (std::vector<std::pair<const IOrderedView*, int32_t>>{{&b, 1}, {&a, -1}}));
  EXPECT_EQ(Told(), (Journal{"A+", "B+", "A-"}));
}

TEST_F(OrderedViewsTest, AViewBelowTheTopLayerIsHiddenAtOnceAndTheShownAreNotTold) {
  OrderedViewsManager::AddView(&a, 10);
  OrderedViewsManager::AddView(&b, 10);
  Told();
  // Order 4 lies under the shown layer at 10. C was never shown, yet it gets a hide notice so that
  // its own state agrees with its place; A and B hear nothing because nothing changes for them.
  OrderedViewsManager::AddView(&c, 4);
  EXPECT_EQ(Told(), Journal{"C-"});
  // Equal orders: the later lies higher, so D goes above C but under the top layer.
  OrderedViewsManager::AddView(&d, 4);
  EXPECT_EQ(Told(), Journal{"D-"});
  EXPECT_EQ(Stack(), (std::vector<std::pair<const IOrderedView*, int32_t>>{
                         {&b, 10}, {&a, 10}, {&d, 4}, {&c, 4}}));
}

TEST_F(OrderedViewsTest, ANewTopHidesEveryShownViewBelowItAndLeavesTheHiddenAlone) {
  View deep{"Z", &journal};
  OrderedViewsManager::AddView(&a, 1);
  OrderedViewsManager::AddView(&b, 1);
  OrderedViewsManager::AddView(&c, 1);
  OrderedViewsManager::AddView(&deep, -5);
  Told();

  // Order 0 becomes 2, one above the shared 1. The three shown views are hidden from the top down,
  // and Z at -5, hidden since it was added, gets no second notice.
  OrderedViewsManager::AddView(&d, 0);
  EXPECT_EQ(Told(), (Journal{"D+", "C-", "B-", "A-"}));
  EXPECT_EQ(OrderedViewsManager::last()->order, 2);
}

TEST_F(OrderedViewsTest, SetVisibilityHidesEveryViewAndShowsTheTopLayerAgain) {
  OrderedViewsManager::AddView(&a, 1);
  OrderedViewsManager::AddView(&b, 7);
  OrderedViewsManager::AddView(&c, 7);
  Told();

  OrderedViewsManager::SetVisibility(false);
  EXPECT_FALSE(OrderedViewsManager::global_visible());
  EXPECT_EQ(Told(), (Journal{"C-", "B-", "A-"}));
  // Setting the value that already holds sends no notices, so callers may repeat it.
  OrderedViewsManager::SetVisibility(false);
  EXPECT_TRUE(Told().empty());

  // Added while hidden: the new top stays hidden too.
  OrderedViewsManager::AddView(&d, 0);
  EXPECT_EQ(Told(), Journal{"D-"});

  OrderedViewsManager::SetVisibility(true);
  // Turning visibility on goes through the whole stack from the top down. D alone forms the top
  // layer, since it was put above 7, and the others are told to hide once more although they were
  // hidden already.
  EXPECT_EQ(Told(), (Journal{"D+", "C-", "B-", "A-"}));
  OrderedViewsManager::SetVisibility(true);
  EXPECT_TRUE(Told().empty());
}

TEST_F(OrderedViewsTest, DeletingTheLastViewTellsNobodyAndTheStackStartsAfresh) {
  OrderedViewsManager::AddView(&a, 6);
  Told();
  OrderedViewsManager::RemoveView(&a);
  // Removing a view that has left, or null, is a no-op even on an empty stack.
  OrderedViewsManager::RemoveView(&a);
  OrderedViewsManager::RemoveView(nullptr);
  EXPECT_TRUE(Told().empty());
  EXPECT_EQ(OrderedViewsManager::last(), nullptr);
  EXPECT_EQ(OrderedViewsManager::first(), nullptr);

  // The order is counted from the present stack and not from earlier ones: B gets 1, not 7, after
  // A's 6 is gone.
  OrderedViewsManager::AddView(&b, 0);
  EXPECT_EQ(Stack(), (std::vector<std::pair<const IOrderedView*, int32_t>>{{&b, 1}}));
}

TEST_F(OrderedViewsTest, AFailingViewIsLoggedAndDroppedAndTheOthersGoOn) {
  engine::LogCapture log;
  OrderedViewsManager::AddView(&a, 0);
  b.during = [](bool) { throw std::runtime_error("panel gone"); };
  OrderedViewsManager::AddView(&b, 0);

  // B's entry is written before it throws. B is then dropped and the layer below is shown again,
  // so A gets a second "A+" with no "A-" between, as it had not been hidden yet.
  EXPECT_EQ(Told(), (Journal{"A+", "B+", "A+"}));
  EXPECT_EQ(Stack(), (std::vector<std::pair<const IOrderedView*, int32_t>>{{&a, 1}}));
  const auto entries = log.Entries(engine::LogLevel::Exception);
  ASSERT_EQ(entries.size(), 1u);
  // The message names the exception's type without its namespace, followed by its text.
  EXPECT_EQ(entries[0].message, "Ordered View runtime_error - panel gone");
}

// Orders near the limits of 32 bits; a wrapped order would put a view on top at the bottom (and
// the sanitizer build stops on the overflow).
struct LimitCase {
  const char* name;
  std::vector<int32_t> added;     // orders of A, B, C in turn
  std::vector<int32_t> expected;  // their orders from the top down
  Journal told;                   // the notices of the last add
  friend void PrintTo(const LimitCase& c, std::ostream* os) { *os << c.name; }
};

class OrderLimitsTest : public OrderedViewsTest, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(OrderLimitsTest, OrdersStayInRange) {
  View* views[] = {&a, &b, &c};
  const LimitCase& param = GetParam();
  for (size_t i = 0; i < param.added.size(); ++i) {
    // Empties the journal before each add, so that after the loop it holds the notices of the last
    // add alone, which is what told lists.
    Told();
    OrderedViewsManager::AddView(views[i], param.added[i]);
  }
  std::vector<int32_t> orders;
  for (const auto& [view, order] : Stack())
    orders.push_back(order);
  EXPECT_EQ(orders, param.expected);
  EXPECT_EQ(Told(), param.told);
}

// Going on top adds one to the highest order, so over kMin + 1 the third view gets kMin + 2. At
// kMax there is no room above: the new view shares kMax, lies higher by coming later, and the
// whole layer is told to show. A second kMin goes to the bottom layer and is hidden. In the last
// case -1 turns into 1, between the banner at kMin and the view at kMax.
INSTANTIATE_TEST_SUITE_P(
    Cases, OrderLimitsTest,
    ::testing::Values(
        LimitCase{
            "BannersThenOnTop", {kMin, kMin + 1, 0}, {kMin + 2, kMin + 1, kMin}, {"C+", "B-"}},
        LimitCase{"OnTopOfTheHighest", {kMax, 0, 0}, {kMax, kMax, kMax}, {"C+", "B+", "A+"}},
        LimitCase{"BelowTheLowest", {5, kMin, kMin}, {5, kMin, kMin}, {"C-"}},
        LimitCase{"HighestOverBanner", {kMin, kMax, -1}, {kMax, 1, kMin}, {"C-"}}),
    [](const ::testing::TestParamInfo<LimitCase>& info) { return info.param.name; });

TEST_F(OrderedViewsTest, NoticesThatChangeTheStackLeaveItConsistent) {
  // B removes itself when hidden; C adds D on top when shown.
  b.during = [this](bool visible) {
    if (!visible)
      OrderedViewsManager::RemoveView(&b);
  };
  c.during = [this](bool visible) {
    if (visible)
      OrderedViewsManager::AddView(&d, 0);
  };
  OrderedViewsManager::AddView(&a, 1);
  OrderedViewsManager::AddView(&b, 1);
  // C gets 2 and its show notice adds D at 3 while this call is still telling views. Hiding B then
  // takes B out of the ring during the same pass. Afterwards D, C and A must remain, correctly
  // linked.
  OrderedViewsManager::AddView(&c, 0);

  EXPECT_EQ(Stack(),
            (std::vector<std::pair<const IOrderedView*, int32_t>>{{&d, 3}, {&c, 2}, {&a, 1}}));
  // The last notice each view got matches the stack: only D is shown.
  Journal last_told;
  // Keeps the latest notice of each view by dropping an earlier one with the same first letter.
  // This works because the names are single, distinct letters.
  for (const std::string& notice : journal) {
    std::erase_if(last_told, [&](const std::string& n) { return n[0] == notice[0]; });
    last_told.push_back(notice);
  }
  // Sorted because the test asks for each view's final state and not for the sequence in which the
  // nested notices arrived.
  std::sort(last_told.begin(), last_told.end());
  EXPECT_EQ(last_told, (Journal{"A-", "B-", "C-", "D+"}));
}

TEST_F(OrderedViewsTest, AStaticLinkLiesBeneathAndShowsWhenTheLinkAboveGoes) {
  Link shown{"N", &journal, false};
  Link fixed{"S", &journal, true};
  ExternalLinksManager::AddLink(&shown);
  ExternalLinksManager::AddLink(&fixed);
  EXPECT_EQ(Told(), (Journal{"N+", "S-"}));
  // A static link gets the fixed order -1000, so it goes under the other link although it was
  // added later, and starts hidden.
  EXPECT_EQ(OrderedViewsManager::first()->order, -1000);

  ExternalLinksManager::DeleteLink(&shown);
  EXPECT_EQ(Told(), Journal{"S+"});
}

TEST_F(OrderedViewsTest, ALinkIsHeldOnceAndFoundAgainByItsObject) {
  Link one{"L", &journal, false};
  Link other{"M", &journal, false};
  ExternalLinksManager::AddLink(&one);
  ExternalLinksManager::AddLink(&one);
  ExternalLinksManager::AddLink(nullptr);
  ExternalLinksManager::DeleteLink(&other);  // not in the stack: nothing happens
  ExternalLinksManager::DeleteLink(nullptr);
  EXPECT_EQ(Stack().size(), 1u);
  EXPECT_EQ(Told(), Journal{"L+"});

  // A plain view and a link's wrapper are never equal, in either direction.
  OrderedViewsManager::AddView(&a, 0);
  EXPECT_EQ(Stack().size(), 2u);
  ExternalLinksManager::DeleteLink(&one);
  // The link held order 1, so A went on top with 2, and it keeps 2 after the link has gone.
  EXPECT_EQ(Stack(), (std::vector<std::pair<const IOrderedView*, int32_t>>{{&a, 2}}));
}

// kMin is lower than the -1000 of a static link, so the link covers the banner and A is hidden.
TEST_F(OrderedViewsTest, BannersLieBeneathStaticLinks) {
  Link fixed{"S", &journal, true};
  OrderedViewsManager::AddView(&a, kMin);
  ExternalLinksManager::AddLink(&fixed);
  EXPECT_EQ(Told(), (Journal{"A+", "S+", "A-"}));
}

class OrderedComponentsTest : public ServiceTests::FrameworkTest {
 protected:
  static OrderedGameObject* Panel(const char* name) {
    // The object is active when the component is added, so the component joins the stack right
    // away and covers the panels made before it.
    return engine::GameObject::Create(name)->AddComponent<OrderedGameObject>();
  }
};

// The stack hides an object by deactivating it, which must not count as leaving; deactivation by
// other code must. The test goes through both, and then through destruction in the shown and in
// the hidden state.
TEST_F(OrderedComponentsTest, AnOrderedObjectHiddenAndShownByTheStackStaysOneEntry) {
  OrderedGameObject* lower = Panel("Lower");
  OrderedGameObject* upper = Panel("Upper");
  EXPECT_FALSE(lower->gameObject().activeSelf());
  EXPECT_TRUE(upper->gameObject().activeSelf());

  upper->gameObject().SetActive(false);  // from outside: leaves the stack
  EXPECT_TRUE(lower->gameObject().activeSelf());
  EXPECT_EQ(Stack(), (std::vector<std::pair<const IOrderedView*, int32_t>>{{lower, 1}}));

  upper->gameObject().SetActive(true);  // joins again on top
  EXPECT_FALSE(lower->gameObject().activeSelf());
  EXPECT_EQ(Stack().size(), 2u);

  engine::Destroy(&upper->gameObject());
  Tick();
  EXPECT_TRUE(lower->gameObject().activeSelf());
  EXPECT_EQ(Stack(), (std::vector<std::pair<const IOrderedView*, int32_t>>{{lower, 1}}));

  // Destroyed while the stack keeps it hidden: it leaves all the same.
  OrderedGameObject* cover = Panel("Cover");
  engine::Destroy(&lower->gameObject());
  Tick();
  // Cover was put above Lower's 1 and keeps 2 once Lower is gone, as orders are not renumbered.
  EXPECT_EQ(Stack(), (std::vector<std::pair<const IOrderedView*, int32_t>>{{cover, 2}}));
}

TEST_F(OrderedComponentsTest, AnExternalLinkComponentRunsItsCallbacksWhileEnabled) {
  Journal calls;
  // The listeners hold calls by reference, so they must not run after the test body has returned.
  auto record = [&calls](std::string what) {
    return engine::Callback<void()>::FromLambda([&calls, what] { calls.push_back(what); });
  };
  auto* strip = engine::GameObject::Create("Strip")->AddComponent<ExternalLinkComponent>();
  strip->OnExternalLinkShow.AddListener(record("strip shown"));
  strip->OnExternalLinkHide.AddListener(record("strip hidden"));
  // The component registered itself on being added, before it had listeners, so that first show
  // went unheard. Leaving and joining again repeats it.
  strip->DestroyLink();
  strip->CreateLink();  // registered again, now with listeners: shown at once
  EXPECT_EQ(calls, Journal{"strip shown"});

  OrderedGameObject* panel = Panel("Panel");
  EXPECT_EQ(calls, (Journal{"strip shown", "strip hidden"}));
  panel->gameObject().SetActive(false);
  EXPECT_EQ(calls, (Journal{"strip shown", "strip hidden", "strip shown"}));

  // The panel has already left the stack, so disabling the strip, the one entry left, must empty
  // it.
  strip->set_enabled(false);
  EXPECT_EQ(OrderedViewsManager::last(), nullptr);
}

// The link deactivates its object inside the hide notice, and so leaves the stack while the panel
// is still being added. The panel must stay shown, with the order 2 it got above the link's 1.
TEST_F(OrderedComponentsTest, ALinkThatDisablesItselfWhenHiddenLeavesTheStackSafely) {
  auto* rate_me = engine::GameObject::Create("RateMe")->AddComponent<ExternalLinkComponent>();
  rate_me->OnExternalLinkHide.AddListener(
      engine::Callback<void()>::FromLambda([rate_me] { rate_me->gameObject().SetActive(false); }));
  OrderedGameObject* panel = Panel("Panel");

  EXPECT_FALSE(rate_me->gameObject().activeSelf());
  EXPECT_EQ(Stack(), (std::vector<std::pair<const IOrderedView*, int32_t>>{{panel, 2}}));
  EXPECT_TRUE(panel->gameObject().activeSelf());
}

}  // namespace
}  // namespace Kelvo
