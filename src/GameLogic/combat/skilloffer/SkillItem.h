#pragma once

// The icon of one random-skill library entry (a skill, sub-skill, buff or reward) with its name and quality frame.
// Removing it closes the skill tip, which may be showing the same entry.

#include <cstdint>

#include "GameLogic/framework/ui/UIEventItem.h"

namespace ResDef {
struct ItemAttributeData;
}

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace LumoGame {

class SkillItem : public UIEventItem<SkillItem> {
 public:
  static constexpr const char* kName = "SkillItem";

  // showTip is accepted for the callers' sake and changes nothing.
  void RefreshData(int32_t librarySkillId, int32_t level, bool showName, bool showQuality, bool showTip);
  // A goods offer of a boss event's shop: the item, its count and, where the row has them, its price.
  void RefrashData(const ResDef::ItemAttributeData& attr);
  // Marks the offer bought when the shop has sold the offer at `index`.
  void SetHasBuy(int32_t index);
  int32_t CurLibrarySkillId() const { return m_curLibrarySkillId; }
  int32_t CurLibrarySkillLevel() const { return m_curLibrarySkillLevel; }

 protected:
  void ScriptGenerator() override;
  void OnDestroy() override;

 private:
  bool ShowNamed(const std::string& name, const std::string& icon, bool showName, bool showQuality);
  bool ShowReward(int32_t rewardId, bool showName, bool showQuality);

  engine::ui::Image* m_imgQuality = nullptr;
  engine::ui::Image* m_imgIcon = nullptr;
  engine::ui::Text* m_textName = nullptr;
  engine::Node* m_dimgChoose = nullptr;
  engine::ui::Text* m_textNum = nullptr;
  engine::ui::Image* m_imgCost = nullptr;
  engine::ui::Text* m_textCost = nullptr;
  engine::Node* m_imgHasBuy = nullptr;
  int32_t m_curLibrarySkillId = 0;
  int32_t m_curLibrarySkillLevel = 0;
  int32_t m_CurRandomSkillType = 0;
};

}  // namespace LumoGame
