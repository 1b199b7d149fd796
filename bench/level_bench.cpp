// Every level's scripted run played as a person's `bomsel --script` plays it: a process of its own
// with the store on disk, the scripted taps and drags, and the pointer resting where the last one
// left it; the scripts' pictures are left out. Beside each, in the same iteration, the same
// program started, booted and quit at once (`--seconds 0`), so what the level costs is the
// difference.
//
// Counters, in CPU time of the child processes (user and system), each the least of the
// iterations: on a machine shared with other work a run is only ever slowed, never sped up.
//   process_ms      the whole process: start, boot, play, quit
//   boot_quit_ms    the `--seconds 0` process
//   game_seconds    the game time the script plays
//   times_real_time game seconds per CPU second beyond boot and quit (the goal: at least 5,000)
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "bench/support/level_scripts.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

struct Child {
  double cpu_seconds = 0;
  std::string output;
  bool ok = false;
};

// The program measured: this build's, or another build's named by BOMSEL_PROGRAM in the
// environment (to set two builds side by side).
std::string Program() {
  const char* other = std::getenv("BOMSEL_PROGRAM");
  return other && *other ? other : BOMSEL_PROGRAM;
}

// Runs bomsel with `args` (its log to `log`), and measures its CPU time.
Child RunBomsel(const std::vector<std::string>& args, const fs::path& log) {
  const std::string program = Program();
  std::vector<std::string> all = {program, "--resources", BOMSEL_CONTENT_DIR};
  all.insert(all.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& arg : all)
    argv.push_back(arg.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  Child child;
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0)
    return child;
  int status = 0;
  rusage usage{};
  if (wait4(pid, &status, 0, &usage) != pid)
    return child;
  auto seconds = [](const timeval& t) {
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
  };
  child.cpu_seconds = seconds(usage.ru_utime) + seconds(usage.ru_stime);
  child.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  std::ifstream in(log);
  std::stringstream text;
  text << in.rdbuf();
  child.output = text.str();
  return child;
}

// The virtual time of the run's last log line ("[   74.001] INFO Bomsel: quit ...").
std::optional<double> LastLogTime(const std::string& output) {
  const size_t quit = output.rfind("Bomsel: quit after");
  if (quit == std::string::npos)
    return std::nullopt;
  const size_t open = output.rfind('[', quit);
  if (open == std::string::npos)
    return std::nullopt;
  return std::stod(output.substr(open + 1));
}

void PlayLevel(benchmark::State& state, const std::string& script_name) {
  const fs::path folder =
      fs::temp_directory_path() / ("bomsel_level_bench_" + std::to_string(getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder);
  // The script as it is, but for its pictures.
  const std::optional<std::string> text = bench::ScriptWithoutPictures(script_name);
  if (!text) {
    state.SkipWithError(("cannot read " + script_name).c_str());
    return;
  }
  const fs::path script = folder / script_name;
  std::ofstream(script) << *text;
  double process = 1e9, boot_quit = 1e9, game_seconds = 0;
  for (auto _ : state) {
    // Each run starts from an empty store on disk, as a first start does.
    fs::remove_all(folder / "play");
    fs::remove_all(folder / "zero");
    const Child play = RunBomsel(
        {"--script", script.string(), "--data", (folder / "play").string()}, folder / "play.log");
    const Child zero =
        RunBomsel({"--seconds", "0", "--data", (folder / "zero").string()}, folder / "zero.log");
    const std::optional<double> played = LastLogTime(play.output);
    if (!play.ok || !zero.ok || !played) {
      state.SkipWithError(
          (script_name + ": the run failed; see " + (folder / "play.log").string()).c_str());
      return;
    }
    process = std::min(process, play.cpu_seconds);
    boot_quit = std::min(boot_quit, zero.cpu_seconds);
    game_seconds = *played;
  }
  fs::remove_all(folder);
  state.counters["process_ms"] = process * 1e3;
  state.counters["boot_quit_ms"] = boot_quit * 1e3;
  state.counters["game_seconds"] = game_seconds;
  state.counters["times_real_time"] =
      process > boot_quit ? game_seconds / (process - boot_quit) : 0;
}

const int kRegistered = [] {
  for (const char* level : bench::kLevelScripts) {
    benchmark::RegisterBenchmark((std::string("BM_Level/") + level).c_str(),
                                 [level](benchmark::State& state) { PlayLevel(state, level); })
        ->Unit(benchmark::kMillisecond)
        ->Iterations(15)
        ->UseRealTime();
  }
  return 0;
}();

}  // namespace

BENCHMARK_MAIN();
