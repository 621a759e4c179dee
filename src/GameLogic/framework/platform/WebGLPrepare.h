#pragma once

// The web edition's boot services: reading the packaged configuration by web request or from the mini-game host
// (with the logic modules copied out of the package on iOS), and the start-up pictures (logo, background,
// loading art), decoded once and cached by name, read from the streaming assets or downloaded in a mini-game.

#include <map>
#include <optional>
#include <set>
#include <string>

#include "Engine/render/Texture.h"
#include "Engine/scene/Component.h"
#include "Engine/tasks/Task.h"
#include "Support/Ref.h"

namespace engine::ui {
class Image;
}

namespace LumoGame {

class WebGLPrepare : public engine::Component {
 public:
  static WebGLPrepare* Instance();

  engine::Task StartPrepare();
  bool CheckNeedPrepareIOSDllFile();
  engine::Task PrepareIOSDllFile();
  engine::Task CopyFile(std::string fileName, std::string destDir);

  const std::optional<std::string>& error() const { return m_error; }
  static std::string systemAbDir();
  static std::string destAbDir();

 private:
  // The body of a packaged file: a path or "file://" address is read from disk, a web address fetched.
  static engine::Task Fetch(std::string url, std::optional<std::string>* body, std::string* error);
  std::optional<std::string> m_error;
};

class ReleaseSpriteLoader : public engine::Component {
 public:
  static constexpr const char* TEXTURE_POSTFIX = ".png";
  static ReleaseSpriteLoader* Instance();

  bool LoadTextureFromStream(engine::ui::Image* img, const std::string& texName, bool makePixelPerfect);
  bool LoadTextureForWebGL(engine::ui::Image* img, const std::string& texName, bool makePixelPerfect,
                           bool hideWhenLoading);
  void CancelSetTexture(engine::ui::Image* img);
  void AddTextureUrl(const std::string& texName, const std::string& url);

  const engine::SpritePtr* Cached(const std::string& texName) const;

 private:
  struct Waiting {
    lumo::Ref<engine::ui::Image> image;
    std::string texName;
    bool makePixelPerfect = false;
    bool hidden = false;
  };
  static engine::SpritePtr MakeSprite(std::shared_ptr<engine::Texture> texture, const std::string& name);
  static void Show(engine::ui::Image& img, const engine::SpritePtr& sprite, bool makePixelPerfect);
  engine::Task Download(std::string texName, std::string url);
  void OnDownloaded(const std::string& texName, const engine::SpritePtr& sprite);

  std::map<std::string, engine::SpritePtr> m_textureDic2;
  std::set<std::string> m_streamFaildList;
  std::map<std::string, std::string> m_textureUrlDic;
  std::map<uint64_t, Waiting> m_imgDic;
};

class UIReleaseTextureHelper {
 public:
  static constexpr const char* LOGO_TEXTURE_NAME = "logo";
  static constexpr const char* START_TEXTURE_NAME = "start";
  static constexpr const char* LOGIN_TEXTURE_NAME = "login";
  static constexpr const char* LOADING_TEXTURE_NAME = "loading";
  static constexpr const char* LOGO_ERWEIMA_TEXTURE_NAME = "logo_erweima";
  static constexpr const char* ERWEIMA_TEXTURE_NAME = "erweima";

  // Whether the picture is set or on its way.
  static bool SetReleaseLogo(engine::ui::Image* img, const std::string& texName, bool makePixelPerfect,
                             bool hideWhenLoadingWebGl = true);
  static void CancelSetTexture(engine::ui::Image* img);
  static void AddTextureUrl(const std::string& texName, const std::string& url);
};

class WebGLImagePrepare {
 public:
  // Registers the download addresses of the packaged configuration.
  static void InitUrl();
};

}  // namespace LumoGame
