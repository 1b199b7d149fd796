// A framework test whose engine keeps its persistent files in a fresh temporary folder, removed
// after the test.
//
//   class IconCacheTest : public Kelvo::ServiceTests::DataFolderTest {};
//   TEST_F(IconCacheTest, Writes) { ... fs::exists(data_folder() / "KelvoPromo") ... }
#pragma once

#include <filesystem>
#include <random>
#include <string>
#include <system_error>

#include "tests/framework/services/framework_fixture.h"

namespace Kelvo::ServiceTests {

class DataFolderTest : public FrameworkTest {
 protected:
  DataFolderTest() {
    std::random_device random;
    folder_ = std::filesystem::temp_directory_path() /
              ("bomsel-data-" + std::to_string(random()) + "-" + std::to_string(random()));
    std::filesystem::create_directories(folder_);
    options.data_folder = folder_;
  }
  ~DataFolderTest() override {
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }

  const std::filesystem::path& data_folder() const { return folder_; }

 private:
  std::filesystem::path folder_;
};

}  // namespace Kelvo::ServiceTests
