#pragma once

// A step of the content build: it reads the sources it accepts, one group at a time, and writes the group's
// outputs. The builder decides when a group needs building (its sources changed) and moves what the step wrote
// into place only when the step succeeded, so a mistake never replaces good output.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine::content {

struct SourceFile {
  std::filesystem::path path;  // on disk
  std::string relative;        // under the content folder, with '/' separators: "ui/art/theme.sprites"
  // The bytes that the build hashed when it planned, which the step builds from: a file saved while the build
  // runs never leaves output made from other bytes than its stamp records. Read from `path` when null.
  std::shared_ptr<const std::string> bytes;
};

// One run of a step over one group of its sources.
struct StepJob {
  std::string group;               // "ui"
  std::vector<SourceFile> inputs;  // in order of their relative paths
  // A fresh, empty folder. What the step writes here becomes <out>/<group>/ once it succeeds.
  std::filesystem::path outDir;
  // The whole output folder, which holds what the steps this one reads from (`Reads`) have built.
  std::filesystem::path outRoot;
};

class ContentStep {
 public:
  virtual ~ContentStep() = default;
  virtual std::string Name() const = 0;
  // Raised when the same sources would give different output, so that old output is rebuilt.
  virtual int Version() const = 0;
  virtual bool Accepts(const std::string& relative) const = 0;
  // Names of the earlier steps whose outputs this one checks (a layout naming sprites reads "sprites"): when
  // their sources change, this step's groups are built again.
  virtual std::vector<std::string> Reads() const { return {}; }
  // The group of a source, which is also its output folder: its folder under the content folder, with a last
  // "art" folder dropped ("ui/art/theme.sprites" belongs to "ui").
  virtual std::string GroupOf(const std::string& relative) const;
  // Throws ContentError, naming file and line, on a mistake in the sources.
  virtual void Run(const StepJob& job) const = 0;
};

// Accepts the sources whose names end in `extension` (".sprites").
class ExtensionStep : public ContentStep {
 public:
  explicit ExtensionStep(std::string extension) : extension_(std::move(extension)) {}
  bool Accepts(const std::string& relative) const override;

 private:
  std::string extension_;
};

// A source's bytes: those the build hashed, or the file read whole; a ContentError names it when it cannot be read.
std::string ReadSource(const SourceFile& file);
// Writes bytes to a file under a step's output folder, making the folders on the way.
void WriteOutput(const std::filesystem::path& path, const void* data, size_t size);

}  // namespace engine::content
