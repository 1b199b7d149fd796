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
// process's time drifts by several milliseconds, and by half, from one minute to the next, so
// each round plays the two side by side (in turn first), the play's cost is the median of the
// rounds' differences, and the rounds go round all the runs: every run's rounds are spread over
// the whole measurement, so no run's figure is decided by the minute it alone was measured in.
// The median of a run of a few game seconds still moves by as much as its play from one
// measurement to the next, so such a run plays more rounds, until its rounds have played
// kMeasuredSeconds of game time beyond the floor (at most kMostRounds): each pair costs it
// little, and its figure then repeats.
// The runs are measured first and then reported, one benchmark each (--benchmark_filter picks
// which are played). Counters, in CPU time of the child processes (user and system):
//   play_ms          the median of (whole process - floor) over the rounds
//   times_real_time  game seconds beyond the floor's per CPU second of play_ms (the goal: at
//                    least kGoal)
//   floor_ms         the floor's process, the median of the rounds
//   game_seconds     the game time the script plays (read from a first run at the info level)
//   rounds           the rounds played: at least --rounds, more for a short run
// The benchmark keeps itself and so its children on the processor it started on: the two
// processes of a round then meet the same processor and its caches.
//
//   level_bench [--rounds=N] [--table=FILE] [Google Benchmark's flags]
// writes the table of every figure beside its goal and floor to FILE (or to the file named by
// LEVEL_FIGURES) and prints it; `BOMSEL_PROGRAM=/path/to/bomsel` measures another build.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <regex>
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
// The game time beyond the floor that a run's rounds play together, where the rounds asked play
// less, and the most rounds a run plays for it (unless more are asked).
constexpr double kMeasuredSeconds = 1000;
constexpr int kMostRounds = 401;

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

// One scripted run as the rounds play it: its folder, its options, its rounds so far.
struct Measured {
  std::string script;
  std::vector<std::string> own;      // the options of its "# bomsel:" line
  std::vector<std::string> options;  // the hosts and its own options
  fs::path folder;
  fs::path script_file;
  double game_seconds = 0;
  int rounds = 0;  // the rounds it is to play
  std::vector<double> differences, floors;
  std::string error;  // why it has no figure
};

bench::ChildRun Run(const Measured& m, const char* name, std::vector<std::string> args,
                    const char* level) {
  fs::remove_all(m.folder / name);
  args.insert(args.end(), {"--data", (m.folder / name).string(), "--log-level", level});
  args.insert(args.end(), m.options.begin(), m.options.end());
  return bench::RunBomsel(args, m.folder / (std::string(name) + ".log"));
}

// Readies a scripted run: its folder and script, and a first run, untimed, at the level that says
// when the game quit.
Measured Ready(const std::string& script_name, const fs::path& under) {
  Measured m;
  m.script = script_name;
  m.folder = under / script_name;
  fs::create_directories(m.folder);
  // The script as it is, but for its pictures.
  const std::optional<std::string> text = bench::ScriptWithoutPictures(script_name);
  if (!text || !Server()->ok()) {
    m.error = "cannot read " + script_name + " or start its server";
    return m;
  }
  m.script_file = m.folder / script_name;
  std::ofstream(m.script_file) << *text;
  // The hosts first: a script's own --host comes after, and so wins, as in scripts/test.sh.
  m.options = Server()->HostOptions();
  m.own = OwnOptions(*text);
  m.options.insert(m.options.end(), m.own.begin(), m.own.end());
  const bench::ChildRun first = Run(m, "play", {"--script", m.script_file.string()}, "info");
  const std::optional<double> game_seconds = QuitTime(ReadFile(m.folder / "play.log"));
  if (!first.ok || !game_seconds)
    m.error = script_name + ": the run failed; see " + (m.folder / "play.log").string();
  else
    m.game_seconds = *game_seconds;
  return m;
}

// One round of one scripted run: the run and its floor side by side, the one that goes first
// taking turns.
void PlayRound(Measured& m) {
  const std::vector<std::string> play_args = {"--script", m.script_file.string()};
  const std::vector<std::string> floor_args = {"--seconds", Number(kFloorSeconds, 1)};
  const bool play_first = m.differences.size() % 2 == 0;
  bench::ChildRun play, zero;
  if (play_first) {
    play = Run(m, "play", play_args, "warning");
    zero = Run(m, "zero", floor_args, "warning");
  } else {
    zero = Run(m, "zero", floor_args, "warning");
    play = Run(m, "play", play_args, "warning");
  }
  if (!play.ok || !zero.ok) {
    m.error = m.script + ": a run failed; see " + m.folder.string();
    return;
  }
  m.differences.push_back(play.cpu_seconds - zero.cpu_seconds);
  m.floors.push_back(zero.cpu_seconds);
}

Figure FigureOf(const Measured& m) {
  const double play = bench::Median(m.differences);
  Figure figure;
  figure.script = m.script;
  for (const std::string& word : m.own)
    figure.options += (figure.options.empty() ? "" : " ") + word;
  figure.game_seconds = m.game_seconds;
  figure.play_ms = play * 1e3;
  figure.floor_ms = bench::Median(m.floors) * 1e3;
  figure.beyond_floor_seconds = m.game_seconds - kFloorSeconds;
  figure.times_real_time = play > 0 ? figure.beyond_floor_seconds / play : 0;
  figure.rounds = static_cast<int>(m.differences.size());
  return figure;
}

// The rounds a run plays: those asked, or for a short one enough to play kMeasuredSeconds beyond
// the floor, at most kMostRounds (or those asked, if more). A run without a figure plays those
// asked.
int RoundsFor(const Measured& m, int rounds) {
  const double beyond = m.game_seconds - kFloorSeconds;
  if (beyond < kLeastPlaySeconds)
    return rounds;
  const int wanted = static_cast<int>(std::ceil(kMeasuredSeconds / beyond));
  return std::clamp(wanted, rounds, std::max(rounds, kMostRounds));
}

// Plays at least `rounds` rounds of every scripted run named, a short run more: each round goes
// through all of them, and a run with fewer rounds than the most plays in rounds spread evenly
// among them, so each run's rounds are spread over the whole measurement and a slow minute of
// the machine falls on every run alike.
std::vector<Measured> MeasureAll(const std::vector<std::string>& scripts, int rounds) {
  const fs::path folder =
      fs::temp_directory_path() / ("bomsel_level_bench_" + std::to_string(getpid()));
  fs::remove_all(folder);
  std::vector<Measured> measured;
  int most = rounds;
  for (const std::string& script : scripts) {
    Measured& m = measured.emplace_back(Ready(script, folder));
    m.rounds = RoundsFor(m, rounds);
    most = std::max(most, m.rounds);
  }
  for (int round = 0; round < most; ++round) {
    for (Measured& m : measured) {
      // Its share of the rounds so far grows by one in this round.
      const auto share = [&](int of) { return static_cast<int64_t>(of) * m.rounds / most; };
      if (m.error.empty() && share(round + 1) > share(round))
        PlayRound(m);
    }
  }
  fs::remove_all(folder);
  return measured;
}

// Reports one scripted run's figure, measured already, as a benchmark of its own.
void Report(benchmark::State& state, const Measured& m) {
  if (!m.error.empty()) {
    state.SkipWithError(m.error.c_str());
    return;
  }
  const Figure figure = FigureOf(m);
  for (auto _ : state)
    state.SetIterationTime(std::max(0.0, figure.play_ms / 1e3));
  Figures().push_back(figure);
  state.counters["play_ms"] = figure.play_ms;
  state.counters["times_real_time"] = figure.times_real_time;
  state.counters["floor_ms"] = figure.floor_ms;
  state.counters["game_seconds"] = figure.game_seconds;
  state.counters["rounds"] = figure.rounds;
}

// Whether the benchmark of that name is one --benchmark_filter asks for, as the library reads
// it: a regular expression searched for in the name, or one that leaves out what it matches
// when it begins with '-'.
bool Asked(const std::string& name) {
  std::string filter = benchmark::GetBenchmarkFilter();
  if (filter.empty() || filter == "all")
    return true;
  const bool negated = filter.front() == '-';
  if (negated)
    filter.erase(0, 1);
  return std::regex_search(name, std::regex(filter)) != negated;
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
         "(median of the rounds) | rounds | × real time | goal | floor (`--seconds "
      << Number(kFloorSeconds, 1) << "`), ms |\n"
      << "| --- | --- | ---: | ---: | ---: | ---: | --- | ---: |\n";
  int met = 0, measured = 0, least_rounds = 0;
  for (const Figure& f : figures) {
    least_rounds = least_rounds == 0 ? f.rounds : std::min(least_rounds, f.rounds);
    const bool has_figure = f.beyond_floor_seconds >= kLeastPlaySeconds;
    // A play whose median costs nothing beyond the floor is within the floor's noise: faster
    // than this benchmark can tell.
    const bool unmeasured = f.play_ms <= 0;
    const bool is_met = has_figure && (unmeasured || f.times_real_time >= kGoal);
    met += is_met;
    measured += has_figure;
    out << "| " << f.script << " | " << (f.options.empty() ? "" : "`" + f.options + "`") << " | "
        << Number(f.game_seconds, 1) << " (" << Number(f.beyond_floor_seconds, 1) << ") | "
        << Number(f.play_ms, 2) << " | " << f.rounds << " | "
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
      << " play under a second beyond the floor); " << least_rounds
      << " rounds each at least, a short run more (until its rounds play "
      << Number(kMeasuredSeconds, 0) << " game seconds beyond the floor, at most "
      << std::max(least_rounds, kMostRounds)
      << "), the median of the per-round differences in CPU time (user and system) of the run "
         "and its floor; load average "
      << load_before << " before and " << LoadAverage() << " after, on "
      << sysconf(_SC_NPROCESSORS_ONLN) << " processors.\n";
  return out.str();
}

std::string BenchmarkName(const std::string& script) {
  return "BM_ScriptedRun/" + script;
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
  const std::string load_before = LoadAverage();
  std::vector<std::string> scripts;
  for (const std::string& script : bench::ScriptedRuns(ScriptsFolder())) {
    if (Asked(BenchmarkName(script)))
      scripts.push_back(script);
  }
  const std::vector<Measured> measured = MeasureAll(scripts, rounds);
  // Every run measured is reported: the filter has picked them already, and the library would
  // match it again against the names it makes longer.
  benchmark::SetBenchmarkFilter(".");
  for (const Measured& m : measured) {
    benchmark::RegisterBenchmark(BenchmarkName(m.script).c_str(),
                                 [&m](benchmark::State& state) { Report(state, m); })
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1)
        ->UseManualTime();
  }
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
