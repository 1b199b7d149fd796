// The remote rules' texts: the two forms an answer may take, what is refused (leaving the record
// as it was), the bounds of what is taken, and the merge of the packaged record into accepted
// rules.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "ads/mediation/ads_settings_data.h"
#include "ads/mediation/remote/rules_bounds.h"
#include "tests/ads/mediation/remote/rules_text.h"

namespace Kelvo::ADS::Core {
namespace {

using testing::RulesText;

// X has a label and parameters, Y only a name, so their identifiers read "AdMob_High" and
// "Vungle". KT is the fallback provider that reading and merging add by themselves.
constexpr const char* X = R"({"net": "AdMob", "label": "High", "settings": "x-params"})";
constexpr const char* Y = R"({"net": "Vungle"})";
constexpr const char* KT = R"({"net": "KelvoTarget", "label": "Low"})";

// The text with $X, $Y and $KT written out.
std::string With(std::string_view text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    // Skipping two characters here, and one for the shorter names, leaves the last step to the
    // loop's own increment. Near the end substr returns a shorter piece, which matches no name, so
    // a lone "$" is copied as it is.
    if (text.substr(i, 3) == "$KT") {
      out += KT;
      i += 2;
    } else if (text.substr(i, 2) == "$X" || text.substr(i, 2) == "$Y") {
      out += text[i + 1] == 'X' ? X : Y;
      i += 1;
    } else {
      out += text[i];
    }
  }
  return out;
}

std::shared_ptr<MediationInfo> Entry(std::string net, std::string label, std::string settings) {
  return std::make_shared<MediationInfo>(std::move(net), std::move(label), std::move(settings));
}

// The short form lists entries under each order, and an entry used twice is listed once: [X] and
// [X, Y] give X 0, Y 1 and the fallback 2, so Banner becomes 0,2. The fallback is added even
// behind itself, giving 0,1,1, except when it stands at position 0 of the list. In the record's
// own form the indices are kept, no fallback is added, and an order left out stays absent.
TEST(RulesReading, EitherFormGivesProvidersAndOrders) {
  const struct {
    const char* name;
    const char* text;
    const char* rules;
  } cases[] = {
      {"short form: the fallback joins the list and ends each given order",
       R"({"Banner": [$X], "Interstitial": [$X, $Y]})",
       "AdMob_High,Vungle,KelvoTarget_Low | B 0,2 | I 0,1,2 | R "},
      {"short form naming the fallback last: it still ends the order",
       R"({"Interstitial": [$X, $KT]})", "AdMob_High,KelvoTarget_Low | B  | I 0,1,1 | R "},
      {"short form naming the fallback first: nothing is added at position 0",
       R"({"Rewarded": [$KT, $X]})", "KelvoTarget_Low,AdMob_High | B  | I  | R 0,1"},
      {"short form with a location", R"({"Banner": [$Y], "Location": "DE"})",
       "Vungle,KelvoTarget_Low | B 0,1 | I  | R  | DE"},
      {"the record's own form", R"({"providers": [$X, $Y], "Interstitial": [1, 0], "Banner": [0]})",
       "AdMob_High,Vungle | B 0 | I 1,0 | R -"},
  };
  for (const auto& c : cases) {
    AdsSettingsData data;
    EXPECT_TRUE(data.Overwrite(With(c.text))) << c.name;
    EXPECT_EQ(RulesText(data), c.rules) << c.name;
  }
  AdsSettingsData data;
  ASSERT_TRUE(data.Overwrite(With(R"({"Banner": [$X]})")));
  // RulesText does not show the parameters, so they are checked separately.
  EXPECT_EQ(data.providers[0]->settings, "x-params");
}

// Several texts are sound up to one bad field, such as the location 7 after a good Banner. A
// reader that wrote fields as it went would leave the record half changed.
TEST(RulesReading, ARefusedTextLeavesTheRecordAsItWas) {
  const struct {
    const char* name;
    const char* text;
  } cases[] = {
      {"empty", ""},
      {"not JSON", "<html>502 Bad Gateway</html>"},
      {"cut off", R"({"providers": [{"net": "AdMob")"},
      {"not an object", "[1, 2]"},
      {"three empty lists", R"({"Banner": [], "Interstitial": [], "Rewarded": []})"},
      {"no lists at all", R"({"Location": "FR"})"},
      {"an order past the end of the list", R"({"providers": [$X], "Interstitial": [1]})"},
      {"a negative order", R"({"providers": [$X], "Banner": [0, -1]})"},
      {"a flag that is not 0, 1 or 2", R"({"providers": [$X], "Banner": [0], "ask_consent": 3})"},
      {"a list of the wrong kind", R"({"providers": "AdMob"})"},
      {"an entry that is not an object", R"({"Banner": ["AdMob"]})"},
      {"an entry field of the wrong kind", R"({"Banner": [{"net": 5}]})"},
      {"a location of the wrong kind", R"({"Banner": [$X], "Location": 7})"},
  };
  for (const auto& c : cases) {
    // As a fresh answer finds it: no providers yet.
    AdsSettingsData data;
    // These values differ from an untouched record, so a refused text that cleared or overwrote
    // them would show.
    data.Interstitial = std::vector<int>{0};
    data.Location = "RU";
    data.ask_consent = 1;
    EXPECT_FALSE(data.Overwrite(With(c.text))) << c.name;
    EXPECT_EQ(RulesText(data), " | B - | I 0 | R - | RU") << c.name;
    EXPECT_EQ(data.ask_consent, 1) << c.name;
  }
}

// The three flags take three paths: 0 replaces the 1, a given 2 is accepted but leaves the 1
// alone, and a flag missing from the text keeps its 0.
TEST(RulesReading, FlagsTheTextLeavesUnsetKeepTheirValues) {
  AdsSettingsData data;
  data.children_tagged = 1;
  data.for_families = 1;
  data.ask_consent = 0;
  ASSERT_TRUE(
      data.Overwrite(With(R"({"providers": [$X], "children_tagged": 0, "for_families": 2})")));
  EXPECT_EQ(data.children_tagged, 0);
  EXPECT_EQ(data.for_families, 1);
  EXPECT_EQ(data.ask_consent, 0);
}

// The second text brings no list, so its index 0 is checked against the Vungle entry kept from the
// first. The Banner order it does not mention stays too.
TEST(RulesReading, ATextWithItsOwnListReplacesTheRecordsListAndOneWithoutKeepsIt) {
  AdsSettingsData data;
  data.providers = {Entry("AdMob", "Mid", ""), Entry("InMobi", "", "")};
  ASSERT_TRUE(data.Overwrite(With(R"({"providers": [$Y], "Banner": [0]})")));
  EXPECT_EQ(RulesText(data), "Vungle | B 0 | I - | R -");
  ASSERT_TRUE(data.Overwrite(R"({"Interstitial": [0]})"));
  EXPECT_EQ(RulesText(data), "Vungle | B 0 | I 0 | R -");
}

TEST(RulesReading, TheRecordsOwnFormIsHeldToTheBounds) {
  // 55 providers, the third with a label past its bound; an order of 58 entries, one naming a
  // provider past the list's bound; an app id past its own.
  nlohmann::json providers = nlohmann::json::array();
  nlohmann::json banner = nlohmann::json::array();
  for (int i = 0; i < 55; ++i) {
    // The identifiers count up with the index, so the last one kept tells where the list was cut.
    providers.push_back({{"net", "Net" + std::to_string(i)}, {"label", "Mid"}});
    banner.push_back(i);
  }
  // Only the label is too long, yet the whole entry is dropped.
  providers[2]["label"] = std::string(33, 'M');
  for (int i : {0, 1, 2})
    banner.push_back(i);
  // Index 54 is valid among the 55 providers given, so it is left out once the list is cut and
  // does not have the text refused.
  const std::string text = nlohmann::json{
      {"providers", providers},
      {"Banner", banner},
      {"Interstitial", {54, 0}},
      {"Location", "DE"},
      {"admob_app_id",
       std::string(130, 'a')}}.dump();
  AdsSettingsData data;
  RulesCuts cuts;
  ASSERT_TRUE(data.Overwrite(text, &cuts));

  // 55 providers less the 7 past the bound leave 48, with 47 as the last index.
  ASSERT_EQ(data.providers.size(), RulesBounds::max_providers);
  EXPECT_EQ(data.providers[2], nullptr) << "its place stays, so the orders still point right";
  EXPECT_EQ(data.providers[47]->identifier(), "Net47_Mid");
  // Banner starts with 58 entries. The 7 naming cut providers, 48 to 54, go first, which leaves
  // 51; the bound then takes the last 3. Were the bound applied first, 10 entries would count as
  // past it.
  ASSERT_EQ(data.Banner->size(), RulesBounds::max_order_entries);
  EXPECT_EQ(data.Banner->back(), 47);
  EXPECT_EQ(*data.Interstitial, std::vector<int>{0});
  EXPECT_EQ(data.Location, "DE");
  // A text that is too long is dropped whole, not shortened, since part of an id would be a wrong
  // id.
  EXPECT_EQ(data.admob_app_id, "");
  EXPECT_EQ(cuts.providers_past_bound, 7u);
  EXPECT_EQ(cuts.entries_with_long_text, 1u);
  EXPECT_EQ(cuts.order_entries_past_bound, 3u);
  EXPECT_EQ(cuts.long_texts, 1u);
  // One line for each of the four kinds of cut, however many items each kind counts.
  EXPECT_EQ(cuts.Lines().size(), 4u);

  // Rules within every bound cut nothing.
  RulesCuts none;
  ASSERT_TRUE(
      AdsSettingsData().Overwrite(With(R"({"Banner": [$X], "Interstitial": [$X, $Y]})"), &none));
  EXPECT_TRUE(none.Lines().empty());
}

// Before the merge all three orders read 0,1. Banner keeps its own indices, since the packaged
// order only has to hold something; Interstitial, empty in the packaged record, and Rewarded,
// absent from it, are both emptied. AdMob is packaged but not in the accepted rules, so it does
// not join the list.
TEST(RulesMerge, ProvidersTakeThePackagedParametersAndOrdersThePackagedRecordLacksEmpty) {
  AdsSettingsData accepted;
  ASSERT_TRUE(
      accepted.Overwrite(With(R"({"Banner": [$Y], "Interstitial": [$Y], "Rewarded": [$Y]})")));
  AdsSettingsData packaged;
  packaged.providers = {Entry("Vungle", "", "first"), Entry("AdMob", "Low", "l"),
                        Entry("Vungle", "", "last")};
  packaged.Banner = std::vector<int>{1};
  packaged.Interstitial = std::vector<int>{};
  packaged.admob_app_id = "app-1";
  packaged.children_tagged = 0;
  accepted.children_tagged = AdsSettingsData::not_set;
  accepted.Overwrite(packaged);
  // The fallback is listed already, so nothing is appended.
  EXPECT_EQ(RulesText(accepted), "Vungle,KelvoTarget_Low | B 0,1 | I  | R ");
  // Two packaged entries share the identifier Vungle, and the later one's parameters win.
  EXPECT_EQ(accepted.providers[0]->settings, "last");
  EXPECT_EQ(accepted.admob_app_id, "app-1");
  EXPECT_EQ(accepted.children_tagged, 0);
}

// The fallback is missing from the list, so it is appended as index 2 and then put at the end of
// each order the packaged record gives: 1 becomes 1,2, and 0 becomes 0,2. Rewarded, absent from
// the accepted rules, comes to hold the fallback alone.
TEST(RulesMerge, TheFallbackJoinsRulesWithoutItAndEveryOrderThePackagedRecordGives) {
  AdsSettingsData accepted;
  ASSERT_TRUE(accepted.Overwrite(With(
      R"({"providers": [$X, {"net": "Vungle", "settings": "own"}], "Banner": [1], "Interstitial": [0]})")));
  AdsSettingsData packaged;
  packaged.providers = {Entry("Vungle", "", "packaged")};
  packaged.Banner = packaged.Interstitial = packaged.Rewarded = std::vector<int>{0};
  accepted.Overwrite(packaged);
  EXPECT_EQ(RulesText(accepted), "AdMob_High,Vungle,KelvoTarget_Low | B 1,2 | I 0,2 | R 2");
  // Packaged parameters fill only an entry that came without its own.
  EXPECT_EQ(accepted.providers[1]->settings, "own");
}

TEST(RulesMerge, RulesWithoutProvidersTakeCopiesOfThePackagedOnes) {
  AdsSettingsData accepted;
  accepted.Interstitial = std::vector<int>{0};
  AdsSettingsData packaged;
  packaged.providers = {Entry("AdMob", "High", "h")};
  accepted.Overwrite(packaged);
  // On this path only the providers are taken over: no fallback joins, and Interstitial stays
  // although the packaged record has no such order.
  EXPECT_EQ(RulesText(accepted), "AdMob_High | B - | I 0 | R -");
  // Entries are held by shared pointers, so handing over the pointers would let this change reach
  // the packaged record as well.
  accepted.providers[0]->settings = "changed";
  EXPECT_EQ(packaged.providers[0]->settings, "h");

  AdsSettingsData without_packaged;
  ASSERT_TRUE(without_packaged.Overwrite(With(R"({"providers": [$X], "Banner": [0]})")));
  // A packaged record without providers changes nothing: Banner is kept, not emptied, and the
  // fallback is not added.
  without_packaged.Overwrite(AdsSettingsData());
  EXPECT_EQ(RulesText(without_packaged), "AdMob_High | B 0 | I - | R -");
}

}  // namespace
}  // namespace Kelvo::ADS::Core
