// The key-value preferences store: integers, floats and strings by key.
//
// Values live in memory; Save() writes what changed since the last save to one SQLite file in
// the data folder, in one transaction, so a crash or kill mid-save never loses or corrupts what
// was saved before. A corrupt file is kept aside under a new name and a fresh store is started,
// with an error in the log. A file that cannot be written is only read: its values are used, and
// changes live in memory.
//
//   engine::Preferences prefs = engine::Preferences::Open(data_folder);
//   prefs.SetInt("controlIsHard", 1);
//   if (auto status = prefs.Save(); !status) ...
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include "engine/current.h"
#include "engine/result.h"

namespace engine {

class Preferences {
 public:
  // The running engine's Preferences.
  static Preferences& Current() { return engine::Current<Preferences>::Get(); }
  // The store's file inside the data folder.
  static constexpr std::string_view kFileName = "prefs.sqlite";

  // Opens (or creates) the store in `folder`. Never fails: when the folder cannot be used the
  // store works in memory only and says so in the log; a corrupt file is moved aside to
  // "prefs.sqlite.corrupt-<n>" and a fresh file is started. A file that cannot be opened for
  // writing (read-only, full disk, another user's) is read without touching it, and the store
  // works in memory from there, saying once that changes will not be kept.
  static std::unique_ptr<Preferences> Open(const std::filesystem::path& folder);
  // A store that never touches the disk (Save succeeds and only counts).
  static std::unique_ptr<Preferences> InMemory();

  ~Preferences();
  Preferences(const Preferences&) = delete;
  Preferences& operator=(const Preferences&) = delete;

  // Getters answer `fallback` when the key is absent or holds another type.
  int GetInt(std::string_view key, int fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0.0f) const;
  std::string GetString(std::string_view key, std::string_view fallback = "") const;
  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);
  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);
  void DeleteAll();

  // Writes the changes since the last save in one transaction.
  Status Save();
  // How many times Save() has run (tests count saves with it).
  int save_count() const { return save_count_; }
  const std::filesystem::path& file() const { return file_; }

 private:
  using Value = std::variant<int, float, std::string>;
  struct Database;

  Preferences();
  void MarkChanged(std::string_view key);

  std::map<std::string, Value, std::less<>> values_;
  std::map<std::string, bool, std::less<>> changed_;  // key -> still present (false: deleted)
  bool cleared_ = false;                              // DeleteAll since the last save
  std::unique_ptr<Database> db_;
  std::filesystem::path file_;
  int save_count_ = 0;
};

}  // namespace engine
