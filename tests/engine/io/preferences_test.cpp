/*
 * Tests Preferences, mostly on real files in a temporary folder. The usual shape is to set values,
 * call Save, drop the store and open it again, since the reopened store shows what reached the
 * file and not just memory. RawDatabase is a second SQLite connection that counts rows, edits them
 * or holds a lock behind the store's back. Tables of cases cover deletions, corrupt files that get
 * moved aside, places where no store can be made and stores that cannot be written. LogCapture
 * checks that such trouble is reported once.
 */
#include "engine/io/preferences.h"

#include <grp.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <random>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "engine/log.h"
#include "tests/support/files.h"
#include "tests/support/temporary_folder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing::ReadFile;
using testing::WriteFile;

// googletest builds a new fixture for each test, so each starts with its own folder. Stores are
// locals of the test body and are closed before folder_ goes away.
class PreferencesTest : public ::testing::Test {
 protected:
  fs::path file() const { return folder_ / Preferences::kFileName; }
  std::unique_ptr<Preferences> Open() const { return Preferences::Open(folder_); }

  testing::TemporaryFolder folder_{"prefs"};
};

// Names of the direct entries, not of those in subfolders. The set sorts them, so two snapshots
// compare equal whatever order the directory lists them in.
std::set<std::string> FolderContents(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder))
    names.insert(entry.path().filename());
  return names;
}

// A second connection to the store's file, to look at or lock the data behind the store's back.
class RawDatabase {
 public:
  // sqlite3_open creates a database that does not exist yet, which ForeignDatabase relies on.
  explicit RawDatabase(const fs::path& file) { sqlite3_open(file.c_str(), &db_); }
  // A temporary RawDatabase is closed at the end of its full expression, so it holds no lock when
  // the next statement calls Save.
  ~RawDatabase() { sqlite3_close(db_); }
  // A copy would close the same connection twice.
  RawDatabase(const RawDatabase&) = delete;
  RawDatabase& operator=(const RawDatabase&) = delete;

  // Returns SQLite's result code. The text may hold several statements separated by semicolons;
  // the first that fails stops the rest.
  int Exec(const char* sql) { return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr); }
  std::string JournalMode() {
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db_, "PRAGMA journal_mode", -1, &stmt, nullptr);
    std::string mode;
    if (sqlite3_step(stmt) == SQLITE_ROW) {
      // The text belongs to the statement and dies with sqlite3_finalize, so it is copied into the
      // string first.
      mode = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
    }
    sqlite3_finalize(stmt);
    return mode;
  }
  int RowCount() {
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db_, "SELECT count(*) FROM prefs", -1, &stmt, nullptr);
    // Answers -1 when the query fails, for instance without a prefs table, so a failure cannot
    // pass for an empty table.
    int count = sqlite3_step(stmt) == SQLITE_ROW ? sqlite3_column_int(stmt, 0) : -1;
    sqlite3_finalize(stmt);
    return count;
  }

 private:
  sqlite3* db_ = nullptr;
};

using Value = std::variant<int, float, std::string>;

// The alternative held by the variant decides which setter and getter an entry goes through.
struct Entry {
  std::string key;
  Value value;
};

void Set(Preferences& prefs, const Entry& entry) {
  // get_if gives null unless the variant holds that very type, so the last branch is left with
  // strings.
  if (const int* i = std::get_if<int>(&entry.value)) {
    prefs.SetInt(entry.key, *i);
  } else if (const float* f = std::get_if<float>(&entry.value)) {
    prefs.SetFloat(entry.key, *f);
  } else {
    prefs.SetString(entry.key, std::get<std::string>(entry.value));
  }
}

// Checks the value with a fallback that differs from it, so a fallback answer cannot pass.
void ExpectHolds(const Preferences& prefs, const Entry& entry) {
  // Names the key in any failure below, since the callers loop over many entries.
  SCOPED_TRACE("key '" + entry.key + "'");
  EXPECT_TRUE(prefs.HasKey(entry.key));
  if (const int* i = std::get_if<int>(&entry.value)) {
    EXPECT_EQ(prefs.GetInt(entry.key, *i == 7 ? 8 : 7), *i);
  } else if (const float* f = std::get_if<float>(&entry.value)) {
    float got = prefs.GetFloat(entry.key, *f == 7.0f ? 8.0f : 7.0f);
    // NaN is not equal to itself, so it needs its own check.
    if (std::isnan(*f)) {
      EXPECT_TRUE(std::isnan(got)) << got;
    } else {
      EXPECT_EQ(got, *f);
      // -0.0f == 0.0f is true, so a lost sign would slip past the comparison above.
      EXPECT_EQ(std::signbit(got), std::signbit(*f));
    }
  } else {
    const auto& s = std::get<std::string>(entry.value);
    EXPECT_EQ(prefs.GetString(entry.key, s == "fallback" ? "other" : "fallback"), s);
  }
}

// Edge values for each type, and keys and strings with quotes, SQL, invalid UTF-8 and zero bytes.
// Keys must stay distinct, because a test compares the row count with the size of this list.
// Strings with a zero inside need their length spelled out: "before\0after" is 6 + 1 + 5 = 12.
const std::vector<Entry>& TrickyEntries() {
  static const std::vector<Entry> entries = {
      {"controlIsHard", 1},
      {"zero", 0},
      {"negative", -42},
      {"intMax", std::numeric_limits<int>::max()},
      {"intMin", std::numeric_limits<int>::min()},
      {"volume", 0.1f},
      {"third", 1.0f / 3.0f},
      {"floatMax", std::numeric_limits<float>::max()},
      {"floatLowest", std::numeric_limits<float>::lowest()},
      {"denormal", std::numeric_limits<float>::denorm_min()},
      {"infinity", std::numeric_limits<float>::infinity()},
      {"minusInfinity", -std::numeric_limits<float>::infinity()},
      {"nan", std::numeric_limits<float>::quiet_NaN()},
      {"floatZero", 0.0f},
      {"minusZero", -0.0f},
      {"injection", std::string("it's \"x\"; DROP TABLE prefs;--")},
      {"empty", std::string()},
      {"utf8", std::string("Bomsel \xc3\xa4\xc3\xb6\xc3\xbc \xe2\x98\x83 \xf0\x9f\x90\xbb")},
      {"notUtf8", std::string("\xff\xfe\x80 half \xc3")},
      {"embeddedNul", std::string("before\0after", 12)},
      {"newlines", std::string("line1\nline2\r\n\ttab")},
      {"", std::string("empty key")},
      {"key with 'quotes' \"and\" spaces; DROP TABLE prefs;--", 5},
      {"\xc3\xbc\xe2\x98\x83 key", 2.5f},
      {std::string("nul\0key", 7), std::string("value of nul key")},
      {"long", std::string(100000, 'x')},
  };
  return entries;
}

TEST_F(PreferencesTest, EveryTypeRoundTripsAcrossReopen) {
  LogCapture capture;
  {
    auto prefs = Open();
    for (const auto& entry : TrickyEntries())
      Set(*prefs, entry);
    // Checked before Save for the values in memory, then again after reopening for those in the
    // file.
    for (const auto& entry : TrickyEntries())
      ExpectHolds(*prefs, entry);
    ASSERT_TRUE(prefs->Save());
  }
  auto reopened = Open();
  EXPECT_EQ(reopened->file(), file());
  for (const auto& entry : TrickyEntries())
    ExpectHolds(*reopened, entry);
  RawDatabase raw(file());
  // One row per entry also shows that the SQL inside keys and values was stored as data and never
  // run.
  EXPECT_EQ(raw.RowCount(), static_cast<int>(TrickyEntries().size()));
  EXPECT_EQ(raw.JournalMode(), "wal");
  EXPECT_TRUE(capture.Entries(LogLevel::Error).empty());
  EXPECT_TRUE(capture.Entries(LogLevel::Warning).empty());
}

TEST_F(PreferencesTest, OverwritingKeepsOnlyTheLastValueAndType) {
  {
    auto prefs = Open();
    // Saved as an int first, so the later string has to replace the type of a row already in the
    // file.
    prefs->SetInt("k", 1);
    ASSERT_TRUE(prefs->Save());
    prefs->SetString("k", "now a string");
    // Two changes to one key within a single save; the later one must win.
    prefs->SetInt("n", 1);
    prefs->SetInt("n", 2);
    ASSERT_TRUE(prefs->Save());
  }
  auto reopened = Open();
  EXPECT_EQ(reopened->GetString("k"), "now a string");
  // The old int must be gone: asking for it answers the fallback, not 1.
  EXPECT_EQ(reopened->GetInt("k", -1), -1);
  EXPECT_EQ(reopened->GetInt("n"), 2);
  EXPECT_EQ(RawDatabase(file()).RowCount(), 2);
}

// Expects a store with the keys "int", "float" and "string" and without "absent". Each fallback
// differs from the stored three, so a conversion would show.
void ExpectMismatchesAnswerFallback(const Preferences& prefs) {
  EXPECT_EQ(prefs.GetFloat("int", -1.5f), -1.5f);
  EXPECT_EQ(prefs.GetString("int", "fb"), "fb");
  EXPECT_EQ(prefs.GetInt("float", -1), -1);
  EXPECT_EQ(prefs.GetString("float", "fb"), "fb");
  EXPECT_EQ(prefs.GetInt("string", -1), -1);
  EXPECT_EQ(prefs.GetFloat("string", -1.5f), -1.5f);
  EXPECT_EQ(prefs.GetInt("absent", -1), -1);
  EXPECT_EQ(prefs.GetFloat("absent", -1.5f), -1.5f);
  EXPECT_EQ(prefs.GetString("absent", "fb"), "fb");
  EXPECT_FALSE(prefs.HasKey("absent"));
  // A mismatch is not an absence.
  EXPECT_TRUE(prefs.HasKey("int"));
  EXPECT_TRUE(prefs.HasKey("float"));
  EXPECT_TRUE(prefs.HasKey("string"));
}

TEST_F(PreferencesTest, TypeMismatchAnswersFallback) {
  {
    auto prefs = Open();
    // The same number in three types: a store that converted between them would answer 3 where the
    // fallback is due.
    prefs->SetInt("int", 3);
    prefs->SetFloat("float", 3.0f);
    prefs->SetString("string", "3");
    ExpectMismatchesAnswerFallback(*prefs);
    ASSERT_TRUE(prefs->Save());
  }
  // The type has to survive the file too, not only the memory.
  ExpectMismatchesAnswerFallback(*Open());
}

// A change to a saved store and the keys that must be left after it.
struct DeleteCase {
  const char* name;
  // Runs on a store that holds the saved keys a=1, b=2, c=3.
  void (*change)(Preferences&);
  // Compared with HasKey in memory and in the reopened store, and by number with the rows in the
  // file.
  std::set<std::string> expected_keys;
};

void PrintTo(const DeleteCase& c, std::ostream* out) {
  *out << c.name;
}

class PreferencesDeleteTest : public PreferencesTest,
                              public ::testing::WithParamInterface<DeleteCase> {};

TEST_P(PreferencesDeleteTest, PersistsAfterSaveAndReopen) {
  // Every key the cases use. A new case with another key has to add it here, or its presence goes
  // unchecked until the row count.
  const std::vector<std::string> all = {"a", "b", "c", "d", "'; DELETE FROM prefs;--"};
  {
    auto prefs = Open();
    prefs->SetInt("a", 1);
    prefs->SetInt("b", 2);
    prefs->SetInt("c", 3);
    ASSERT_TRUE(prefs->Save());
    GetParam().change(*prefs);
    for (const auto& key : all) {
      // Before the second Save, this sees whether pending changes already show in the store's
      // answers.
      EXPECT_EQ(prefs->HasKey(key), GetParam().expected_keys.count(key) > 0) << key;
    }
    ASSERT_TRUE(prefs->Save());
  }
  auto reopened = Open();
  for (const auto& key : all) {
    EXPECT_EQ(reopened->HasKey(key), GetParam().expected_keys.count(key) > 0) << key;
  }
  // Catches a row left behind under a key that `all` does not list.
  EXPECT_EQ(RawDatabase(file()).RowCount(), static_cast<int>(GetParam().expected_keys.size()));
}

// The cases mix changes that are still pending with rows already saved, because their order
// decides the result. The lambdas capture nothing, so they convert to the plain function pointer
// in DeleteCase.
INSTANTIATE_TEST_SUITE_P(
    Cases, PreferencesDeleteTest,
    ::testing::Values(
        DeleteCase{"DeleteSavedKey", [](Preferences& p) { p.DeleteKey("b"); }, {"a", "c"}},
        DeleteCase{"DeleteAbsentKey",
                   [](Preferences& p) { p.DeleteKey("'; DELETE FROM prefs;--"); },
                   {"a", "b", "c"}},
        DeleteCase{"SetThenDeleteUnsavedKey",
                   [](Preferences& p) {
                     // "d" never reached the file, so the delete has to cancel the pending set.
                     p.SetInt("d", 4);
                     p.DeleteKey("d");
                   },
                   {"a", "b", "c"}},
        DeleteCase{"DeleteThenSetAgain",
                   [](Preferences& p) {
                     // The later set must win over the pending delete, or "a" would vanish at the
                     // next save.
                     p.DeleteKey("a");
                     p.SetInt("a", 10);
                   },
                   {"a", "b", "c"}},
        DeleteCase{"DeleteAll", [](Preferences& p) { p.DeleteAll(); }, {}},
        DeleteCase{"DeleteAllThenSet",
                   [](Preferences& p) {
                     // DeleteAll must drop this pending set as well as the saved rows, while the
                     // set after it survives: "c" alone is left.
                     p.SetInt("d", 4);
                     p.DeleteAll();
                     p.SetInt("c", 30);
                   },
                   {"c"}},
        DeleteCase{"SetThenDeleteAllTwice",
                   [](Preferences& p) {
                     p.DeleteAll();
                     p.SetInt("d", 4);
                     p.DeleteAll();
                   },
                   {}}),
    [](const ::testing::TestParamInfo<DeleteCase>& info) { return std::string(info.param.name); });

TEST_F(PreferencesTest, OnlySaveWrites) {
  {
    auto prefs = Open();
    prefs->SetInt("kept", 1);
    prefs->SetString("deleted", "x");
    ASSERT_TRUE(prefs->Save());
    // These three changes are dropped with the store at the end of the block: closing must not
    // save them.
    prefs->SetInt("kept", 2);
    prefs->SetInt("unsaved", 3);
    prefs->DeleteKey("deleted");
  }
  {
    auto reopened = Open();
    EXPECT_EQ(reopened->GetInt("kept"), 1);
    EXPECT_EQ(reopened->GetString("deleted"), "x");
    EXPECT_FALSE(reopened->HasKey("unsaved"));
    // The same check for a pending DeleteAll, which must leave the file as it was.
    reopened->DeleteAll();
  }
  auto again = Open();
  EXPECT_EQ(again->GetInt("kept"), 1);
  EXPECT_TRUE(again->HasKey("deleted"));
}

TEST_F(PreferencesTest, SaveWritesOnlyWhatChanged) {
  auto prefs = Open();
  prefs->SetInt("mine", 1);
  prefs->SetInt("theirs", 1);
  ASSERT_TRUE(prefs->Save());
  // A row changed behind the store's back shows whether Save rewrote everything.
  ASSERT_EQ(RawDatabase(file()).Exec("UPDATE prefs SET ival = 99 WHERE key = 'theirs'"), SQLITE_OK);
  // Only "mine" is pending now. Rewriting the whole table would put 1 back into "theirs" and lose
  // the 99.
  prefs->SetInt("mine", 2);
  ASSERT_TRUE(prefs->Save());
  prefs.reset();

  auto reopened = Open();
  EXPECT_EQ(reopened->GetInt("mine"), 2);
  EXPECT_EQ(reopened->GetInt("theirs"), 99);
}

// A save uses the statements the first save prepared: a change of the file's schema by another
// connection between saves (which voids prepared statements) must not lose the next save.
TEST_F(PreferencesTest, SavesAfterTheSchemaChangedElsewhereStillWrite) {
  auto prefs = Open();
  prefs->SetInt("a", 1);
  prefs->SetString("gone", "x");
  ASSERT_TRUE(prefs->Save());
  ASSERT_EQ(RawDatabase(file()).Exec("CREATE INDEX by_type ON prefs(type)"), SQLITE_OK);
  // One changed row and one deleted row, so both writing and deleting are tried after the schema
  // change.
  prefs->SetInt("a", 2);
  prefs->DeleteKey("gone");
  ASSERT_TRUE(prefs->Save());
  // VACUUM rebuilds the whole database file, a larger disturbance than the index alone.
  ASSERT_EQ(RawDatabase(file()).Exec("DROP INDEX by_type; VACUUM"), SQLITE_OK);
  prefs->SetString("b", "y");
  ASSERT_TRUE(prefs->Save());
  prefs.reset();

  auto reopened = Open();
  EXPECT_EQ(reopened->GetInt("a"), 2);
  EXPECT_FALSE(reopened->HasKey("gone"));
  EXPECT_EQ(reopened->GetString("b"), "y");
}

TEST_F(PreferencesTest, SaveCountsEveryCall) {
  auto prefs = Open();
  auto memory = Preferences::InMemory();
  // The count must go up by one per call for a store on disk and one in memory alike, whether or
  // not anything was pending.
  for (Preferences* p : {prefs.get(), memory.get()}) {
    EXPECT_EQ(p->save_count(), 0);
    EXPECT_TRUE(p->Save());  // nothing changed
    p->SetInt("a", 1);
    EXPECT_TRUE(p->Save());
    EXPECT_TRUE(p->Save());
    EXPECT_EQ(p->save_count(), 3);
  }
  // The count belongs to the object, not to the file.
  EXPECT_EQ(Open()->save_count(), 0);
}

// Save must be all or nothing, and a failure must keep the pending changes for another try.
TEST_F(PreferencesTest, FailedSaveRollsBackAndTheNextSaveRetries) {
  auto prefs = Open();
  prefs->SetInt("a", 1);
  prefs->SetInt("b", 2);
  ASSERT_TRUE(prefs->Save());

  RawDatabase other(file());
  // Holding the write lock elsewhere makes the store's transaction fail without timing games.
  ASSERT_EQ(other.Exec("BEGIN IMMEDIATE"), SQLITE_OK);
  // Leaves three kinds of work pending: removing the saved rows, writing "a" again and adding "c".
  prefs->DeleteAll();
  prefs->SetInt("a", 10);
  prefs->SetString("c", "new");
  Status failed = prefs->Save();
  EXPECT_FALSE(failed);
  EXPECT_EQ(failed.error().code, ErrorCode::IoError);
  // rfind with position 0 can match only at the start, so this asks whether the message begins
  // with the prefix.
  EXPECT_EQ(failed.error().message.rfind("Preferences: ", 0), 0u) << failed.error().message;
  // The failed call counts too: one good save and one failed one make 2.
  EXPECT_EQ(prefs->save_count(), 2);
  // Memory keeps the new state while the file keeps the old.
  EXPECT_EQ(prefs->GetInt("a"), 10);
  EXPECT_FALSE(prefs->HasKey("b"));
  // The file still has "a" and "b", so nothing of the failed save stayed in it.
  EXPECT_EQ(other.RowCount(), 2);
  // Releases the write lock, without which the next Save would fail in the same way.
  ASSERT_EQ(other.Exec("ROLLBACK"), SQLITE_OK);

  // Nothing is set again before this call, so what it writes, the removal of "b" included, must
  // come from the changes kept since the failure.
  EXPECT_TRUE(prefs->Save());
  EXPECT_EQ(prefs->save_count(), 3);
  prefs.reset();
  auto reopened = Open();
  EXPECT_EQ(reopened->GetInt("a"), 10);
  EXPECT_FALSE(reopened->HasKey("b"));
  EXPECT_EQ(reopened->GetString("c"), "new");
}

// Fills a real store with enough rows to span several pages, then overwrites its second page,
// which keeps the file header valid so only the integrity check can tell.
std::string DamagedDatabase(const fs::path& folder) {
  {
    auto prefs = Preferences::Open(folder);
    for (int i = 0; i < 200; ++i)
      prefs->SetString("key" + std::to_string(i), std::string(100, 'v'));
    EXPECT_TRUE(prefs->Save());
  }
  // The store was closed at the end of the block above. SQLite then folds the write-ahead log into
  // the main file, so the rows are in the bytes read here.
  std::string bytes = ReadFile(folder / Preferences::kFileName);
  constexpr size_t kPageSize = 4096;
  // 200 values of 100 bytes are 20000 bytes, well over three pages, so the second page is sure to
  // exist.
  EXPECT_GT(bytes.size(), 3 * kPageSize);
  // Covers bytes 4096 to 8191. The cast keeps the low byte: 0xA5 at i = 4096, 0xA4 at 4097.
  for (size_t i = kPageSize; i < 2 * kPageSize; ++i)
    bytes[i] = static_cast<char>(0xA5 ^ i);
  return bytes;
}

std::string RandomBytes() {
  // The fixed seed gives the same bytes on each call, so a test can call this again to get the
  // expected content.
  std::mt19937 random(12345);
  std::string bytes(10000, '\0');
  for (char& c : bytes)
    c = static_cast<char>(random());
  return bytes;
}

// A real database that holds another program's prefs table.
std::string ForeignDatabase(const fs::path& folder) {
  fs::path scratch = folder / "scratch.sqlite";
  {
    RawDatabase db(scratch);
    // The file is sound and the table name matches, but the columns do not, so just looking for a
    // table called prefs would accept it.
    db.Exec("CREATE TABLE prefs(name TEXT, data BLOB)");
    db.Exec("INSERT INTO prefs VALUES('x', 'y')");
  }
  // The connection is closed by now, so the file is complete and can be removed after reading.
  std::string bytes = ReadFile(scratch);
  fs::remove(scratch);
  return bytes;
}

// `make` returns the bytes to put in place of the store's file. It may use the folder for its
// work.
struct CorruptCase {
  const char* name;
  std::string (*make)(const fs::path& folder);
};

void PrintTo(const CorruptCase& c, std::ostream* out) {
  *out << c.name;
}

class PreferencesCorruptTest : public PreferencesTest,
                               public ::testing::WithParamInterface<CorruptCase> {};

TEST_P(PreferencesCorruptTest, FileIsKeptAsideAndAFreshStoreWorks) {
  const std::string bytes = GetParam().make(folder_);
  // Puts the bytes under the store's own name, over the file that DamagedDatabase leaves there.
  WriteFile(file(), bytes);
  const fs::path aside = folder_ / "prefs.sqlite.corrupt-1";

  LogCapture capture;
  auto prefs = Open();
  auto errors = capture.Entries(LogLevel::Error);
  // An ASSERT, because the lines below read errors[0].
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].message.rfind("Preferences: ", 0), 0u) << errors[0].message;
  EXPECT_NE(errors[0].message.find(aside.string()), std::string::npos) << errors[0].message;
  // The first reason the check found, on one line: no heading, no list of every damaged cell.
  EXPECT_EQ(errors[0].message.find('\n'), std::string::npos) << errors[0].message;
  EXPECT_EQ(errors[0].message.find("***"), std::string::npos) << errors[0].message;
  // Compared as a whole so a mismatch does not print kilobytes of binary.
  EXPECT_TRUE(ReadFile(aside) == bytes) << "kept file differs from the corrupt one";

  // DamagedDatabase saved a "key1"; the fresh store must not have taken over any of the old
  // content.
  EXPECT_FALSE(prefs->HasKey("key1"));
  prefs->SetString("fresh", "works");
  ASSERT_TRUE(prefs->Save());
  prefs.reset();

  capture.Clear();
  // The second open must find a good file: no error, and nothing moved aside again.
  auto reopened = Open();
  EXPECT_EQ(reopened->GetString("fresh"), "works");
  EXPECT_TRUE(capture.Entries(LogLevel::Error).empty());
  EXPECT_FALSE(fs::exists(folder_ / "prefs.sqlite.corrupt-2"));
}

// TruncatedHeader has the right 16 opening bytes, final zero included, and nothing more, so a
// check of the signature alone would accept it.
INSTANTIATE_TEST_SUITE_P(
    Cases, PreferencesCorruptTest,
    ::testing::Values(
        CorruptCase{"RandomBytes", [](const fs::path&) { return RandomBytes(); }},
        CorruptCase{"TextFile",
                    [](const fs::path&) { return std::string("this is not a database\n"); }},
        CorruptCase{"TruncatedHeader",
                    [](const fs::path&) { return std::string("SQLite format 3\0", 16); }},
        CorruptCase{"DamagedPage", DamagedDatabase}, CorruptCase{"ForeignTable", ForeignDatabase}),
    [](const ::testing::TestParamInfo<CorruptCase>& info) { return std::string(info.param.name); });

TEST_F(PreferencesTest, CorruptFileTakesTheFirstFreeNumberWithItsJournals) {
  // Numbers 1 and 3 are taken, so the gap at 2 must be used and neither older file overwritten.
  WriteFile(folder_ / "prefs.sqlite.corrupt-1", "older");
  WriteFile(folder_ / "prefs.sqlite.corrupt-3", "older still");
  WriteFile(file(), RandomBytes());
  // Side files that SQLite would pair with prefs.sqlite by name. Left in place, they would sit
  // beside the fresh store.
  WriteFile(folder_ / "prefs.sqlite-wal", "stale log");
  WriteFile(folder_ / "prefs.sqlite-shm", "stale index");

  LogCapture capture;
  auto prefs = Open();
  EXPECT_EQ(capture.Count("prefs.sqlite.corrupt-2"), 1);
  EXPECT_EQ(ReadFile(folder_ / "prefs.sqlite.corrupt-1"), "older");
  EXPECT_TRUE(ReadFile(folder_ / "prefs.sqlite.corrupt-2") == RandomBytes());
  // The suffix comes after the number, so the kept database and its log still match by SQLite's
  // naming.
  EXPECT_EQ(ReadFile(folder_ / "prefs.sqlite.corrupt-2-wal"), "stale log");
  // SQLite rebuilds the shared-memory index on open, so only its move can be checked.
  EXPECT_TRUE(fs::exists(folder_ / "prefs.sqlite.corrupt-2-shm"));
  prefs->SetInt("a", 1);
  EXPECT_TRUE(prefs->Save());
}

// A place where no store file can be opened or created.
struct UnusableCase {
  const char* name;
  // Returns the folder to open, after spoiling it under `root`.
  fs::path (*make)(const fs::path& root);
};

void PrintTo(const UnusableCase& c, std::ostream* out) {
  *out << c.name;
}

class PreferencesUnusableTest : public PreferencesTest,
                                public ::testing::WithParamInterface<UnusableCase> {};

TEST_P(PreferencesUnusableTest, StoreWorksInMemoryOnly) {
  const fs::path folder = GetParam().make(folder_);
  // Taken after `make` has spoiled the folder and before the store is opened, so a difference
  // later is the store's doing.
  const auto before = FolderContents(folder_);

  LogCapture capture;
  auto prefs = Preferences::Open(folder);
  auto errors = capture.Entries(LogLevel::Error);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].message.rfind("Preferences: ", 0), 0u) << errors[0].message;

  prefs->SetInt("a", 1);
  prefs->SetString("b", "two");
  // Save reports success even though nothing can reach the disk, and both calls are counted.
  EXPECT_TRUE(prefs->Save());
  EXPECT_TRUE(prefs->Save());
  EXPECT_EQ(prefs->save_count(), 2);
  EXPECT_EQ(prefs->GetInt("a"), 1);
  EXPECT_EQ(prefs->GetString("b"), "two");
  EXPECT_EQ(FolderContents(folder_), before);
}

INSTANTIATE_TEST_SUITE_P(Cases, PreferencesUnusableTest,
                         ::testing::Values(UnusableCase{"FolderIsAFile",
                                                        [](const fs::path& root) {
                                                          WriteFile(root / "file", "x");
                                                          return root / "file";
                                                        }},
                                           UnusableCase{"FolderBelowAFile",
                                                        [](const fs::path& root) {
                                                          WriteFile(root / "file", "x");
                                                          // The parent is a regular file, so this folder
                                                          // cannot be created.
                                                          return root / "file" / "data";
                                                        }},
                                           UnusableCase{"StoreFileIsAFolder",
                                                        [](const fs::path& root) {
                                                          // A folder sits under the name the store's file
                                                          // should have, so the data folder is fine but the
                                                          // database cannot be opened.
                                                          fs::create_directories(root / "data" /
                                                                                 "prefs.sqlite");
                                                          return root / "data";
                                                        }}),
                         [](const ::testing::TestParamInfo<UnusableCase>& info) {
                           return std::string(info.param.name);
                         });

// Runs `body` as a user who may not write where the permission bits say so. Root ignores those
// bits, so as root the body runs in a child process that has become the user "nobody".
void AsOrdinaryUser(const std::function<void()>& body) {
  // An ordinary user is already bound by the permission bits, so no child process is needed.
  if (::geteuid() != 0) {
    body();
    return;
  }
  const pid_t child = ::fork();
  ASSERT_NE(child, -1);
  if (child == 0) {
    constexpr uid_t kNobody = 65534;
    // The order matters: groups go first, because a process that has given up root may no longer
    // change them. Setting the real, effective and saved ids together leaves no way back to root.
    if (::setgroups(0, nullptr) != 0 || ::setresgid(kNobody, kNobody, kNobody) != 0 ||
        ::setresuid(kNobody, kNobody, kNobody) != 0) {
      // Exit code 3 makes the parent's check of the status fail, so the test does not pass without
      // having run.
      std::fprintf(stderr, "cannot become the user nobody\n");
      ::_exit(3);
    }
    body();
    // Expectations that fail here are recorded in the child's memory alone, so the exit code
    // carries the result to the parent. _exit does not flush stdio, hence the flush; it also skips
    // destructors, so the child does not remove the folder the parent still uses.
    std::fflush(nullptr);
    ::_exit(::testing::Test::HasFailure() ? 1 : 0);
  }
  int status = 0;
  // Waits for the child, so the caller's checks of the file come after the body has finished.
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status)) << "the reader died";
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the reader's expectations failed (above)";
}

struct UnwritableCase {
  const char* name;
  // Takes writing away from the store in `folder` (with the last save left in its log when
  // `crashed`).
  void (*make)(const fs::path& folder);
  bool crashed;
};

void PrintTo(const UnwritableCase& c, std::ostream* out) {
  *out << c.name;
}

class PreferencesUnwritableTest : public PreferencesTest,
                                  public ::testing::WithParamInterface<UnwritableCase> {
 protected:
  // Runs before folder_ is destroyed, while the permissions can still be put back. The error_code
  // form does not throw if that fails.
  void TearDown() override {
    // Writable again, so the folder can be removed.
    std::error_code ec;
    fs::permissions(folder_, fs::perms::owner_all, fs::perm_options::add, ec);
    PreferencesTest::TearDown();
  }
};

TEST_P(PreferencesUnwritableTest, SavedValuesAreReadAndTheFileIsLeftAlone) {
  {
    auto prefs = Open();
    prefs->SetInt("CurrentLanguage", 10);
    prefs->SetString("progress", "saved");
    ASSERT_TRUE(prefs->Save());
  }
  if (GetParam().crashed) {
    // A run that saved once more and died before closing leaves that save in the log.
    const pid_t child = ::fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
      auto prefs = Open();
      // The child leaves through _exit, so the store is never closed and SQLite gets no chance to
      // fold the log into the main file.
      prefs->SetString("progress", "newest");
      ::_exit(prefs->Save() ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    // Without the log the crashed case would test nothing new, so its presence is checked first.
    ASSERT_TRUE(fs::exists(folder_ / "prefs.sqlite-wal"));
  }
  GetParam().make(folder_);
  // The reference for the checks at the end, taken once the setup and the permission changes are
  // done.
  const std::string bytes = ReadFile(file());
  const auto contents = FolderContents(folder_);

  AsOrdinaryUser([&] {
    // The capture has to be made inside the body: as root this runs in a child, whose log entries
    // the parent cannot see.
    LogCapture capture;
    auto prefs = Open();
    auto errors = capture.Entries(LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].message.rfind("Preferences: cannot write " + file().string() + " (", 0), 0u)
        << errors[0].message;
    // The start and the end of the message are fixed; the reason in the parentheses between them
    // is left open, as it may differ by case.
    EXPECT_TRUE(errors[0].message.ends_with(
        "); the saved preferences are read, but changes will not be kept"))
        << errors[0].message;
    EXPECT_EQ(prefs->GetInt("CurrentLanguage"), 10);
    // "newest" stands only in the log, so in the crashed case the log has to be read although
    // nothing can be written.
    EXPECT_EQ(prefs->GetString("progress"), GetParam().crashed ? "newest" : "saved");

    prefs->SetInt("CurrentLanguage", 2);
    EXPECT_TRUE(prefs->Save());
    EXPECT_TRUE(prefs->Save());
    EXPECT_EQ(prefs->GetInt("CurrentLanguage"), 2) << "changes live on in memory";
    // Two saves follow the open, and neither may repeat the error.
    EXPECT_EQ(capture.Entries(LogLevel::Error).size(), 1u) << "said once";
    EXPECT_TRUE(capture.Entries(LogLevel::Warning).empty());
  });
  EXPECT_TRUE(ReadFile(file()) == bytes) << "the file was written";
  // In the folder that is writable, SQLite could have added its log and index; no new name may
  // appear.
  EXPECT_EQ(FolderContents(folder_), contents);
}

// Sets exactly these bits, replacing the old ones rather than adding to them.
void Chmod(const fs::path& path, fs::perms perms) {
  fs::permissions(path, perms, fs::perm_options::replace);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PreferencesUnwritableTest,
    ::testing::Values(
        UnwritableCase{"ReadOnlyFolder",
                       [](const fs::path& folder) {
                         // Others may read the file but not write it. For its owner the file stays
                         // writable, and the folder's 0555 is what stops new files such as the
                         // log.
                         Chmod(folder / "prefs.sqlite", fs::perms(0644));
                         Chmod(folder, fs::perms(0555));
                       },
                       false},
        UnwritableCase{"ReadOnlyFileInAWritableFolder",
                       [](const fs::path& folder) {
                         // The reverse: new files could be made beside the store, but the database
                         // itself refuses writing.
                         Chmod(folder / "prefs.sqlite", fs::perms(0444));
                         Chmod(folder, fs::perms(0777));
                       },
                       false},
        UnwritableCase{
            "ReadOnlyFolderWithTheLastSaveInTheLog",
            [](const fs::path& folder) {
              // These side files exist because the crashed run never closed its store. They stay
              // readable, so its last save can be found.
              for (const char* name : {"prefs.sqlite", "prefs.sqlite-wal", "prefs.sqlite-shm"}) {
                Chmod(folder / name, fs::perms(0444));
              }
              Chmod(folder, fs::perms(0555));
            },
            true}),
    [](const ::testing::TestParamInfo<UnwritableCase>& info) {
      return std::string(info.param.name);
    });

TEST_F(PreferencesTest, InMemoryNeverTouchesTheDisk) {
  // A store that wrongly used a relative path would land in the working folder.
  const fs::path previous = fs::current_path();
  // The working folder belongs to the whole process, so it is put back below, once the store is
  // gone, for the tests that follow.
  fs::current_path(folder_);
  {
    LogCapture capture;
    auto prefs = Preferences::InMemory();
    prefs->SetInt("a", 1);
    prefs->DeleteAll();
    prefs->SetString("b", "two");
    EXPECT_TRUE(prefs->Save());
    EXPECT_EQ(prefs->GetString("b"), "two");
    EXPECT_FALSE(prefs->HasKey("a"));
    EXPECT_TRUE(prefs->file().empty());
    // No entry at any level: running without a file was asked for here, so it is not reported as
    // trouble.
    EXPECT_TRUE(capture.Entries().empty());
  }
  fs::current_path(previous);
  EXPECT_TRUE(FolderContents(folder_).empty());
}

// A store made now is set up in its file itself, not only in its log, before anything is saved:
// a power cut after a save could otherwise leave an empty file, beside which the log is thrown
// away unread.
TEST_F(PreferencesTest, AStoreMadeNowStandsInItsFileBeforeItsFirstSave) {
  auto prefs = Open();
  // Read while the store is still open. Closing it would fold the log into the file and hide a
  // setup that stood in the log alone.
  const std::string bytes = ReadFile(file());
  // An SQLite header is 100 bytes long; this also guards the indexing of bytes 18 and 19.
  ASSERT_GE(bytes.size(), 100u);
  EXPECT_EQ(bytes.substr(0, 16), std::string("SQLite format 3\0", 16));
  // The write and read versions of the header: 2 is the write-ahead log.
  EXPECT_EQ(bytes[18], 2);
  EXPECT_EQ(bytes[19], 2);
  // An immutable reader reads the file alone, never the log.
  sqlite3* db = nullptr;
  // The URI flag is needed for SQLite to treat "?immutable=1" as a setting and not as part of the
  // file name.
  ASSERT_EQ(sqlite3_open_v2(("file:" + file().string() + "?immutable=1").c_str(), &db,
                            SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr),
            SQLITE_OK);
  // The query succeeds only if the prefs table is already in the main file.
  EXPECT_EQ(sqlite3_exec(db, "SELECT count(*) FROM prefs", nullptr, nullptr, nullptr), SQLITE_OK)
      << sqlite3_errmsg(db);
  sqlite3_close(db);

  prefs->SetInt("a", 1);
  ASSERT_TRUE(prefs->Save());
  prefs.reset();
  EXPECT_EQ(Open()->GetInt("a"), 1);
}

TEST_F(PreferencesTest, OpenCreatesMissingFolders) {
  // Two levels are missing, so creating just the last folder would not be enough.
  const fs::path nested = folder_ / "a" / "b";
  {
    auto prefs = Preferences::Open(nested);
    prefs->SetInt("a", 1);
    ASSERT_TRUE(prefs->Save());
    EXPECT_EQ(prefs->file(), nested / Preferences::kFileName);
  }
  EXPECT_EQ(Preferences::Open(nested)->GetInt("a"), 1);
}

}  // namespace
}  // namespace engine
