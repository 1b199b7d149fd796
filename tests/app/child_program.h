// bomsel run as a child process, as a user runs it, with its standard output and standard error
// on one pipe that the test reads line by line while the program runs; the test may let it end
// or kill it at any line.
//
//   ChildProgram game({"--data", folder, "--script", script});
//   while (std::optional<std::string> line = game.ReadLine()) { ... }
//   game.Kill();  // or game.Wait()
#pragma once

#include <signal.h>
#include <sys/resource.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace app::testing {

struct Outcome {
  int exit_status = -1;  // -1 when a signal ended the program
  int signal = 0;
  std::string output;  // standard output and standard error together
};

class ChildProgram {
 public:
  // The exit status of a child whose preparation failed.
  static constexpr int kNotPrepared = 77;

  // Starts bomsel with `args`, its files no larger than `file_size_limit` bytes when one is
  // given. `prepare`, when given, runs in the child before bomsel starts; when it fails, the
  // child ends with kNotPrepared instead.
  explicit ChildProgram(const std::vector<std::string>& args,
                        std::optional<rlim_t> file_size_limit = std::nullopt,
                        const std::function<bool()>& prepare = {}) {
    int pipe_ends[2];
    if (::pipe(pipe_ends) != 0)
      return;
    pid_ = ::fork();
    if (pid_ == 0) {
      ::dup2(pipe_ends[1], STDOUT_FILENO);
      ::dup2(pipe_ends[1], STDERR_FILENO);
      ::close(pipe_ends[0]);
      ::close(pipe_ends[1]);
      if (prepare && !prepare())
        ::_exit(kNotPrepared);
      if (file_size_limit) {
        const rlimit limit{*file_size_limit, *file_size_limit};
        ::setrlimit(RLIMIT_FSIZE, &limit);
      }
      std::vector<std::string> words = args;
      std::string program = BOMSEL_PROGRAM;
      std::vector<char*> argv{program.data()};
      for (std::string& word : words)
        argv.push_back(word.data());
      argv.push_back(nullptr);
      ::execv(argv[0], argv.data());
      ::_exit(127);
    }
    ::close(pipe_ends[1]);
    out_ = pipe_ends[0];
  }
  ~ChildProgram() {
    if (pid_ > 0 && !reaped_)
      Kill();
    if (out_ >= 0)
      ::close(out_);
  }
  ChildProgram(const ChildProgram&) = delete;
  ChildProgram& operator=(const ChildProgram&) = delete;

  // The next line of output without its newline; nothing once the output has ended.
  std::optional<std::string> ReadLine() {
    for (;;) {
      if (const size_t end = pending_.find('\n'); end != std::string::npos) {
        std::string line = pending_.substr(0, end);
        pending_.erase(0, end + 1);
        return line;
      }
      char buffer[4096];
      const ssize_t n = out_ >= 0 ? ::read(out_, buffer, sizeof buffer) : 0;
      if (n <= 0) {
        if (pending_.empty())
          return std::nullopt;
        return std::exchange(pending_, {});
      }
      outcome_.output.append(buffer, static_cast<size_t>(n));
      pending_.append(buffer, static_cast<size_t>(n));
    }
  }
  // Sends the program `signal`, as a user or a service manager would (Ctrl-C, a stop).
  void Signal(int signal) {
    if (pid_ > 0 && !reaped_)
      ::kill(pid_, signal);
  }
  // Ends the program at once with SIGKILL, as a crash or a flat battery would, and reads what it
  // wrote before it died.
  Outcome Kill() {
    if (pid_ > 0 && !reaped_)
      ::kill(pid_, SIGKILL);
    return Wait();
  }
  // Reads the rest of the output and waits for the program's end.
  Outcome Wait() {
    while (ReadLine()) {
    }
    if (pid_ > 0 && !reaped_) {
      int status = 0;
      ::waitpid(pid_, &status, 0);
      reaped_ = true;
      if (WIFEXITED(status))
        outcome_.exit_status = WEXITSTATUS(status);
      if (WIFSIGNALED(status))
        outcome_.signal = WTERMSIG(status);
    }
    return outcome_;
  }

 private:
  pid_t pid_ = -1;
  int out_ = -1;
  bool reaped_ = false;
  std::string pending_;
  Outcome outcome_;
};

// Runs bomsel to its end.
inline Outcome RunProgram(const std::vector<std::string>& args,
                          std::optional<rlim_t> file_size_limit = std::nullopt) {
  return ChildProgram(args, file_size_limit).Wait();
}

}  // namespace app::testing
