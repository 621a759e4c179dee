#pragma once

// The transformation forms: the row of every form (four to a page, with arrows beyond four), the chosen form's
// model, the forms' total power, and the base, skill and star pages of the chosen form. The controller opens it
// and the two small form windows on their events.

#include <cstdint>
#include <memory>
#include <vector>

#include "GameLogic/framework/ui/ChildPageBase.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/framework/ui/UIWindow.h"

namespace engine::ui {
class Scrollbar;
class Text;
}  // namespace engine::ui

namespace LumoGame {

class BianShenInfo;
class BianShenSkillParam;
class EquipItem;
class UIActorWidget;

class BianShenTabItem : public SwitchTabItem {};

// One form of the row: its activation item as the icon, the chosen and fighting marks and its red dot.
class BianShenItem : public UIEventItem<BianShenItem> {
 public:
  void Init(const BianShenInfo& info);
  void Refresh(uint32_t selectedType);
  void RefreshRed();
  bool GetRedState() const;
  uint32_t Type() const { return m_bianShenType; }

 protected:
  void ScriptGenerator() override;
  void RegisterEvent() override;

 private:
  void OnGold(uint32_t oldVal, uint32_t newVal) { RefreshRed(); }

  uint32_t m_bianShenType = 0;
  EquipItem* m_equipItem = nullptr;
  engine::Node* m_goSelect = nullptr;
  engine::Node* m_goFighting = nullptr;
  engine::Node* m_itemRed = nullptr;
};

class BianShenUI : public UIWindowTpl<BianShenUI> {
 public:
  static constexpr const char* kName = "BianShenUI";
  static constexpr int32_t kPageSize = 4;

  bool IsFullScreen() const override { return true; }

  uint32_t CurSelectBianShenType() const { return m_curSelectBianShenType; }
  // Shows a page as its tab does: 0 base, 1 skills, 2 stars.
  void ShowPage(int32_t page) { m_switchPageMgr->SwichPage(page); }
  const std::vector<BianShenItem*>& Items() const { return m_bianShenItems; }
  UIActorWidget* ModelWidget() const { return m_modelWidget; }
  void OnClickLeft();
  void OnClickRight();
  void OnScroll(float value);

 protected:
  void ScriptGenerator() override;
  void BindMemberProperty() override;
  void RegisterEvent() override;
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void FitScreen();
  void ShowItem();
  void Select(uint32_t type);
  void ShowModel(uint32_t type);
  void MarkItems();
  void RefreshTabRed();
  void RefreshArrowRed();
  bool AnyRed(int32_t from, int32_t to) const;
  void OnDataChange();
  void OnGold(uint32_t oldVal, uint32_t newVal) { RefreshTabRed(); }
  void OnHelp();

  std::unique_ptr<SwitchPageMgr> m_switchPageMgr;
  engine::ui::Scrollbar* m_btnScrollbar = nullptr;
  UIActorWidget* m_modelWidget = nullptr;
  int32_t m_curPageIdx = 1;
  int32_t m_maxPageIdx = 1;
  int32_t m_allBianShenNum = 0;
  std::vector<BianShenItem*> m_bianShenItems;
  uint32_t m_firstBianShenType = 0;
  uint32_t m_curSelectBianShenType = 0;
  engine::Node* m_rectContainer = nullptr;
  engine::Node* m_rectModelNode = nullptr;
  engine::ui::Text* m_textFight = nullptr;
  engine::Node* m_tfTapRoot = nullptr;
  engine::Node* m_rectPageRoot = nullptr;
  engine::Node* m_hlayItem = nullptr;
  engine::Node* m_itemBianShen = nullptr;
  engine::Node* m_btnLeft = nullptr;
  engine::Node* m_btnRight = nullptr;
  engine::Node* m_imgLeftRed = nullptr;
  engine::Node* m_imgRightRed = nullptr;
  engine::Node* m_goNotchTop = nullptr;
};

class BianShenUIController : public IUiController {
 public:
  void RegUIMessage() override;

 private:
  void ShowBianShenUI();
  void ShowBianShenSkillDetailUI(const BianShenSkillParam& param);
  void ShowBianShenFightUI(uint32_t bianShenType, bool isWear);
};

}  // namespace LumoGame
