// bomsel: boots the game, runs frames, and quits through the application's quit path.
//
// Without arguments it runs headless in real time at 60 frames a second until interrupted;
// --seconds and --script run in virtual time unless --realtime is given, and --window shows the
// game in a window. The engine log goes to standard output with the virtual time of each line;
// a failed script expectation makes the exit status 1, and a command line, script or resources
// folder that cannot be used makes it 2 (app/run.h).
#include <atomic>
#include <csignal>
#include <iostream>

#include "app/options.h"
#include "app/resources_folder.h"
#include "app/run.h"

namespace {

std::atomic<bool> g_interrupted{false};

void OnSignal(int) {
  g_interrupted = true;
}

}  // namespace

int main(int argc, char** argv) {
  int exit_code = 0;
  std::optional<app::Options> options = app::ParseOptions(argc, argv, exit_code);
  if (!options)
    return exit_code;
  if (auto status = app::CheckResourcesFolder(options->resources_folder); !status) {
    std::cerr << status.error().message << '\n';
    return 2;
  }

  engine::ConsoleLogSink console(std::cout, options->log_level);
  engine::Log::AddSink(&console);
  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);
  // Past a file-size limit a write then fails, and the store says it could not save, instead of
  // the signal ending the run without a word.
  std::signal(SIGXFSZ, SIG_IGN);
  for (const std::string& warning : options->warnings)
    engine::Log::Warning("bomsel: " + warning);
  const int status = app::RunGame(*options, g_interrupted);
  engine::Log::RemoveSink(&console);
  return status;
}
