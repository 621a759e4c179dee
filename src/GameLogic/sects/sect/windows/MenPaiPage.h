#pragma once

// The sect's page of the home screen: the join view for a player in no sect, the main view for a member; a
// change of the sect's base data swaps them. Each view is made once, on first need, and then shown or hidden.

#include "GameLogic/homeroad/home/HomeChildPage.h"

namespace LumoGame {

class MenPaiJoinUI;
class MenPaiMainUI;

class MenPaiPage : public HomeChildPage {
 public:
  static constexpr const char* kName = "MenPaiPage";

  void OnCenterOn(bool isSelf) override;
  void RefreshUI();
  MenPaiMainUI* MainView() const { return m_menPaiMainUI; }
  MenPaiJoinUI* JoinView() const { return m_menPaiJoinUI; }

 protected:
  void RegisterEvent() override;
  void OnCreate() override { RefreshUI(); }

 private:
  MenPaiMainUI* m_menPaiMainUI = nullptr;
  MenPaiJoinUI* m_menPaiJoinUI = nullptr;
};

}  // namespace LumoGame
