/*
 * Derives the resources folder from the program's own location and tests it, using the error_code
 * overloads so that a file system failure comes back as a value instead of an exception.
 */
#include "app/resources_folder.h"

#include <system_error>

namespace app {

std::filesystem::path ProgramFolder(const char* argv0) {
  std::error_code error;
  std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  // Without a readable link the path is built from argv0 and the working directory. A program at
  // /opt/game/bomsel gives /opt/game.
  if (error || program.empty())
    program = std::filesystem::absolute(argv0 ? argv0 : "", error);
  return program.parent_path();
}

std::filesystem::path ResourcesBeside(const std::filesystem::path& program_folder) {
  return program_folder / "resources";
}

engine::Status CheckResourcesFolder(const std::filesystem::path& folder) {
  const std::string named = "bomsel: the resources folder " + folder.string();
  std::error_code error;
  // The status follows symbolic links, so a link to a folder passes as a folder.
  const std::filesystem::file_status status = std::filesystem::status(folder, error);
  if (!std::filesystem::exists(status)) {
    return engine::Error{engine::ErrorCode::NotFound,
                         named + " does not exist (name another with --resources DIR)"};
  }
  if (!std::filesystem::is_directory(status)) {
    return engine::Error{engine::ErrorCode::InvalidArgument, named + " is not a folder"};
  }
  // Opening the listing is what fails on a folder without read permission.
  std::filesystem::directory_iterator listing(folder, error);
  if (error) {
    return engine::Error{engine::ErrorCode::IoError, named + " cannot be read: " + error.message()};
  }
  return {};
}

}  // namespace app
