/*
 * Works on raw bytes, text and paths for the resource layer, with no state between calls. Bytes
 * are cut at the first zero before they become text, and joining looks only at the two characters
 * that meet at the seam. Deleting a directory is the one operation here that touches the disk, and
 * it reports failure by throwing.
 */
#include "GameLogic/framework/resources/StringUtility.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "Engine/text/Unicode.h"
#include "Support/Utf8.h"
#include "ZavGameLib/resources/ResourcePath.h"

namespace LumoGame {

size_t StringUtility::strlen(const std::vector<uint8_t>& bytes) {
  auto zero = std::find(bytes.begin(), bytes.end(), uint8_t{0});
  return static_cast<size_t>(zero - bytes.begin());
}

// The bytes are not checked for valid UTF-8. For example 'a', 'b', 0, 'c' gives "ab", and a
// leading zero gives an empty string.
std::string StringUtility::UTF8BytesToString(const std::vector<uint8_t>& bytes) {
  return std::string(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(strlen(bytes)));
}

std::string StringUtility::RemoveUtf8Bom(std::string_view text) {
  constexpr std::string_view kBom = "\xEF\xBB\xBF";
  while (text.starts_with(kBom)) text.remove_prefix(kBom.size());
  while (text.ends_with(kBom)) text.remove_suffix(kBom.size());
  return std::string(text);
}

std::string StringUtility::JoinWords(std::string_view first, std::string_view second) {
  // An empty side returns early because the code below needs a last and a first character to look
  // at.
  if (first.empty() || second.empty()) return std::string(first) + std::string(second);
  const std::u32string last = lumo::utf8::ToUtf32(lumo::utf8::Substring(first, lumo::utf8::Length(first) - 1));
  const std::u32string next = lumo::utf8::ToUtf32(lumo::utf8::Prefix(second, 1));
  // Spaces and control characters fail the test too, so a seam that already has a space gets no
  // second one.
  const auto spaced = [](char32_t c) { return c > U' ' && !engine::unicode::IsOfAnUnspacedScript(c); };
  const bool space = spaced(last.front()) && spaced(next.front());
  return std::string(first) + (space ? " " : "") + std::string(second);
}

std::string CommHelper::FormatResourcePath(std::string_view strFileName) {
  return ZavGame::NormalResourcePath(strFileName);
}

void CommonHelper::DeleteDirectory(const std::string& path) {
  namespace fs = std::filesystem;
  // A missing path throws here, before the retry logic is reached.
  for (const auto& entry : fs::directory_iterator(path)) {
    if (entry.is_directory()) {
      DeleteDirectory(entry.path().string());
    }
  }
  // This first attempt reports through the error code, so the code below can choose between a
  // retry and an immediate throw.
  std::error_code error;
  fs::remove_all(path, error);
  if (error == std::errc::io_error || error == std::errc::permission_denied) {
    fs::remove_all(path);  // the second failure passes to the caller
  } else if (error) {
    throw fs::filesystem_error("delete directory", path, error);
  }
}

}  // namespace LumoGame
