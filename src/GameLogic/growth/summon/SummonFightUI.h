#pragma once

// The pop-up that puts the chosen summon into one of the four fight slots, or takes a slot's summon out. It closes
// as soon as the fight list changes.

#include <cstdint>
#include <functional>
#include <vector>

#include "GameLogic/framework/ui/UIEventItem.h"
#include "GameLogic/framework/ui/UIWindow.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace LumoGame {

class SummonFightUI : public UIWindow {
 public:
  static constexpr const char* kName = "SummonFightUI";
  static constexpr int32_t kSlotCount = 4;

  // One slot: a summon, open and empty, or locked until a role level.
  class FightItem : public UIEventItem<FightItem> {
   public:
    using Action = std::function<void(uint32_t summonId, int32_t index)>;

    void Init(uint32_t summonId, int32_t index, int32_t selectIndex, int32_t fightCount, Action action);

   protected:
    void ScriptGenerator() override;

   private:
    void ShowNodes(bool fight, bool notFight, bool lock);
    void OnClickSlot();

    uint32_t m_summonId = 0;
    int32_t m_index = 0;
    Action m_action;
    engine::ui::Image* m_imgBg = nullptr;
    engine::Node* m_goFight = nullptr;
    engine::ui::Image* m_imgSummonIcon = nullptr;
    engine::Node* m_goNotFight = nullptr;
    engine::Node* m_goLock = nullptr;
    engine::Node* m_goSelect = nullptr;
    engine::ui::Text* m_textUnlockTip = nullptr;
  };

  ModalType GetModalType() const override { return ModalType::NormalHaveClose; }

  void Init(uint32_t summonId) { m_summonId = summonId; }
  void RefreshSummon();
  int32_t SelectIndex() const { return m_selectIndex; }

 protected:
  void ScriptGenerator() override;
  void RegisterEvent() override;
  void OnCreate() override;

 private:
  void OnSelect(uint32_t summonId, int32_t index);
  void OnEquip();
  void OnUnwear();
  void OnFightData();

  uint32_t m_summonId = 0;
  int32_t m_selectIndex = -1;
  int32_t m_selectSummonId = -1;
  std::vector<FightItem*> fightItemList;
  engine::Node* m_rectSpiritItem = nullptr;
  engine::Node* m_itemSummon = nullptr;
};

}  // namespace LumoGame
