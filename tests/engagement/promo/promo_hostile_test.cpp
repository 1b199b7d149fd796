// The promotion list from a hostile server: answers and icons that lead out of https, icon
// addresses on plain http, and lists past every bound of what the strip can use.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engagement/promo/promo_bounds.h"
#include "engine/io/preferences.h"
#include "tests/engagement/promo/promo_fixture.h"
#include "tests/support/clear_text_server.h"
#include "tests/support/files.h"

namespace Kelvo::EngagementTests {
namespace {

using engine::net::testing::ClearTextServer;
using PromoPlugin::PromoBounds;
using PromoPlugin::PromoModule;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
namespace fs = std::filesystem;

// Sets servers and cache files that misbehave against the promotion module and checks what it
// sends, keeps and shows. Most tests prepare the answers, boot the module, tick until the expected
// requests are over, and only then read the module's statics, the data folder and the log. In the
// plain-http tests a second, clear-text server stands by, and its empty request list proves that
// nothing left https. The helpers count log lines, icon requests and stored PNG files, so a bound
// is checked by its number of effects as well as by what is shown.
class PromoHostileTest : public PromoTest {
 protected:
  // How many log lines hold `part`.
  size_t Lines(const std::string& part) const {
    const auto entries = log.Entries();
    return static_cast<size_t>(std::count_if(entries.begin(), entries.end(), [&](const auto& e) {
      return e.message.find(part) != std::string::npos;
    }));
  }
  // The icon requests the server received.
  size_t IconRequests() {
    // Read once into a local, so that begin and end belong to the same vector.
    const std::vector<std::string> all = Requests();
    return static_cast<size_t>(std::count_if(
        all.begin(), all.end(), [](const std::string& t) { return t.starts_with("/icons/"); }));
  }
  std::vector<std::string> IconFiles() const {
    std::vector<std::string> files;
    // The iterator throws if the folder does not exist, so call this only after something was
    // stored. The order of the files is unspecified: compare by position only when one file is
    // expected.
    for (const auto& entry : fs::directory_iterator(PromoFolder())) {
      if (entry.path().extension() == ".png")
        files.push_back(entry.path().filename().string());
    }
    return files;
  }
};

TEST_F(PromoHostileTest, AListRedirectedToPlainHttpIsNeitherAskedForNorUsedNorKept) {
  // The icon is served and the clear-text server holds a valid list, so if the redirect were
  // followed the app would show up. An empty result can then only mean that it was refused.
  ServeIcon("com.kelvo.cars", 128);
  ClearTextServer clear(List({App{"com.kelvo.cars"}}));
  ASSERT_TRUE(clear.Start());
  Serve(kList, Answer{.status = 302, .location = clear.Url(kList)});
  Boot();
  // The request is counted before its answer is dealt with, hence the wait for nothing pending and
  // the ten further frames.
  ASSERT_TRUE(TickUntil([this] { return ListRequests() == 1 && engine().http().pending() == 0; }));
  Tick(10, 1.0 / 60);

  // The query, with the app's hash, never went out in the clear.
  EXPECT_THAT(clear.Requests(), IsEmpty());
  EXPECT_FALSE(fs::exists(CacheFile()));
  EXPECT_THAT(Shown(), IsEmpty());
  // A refused answer must not move the next-update time, or the next request would be put off.
  EXPECT_EQ(engine::Preferences::Current().GetString("LastPromoUpd"), "");
}

TEST_F(PromoHostileTest, AnIconRedirectedToPlainHttpIsNotFetched) {
  ClearTextServer clear(Png(128, 128), "image/png");
  ASSERT_TRUE(clear.Start());
  Serve(kList, List({App{"com.kelvo.cars"}, App{"com.kelvo.boats"}}));
  Serve("/icons/com.kelvo.cars.png",
        Answer{.status = 301, .location = clear.Url("/icons/com.kelvo.cars.png")});
  ServeIcon("com.kelvo.boats", 128);
  Boot();
  // The redirected request counts too, since the HTTPS server did receive it: one for cars and one
  // for boats, which shows that a refused icon does not stop the others.
  ASSERT_TRUE(TickUntil([this] { return IconRequests() == 2 && engine().http().pending() == 0; }));
  Tick(10, 1.0 / 60);

  EXPECT_THAT(clear.Requests(), IsEmpty());
  EXPECT_THAT(Shown(), ElementsAre("com.kelvo.boats"));
  EXPECT_THAT(IconFiles(), ElementsAre("com.kelvo.boats.png"));
}

TEST_F(PromoHostileTest, AnIconAddressOnPlainHttpIsNeverFetchedAndItsAppStaysInTheList) {
  ClearTextServer clear(Png(128, 128), "image/png");
  ASSERT_TRUE(clear.Start());
  Serve(kList,
        List({App{"com.kelvo.cars", 1, clear.Url("/icons/cars.png")},
              App{"com.kelvo.zoo", 1, clear.Url("/icons/zoo.png")}, App{"com.kelvo.boats"}}));
  ServeIcon("com.kelvo.boats", 128);
  Boot();
  ASSERT_TRUE(TickUntil([this] { return Shown().size() == 1; }));
  // The wait above ends as soon as boats is shown; the extra frames give a wrongly started fetch
  // of the other two time to reach the clear-text server.
  Tick(30, 1.0 / 60);

  EXPECT_THAT(clear.Requests(), IsEmpty());
  EXPECT_THAT(Shown(), ElementsAre("com.kelvo.boats"));
  EXPECT_THAT(IconFiles(), ElementsAre("com.kelvo.boats.png"));
  // All three apps stay in the list, but only those with an icon are handed out, so Shown() holds
  // one.
  EXPECT_EQ(PromoModule::promo_set.size(), 3u);
  EXPECT_EQ(Lines("PromoModule: 2 icon addresses are not https and are not fetched"), 1u);
}

TEST_F(PromoHostileTest, AHostileListIsCutToTheBoundsWithOneLinePerKindOfCut) {
  // 800 apps, most with names past the bound, one with a bundle far past it, and a publisher
  // name past its own; the answer itself stays inside its size bound.
  std::vector<App> apps;
  for (int i = 0; i < 800; ++i)
    apps.emplace_back("com.kelvo.a" + std::to_string(i));
  // 10 + 200 = 210 characters, over the bound of 150. This app is dropped before the first 50 are
  // counted, so 799 remain, 50 are taken and 749 are reported as left out.
  apps[3].bundle = "com.kelvo." + std::string(200, 'b');
  std::string list = List(apps, std::string(1000, 'p'));
  const std::string short_name = "\"app_name\":\"Name of ";
  for (size_t at = list.find(short_name); at != std::string::npos;
       at = list.find(short_name, at + 1)) {
    // Makes each name at least 8 + 60 + 12 = 80 characters, over the bound of 64. The search goes
    // on from at + 1, and the inserted text cannot match again, so the loop ends.
    list.insert(at + short_name.size(), std::string(60, 'N'));
  }
  // A list over this bound would be refused whole, and none of the cuts below would be reached.
  ASSERT_LT(list.size(), PromoBounds::max_list_bytes);
  Serve(kList, list);
  // The apps taken are a0 to a50 without a3, so 60 icons cover whichever 20 come first in the
  // random order.
  for (int i = 0; i < 60; ++i)
    ServeIcon("com.kelvo.a" + std::to_string(i), 128);
  Boot();
  ASSERT_TRUE(TickUntil([this] { return Shown().size() == 20 && engine().http().pending() == 0; }));
  Tick(60, 1.0 / 60);

  const std::vector<PromoPlugin::PromoItem>& taken = PromoModule::promo_set;
  EXPECT_EQ(taken.size(), PromoBounds::max_apps);
  for (const auto& item : taken) {
    EXPECT_LE(item.app_name.size(), PromoBounds::max_name_characters) << item.app_name;
    EXPECT_NE(item.app_bundle, apps[3].bundle);
  }
  // Of the 50 apps taken 20 get their icon fetched, and the other 30 are reported in one line.
  EXPECT_EQ(IconRequests(), PromoBounds::max_icons_per_run);
  EXPECT_EQ(IconFiles().size(), PromoBounds::max_icons_per_run);
  EXPECT_EQ(Shown().size(), PromoBounds::max_icons_per_run);
  EXPECT_EQ(PromoModule::GetPublisher(), "");
  EXPECT_EQ(Lines("PromoModule: the list names 749 apps past the first 50; they are left out"), 1u);
  EXPECT_EQ(Lines("PromoModule: 1 apps with a bundle or store identifier over 150 characters"), 1u);
  EXPECT_EQ(Lines("PromoModule: 50 app names over 64 characters are cut"), 1u);
  EXPECT_EQ(Lines("PromoModule: the publisher name is over 100 characters and is dropped"), 1u);
  EXPECT_EQ(Lines("PromoModule: 30 icons are not fetched: 20 a run at most"), 1u);
  // The answer is kept as it came: it is inside its bound, and reading it again cuts the same.
  EXPECT_EQ(engine::testing::ReadFile(CacheFile()), list);
}

TEST_F(PromoHostileTest, AListPastItsSizeBoundIsNeitherUsedNorKept) {
  // 1.5 MB, most of it one app's name.
  std::vector<App> apps = {App{"com.kelvo.cars"}};
  std::string list = List(apps);
  // "Name of " is 8 characters long, so the filler lands inside the name and the JSON stays well
  // formed. Only its size can get the list refused.
  list.insert(list.find("Name of ") + 8, std::string(1'500'000, 'N'));
  Serve(kList, list);
  ServeIcon("com.kelvo.cars", 128);
  Boot();
  ASSERT_TRUE(TickUntil([this] { return ListRequests() == 1 && engine().http().pending() == 0; }));
  Tick(10, 1.0 / 60);

  EXPECT_FALSE(fs::exists(CacheFile()));
  EXPECT_THAT(Shown(), IsEmpty());
  EXPECT_TRUE(PromoModule::promo_set.empty());
}

TEST_F(PromoHostileTest, ACacheFilePastTheSizeBoundIsNotRead) {
  std::string list = List({App{"com.kelvo.cars"}});
  // The filler alone is as long as the bound, so the whole file is past it whatever value the
  // bound has.
  list.insert(list.find("Name of ") + 8, std::string(PromoBounds::max_list_bytes, 'N'));
  engine::testing::WriteFile(CacheFile(), list);
  // With its icon on disk the app would be shown if the cache were read, so the empty result below
  // does not come from a missing picture.
  engine::testing::WriteFile(PromoFolder() / "com.kelvo.cars.png", Png(128, 128));
  Start();
  engine::Preferences::Current().SetInt("PromoVersion", 16);
  ServerHosts::Override("promotion", "");
  PromoModule::StaticAwake();
  Tick(3, 1.0 / 60);

  EXPECT_TRUE(log.Contains("PromoModule: Read data error:"));
  EXPECT_THAT(Shown(), IsEmpty());
}

}  // namespace
}  // namespace Kelvo::EngagementTests
