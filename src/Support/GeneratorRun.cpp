#include "Support/GeneratorRun.h"

#include <chrono>
#include <fstream>
#include <optional>
#include <random>
#include <stdexcept>

#include "Support/Files.h"

namespace lumo {

namespace fs = std::filesystem;

namespace {

// The time the file system gives a file written now: the clock that sources saved from now on are dated by.
fs::file_time_type FileSystemNow(const fs::path& folder) {
  fs::create_directories(folder);
  // Named apart, since programs of one build may begin in one folder at once.
  const fs::path probe = folder / (".run-began-" + std::to_string(std::random_device()()));
  std::ofstream(probe, std::ios::binary | std::ios::trunc).close();
  std::error_code ec;
  const fs::file_time_type now = fs::last_write_time(probe, ec);
  fs::remove(probe, ec);
  if (now == fs::file_time_type::min()) {
    throw std::runtime_error("cannot write in " + folder.string());
  }
  return now;
}

}  // namespace

GeneratorRun::GeneratorRun(const fs::path& folder) : began_(FileSystemNow(folder)) {}

std::string GeneratorRun::Read(const fs::path& path) {
  std::optional<std::string> text = ReadFileText(path);
  if (!text) {
    throw std::runtime_error("cannot read " + path.string());
  }
  read_.emplace_back(path, *text);
  return std::move(*text);
}

void GeneratorRun::Write(const fs::path& path, const std::string& text) {
  written_.push_back(path);
  std::error_code ec;
  if (fs::exists(path, ec) && ReadFileText(path) == text) {
    return;
  }
  fs::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  if (!out.flush()) {
    throw std::runtime_error("cannot write " + path.string());
  }
}

std::vector<fs::path> GeneratorRun::Finish() const {
  std::vector<fs::path> changed;
  for (const auto& [path, text] : read_) {
    if (ReadFileText(path) != text) {
      changed.push_back(path);
    }
  }
  if (!changed.empty()) {
    DateBack(written_);
  }
  return changed;
}

void GeneratorRun::DateBack(const std::vector<fs::path>& files) const {
  // Just before the run began: a source saved in the same tick of the file system's clock is still newer.
  const fs::file_time_type before = began_ - std::chrono::nanoseconds(1);
  for (const fs::path& file : files) {
    std::error_code ec;
    fs::last_write_time(file, before, ec);
    if (ec) {
      throw std::runtime_error("cannot date " + file.string() + ": " + ec.message());
    }
  }
}

}  // namespace lumo
