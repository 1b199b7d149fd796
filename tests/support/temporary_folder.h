// A fresh folder of the test's own under the system's temporary folder, removed with everything
// in it when the object ends. The name is unique in the machine, so suites running side by side
// (and cases of one suite in one process) never meet each other's files.
//
//   engine::testing::TemporaryFolder folder;
//   std::ofstream(folder / "ProjectSettings.json") << "{}";
//   options.resources_folder = folder.path();
#pragma once

#include <filesystem>
#include <string>

namespace engine::testing {

class TemporaryFolder {
 public:
  // Makes the folder; `label` goes into its name, to tell whose it is.
  explicit TemporaryFolder(const std::string& label = "test");
  ~TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  // Stands for its path wherever one is asked for.
  operator const std::filesystem::path&() const { return path_; }
  // A path inside the folder.
  std::filesystem::path operator/(const std::filesystem::path& relative) const {
    return path_ / relative;
  }

 private:
  std::filesystem::path path_;
};

}  // namespace engine::testing
