/*
 * Gets text from a WAV file by running an external program and reading what it prints.
 * `RunRecognizer` starts the program, reads its output to the end and collects its exit status;
 * `Recognize` then joins the lines into one. Every failure on the way ends as empty text.
 */
#include "GameLogic/framework/platform/voice/SpeechRecognizer.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <vector>

extern char** environ;

namespace LumoGame {

namespace {

std::string Trimmed(const std::string& text) {
  const size_t first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return {};
  const size_t last = text.find_last_not_of(" \t\r\n");
  return text.substr(first, last - first + 1);
}

// The program's standard output; its log goes nowhere. The path is passed as one argument, never through a shell.
std::string RunRecognizer(const std::string& wavPath) {
  int out[2];
  if (pipe(out) != 0) return {};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The child performs these in the order added: the pipe must become standard output before its
  // original descriptors are closed.
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  posix_spawn_file_actions_addclose(&actions, out[1]);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  std::vector<std::string> args{SpeechRecognizer::kProgram, "-infile", wavPath, "-logfn", "/dev/null"};
  std::vector<char*> argv;
  // These pointers lead into `args`, which must stay unchanged until the spawn returns.
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  const int spawned = posix_spawnp(&pid, SpeechRecognizer::kProgram, &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // While the parent held this end open, the read loop would never see the end of the output.
  close(out[1]);
  std::string text;
  if (spawned == 0) {
    std::array<char, 4096> buffer;
    ssize_t got = 0;
    while ((got = read(out[0], buffer.data(), buffer.size())) > 0) text.append(buffer.data(), static_cast<size_t>(got));
    int status = 0;
    // Waiting comes after reading: a child blocked on a full pipe would never exit.
    waitpid(pid, &status, 0);
    // Output of a program that crashed or failed is discarded, even if some arrived.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) text.clear();
  }
  close(out[0]);
  return text;
}

}  // namespace

std::string SpeechRecognizer::Recognize(const std::string& wavPath) {
  // Each heard utterance is a line of its own.
  std::string joined;
  std::string text = RunRecognizer(wavPath);
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    // The last line may lack its newline. For example " hello \n\nworld" becomes "hello world".
    if (end == std::string::npos) end = text.size();
    const std::string line = Trimmed(text.substr(start, end - start));
    if (!line.empty()) joined += (joined.empty() ? "" : " ") + line;
    start = end + 1;
  }
  return joined;
}

}  // namespace LumoGame
