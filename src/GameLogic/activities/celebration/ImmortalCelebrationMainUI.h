#pragma once

// The celebration's window: the tabs sign, task, archery and gift over their pages, each tab with the red dot its
// data asks for. It always opens on the sign page.

#include <cstdint>
#include <memory>
#include <vector>

#include "GameLogic/framework/ui/ChildPageBase.h"
#include "GameLogic/framework/ui/UIWindow.h"

namespace LumoGame {

enum class ImmortalCelebrationTab : int32_t { Sign = 0, Task = 1, ShotArrow = 2, Gift = 3 };

class ImmortalCelebrationTabItem : public SwitchTabItem {
 public:
  static constexpr const char* kName = "ImmortalCelebrationTabItem";
};

class ImmortalCelebrationMainUI : public UIWindow {
 public:
  static constexpr const char* kName = "ImmortalCelebrationMainUI";
  ModalType GetModalType() const override { return ModalType::NormalHaveClose; }
  bool NeedBlur() const override { return true; }

  SwitchPageMgr* PageMgr() const { return m_pageMgr.get(); }
  const std::vector<ImmortalCelebrationTab>& Tabs() const { return m_tabs; }
  void RefreshSignRed();
  void RefreshTaskRed();
  void RefreshShotRed();
  void RefreshGiftRed();

 protected:
  void ScriptGenerator() override;
  void BindMemberProperty() override { CreateSwitch(); }
  void RegisterEvent() override;
  void OnCreate() override;
  void OnDestroy() override { m_tabs.clear(); }

 private:
  void CreateSwitch();
  void OnClickCloseBtn() { Close(); }

  std::unique_ptr<SwitchPageMgr> m_pageMgr;
  std::vector<ImmortalCelebrationTab> m_tabs;
  engine::Node* m_tfTabNode = nullptr;
  engine::Node* m_tfAcitivityNode = nullptr;
};

}  // namespace LumoGame
