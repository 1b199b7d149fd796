// A save that meets a full disk says the disk is full. The disk is a small tmpfs, mounted in a
// mount namespace of a child process of its own, so nothing outside the test sees it; where the
// system allows no such mount, the test is skipped.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <memory>
#include <string>

#include "engine/io/preferences.h"
#include "tests/support/temporary_folder.h"

namespace engine {
namespace {

// Writes `text` to a file of /proc; false when it cannot.
bool WriteProc(const char* file, const std::string& text) {
  const int fd = ::open(file, O_WRONLY);
  if (fd < 0)
    return false;
  const bool written = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
  ::close(fd);
  return written;
}

// Gives this process a mount namespace of its own: as the superuser directly, otherwise inside a
// user namespace where this user is its superuser.
bool OwnMounts() {
  if (::unshare(CLONE_NEWNS) != 0) {
    const std::string uid = std::to_string(::getuid());
    const std::string gid = std::to_string(::getgid());
    if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0 || !WriteProc("/proc/self/setgroups", "deny") ||
        !WriteProc("/proc/self/uid_map", "0 " + uid + " 1") ||
        !WriteProc("/proc/self/gid_map", "0 " + gid + " 1")) {
      return false;
    }
  }
  return ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}

TEST(PreferencesFullDisk, ASaveThatFillsTheDiskSaysTheDiskIsFull) {
  testing::TemporaryFolder folder("full-disk");
  int pipe_ends[2];
  ASSERT_EQ(::pipe(pipe_ends), 0);
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(pipe_ends[0]);
    std::string said = "skip";
    if (OwnMounts() && ::mount("tmpfs", folder.path().c_str(), "tmpfs", 0, "size=256k") == 0) {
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
