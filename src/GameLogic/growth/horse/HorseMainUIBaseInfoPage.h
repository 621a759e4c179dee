#pragma once

// The mount window's level page: stage and level names, speed, stars of the stage, the attributes against the
// next step's, the cost of the next level or break, and the ride, level-up and break buttons.

#include <vector>

#include "GameLogic/growth/horse/HorseMainUI.h"
#include "GameLogic/growth/horse/HorseUIHelpers.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui
namespace ResDef {
enum class CurrencyType : int32_t;
}

namespace LumoGame {

class EquipProTipItem;
class FashionStarNode;
class RewardItemEx;

// The cost block of a level-up or break: the item icon, its name and held/needed count, the currency and amount.
class GrowthCostBlock : public UIWindowWidget {
 public:
  void Show(uint32_t itemId, uint32_t itemCnt, uint32_t moneyType, uint32_t moneyCnt);

 protected:
  void ScriptGenerator() override;

 private:
  RewardItemEx* m_rewardItem = nullptr;
  engine::ui::Text* m_textItemName = nullptr;
  engine::ui::Text* m_textItemNum = nullptr;
  engine::ui::Image* m_imgCost = nullptr;
  engine::ui::Text* m_textCost = nullptr;
};

class HorseMainUIBaseInfoPage : public HorseMainUIPageBase {
 public:
  void RefreshWhenDirty() override;

 protected:
  void ScriptGenerator() override;
  void RegisterEvent() override;

 private:
  void OnCurrencyChange(ResDef::CurrencyType type, uint32_t oldValue, uint32_t newValue);
  void OnClickLvUp();
  void OnClickBreak();

  std::vector<EquipProTipItem*> m_attrItemList;
  AttrDict m_currentAttrDict;
  AttrDict m_nextAttrDict;
  GrowthCostBlock* m_cost = nullptr;
  FashionStarNode* m_fashionStarNode = nullptr;

  engine::Node* m_rectLvLayout = nullptr;
  engine::ui::Text* m_textLv = nullptr;
  engine::ui::Text* m_textLvExtra = nullptr;
  engine::ui::Text* m_textSpeed = nullptr;
  engine::Node* m_itemAttr = nullptr;
  engine::Node* m_tfAttrContent = nullptr;
  engine::Node* m_goCostNode = nullptr;
  engine::Node* m_rectBtnLayout = nullptr;
  engine::Node* m_btnRidingOn = nullptr;
  engine::Node* m_btnRidingOff = nullptr;
  engine::Node* m_btnUpLv = nullptr;
  engine::Node* m_btnBreak = nullptr;
  engine::Node* m_goUpLvRedPoint = nullptr;
  engine::Node* m_goBreakRedPoint = nullptr;
};

}  // namespace LumoGame
