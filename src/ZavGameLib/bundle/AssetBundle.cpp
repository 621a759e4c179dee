/*
 * Turns bundle bytes from a file, memory or the web into an archive, deciphering them first when a
 * key is given, and hands out extracted assets by name and type. The direct loaders report failure
 * as a null bundle plus an error text. The asynchronous requests run those loaders on another
 * thread, or fill a shared slot from an HTTP callback, and their owner polls: each query first
 * settles a finished load into m_result and answers from there. Extracted assets are cached until
 * Unload drops them with the archive.
 */
#include "ZavGameLib/bundle/AssetBundle.h"

#include "Engine/net/HttpClient.h"

#include <chrono>
#include <fstream>

#include "ZavProtoBase/BLogger.h"

namespace ZavGame {

namespace {

std::optional<std::vector<uint8_t>> ReadWhole(const std::string& path, std::string& error) {
  // Opened at the end so that tellg gives the size; the seekg below must come before the read. An
  // empty file is no error here and goes on to the parser as no bytes.
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) {
    error = "cannot open bundle file: " + path;
    return std::nullopt;
  }
  std::streamoff size = in.tellg();
  std::vector<uint8_t> bytes(size > 0 ? size_t(size) : 0);
  in.seekg(0);
  if (size > 0 && !in.read(reinterpret_cast<char*>(bytes.data()), size)) {
    error = "cannot read bundle file: " + path;
    return std::nullopt;
  }
  return bytes;
}

}  // namespace

// Works in place on the whole buffer, so it must run once, before the bytes are parsed.
void DecipherBundleBytes(std::vector<uint8_t>& bytes, const FastXXTEA::Key& key) {
  FastXXTEA::DexxV2(bytes.data(), 0, int32_t(bytes.size()), key);
}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromMemory(std::vector<uint8_t> bytes, std::string& error) {
  std::optional<BundleArchive> archive = BundleArchive::Parse(std::move(bytes), error);
  if (!archive) return nullptr;
  return std::make_shared<AssetBundle>(std::move(*archive));
}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromFile(const std::string& path, std::string& error) {
  std::optional<std::vector<uint8_t>> bytes = ReadWhole(path, error);
  if (!bytes) return nullptr;
  std::shared_ptr<AssetBundle> bundle = LoadFromMemory(std::move(*bytes), error);
  // LoadFromMemory knows no path, so it is added here; the messages of ReadWhole already carry it.
  if (!bundle) error += ": " + path;
  return bundle;
}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromEncipheredFile(const std::string& path, const FastXXTEA::Key& key,
                                                                 std::string& error) {
  std::optional<std::vector<uint8_t>> bytes = ReadWhole(path, error);
  if (!bytes) return nullptr;
  DecipherBundleBytes(*bytes, key);
  std::shared_ptr<AssetBundle> bundle = LoadFromMemory(std::move(*bytes), error);
  if (!bundle) error += " (enciphered): " + path;
  return bundle;
}

BundleAssetPtr AssetBundle::LoadAsset(const std::string& name, const std::string& type) {
  auto key = std::make_pair(name, type);
  // Repeated calls share one asset object. Failures are not cached, so a later call tries the
  // extraction again.
  if (auto it = m_loaded.find(key); it != m_loaded.end()) return it->second;
  if (!m_archive) return nullptr;
  const BundleEntry* entry = m_archive->Find(name, type);
  if (entry == nullptr) return nullptr;
  std::string error;
  std::optional<std::vector<uint8_t>> bytes = m_archive->Extract(*entry, error);
  // An entry that cannot be extracted looks to the caller like one that is absent; the reason goes
  // to the log alone.
  if (!bytes) {
    BLogger::Warning("{0}", error);
    return nullptr;
  }
  auto asset = std::make_shared<const BundleAsset>(BundleAsset{name, type, std::move(*bytes)});
  m_loaded.emplace(std::move(key), asset);
  return asset;
}

BundleArchive::EntryReader AssetBundle::AssetReader(const std::string& name, const std::string& type) const {
  const BundleEntry* entry = m_archive ? m_archive->Find(name, type) : nullptr;
  return entry != nullptr ? m_archive->Reader(*entry) : BundleArchive::EntryReader();
}

std::vector<BundleAssetPtr> AssetBundle::LoadAllAssets(const std::string& type) {
  std::vector<BundleAssetPtr> assets;
  if (!m_archive) return assets;
  for (const BundleEntry& entry : m_archive->Entries()) {
    if (entry.type != type) continue;
    // An entry that fails to load is left out, so the result can be shorter than the number of
    // entries of this type.
    if (BundleAssetPtr asset = LoadAsset(entry.name, type)) assets.push_back(std::move(asset));
  }
  return assets;
}

std::vector<std::string> AssetBundle::GetAllAssetNames() const {
  std::vector<std::string> names;
  if (m_archive) {
    // A name that has entries under two types is listed twice.
    for (const BundleEntry& entry : m_archive->Entries()) names.push_back(entry.name);
  }
  return names;
}

// Later loads return null, while assets that callers still hold live on through their own shared
// pointers.
void AssetBundle::Unload() {
  m_archive.reset();
  m_loaded.clear();
}

std::shared_ptr<AssetBundleCreateRequest> AssetBundleCreateRequest::LoadFromFileAsync(
    std::string path, std::optional<FastXXTEA::Key> key) {
  auto request = std::make_shared<AssetBundleCreateRequest>();
  // The async policy matters: a deferred task would never report ready to the zero wait in Settle,
  // and isDone would stay false. Path and key are captured by value, so the thread needs nothing
  // of the caller's.
  request->m_future = std::async(std::launch::async, [path = std::move(path), key] {
    Result result;
    result.bundle = key ? AssetBundle::LoadFromEncipheredFile(path, *key, result.error)
                        : AssetBundle::LoadFromFile(path, result.error);
    return result;
  });
  return request;
}

std::shared_ptr<AssetBundleCreateRequest> AssetBundleCreateRequest::LoadFromMemoryAsync(std::vector<uint8_t> bytes) {
  auto request = std::make_shared<AssetBundleCreateRequest>();
  request->m_future = std::async(std::launch::async, [bytes = std::move(bytes)]() mutable {
    Result result;
    result.bundle = AssetBundle::LoadFromMemory(std::move(bytes), result.error);
    return result;
  });
  return request;
}

std::shared_ptr<AssetBundleCreateRequest> AssetBundleCreateRequest::LoadFromWebAsync(std::string url,
                                                                                     std::optional<FastXXTEA::Key> key,
                                                                                     float timeoutSeconds) {
  auto request = std::make_shared<AssetBundleCreateRequest>();
  // The callback and the request share this slot, so a response that arrives after the request is
  // destroyed still has somewhere to write. The outer pointer is the slot; the inner optional
  // stays empty until the response is in.
  auto download = std::make_shared<std::optional<Result>>();
  request->m_download = download;
  engine::net::HttpRequest http;
  http.url = url;
  http.timeoutSeconds = timeoutSeconds;
  http.maxResponseBytes = BundleArchive::kMaxEntrySize;
  engine::net::SendHttp(std::move(http),
                        engine::net::HttpDone([download, key, url](const engine::net::HttpResponse& r) {
                          Result result;
                          if (r.error) {
                            // Transport errors are told apart from HTTP ones, and any status but
                            // 200 fails, even another success code such as 204.
                            result.error = url + ": " + r.error.message;
                          } else if (r.status != 200) {
                            result.error = url + ": status " + std::to_string(r.status);
                          } else {
                            std::vector<uint8_t> bytes(r.body.begin(), r.body.end());
                            if (key) DecipherBundleBytes(bytes, *key);
                            result.bundle = AssetBundle::LoadFromMemory(std::move(bytes), result.error);
                          }
                          *download = std::move(result);
                        }));
  return request;
}

// Blocks until a load still running on its thread has ended. A web load has no future, so it is
// not waited for, and once Settle has taken the result the future is no longer valid.
AssetBundleCreateRequest::~AssetBundleCreateRequest() {
  if (m_future.valid()) m_future.wait();
}

void AssetBundleCreateRequest::Settle() {
  if (!m_result && m_download && m_download->has_value()) m_result = std::move(**m_download);
  // The zero wait polls without blocking. get() may be called once per future, so the result is
  // kept in m_result, which also bars a second move out of the download slot.
  if (!m_result && m_future.valid() && m_future.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
    m_result = m_future.get();
  }
}

bool AssetBundleCreateRequest::isDone() {
  Settle();
  return m_result.has_value();
}

// Null both while the load is pending and after it failed; isDone tells the two apart.
std::shared_ptr<AssetBundle> AssetBundleCreateRequest::assetBundle() {
  Settle();
  return m_result ? m_result->bundle : nullptr;
}

const std::string& AssetBundleCreateRequest::error() {
  // Static because the method returns a reference, which must outlive the call.
  static const std::string kPending = "pending";
  Settle();
  return m_result ? m_result->error : kPending;
}

}  // namespace ZavGame
