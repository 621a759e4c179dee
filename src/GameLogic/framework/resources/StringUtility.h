#pragma once

// Text decoders and resource path helpers of the resource layer.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace LumoGame {

class StringUtility {
 public:
  // The index of the first zero byte, or the length when there is none.
  static size_t strlen(const std::vector<uint8_t>& bytes);
  // The UTF-8 text before the first zero byte.
  static std::string UTF8BytesToString(const std::vector<uint8_t>& bytes);
  // Removes every U+FEFF from both ends.
  static std::string RemoveUtf8Bom(std::string_view text);
  // Two texts shown as one, as a name and its level: a space between them where the seam joins two words of a
  // spaced script ("Azure Dragon Lv.3"), none beside Chinese ("青龙Lv.3") or a space already there.
  static std::string JoinWords(std::string_view first, std::string_view second);
};

class CommHelper {
 public:
  // Backslashes become slashes; a path holding "Resources/" loses everything up to it and its last extension.
  static std::string FormatResourcePath(std::string_view strFileName);
  static std::string NormalFilePath(std::string_view path) { return FormatResourcePath(path); }
};

class CommonHelper {
 public:
  // Deletes a directory and everything in it, subdirectories first; an I/O or access error is retried once.
  static void DeleteDirectory(const std::string& path);
};

}  // namespace LumoGame
