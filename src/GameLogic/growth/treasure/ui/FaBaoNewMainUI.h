#pragma once

// The magic-treasure window: five tab pages (my treasures, draws, fragments, suits, battle slots) with their red
// dots, the currency bar and the notch band; and the controllers that open the treasure windows on their events.

#include <cstdint>
#include <memory>
#include <vector>

#include "GameLogic/framework/ui/ChildPageBase.h"
#include "GameLogic/framework/ui/UILoopListViewWidget.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/framework/ui/UIWindow.h"

namespace LumoGame {

class FaBaoGePageUIItem;

enum class FaBaoNewMainTab : int32_t { MyFaBao = 0, XunBao = 1, SuiPian = 2, Suit = 3, Battle = 4 };

class FaBaoNewTabItem : public SwitchTabItem {
 public:
  static constexpr const char* kName = "FaBaoNewTabItem";
  void SetTabImage(int32_t initChildId) override;

 protected:
  void BindMemberProperty() override;
};

// A row of the my-treasures list: one cell per child of its "ItemRoot".
class FaBaoNewMainPageUIGroup : public UILoopItemWidget {
 public:
  static constexpr const char* kName = "FaBaoNewMainPageUIGroup";
  int32_t Count() const { return static_cast<int32_t>(m_itemList.size()); }
  FaBaoGePageUIItem* GetItem(int32_t index) const;
  void ShowOrHideItem(int32_t index, bool isShow);

 protected:
  void BindMemberProperty() override;

 private:
  std::vector<FaBaoGePageUIItem*> m_itemList;
};

class FaBaoNewMainUI : public UIWindowTpl<FaBaoNewMainUI> {
 public:
  static constexpr const char* kName = "FaBaoNewMainUI";

  bool IsFullScreen() const override { return true; }
  void ShowPage(FaBaoNewMainTab tab) { m_switchPageMgr->SwichPage(static_cast<int32_t>(tab)); }
  SwitchPageMgr* PageMgr() const { return m_switchPageMgr.get(); }
  void CheckRedNode();

 protected:
  void ScriptGenerator() override;
  void BindMemberProperty() override;
  void RegisterEvent() override;
  void OnCreate() override;

 private:
  void SwitchAction(int32_t oldId, int32_t newId) { CheckRedNode(); }

  std::unique_ptr<SwitchPageMgr> m_switchPageMgr;
  engine::Node* m_goNotchTop = nullptr;
  engine::Node* m_rectContainer = nullptr;
  engine::Node* m_tfCenterContainer = nullptr;
  engine::Node* m_tfTabNode = nullptr;
  engine::Node* m_goTopInfo = nullptr;
};

class FaBaoNewUIController : public IUiController {
 public:
  void RegUIMessage() override;

 private:
  void ShowFaBaoNewMainUI();
  void ShowFaBaoNewBattleSelectUI(uint8_t slot);
  void ShowFaBaoNewActiveUI(uint32_t faBaoId);
  void ShowFaBaoNewDevelopUI(uint32_t faBaoId);
  void ShowFaBaoNewSuitTipsUI(uint32_t faBaoId);
  void ShowFaBaoNewLotteryExplainUI();
  void ShowFaBaoNewRecordUI();
  void ShowFaBaoNewGongMingSelectUI(uint32_t faBaoId);
};

// The older treasure interface's openers: its windows are not part of the game, so they open nothing.
class FaBaoUIController : public IUiController {
 public:
  void RegUIMessage() override {}
};

}  // namespace LumoGame
