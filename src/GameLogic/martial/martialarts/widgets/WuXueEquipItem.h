#pragma once

// The icon slot of a martial art: the round look of a move, ultimate or collected art, or the book look of a
// technique, each greyed with a lock while a lockable art is not learnt, and the marks of the installed arts.

#include <memory>
#include <string>

#include "Engine/render/Color.h"
#include "GameLogic/framework/ui/UIEventItem.h"

namespace engine {
class Node;
}  // namespace engine

namespace engine::ui {
class Image;
}  // namespace engine::ui

namespace LumoGame {

class WuXueInfo;

class WuXueEquipItem : public UIEventItem<WuXueEquipItem> {
 public:
  static constexpr const char* kName = "WuXueEquipItem";

  // `commonIcon` replaces the art's own icon in the round look when not empty.
  void Init(const std::shared_ptr<WuXueInfo>& info, bool curEquip, bool hasEquip, const std::string& commonIcon);
  void SetEquipState(bool curEquip, bool hasEquip);
  void SetIsAllowLock(bool isAllow) { m_isAllowLock = isAllow; }
  static engine::Color GetColorByAttrType(uint32_t attrType);
  void PlayLevelUpEffect();
  void DestroyLvUpEffect() {}

 protected:
  void ScriptGenerator() override;

 private:
  void ShowRound(const WuXueInfo& info, const std::string& commonIcon);
  void ShowBook(const WuXueInfo& info);

  engine::Node* m_goZhaoShi = nullptr;
  engine::ui::Image* m_imgzhaoShiQualityFrame = nullptr;
  engine::ui::Image* m_imgzhaoShiQuality = nullptr;
  engine::ui::Image* m_imgZhaoShiIcon = nullptr;
  engine::Node* m_imgZhaoShiIconLock = nullptr;
  engine::Node* m_goNotZhaoshi = nullptr;
  engine::ui::Image* m_imgQuality = nullptr;
  engine::ui::Image* m_imgIconBg = nullptr;
  engine::ui::Image* m_imgNotZhaoShiIcon = nullptr;
  engine::Node* m_imgNotZhaoShiIconLock = nullptr;
  engine::Node* m_imgHasEquip = nullptr;
  engine::Node* m_imgCurEquip = nullptr;
  engine::Node* m_goIsDianCang = nullptr;
  bool m_isAllowLock = false;
};

}  // namespace LumoGame
