#include "Engine/content/ContentStep.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

#include "Engine/content/ContentError.h"

namespace engine::content {

std::string ContentStep::GroupOf(const std::string& relative) const {
  std::filesystem::path folder = std::filesystem::path(relative).parent_path();
  if (folder.filename() == "art") {
    folder = folder.parent_path();
  }
  return folder.generic_string();
}

bool ExtensionStep::Accepts(const std::string& relative) const {
  return relative.size() > extension_.size() && relative.ends_with(extension_);
}

std::string ReadSource(const SourceFile& file) {
  std::ifstream in(file.path, std::ios::binary);
  if (!in) {
    throw ContentError(file.relative, 0, "cannot be read");
  }
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteOutput(const std::filesystem::path& path, const void* data, size_t size) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
  if (!out.flush()) {
    throw std::runtime_error("cannot write " + path.string());
  }
}

}  // namespace engine::content
