#pragma once

// A fresh world per test, and a log that fails the test on errors and exceptions.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/core/Log.h"
#include "Engine/core/Time.h"
#include "Engine/scene/World.h"

namespace engine::testing {

class LogCapture : public lumo::Tracked {
 public:
  explicit LogCapture(bool failOnErrors = true) : failOnErrors_(failOnErrors) {
    id_ = Log::Subscribe(Log::Sink(this, &LogCapture::OnLine));
  }
  ~LogCapture() override { Log::Unsubscribe(id_); }

  std::vector<std::string> lines;
  bool Contains(std::string_view text) const {
    for (const auto& line : lines) {
      if (line.find(text) != std::string::npos) {
        return true;
      }
    }
    return false;
  }
  void ExpectErrors() { failOnErrors_ = false; }

 private:
  void OnLine(LogLevel level, std::string_view message) {
    lines.emplace_back(std::string(LogLevelName(level)) + ": " + std::string(message));
    if (failOnErrors_ && (level == LogLevel::Error || level == LogLevel::Exception)) {
      ADD_FAILURE() << lines.back();
    }
  }
  int id_ = 0;
  bool failOnErrors_;
};

class EngineTest : public ::testing::Test {
 protected:
  LogCapture log;
  // Outlives the world, so that destroy hooks run at its end may still write here.
  std::vector<std::string> journal;
  World world;
};

}  // namespace engine::testing
