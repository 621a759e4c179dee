#pragma once

// One run of a program that the build runs to make files from sources: the schema compiler, the record
// generator, the content builder.
//
// The build runs such a program again only when a source is newer than what it recorded of the outputs when the
// program ended. A source saved while the program ran (an editor's save, a checkout) is older than that, so the
// outputs made from the bytes read before would pass for up to date. A run therefore keeps the bytes it read, and
// `Finish` reads the sources again once the outputs are written: when one differs, the outputs are dated just
// before the run began, older than the change, and the next build runs the program again.

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace lumo {

class GeneratorRun {
 public:
  // The run begins now, by the file system's clock, read from a file written in `folder` (made when missing):
  // the times the file system gives may lag the system's clock.
  explicit GeneratorRun(const std::filesystem::path& folder);

  // A source read whole, its bytes kept; throws std::runtime_error when it cannot be read.
  std::string Read(const std::filesystem::path& path);
  // Writes an output, only when its bytes differ, so that what depends on it is not made again for nothing;
  // throws std::runtime_error when it cannot be written.
  void Write(const std::filesystem::path& path, const std::string& text);

  // The sources that differ now from the bytes read; when any does, every output written (or left as it was) is
  // dated back.
  std::vector<std::filesystem::path> Finish() const;
  // Dates files just before the run began, so that a source saved since is newer: an output that a program writes
  // at every run and that stands for all it made is dated so always.
  void DateBack(const std::vector<std::filesystem::path>& files) const;

 private:
  std::filesystem::file_time_type began_;
  std::vector<std::pair<std::filesystem::path, std::string>> read_;
  std::vector<std::filesystem::path> written_;
};

}  // namespace lumo
