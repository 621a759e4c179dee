#pragma once

// The TianGong window: one entry at a time with its effect, the total fight value, its name, level and advance
// stage, arrows through every entry, and the base, advance and linked-bonus pages under their tabs.

#include <cstdint>
#include <memory>
#include <vector>

#include "GameLogic/framework/core/GameTimer.h"
#include "GameLogic/framework/core/ZavDictionary.h"
#include "GameLogic/framework/ui/ChildPageBase.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/framework/ui/UIWindow.h"

namespace engine::ui {
class Text;
class Image;
}  // namespace engine::ui

namespace LumoGame {

class TianGongInfo;
class UIEffectGo;

class TianGongTabItem : public SwitchTabItem {
 public:
  static constexpr const char* kName = "TianGongTabItem";
};

class TianGongUI : public UIWindow {
 public:
  static constexpr const char* kName = "TianGongUI";
  static constexpr uint32_t kCurrencyMask = 24;

  bool IsFullScreen() const override { return true; }
  // Shows the entry; without one the worn entry, else the type table's first.
  void RefreshTianGong(const TianGongInfo* tianGongInfo);
  void RefreshModel(uint32_t tiangongID);
  uint32_t CurTianGongID() const { return m_curTianGongID; }
  uint32_t CurTianGongIdx() const { return m_curTianGongIdx; }
  SwitchPageMgr* PageMgr() const { return m_switchPageMgr.get(); }
  void OnClickLeft();
  void OnClickRight();

 protected:
  void ScriptGenerator() override;
  void BindMemberProperty() override;
  void RegisterEvent() override;
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void FitScreen();
  void RefreshTianGongInfo();
  void RefreshRed();
  void RefreshTabRed();
  void OnDataChange();
  void ChangeModel(uint32_t tiangongID);
  void OnPlayIdle();
  void RefreshTianGongEffect(uint32_t effectID);
  void OnRules();
  void StepTo(uint32_t idx);

  engine::Node* m_rectContainer = nullptr;
  engine::Node* m_goTopContent = nullptr;
  engine::Node* m_goLeftRed = nullptr;
  engine::Node* m_goRightRed = nullptr;
  engine::Node* m_tfEffectRoot = nullptr;
  engine::ui::Image* m_imgTianGong = nullptr;
  engine::ui::Text* m_textFight = nullptr;
  engine::ui::Text* m_textName = nullptr;
  engine::ui::Text* m_textLv = nullptr;
  engine::ui::Text* m_textStep = nullptr;
  engine::Node* m_tfTabNode = nullptr;
  engine::Node* m_tfScrollViewRoot = nullptr;
  engine::Node* m_goNotchTop = nullptr;
  std::unique_ptr<SwitchPageMgr> m_switchPageMgr;
  uint32_t m_curTianGongID = 0;
  uint32_t m_curTianGongModelID = 0;
  uint32_t m_curTianGongIdx = 1;
  uint32_t m_maxTianGongCnt = 0;
  ZavDictionary<uint32_t, UIEffectGo*> m_uiEffectGoDic;
  GameTimerPtr m_playAnimTimer;
};

class TianGongUIController : public IUiController {
 public:
  void RegUIMessage() override;

 private:
  void ShowTianGongUI();
};

}  // namespace LumoGame
