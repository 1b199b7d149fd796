// A save of the preferences store with 50 changed keys, as a game saves at a pause, reported as
// its median and 99th percentile. The floor is the least SQLite can do for the same save on a
// file set up the same way (write-ahead log, full sync): one transaction of 50 upserts through
// one statement prepared in advance.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/io/preferences.h"

namespace {

namespace fs = std::filesystem;

constexpr int kKeys = 50;

// A fresh folder for one benchmark's files, removed after it.
class Folder {
 public:
  explicit Folder(const std::string& name)
      : path_(fs::temp_directory_path() /
              ("bomsel-bench-" + name + "-" + std::to_string(::getpid()))) {
    fs::remove_all(path_);
    fs::create_directories(path_);
  }
  ~Folder() { fs::remove_all(path_); }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

// Times each call of `save` and reports the median and the 99th percentile in microseconds.
template <class Save>
void TimeSaves(benchmark::State& state, Save save) {
  std::vector<double> micros;
  int round = 0;
  for (auto _ : state) {
    ++round;
    const auto begin = std::chrono::steady_clock::now();
    if (!save(round)) {
      state.SkipWithError("the save failed");
      break;
    }
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - begin;
    state.SetIterationTime(took.count());
    micros.push_back(took.count() * 1e6);
  }
  if (micros.empty())
    return;
  std::sort(micros.begin(), micros.end());
  auto at = [&](double q) { return micros[static_cast<size_t>(q * (micros.size() - 1))]; };
  state.counters["p50_us"] = at(0.50);
  state.counters["p99_us"] = at(0.99);
}

std::string Key(int i) {
  return "level" + std::to_string(i) + "Progress";
}

void BM_PreferencesSave50Keys(benchmark::State& state) {
  Folder folder("preferences");
  auto prefs = engine::Preferences::Open(folder.path());
  std::vector<std::string> keys;
  for (int i = 0; i < kKeys; ++i)
    keys.push_back(Key(i));
  TimeSaves(state, [&](int round) {
    // Outside the timing in a game too: values change as it plays.
    for (int i = 0; i < kKeys; ++i)
      prefs->SetInt(keys[static_cast<size_t>(i)], round * kKeys + i);
    return static_cast<bool>(prefs->Save());
  });
}
BENCHMARK(BM_PreferencesSave50Keys)->UseManualTime()->Unit(benchmark::kMicrosecond);

bool Exec(sqlite3* db, const char* sql) {
  return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

void BM_SqliteFloor50Rows(benchmark::State& state) {
  Folder folder("sqlite");
  sqlite3* db = nullptr;
  sqlite3_stmt* upsert = nullptr;
  const std::string file = (folder.path() / "floor.sqlite").string();
  if (sqlite3_open(file.c_str(), &db) != SQLITE_OK || !Exec(db, "PRAGMA journal_mode=WAL") ||
      !Exec(db, "PRAGMA synchronous=FULL") ||
      !Exec(db,
            "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, "
            "ival INTEGER, fval, sval TEXT)") ||
      sqlite3_prepare_v2(db,
                         "INSERT INTO prefs(key, type, ival) VALUES(?1, 0, ?2) "
                         "ON CONFLICT(key) DO UPDATE SET type = 0, ival = excluded.ival",
                         -1, &upsert, nullptr) != SQLITE_OK) {
    state.SkipWithError(sqlite3_errmsg(db));
    sqlite3_close(db);
    return;
  }
  std::vector<std::string> keys;
  for (int i = 0; i < kKeys; ++i)
    keys.push_back(Key(i));
  TimeSaves(state, [&](int round) {
    bool ok = Exec(db, "BEGIN IMMEDIATE");
    for (int i = 0; ok && i < kKeys; ++i) {
      const std::string& key = keys[static_cast<size_t>(i)];
      sqlite3_bind_text(upsert, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
      sqlite3_bind_int(upsert, 2, round * kKeys + i);
      ok = sqlite3_step(upsert) == SQLITE_DONE;
      sqlite3_reset(upsert);
    }
    return ok && Exec(db, "COMMIT");
  });
  sqlite3_finalize(upsert);
  sqlite3_close(db);
}
BENCHMARK(BM_SqliteFloor50Rows)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
