// For tests that start one of the project's programs beside themselves.
#pragma once

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <thread>

/// A program that was built with the tests.
inline std::string BuiltProgram(const char* name) {
  return std::filesystem::canonical("/proc/self/exe").replace_filename(name).string();
}

template <class Condition>
bool Eventually(Condition holds) {
  for (const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
       std::chrono::steady_clock::now() < end;) {
    if (holds()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return false;
}

/// A command that runs beside the test and does not outlive it.
class Process {
 public:
  explicit Process(const std::string& command) {
    std::string shell = "sh", flag = "-c", line = "exec " + command;
    char* arguments[] = {shell.data(), flag.data(), line.data(), nullptr};
    if (posix_spawnp(&id, "sh", nullptr, nullptr, arguments, environ) != 0)
      throw std::runtime_error("cannot start " + command);
  }
  Process(const Process&) = delete;
  ~Process() {
    if (id != 0) Close();
  }

  bool IsRunning() const {
    siginfo_t ended{};
    return waitid(P_PID, static_cast<id_t>(id), &ended, WEXITED | WNOHANG | WNOWAIT) == 0 && ended.si_pid == 0;
  }
  /// Its exit status; -1 if it was killed.
  int Wait() {
    int status = 0;
    if (!Eventually([&] { return waitpid(id, &status, WNOHANG) != 0; })) {
      kill(id, SIGKILL);
      waitpid(id, &status, 0);
    }
    id = 0;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  /// To SDL this signal and the window's close button are the same event. The button needs a window manager.
  int Close() {
    kill(id, SIGTERM);
    return Wait();
  }
  void Kill() const { kill(id, SIGKILL); }

 private:
  pid_t id = 0;
};
