// The scripted runs' loopback HTTPS server (tests/serve_folder serving tests/scripts/served), as
// scripts/test.sh starts it, for benchmarks that play the scripted runs: every host a run may
// reach points at it, so no request leaves the machine. It stops when the object goes.
//
//   bench::ScriptServer server(SERVE_FOLDER_PROGRAM, scripts_folder / "served");
//   if (!server.ok()) ...;
//   args.insert(args.end(), server.HostOptions().begin(), server.HostOptions().end());
#pragma once

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

extern char** environ;

namespace bench {

class ScriptServer {
 public:
  ScriptServer(const std::string& program, const std::filesystem::path& served)
      : state_(std::filesystem::temp_directory_path() /
               ("bomsel_script_server_" + std::to_string(getpid()))) {
    std::filesystem::remove_all(state_);
    std::filesystem::create_directories(state_);
    std::string root = served.string();
    std::string state = state_.string();
    std::string name = program;
    char* argv[] = {name.data(), root.data(), state.data(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    if (posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv, environ) != 0)
      pid_ = 0;
    posix_spawn_file_actions_destroy(&actions);
    // The server writes its port once it listens.
    for (int i = 0; pid_ && i < 200 && port_.empty(); ++i) {
      std::ifstream(state_ / "port") >> port_;
      if (port_.empty())
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
  }
  ~ScriptServer() {
    if (pid_) {
      kill(pid_, SIGTERM);
      int status = 0;
      waitpid(pid_, &status, 0);
    }
    std::error_code ignored;
    std::filesystem::remove_all(state_, ignored);
  }
  ScriptServer(const ScriptServer&) = delete;
  ScriptServer& operator=(const ScriptServer&) = delete;

  bool ok() const { return !port_.empty(); }

  // The options scripts/test.sh gives every scripted run: trust the server's certificate, and
  // reach the promotion and measurement hosts on it.
  std::vector<std::string> HostOptions() const {
    const std::string address = "https://127.0.0.1:" + port_;
    return {"--trust-certificate",
            (state_ / "server.crt").string(),
            "--host",
            "promotion=" + address + "/Scr/",
            "--host",
            "analytics=" + address};
  }

 private:
  std::filesystem::path state_;
  pid_t pid_ = 0;
  std::string port_;
};

}  // namespace bench
