/*
 * Names the folder by process id, a counter within the process and a random number.
 */
#include "tests/support/temporary_folder.h"

#include <unistd.h>

#include <atomic>
#include <random>
#include <system_error>

namespace engine::testing {

TemporaryFolder::TemporaryFolder(const std::string& label) {
  static std::atomic<int> made{0};
  std::random_device random;
  path_ = std::filesystem::temp_directory_path() /
          ("bomsel-" + label + "-" + std::to_string(::getpid()) + "-" + std::to_string(made++) +
           "-" + std::to_string(random()));
  std::filesystem::create_directories(path_);
}

TemporaryFolder::~TemporaryFolder() {
  // Taking the error here keeps a failed removal from throwing out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace engine::testing
