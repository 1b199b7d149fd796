/*
 * Runs a program to its end and returns its CPU time, its success and its text. RunBomsel puts the
 * game's fixed options before the caller's and hands the whole to RunChild, which sends the output
 * to a log file and reads it back once the child has ended. PinToThisProcessor has to come before
 * the runs it is to affect, since a child takes its parent's affinity when it is spawned.
 */
#include "bench/support/child_process.h"

#include <fcntl.h>
#include <sched.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <utility>

extern char** environ;

namespace bench {

ChildRun RunChild(std::vector<std::string> argv, const std::filesystem::path& log) {
  ChildRun child;
  if (argv.empty())
    return child;
  std::vector<char*> words;
  for (std::string& word : argv)
    words.push_back(word.data());
  // The list must end in a null pointer. Its other pointers lead into the strings of argv, which
  // must not change before the spawn.
  words.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0644);
  // Comes after the open, so that both streams share the log's file offset and neither overwrites
  // the other.
  posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  pid_t pid = 0;
  const int spawned = posix_spawnp(&pid, words[0], &actions, nullptr, words.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0)
    return child;
  int status = 0;
  rusage usage{};
  // wait4 gives the usage of this child alone, where getrusage would sum every child waited for so
  // far.
  if (wait4(pid, &status, 0, &usage) != pid)
    return child;
  auto seconds = [](const timeval& t) {
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
  };
  child.cpu_seconds = seconds(usage.ru_utime) + seconds(usage.ru_stime);
  // A child that fails or dies by a signal still has its time and output filled in.
  child.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  std::ifstream in(log);
  std::stringstream text;
  text << in.rdbuf();
  child.output = text.str();
  return child;
}

ChildRun RunBomsel(const std::vector<std::string>& args, const std::filesystem::path& log) {
  const char* other = std::getenv("BOMSEL_PROGRAM");
  // The promotion server is a loopback port where nothing listens: the run asks nobody outside,
  // and an older build measured beside this one knows the option as well.
  std::vector<std::string> argv = {other && *other ? other : BOMSEL_PROGRAM, "--resources",
                                   BOMSEL_CONTENT_DIR, "--host",
                                   "promotion=https://127.0.0.1:1/Scr/"};
  argv.insert(argv.end(), args.begin(), args.end());
  return RunChild(std::move(argv), log);
}

void PinToThisProcessor() {
  if (const int cpu = sched_getcpu(); cpu >= 0) {
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(cpu, &one);
    sched_setaffinity(0, sizeof one, &one);
  }
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const size_t n = values.size();
  // 1, 2, 3, 4 give (2 + 3) / 2 = 2.5.
  return n == 0 ? 0 : n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

}  // namespace bench
