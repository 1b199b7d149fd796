/*
 * Checks how Resources turns the JSON clip list at Sounds/clips.json into AudioClip objects, asked
 * for one by one with LoadClip or by folder with LoadAllClips. The fixture writes a list into a
 * temporary folder, a test queries clips from it, and a LogCapture holds whatever messages the
 * reading produced. Reading happens at a query and not at construction, so a test writes its list
 * first and loads afterwards. The last test runs the same queries on the game's own content
 * folder.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/io/resources.h"
#include "engine/log.h"
#include "tests/support/temporary_folder.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Keeps the order of the clips, so comparisons of the result check list order as well as content.
std::vector<std::string> Names(const std::vector<std::shared_ptr<AudioClip>>& clips) {
  std::vector<std::string> names;
  for (const auto& clip : clips)
    names.push_back(clip->name());
  return names;
}

// Resources over a fresh folder whose clip list the test writes.
class ClipListTest : public ::testing::Test {
 protected:
  // An output stream creates no directories, so without this step the list could not be written.
  // The members already exist when the constructor body runs.
  ClipListTest() { std::filesystem::create_directories(folder_ / "Sounds"); }
  // Call it before the first load of a test, because a Resources is expected to read its list
  // once.
  Resources& WithList(std::string_view text) {
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before the caller loads anything. Binary mode keeps the UTF-8 names and line ends byte
    // for byte.
    std::ofstream(folder_ / "Sounds" / "clips.json", std::ios::binary) << text;
    return resources_;
  }

  // The declaration order matters: resources_ is initialised from this folder's path, so the
  // folder has to be built first, and it is destroyed after resources_.
  testing::TemporaryFolder folder_{"clips"};
  Resources resources_{folder_.path()};
  LogCapture capture_;
};

// Folders are given both with and without a trailing slash, one folder lies inside another, and
// the last two groups set no frequency. Two names of the first group differ in letter case from
// the usual "kd-" spelling or override the group's settings, which the tests below rely on.
constexpr std::string_view kList = R"({"groups": [
  {"folder": "Sounds/MultiLanguage/English/", "length": 2, "frequency": 22050,
   "clips": ["kd-101", "KD-102", {"name": "m-23", "length": 2.5, "frequency": 48000}]},
  {"folder": "Sounds/MultiLanguage/English/Extra", "length": 1, "clips": ["kd-1"]},
  {"folder": "Sounds/NonLanguage", "length": 0.5,
   "clips": ["Кнопка нажималка", {"name": "music1", "length": 60, "channels": 2}]}
]})";

TEST_F(ClipListTest, LoadsAClipByItsPackagedPath) {
  Resources& resources = WithList(kList);
  auto voice = resources.LoadClip("Sounds/MultiLanguage/English/kd-101");
  ASSERT_TRUE(voice);
  EXPECT_EQ(voice->name(), "kd-101");
  EXPECT_EQ(voice->length(), 2.0);
  EXPECT_EQ(voice->frequency(), 22050) << "the group's frequency";
  // 2 seconds at 22050 Hz make 44100 samples. The number equals the default frequency by
  // coincidence.
  EXPECT_EQ(voice->samples(), 44100);
  EXPECT_EQ(voice->path(), "Sounds/MultiLanguage/English/kd-101")
      << "where its recording is packaged, the folder's trailing slash left out";
  // Comparing shared pointers compares addresses, so a second clip with equal contents would fail
  // here.
  EXPECT_EQ(resources.LoadClip("Sounds/MultiLanguage/English/kd-101"), voice)
      << "the same clip object each time";

  auto line = resources.LoadClip("Sounds/MultiLanguage/English/m-23");
  ASSERT_TRUE(line);
  EXPECT_EQ(line->length(), 2.5) << "a clip's own settings override its group's";
  EXPECT_EQ(line->frequency(), 48000);

  auto music = resources.LoadClip("Sounds/NonLanguage/music1");
  ASSERT_TRUE(music);
  EXPECT_EQ(music->length(), 60.0);
  EXPECT_EQ(music->frequency(), 44100) << "44100 Hz when nothing says otherwise";
  EXPECT_EQ(music->channels(), 2);
  EXPECT_TRUE(resources.LoadClip("Sounds/NonLanguage/Кнопка нажималка"));
  EXPECT_THAT(capture_.Entries(), IsEmpty());
}

TEST_F(ClipListTest, AMissingPathIsNullAndLogged) {
  Resources& resources = WithList(kList);
  // Each path misses for its own reason: the list has "KD-102" in capitals, a clip path carries no
  // file extension, the folder differs in letter case, the clip name is absent, and the folder is
  // absent.
  for (const char* path : {"Sounds/MultiLanguage/English/kd-102", "Sounds/NonLanguage/music1.wav",
                           "sounds/nonlanguage/music1", "Sounds/NonLanguage/", "kd-101"}) {
    EXPECT_FALSE(resources.LoadClip(path)) << path;
    EXPECT_TRUE(capture_.Contains(std::string("Resources: no clip packaged at ") + path)) << path;
  }
}

TEST_F(ClipListTest, LoadsEveryClipDirectlyInAFolderInListOrder) {
  Resources& resources = WithList(kList);
  const auto english = resources.LoadAllClips("Sounds/MultiLanguage/English/");
  EXPECT_THAT(Names(english), ElementsAre("kd-101", "KD-102", "m-23"));
  // Vectors of shared pointers are equal when they hold the same objects in the same order, so
  // both spellings have to lead to the same clips.
  EXPECT_EQ(resources.LoadAllClips("Sounds/MultiLanguage/English"), english)
      << "with or without the trailing slash, the same clips";
  EXPECT_THAT(Names(resources.LoadAllClips("Sounds/MultiLanguage/English/Extra/")),
              ElementsAre("kd-1"));
  EXPECT_THAT(resources.LoadAllClips("Sounds/MultiLanguage/"), IsEmpty())
      << "clips of subfolders are not the folder's";
  EXPECT_THAT(resources.LoadAllClips("Sounds/MultiLanguage/Russian/"), IsEmpty());
  EXPECT_THAT(resources.LoadAllClips("sounds/nonlanguage/"), IsEmpty());
  EXPECT_THAT(capture_.Entries(), IsEmpty()) << "an empty folder is no fault";
}

TEST_F(ClipListTest, EntriesThatMakeNoClipAreLoggedAndLeftOut) {
  // Groups and entries are numbered from 0 in the messages: the empty name is entry #9 of "S", and
  // the group without a folder is group 3. The value 86401 lies just one second past the limit,
  // and 18446744073709551615 is 2^64 - 1, which fits an unsigned 64-bit integer but not a signed
  // one.
  Resources& resources = WithList(R"({"groups": [
    {"folder": "S", "length": 1, "clips": [
      "good",
      {"name": "negative", "length": -1},
      {"name": "a day too long", "length": 86401},
      {"name": "endless", "length": 1e15},
      {"name": "text length", "length": "2"},
      {"name": "no frequency", "frequency": 0},
      {"name": "half hertz", "frequency": 0.5},
      {"name": "channels", "channels": 0},
      "in/sub",
      "",
      7,
      {"length": 3},
      {"name": "good", "length": 9},
      {"name": "past 64 bits", "frequency": 18446744073709551615},
      {"name": "said twice", "length": 2, "length": -2}]},
    {"folder": "Unset", "clips": ["no length"]},
    {"folder": "Bad", "length": -2, "clips": ["x"]},
    {"length": 1, "clips": ["no folder"]},
    {"folder": "No clips"},
    "not a group"
  ]})");
  EXPECT_THAT(Names(resources.LoadAllClips("S")), ElementsAre("good"));
  // The second "good" asks for 9 seconds, so a length of 1 shows that the group's length was kept
  // from the first entry.
  EXPECT_EQ(resources.LoadClip("S/good")->length(), 1.0) << "a repeated path keeps the first";
  EXPECT_THAT(resources.LoadAllClips("Unset"), IsEmpty());
  EXPECT_THAT(resources.LoadAllClips("Bad"), IsEmpty());

  for (const char* message : {
           "clip S/negative is left out: \"length\" is not a number of seconds from 0 to 86400",
           "clip S/a day too long is left out: \"length\" is not a number of seconds from 0 to "
           "86400",
           "clip S/endless is left out: \"length\" is not a number of seconds from 0 to 86400",
           "clip S/text length is left out: \"length\" is not a number of seconds from 0 to 86400",
           "clip S/no frequency is left out: \"frequency\" is not a whole number of hertz",
           "clip S/half hertz is left out: \"frequency\" is not a whole number of hertz",
           "clip S/channels is left out: \"channels\" is not a channel count",
           "clip S/past 64 bits is left out: \"frequency\" is not a whole number of hertz",
           // Of a key given twice the last counts.
           "clip S/said twice is left out: \"length\" is not a number of seconds from 0 to "
           "86400",
           "clip S/in/sub is left out: its name is empty or holds a \"/\"",
           "clip S/#9 is left out: its name is empty or holds a \"/\"",
           "clip S/#10 is left out: it is neither a name nor an object with a \"name\"",
           "clip S/#11 is left out: it is neither a name nor an object with a \"name\"",
           "clip Unset/no length is left out: no \"length\" is given for it or its group",
           "group Bad is left out: \"length\" is not a number of seconds from 0 to 86400",
           "group 3 needs a \"folder\" text and a \"clips\" array; it is left out",
           "group 4 needs a \"folder\" text and a \"clips\" array; it is left out",
           "group 5 needs a \"folder\" text and a \"clips\" array; it is left out",
       }) {
    // Four queries precede this check, so a count of 1 also shows that they did not repeat the
    // messages.
    EXPECT_EQ(capture_.Count(std::string("Resources: clip list Sounds/clips.json: ") + message), 1)
        << message;
  }
  // One error for each message in the loop above. The repeated "S/good" is not among them, so it
  // is logged at another level, and the clip "x" in the rejected group "Bad" adds no error of its
  // own.
  EXPECT_EQ(capture_.Entries(LogLevel::Error).size(), 18u);
  EXPECT_TRUE(capture_.Contains(
      "Resources: clip list Sounds/clips.json repeats S/good; the first entry stays"));
}

TEST_F(ClipListTest, ACorruptOrMissingListIsLoggedOnceAndHoldsNoClips) {
  struct Case {
    const char* label;
    const char* text;  // null: no list at all
    // A part of the expected message; the missing case gives just its ending, because the full
    // text holds the temporary folder's path.
    const char* message;
    LogLevel level;
  };
  const Case cases[] = {
      {"not JSON", R"({"groups": [)",
       "Resources: record Sounds/clips is not valid JSON; no clips are packaged", LogLevel::Error},
      {"no groups", R"([{"folder": "S"}])",
       "Resources: clip list Sounds/clips.json has no \"groups\" array; no clips are packaged",
       LogLevel::Error},
      // A game may package no sounds at all.
      {"missing", nullptr, "; no clips are packaged", LogLevel::Warning},
  };
  for (const Case& c : cases) {
    // Removing a file that does not exist is no error, so the first round passes too. In the last
    // case this is what makes the list missing, since the case before it left one behind.
    std::filesystem::remove(folder_ / "Sounds" / "clips.json");
    // Each case needs a new object, as one that has read its list would not notice the next.
    Resources resources(folder_);
    if (c.text)
      std::ofstream(folder_ / "Sounds" / "clips.json", std::ios::binary) << c.text;
    // Drops the previous case's messages, so the counts below cover this case alone.
    capture_.Clear();
    EXPECT_FALSE(resources.LoadClip("S/a")) << c.label;
    EXPECT_THAT(resources.LoadAllClips("S"), IsEmpty()) << c.label;
    // Both LoadClip and LoadAllClips have asked by now, yet the failed list is reported a single
    // time.
    EXPECT_EQ(capture_.Count(c.message), 1) << c.label << ": read once";
    EXPECT_EQ(capture_.Entries(LogLevel::Error).size(), c.level == LogLevel::Error ? 1u : 0u)
        << c.label;
  }
  // The capture still holds the last case's messages, so the missing case has to stay last in the
  // table.
  EXPECT_TRUE(capture_.Contains("no resource at " + (folder_ / "Sounds" / "clips.json").string()));
}

// The list packaged with the game: every voice key in both languages, the effects and music.
TEST(PackagedClipListTest, HoldsTheVoiceLinesOfBothLanguagesAndTheEffects) {
  // Built before the Resources so that messages from its construction are captured as well.
  LogCapture capture;
  Resources resources(BOMSEL_CONTENT_DIR);
  const auto english = resources.LoadAllClips("Sounds/MultiLanguage/English/");
  const auto russian = resources.LoadAllClips("Sounds/MultiLanguage/Russian/");
  const auto effects = resources.LoadAllClips("Sounds/NonLanguage/");
  EXPECT_THAT(capture.Entries(), IsEmpty()) << "the packaged list is sound";

  EXPECT_GT(english.size(), 100u);
  // The clips themselves differ between the languages, so names are compared; count and order have
  // to match too.
  EXPECT_EQ(Names(english), Names(russian)) << "every line is voiced in both languages";
  for (const char* key : {"kd-1", "kd-101", "kd-118", "m-1", "m-23"}) {
    auto clip = resources.LoadClip(std::string("Sounds/MultiLanguage/Russian/") + key);
    ASSERT_TRUE(clip) << key;
    EXPECT_EQ(clip->length(), 2.0);
    EXPECT_EQ(clip->frequency(), 44100);
  }
  for (const char* name : {"Кнопка нажималка", "Zvyk zaleta", "Машина едет", "lift_open", "gip3"})
    EXPECT_TRUE(resources.LoadClip(std::string("Sounds/NonLanguage/") + name)) << name;
  for (const char* name : {"music1", "music2", "music3", "music4"})
    EXPECT_EQ(resources.LoadClip(std::string("Sounds/NonLanguage/") + name)->length(), 60.0);

  // The game looks clips up by lower-cased name, so no folder may hold two that differ only in
  // letter case.
  for (const auto* folder : {&english, &effects}) {
    // A new set for each folder, since equal names in different folders do not clash. The Russian
    // folder is left out because its names were compared with the English ones above.
    std::set<std::string> lowered;
    for (const std::string& name : Names(*folder)) {
      std::string lower = name;
      // The lambda takes unsigned char because std::tolower is undefined for negative values other
      // than EOF, which the bytes of UTF-8 names can be where char is signed.
      std::transform(lower.begin(), lower.end(), lower.begin(),
                     [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
      // The insertion reports false when the lowered name is already present: "KD-102" after
      // "kd-102" would fail.
      EXPECT_TRUE(lowered.insert(lower).second) << name;
    }
  }
}

}  // namespace
}  // namespace engine
