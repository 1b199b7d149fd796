#include "app/options.h"

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <iostream>
#include <limits>
#include <map>

#include "app/resources_folder.h"
#include "app/script_stand_ins.h"
#include "app/script_verbs.h"
#include "app/seconds.h"
#include "app/whole_number.h"
#include "engine/engine.h"
#include "engine/net/certificate_file.h"
#include "framework/localization/languages.h"
#include "framework/settings/server_hosts.h"

namespace app {
namespace {

// An empty variable counts as unset. With XDG_DATA_HOME=/srv the data folder is /srv/bomsel;
// without it and with HOME=/home/kid it is /home/kid/.local/share/bomsel; with neither it is
// ./.local/share/bomsel, under the working directory.
std::filesystem::path UserFolder(const char* variable, const char* fallback) {
  if (const char* value = std::getenv(variable); value && *value) {
    return std::filesystem::path(value) / "bomsel";
  }
  const char* home = std::getenv("HOME");
  return std::filesystem::path(home && *home ? home : ".") / fallback / "bomsel";
}

// "NAME=URL" with a name and an https address; the message says what is wrong, empty when fine.
std::string CheckHost(const std::string& text) {
  // Only the first '=' divides the text, so an address with an '=' in its query stays whole.
  // ParseOptions must split at the same place.
  const size_t equals = text.find('=');
  if (equals == std::string::npos || equals == 0)
    return "'" + text + "' is not NAME=URL";
  const std::string address = text.substr(equals + 1);
  if (const std::string refusal = Kelvo::ServerHosts::Refusal(address); !refusal.empty())
    return "'" + address + "' is refused: " + refusal;
  return "";
}

// A check of a whole number from 0 to `largest`, worded as the other numbers' checks.
auto WholeNumberCheck(uint64_t largest) {
  // CLI11 takes an empty string from a check as a pass and any other text as the error. The limit
  // is captured by value because the check runs in cli.parse, after this function has returned.
  return [largest](const std::string& text) {
    engine::Result<uint64_t> parsed = ParseWholeNumber(text, largest);
    return parsed ? std::string() : parsed.error().message;
  };
}

}  // namespace

std::filesystem::path DefaultDataFolder() {
  return UserFolder("XDG_DATA_HOME", ".local/share");
}

std::filesystem::path DefaultCacheFolder() {
  return UserFolder("XDG_CACHE_HOME", ".cache");
}

std::optional<Options> ParseOptions(int argc, char** argv, int& exit_code) {
  CLI::App cli("Bomsel: a voiced story game for young children.");
  Options options;
  // The defaults of platform and level must be names their checks accept: CLI11 checks only what
  // the line gives, and the lookups at the end use these texts as they are.
  std::string script, data, resources, platform = "desktop", level = "info", language;
  std::string seconds;
  cli.add_option("--script", script, "Play a script of inputs, waits and expectations");
  cli.add_flag_callback(
      "--script-help",
      [] {
        PrintScriptHelp(std::cout);
        // CLI::Success is a ParseError, so the throw leaves cli.parse for the catch below and ends
        // the run with exit code 0.
        throw CLI::Success();
      },
      "Print the verbs a script may use and exit");
  auto* seconds_option = cli.add_option("--seconds", seconds, "Run this many seconds, then quit")
                             ->check([](const std::string& text) {
                               engine::Result<double> parsed = ParseSeconds(text);
                               return parsed ? std::string() : parsed.error().message;
                             });
  auto* data_option = cli.add_option(
      "--data", data, "Folder for the persistent data (and the cache in its 'cache' subfolder)");
  cli.add_option("--resources", resources,
                 "Folder of the packaged resources (default: 'resources' beside the program)");
  cli.add_option("--platform", platform, "desktop, android or editor")
      ->check(CLI::IsMember({"desktop", "android", "editor"}));
  // The option is kept because the bool alone cannot tell a flag left out from one given as false.
  auto* development_option = cli.add_flag(
      "--development", options.development,
      "A development build: development log lines and checks (default on the editor platform; "
      "--development=false turns it off)");
  auto* language_option =
      cli.add_option("--language", language,
                     "The device's system language as an English name (English, Russian, ...)")
          ->check([](const std::string& name) {
            return name.empty() ? std::string("a language name is needed") : std::string();
          });
  cli.add_option("--log-level", level, "info, warning, error or exception")
      ->check(CLI::IsMember({"info", "warning", "error", "exception"}));
  cli.add_flag("--realtime", options.realtime, "Run scripts and --seconds in real time");
  cli.add_flag("--window", options.window,
               "Show the game in a window (1920 x 1080 scaled to fit), in real time");
  std::string screenshot;
  auto* screenshot_option =
      cli.add_option("--screenshot", screenshot, "Write the last frame of the run as a PNG picture")
          ->check([](const std::string& file) {
            return file.empty() ? std::string("a file name is needed") : std::string();
          });
  std::string scene, seed;
  // The limit is the largest int, 2147483647 where int has 32 bits, so the cast after parsing
  // keeps the value; a larger position is refused here.
  auto* scene_option =
      cli.add_option("--scene", scene, "Start at this build position instead of the main menu")
          ->check(WholeNumberCheck(std::numeric_limits<int>::max()));
  auto* seed_option = cli.add_option("--seed", seed, "Seed the random source, so a run repeats")
                          ->check(WholeNumberCheck(std::numeric_limits<uint32_t>::max()));
  std::vector<std::string> hosts;
  cli.add_option("--host", hosts,
                 "NAME=URL: reach the server the settings call NAME at this https address "
                 "(repeatable)")
      ->check(CheckHost);
  std::string trusted;
  // The checks run in order: the file must exist before its contents are examined.
  cli.add_option("--trust-certificate", trusted,
                 "Trust the CA certificates (PEM) in this file besides the system ones")
      ->check(CLI::ExistingFile)
      ->check([](const std::string& file) {
        const engine::Status status = engine::net::CheckCertificateFile(file);
        return status ? std::string() : status.error().message;
      });
  cli.set_version_flag("--version", "bomsel " + engine::EngineOptions().version);
  std::vector<std::string> stand_ins;
  cli.add_option("--stand-in", stand_ins,
                 "NAME=VALUE: set a stand-in of the phone before the game starts, as the script "
                 "verb NAME with the word VALUE would (repeatable)")
      ->check([](const std::string& text) {
        engine::Result<ScriptCommand> read = ReadStandIn(text);
        return read ? std::string() : read.error().message;
      });
  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // --help and --version are "errors" that end the run well.
    exit_code = cli.exit(e) == 0 ? 0 : 2;
    return std::nullopt;
  }
  if (!script.empty())
    options.script = script;
  // The option tests true when it was given, which keeps an absent --seconds unset instead of
  // making it 0.
  if (*seconds_option)
    options.seconds = *ParseSeconds(seconds);
  // The lookup only decides whether the name is known; the text itself is stored. An unknown name
  // leaves the option unset.
  if (*language_option && Kelvo::Languages::PlatformLanguage(language)) {
    options.language = language;
  } else if (*language_option) {
    options.warnings.push_back("--language " + language +
                               " names no language; the device language is detected as usual");
  }
  // Only the warning is added here. An empty --data then takes the same branch below as none at
  // all.
  if (*data_option && data.empty()) {
    options.warnings.push_back("--data is empty; the default data folder " +
                               DefaultDataFolder().string() + " is used");
  }
  if (*screenshot_option)
    options.screenshot = screenshot;
  if (*scene_option)
    options.scene = static_cast<int>(*ParseWholeNumber(scene, std::numeric_limits<int>::max()));
  if (*seed_option) {
    options.seed =
        static_cast<uint32_t>(*ParseWholeNumber(seed, std::numeric_limits<uint32_t>::max()));
  }
  for (const std::string& host : hosts) {
    const size_t equals = host.find('=');
    // Assignment lets the last of several entries for a name win: A=x followed by A=y leaves A at
    // y.
    options.hosts[host.substr(0, equals)] = host.substr(equals + 1);
  }
  options.trusted_certificate_file = trusted;
  for (const std::string& text : stand_ins)
    options.stand_ins.push_back(*ReadStandIn(text));
  if (data.empty()) {
    options.data_folder = DefaultDataFolder();
    options.cache_folder = DefaultCacheFolder();
  } else {
    options.data_folder = data;
    // With --data /tmp/run the cache is /tmp/run/cache, so one folder holds the whole run.
    options.cache_folder = std::filesystem::path(data) / "cache";
  }
  // argc can be 0, and ProgramFolder accepts a null in that case.
  options.resources_folder = resources.empty()
                                 ? ResourcesBeside(ProgramFolder(argc > 0 ? argv[0] : nullptr))
                                 : std::filesystem::path(resources);
  engine::ParsePlatform(platform, options.platform);
  // The platform has to be parsed first, since this default reads it. The editor without the flag
  // gives true; the editor with --development=false keeps false.
  if (!*development_option)
    options.development = options.platform == engine::Platform::Editor;
  static const std::map<std::string, engine::LogLevel> kLevels = {
      {"info", engine::LogLevel::Info},
      {"warning", engine::LogLevel::Warning},
      {"error", engine::LogLevel::Error},
      {"exception", engine::LogLevel::Exception}};
  options.log_level = kLevels.at(level);
  return options;
}

}  // namespace app
