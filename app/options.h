// The command line of bomsel.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/script.h"
#include "engine/log.h"
#include "engine/platform.h"

namespace app {

struct Options {
  std::optional<std::filesystem::path> script;
  std::optional<double> seconds;
  std::filesystem::path data_folder;   // persistent data
  std::filesystem::path cache_folder;  // temporary cache
  // The packaged resources: --resources, or "resources" beside the program.
  std::filesystem::path resources_folder;
  engine::Platform platform = engine::Platform::Desktop;
  // A development build (--development); the editor platform is one unless told otherwise.
  bool development = false;
  // The device's system language as an English name ("Russian"); unset keeps the engine's.
  std::optional<std::string> language;
  engine::LogLevel log_level = engine::LogLevel::Info;
  bool realtime = false;
  // Options that were given but not used as they stand, said once the log is open.
  std::vector<std::string> warnings;
  // Show the game in a window, in real time (the default is headless).
  bool window = false;
  // Write the run's last frame as a PNG picture here.
  std::optional<std::filesystem::path> screenshot;
  // The build position the start-up sequence goes to instead of the settings' first scene.
  std::optional<int> scene;
  // Seeds the engine's random source, so a run with random draws repeats.
  std::optional<uint32_t> seed;
  // Server addresses by host name (--host NAME=URL), over the settings' own for this run.
  std::map<std::string, std::string> hosts;
  // A CA certificate file the HTTP client trusts besides the system ones (--trust-certificate).
  std::filesystem::path trusted_certificate_file;
  // The phone's stand-ins set before the start-up hooks (--stand-in NAME=VALUE), in order, as
  // the commands of their script verbs (app/script_stand_ins.h).
  std::vector<ScriptCommand> stand_ins;
};

// The per-user folders: $XDG_DATA_HOME/bomsel and $XDG_CACHE_HOME/bomsel, or their usual places
// under $HOME.
std::filesystem::path DefaultDataFolder();
std::filesystem::path DefaultCacheFolder();

// Parses the command line; on --help, --version or an error it prints and sets `exit_code` (0
// for --help and --version, 2 for an error). The version is the game's own, as it reports it
// (engine::EngineOptions::version).
std::optional<Options> ParseOptions(int argc, char** argv, int& exit_code);

}  // namespace app
