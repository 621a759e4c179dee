#pragma once

// The refit page of the ShenJi window: the refits the player has or can activate, each with its item, name,
// skill and stars and the buttons to activate, wear, take off, move from another ShenJi or raise its star.
// Selecting a row shows that refit's model in the window.

#include <cstdint>
#include <vector>

#include "GameLogic/framework/ui/ChildPageBase.h"
#include "GameLogic/framework/ui/UIEventItem.h"
#include "GameLogic/martial/shenji/ShenJiDataMgr.h"

namespace engine::ui {
class Text;
}

namespace LumoGame {

class FashionStarNode;
class RewardItemEx;
class UIEffectGo;

class ShenJiRefitItem : public UIEventItem<ShenJiRefitItem> {
 public:
  static constexpr const char* kName = "ShenJiRefitItem";

  void RefreshUI(const ResDef::ShenJiRefitConfig* cfg, ShenJiDataPtr shenJiData);
  void SetSelectState(bool isSelect);
  bool IsSelect() const { return m_select; }
  uint32_t RefitId() const;
  uint32_t ModelId() const;

  // The sort keys, filled by the button refresh.
  int32_t IsWear = 0;
  int32_t ActiveType = 0;  // 2 can be activated, 1 activated, 0 neither
  int32_t Quality = 0;
  int32_t ID = 0;

 protected:
  void ScriptGenerator() override;
  void OnCreate() override;

 private:
  void RefreshItemInfo();
  void RefreshStar();
  void RefreshBtn();
  void RevertState();
  void RefreshRedPoint();
  void OnClickUpStarBtn();
  void OnClickActiveBtn();
  void OnClickRefitBtn();
  void OnClickReplaceBtn();

  const ResDef::ShenJiRefitConfig* m_refitCfg = nullptr;
  ShenJiDataPtr m_curShenJiData;
  const net::CsShenJiRefitEntry* m_data = nullptr;
  bool m_select = false;
  RewardItemEx* m_icon = nullptr;
  FashionStarNode* m_star = nullptr;
  UIEffectGo* m_upStarRed = nullptr;
  UIEffectGo* m_activeRed = nullptr;
  engine::Node* m_goInBattle = nullptr;
  engine::ui::Text* m_textName = nullptr;
  engine::ui::Text* m_textSkillDesc = nullptr;
  engine::Node* m_btnUpStar = nullptr;
  engine::Node* m_btnActive = nullptr;
  engine::Node* m_btnRefit = nullptr;
  engine::ui::Text* m_textRefit = nullptr;
  engine::Node* m_btnReplace = nullptr;
  engine::Node* m_textGetDesc = nullptr;
  engine::Node* m_textMaxStar = nullptr;
  engine::Node* m_goSelect = nullptr;
};

class ShenJiRefitPage : public ChildPageBase {
 public:
  static constexpr const char* kName = "ShenJiRefitPage";

  void OnPageShowed(int32_t oldShowType, int32_t newShowType) override;
  void RefreshCurrentChildPage() override;
  void RefreshUI();
  void OnClickItem(ShenJiRefitItem* item);
  // Worn first, then those that can be activated, then activated ones; then quality and id ascending.
  static int32_t ItemSort(const ShenJiRefitItem& a, const ShenJiRefitItem& b);
  const std::vector<ShenJiRefitItem*>& RefitItems() const { return m_refitItems; }

 protected:
  void ScriptGenerator() override;
  void OnCreate() override;

 private:
  void HandelModelShow(bool show);
  void UnmarkOthers();

  std::vector<ShenJiRefitItem*> m_refitItems;
  std::vector<const ResDef::ShenJiRefitConfig*> m_tempList;
  ShenJiDataPtr m_curData;
  uint32_t m_curSelectRefitId = 0;
  uint32_t m_curSelectModelId = 0;
  engine::Node* m_tfContent = nullptr;
  engine::Node* m_itemRefit = nullptr;
};

}  // namespace LumoGame
