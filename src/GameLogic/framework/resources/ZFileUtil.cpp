/*
 * Reads and writes whole local files and manages directories. The static calls of ZFileUtil
 * forward to the installed implementation, and without one they do nothing or return false;
 * ReadFileInfo needs none and opens the file itself. FileUtilImp uses the error-code forms of the
 * file system calls, so failures there become false or are ignored instead of throwing.
 */
#include "GameLogic/framework/resources/ZFileUtil.h"

#include <cstring>
#include <filesystem>
#include <fstream>

namespace LumoGame {

namespace fs = std::filesystem;

// Creates the directory first, since opening a file does not create missing parents. An existing
// file is replaced, not appended to.
bool FileUtilImp::WriteToFile(const std::string& dirOut, const std::string& fileName, const uint8_t* data,
                              size_t length) {
  if (!CreateDir(dirOut)) {
    return false;
  }
  std::ofstream out(fs::path(dirOut) / fileName, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(length));
  return static_cast<bool>(out);
}

bool FileUtilImp::CreateDir(const std::string& dir) {
  std::error_code error;
  fs::create_directories(dir, error);
  // The error code decides, because create_directories itself returns false for a directory that
  // already exists.
  return !error;
}

void FileUtilImp::DeleteFile(const std::string& path) {
  std::error_code ignored;
  fs::remove(path, ignored);
}

void FileUtilImp::DeleteDir(const std::string& dir) {
  std::error_code ignored;
  // The check keeps a path that names a plain file from being deleted, which remove_all would do.
  if (fs::is_directory(dir, ignored)) {
    fs::remove_all(dir, ignored);
  }
}

// A directory of that name gives false.
bool FileUtilImp::Exists(const std::string& filePath) {
  std::error_code ignored;
  return fs::is_regular_file(filePath, ignored);
}

// "a/b/c.txt" is written as file "c.txt" in directory "a/b".
bool ZFileUtil::WriteToFile(const std::string& path, std::string_view content) {
  fs::path whole(path);
  return WriteToFile(whole.parent_path().string(), whole.filename().string(), content);
}

bool ZFileUtil::WriteToFile(const std::string& dirOut, const std::string& fileName, std::string_view content) {
  return WriteToFile(dirOut, fileName, reinterpret_cast<const uint8_t*>(content.data()), content.size());
}

bool ZFileUtil::WriteToFile(const std::string& dirOut, const std::string& fileName, const uint8_t* data,
                            size_t length) {
  return m_imp && m_imp->WriteToFile(dirOut, fileName, data, length);
}

// On failure `bytes` stays unset and `errInfo` says why. Opening at the end makes the first
// position the file's length.
ReadResult ZFileUtil::ReadFileInfo(const std::string& path) {
  ReadResult result;
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) {
    result.errInfo = "read file[" + path + "] failed:" + std::strerror(errno);
    return result;
  }
  auto length = static_cast<int64_t>(in.tellg());
  // An empty file counts as a failure, and so does a length of -1 from a failed position query.
  if (length < 1) {
    result.errInfo = "read file failed, empty: " + path + ", expect size: " + std::to_string(length);
    return result;
  }
  std::vector<uint8_t> bytes(static_cast<size_t>(length));
  in.seekg(0);
  in.read(reinterpret_cast<char*>(bytes.data()), length);
  // Fewer bytes than measured, as when the file shrinks meanwhile, fails the whole read; no
  // partial content is returned.
  if (in.gcount() < length) {
    result.errInfo = "read file failed: " + path + ", expect size: " + std::to_string(length) +
                     ", read len: " + std::to_string(in.gcount());
    return result;
  }
  result.bytes = std::move(bytes);
  return result;
}

bool ZFileUtil::CreateDir(const std::string& dir) { return m_imp && m_imp->CreateDir(dir); }

void ZFileUtil::DeleteFile(const std::string& path) {
  if (m_imp) m_imp->DeleteFile(path);
}

void ZFileUtil::DeleteDir(const std::string& dir) {
  if (m_imp) m_imp->DeleteDir(dir);
}

// The implementation's true answer (false without one), so that caches can find their files.
bool ZFileUtil::Exists(const std::string& filePath) { return m_imp && m_imp->Exists(filePath); }

}  // namespace LumoGame
