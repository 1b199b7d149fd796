// A framework test whose engine keeps its persistent files in a fresh temporary folder, removed
// after the test.
//
//   class IconCacheTest : public Kelvo::ServiceTests::DataFolderTest {};
//   TEST_F(IconCacheTest, Writes) { ... fs::exists(data_folder() / "KelvoPromo") ... }
#pragma once

#include <filesystem>

#include "tests/framework/services/framework_fixture.h"
#include "tests/support/temporary_folder.h"

namespace Kelvo::ServiceTests {

class DataFolderTest : public FrameworkTest {
 protected:
  DataFolderTest() { options.data_folder = folder_.path(); }

  const std::filesystem::path& data_folder() const { return folder_.path(); }

 private:
  engine::testing::TemporaryFolder folder_{"data"};
};

}  // namespace Kelvo::ServiceTests
