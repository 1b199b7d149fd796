#include "engine/io/preferences.h"

#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <system_error>
#include <type_traits>
#include <utility>

#include "engine/io/write_limit.h"
#include "engine/log.h"
#include "engine/math/utf8.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

// Row types; they equal the index of the value's alternative so reading and writing agree.
constexpr int kTypeInt = 0;
constexpr int kTypeFloat = 1;
constexpr int kTypeString = 2;

constexpr const char* kSelectAll = "SELECT key, type, ival, fval, sval FROM prefs";

class Statement {
 public:
  Statement(sqlite3* db, const char* sql) {
    rc_ = sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr);
  }
  ~Statement() { sqlite3_finalize(stmt_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  bool prepared() const { return rc_ == SQLITE_OK; }
  int prepare_rc() const { return rc_; }
  // Steps to the next row: SQLITE_ROW, SQLITE_DONE, or the failure's code, a failed prepare's
  // too.
  int Step() { return prepared() ? sqlite3_step(stmt_) : rc_; }
  sqlite3_stmt* get() const { return stmt_; }

 private:
  sqlite3_stmt* stmt_ = nullptr;
  int rc_ = SQLITE_OK;
};

// SQLite only promises to keep well-formed UTF-8 as TEXT; anything else goes in as a BLOB so
// every byte comes back. The same bytes always bind the same way, so keys still match.
int BindBytes(sqlite3_stmt* stmt, int index, std::string_view bytes) {
  // A null pointer would bind NULL, and an empty string must stay an empty string.
  const char* data = bytes.empty() ? "" : bytes.data();
  if (IsValidUtf8(bytes)) {
    return sqlite3_bind_text(stmt, index, data, static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
  }
  return sqlite3_bind_blob(stmt, index, data, static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
}

std::string ColumnBytes(sqlite3_stmt* stmt, int column) {
  // Reading as a blob returns the stored bytes of TEXT and BLOB alike, without conversion.
  const void* data = sqlite3_column_blob(stmt, column);
  int size = sqlite3_column_bytes(stmt, column);
  if (data == nullptr || size <= 0)
    return {};
  return std::string(static_cast<const char*>(data), static_cast<size_t>(size));
}

bool IsCorruptCode(int rc) {
  int primary = rc & 0xFF;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

std::string Describe(sqlite3* db, int rc) {
  std::string text = sqlite3_errstr(rc);
  if (db != nullptr) {
    std::string detail = sqlite3_errmsg(db);
    if (!detail.empty() && detail != text)
      text += " (" + detail + ")";
  }
  return text;
}

// Why a save failed, in the words of the limit that stopped it when there is one.
std::string WhySaveFailed(sqlite3* db, int rc, const fs::path& file) {
  const int primary = rc & 0xff;
  if (primary == SQLITE_FULL)
    return "the disk is full";
  if (primary == SQLITE_IOERR) {
    if (std::optional<std::string> limit = WriteLimitReached(file))
      return *limit;
  }
  return Describe(db, rc);
}

// The first line of an integrity report that is not a "*** in database main ***" heading.
std::string FirstReason(std::string_view report) {
  while (!report.empty()) {
    const size_t end = std::min(report.find('\n'), report.size());
    const std::string_view line = report.substr(0, end);
    if (!line.empty() && line.substr(0, 4) != "*** ")
      return std::string(line);
    report.remove_prefix(std::min(end + 1, report.size()));
  }
  return "no reason given";
}

// A file name as an SQLite URI ("file:" and the path, percent-encoded where it must be), so
// open parameters can follow it.
std::string FileUri(const fs::path& file) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string uri = "file:";
  for (const char c : file.string()) {
    const auto byte = static_cast<unsigned char>(c);
    const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                       std::string_view("/-._~").find(c) != std::string_view::npos;
    if (plain) {
      uri += c;
    } else {
      uri += '%';
      uri += kHex[byte >> 4];
      uri += kHex[byte & 0xF];
    }
  }
  return uri;
}

fs::path Sibling(const fs::path& file, std::string_view suffix) {
  fs::path result = file;
  result += suffix;
  return result;
}

bool AnyExists(const fs::path& file) {
  std::error_code ec;
  for (std::string_view suffix : {"", "-wal", "-shm"}) {
    if (fs::symlink_status(Sibling(file, suffix), ec).type() != fs::file_type::not_found) {
      return true;
    }
  }
  return false;
}

// Moves `file` and the journal files SQLite keeps next to it to the first free
// "<file>.corrupt-<n>", so the damaged data stays available for a look later.
Result<fs::path> MoveAside(const fs::path& file) {
  fs::path aside;
  for (int n = 1;; ++n) {
    aside = Sibling(file, ".corrupt-" + std::to_string(n));
    if (!AnyExists(aside))
      break;
  }
  std::error_code ec;
  fs::rename(file, aside, ec);
  if (ec) {
    return Error{ErrorCode::IoError,
                 "cannot rename " + file.string() + " to " + aside.string() + ": " + ec.message()};
  }
  // The journal files belong to the damaged data; left in place, SQLite would replay them into
  // the fresh store.
  for (std::string_view suffix : {"-wal", "-shm"}) {
    fs::path journal = Sibling(file, suffix);
    if (fs::symlink_status(journal, ec).type() == fs::file_type::not_found)
      continue;
    fs::rename(journal, Sibling(aside, suffix), ec);
    if (ec)
      fs::remove(journal, ec);
  }
  return aside;
}

}  // namespace

struct Preferences::Database {
  using Values = std::map<std::string, Value, std::less<>>;
  static_assert(std::is_same_v<std::variant_alternative_t<kTypeInt, Value>, int> &&
                std::is_same_v<std::variant_alternative_t<kTypeFloat, Value>, float> &&
                std::is_same_v<std::variant_alternative_t<kTypeString, Value>, std::string>);

  sqlite3* handle = nullptr;
  // The save's statements, prepared at the first save and used again by every later one (a
  // level saves a dozen times; each preparation parses the SQL anew). Only prepared ones are kept.
  std::unique_ptr<Statement> begin, commit, upsert, erase;

  ~Database() {
    begin.reset();
    commit.reset();
    upsert.reset();
    erase.reset();
    sqlite3_close_v2(handle);
  }

  // Runs the kept statement `slot` of `sql`, which takes no values and returns no rows.
  int Run(std::unique_ptr<Statement>& slot, const char* sql) {
    int rc = SQLITE_OK;
    sqlite3_stmt* stmt = Prepared(slot, sql, rc);
    if (!stmt)
      return rc;
    rc = sqlite3_step(stmt);
    sqlite3_reset(stmt);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
  }

  // The kept statement `slot`, prepared from `sql` when it is not yet; null with `rc` set when
  // the preparation fails (it is tried again at the next save).
  sqlite3_stmt* Prepared(std::unique_ptr<Statement>& slot, const char* sql, int& rc) {
    if (!slot) {
      auto statement = std::make_unique<Statement>(handle, sql);
      if (!statement->prepared()) {
        rc = statement->prepare_rc();
        return nullptr;
      }
      slot = std::move(statement);
    }
    return slot->get();
  }

  // ReadOnly also reads a write-ahead log beside the file, which needs SQLite's index file
  // beside it (made when missing); Immutable reads the file alone and touches nothing else.
  enum class Access { ReadWrite, ReadOnly, Immutable };

  // Opens `file` and reads every row into `values`. The error's code tells damaged data
  // (ErrorCode::Corrupt, worth keeping aside) from a file that cannot be used at all. Opened
  // for reading only, nothing is written: not the file, nor any file beside it.
  static Result<std::unique_ptr<Database>> Open(const fs::path& file, Values& values,
                                                Access access);

  Status Exec(const char* sql) {
    char* message = nullptr;
    int rc = sqlite3_exec(handle, sql, nullptr, nullptr, &message);
    std::string text = message != nullptr ? message : sqlite3_errstr(rc);
    sqlite3_free(message);
    if (rc == SQLITE_OK)
      return {};
    return Error{IsCorruptCode(rc) ? ErrorCode::Corrupt : ErrorCode::IoError, text};
  }

  Error Fail(int rc) const {
    return Error{IsCorruptCode(rc) ? ErrorCode::Corrupt : ErrorCode::IoError, Describe(handle, rc)};
  }
};

Result<std::unique_ptr<Preferences::Database>> Preferences::Database::Open(const fs::path& file,
                                                                           Values& values,
                                                                           Access access) {
  auto db = std::make_unique<Database>();
  const bool writing = access == Access::ReadWrite;
  int rc = SQLITE_OK;
  if (writing) {
    rc = sqlite3_open_v2(file.c_str(), &db->handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                         nullptr);
  } else {
    const char* mode = access == Access::ReadOnly ? "?mode=ro" : "?immutable=1";
    rc = sqlite3_open_v2((FileUri(file) + mode).c_str(), &db->handle,
                         SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
  }
  if (rc != SQLITE_OK)
    return db->Fail(rc);
  sqlite3_extended_result_codes(db->handle, 1);
  // SQLite quietly opens a file it may not write for reading only; saves would then fail one
  // by one.
  if (writing && sqlite3_db_readonly(db->handle, "main") == 1)
    return Error{ErrorCode::IoError, "the file is read-only"};
  // Closing would otherwise checkpoint and delete the -wal file, which belongs to the evidence
  // if the file turns out to be damaged.
  sqlite3_db_config(db->handle, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);

  // The checks run before anything writes, so a damaged file is kept aside as it was found.
  {
    // One problem is enough to know; SQLite heads the list with a line naming the database.
    Statement check(db->handle, "PRAGMA quick_check(1)");
    if ((rc = check.Step()) != SQLITE_ROW)
      return db->Fail(rc);
    std::string verdict = ColumnBytes(check.get(), 0);
    if (verdict != "ok")
      return Error{ErrorCode::Corrupt, "quick_check: " + FirstReason(verdict)};
  }
  bool has_table = false;
  {
    Statement exists(db->handle,
                     "SELECT 1 FROM sqlite_schema WHERE type = 'table' AND name = 'prefs'");
    rc = exists.Step();
    if (rc != SQLITE_ROW && rc != SQLITE_DONE)
      return db->Fail(rc);
    has_table = rc == SQLITE_ROW;
    if (has_table) {
      Statement columns(db->handle, kSelectAll);
      // A prefs table without our columns is another program's data: keep it aside too.
      if (!columns.prepared())
        return Error{ErrorCode::Corrupt, Describe(db->handle, columns.prepare_rc())};
    }
  }

  if (writing) {
    // A file made now holds nothing a power cut could take, so it is set up without waiting for
    // the disk at each step (seven syncs of the file, its journals and the folder) and put on the
    // disk whole by one checkpoint before any save is written.
    bool made_now = false;
    {
      Statement pages(db->handle, "PRAGMA page_count");
      if ((rc = pages.Step()) != SQLITE_ROW)
        return db->Fail(rc);
      made_now = sqlite3_column_int64(pages.get(), 0) == 0;
    }
    // A save that reported success has to survive a power cut, not only a crash. A file made
    // now also switches to the log below through a journal kept in memory: the rollback journal
    // file SQLite would make and delete for the switch guards nothing.
    if (auto status = db->Exec(made_now ? "PRAGMA synchronous=OFF; PRAGMA journal_mode=MEMORY"
                                        : "PRAGMA synchronous=FULL");
        !status) {
      return status.error();
    }
    // With a write-ahead log a save that dies halfway leaves the last committed state intact.
    Statement wal(db->handle, "PRAGMA journal_mode=WAL");
    if ((rc = wal.Step()) != SQLITE_ROW)
      return db->Fail(rc);
    std::string mode = ColumnBytes(wal.get(), 0);
    // Done with, so that it holds nothing the checkpoint below would wait for.
    sqlite3_reset(wal.get());
    if (mode != "wal") {
      Log::Warning("Preferences: " + file.string() + " runs in journal mode '" + mode +
                   "' instead of wal");
    }
    // fval has no declared type because a REAL column stores whole numbers as integers, which
    // turns -0.0 into 0.
    if (auto status = db->Exec("CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, "
                               "type INTEGER NOT NULL, ival INTEGER, fval, sval TEXT)");
        !status) {
      return status.error();
    }
    if (made_now) {
      if (auto status = db->Exec("PRAGMA synchronous=FULL"); !status)
        return status.error();
      if (auto status = db->Exec("PRAGMA wal_checkpoint(FULL)"); !status)
        return status.error();
    }
  } else if (!has_table) {
    values.clear();
    return db;
  }

  Statement select(db->handle, kSelectAll);
  if (!select.prepared())
    return db->Fail(select.prepare_rc());
  Values loaded;
  int skipped = 0;
  while ((rc = sqlite3_step(select.get())) == SQLITE_ROW) {
    sqlite3_stmt* row = select.get();
    std::string key = ColumnBytes(row, 0);
    switch (sqlite3_column_int(row, 1)) {
      case kTypeInt: {
        sqlite3_int64 value = sqlite3_column_int64(row, 2);
        if (sqlite3_column_type(row, 2) != SQLITE_INTEGER ||
            value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
          ++skipped;
          continue;
        }
        loaded.insert_or_assign(std::move(key), static_cast<int>(value));
        break;
      }
      case kTypeFloat:
        // SQLite stores NaN as NULL.
        loaded.insert_or_assign(std::move(key),
                                sqlite3_column_type(row, 3) == SQLITE_NULL
                                    ? std::numeric_limits<float>::quiet_NaN()
                                    : static_cast<float>(sqlite3_column_double(row, 3)));
        break;
      case kTypeString:
        loaded.insert_or_assign(std::move(key), ColumnBytes(row, 4));
        break;
      default:
        ++skipped;
        break;
    }
  }
  if (rc != SQLITE_DONE)
    return db->Fail(rc);
  if (skipped > 0) {
    Log::Warning("Preferences: skipped " + std::to_string(skipped) + " unreadable entries in " +
                 file.string());
  }
  values = std::move(loaded);
  sqlite3_db_config(db->handle, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  return db;
}

Preferences::Preferences() = default;
Preferences::~Preferences() = default;

std::unique_ptr<Preferences> Preferences::InMemory() {
  return std::unique_ptr<Preferences>(new Preferences());
}

std::unique_ptr<Preferences> Preferences::Open(const fs::path& folder) {
  auto prefs = InMemory();
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (!ec && !fs::is_directory(folder, ec))
    ec = std::make_error_code(std::errc::not_a_directory);
  if (ec) {
    Log::Error("Preferences: cannot use folder " + folder.string() + " (" + ec.message() +
               "); preferences are kept in memory only");
    return prefs;
  }

  fs::path file = folder / kFileName;
  using Access = Database::Access;
  auto opened = Database::Open(file, prefs->values_, Access::ReadWrite);
  if (!opened && opened.error().code != ErrorCode::Corrupt) {
    // Making the store, or opening it with its log and index file, writes to the disk.
    if (std::optional<std::string> limit = WriteLimitReached(file))
      opened = Error{opened.error().code, *limit};
  }
  if (!opened && opened.error().code == ErrorCode::Corrupt) {
    std::string reason = opened.error().message;
    auto aside = MoveAside(file);
    if (!aside) {
      Log::Error("Preferences: " + file.string() + " is corrupt (" + reason +
                 ") and could not be kept aside: " + aside.error().message +
                 "; preferences are kept in memory only");
      return prefs;
    }
    Log::Error("Preferences: " + file.string() + " is corrupt (" + reason + "); kept it as " +
               aside->string() + " and started a fresh store");
    opened = Database::Open(file, prefs->values_, Access::ReadWrite);
  }
  if (!opened && opened.error().code != ErrorCode::Corrupt && fs::is_regular_file(file, ec)) {
    // A store that cannot be written (a read-only or full disk, a file or folder of another
    // user) still holds the player's saved values: they are read, and the file is left alone.
    const std::string reason = opened.error().message;
    auto read = Database::Open(file, prefs->values_, Access::Immutable);
    if (fs::exists(Sibling(file, "-wal"), ec)) {
      // The log beside the file holds the last saves, which only a reader that may make
      // SQLite's index file sees.
      if (auto with_log = Database::Open(file, prefs->values_, Access::ReadOnly))
        read = std::move(with_log);
    }
    if (read) {
      Log::Error("Preferences: cannot write " + file.string() + " (" + reason +
                 "); the saved preferences are read, but changes will not be kept");
      return prefs;
    }
    if (read.error().code == ErrorCode::Corrupt)
      opened = Error{ErrorCode::Corrupt, reason + ", and it is corrupt: " + read.error().message};
  }
  if (!opened) {
    Log::Error("Preferences: cannot open " + file.string() + " (" + opened.error().message +
               "); preferences are kept in memory only");
    return prefs;
  }
  prefs->db_ = std::move(*opened);
  prefs->file_ = std::move(file);
  return prefs;
}

int Preferences::GetInt(std::string_view key, int fallback) const {
  auto it = values_.find(key);
  if (it == values_.end())
    return fallback;
  const int* value = std::get_if<int>(&it->second);
  return value != nullptr ? *value : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
  auto it = values_.find(key);
  if (it == values_.end())
    return fallback;
  const float* value = std::get_if<float>(&it->second);
  return value != nullptr ? *value : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
  auto it = values_.find(key);
  if (it == values_.end())
    return std::string(fallback);
  const std::string* value = std::get_if<std::string>(&it->second);
  return value != nullptr ? *value : std::string(fallback);
}

void Preferences::SetInt(std::string_view key, int value) {
  values_.insert_or_assign(std::string(key), value);
  MarkChanged(key);
}

void Preferences::SetFloat(std::string_view key, float value) {
  values_.insert_or_assign(std::string(key), value);
  MarkChanged(key);
}

void Preferences::SetString(std::string_view key, std::string_view value) {
  values_.insert_or_assign(std::string(key), std::string(value));
  MarkChanged(key);
}

bool Preferences::HasKey(std::string_view key) const {
  return values_.find(key) != values_.end();
}

void Preferences::DeleteKey(std::string_view key) {
  auto it = values_.find(key);
  if (it == values_.end())
    return;
  values_.erase(it);
  MarkChanged(key);
}

void Preferences::DeleteAll() {
  values_.clear();
  changed_.clear();
  cleared_ = true;
}

void Preferences::MarkChanged(std::string_view key) {
  bool present = HasKey(key);
  auto it = changed_.find(key);
  if (it != changed_.end()) {
    it->second = present;
  } else {
    changed_.emplace(std::string(key), present);
  }
}

Status Preferences::Save() {
  ++save_count_;
  if (db_ == nullptr) {
    changed_.clear();
    cleared_ = false;
    return {};
  }
  if (changed_.empty() && !cleared_)
    return {};

  sqlite3* db = db_->handle;
  auto fail = [&](int rc) -> Status {
    std::string message =
        "Preferences: cannot save to " + file_.string() + ": " + WhySaveFailed(db, rc, file_);
    if (sqlite3_get_autocommit(db) == 0)
      sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    return Error{IsCorruptCode(rc) ? ErrorCode::Corrupt : ErrorCode::IoError, message};
  };

  // IMMEDIATE takes the write lock up front, so the transaction cannot fail halfway for a lock.
  int rc = db_->Run(db_->begin, "BEGIN IMMEDIATE");
  if (rc != SQLITE_OK)
    return fail(rc);
  if (cleared_) {
    rc = sqlite3_exec(db, "DELETE FROM prefs", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK)
      return fail(rc);
  }

  sqlite3_stmt* const upsert =
      db_->Prepared(db_->upsert,
                    "INSERT INTO prefs(key, type, ival, fval, sval) VALUES(?1, ?2, ?3, ?4, ?5) "
                    "ON CONFLICT(key) DO UPDATE SET type = excluded.type, ival = excluded.ival, "
                    "fval = excluded.fval, sval = excluded.sval",
                    rc);
  if (!upsert)
    return fail(rc);
  sqlite3_stmt* const erase = db_->Prepared(db_->erase, "DELETE FROM prefs WHERE key = ?1", rc);
  if (!erase)
    return fail(rc);

  for (const auto& [key, present] : changed_) {
    sqlite3_stmt* stmt = nullptr;
    auto it = values_.find(key);
    if (present && it != values_.end()) {
      stmt = upsert;
      const Value& value = it->second;
      rc = BindBytes(stmt, 1, key);
      if (rc == SQLITE_OK)
        rc = sqlite3_bind_int(stmt, 2, static_cast<int>(value.index()));
      if (rc == SQLITE_OK) {
        if (const int* i = std::get_if<int>(&value)) {
          rc = sqlite3_bind_int(stmt, 3, *i);
        } else if (const float* f = std::get_if<float>(&value)) {
          // The float widened to double is exact, so the value reads back bit for bit.
          rc = sqlite3_bind_double(stmt, 4, static_cast<double>(*f));
        } else {
          rc = BindBytes(stmt, 5, std::get<std::string>(value));
        }
      }
    } else {
      // Deleting a key that was never saved is harmless, so no need to know whether it was.
      stmt = erase;
      rc = BindBytes(stmt, 1, key);
    }
    if (rc == SQLITE_OK)
      rc = sqlite3_step(stmt);
    if (rc == SQLITE_DONE)
      rc = SQLITE_OK;
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    if (rc != SQLITE_OK)
      return fail(rc);
  }

  rc = db_->Run(db_->commit, "COMMIT");
  if (rc != SQLITE_OK)
    return fail(rc);
  changed_.clear();
  cleared_ = false;
  return {};
}

}  // namespace engine
