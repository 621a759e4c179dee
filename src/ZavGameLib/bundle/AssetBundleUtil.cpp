/*
 * Turns resource paths into bundle keys, checks downloaded names, splits text lists into lines and
 * deciphers bundle bytes. A path goes through GetPathHash to become the key, to which
 * GetAssetBundleFileName adds the file ending. For enciphered content, DecodeAb asks GetEncodeKey
 * for the key on each call, so a key text set later in GameCoreConfig takes effect without further
 * setup. The static switch m_abHashMd5 picks the form of the keys and must match the content
 * build.
 */
#include "ZavGameLib/bundle/AssetBundleUtil.h"

#include "Engine/platform/Platform.h"

#include <openssl/evp.h>

#include <algorithm>
#include <cctype>

#include "ZavGameLib/bundle/AssetBundle.h"

namespace ZavGame {

bool AssetBundleUtil::IsWebGLPlatform() { return engine::platform::Flags().web; }

namespace {

// The "en-GB" lower case of the shipped keys: they are ASCII, and other characters keep their bytes.
std::string LowerAscii(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return char(c >= 'A' && c <= 'Z' ? c + 32 : c); });
  return text;
}

bool EndsWithNoCase(std::string_view text, std::string_view tail) {
  // Only the text is lowered, so the tail has to be given in lower case.
  return text.size() >= tail.size() && LowerAscii(std::string(text.substr(text.size() - tail.size()))) == tail;
}

}  // namespace

std::string AssetBundleUtil::GetPathHash(std::string_view path) {
  // A text without a separator counts as a finished key and comes back unchanged, so hashing a key
  // twice does no harm.
  if (path.find_first_of("/\\") == std::string_view::npos) return std::string(path);
  // The digest covers the raw path: a difference in case or in the kind of slash gives another
  // key. The other form folds both, so "UI/Main.prefab" becomes "ui_main.prefab".
  if (m_abHashMd5) return Md5Sum(path);
  std::string key(path);
  std::replace(key.begin(), key.end(), '/', '_');
  std::replace(key.begin(), key.end(), '\\', '_');
  return LowerAscii(std::move(key));
}

std::string AssetBundleUtil::Md5Sum(std::string_view text) {
  return Md5Sum(std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

std::string AssetBundleUtil::Md5Sum(std::span<const uint8_t> bytes) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int size = 0;
  EVP_Digest(bytes.data(), bytes.size(), digest, &size, EVP_md5(), nullptr);
  static const char* kHex = "0123456789abcdef";
  std::string out;
  for (unsigned int i = 0; i < size; ++i) {
    // High half first: the byte 0xA7 gives "a7", and the 16 bytes of an MD5 digest give 32
    // characters.
    out.push_back(kHex[digest[i] >> 4]);
    out.push_back(kHex[digest[i] & 15]);
  }
  return out;
}

bool AssetBundleUtil::IsShaderFile(std::string_view path) {
  return EndsWithNoCase(path, ".shader") || EndsWithNoCase(path, ".cginc");
}

bool AssetBundleUtil::IsPlainFileName(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  return std::none_of(name.begin(), name.end(),
                      [](unsigned char c) { return c == '/' || c == '\\' || c < 0x20 || c == 0x7F; });
}

std::vector<std::string> AssetBundleUtil::ReadTextStringList(std::string_view text) {
  std::vector<std::string> lines;
  size_t at = 0;
  while (at < text.size()) {
    size_t end = text.find_first_of("\r\n", at);
    std::string_view line = text.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at);
    if (line.empty()) break;
    lines.emplace_back(line);
    if (end == std::string_view::npos) break;
    // "\r\n" has to be skipped as one ending, or its "\n" would look like an empty line and end
    // the list. "a\r\nb\n\nc" gives "a" and "b".
    at = end + (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? 2 : 1);
  }
  return lines;
}

std::vector<std::string> AssetBundleUtil::ReadTextStringList(std::span<const uint8_t> bytes) {
  std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  return ReadTextStringList(text);
}

bool AssetBundleUtil::IsValidCipherKeyText(std::string_view text) {
  return text.size() == 20 &&
         std::all_of(text.begin(), text.end(), [](unsigned char c) { return c >= 0x20 && c < 0x7F; });
}

std::optional<FastXXTEA::Key> AssetBundleUtil::GetEncodeKey() {
  const std::string& text = GameCoreConfig::AssetBundleCipherKey;
  if (!IsValidCipherKeyText(text)) return std::nullopt;
  // Five little-endian words; the cipher mixes in the first four.
  std::vector<uint32_t> words =
      FastXXTEA::ToUInt32Array(std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()), false);
  return FastXXTEA::KeyFromWords(words);
}

bool AssetBundleUtil::DecodeAb(std::vector<uint8_t>& data) {
  std::optional<FastXXTEA::Key> key = GetEncodeKey();
  if (!key) return false;
  DecipherBundleBytes(data, *key);
  return true;
}

}  // namespace ZavGame
