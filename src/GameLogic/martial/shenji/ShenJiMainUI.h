/*
 * Declares the window with its click handlers and read access to its parts. The cells, the page
 * manager and the model view work on one selection, held as m_curShenJiItem and m_index, which
 * OnClickItem sets together. Nodes are bound first, then OnCreate builds the rest.
 */
#pragma once

// The ShenJi window: the row of every ShenJi, the selected one's model, the collection's fight value, the fetters
// button, and the level, stage and refit pages of the selected ShenJi under their tabs.

#include <cstdint>
#include <memory>
#include <vector>

#include "GameLogic/framework/ui/ChildPageBase.h"
#include "GameLogic/framework/ui/UIWindow.h"
#include "GameLogic/martial/shenji/ShenJiModelView.h"

namespace engine::ui {
class ScrollRect;
class Text;
}  // namespace engine::ui

namespace LumoGame {

class ShenJiItem;
class UIEffectGo;

class ShenJiMainUI : public UIWindow {
 public:
  static constexpr const char* kName = "ShenJiMainUI";

  bool IsFullScreen() const override { return true; }

  void OnClickItem(ShenJiItem* item);
  void OnClickLeftBtn();
  void OnClickRightBtn();
  void HandelSelectRefitItemShowModel(uint32_t modelId);

  int32_t CurTabType() const { return m_curTabType; }
  ShenJiItem* CurShenJiItem() const { return m_curShenJiItem; }
  const std::vector<ShenJiItem*>& ShenJiItems() const { return m_shenJiItems; }
  SwitchPageMgr* PageMgr() const { return m_switchPage.get(); }
  const ShenJiModelView& MainModel() const { return m_mainModel; }

 protected:
  void ScriptGenerator() override;
  void RegisterEvent() override;
  void OnCreate() override;

 private:
  void RefreshUI();
  void UpdateShenJiInfo();
  void RefreshRedPoint();
  void UpdateModel();
  void InitSwitchPage();
  void OnTabEvent(int32_t oldVal, int32_t newVal);
  void OnClickYuanFenBtn();
  void OnClickTipsBtn();

  // Cell i shows entry i of the data manager's list.
  std::vector<ShenJiItem*> m_shenJiItems;
  // Points at one of the cells in m_shenJiItems and is null until an unlocked cell has been
  // selected.
  ShenJiItem* m_curShenJiItem = nullptr;
  // This is 0 before a selection too, so test m_curShenJiItem to learn whether there is one.
  int32_t m_index = 0;
  // Follows the tab on show through OnTabEvent; OnClickItem compares it with the tab id that the
  // page stored.
  int32_t m_curTabType = 0;
  // Null until InitSwitchPage makes it, so no cell may be selected before that call.
  std::unique_ptr<SwitchPageMgr> m_switchPage;
  ShenJiModelView m_mainModel{ResDef::ShenJiFuncID::SHENJI_FUNC_UI_MODEL_SCALE,
                              ResDef::ShenJiFuncID::SHENJI_FUNC_UI_MODEL_X_OFFSET,
                              ResDef::ShenJiFuncID::SHENJI_FUNC_UI_MODEL_Y_OFFSET};
  UIEffectGo* m_yuanFenRed = nullptr;

  engine::Node* m_tfLayout = nullptr;
  engine::Node* m_tfCurrency = nullptr;
  engine::Node* m_tfShow = nullptr;
  engine::Node* m_imgIcon = nullptr;
  engine::Node* m_btnYuanFen = nullptr;
  engine::Node* m_tfRedNode = nullptr;
  engine::ui::Text* m_textPower = nullptr;
  engine::Node* m_btnLeft = nullptr;
  engine::Node* m_btnRight = nullptr;
  engine::ui::ScrollRect* m_scrollView = nullptr;
  engine::Node* m_tfContent = nullptr;
  engine::Node* m_itemShenJi = nullptr;
  engine::Node* m_tfTab = nullptr;
  engine::Node* m_itemTab = nullptr;
  engine::Node* m_tfFuncPage = nullptr;
};

}  // namespace LumoGame
