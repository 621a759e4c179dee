/*
 * Serves picture requests from three places in turn: sprites in memory, files in a cache folder
 * named by the address's hash, and a download. Requests wait in a queue that CheckWaitingQueue
 * works through; it stops when it starts a download, and OnDownloaded calls it again once the
 * reply is dealt with. m_isBusy is set over that gap, so a request added meanwhile just joins the
 * queue. The sprite reaches its caller through the shell that AddImagePath returned.
 */
#include "GameComponents/image/ImageLoaderMgr.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <span>
#include <variant>
#include <vector>

#include "Engine/core/Log.h"
#include "Engine/image/Image.h"
#include "Engine/net/HttpClient.h"
#include "Engine/platform/Platform.h"
#include "Support/Utf8.h"

namespace LumoGame {
namespace {

namespace fs = std::filesystem;

std::optional<std::string> ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// A failed write only costs a later download, so it is not reported.
void WriteAll(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::shared_ptr<engine::Texture> Decode(const std::string& bytes, const std::string& name) {
  auto view = std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
  auto decoded = engine::DecodeImage(view, name, engine::kHeadImageLimit);
  if (auto* texture = std::get_if<std::shared_ptr<engine::Texture>>(&decoded)) return *texture;
  return nullptr;
}

}  // namespace

// The callback is moved out before anything runs, so a second call, even one made from inside
// deliver, finds nothing to deliver. It is used up too when the sprite is null or the condition
// fails.
void ImageLoaderCallbackShell::OnCallback(const engine::SpritePtr& sprite) {
  ImageLoaded deliver = std::move(callback);
  callback = {};
  if (deliver && sprite && (!condition || condition(*this))) deliver(sprite);
}

ImageLoaderMgr::ImageLoaderMgr() : m_localImagePath((engine::platform::DataFolder() / "ImageCache").string()) {}

ImageLoaderMgr& ImageLoaderMgr::Instance() {
  static ImageLoaderMgr* instance = new ImageLoaderMgr();  // lives as long as the process
  return *instance;
}

// Returns a shell in every case, so the caller can dispose it without a null check; when no
// address results, it carries no callback. If the queue is idle, a hit in memory or in the cache
// folder is delivered before this returns.
ImageShellPtr ImageLoaderMgr::AddImagePath(const std::string& url, ImageLoaded callBack, bool fullPath) {
  std::string path = url;
  if (!fullPath) path = m_convert ? m_convert(GetFileNameByPath(url)) : std::string();
  auto shell = std::make_shared<ImageLoaderCallbackShell>();
  if (path.empty()) return shell;
  shell->callback = std::move(callBack);
  m_queWating.push_back({std::move(path), shell});
  if (!m_isBusy) CheckWaitingQueue();
  return shell;
}

// A download under way owns its entry through the HTTP callback, which is why clearing the queue
// does not drop it.
void ImageLoaderMgr::ClearData() {
  m_dicFileCache.clear();
  m_queHash.clear();
  m_queWating.clear();
  m_isBusy = false;
}

void ImageLoaderMgr::SetImagePathConverter(std::function<std::string(const std::string&)> convert) {
  m_convert = std::move(convert);
}

void ImageLoaderMgr::SetDownloadLimits(double timeoutSeconds, size_t maxBytes) {
  m_timeoutSeconds = timeoutSeconds;
  m_maxBytes = maxBytes;
}

// Served entries (memory or cache file) are delivered in a loop, so a long queue of hits does not recurse.
void ImageLoaderMgr::CheckWaitingQueue() {
  while (!m_queWating.empty()) {
    m_isBusy = true;
    // The entry leaves the queue before delivery, because the callback may call AddImagePath and
    // push to the same deque; with m_isBusy set, that call does not start a nested pass.
    QueueWaitData entry = std::move(m_queWating.front());
    m_queWating.pop_front();
    const int32_t key = ImageKey(entry.m_path);
    if (auto hit = m_dicFileCache.find(key); hit != m_dicFileCache.end()) {
      entry.m_shell->OnCallback(hit->second);
    } else {
      std::error_code ignored;
      fs::create_directories(m_localImagePath, ignored);
      if (!fs::exists(CacheFile(key), ignored) || !LoadLocalImage(entry, key)) {
        // The loop ends here with m_isBusy still set; OnDownloaded resumes it.
        DownloadImage(std::move(entry), key);
        return;
      }
    }
  }
  m_isBusy = false;
}

// False when the cache file does not decode: it is deleted, and the caller downloads the image again.
bool ImageLoaderMgr::LoadLocalImage(const QueueWaitData& entry, int32_t key) {
  const std::string file = CacheFile(key);
  auto bytes = ReadAll(file);
  std::shared_ptr<engine::Texture> texture = bytes ? Decode(*bytes, file) : nullptr;
  if (!texture) {
    engine::Log::Warningf("image cache file {0} does not decode; fetching {1} again", file, entry.m_path);
    std::error_code ignored;
    fs::remove(file, ignored);
    return false;
  }
  engine::SpritePtr sprite = MakeSprite(std::move(texture));
  SaveFileData(key, sprite);
  entry.m_shell->OnCallback(sprite);
  return true;
}

void ImageLoaderMgr::DownloadImage(QueueWaitData entry, int32_t key) {
  engine::net::HttpRequest request;
  request.url = entry.m_path;
  request.timeoutSeconds = m_timeoutSeconds;
  request.maxResponseBytes = m_maxBytes;
  engine::net::SendHttp(
      std::move(request),
      engine::net::HttpDone(this, [this, entry = std::move(entry), key](const engine::net::HttpResponse& response) {
        OnDownloaded(entry, key, response);
      }));
}

void ImageLoaderMgr::OnDownloaded(const QueueWaitData& entry, int32_t key, const engine::net::HttpResponse& response) {
  const bool ok = !response.error && response.status >= 200 && response.status < 300;
  std::shared_ptr<engine::Texture> texture = ok ? Decode(response.body, entry.m_path) : nullptr;
  // Only bytes that decoded are written to the cache folder, so an error page sent with status 200
  // is not kept as an image.
  if (texture) {
    engine::SpritePtr sprite = MakeSprite(std::move(texture));
    SaveFileData(key, sprite);
    WriteAll(CacheFile(key), response.body);
    entry.m_shell->OnCallback(sprite);
  }
  // Runs after a failure too; otherwise m_isBusy would stay set and the waiting entries would not
  // be served.
  CheckWaitingQueue();
}

engine::SpritePtr ImageLoaderMgr::MakeSprite(std::shared_ptr<engine::Texture> texture) const {
  auto sprite = std::make_shared<engine::Sprite>();
  // The size is read before the texture is moved away below, since the moved pointer is null.
  sprite->region = engine::RectI{0, 0, texture->Width(), texture->Height()};
  sprite->pivot = {0.5f, 0.5f};
  sprite->texture = std::move(texture);
  return sprite;
}

// The memory cache keeps the 50 entries entered last; a hit does not refresh an entry.
void ImageLoaderMgr::SaveFileData(int32_t hash, const engine::SpritePtr& sprite) {
  // A key already present is not queued again, so m_queHash holds each cached key once. With 50
  // keys held, a 51st drops the one entered first.
  if (!m_dicFileCache.emplace(hash, sprite).second) return;
  m_queHash.push_back(hash);
  if (m_queHash.size() > kMemoryCacheSize) {
    m_dicFileCache.erase(m_queHash.front());
    m_queHash.pop_front();
  }
}

std::string ImageLoaderMgr::CacheFile(int32_t key) const { return m_localImagePath + "/" + std::to_string(key); }

std::string ImageLoaderMgr::GetFileNameByPath(std::string_view path) {
  std::string slashed(path);
  std::replace(slashed.begin(), slashed.end(), '\\', '/');
  const size_t last = slashed.rfind('/');
  return last == std::string::npos ? std::string() : slashed.substr(last + 1);
}

std::string ImageLoaderMgr::GetImageMineByPath(std::string_view path) {
  std::string lower(path);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  const size_t dot = lower.rfind('.');
  return "image/" + (dot == std::string::npos ? std::string("jpg") : lower.substr(dot + 1));
}

// Units at even positions feed h1 and those at odd positions h2, in wrapping 32-bit arithmetic.
// For "a", h1 becomes (5381 * 33) ^ 97 = 177604 and h2 stays 5381, which gives 372029373. Cache
// files are found by this number, so a changed formula would orphan those already on disk.
int32_t ImageLoaderMgr::ImageKey(std::string_view url) {
  uint32_t h1 = 5381, h2 = 5381;
  const std::u16string units = lumo::utf8::ToUtf16(url);
  for (size_t i = 0; i < units.size(); ++i) {
    uint32_t& h = i % 2 == 0 ? h1 : h2;
    h = (h * 33u) ^ units[i];
  }
  return static_cast<int32_t>(h1 + h2 * 1566083941u);
}

}  // namespace LumoGame
