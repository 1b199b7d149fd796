// A system library opened the first time the game needs it, rather than linked into the
// program: what only a window, a picture's texts, a recording or a request uses costs nothing to
// a run that uses none of them, where the dynamic linker would otherwise load and resolve it at
// every start.
//
// A library is looked for by its file name (its soname, the version the program was built
// against) and stays loaded for the rest of the process. Its functions are found by name and
// kept in a table of pointers typed from the library's own header; what could not be opened or
// found is one message that names the library and what is missing. A table is loaded once and
// kept in an object never destroyed: what is torn down at exit may still call into the library.
//
//   struct Sound { decltype(&::sf_open) open = nullptr; };
//   static const engine::Result<Sound>& sound = *new engine::Result<Sound>(
//       engine::SharedLibrary::LoadTable<Sound>(
//           "libsndfile.so.1", [](engine::SharedLibrary& library, Sound& table) {
//             library.Find(table.open, "sf_open");
//           }));
//   if (!sound) engine::Log::Error(sound.error().message);
#pragma once

#include <string>
#include <utility>

#include "engine/result.h"

namespace engine {

class SharedLibrary {
 public:
  // Opens `file_name` (looked for where the dynamic linker looks), or notes why it cannot be.
  explicit SharedLibrary(std::string file_name);
  // The library stays loaded: the pointers taken from it live as long as the process.
  ~SharedLibrary() = default;

  // Sets `function` to the library's `name`; leaves it null, and notes the name, when the
  // library (or an open of it) has none.
  template <class Function>
  void Find(Function*& function, const char* name) {
    function = reinterpret_cast<Function*>(Symbol(name));
  }

  // Opens `file_name` and fills a `Table` of its functions with `fill(library, table)`: the
  // table, or why the library or one of them is missing.
  template <class Table, class Fill>
  static Result<Table> LoadTable(std::string file_name, Fill fill) {
    SharedLibrary library(std::move(file_name));
    Table table;
    fill(library, table);
    if (Status loaded = library.Loaded(); !loaded)
      return loaded.error();
    return table;
  }

  // Whether the library opened and had every function asked for; otherwise why not.
  Status Loaded() const;

 private:
  void* Symbol(const char* name);

  std::string file_name_;
  void* handle_ = nullptr;
  std::string open_error_;
  std::string missing_;  // the names not found, ", " between them
};

}  // namespace engine
