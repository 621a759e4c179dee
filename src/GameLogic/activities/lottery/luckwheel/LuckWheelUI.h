/*
 * Declares a full-screen window that keeps its pages in an owned SwitchPageMgr, a modal window
 * that lists EquipDesItem rows for a wheel type, and a stateless controller. The spin state
 * (current type, free flag, turning flag) sits in the main window's fields, and other code can
 * read it only through const getters. Scene nodes and labels are held as raw pointers that start
 * as null, so no method may use one before it has been bound.
 */
#pragma once

// The lucky wheels' window: a tab per wheel kind with its page, the spin buttons with their prices or free state,
// the turns taken, the activity's countdown and the chance window; and the controller that opens it.

#include <cstdint>
#include <memory>
#include <vector>

#include "GameLogic/framework/ui/ChildPageBase.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/framework/ui/UIWindow.h"

namespace engine::ui {
class Image;
class Text;
class Toggle;
}  // namespace engine::ui

namespace LumoGame {

class EquipDesItem;
class LuckWheelBoxTip;

class LuckWheelUI : public UIWindow {
 public:
  static constexpr const char* kName = "LuckWheelUI";
  bool IsFullScreen() const override { return true; }

  uint32_t CurTurnTableType() const { return m_curTurnTableType; }
  // Lends the manager without giving up ownership: the result is null until a manager exists, and
  // it must not be kept beyond the window's life.
  SwitchPageMgr* PageMgr() const { return m_switchPageMgr.get(); }
  bool IsFree() const { return m_isFree; }
  bool IsTurning() const { return m_isTurning; }
  bool CloseInteractable() const;

 protected:
  void ScriptGenerator() override;
  void BindMemberProperty() override;
  void RegisterEvent() override;
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void CreateChildPage();
  void SetCost();
  void ShowCostState(bool charge);
  void RefreshRed();
  void OnSwitchAction(int32_t oldType, int32_t newType);
  void SetTime();
  void StartTimer();
  void DrawTimes();
  void UpdateTime();
  // Changes the flag and nothing else; no button or page is refreshed here.
  void SetIsTuring(bool turning) { m_isTurning = turning; }
  void SetCloseBtnActive(bool isActive);
  void OnClickTipBtn();
  void OnClickPlayOneBtn();
  void OnClickPlayTenBtn();
  void Spin(bool multi);
  void OnToggleJumpAnimChange(bool isOn);

  engine::Node* m_goNotchTop = nullptr;
  engine::Node* m_rectContainer = nullptr;
  engine::Node* m_tfTabNode = nullptr;
  engine::Node* m_tfheelPanelNode = nullptr;
  engine::ui::Text* m_textTotalTurnCnt = nullptr;
  engine::ui::Text* m_textTime = nullptr;
  engine::Node* m_btnClose = nullptr;
  engine::Node* m_tfRedNode = nullptr;
  engine::Node* m_goCost_One = nullptr;
  engine::ui::Image* m_imgCostIcon_One = nullptr;
  engine::ui::Text* m_textCost_One = nullptr;
  engine::Node* m_goFree_One = nullptr;
  engine::ui::Text* m_textFreeTime_One = nullptr;
  engine::ui::Text* m_textPlayTenNum = nullptr;
  engine::Node* m_goCost_Ten = nullptr;
  engine::ui::Image* m_imgCostIcon_Ten = nullptr;
  engine::ui::Text* m_textCost_Ten = nullptr;
  engine::ui::Toggle* m_toggleJumpAnim = nullptr;
  engine::ui::Text* m_textChargeTip = nullptr;
  engine::Node* m_goBoxInfo = nullptr;

  // Unsigned, while OnSwitchAction receives signed types, so a conversion between the two must not
  // meet a negative type.
  uint32_t m_curTurnTableType = 0;
  std::unique_ptr<SwitchPageMgr> m_switchPageMgr;
  LuckWheelBoxTip* m_boxTip = nullptr;
  bool m_isFree = false;
  // Whole seconds: a countdown kept in a float loses seconds at present-day times.
  int64_t m_freeInterval = 0;
  // At about 1.7 billion seconds neighbouring float values lie 128 apart, so taking 1 from such a
  // float would change nothing.
  int64_t m_recoverTime = 0;
  bool m_activityEnd = false;
  bool m_isTurning = false;
  bool m_inited = false;
  GameTimerPtr m_gameTimer;
};

class LuckWheelChanceUI : public UIWindow {
 public:
  static constexpr const char* kName = "LuckWheelChanceUI";
  ModalType GetModalType() const override { return ModalType::NormalHaveClose; }
  void ShowProperty(uint32_t type);
  // The reference is to the window's own list, so it is valid only while the window lives.
  const std::vector<EquipDesItem*>& Rows() const { return m_proList; }

 protected:
  void ScriptGenerator() override;
  void OnCreate() override;

 private:
  engine::ui::Text* m_textTitle = nullptr;
  engine::Node* m_rectContent = nullptr;
  engine::Node* m_itemProperty = nullptr;
  std::vector<EquipDesItem*> m_proList;
};

class LuckWheelUIController : public IUiController, public lumo::Tracked {
 public:
  void RegUIMessage() override;
};

}  // namespace LumoGame
