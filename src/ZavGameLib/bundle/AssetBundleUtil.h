#pragma once

// Keys, file names, the cipher key and the line helpers shared by the bundle index, loader and pool.

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ZavGameLib/bundle/XFileUtil.h"
#include "ZavProtoBase/FastXXTEA.h"

namespace ZavGame {

// The resource switches and settings that the boot code sets before the loader starts.
struct GameCoreConfig {
  static inline bool UseAssetBundle = false;
  static inline bool DisableWarmupShader = false;
  static inline bool InitWarmupShader = true;
  // The text with which the content build enciphers the listed bundles: 20 printable ASCII characters. It comes
  // from the packaged configuration; until it is set, enciphered bundles are refused.
  static inline std::string AssetBundleCipherKey;
  static inline int PersistCachePoolCount = 30;
  static inline int ResourceMaxAsyncLoadNum = 5;
  static inline bool EnableResourceAsyncLimit = true;
  static inline bool RunWebGLMode = false;
  static inline bool RunInstant = false;
  // The logic runs in an embedded script machine; never in this build, whose logic is compiled.
  static inline bool RunScriptMode = false;
  static inline int WebGLAssetBundleRetryCount = 2;
  static inline float WebGLAssetBundleLoadTimeout = 20;
  static inline float WebGLAssetBundleFailConfirmTimeout = 20;
};

// The head of the content index.
struct AssetRootMetaInfo {
  std::optional<std::string> m_version;
  std::optional<std::string> m_platform;
  bool m_isScript = false;
};

// One file of the content index; absent texts are none.
struct AssetMd5FileInfo {
  std::optional<std::string> m_md5FilePath;
  std::optional<std::string> m_md5Content;
  int32_t m_contentSize = 0;
  bool m_compress = false;
  bool m_downLoad = false;
  uint32_t m_crc = 0;
  std::optional<std::string> m_md5ExContent;
  std::optional<std::string> m_abHash128;
};

enum class AssetBundleLoadFromType { FromResource = 0, FromScene = 1 };

class AssetBundleUtil {
 public:
  static inline bool m_abHashMd5 = true;
  static inline bool traceAssetBundleDebug = false;
  static inline std::function<void(const std::string&)> RecordLoadFileFunc;

  static std::string GetPathHash(std::string_view path);
  static std::string Md5Sum(std::string_view text);
  static std::string Md5Sum(std::span<const uint8_t> bytes);
  static std::string GetAssetBundleFileName(std::string_view key) { return std::string(key) + ".ab"; }
  static std::string NormalScenePath(std::string_view sceneName) {
    return "Assets/Scenes/" + std::string(sceneName) + ".scene";
  }
  static bool IsShaderFile(std::string_view path);
  static std::string GetShaderBundlePath() { return "direv_shader"; }
  static std::string GetStartupPreloadWebGLGroupName() { return "zav_start_webgl_key"; }

  // A name that names one file of a folder and nothing else: no separator, no "." or "..", no control byte.
  // Bundle keys and index entries come from downloaded content, so only such names may reach a path.
  static bool IsPlainFileName(std::string_view name);

  // Lines up to, not including, the first empty line; "\n", "\r\n" and "\r" end lines.
  static std::vector<std::string> ReadTextStringList(std::string_view text);
  // The same over UTF-8 bytes, skipping a leading byte-order mark.
  static std::vector<std::string> ReadTextStringList(std::span<const uint8_t> bytes);

  // The cipher key words of GameCoreConfig::AssetBundleCipherKey, or none while it is not a valid key.
  static std::optional<FastXXTEA::Key> GetEncodeKey();
  static bool IsValidCipherKeyText(std::string_view text);
  // Deciphers in place with the key; false (bytes untouched) without a key.
  static bool DecodeAb(std::vector<uint8_t>& data);

  // Plain files of the boot and update code, outside the bundle file system.
  static std::optional<std::vector<uint8_t>> ReadFile(const std::string& path, std::string& errInfo);
  static std::optional<std::vector<uint8_t>> ReadFile(const std::string& path);
  static std::optional<std::string> ReadTextFile(const std::string& path);
  static int64_t ReadFileLen(const std::string& path);
  static bool IsFileExist(const std::string& path) { return XFileUtil::IsFileExist(path); }
  static bool WriteToFile(const std::string& dirOut, const std::string& fileName, std::span<const uint8_t> data);

  static const std::string& GetExternAssetBundleDir() { return m_externAssetBundleDir; }
  static void SetExternAssetBundleDir(std::string abDir) { m_externAssetBundleDir = std::move(abDir); }
  static const std::string& GetFileProtocol() { return m_fileProtocol; }
  static void SetFileProtocol(std::string protocol) { m_fileProtocol = std::move(protocol); }

  static AssetRootMetaInfo ParseRootMeta(const std::optional<std::string>& content);
  static std::optional<std::vector<AssetMd5FileInfo>> ParseAssetMd5List(const std::string& url,
                                                                        const std::optional<std::string>& content,
                                                                        std::string& error);

  static bool CreateDir(const std::string& dir) { return XFileUtil::CreateDir(dir); }
  static void DeleteFile(const std::string& path) { XFileUtil::DeleteFile(path); }
  static bool IsLoadResourceFromAssetBundle(const std::string&) { return GameCoreConfig::UseAssetBundle; }
  static bool IsLoadSceneFromAssetBundle(const std::string&) { return GameCoreConfig::UseAssetBundle; }
  static bool IsLoadShaderFromAssetBundle() { return GameCoreConfig::UseAssetBundle; }
  // The web edition, where every bundle is downloaded; tests reach it through the engine's platform flags.
  static bool IsWebGLPlatform();

 private:
  static inline std::string m_externAssetBundleDir;
  static inline std::string m_fileProtocol = "file://";
};

}  // namespace ZavGame
