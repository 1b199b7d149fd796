// A mount namespace of the calling process's own, for tests that mount a small disk (a tmpfs)
// that nothing outside sees: as the superuser directly, otherwise inside a user namespace where
// this user is its superuser. Call it in a child process, which the namespace ends with; where
// the system allows neither, it answers false and the test is skipped.
//
//   if (engine::testing::OwnMounts() && ::mount("tmpfs", dir, "tmpfs", 0, "size=64k") == 0) ...
#pragma once

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <string>

namespace engine::testing {

// Writes `text` to a file of /proc with plain system calls (after a fork); false when it cannot.
inline bool WriteProc(const char* file, const std::string& text) {
  const int fd = ::open(file, O_WRONLY);
  if (fd < 0)
    return false;
  const bool written = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
  ::close(fd);
  return written;
}

inline bool OwnMounts() {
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

}  // namespace engine::testing
