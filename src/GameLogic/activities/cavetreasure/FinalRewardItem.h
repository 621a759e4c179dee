#pragma once

// One final prize of the cave treasure's choice window: the prize, a lock until its round is reached, and the
// pick mark; a tap picks an unlocked prize, a long press opens its tips.

#include <cstdint>
#include <functional>

#include "GameLogic/framework/ui/UIEventItem.h"
#include "GameProto/net/EventCaveTreasure.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace LumoGame {

class FinalRewardItem : public UIEventItem<FinalRewardItem> {
 public:
  static constexpr const char* kName = "FinalRewardItem";

  void SetValue(const net::CSCaveTreasurePoolCfgEntry& entry, uint32_t chooseId, std::function<void(uint32_t)> action);
  void Refresh();
  bool IsLocked() const;
  bool IsSelected() const;

 protected:
  void ScriptGenerator() override;

 private:
  void OnClickChooseBtn();
  void OnPressItem(bool pressed);

  net::CSCaveTreasurePoolCfgEntry m_entry;
  std::function<void(uint32_t)> m_action;
  engine::ui::Image* m_imgQuality = nullptr;
  engine::ui::Image* m_imgIcon = nullptr;
  engine::Node* m_goCardType = nullptr;
  engine::ui::Image* m_imgCard = nullptr;
  engine::ui::Text* m_textNum = nullptr;
  engine::Node* m_imgSelected = nullptr;
  engine::Node* m_imgLock = nullptr;
  engine::ui::Text* m_textTurningTimes = nullptr;
};

}  // namespace LumoGame
