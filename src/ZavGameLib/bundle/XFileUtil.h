#pragma once

// Plain-file helpers of the boot and update code (not the bundle file system). None raises: failures are
// results and, where given, an error text.

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace ZavGame {

class XFileUtil {
 public:
  // Called with each directory that CreateDir makes, when set (to keep it out of device backups).
  static inline std::function<void(const std::string&)> m_setImpFunc;

  static bool CreateDir(const std::string& dir);
  static bool WriteToFile(const std::string& dirOut, const std::string& fileName, std::span<const uint8_t> data);
  static bool IsFileExist(const std::string& path);
  static void DeleteFile(const std::string& path);
  static bool DeleteDir(const std::string& dir);
};

}  // namespace ZavGame
