// The store on a full disk, as bomsel meets it: a small disk of its own (a 64 KiB tmpfs in a
// mount namespace of the child's own, so nothing outside the child sees it) filled to the last
// block before the program starts. Where this machine lets no process mount one, the test is
// skipped.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <system_error>

#include "engine/io/preferences.h"
#include "tests/app/child_program.h"
#include "tests/support/own_mounts.h"
#include "tests/support/temporary_folder.h"

namespace {

namespace fs = std::filesystem;

using app::testing::ChildProgram;
using app::testing::Outcome;

// In the child: a mount namespace of its own, a 64 KiB tmpfs at `disk` holding the folder "data"
// (with `saved` as its store when given), and a file that fills the rest.
bool MountFullDisk(const fs::path& disk, const fs::path& saved) {
  if (!engine::testing::OwnMounts() ||
      ::mount("tmpfs", disk.c_str(), "tmpfs", 0, "size=64k") != 0) {
    return false;
  }
  const fs::path data = disk / "data";
  if (::mkdir(data.c_str(), 0755) != 0)
    return false;
  std::error_code error;
  if (!saved.empty() && !fs::copy_file(saved, data / engine::Preferences::kFileName, error))
    return false;
  const int filler = ::open((disk / "filler").c_str(), O_WRONLY | O_CREAT, 0644);
  if (filler < 0)
    return false;
  char block[4096];
  std::memset(block, 'x', sizeof block);
  while (::write(filler, block, sizeof block) > 0) {
  }
  ::close(filler);
  return true;
}

class FullDiskTest : public testing::Test {
 protected:
  FullDiskTest() { fs::create_directories(folder_ / "disk"); }

  // Runs bomsel on the full disk's data folder; empty when no disk could be mounted.
  std::optional<Outcome> Run(const std::string& script, const fs::path& saved = {}) {
    const fs::path file = folder_ / "script.txt";
    std::ofstream(file) << script;
    const fs::path disk = folder_ / "disk";
    Outcome outcome = ChildProgram({"--data", (disk / "data").string(), "--script", file.string(),
                                    "--log-level", "error"},
                                   std::nullopt, [&] { return MountFullDisk(disk, saved); })
                          .Wait();
    if (outcome.exit_status == ChildProgram::kNotPrepared)
      return std::nullopt;
    return outcome;
  }

  std::string StoreFile() const { return (folder_ / "disk" / "data" / "prefs.sqlite").string(); }

  engine::testing::TemporaryFolder folder_{"full_disk"};
};

// It said "database or disk is full", "disk I/O error" or "SQL logic error (no such table:
// prefs)", by how many blocks were left.
TEST_F(FullDiskTest, AStoreThatCannotBeMadeThereSaysTheDiskIsFull) {
  const std::optional<Outcome> outcome = Run("frames 2\nset-pref int Level 2\nquit\n");
  if (!outcome)
    GTEST_SKIP() << "no process may mount a small disk of its own here";
  EXPECT_EQ(outcome->signal, 0) << outcome->output;
  EXPECT_EQ(outcome->exit_status, 0) << outcome->output;
  EXPECT_NE(
      outcome->output.find("Preferences: cannot write " + StoreFile() + " (the disk is full); "),
      std::string::npos)
      << outcome->output;
  for (const char* sqlite : {"SQL logic error", "disk I/O error", "database or disk is full"})
    EXPECT_EQ(outcome->output.find(sqlite), std::string::npos) << sqlite << outcome->output;
}

// A store saved before the disk filled up: it is read, and the message gives the cause.
TEST_F(FullDiskTest, AStoreSavedBeforeTheDiskFilledIsReadAndTheCauseSaid) {
  const fs::path saved = folder_ / "saved";
  const pid_t child = ::fork();
  if (child == 0) {
    bool written = false;
    {
      // Closed before the child ends, so the file holds the save without its log.
      auto prefs = engine::Preferences::Open(saved);
      prefs->SetInt("Level", 3);
      written = prefs->Save().ok();
    }
    ::_exit(written ? 0 : 1);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

  const std::optional<Outcome> outcome =
      Run("frames 2\nexpect-pref int Level 3\nquit\n", saved / engine::Preferences::kFileName);
  if (!outcome)
    GTEST_SKIP() << "no process may mount a small disk of its own here";
  EXPECT_EQ(outcome->exit_status, 0) << outcome->output;
  EXPECT_NE(outcome->output.find("Preferences: cannot write " + StoreFile() +
                                 " (the disk is full); the saved preferences are read"),
            std::string::npos)
      << outcome->output;
  EXPECT_EQ(outcome->output.find("disk I/O error"), std::string::npos) << outcome->output;
}

}  // namespace
