#pragma once

// The level page of the ShenJi window: what the selected ShenJi inherits from the role, what its level grants,
// the price of the next level and the level-up button.

#include <cstdint>
#include <vector>

#include "GameLogic/framework/ui/ChildPageBase.h"
#include "GameLogic/martial/shenji/ShenJiDataMgr.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace LumoGame {

class RewardItemEx;
class ShenJiAttrItem;
class ShenJiAttrItemEx;
class UIEffectGo;

// What the level and stage pages share: the selected ShenJi from the window, their cost line and limit.
class ShenJiPageBase : public ChildPageBase {
 protected:
  // Takes the selection and stores the page's own tab; false without shared data.
  bool TakeSelection(ShenJiTabType tab);
  void ShowCost(uint32_t itemId, uint32_t itemCnt, uint32_t currencyType, uint32_t currencyCnt);
  void BindCost();

  ShenJiDataPtr m_curData;
  RewardItemEx* m_rewardItem = nullptr;
  UIEffectGo* m_redGo = nullptr;
  engine::ui::Text* m_textCLInfo = nullptr;
  engine::Node* m_goCost = nullptr;
  engine::ui::Image* m_imgCost = nullptr;
  engine::ui::Text* m_textCost = nullptr;
  engine::ui::Text* m_textLimit = nullptr;
  engine::Node* m_tfMyAttr = nullptr;
  engine::Node* m_itemMyAttr = nullptr;
  engine::Node* m_tfPlayerAttr = nullptr;
  engine::Node* m_itemPlayerAttr = nullptr;
  std::vector<ShenJiAttrItemEx*> m_wjAttrItems;
};

class ShenJiBasePage : public ShenJiPageBase {
 public:
  static constexpr const char* kName = "ShenJiBasePage";

  void OnPageShowed(int32_t oldShowType, int32_t newShowType) override;
  void RefreshCurrentChildPage() override;
  void RefreshUI();

 protected:
  void ScriptGenerator() override;
  void OnCreate() override;

 private:
  void RefreshWJAttr();
  void RefreshLimit();
  void OnClickStrongBtn();

  std::vector<ShenJiAttrItem*> m_myAttrItems;
  engine::ui::Text* m_textName = nullptr;
  engine::ui::Text* m_textStrongLv = nullptr;
  engine::Node* m_btnStrong = nullptr;
};

}  // namespace LumoGame
