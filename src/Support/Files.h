#pragma once

// Whole files read in one go: the size is asked first and the bytes read in large blocks, never one at a time.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace lumo {

// The file's bytes, or none when it cannot be opened or a read fails part way.
std::optional<std::vector<uint8_t>> ReadFileBytes(const std::filesystem::path& path);
std::optional<std::string> ReadFileText(const std::filesystem::path& path);

}  // namespace lumo
