// Where bomsel finds its packaged resources: the folder "resources" beside the program, or the
// one given with --resources. Nothing points into the source tree, so an installed game runs
// wherever it was installed.
//
//   std::filesystem::path folder = options.resources_folder;   // beside the program by default
//   if (auto status = app::CheckResourcesFolder(folder); !status) {
//     std::cerr << status.error().message << '\n';
//     return 2;
//   }
#pragma once

#include <filesystem>

#include "engine/result.h"

namespace app {

// The folder the running program lies in; `argv0` is used where the system cannot tell.
std::filesystem::path ProgramFolder(const char* argv0);

// The resources folder of a program in `program_folder`: "resources" inside it.
std::filesystem::path ResourcesBeside(const std::filesystem::path& program_folder);

// Whether `folder` is a folder the program can read; the error is the one line to print.
engine::Status CheckResourcesFolder(const std::filesystem::path& folder);

}  // namespace app
