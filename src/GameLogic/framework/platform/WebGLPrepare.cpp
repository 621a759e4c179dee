/*
 * Loads the boot configuration, copies the iOS logic modules into the external bundle folder and
 * paints the start-up pictures. StartPrepare takes the configuration text from the mini-game host
 * or through Fetch, hands it to BaseConfigInfo, and only then considers the module copy. Pictures
 * are asked for through UIReleaseTextureHelper, which picks the streaming assets or a web
 * download; both routes fill one sprite cache keyed by texture name. The download route needs its
 * addresses registered first, and InitUrl takes them from BaseConfigInfo, so it has to run after
 * the configuration was parsed.
 */
#include "GameLogic/framework/platform/WebGLPrepare.h"

#include "Engine/image/Image.h"
#include "Engine/tasks/TaskHost.h"
#include "Engine/ui/Image.h"
#include "GameLogic/framework/boot/AssetVersionMgr.h"
#include "GameLogic/framework/boot/BaseConfigInfo.h"
#include "GameLogic/framework/boot/ReleaseUtil.h"
#include "GameLogic/framework/platform/MiniGameLib.h"
#include "GameLogic/framework/platform/ZPlatform.h"
#include "GameLogic/framework/platform/ZZavLib.h"
#include "GameLogic/framework/resources/ZResources.h"
#include "GameNative/transport/PersistentSingleton.h"
#include "GameNative/transport/WWWEx.h"
#include "Support/Format.h"
#include "ZavGameLib/bundle/AssetBundleUtil.h"

namespace LumoGame {

namespace {

constexpr float kRequestTimeout = 30;
using ZavGame::AssetBundleUtil;

engine::TaskHost& Host(engine::Component& component) {
  return component.GetNode().GetOrAddComponent<engine::TaskHost>();
}

}  // namespace

// ---- the configuration

WebGLPrepare* WebGLPrepare::Instance() { return PersistentSingleton<WebGLPrepare>::Instance(); }

std::string WebGLPrepare::systemAbDir() {
  const std::string streaming = ReleaseUtil::GetStreamingAssetsDir();
  // The desktop and the editor read the packaged folder directly.
  if (ZPlatform::IsPcOrEditorPlatform()) return "file://" + streaming + "ab/";
  if (ZPlatform::IsAndroidPlatform()) return streaming + "ab/";
  if (ZPlatform::IsIosPlatform()) return "file://" + streaming + "ab/";
  return "";
}

std::string WebGLPrepare::destAbDir() { return AssetBundleUtil::GetExternAssetBundleDir(); }

// The strings are taken by value because the coroutine can suspend while the caller's temporaries
// die. `body` and `error` point at the caller's variables, which must live until the await ends.
// On failure `body` stays unset, and that is what callers test.
engine::Task WebGLPrepare::Fetch(std::string url, std::optional<std::string>* body, std::string* error) {
  // A packaged file: on disk unless the package lies behind a web address.
  if (url.starts_with("file://") || url.find("://") == std::string::npos) {
    auto bytes = AssetBundleUtil::ReadFile(url.starts_with("file://") ? url.substr(7) : url, *error);
    if (bytes) body->emplace(bytes->begin(), bytes->end());
    co_return;
  }
  auto www = WWWEx::Init(kRequestTimeout, 1);
  co_await www->Request(url, std::nullopt);
  if (!www->result) {
    *error = "no answer";
  } else if (!www->result->error.empty()) {
    *error = www->result->error;
  } else {
    *body = www->result->text;
  }
}

// Clears the error of an earlier run, so `error()` speaks for this one. A configuration that can't
// be read or parsed ends the task early, before any module is copied.
engine::Task WebGLPrepare::StartPrepare() {
  m_error.reset();
  std::string basePath = ReleaseUtil::GetStreamingAssetsDir();
  if (ZPlatform::IsIosPlatform() && ZPlatform::IsWebGLMode()) basePath = "file://" + basePath;
  AssetVersionMgr::Instance().LoadWebGLRootBaseInfo();
  std::string jsonText;
  if (!MiniGameLib::IsMiniGame()) {
    IZavLibNative* lib = ZavLibUtil::GetZavLib();
    const std::string platformName = lib ? lib->GetPlatformName() : "";
    // A platform named "abc" reads "Config_abc.bytes"; without a native library, or with an empty
    // name, it is "Config.bytes".
    const std::string file = platformName.empty() ? "Config.bytes" : lumo::Format("Config_{0}.bytes", platformName);
    std::optional<std::string> body;
    std::string error;
    co_await Fetch(basePath + file, &body, &error);
    if (!body) {
      m_error = "read config.bytes failed: " + error;
      co_return;
    }
    jsonText = *body;
  } else {
    jsonText = MiniGameLib::GetConfigText();
  }
  std::string parseError;
  if (!BaseConfigInfo::Init("", jsonText, parseError)) {
    m_error = "parse config.bytes failed: " + parseError;
    co_return;
  }
  if (ZPlatform::IsIosPlatform() && CheckNeedPrepareIOSDllFile()) co_await PrepareIOSDllFile();
}

// Only the presence of a non-empty native_md5.bytes in the destination counts; its contents are
// not examined.
bool WebGLPrepare::CheckNeedPrepareIOSDllFile() {
  auto bytes = AssetBundleUtil::ReadFile(destAbDir() + "native_md5.bytes");
  return !bytes || bytes->empty();
}

// Copies one module at a time, each awaited before the next begins. The platform is tested again
// because this method is public and can be called without StartPrepare.
engine::Task WebGLPrepare::PrepareIOSDllFile() {
  if (!ZPlatform::IsIosPlatform()) co_return;
  for (const char* name : {"BattleCore.dll.bytes", "GameProto.dll.bytes", "GameLogic.dll.bytes"}) {
    co_await CopyFile(name, destAbDir());
  }
}

engine::Task WebGLPrepare::CopyFile(std::string fileName, std::string destDir) {
  std::optional<std::string> body;
  std::string error;
  co_await Fetch(systemAbDir() + fileName, &body, &error);
  if (!body) {
    // A failed file does not stop the next ones; the last error is kept.
    m_error = error;
    co_return;
  }
  // The string serves as a plain byte container; passing its size explicitly keeps zero bytes
  // inside a module from cutting it short.
  const auto* data = reinterpret_cast<const uint8_t*>(body->data());
  if (!AssetBundleUtil::WriteToFile(destDir, fileName, {data, body->size()})) m_error = "write " + fileName + " failed";
}

// ---- the start-up pictures

ReleaseSpriteLoader* ReleaseSpriteLoader::Instance() { return PersistentSingleton<ReleaseSpriteLoader>::Instance(); }

engine::SpritePtr ReleaseSpriteLoader::MakeSprite(std::shared_ptr<engine::Texture> texture, const std::string& name) {
  auto sprite = std::make_shared<engine::Sprite>();
  sprite->name = name;
  sprite->region = {0, 0, texture->Width(), texture->Height()};
  sprite->pivot = {0.5f, 0.5f};
  // Moved only after the region was computed, since `texture` is null from here on.
  sprite->texture = std::move(texture);
  return sprite;
}

void ReleaseSpriteLoader::Show(engine::ui::Image& img, const engine::SpritePtr& sprite, bool makePixelPerfect) {
  img.SetSprite(sprite);
  if (makePixelPerfect) img.SetNativeSize();
}

// The pointer leads into the map. Later insertions don't move map nodes and nothing here erases
// them, so it stays valid while the loader lives. Null means the name isn't loaded yet.
const engine::SpritePtr* ReleaseSpriteLoader::Cached(const std::string& texName) const {
  auto found = m_textureDic2.find(texName);
  return found == m_textureDic2.end() ? nullptr : &found->second;
}

// Works synchronously: on true the sprite is cached and, if an image was given, already shown. A
// null `img` therefore just preloads the picture.
bool ReleaseSpriteLoader::LoadTextureFromStream(engine::ui::Image* img, const std::string& texName,
                                                bool makePixelPerfect) {
  // A name that failed once is not read or decoded again by this loader.
  if (m_streamFaildList.contains(texName)) return false;
  if (!Cached(texName)) {
    engine::SpritePtr sprite;
    auto bytes = ZResources::LoadStreamAsset(texName + TEXTURE_POSTFIX);
    if (bytes && !bytes->empty()) {
      auto decoded = engine::DecodeImage(*bytes, texName);
      // The decoder returns a variant, so get_if gives null when it holds something other than a
      // texture; the second test rejects a null texture pointer.
      if (auto* texture = std::get_if<std::shared_ptr<engine::Texture>>(&decoded); texture && *texture) {
        sprite = MakeSprite(*texture, texName);
      }
    }
    if (!sprite) {
      m_streamFaildList.insert(texName);
      return false;
    }
    m_textureDic2[texName] = sprite;
  }
  if (img) Show(*img, *Cached(texName), makePixelPerfect);
  return true;
}

// True means the picture was shown from the cache or a download was started, not that the download
// will succeed.
bool ReleaseSpriteLoader::LoadTextureForWebGL(engine::ui::Image* img, const std::string& texName, bool makePixelPerfect,
                                              bool hideWhenLoading) {
  if (!img) return false;
  if (const engine::SpritePtr* cached = Cached(texName)) {
    Show(*img, *cached, makePixelPerfect);
    return true;
  }
  auto url = m_textureUrlDic.find(texName);
  if (url == m_textureUrlDic.end() || url->second.empty()) return false;
  // Hidden only once an address is known, so a false return leaves the image untouched.
  if (hideWhenLoading) img->SetEnabled(false);
  // One entry per image: a newer request replaces the older. If an image asks for "logo" and then
  // "login", the arrival of "logo" fills the cache but no longer paints that image.
  m_imgDic[static_cast<uint64_t>(img->InstanceId())] =
      Waiting{lumo::Ref<engine::ui::Image>(img), texName, makePixelPerfect, hideWhenLoading};
  Host(*this).StartTask("Download", Download(texName, url->second));
  return true;
}

// A failure ends quietly without a cache entry. Unlike the streaming route it is not remembered,
// so a later request tries again.
engine::Task ReleaseSpriteLoader::Download(std::string texName, std::string url) {
  // Pictures come only from the web: the addresses are configuration, and no other kind is fetched.
  if (url.empty() || !ReleaseUtil::IsOpenableUrl(url) || url.starts_with("market:")) co_return;
  auto www = WWWEx::Init(kRequestTimeout, 1);
  co_await www->Request(url, std::nullopt);
  if (!www->result || !www->result->error.empty()) co_return;
  // A reference into the answer, valid because `www` stays alive in this coroutine until the end.
  const std::string& body = www->result->text;
  auto decoded = engine::DecodeImage({reinterpret_cast<const uint8_t*>(body.data()), body.size()}, texName);
  auto* texture = std::get_if<std::shared_ptr<engine::Texture>>(&decoded);
  if (!texture || !*texture) co_return;
  OnDownloaded(texName, MakeSprite(*texture, texName));
}

// Caches the sprite first, then paints the images still waiting for this name, skipping those
// destroyed in the meantime.
void ReleaseSpriteLoader::OnDownloaded(const std::string& texName, const engine::SpritePtr& sprite) {
  m_textureDic2[texName] = sprite;
  for (auto& [id, waiting] : m_imgDic) {
    if (waiting.texName != texName || !waiting.image) continue;
    // Enables only images that were hidden for the download; one disabled elsewhere keeps its
    // state.
    if (waiting.hidden) waiting.image->SetEnabled(true);
    Show(*waiting.image, sprite, waiting.makePixelPerfect);
  }
}

// Removes just the waiting entry. A running download continues and still fills the cache.
void ReleaseSpriteLoader::CancelSetTexture(engine::ui::Image* img) {
  if (img) m_imgDic.erase(static_cast<uint64_t>(img->InstanceId()));
}

void ReleaseSpriteLoader::AddTextureUrl(const std::string& texName, const std::string& url) {
  // The first address wins: emplace leaves an existing entry alone, and `found` then points at the
  // old address for the warning.
  auto [found, added] = m_textureUrlDic.emplace(texName, url);
  if (!added) {
    BLogger::EditorWarning("repeat TextureUrl. name:[{0}]. oldUrl:[{1}]. newUrl:[{2}]", texName, found->second, url);
  }
}

bool UIReleaseTextureHelper::SetReleaseLogo(engine::ui::Image* img, const std::string& texName, bool makePixelPerfect,
                                            bool hideWhenLoadingWebGl) {
  ReleaseSpriteLoader* loader = ReleaseSpriteLoader::Instance();
  if (!loader) return false;
  if (MiniGameLib::IsMiniGame()) {
    return loader->LoadTextureForWebGL(img, texName, makePixelPerfect, hideWhenLoadingWebGl);
  }
  return loader->LoadTextureFromStream(img, texName, makePixelPerfect);
}

void UIReleaseTextureHelper::CancelSetTexture(engine::ui::Image* img) {
  // Outside a mini-game pictures are set at once, so there is no waiting entry to remove.
  if (!MiniGameLib::IsMiniGame()) return;
  if (ReleaseSpriteLoader* loader = ReleaseSpriteLoader::Instance()) loader->CancelSetTexture(img);
}

void UIReleaseTextureHelper::AddTextureUrl(const std::string& texName, const std::string& url) {
  if (ReleaseSpriteLoader* loader = ReleaseSpriteLoader::Instance()) loader->AddTextureUrl(texName, url);
}

void WebGLImagePrepare::InitUrl() {
  auto add = [](const char* name, const std::optional<std::string>& url) {
    // A missing or empty address leaves its name unregistered, and LoadTextureForWebGL then
    // returns false unless the sprite is cached.
    if (url && !url->empty()) UIReleaseTextureHelper::AddTextureUrl(name, *url);
  };
  add(UIReleaseTextureHelper::LOGO_TEXTURE_NAME, BaseConfigInfo::DownLogoUrl);
  add(UIReleaseTextureHelper::LOADING_TEXTURE_NAME, BaseConfigInfo::DownLoadingUrl);
  add(UIReleaseTextureHelper::LOGIN_TEXTURE_NAME, BaseConfigInfo::LoginBGUrl);
}

}  // namespace LumoGame
