#pragma once

// Gives images their sprites by plain name. The sprite map names the set that holds each sprite; a set is
// loaded asynchronously the first time one of its sprites is asked for, once however many images wait, and
// kept for the process. When requests for one image overlap, only the latest is applied, whatever order the
// sets arrive in.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Engine/render/Texture.h"
#include "GameLogic/framework/core/Singleton.h"
#include "GameLogic/framework/ui/text/RichTextCfgHelper.h"
#include "Support/Ref.h"

namespace engine {
class Object;
class SpriteRenderer;
class Node;
}  // namespace engine

namespace LumoGame {

// A loaded sprite set: its sprites in order and by name.
class SpriteSaveInfo {
 public:
  std::string name;
  std::vector<engine::SpritePtr> Sprites;
  void CacheSprites();
  engine::SpritePtr GetSprite(const std::string& spriteName) const;

 private:
  std::map<std::string, engine::SpritePtr, std::less<>> m_spriteMap;
};
using SpriteSaveInfoPtr = std::shared_ptr<SpriteSaveInfo>;

struct UISetSpriteTarget {
  std::string m_spriteName;
  void Set(std::string spriteName) { m_spriteName = std::move(spriteName); }
};

struct UISpriteLoadingData {
  std::string m_savePath;
  std::vector<std::function<void(const SpriteSaveInfoPtr&)>> OnLoaded;
  void NotifyLoaded(const SpriteSaveInfoPtr& saveInfo);
};

class UISpriteHelper : public Singleton<UISpriteHelper>, public ISpriteTool {
 public:
  // Loads one set and answers with it, or with null when it cannot be loaded; may answer frames later.
  using SetLoader = std::function<void(const std::string& savePath, std::function<void(SpriteSaveInfoPtr)>)>;

  UISpriteHelper();

  void SetSprite(engine::ui::Image& image, const std::string& spriteName, bool bSetNativeSize,
                 bool isFirstSmooth) override;
  void SetSprite(engine::ui::Image& image, const std::string& spriteName) {
    SetSprite(image, spriteName, false, false);
  }
  void SetSprite(engine::SpriteRenderer& renderer, const std::string& spriteName);
  // Greys an image out or back; the outline of its label takes the matching button colour.
  static void SetGray(engine::ui::Image& image, bool isGray);
  // The same for every image under the object, inactive ones included.
  static void SetGray(engine::Node& go, bool isGray);
  // Cuts the image to a circle, or back.
  static void SetCircle(engine::ui::Image& image, bool isCircle);
  void LoadSaveInfoAsync(const std::string& savePath, std::function<void(const SpriteSaveInfoPtr&)> callback);

  UISetSpriteTarget& GetOrCreateLoadingTarget(const engine::Object& image, const std::string& spriteName);
  UISetSpriteTarget* FindLoadingTarget(const engine::Object& image);
  void RemoveTarget(const engine::Object& image);
  static void ApplySetSprite(engine::ui::Image& image, const SpriteSaveInfo& saveInfo, const std::string& spriteName,
                             bool bSetNativeSize);

  // The save path of a sprite name, or empty when no set holds it.
  std::string SavePathOf(const std::string& spriteName) const;
  bool IsLoaded(const std::string& savePath) const { return m_spriteSaveInfoDic.contains(savePath); }
  bool IsLoading(const std::string& savePath) const { return m_loading.contains(savePath); }
  size_t WaitingCount() const { return m_imageTarget.size(); }
  // Drops the set loads and image requests still waiting, whose world has ended and will never answer them;
  // the next request for such a set loads it again.
  void ForgetPendingLoads() {
    m_loading.clear();
    m_imageTarget.clear();
  }

  // Tests and tools replace how sets are found and loaded.
  void SetSpritePathMap(std::map<std::string, std::string> map) { m_spritePathMap = std::move(map); }
  void SetSetLoader(SetLoader loader) { m_loader = std::move(loader); }

 private:
  void ReadConfig();
  void OnSpriteLoaded(const std::string& savePath, SpriteSaveInfoPtr saveInfo);
  static void FadeIn(engine::ui::Image& image);
  static void LoadFromContent(const std::string& savePath, std::function<void(SpriteSaveInfoPtr)> done);

  std::map<std::string, std::string> m_spritePathMap;
  std::map<std::string, SpriteSaveInfoPtr> m_spriteSaveInfoDic;
  // Keyed by the object's stable id, since an image may be freed while its request waits.
  std::map<int64_t, UISetSpriteTarget> m_imageTarget;
  std::map<std::string, UISpriteLoadingData> m_loading;
  SetLoader m_loader;
};

}  // namespace LumoGame
