#pragma once

// The form fight slots: each slot holds a form, is open and empty, or waits for a role level. Equip puts the form
// chosen on the base page into the picked slot; take off empties it. The window closes when the fight list changes.
// It checks neither that the slot is open nor whether the form sits in another slot: the server answers for both.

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

class BianShenFightUI : public UIWindowTpl<BianShenFightUI> {
 public:
  static constexpr const char* kName = "BianShenFightUI";

  class BianShenFightItem : public UIEventItem<BianShenFightItem> {
   public:
    using Action = std::function<void(int32_t bianShenType, int32_t index)>;

    void Init(int32_t bianShenType, int32_t index, int32_t selectIndex, int32_t slotCount, Action action);

   protected:
    void ScriptGenerator() override;

   private:
    void ShowNodes(bool fight, bool notFight, bool lock);
    void OnClickSlot();

    int32_t m_BianShenId = 0;
    int32_t m_index = 0;
    Action m_action;
    engine::ui::Image* m_imgBg = nullptr;
    engine::Node* m_goFight = nullptr;
    engine::ui::Image* m_imgBianShenIcon = nullptr;
    engine::Node* m_goNotFight = nullptr;
    engine::Node* m_goLock = nullptr;
    engine::Node* m_goSelect = nullptr;
    engine::ui::Text* m_textUnlockTip = nullptr;
  };

  BianShenFightUI();
  ModalType GetModalType() const override { return ModalType::NormalHaveClose; }

  void Init(uint32_t bianShenType, bool isWear);
  void Refresh();
  int32_t SelectIndex() const { return m_selectIndex; }
  const std::vector<BianShenFightItem*>& Items() const { return fightItemList; }

 protected:
  void ScriptGenerator() override;
  void RegisterEvent() override;
  void OnCreate() override;

 private:
  void OnSelect(int32_t bianShenType, int32_t index);
  void OnEquip();
  void OnUnwear();
  void OnFightData();

  int32_t m_maxFightCount = 0;
  int32_t m_selectIndex = -1;
  int32_t m_selectBianShenId = -1;
  int32_t m_BianShenId = 0;
  int32_t m_fightCount = -1;
  std::vector<BianShenFightItem*> fightItemList;
  engine::Node* m_rectBianShenItem = nullptr;
  engine::Node* m_itemBianShen = nullptr;
  engine::ui::Image* m_imgUnwear = nullptr;
};

}  // namespace LumoGame
