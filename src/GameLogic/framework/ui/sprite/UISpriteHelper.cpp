/*
 * Puts sprites on images and sprite renderers by name, loading the set that a sprite belongs to
 * when it is first needed. A request finds the path of its set, then either applies the sprite at
 * once from a loaded set or notes the wanted name under the target's instance id and waits.
 * Requests for one set share a single load, and when it ends each waiting callback applies its
 * sprite only if the noted name is still its own. Grey and circle looks are handed to
 * UIImageEffect, which applies them later.
 */
#include "GameLogic/framework/ui/sprite/UISpriteHelper.h"

#include "GameLogic/framework/ui/sprite/UIImageEffect.h"

#include "Engine/content/ContentLibrary.h"
#include "Engine/render/SpriteRenderer.h"
#include "Engine/scene/Node.h"
#include "Engine/scene/World.h"
#include "Engine/tween/Tween.h"
#include "Engine/ui/Graphic.h"
#include "Engine/ui/Image.h"
#include "GameBase/json/ZJson.h"
#include "GameBase/json/ZJsonData.h"
#include "GameLogic/framework/core/ZLogger.h"
#include "GameLogic/framework/resources/ZResources.h"
#include "GameLogic/framework/ui/UICommonCfg.h"

namespace LumoGame {

namespace {

constexpr const char* kSpriteMapPath = "Config/SpriteConfig/SpriteCfg";
constexpr float kFadeSeconds = 0.3f;

}  // namespace

void SpriteSaveInfo::CacheSprites() {
  for (size_t i = 0; i < Sprites.size(); ++i) {
    if (!Sprites[i]) {
      // While the fatal level is on this throws, and the set is neither kept nor announced.
      ZLogger::Fatal("[{0}] cache sprite fail, miss sprite[{1}]", name, static_cast<int64_t>(i));
      continue;
    }
    // The first sprite of a name wins; a later one with the same name does not replace it.
    m_spriteMap.try_emplace(Sprites[i]->name, Sprites[i]);
  }
}

engine::SpritePtr SpriteSaveInfo::GetSprite(const std::string& spriteName) const {
  auto it = m_spriteMap.find(spriteName);
  return it == m_spriteMap.end() ? nullptr : it->second;
}

void UISpriteLoadingData::NotifyLoaded(const SpriteSaveInfoPtr& saveInfo) {
  // The callbacks are moved out before they run, so one that registers another does not change the
  // list being walked.
  auto callbacks = std::move(OnLoaded);
  OnLoaded.clear();
  for (auto& callback : callbacks) callback(saveInfo);
}

UISpriteHelper::UISpriteHelper() : m_loader(&UISpriteHelper::LoadFromContent) { ReadConfig(); }

// Text that is missing, empty or unreadable leaves the map empty, and SavePathOf then goes by the
// sprite names alone.
void UISpriteHelper::ReadConfig() {
  auto text = ZResources::LoadTextResource(kSpriteMapPath);
  if (!text || text->empty()) return;
  auto json = ZJson::Deserialize(*text);
  if (!json) return;
  for (const std::string& key : json->GetDictKeyList().value_or(std::vector<std::string>{})) {
    if (auto path = json->GetStringDataByKey(key)) m_spritePathMap[key] = *path;
  }
}

std::string UISpriteHelper::SavePathOf(const std::string& spriteName) const {
  // A configured path wins and is returned without asking the content library whether it has the
  // sprite.
  auto it = m_spritePathMap.find(spriteName);
  if (it != m_spritePathMap.end()) return it->second;
  // Built sprites carry their set in their name ("chat/smile_1", "home/icons/icon_rank"); a bare name is the
  // theme's, as in templates.
  size_t slash = spriteName.rfind('/');
  // "home/icons/icon_rank" belongs to the group "home/icons", while a bare "btn_ok" is looked up
  // as "ui/btn_ok" in the group "ui".
  std::string group = slash == std::string::npos ? "ui" : spriteName.substr(0, slash);
  std::string name = slash == std::string::npos ? "ui/" + spriteName : spriteName;
  // The empty path for an unknown sprite makes SetSprite return and leave its target as it was.
  return engine::ContentLibrary::Default().FindSprite(name) ? group : std::string();
}

// A set is a sprite group of the built content; its pages are read on the next frame, as a load would answer.
void UISpriteHelper::LoadFromContent(const std::string& savePath, std::function<void(SpriteSaveInfoPtr)> done) {
  engine::World::Current().After(0, [savePath, done = std::move(done)] {
    auto info = std::make_shared<SpriteSaveInfo>();
    info->name = savePath;
    auto& library = engine::ContentLibrary::Default();
    for (const std::string& full : library.SpriteNames(savePath)) {
      engine::SpritePtr sprite = library.FindSprite(full);
      if (!sprite) continue;
      // The short name goes on a copy, so that the library's own sprite keeps its full name.
      auto named = std::make_shared<engine::Sprite>(*sprite);
      // Both the short and the full name find the sprite.
      info->Sprites.push_back(sprite);
      // Cut after the first slash: "chat/smile_1" becomes "smile_1" and "home/icons/icon_rank"
      // becomes "icons/icon_rank". Without a slash, npos + 1 wraps to 0 and the name stays whole.
      named->name = full.substr(full.find('/') + 1);
      info->Sprites.push_back(std::move(named));
    }
    // A group without sprites is answered with null, which OnSpriteLoaded takes as a failed load.
    done(info->Sprites.empty() ? nullptr : info);
  });
}

// ---- Images ----

void UISpriteHelper::SetSprite(engine::ui::Image& image, const std::string& spriteName, bool bSetNativeSize,
                               bool isFirstSmooth) {
  if (spriteName.empty() || image.IsDestroyed()) return;
  std::string savePath = SavePathOf(spriteName);
  if (savePath.empty()) return;
  if (auto loaded = m_spriteSaveInfoDic.find(savePath); loaded != m_spriteSaveInfoDic.end()) {
    // Drops a request still waiting on another set, so that its late answer cannot replace the
    // sprite applied here.
    RemoveTarget(image);
    ApplySetSprite(image, *loaded->second, spriteName, bSetNativeSize);
    return;
  }
  // Noting the name overwrites the one an earlier request left, and this is how the newest request
  // wins.
  GetOrCreateLoadingTarget(image, spriteName);
  if (isFirstSmooth) image.GetNode().SetActive(false);
  lumo::Ref<engine::ui::Image> ref(image);
  // The id is taken now because the entry must still be found and erased once the image is gone.
  int64_t key = image.InstanceId();
  LoadSaveInfoAsync(savePath,
                    [this, ref, key, spriteName, bSetNativeSize, isFirstSmooth](const SpriteSaveInfoPtr& info) {
                      auto target = m_imageTarget.find(key);
                      // No entry means that the request was already settled, for example by an
                      // earlier callback for the same name or by a later request served from a
                      // loaded set.
                      if (target == m_imageTarget.end()) return;
                      if (!ref) {
                        m_imageTarget.erase(target);
                        return;
                      }
                      // If "a" and then "b" of one set are requested while it loads, the entry
                      // holds "b": the callback for "a" leaves it alone, and the one for "b"
                      // erases it and applies the sprite.
                      if (target->second.m_spriteName == spriteName) {
                        m_imageTarget.erase(target);
                        ApplySetSprite(*ref, *info, spriteName, bSetNativeSize);
                      }
                      if (isFirstSmooth) FadeIn(*ref);
                    });
}

void UISpriteHelper::FadeIn(engine::ui::Image& image) {
  lumo::Ref<engine::ui::Image> ref(image);
  // Alpha rises from 0 to 1 over 0.3 seconds. The node is activated when the tween starts, and the
  // reference is tested each time because the image may be destroyed during the fade.
  engine::Tween::Value(&image, 0, 1, kFadeSeconds, lumo::Callback<void(float)>([ref](float alpha) {
    if (ref) ref->SetAlpha(alpha);
  })).OnStart(lumo::Callback<void()>([ref] {
    if (ref) ref->GetNode().SetActive(true);
  }));
}

void UISpriteHelper::ApplySetSprite(engine::ui::Image& image, const SpriteSaveInfo& saveInfo,
                                    const std::string& spriteName, bool bSetNativeSize) {
  image.SetSprite(saveInfo.GetSprite(spriteName));
  if (bSetNativeSize) image.SetNativeSize();
}

// Takes the same path as for images, without native size or fade, and logs a warning when a
// waiting request turns out to be out of date.
void UISpriteHelper::SetSprite(engine::SpriteRenderer& renderer, const std::string& spriteName) {
  if (spriteName.empty() || renderer.IsDestroyed()) return;
  std::string savePath = SavePathOf(spriteName);
  if (savePath.empty()) return;
  if (auto loaded = m_spriteSaveInfoDic.find(savePath); loaded != m_spriteSaveInfoDic.end()) {
    RemoveTarget(renderer);
    renderer.SetSprite(loaded->second->GetSprite(spriteName));
    return;
  }
  GetOrCreateLoadingTarget(renderer, spriteName);
  lumo::Ref<engine::SpriteRenderer> ref(renderer);
  int64_t key = renderer.InstanceId();
  std::string callName = renderer.GetNode().Name();
  LoadSaveInfoAsync(savePath, [this, ref, key, spriteName, callName](const SpriteSaveInfoPtr& info) {
    auto target = m_imageTarget.find(key);
    if (target == m_imageTarget.end()) {
      ZLogger::EditorWarning("image {0} target has reset to exist image,this call set sprite {1}", callName,
                             spriteName);
      return;
    }
    if (!ref || target->second.m_spriteName != spriteName) {
      ZLogger::EditorWarning("image {0} m_spriteName changed {1} to {2}",
                             ref ? ref->GetNode().Name() : std::string("null"), spriteName,
                             target->second.m_spriteName);
      // Only the entry of a destroyed renderer is erased here; with a live one, the entry belongs
      // to a newer request that is still waiting.
      if (!ref) m_imageTarget.erase(target);
      return;
    }
    m_imageTarget.erase(target);
    ref->SetSprite(info->GetSprite(spriteName));
  });
}

// ---- Grey ----

void UISpriteHelper::SetGray(engine::ui::Image& image, bool isGray) {
  auto* effect = image.GetNode().GetComponent<UIImageEffect>();
  // An image that never had the effect is already plain, so none is added just to switch grey off.
  if (!isGray && effect == nullptr) return;
  if (effect == nullptr) effect = &image.GetNode().AddComponent<UIImageEffect>();
  effect->SetIsGray(isGray);
  // The outline colour follows the state: the grey button's colour when greyed, otherwise the one
  // that belongs to the sprite's name. If neither gives a colour, the outlines stay as they are.
  std::string color;
  if (isGray) {
    UICommonCfg::GetConfirmUIBtnIcon(ConfirmUIBtnIconType::IsGray, color);
  } else if (image.GetSprite()) {
    color = UICommonCfg::GetBtnTxtOtlColorByBtnName(image.GetSprite()->name);
  }
  if (color.empty()) return;
  for (auto* outline : image.GetNode().GetComponentsInChildren<engine::ui::Outline>()) {
    // Disabled outlines are passed over, and only the first enabled one is recoloured.
    if (outline->Enabled()) {
      outline->SetEffectColor(UICommonCfg::ParseColor(color));
      break;
    }
  }
}

void UISpriteHelper::SetCircle(engine::ui::Image& image, bool isCircle) {
  auto* effect = image.GetNode().GetComponent<UIImageEffect>();
  if (!isCircle && effect == nullptr) return;
  if (effect == nullptr) effect = &image.GetNode().AddComponent<UIImageEffect>();
  effect->SetIsCircle(isCircle);
}

void UISpriteHelper::SetGray(engine::Node& go, bool isGray) {
  for (auto* image : go.GetComponentsInChildren<engine::ui::Image>(true)) SetGray(*image, isGray);
}

// ---- Requests and loads ----

UISetSpriteTarget& UISpriteHelper::GetOrCreateLoadingTarget(const engine::Object& image,
                                                            const std::string& spriteName) {
  UISetSpriteTarget& target = m_imageTarget[image.InstanceId()];
  target.Set(spriteName);
  return target;
}

UISetSpriteTarget* UISpriteHelper::FindLoadingTarget(const engine::Object& image) {
  auto it = m_imageTarget.find(image.InstanceId());
  return it == m_imageTarget.end() ? nullptr : &it->second;
}

void UISpriteHelper::RemoveTarget(const engine::Object& image) { m_imageTarget.erase(image.InstanceId()); }

void UISpriteHelper::LoadSaveInfoAsync(const std::string& savePath,
                                       std::function<void(const SpriteSaveInfoPtr&)> callback) {
  // A load for this set is already running, so the callback joins its list and the loader is not
  // called again.
  if (auto loading = m_loading.find(savePath); loading != m_loading.end()) {
    loading->second.OnLoaded.push_back(std::move(callback));
    return;
  }
  // The entry has to exist before the loader is called, because OnSpriteLoaded ignores an answer
  // for a path that is not listed.
  m_loading[savePath] = UISpriteLoadingData{savePath, {std::move(callback)}};
  m_loader(savePath, [this, savePath](SpriteSaveInfoPtr info) { OnSpriteLoaded(savePath, std::move(info)); });
}

void UISpriteHelper::OnSpriteLoaded(const std::string& savePath, SpriteSaveInfoPtr saveInfo) {
  // Taking the entry out first ends the load on every path, so a failed set can be requested
  // again.
  auto node = m_loading.extract(savePath);
  if (node.empty()) return;
  if (!saveInfo) {
    // The waiting requests are dropped; the next request for this set loads it again.
    ZLogger::EditorFatal("load spriteSaveInfo fatal: {0}.", savePath);
    return;
  }
  saveInfo->CacheSprites();
  // Stored before the callbacks run, so that a callback asking for another sprite of this set is
  // served at once and starts no second load.
  m_spriteSaveInfoDic[savePath] = saveInfo;
  node.mapped().NotifyLoaded(saveInfo);
}

}  // namespace LumoGame
