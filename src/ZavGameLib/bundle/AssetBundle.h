#pragma once

// A loaded bundle: its container opened, its assets taken out by name and type. Assets are shared, so unloading
// the bundle keeps every asset already taken out of it usable.

#include <functional>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ZavGameLib/bundle/BundleArchive.h"
#include "ZavProtoBase/FastXXTEA.h"

namespace ZavGame {

struct BundleAsset {
  std::string name;
  std::string type;
  std::vector<uint8_t> bytes;
};
using BundleAssetPtr = std::shared_ptr<const BundleAsset>;

class AssetBundle {
 public:
  explicit AssetBundle(BundleArchive archive) : m_archive(std::move(archive)) {}

  static std::shared_ptr<AssetBundle> LoadFromMemory(std::vector<uint8_t> bytes, std::string& error);
  static std::shared_ptr<AssetBundle> LoadFromFile(const std::string& path, std::string& error);
  // Reads an enciphered file whole and deciphers it before opening.
  static std::shared_ptr<AssetBundle> LoadFromEncipheredFile(const std::string& path, const FastXXTEA::Key& key,
                                                             std::string& error);

  // The asset of that name and type, the same object on every call; null when absent or unreadable (logged).
  BundleAssetPtr LoadAsset(const std::string& name, const std::string& type);
  // Every asset of a type, in table order.
  std::vector<BundleAssetPtr> LoadAllAssets(const std::string& type);
  // Takes the asset out anew on each call, keeping nothing here: for an asset its holder drops and reads again (an
  // atlas page). Empty when absent.
  BundleArchive::EntryReader AssetReader(const std::string& name, const std::string& type) const;
  std::vector<std::string> GetAllAssetNames() const;
  // Drops the container; assets already taken out stay alive with their holders.
  void Unload();
  bool IsUnloaded() const { return !m_archive.has_value(); }

  // State that readers derive from several entries at once (an atlas from its index and pages), made once per
  // bundle by `make` and kept with it.
  template <class T>
  std::shared_ptr<T> Derived(const std::string& key, const std::function<std::shared_ptr<T>()>& make) {
    auto& slot = m_derived[key];
    if (!slot) slot = make();
    return std::static_pointer_cast<T>(slot);
  }

 private:
  std::optional<BundleArchive> m_archive;
  std::map<std::pair<std::string, std::string>, BundleAssetPtr> m_loaded;
  std::map<std::string, std::shared_ptr<void>> m_derived;
};

// Deciphers a bundle file's bytes in place: every whole 16-byte block, which is all of a padded container.
void DecipherBundleBytes(std::vector<uint8_t>& bytes, const FastXXTEA::Key& key);

// A bundle being opened on a worker thread; the main thread polls `isDone` once a frame.
class AssetBundleCreateRequest {
 public:
  static std::shared_ptr<AssetBundleCreateRequest> LoadFromFileAsync(std::string path,
                                                                     std::optional<FastXXTEA::Key> key);
  static std::shared_ptr<AssetBundleCreateRequest> LoadFromMemoryAsync(std::vector<uint8_t> bytes);
  // A download of the web edition; done once the answer came or the time-out passed.
  static std::shared_ptr<AssetBundleCreateRequest> LoadFromWebAsync(std::string url, std::optional<FastXXTEA::Key> key,
                                                                    float timeoutSeconds);
  ~AssetBundleCreateRequest();

  bool isDone();
  // Both valid once done: the bundle, or none and the reason.
  std::shared_ptr<AssetBundle> assetBundle();
  const std::string& error();

 private:
  struct Result {
    std::shared_ptr<AssetBundle> bundle;
    std::string error;
  };
  void Settle();

  std::future<Result> m_future;
  std::shared_ptr<std::optional<Result>> m_download;
  std::optional<Result> m_result;
};

}  // namespace ZavGame
