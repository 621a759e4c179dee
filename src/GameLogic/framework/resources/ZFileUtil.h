#pragma once

// Local files for game code: downloaded images, battle records, small state files. Writes, directories and
// deletes go through the installed implementation; reads are direct.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ZavProtoBase/BLogger.h"

namespace LumoGame {

class IFileUtil {
 public:
  virtual ~IFileUtil() = default;
  virtual bool WriteToFile(const std::string& dirOut, const std::string& fileName, const uint8_t* data,
                           size_t length) = 0;
  virtual bool CreateDir(const std::string& dir) = 0;
  virtual void DeleteFile(const std::string& path) = 0;
  virtual void DeleteDir(const std::string& dir) = 0;
  virtual bool Exists(const std::string& filePath) = 0;
};

// On the file system.
class FileUtilImp : public IFileUtil {
 public:
  bool WriteToFile(const std::string& dirOut, const std::string& fileName, const uint8_t* data, size_t length) override;
  bool CreateDir(const std::string& dir) override;
  void DeleteFile(const std::string& path) override;
  void DeleteDir(const std::string& dir) override;
  bool Exists(const std::string& filePath) override;
};

struct ReadResult {
  std::optional<std::vector<uint8_t>> bytes;
  std::string errInfo;
};

class ZFileUtil : public BaseClsTemplate<IFileUtil> {
 public:
  // Splits the path into directory and file name.
  static bool WriteToFile(const std::string& path, std::string_view content);
  // The text as UTF-8 without a byte-order mark.
  static bool WriteToFile(const std::string& dirOut, const std::string& fileName, std::string_view content);
  static bool WriteToFile(const std::string& dirOut, const std::string& fileName, const uint8_t* data, size_t length);
  static std::optional<std::vector<uint8_t>> ReadFile(const std::string& path) { return ReadFileInfo(path).bytes; }
  static ReadResult ReadFileInfo(const std::string& path);
  static bool CreateDir(const std::string& dir);
  static void DeleteFile(const std::string& path);
  static void DeleteDir(const std::string& dir);
  static bool Exists(const std::string& filePath);
};

}  // namespace LumoGame
