/*
 * Reads, writes and deletes plain files on disk, and turns downloaded JSON texts into version and
 * file-list records. File system calls take an error_code, so a failure becomes a false, an empty
 * optional or a zero length. AssetBundleUtil::WriteToFile goes through XFileUtil, first to make
 * the folder and then to write, while ReadTextFile builds on ReadFile. Both JSON parsers run
 * without exceptions and take their fields through the small member helpers, which treat a wrong
 * type like an absent member.
 */
#include "ZavGameLib/bundle/AssetBundleUtil.h"
#include "ZavGameLib/bundle/XFileUtil.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <system_error>

namespace ZavGame {

namespace fs = std::filesystem;
using Json = nlohmann::json;

namespace {

std::optional<std::string> TextMember(const Json& object, const char* key) {
  auto it = object.find(key);
  if (it == object.end() || !it->is_string()) return std::nullopt;
  return it->get<std::string>();
}

// The member's low 32 bits when it holds an integer.
std::optional<int64_t> OptionalIntMember(const Json& object, const char* key) {
  // Only JSON integers count: 5 is taken, while 5.0, "5" and true give none. The parser stores
  // non-negative integers as unsigned, and one above the int64 range wraps, so
  // 18446744073709551615 comes back as -1.
  auto it = object.find(key);
  if (it == object.end() || !it->is_number_integer()) return std::nullopt;
  return it->is_number_unsigned() ? int64_t(it->get<uint64_t>()) : it->get<int64_t>();
}

std::optional<AssetMd5FileInfo> ReadFileInfo(const Json& item, std::string& why) {
  if (!item.is_object()) {
    why = "element is not an object";
    return std::nullopt;
  }
  std::optional<int64_t> size = OptionalIntMember(item, "size");
  if (!size) {
    why = "\"size\" missing or not an integer";
    return std::nullopt;
  }
  // "down" may be absent, but a present one must be an integer, so null or true refuses the
  // element. The contains test has to come first, because operator[] on a const object needs the
  // key to exist.
  if (item.contains("down") && !item["down"].is_number_integer()) {
    why = "\"down\" is not an integer";
    return std::nullopt;
  }
  AssetMd5FileInfo info;
  info.m_md5FilePath = TextMember(item, "path");
  // The path names a file of the content folder; from a server it must not reach outside it.
  if (!AssetBundleUtil::IsPlainFileName(info.m_md5FilePath.value_or(""))) {
    why = "path is not a plain file name";
    return std::nullopt;
  }
  info.m_md5Content = TextMember(item, "md5");
  info.m_md5ExContent = TextMember(item, "md5_ex");
  // Going through uint32_t keeps the low 32 bits, so sizes from 2147483648 up to 4294967295 turn
  // negative; 4294967295 becomes -1.
  info.m_contentSize = int32_t(uint32_t(*size));
  // The checksum may be written signed or unsigned: -1 and 4294967295 give the same value. An
  // absent one becomes 0, which can't be told from a real 0.
  info.m_crc = uint32_t(OptionalIntMember(item, "crc").value_or(0));
  // Any non-zero "com" means compressed, whereas "down" has to be exactly 1.
  info.m_compress = OptionalIntMember(item, "com").value_or(0) != 0;
  info.m_downLoad = OptionalIntMember(item, "down").value_or(0) == 1;
  info.m_abHash128 = TextMember(item, "hash128");
  return info;
}

}  // namespace

bool XFileUtil::CreateDir(const std::string& dir) {
  std::error_code ec;
  std::string parent = fs::path(dir).parent_path().string();
  // Parents are made first, so "a/b/c" makes a, a/b and a/b/c in turn, each new one reported to
  // m_setImpFunc. The comparison with dir ends the recursion at a root, whose parent is itself.
  if (!parent.empty() && parent != dir && !CreateDir(parent)) return false;
  if (fs::is_directory(dir, ec)) return true;
  // create_directory also returns false when the directory already exists, so the second check
  // accepts one that appeared since the test above.
  if (!fs::create_directory(dir, ec) && !fs::is_directory(dir, ec)) return false;
  if (m_setImpFunc) m_setImpFunc(dir);
  return true;
}

bool XFileUtil::WriteToFile(const std::string& dirOut, const std::string& fileName, std::span<const uint8_t> data) {
  std::error_code ec;
  // The result is ignored, since a folder that could not be made shows up as a failed open below.
  // Folders made here are not reported to m_setImpFunc; AssetBundleUtil::WriteToFile calls
  // CreateDir first for that.
  fs::create_directories(dirOut, ec);
  std::ofstream out(dirOut + "/" + fileName, std::ios::binary | std::ios::trunc);
  if (!out) return false;
  out.write(reinterpret_cast<const char*>(data.data()), std::streamsize(data.size()));
  // Small writes sit in the stream's buffer, so without this flush a full disk would show only in
  // the destructor, after the result was returned.
  out.flush();
  return bool(out);
}

bool XFileUtil::IsFileExist(const std::string& path) {
  std::error_code ec;
  return fs::is_regular_file(path, ec);
}

// The outcome is dropped; a caller that needs to know can ask IsFileExist afterwards.
void XFileUtil::DeleteFile(const std::string& path) {
  std::error_code ec;
  fs::remove(path, ec);
}

bool XFileUtil::DeleteDir(const std::string& dir) {
  std::error_code ec;
  // A folder that is already gone counts as deleted.
  if (!fs::exists(dir, ec)) return true;
  fs::remove_all(dir, ec);
  return !ec;
}

std::optional<std::vector<uint8_t>> AssetBundleUtil::ReadFile(const std::string& path, std::string& errInfo) {
  std::error_code error;
  if (fs::exists(path, error) && !fs::is_regular_file(path, error)) {  // a folder opens, and tells no length
    errInfo = "read file[" + path + "] failed:not a file";
    return std::nullopt;
  }
  // Opening at the end makes tellg give the length, which is why the read below seeks back to 0. A
  // missing file passes the check above and fails here.
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) {
    errInfo = "read file[" + path + "] failed:cannot open";
    return std::nullopt;
  }
  std::streamoff length = in.tellg();
  // An empty file is a failure, so a returned vector holds at least one byte. A failed tellg gives
  // -1 and is reported as size 0.
  if (length < 1) {
    errInfo = "read file failed, empty: " + path + ", expect size: " + std::to_string(length < 0 ? 0 : length);
    return std::nullopt;
  }
  std::vector<uint8_t> bytes(static_cast<size_t>(length));
  in.seekg(0);
  in.read(reinterpret_cast<char*>(bytes.data()), length);
  if (in.gcount() != length) {
    errInfo = "read file failed: " + path + ", expect size: " + std::to_string(length) +
              ", read len: " + std::to_string(in.gcount());
    return std::nullopt;
  }
  return bytes;
}

std::optional<std::vector<uint8_t>> AssetBundleUtil::ReadFile(const std::string& path) {
  std::string errInfo;
  return ReadFile(path, errInfo);
}

// Keeps zero bytes, unlike AssetBundleFileMgr::ReadTextFile, which cuts at the first. An empty
// file gives none, as in ReadFile.
std::optional<std::string> AssetBundleUtil::ReadTextFile(const std::string& path) {
  std::optional<std::vector<uint8_t>> bytes = ReadFile(path);
  if (!bytes) return std::nullopt;
  return std::string(bytes->begin(), bytes->end());
}

int64_t AssetBundleUtil::ReadFileLen(const std::string& path) {
  std::error_code ec;
  uintmax_t size = fs::file_size(path, ec);
  // 0 stands for a missing or unreadable file as well as for an empty one.
  return ec ? 0 : int64_t(size);
}

bool AssetBundleUtil::WriteToFile(const std::string& dirOut, const std::string& fileName,
                                  std::span<const uint8_t> data) {
  return XFileUtil::CreateDir(dirOut) && XFileUtil::WriteToFile(dirOut, fileName, data);
}

AssetRootMetaInfo AssetBundleUtil::ParseRootMeta(const std::optional<std::string>& content) {
  AssetRootMetaInfo info;
  if (!content) return info;
  // With exceptions off, malformed text gives a discarded value instead of a throw. The caller
  // then gets the default record and no error, just as for absent content.
  Json json = Json::parse(*content, nullptr, false);
  if (json.is_discarded() || !json.is_object()) return info;
  info.m_version = TextMember(json, "ver");
  info.m_platform = TextMember(json, "plat");
  info.m_isScript = OptionalIntMember(json, "lua").value_or(0) == 1;
  return info;
}

std::optional<std::vector<AssetMd5FileInfo>> AssetBundleUtil::ParseAssetMd5List(
    const std::string& url, const std::optional<std::string>& content, std::string& error) {
  Json json = content ? Json::parse(*content, nullptr, false) : Json();
  if (!content || json.is_discarded() || !json.is_object()) {
    error = "parse md5 file failed[" + url + "] Content[" + content.value_or("") + "]";
    return std::nullopt;
  }
  std::vector<AssetMd5FileInfo> list;
  auto items = json.find("list");
  if (items == json.end() || !items->is_array()) return list;  // no file list: nothing to fetch
  list.reserve(items->size());
  for (const Json& item : *items) {
    std::string why;
    // One bad element refuses the whole list, so a caller never works from a partial one. The
    // error quotes that element and the reason ReadFileInfo gave.
    std::optional<AssetMd5FileInfo> info = ReadFileInfo(item, why);
    if (!info) {
      error = "parse list error, url[" + url + "] content[" + item.dump() + "] err[" + why + "]";
      return std::nullopt;
    }
    list.push_back(std::move(*info));
  }
  return list;
}

}  // namespace ZavGame
