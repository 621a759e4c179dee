#pragma once

// A role's head as every list and window shows it: the head picture (a table sprite or an uploaded photo), the
// head frame with its effect, the level badge, an optional name, a red dot and a click. The chat-frame and title
// variants serve the head-settings pages.

#include <cstdint>
#include <functional>
#include <string>

#include "GameComponents/image/ImageLoaderMgr.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/ui/UIWindowWidget.h"
#include "GameLogic/social/head/PlayerHeadItemParam.h"
#include "Support/Callback.h"

namespace engine::ui {
class Image;
class ScrollRect;
class Text;
}  // namespace engine::ui

namespace net {
struct CSRoleBaseShowData;
}

namespace LumoGame {

class UIEffectGo;
class UIEffectWidget;

class PlayerHeadItem : public UIWindowWidget {
 public:
  static constexpr const char* kName = "PlayerHeadItem";

  void SetSelfValue();
  void SetValue(const PlayerData& player, bool showLevel);
  void SetValue(const net::CSRoleBaseShowData& role, bool showLevel);
  void SetValue(uint32_t head, uint32_t headSex, int32_t frame, const std::string& url);
  void SetValue(const PlayerHeadInfo& info);
  void SetValue(const ResDef::HeadConfig& row, uint32_t level);
  void SetValue(const std::string& photoPath, uint32_t level);

  virtual void SetFrame(int32_t frameId);
  virtual void SetFrame(const PlayerHeadItemParam* entry);
  void SetHeadImg(const PlayerHeadItemParam* entry);
  virtual void SetChatFrame(const PlayerHeadItemParam* entry);

  void SetLV(uint32_t level);
  void SetLvActive(bool active);
  void SetNameActive(bool active);
  void SetIconActive(bool active);
  void SetRedPoint(bool active);
  void SetName(const std::string& name);
  void SetRedPointScale(float x, float y, float z);
  void SetIconBtnCanClick(bool canClick) { m_isCanClick = canClick; }
  void BinkAction(lumo::Callback<void()> action) { m_clickAction = std::move(action); }
  void SetScrollRect(engine::ui::ScrollRect* scrollRect);
  void ResetEffectLayer(int sortOrder);

  const ImageShellPtr& PhotoShell() const { return callbackShell; }
  const UIEffectGo* FrameEffect() const { return m_goEffectFrame; }

 protected:
  void ScriptGenerator() override;
  void OnDestroy() override { ReleaseFrameEffect(); }

  // Clears the level badge, the signed-in player and the pending photo.
  void Clear();
  void ShowHead(uint64_t headKey, bool isCustom, const std::string& url, int32_t bodyType);
  void ShowConfiguredHead(const ResDef::HeadConfig& row);
  void LoadPhoto(const std::string& fileName);
  void ShowFrameEffect(int32_t frameId);
  void ReleaseFrameEffect();
  void SetWidgetSize(float w, float h);
  void PlaceRedPoint(float x, float y);
  void OnClickIcon();

  engine::ui::Image* m_imgIcon = nullptr;
  engine::ui::Image* m_imgbiankuang = nullptr;
  engine::Node* m_goLv = nullptr;
  engine::ui::Text* m_textLv = nullptr;
  engine::ui::Text* m_textName = nullptr;
  engine::Node* m_goRedPoint = nullptr;
  engine::Transform* m_tfEffect = nullptr;
  lumo::Callback<void()> m_clickAction;
  const PlayerData* m_baseData = nullptr;
  bool m_isCanClick = true;
  ImageShellPtr callbackShell;
  UIEffectWidget* m_effectWidget = nullptr;
  UIEffectGo* m_goEffectFrame = nullptr;
};

class PlayerChatItem : public PlayerHeadItem {
 public:
  static constexpr const char* kName = "PlayerChatItem";

  void SetFrame(int32_t frameId) override;
  void SetFrame(const PlayerHeadItemParam* entry) override;
  void SetChatFrame(const PlayerHeadItemParam* entry) override;
  void SetActiveLock(bool active);

 protected:
  void ScriptGenerator() override;

  engine::Node* m_goLock = nullptr;
};

class PlayerTitleItem : public UIWindowWidget {
 public:
  static constexpr const char* kName = "PlayerTitleItem";

  void SetTitleFrame(const PlayerHeadItemParam* entry);
  // A title's plate: its picture, and its name with the row's gradient and outline.
  static void PaintTitle(engine::ui::Image& image, engine::ui::Text& text, const ResDef::TitleConfig& row);
  void SetIconBtnCanClick(bool canClick) { m_isCanClick = canClick; }
  void SetRedPoint(bool active);
  void SetActiveLock(bool active);
  // A title has no effect to clip.
  void SetScrollRect(engine::ui::ScrollRect*) {}

 protected:
  void ScriptGenerator() override;

  engine::ui::Image* m_imgTitle = nullptr;
  engine::ui::Text* m_textTitle = nullptr;
  engine::Node* m_goLock = nullptr;
  engine::Node* m_goRedPoint = nullptr;
  bool m_isCanClick = true;
};

}  // namespace LumoGame
