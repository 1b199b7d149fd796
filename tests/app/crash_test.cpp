// A crash or a flat battery loses nothing a player earned more than a frame before it: bomsel is
// killed with SIGKILL, which it cannot catch, and its data folder is read again, once right
// after a level's photo and then at points all through a whole playthrough.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "app/game.h"
#include "app/run.h"
#include "app/script.h"
#include "engine/io/preferences.h"
#include "engine/log.h"
#include "engine/objects/game_object.h"
#include "story/characters/player_type.h"
#include "story/dressup/entity_part.h"
#include "story/progress/level_progress.h"
#include "tests/app/child_program.h"
#include "tests/support/temporary_folder.h"

namespace app {
namespace {

namespace fs = std::filesystem;
using testing::ChildProgram;

constexpr int64_t kFrameUs = engine::ToMicroseconds(1.0 / 60);
const fs::path kPlaythrough = fs::path(BOMSEL_SOURCE_DIR) / "tests/scripts/playthrough.txt";

// What a player earns: the levels opened and passed, the end of the story and the outfits.
struct EarnedKey {
  std::string key;
  bool text;  // an outfit's item name; the others are whole numbers
};

std::vector<EarnedKey> EarnedKeys() {
  std::vector<EarnedKey> keys = {{"GameFullyCompleted", false}};
  for (const Bomsel::LevelProgress::Link& link : Bomsel::LevelProgress::Chain()) {
    keys.push_back({std::string(link.level), false});
    keys.push_back({Bomsel::LevelProgress::PassedKey(link.level), false});
  }
  for (Bomsel::PlayerType wearer : {Bomsel::PlayerType::tAmsi, Bomsel::PlayerType::ferlo,
                                    Bomsel::PlayerType::mama, Bomsel::PlayerType::pApa}) {
    for (Bomsel::EntityPart part : {Bomsel::EntityPart::Head, Bomsel::EntityPart::Body,
                                    Bomsel::EntityPart::Leg, Bomsel::EntityPart::Hand}) {
      keys.push_back({Bomsel::ToString(wearer) + Bomsel::ToString(part), true});
    }
  }
  return keys;
}

// The key's value as text; nothing when the store does not hold it.
std::optional<std::string> ValueOf(const engine::Preferences& store, const EarnedKey& earned) {
  if (!store.HasKey(earned.key))
    return std::nullopt;
  return earned.text ? store.GetString(earned.key) : std::to_string(store.GetInt(earned.key));
}

// "[   12.345] INFO text": the frame's virtual time, in microseconds; nothing for other lines.
std::optional<int64_t> TimeOf(const std::string& line) {
  if (line.size() < 12 || line[0] != '[' || line[10] != ']')
    return std::nullopt;
  const double seconds = std::strtod(line.c_str() + 1, nullptr);
  // Frames start on whole multiples of the frame's length; the line shows milliseconds.
  return std::llround(seconds * 1e6 / static_cast<double>(kFrameUs)) * kFrameUs;
}

std::vector<std::string> LinesOf(const std::string& output) {
  std::vector<std::string> lines;
  size_t at = 0;
  while (at < output.size()) {
    const size_t end = output.find('\n', at);
    lines.push_back(output.substr(at, end - at));
    at = end == std::string::npos ? output.size() : end + 1;
  }
  return lines;
}

class CrashTest : public ::testing::Test {
 protected:
  fs::path Script(const std::string& name, const std::string& text) {
    const fs::path file = folder_ / name;
    std::ofstream(file) << text;
    return file;
  }
  std::vector<std::string> Data(const fs::path& data, std::vector<std::string> args) {
    args.insert(args.begin(), {"--data", data.string()});
    return args;
  }

  engine::testing::TemporaryFolder folder_{"crash"};
};

TEST_F(CrashTest, ALevelsPhotoIsOnDiskOnceTheNextFrameHasRun) {
  // The taxi's photo writes the progress keys 300 frames after the scene's first frame (the
  // scene opened by its build position is active before the run's first frame); one frame more,
  // and the script ends. The run then goes on at a person's pace, so it stands nearly still
  // while this test kills it.
  const fs::path photo = Script("photo.txt",
                                "wait-scene Scene1_End 5\n"
                                "frames 301\n"
                                "expect-pref int Scene2 1\n"
                                "expect-pref int Scene1_passed 1\n"
                                "frames 1\n");
  const fs::path data = folder_ / "data";
  ChildProgram game(Data(data, {"--scene", "7", "--script", photo.string(), "--seconds", "600",
                                "--realtime", "--log-level", "info"}));
  bool ended = false;
  while (std::optional<std::string> line = game.ReadLine()) {
    ASSERT_EQ(line->find("script line"), std::string::npos) << *line;
    if (line->find("has played to its end") != std::string::npos) {
      ended = true;
      break;
    }
  }
  const testing::Outcome killed = game.Kill();
  ASSERT_TRUE(ended) << killed.output;
  ASSERT_EQ(killed.signal, SIGKILL) << killed.output;
  EXPECT_EQ(killed.output.find("Bomsel: quit"), std::string::npos) << "no quit path ran";

  const testing::Outcome again = testing::RunProgram(Data(
      data,
      {"--script",
       Script("check.txt", "expect-pref int Scene2 1\nexpect-pref int Scene1_passed 1\n").string(),
       "--log-level", "warning"}));
  EXPECT_EQ(again.exit_status, 0) << again.output;
}

// Notes, at the end of every frame, each earned key that took a new value.
class EarnedKeysTracer : public engine::Component {
 public:
  struct Change {
    int64_t time_us;
    size_t key;  // into EarnedKeys()
    std::string value;
  };
  std::vector<Change>* changes = nullptr;

 protected:
  void LateUpdate() override {
    const engine::Preferences& store = engine::Preferences::Current();
    const int64_t now = engine::Engine::Get().clock().unscaled_time_us();
    for (size_t i = 0; i < keys_.size(); ++i) {
      std::optional<std::string> value = ValueOf(store, keys_[i]);
      if (value && value != last_[i]) {
        changes->push_back({now, i, *value});
        last_[i] = value;
      }
    }
  }

 private:
  const std::vector<EarnedKey> keys_ = EarnedKeys();
  std::vector<std::optional<std::string>> last_ =
      std::vector<std::optional<std::string>>(EarnedKeys().size());
};

// The playthrough as bomsel plays it, here in this process, with the tracer watching.
struct Reference {
  std::vector<EarnedKeysTracer::Change> changes;
  std::vector<std::string> lines;  // as the program prints them
  int64_t end_us = 0;
};

Reference PlayHere(const fs::path& data) {
  Reference reference;
  Options options;
  options.script = kPlaythrough;
  options.data_folder = data;
  options.cache_folder = data / "cache";
  options.resources_folder = BOMSEL_CONTENT_DIR;
  fs::create_directories(options.cache_folder);
  engine::Result<Script> script = LoadScript(kPlaythrough);
  EXPECT_TRUE(script) << (script ? "" : script.error().message);
  if (!script)
    return reference;
  engine::LogCapture log;
  {
    Game game(EngineOptionsOf(options));
    game.Boot();
    engine::GameObject* watcher = engine::GameObject::Create("EarnedKeysTracer");
    engine::DontDestroyOnLoad(watcher);
    watcher->AddComponent<EarnedKeysTracer>()->changes = &reference.changes;
    EXPECT_EQ(RunScript(*script, game.engine(), log).failures, 0);
    engine::Log::Info("bomsel: the script " + kPlaythrough.string() + " has played to its end");
    reference.end_us = game.engine().clock().unscaled_time_us();
    game.Quit();
  }
  for (const engine::LogEntry& entry : log.Entries()) {
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "[%9.3f] ", entry.time);
    reference.lines.push_back(stamp + std::string(engine::ToString(entry.level)) + " " +
                              entry.Text());
  }
  return reference;
}

TEST_F(CrashTest, AKillAnywhereInAPlaythroughLosesNoKeyWrittenMoreThanAFrameBefore) {
  const Reference reference = PlayHere(folder_ / "reference");
  ASSERT_FALSE(reference.changes.empty());
  const std::vector<EarnedKey> keys = EarnedKeys();

  // The program plays the same run, line for line, so a line tells how far a killed run got.
  {
    const testing::Outcome whole = testing::RunProgram(
        Data(folder_ / "whole", {"--script", kPlaythrough.string(), "--log-level", "info"}));
    ASSERT_EQ(whole.exit_status, 0) << whole.output;
    std::vector<std::string> printed;
    for (const std::string& line : LinesOf(whole.output)) {
      if (TimeOf(line))
        printed.push_back(line);
    }
    ASSERT_EQ(printed, reference.lines);
  }

  const int kills = BOMSEL_CRASH_KILLS;
  std::mt19937 random(23);
  std::uniform_int_distribution<int64_t> when(0, reference.end_us);
  int checked = 0;
  for (int kill = 0; kill < kills; ++kill) {
    SCOPED_TRACE("kill " + std::to_string(kill));
    const fs::path data = folder_ / ("kill" + std::to_string(kill));
    const int64_t aim = when(random);
    ChildProgram game(Data(data, {"--script", kPlaythrough.string(), "--log-level", "info"}));
    while (std::optional<std::string> line = game.ReadLine()) {
      if (std::optional<int64_t> time = TimeOf(*line); time && *time >= aim)
        break;
    }
    const testing::Outcome killed = game.Kill();
    // Every line the run wrote before it died is read: it got at least as far as the last one.
    int64_t reached = 0;
    for (const std::string& line : LinesOf(killed.output)) {
      if (std::optional<int64_t> time = TimeOf(line))
        reached = *time;
    }
    // A key noted at a frame's end before this had a whole frame after it, and its save.
    const int64_t horizon = reached - 2 * kFrameUs;
    const std::unique_ptr<engine::Preferences> store = engine::Preferences::Open(data);
    std::map<size_t, std::vector<std::string>> allowed;  // the values a key may hold on disk
    for (const EarnedKeysTracer::Change& change : reference.changes) {
      if (change.time_us <= horizon)
        allowed[change.key] = {change.value};
      else if (allowed.contains(change.key))
        allowed[change.key].push_back(change.value);
    }
    for (const auto& [key, values] : allowed) {
      const std::optional<std::string> on_disk = ValueOf(*store, keys[key]);
      EXPECT_TRUE(on_disk && std::ranges::find(values, *on_disk) != values.end())
          << keys[key].key << " is " << on_disk.value_or("missing") << " after a kill at "
          << reached / 1e6 << " s, expected " << values.front();
    }
    checked += allowed.empty() ? 0 : 1;
    fs::remove_all(data);
    if (HasFailure())
      break;
  }
  EXPECT_GT(checked, kills / 2) << "most kills come after some progress";
}

}  // namespace
}  // namespace app
