/*
 * Compares the free space on the file's disk, then the process's file-size limit, with a fixed
 * margin, and names the first that falls short. A query that fails counts as no limit, so an empty
 * answer does not promise that a write will succeed.
 */
#include "engine/io/write_limit.h"

#include <sys/resource.h>
#include <sys/statvfs.h>

#include <algorithm>
#include <cstdint>
#include <system_error>

namespace engine {

std::optional<std::string> WriteLimitReached(const std::filesystem::path& file) {
  constexpr uintmax_t kRoom = 64 * 1024;  // a few pages, the log's frames, SQLite's index file
  struct statvfs disk {};
  if (::statvfs(file.parent_path().c_str(), &disk) == 0 &&
      uintmax_t{disk.f_bavail} * disk.f_frsize < kRoom) {
    return "the disk is full";
  }
  rlimit limit{};
  if (::getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY) {
    // The limit holds for each file on its own, so the largest size counts, not the sum; a file
    // that cannot be measured is passed over.
    uintmax_t largest = 0;
    for (const char* suffix : {"", "-wal", "-journal"}) {
      std::error_code ec;
      const uintmax_t size = std::filesystem::file_size(file.string() + suffix, ec);
      if (!ec)
        largest = std::max(largest, size);
    }
    if (largest + kRoom > limit.rlim_cur)
      return "the file would grow past the file-size limit of this process";
  }
  return std::nullopt;
}

}  // namespace engine
