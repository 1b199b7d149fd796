// A save that meets a full disk says the disk is full. The disk is a small tmpfs, mounted in a
// mount namespace of a child process of its own, so nothing outside the test sees it; where the
// system allows no such mount, the test is skipped.
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <memory>
#include <string>

#include "engine/io/preferences.h"
#include "tests/support/own_mounts.h"
#include "tests/support/temporary_folder.h"

namespace engine {
namespace {

TEST(PreferencesFullDisk, ASaveThatFillsTheDiskSaysTheDiskIsFull) {
  testing::TemporaryFolder folder("full-disk");
  int pipe_ends[2];
  ASSERT_EQ(::pipe(pipe_ends), 0);
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(pipe_ends[0]);
    std::string said = "skip";
    if (testing::OwnMounts() &&
        ::mount("tmpfs", folder.path().c_str(), "tmpfs", 0, "size=256k") == 0) {
      std::unique_ptr<Preferences> store = Preferences::Open(folder.path());
      store->SetString("kept", "small");
      const Status first = store->Save();
      store->SetString("filler", std::string(1024 * 1024, 'x'));
      const Status second = store->Save();
      said = !first ? "first save failed: " + first.error().message
                    : (second ? "saved" : second.error().message);
    }
    [[maybe_unused]] const ssize_t written = ::write(pipe_ends[1], said.data(), said.size());
    ::_exit(0);
  }
  ::close(pipe_ends[1]);
  std::string said;
  char buffer[512];
  for (ssize_t n; (n = ::read(pipe_ends[0], buffer, sizeof buffer)) > 0;)
    said.append(buffer, static_cast<size_t>(n));
  ::close(pipe_ends[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  if (said == "skip")
    GTEST_SKIP() << "this system allows no mount namespace for the small disk";
  EXPECT_EQ(said, "Preferences: cannot save to " +
                      (folder.path() / Preferences::kFileName).string() + ": the disk is full");
}

}  // namespace
}  // namespace engine
