/*
 * Supplies the default grouping and matching rules for steps, and the file reading and writing
 * that the build relies on. Failures surface as exceptions: ContentError for a source,
 * std::runtime_error for an output.
 */
#include "Engine/content/ContentStep.h"

#include <fstream>
#include <stdexcept>

#include "Engine/content/ContentError.h"

namespace engine::content {

std::string ContentStep::GroupOf(const std::string& relative) const {
  std::filesystem::path folder = std::filesystem::path(relative).parent_path();
  // Only the innermost folder is tested: "ui/art/icons/a.sprites" keeps the group "ui/art/icons",
  // while "art/a.sprites" falls into the root group, "".
  if (folder.filename() == "art") {
    folder = folder.parent_path();
  }
  return folder.generic_string();
}

bool ExtensionStep::Accepts(const std::string& relative) const {
  // The path must be longer than the extension, so ".sprites" alone is refused. Case matters.
  return relative.size() > extension_.size() && relative.ends_with(extension_);
}

std::string ReadSource(const SourceFile& file) {
  if (file.bytes) {
    return *file.bytes;
  }
  // In one read by the file's size: every source is read to hash it, and a stream iterator goes byte by byte.
  std::ifstream in(file.path, std::ios::binary | std::ios::ate);
  // The file was opened at its end, so the position is its size; -1 marks a failure.
  const std::streamoff size = in ? static_cast<std::streamoff>(in.tellg()) : -1;
  if (size < 0) {
    throw ContentError(file.relative, 0, "cannot be read");
  }
  std::string text(static_cast<size_t>(size), '\0');
  // Without going back to the start, the read would begin at the end and fail.
  in.seekg(0);
  // Fails when the file has shrunk since it was measured; an empty file passes.
  if (!in.read(text.data(), static_cast<std::streamsize>(text.size()))) {
    throw ContentError(file.relative, 0, "cannot be read");
  }
  return text;
}

void WriteOutput(const std::filesystem::path& path, const void* data, size_t size) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
  // Flushing here brings out errors on buffered bytes, which the destructor would swallow; a
  // failed open is caught here too.
  if (!out.flush()) {
    throw std::runtime_error("cannot write " + path.string());
  }
}

}  // namespace engine::content
