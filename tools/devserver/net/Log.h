#pragma once

// Where the development server's services write their log lines.

#include <functional>
#include <string>

namespace devserver {

using LogSink = std::function<void(const std::string& line)>;

// Writes each line to standard output at once, so that a script reading it sees requests as they come.
void LogToStdout(const std::string& line);

}  // namespace devserver
