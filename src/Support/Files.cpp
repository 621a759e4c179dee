#include "Support/Files.h"

#include <fstream>

namespace lumo {

namespace {

// Reads to the end in blocks: a file that grows or shrinks meanwhile, or one that tells no size (a pipe, a file of
// /proc), still reads whole.
template <class Buffer>
std::optional<Buffer> ReadWhole(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  constexpr size_t kBlock = 64 * 1024;
  Buffer bytes(!error && size > 0 ? static_cast<size_t>(size) : kBlock, 0);
  size_t used = 0;
  for (;;) {
    in.read(reinterpret_cast<char*>(bytes.data()) + used, static_cast<std::streamsize>(bytes.size() - used));
    used += static_cast<size_t>(in.gcount());
    if (in.eof()) break;
    if (!in) return std::nullopt;
    // The buffer is full: the file ends here, or has grown since its size was asked.
    if (in.peek() == std::ifstream::traits_type::eof()) break;
    bytes.resize(bytes.size() + kBlock);
  }
  if (in.bad()) return std::nullopt;
  bytes.resize(used);
  return bytes;
}

}  // namespace

std::optional<std::vector<uint8_t>> ReadFileBytes(const std::filesystem::path& path) {
  return ReadWhole<std::vector<uint8_t>>(path);
}

std::optional<std::string> ReadFileText(const std::filesystem::path& path) { return ReadWhole<std::string>(path); }

}  // namespace lumo
