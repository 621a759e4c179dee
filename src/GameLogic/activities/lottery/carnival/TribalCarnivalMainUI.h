#pragma once

// The tribal carnival's window: the tabs login, exchange, lottery and gift over their pages, each tab with the
// red point its data asks for.

#include <cstdint>
#include <memory>
#include <vector>

#include "GameLogic/framework/ui/ChildPageBase.h"
#include "GameLogic/framework/ui/UIWindow.h"

namespace LumoGame {

enum class TribalCarnivalTab : int32_t { Login = 0, Gift = 1, Lottery = 2, Exchange = 3 };

class TribalCarnivalTabItem : public SwitchTabItem {
 public:
  static constexpr const char* kName = "TribalCarnivalTabItem";
};

class TribalCarnivalMainUI : public UIWindow {
 public:
  static constexpr const char* kName = "TribalCarnivalMainUI";

  void OnRefreshRedNode();
  SwitchPageMgr* PageMgr() const { return m_pageMgr.get(); }
  const std::vector<int32_t>& Tabs() const { return m_tabs; }

 protected:
  void ScriptGenerator() override;
  void BindMemberProperty() override;
  void RegisterEvent() override;
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void CreateSwitch();
  void RefreshLoginRed();
  void RefreshExchangeRed();
  void RefreshLotteryRed();
  void RefreshGiftRed();

  std::unique_ptr<SwitchPageMgr> m_pageMgr;
  std::vector<int32_t> m_tabs;
  engine::Node* m_tfTabNode = nullptr;
  engine::Node* m_tfAcitivityNode = nullptr;
};

}  // namespace LumoGame
