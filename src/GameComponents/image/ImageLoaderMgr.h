#pragma once

// Turns image addresses (players' head photos, service pictures) into sprites for the UI. One image loads at a
// time, in request order; the last 50 sprites stay in memory and every downloaded file stays in a cache folder,
// from which later requests are served.
//
// The addresses come from the server, so a download has a time-out and a size limit, and a cache file that no
// longer decodes is deleted and fetched again.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "Engine/render/Texture.h"
#include "Support/Callback.h"
#include "Support/Ref.h"

namespace engine::net {
struct HttpResponse;
}

namespace LumoGame {

using ImageLoaded = lumo::Callback<void(const engine::SpritePtr& sprite)>;

// What a caller gets back: a widget that has been reused or closed disposes it, and its sprite is not delivered.
class ImageLoaderCallbackShell {
 public:
  virtual ~ImageLoaderCallbackShell() = default;
  virtual void Dispose() { callback = {}; }

  // Delivers at most once: only with a sprite, and only while `condition` (when set) holds for this shell.
  void OnCallback(const engine::SpritePtr& sprite);

  ImageLoaded callback;
  // Set by the caller after AddImagePath returns, typically "my widget is alive and still waits for this shell".
  std::function<bool(const ImageLoaderCallbackShell&)> condition;
};

using ImageShellPtr = std::shared_ptr<ImageLoaderCallbackShell>;

class ImageLoaderMgr : public lumo::Tracked {
 public:
  static constexpr size_t kMemoryCacheSize = 50;
  static constexpr double kDefaultTimeoutSeconds = 15.0;
  static constexpr size_t kDefaultMaxImageBytes = 8 * 1024 * 1024;

  // The cache folder is read from the engine's data folder when the loader is made.
  ImageLoaderMgr();
  static ImageLoaderMgr& Instance();

  // With `fullPath` false only the file name of `url` is used, turned into the image server's address.
  ImageShellPtr AddImagePath(const std::string& url, ImageLoaded callBack, bool fullPath);
  // Empties the memory cache and the queue; a load under way still finishes and delivers.
  void ClearData();

  // The image server's address of a file name, or "" when there is none.
  // The game installs its platform settings' converter here at start-up.
  void SetImagePathConverter(std::function<std::string(const std::string& fileName)> convert);
  void SetDownloadLimits(double timeoutSeconds, size_t maxBytes);

  static std::string GetFileNameByPath(std::string_view path);
  static std::string GetImageMineByPath(std::string_view path);
  // The hash of the address over its UTF-16 units; it names the memory entry and the cache file.
  static int32_t ImageKey(std::string_view url);

  const std::string& LocalImagePath() const { return m_localImagePath; }
  std::string CacheFile(int32_t key) const;
  bool IsBusy() const { return m_isBusy; }
  size_t MemoryCacheCount() const { return m_dicFileCache.size(); }

 private:
  struct QueueWaitData {
    std::string m_path;
    ImageShellPtr m_shell;
  };

  void CheckWaitingQueue();
  bool LoadLocalImage(const QueueWaitData& entry, int32_t key);
  void DownloadImage(QueueWaitData entry, int32_t key);
  void OnDownloaded(const QueueWaitData& entry, int32_t key, const engine::net::HttpResponse& response);
  engine::SpritePtr MakeSprite(std::shared_ptr<engine::Texture> texture) const;
  void SaveFileData(int32_t hash, const engine::SpritePtr& sprite);

  std::string m_localImagePath;
  std::map<int32_t, engine::SpritePtr> m_dicFileCache;
  std::deque<int32_t> m_queHash;
  std::deque<QueueWaitData> m_queWating;
  bool m_isBusy = false;
  std::function<std::string(const std::string&)> m_convert;
  double m_timeoutSeconds = kDefaultTimeoutSeconds;
  size_t m_maxBytes = kDefaultMaxImageBytes;
};

}  // namespace LumoGame
