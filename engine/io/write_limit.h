// Whether a file may still grow on this machine, for the store's messages: a write that a full
// disk or the process's file-size limit stopped is reported by SQLite as whatever failed next (a
// plain I/O error, "no such table" when the table could not be made), and the errno it keeps is
// not reliably the write's, so the limits are looked at directly.
//
//   if (auto limit = engine::WriteLimitReached(file)) reason = *limit;  // "the disk is full"
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// The limit that keeps `file` (and its "-wal" and "-journal" beside it) from growing by the few
// pages a write of the store may add: "the disk is full", or "the file would grow past the
// file-size limit of this process"; none when it may grow.
std::optional<std::string> WriteLimitReached(const std::filesystem::path& file);

}  // namespace engine
