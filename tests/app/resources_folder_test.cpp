// The resources folder bomsel is given or finds beside itself: usable, or one clear error.
#include "app/resources_folder.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "tests/support/temporary_folder.h"

namespace app {
namespace {

using engine::testing::TemporaryFolder;

// Checks what ProgramFolder and CheckResourcesFolder report for real folders made on disk. The
// check returns a Status that is true for a folder it can read and otherwise carries one error
// code and one full message. The refusals are a path that is not there, a path that is no folder
// and a folder without read permission.
TEST(ResourcesFolder, TheProgramFolderHoldsTheRunningProgram) {
  const std::filesystem::path folder = ProgramFolder(nullptr);
  EXPECT_TRUE(std::filesystem::exists(folder / "app_tests")) << folder;
}

TEST(ResourcesFolder, AReadableFolderIsAccepted) {
  TemporaryFolder folder("resources");
  EXPECT_TRUE(CheckResourcesFolder(folder.path()));
  // The folder passed while empty too, so acceptance does not depend on what it holds.
  std::ofstream(folder / "ProjectSettings.json") << "{}";
  EXPECT_TRUE(CheckResourcesFolder(folder.path()));
}

TEST(ResourcesFolder, AFolderThatCannotServeIsOneError) {
  TemporaryFolder folder("resources");
  std::ofstream(folder / "file") << "not a folder";
  const struct {
    std::filesystem::path path;
    engine::ErrorCode code;
    std::string says;
  } cases[] = {
      {folder / "none", engine::ErrorCode::NotFound, "does not exist"},
      {folder / "file", engine::ErrorCode::InvalidArgument, "is not a folder"},
      {folder / "file" / "below", engine::ErrorCode::NotFound, "does not exist"},
  };
  for (const auto& c : cases) {
    const engine::Status status = CheckResourcesFolder(c.path);
    ASSERT_FALSE(status) << c.path;
    EXPECT_EQ(status.error().code, c.code) << c.path;
    // For "file" the message ends at "is not a folder"; the two NotFound rows also get the
    // --resources hint.
    EXPECT_EQ(
        status.error().message,
        "bomsel: the resources folder " + c.path.string() + " " + c.says +
            (c.code == engine::ErrorCode::NotFound ? " (name another with --resources DIR)" : ""));
  }
}

TEST(ResourcesFolder, AnUnreadableFolderIsOneError) {
  if (::geteuid() == 0)
    GTEST_SKIP() << "the superuser reads every folder";
  TemporaryFolder folder("resources");
  const std::filesystem::path locked = folder / "locked";
  std::filesystem::create_directory(locked);
  std::filesystem::permissions(locked, std::filesystem::perms::none);
  const engine::Status status = CheckResourcesFolder(locked);
  // Access is given back before the first ASSERT, which would return early and leave a locked
  // folder behind.
  std::filesystem::permissions(locked, std::filesystem::perms::owner_all);
  ASSERT_FALSE(status);
  EXPECT_EQ(status.error().code, engine::ErrorCode::IoError);
  // Only the start is compared, which leaves the reason after the colon free.
  EXPECT_TRUE(status.error().message.starts_with("bomsel: the resources folder " + locked.string() +
                                                 " cannot be read: "));
}

}  // namespace
}  // namespace app
