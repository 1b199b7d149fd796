// What the promotion module makes of a list: the apps a device keeps, the weighted order, the apps
// handed to the views, and how the list and the next-update time are read.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engagement/promo/promo_data.h"
#include "engagement/promo/promo_update_time.h"
#include "engagement/promo/service_utils.h"
#include "engine/math/random.h"
#include "framework/services/stored_time.h"
#include "tests/engagement/promo/promo_fixture.h"

namespace Kelvo::EngagementTests {
namespace {

using PromoPlugin::PromoItem;
using PromoPlugin::PromoModule;
using PromoPlugin::ServiceUtils;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAreArray;

// Checks how a list turns into what the views show: the filter drops apps by platform, weight, own
// bundle and installation, a weighted random draw sets the order, and GetPromoItems hands out
// those that have an icon. The filter is called directly, while the order goes through
// InitPromoSet and one frame and is read back from the static promo_set. Reading the list's JSON
// and the stored next-update time is tested last, without the promotion fixture.
PromoItem Item(const std::string& bundle, double weight = 1) {
  return PromoItem(bundle, bundle, "Name of " + bundle, weight, "");
}

// Keeps order and duplicates, so a comparison of the result checks both.
std::vector<std::string> Bundles(const std::vector<PromoItem>& items) {
  std::vector<std::string> bundles;
  for (const PromoItem& item : items)
    bundles.push_back(item.app_bundle);
  return bundles;
}

// One app for each reason to keep or drop: the app itself, weight zero, already installed, a
// package query that fails, a plain good one, and a negative weight.
const std::vector<PromoItem> kMixed = {Item("com.kelvo.bomsel"),    Item("com.kelvo.zero", 0),
                                       Item("com.kelvo.owned"),     Item("com.kelvo.refused"),
                                       Item("com.kelvo.cars", 2.5), Item("com.kelvo.negative", -1)};

struct FilterCase {
  friend void PrintTo(const FilterCase& c, std::ostream* os) { *os << c.name; }
  const char* name;
  engine::Platform platform;
  bool package_manager;
  // The bundles expected back, in the order of kMixed, as the filter must not reorder.
  std::vector<std::string> kept;
};

class FilterTest : public PromoTest, public ::testing::WithParamInterface<FilterCase> {
 protected:
  // The platform has to be set before Start() makes the engine. The parameter can already be read
  // in the constructor.
  FilterTest() { options.platform = GetParam().platform; }
};

TEST_P(FilterTest, KeepsTheAppsWorthPromotingOnThisDevice) {
  Start();
  packages->installed = {"com.kelvo.owned"};
  packages->failing = {"com.kelvo.refused"};
  if (!GetParam().package_manager)
    engine().device().package_manager.reset();
  EXPECT_EQ(Bundles(ServiceUtils::FilterPromoSets(kMixed)), GetParam().kept);
  EXPECT_THAT(ServiceUtils::FilterPromoSets({}), IsEmpty());
  if (GetParam().platform == engine::Platform::Android && GetParam().package_manager) {
    // The refused query is logged and counts as not installed.
    EXPECT_EQ(log.Entries(engine::LogLevel::Exception).size(), 1u);
    EXPECT_TRUE(log.Contains("PromoModule filter"));
  }
}

// Android drops the app itself, the installed one and the weights 0 and -1, which leaves two of
// six. Without a package manager, and in the editor, the whole list comes back, even the app
// itself and those weights. The desktop keeps nothing.
INSTANTIATE_TEST_SUITE_P(
    Devices, FilterTest,
    ::testing::Values(FilterCase{"Android",
                                 engine::Platform::Android,
                                 true,
                                 {"com.kelvo.refused", "com.kelvo.cars"}},
                      FilterCase{"AndroidWithoutPackageManager", engine::Platform::Android, false,
                                 Bundles(kMixed)},
                      FilterCase{"Editor", engine::Platform::Editor, true, Bundles(kMixed)},
                      FilterCase{"Desktop", engine::Platform::Desktop, true, {}}),
    [](const auto& info) { return std::string(info.param.name); });

class OrderTest : public PromoTest {
 protected:
  // Draws the order of `set` as the module does and waits for it.
  std::vector<std::string> Draw(const std::vector<PromoItem>& set) {
    PromoModule::InitPromoSet(set);
    // The order is read only after a frame has run; promo_set is static, so reading it too early
    // could give the result of an earlier draw.
    Tick(1, 1.0 / 60);
    return Bundles(PromoModule::promo_set);
  }
};

TEST_F(OrderTest, TheOrderHoldsEveryAppOnceAndPutsHeavierAppsFirstMoreOften) {
  Start();
  const std::vector<PromoItem> set = {Item("com.kelvo.heavy", 9), Item("com.kelvo.light", 1),
                                      Item("com.kelvo.mid", 3)};
  // In 400 draws heavy should lead about 277 times, mid 92 and light 31. The limits of 230 and 5
  // lie roughly five standard deviations below, so chance alone hardly ever fails the test.
  std::map<std::string, int> first;
  for (int draw = 0; draw < 400; ++draw) {
    const std::vector<std::string> order = Draw(set);
    // An assertion rather than an expectation, because front() on an empty order would be
    // undefined.
    ASSERT_THAT(order, UnorderedElementsAreArray(Bundles(set)));
    ++first[order.front()];
  }
  // Shares of 9/13, 3/13 and 1/13 of the first places, within a wide margin.
  EXPECT_GT(first["com.kelvo.heavy"], 230);
  EXPECT_GT(first["com.kelvo.mid"], first["com.kelvo.light"]);
  EXPECT_GT(first["com.kelvo.light"], 5);
}

TEST_F(OrderTest, OneAppIsFirst) {
  Start();
  EXPECT_THAT(Draw({Item("com.kelvo.only", 4)}), ElementsAre("com.kelvo.only"));
}

class EditorOrderTest : public OrderTest {
 protected:
  // The editor's filter keeps apps of weight zero, which Android would drop before the draw.
  EditorOrderTest() { options.platform = engine::Platform::Editor; }
};

TEST_F(EditorOrderTest, AppsOfWeightZeroThatTheEditorKeepsAreAllDrawnAfterTheOthers) {
  Start();
  const std::vector<PromoItem> zeros = {Item("com.kelvo.a", 0), Item("com.kelvo.b", 0),
                                        Item("com.kelvo.c", 2)};
  // The weights are 0, 0 and 2, so c holds the whole share and must lead every time. After it the
  // remaining weight is 0, yet a and b must still be drawn and not lost.
  const std::vector<std::string> order = Draw(zeros);
  EXPECT_THAT(order, UnorderedElementsAreArray(Bundles(zeros)));
  EXPECT_EQ(order.front(), "com.kelvo.c");
}

TEST_F(OrderTest, AListThatKeepsNothingLeavesTheOrderAsItWas) {
  Start();
  Draw({Item("com.kelvo.cars"), Item("com.kelvo.boats")});
  // The second list holds only the app itself and an installed one, so the filter leaves nothing
  // and the order of the first draw must survive.
  packages->installed = {"com.kelvo.planes"};
  EXPECT_THAT(Draw({Item("com.kelvo.bomsel"), Item("com.kelvo.planes")}),
              UnorderedElementsAreArray({"com.kelvo.cars", "com.kelvo.boats"}));
}

TEST_F(OrderTest, TheViewsGetTheAppsWithIconsInOrderUpToTheirNumberAndNoneWhileItIsReplaced) {
  Start();
  std::vector<PromoItem> twelve;
  for (int i = 0; i < 12; ++i)
    twelve.push_back(Item("com.kelvo.app" + std::to_string(i)));
  // Set directly, past the filter and the random draw, so that the order is known.
  PromoModule::promo_set = twelve;
  auto icon = std::make_shared<const engine::Texture2D>(128, 128);
  // Seven of the twelve apps get an icon, all sharing one texture. Asking for 10 therefore gives
  // 7.
  for (int i : {0, 2, 3, 5, 8, 9, 11})
    PromoModule::icons_cache["com.kelvo.app" + std::to_string(i)] = icon;

  std::vector<std::string> shown;
  for (const auto& app : PromoModule::GetPromoItems(10))
    shown.push_back(app.app_bundle);
  EXPECT_THAT(shown,
              ElementsAre("com.kelvo.app0", "com.kelvo.app2", "com.kelvo.app3", "com.kelvo.app5",
                          "com.kelvo.app8", "com.kelvo.app9", "com.kelvo.app11"));
  EXPECT_EQ(PromoModule::GetPromoItems(3).size(), 3u);
  // The first three with icons are app0, app2 and app3: an app without an icon uses up no place.
  EXPECT_EQ(PromoModule::GetPromoItems(3).back().app_name, "Name of com.kelvo.app3");
  // The list and the icons are still there; the block alone makes the result empty.
  PromoModule::BlockAccess(true);
  EXPECT_THAT(PromoModule::GetPromoItems(10), IsEmpty());
  // The block is module-wide state, so it is lifted again before the test ends.
  PromoModule::BlockAccess(false);
}

TEST(PromoDataTest, FieldsMatchByNameAndAnythingElseKeepsItsEmptyValue) {
  // The second entry has a number for its bundle, text for its weight and a name key in the wrong
  // case, so none of the three is taken. The third is not an object, yet still yields an empty
  // item, which keeps the count at 3.
  const auto data = PromoPlugin::ReadPromoData(
      R"({"pub":"Kelvo","extra":[1],"promo_set":[)"
      R"({"app_bundle":"com.kelvo.cars","app_alias":"cars","app_name":"Cars","app_weight":2.5,)"
      R"("icon_url":"https://i/c.png","more":true},)"
      R"({"app_bundle":7,"app_weight":"heavy","App_Name":"x"},)"
      R"("not an app"]})");
  ASSERT_TRUE(data.ok());
  ASSERT_EQ(data->promo_set.size(), 3u);
  EXPECT_EQ(data->pub, "Kelvo");
  EXPECT_EQ(data->promo_set[0].ToString(),
            "PromoItem ['com.kelvo.cars', 'cars', 'Cars', '2.5', 'https://i/c.png']");
  EXPECT_EQ(data->promo_set[1].ToString(), "PromoItem ['', '', '', '0', '']");
  EXPECT_EQ(data->promo_set[2].app_bundle, "");

  // Valid JSON whose top level is not an object fails just like broken, cut-off or empty text.
  for (const char* text : {"<html>", "[1, 2]", "\"text\"", "{\"promo_set\":[", ""})
    EXPECT_FALSE(PromoPlugin::ReadPromoData(text).ok()) << text;
  EXPECT_EQ(PromoPlugin::PromoData{}.ToString(), "PromoData: [ \npub=]");
}

TEST(PromoUpdateTimeTest, ReadsItsOwnFormAndTheOldCultureForms) {
  // The stored forms are local times; with the zone fixed at UTC, 22:00 reads the same in both.
  engine::testing::FixedZone zone("UTC0");
  const auto time = std::chrono::sys_days{std::chrono::March / 6 / 2024} + std::chrono::hours(22);
  const int64_t ticks = StoredTime::LocalTicks(time);
  EXPECT_EQ(PromoPlugin::ParseUpdateLocalTicks(PromoPlugin::FormatUpdateTime(time)), ticks);
  EXPECT_EQ(PromoPlugin::ParseUpdateLocalTicks("3/6/2024 10:00:00 PM"), ticks);
  EXPECT_EQ(PromoPlugin::ParseUpdateLocalTicks("06.03.2024 22:00:00"), ticks);
  // 12 AM is midnight, the start of the same day, and so 22 hours before the 10 PM above.
  EXPECT_EQ(PromoPlugin::ParseUpdateLocalTicks("3/6/2024 12:00:00 AM"),
            ticks - 22 * 3600 * StoredTime::kTicksPerSecond);
  // Refused are a month 13 with a day 40, an hour 13 with PM, a date without a time, and an
  // unknown half-day mark.
  for (const char* text : {"", "tomorrow", "13/40/2024 10:00:00", "3/6/2024 13:00:00 PM",
                           "3/6/2024", "3/6/2024 10:00:00 XM"})
    EXPECT_FALSE(PromoPlugin::ParseUpdateLocalTicks(text).has_value()) << text;
}

}  // namespace
}  // namespace Kelvo::EngagementTests
