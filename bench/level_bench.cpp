// Every scripted run of tests/scripts played as scripts/test.sh plays it: a `bomsel --script`
// process of its own, with the options of its "# bomsel:" line (the phone platform, the editor,
// a scene, a development build, ...), a fresh store on disk, `--log-level warning` and every host
// on the scripted runs' loopback server (bench/support/script_server.h); the scripts' pictures
// are left out. Beside each, in the same round, the floor: the same program with the same
// options started and played through its start-up (`--seconds 0.7`), so what the run's play
// costs beyond it is the difference, over the game time beyond the floor's.
//
// The start-up is what every run pays however long it plays: the boot, the boot scene's 0.6 s to
// the main menu (or the first scene a `--scene` run opens), and the requests made at start, each
// answered (the promotion list on every platform, the ad rules on the phone at 0.5 s) with the
// HTTP and TLS libraries loaded for them. A boot and quit alone (`--seconds 0`) pays none of the
// requests, so against it a run of a few game seconds would count the start-up as its play;
// boot_bench measures that boot and quit. A run that plays under a second beyond the start-up
// has no figure of its own.
//
// A short run costs a few milliseconds beside the floor's tens, and on a shared machine a
// process's time drifts by several milliseconds from one minute to the next, so each round plays
// the two side by side (in turn first) and the play's cost is the median of the rounds'
// differences. Counters, in CPU time of the child processes (user and system):
//   play_ms          the median of (whole process - floor) over the rounds
//   times_real_time  game seconds beyond the floor's per CPU second of play_ms (the goal: at
//                    least kGoal)
//   floor_ms         the floor's process, the median of the rounds
//   game_seconds     the game time the script plays (read from a first run at the info level)
// The benchmark keeps itself and so its children on the processor it started on: the two
// processes of a round then meet the same processor and its caches.
//
//   level_bench [--rounds=N] [--table=FILE] [Google Benchmark's flags]
// writes the table of every figure beside its goal and floor to FILE (or to the file named by
// LEVEL_FIGURES) and prints it; `BOMSEL_PROGRAM=/path/to/bomsel` measures another build.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "bench/support/child_process.h"
#include "bench/support/level_scripts.h"
#include "bench/support/script_server.h"

namespace {

namespace fs = std::filesystem;

constexpr double kGoal = 6000;
constexpr int kLeastRounds = 11;
// The floor's game time: past the main menu's opening at 0.617 s and the phone's ad rules'
// answer at 0.517 s.
constexpr double kFloorSeconds = 0.7;
// Less play than this beyond the floor gives no figure: it is within the floor's noise.
constexpr double kLeastPlaySeconds = 1.0;

struct Figure {
  std::string script;
  std::string options;
  double game_seconds = 0;
  double beyond_floor_seconds = 0;  // the game time played beyond the floor's
  double play_ms = 0;
  double floor_ms = 0;
  double times_real_time = 0;
  int rounds = 0;
};

std::vector<Figure>& Figures() {
  static std::vector<Figure> figures;
  return figures;
}

std::unique_ptr<bench::ScriptServer>& Server() {
  static std::unique_ptr<bench::ScriptServer> server;
  return server;
}

fs::path ScriptsFolder() {
  return fs::path(BOMSEL_CONTENT_DIR) / ".." / ".." / "tests" / "scripts";
}

std::string ReadFile(const fs::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The virtual time of the run's last log line ("[   74.001] INFO Bomsel: quit ...").
std::optional<double> QuitTime(const std::string& output) {
  const size_t quit = output.rfind("Bomsel: quit after");
  if (quit == std::string::npos)
    return std::nullopt;
  const size_t open = output.rfind('[', quit);
  if (open == std::string::npos)
    return std::nullopt;
  return std::stod(output.substr(open + 1));
}

// The words of the script's "# bomsel: OPTIONS" line, as scripts/test.sh splits them.
std::vector<std::string> OwnOptions(const std::string& text) {
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind("# bomsel: ", 0) != 0)
      continue;
    std::istringstream words(line.substr(10));
    std::vector<std::string> options;
    for (std::string word; words >> word;)
      options.push_back(word);
    return options;
  }
  return {};
}

std::string Number(double value, int decimals) {
  char text[32];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

void PlayScript(benchmark::State& state, const std::string& script_name) {
  const fs::path folder =
      fs::temp_directory_path() / ("bomsel_level_bench_" + std::to_string(getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder);
  // The script as it is, but for its pictures.
  const std::optional<std::string> text = bench::ScriptWithoutPictures(script_name);
  if (!text || !Server()->ok()) {
    state.SkipWithError(("cannot read " + script_name + " or start its server").c_str());
    return;
  }
  const fs::path script = folder / script_name;
  std::ofstream(script) << *text;
  // The hosts first: a script's own --host comes after, and so wins, as in scripts/test.sh.
  std::vector<std::string> options = Server()->HostOptions();
  const std::vector<std::string> own = OwnOptions(*text);
  options.insert(options.end(), own.begin(), own.end());
  auto run = [&](const char* name, std::vector<std::string> args, const char* level) {
    fs::remove_all(folder / name);
    args.insert(args.end(), {"--data", (folder / name).string(), "--log-level", level});
    args.insert(args.end(), options.begin(), options.end());
    return bench::RunBomsel(args, folder / (std::string(name) + ".log"));
  };
  const std::vector<std::string> play_args = {"--script", script.string()};
  const std::vector<std::string> floor_args = {"--seconds", Number(kFloorSeconds, 1)};

  // A first run, untimed, at the level that says when the game quit.
  const bench::ChildRun first = run("play", play_args, "info");
  const std::optional<double> game_seconds = QuitTime(ReadFile(folder / "play.log"));
  if (!first.ok || !game_seconds) {
    state.SkipWithError(
        (script_name + ": the run failed; see " + (folder / "play.log").string()).c_str());
    return;
  }
  std::vector<double> differences, floors;
  for (auto _ : state) {
    const bool play_first = differences.size() % 2 == 0;
    bench::ChildRun play, zero;
    if (play_first) {
      play = run("play", play_args, "warning");
      zero = run("zero", floor_args, "warning");
    } else {
      zero = run("zero", floor_args, "warning");
      play = run("play", play_args, "warning");
    }
    if (!play.ok || !zero.ok) {
      state.SkipWithError((script_name + ": a run failed; see " + folder.string()).c_str());
      return;
    }
    differences.push_back(play.cpu_seconds - zero.cpu_seconds);
    floors.push_back(zero.cpu_seconds);
  }
  fs::remove_all(folder);
  const double play = bench::Median(differences);
  Figure figure;
  figure.script = script_name;
  for (const std::string& word : own)
    figure.options += (figure.options.empty() ? "" : " ") + word;
  figure.game_seconds = *game_seconds;
  figure.play_ms = play * 1e3;
  figure.floor_ms = bench::Median(floors) * 1e3;
  figure.beyond_floor_seconds = *game_seconds - kFloorSeconds;
  figure.times_real_time = play > 0 ? figure.beyond_floor_seconds / play : 0;
  figure.rounds = static_cast<int>(differences.size());
  Figures().push_back(figure);
  state.counters["play_ms"] = figure.play_ms;
  state.counters["times_real_time"] = figure.times_real_time;
  state.counters["floor_ms"] = figure.floor_ms;
  state.counters["game_seconds"] = figure.game_seconds;
}

std::string LoadAverage() {
  std::string one;
  std::ifstream("/proc/loadavg") >> one;
  return one;
}

// One markdown table of every figure beside its goal and its floor.
std::string Table(const std::vector<Figure>& figures, const std::string& load_before) {
  std::ostringstream out;
  out << "| scripted run | options | game seconds (beyond the floor's) | play beyond the floor, ms "
         "(median of the rounds) | × real time | goal | floor (`--seconds "
      << Number(kFloorSeconds, 1) << "`), ms |\n"
      << "| --- | --- | ---: | ---: | ---: | --- | ---: |\n";
  int met = 0, measured = 0;
  for (const Figure& f : figures) {
    const bool has_figure = f.beyond_floor_seconds >= kLeastPlaySeconds;
    // A play whose median costs nothing beyond the floor is within the floor's noise: faster
    // than this benchmark can tell.
    const bool unmeasured = f.play_ms <= 0;
    const bool is_met = has_figure && (unmeasured || f.times_real_time >= kGoal);
    met += is_met;
    measured += has_figure;
    out << "| " << f.script << " | " << (f.options.empty() ? "" : "`" + f.options + "`") << " | "
        << Number(f.game_seconds, 1) << " (" << Number(f.beyond_floor_seconds, 1) << ") | "
        << Number(f.play_ms, 2) << " | "
        << (!has_figure  ? ""
            : unmeasured ? "beyond the floor's noise"
                         : Number(f.times_real_time, 0))
        << " | "
        << (!has_figure ? "none: under " + Number(kLeastPlaySeconds, 0) + " s beyond the floor"
            : is_met    ? "met (≥ " + Number(kGoal, 0) + ")"
                        : "**not met** (≥ " + Number(kGoal, 0) + ")")
        << " | " << Number(f.floor_ms, 2) << " |\n";
  }
  out << "\n"
      << met << " of " << measured << " scripted runs with a figure at " << Number(kGoal, 0)
      << " × real time or more (" << figures.size() - measured
      << " play under a second beyond the floor); "
      << (figures.empty() ? 0 : figures.front().rounds)
      << " rounds each, the median of the per-round differences in CPU time (user and system) of "
         "the run and its floor; load average "
      << load_before << " before and " << LoadAverage() << " after, on "
      << sysconf(_SC_NPROCESSORS_ONLN) << " processors.\n";
  return out.str();
}

// Takes our own flags out of argv before Google Benchmark reads the rest.
void TakeFlags(int& argc, char** argv, int& rounds, std::string& table) {
  int kept = 1;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg.rfind("--rounds=", 0) == 0)
      rounds = std::max(kLeastRounds, std::atoi(arg.c_str() + 9));
    else if (arg.rfind("--table=", 0) == 0)
      table = arg.substr(8);
    else
      argv[kept++] = argv[i];
  }
  argc = kept;
}

}  // namespace

int main(int argc, char** argv) {
  int rounds = kLeastRounds;
  const char* from_environment = std::getenv("LEVEL_FIGURES");
  std::string table = from_environment ? from_environment : "";
  TakeFlags(argc, argv, rounds, table);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv))
    return 1;
  // The server runs on the machine's processors; the runs measured, on this one.
  Server() =
      std::make_unique<bench::ScriptServer>(SERVE_FOLDER_PROGRAM, ScriptsFolder() / "served");
  bench::PinToThisProcessor();
  for (const std::string& script : bench::ScriptedRuns(ScriptsFolder())) {
    benchmark::RegisterBenchmark(("BM_ScriptedRun/" + script).c_str(),
                                 [script](benchmark::State& state) { PlayScript(state, script); })
        ->Unit(benchmark::kMillisecond)
        ->Iterations(rounds)
        ->UseRealTime();
  }
  const std::string load_before = LoadAverage();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  Server().reset();
  const std::string text = Table(Figures(), load_before);
  std::cout << "\n" << text;
  if (!table.empty()) {
    std::ofstream out(table);
    out << text;
    if (!out)
      std::cerr << "level_bench: cannot write " << table << "\n";
  }
  return 0;
}
