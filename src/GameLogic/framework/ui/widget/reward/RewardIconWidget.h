#pragma once

// What the reward icons share: the bound picture, frame, count, name and card nodes of "animeNode", the fill
// steps after the count, the grey state, the animator and the icon effect on its pooled effect widget.

#include <cstdint>
#include <string>

#include "GameLogic/framework/commonui/reward/BootyBaseShowData.h"
#include "GameLogic/framework/ui/UIWindowWidget.h"
#include "Support/Ref.h"

namespace engine {
class Animator;
}
namespace engine::ui {
class Image;
class ScrollRect;
}  // namespace engine::ui

namespace LumoGame {

class UIEffectGo;
class UIEffectWidget;

class RewardIconWidget : public UIWindowWidget {
 public:
  static constexpr int32_t kGoods = 1;  // BOOTY_ITEM_TYPE_GOODS

  int32_t Index = -1;

  void ActiveNum(bool isActive);
  void ShowQuality(bool show);
  void SetIconGray(bool gray);
  void EnableDefaultAni(bool bEnable);
  int32_t GetQuality() const { return m_itemQuality; }
  void StartShowEffect(int32_t itemId, bool showEffect = false);
  void CreateEffect(uint32_t effectId);
  void ShowHeadFrameEffect(bool show);
  void DestroyEffect();
  void SetScrollRect(engine::ui::ScrollRect* scrollRect);
  void SetEffectScale(float scale);
  // The hero-card mark and its picture.
  void SetCardMark(bool show, const std::string& spriteName);

  engine::ui::Text* NumText() const { return m_textNum; }
  engine::ui::Text* NameText() const { return m_textName; }
  engine::ui::Image* IconImage() const { return m_imgIcon; }
  engine::ui::Image* QualityImage() const { return m_imgQuality; }
  UIEffectGo* Effect() const;

 protected:
  void ScriptGenerator() override;
  void OnDestroy() override;

  // Steps 3 to 6 of a fill: frame and quality, name, picture and card mark, effect.
  void FillLook(const BootyBaseShowData& showData, const std::string& frame, bool isShowEffect);
  void SetNumText(const std::string& text);
  void SetNumActive(bool isActive);

  engine::Animator* m_animator = nullptr;
  engine::ui::Image* m_imgQuality = nullptr;
  engine::ui::Image* m_imgIcon = nullptr;
  engine::Node* m_goCardType = nullptr;
  engine::ui::Image* m_imgCard = nullptr;
  engine::ui::Text* m_textNum = nullptr;
  engine::ui::Text* m_textName = nullptr;
  engine::Transform* m_tfEffectRoot = nullptr;
  int32_t m_itemQuality = 0;
  lumo::Ref<UIEffectGo> m_qualityEffect;
  UIEffectWidget* m_effectWidget = nullptr;
  lumo::Ref<UIEffectGo> m_goEffect;
};

}  // namespace LumoGame
