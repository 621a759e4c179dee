#pragma once

// The level page's system and social icons: achievements, rankings, mail, friends and the summon skill map in
// the top row, and the hero road in the chapter title.

#include "GameLogic/homeroad/home/icons/MainLevelPageBtnBase.h"

namespace LumoGame {

// An icon of one feature that shows while its feature is open.
template <int32_t Id>
class MainLvPageFuncBtn : public MainLevelPageBtnBase {
 public:
  void CheckFuncOpen() override { ShowWhen(IsFuncOpen(Id)); }

 protected:
  void OnCreate() override { Init(Id); }
};

class MainLvPageAchieveBtn : public MainLvPageFuncBtn<312> {
 public:
  void Onclick(MainLevelPageBtnBase&) override;
  void RefreshRedPoint() override;

 protected:
  void RegisterEvent() override;
};

class MainLvPageRankBtn : public MainLvPageFuncBtn<308> {
 public:
  void Onclick(MainLevelPageBtnBase&) override;
  // The ranking icon never lights its dot.
  void RefreshRedPoint() override { m_goRedPoint->SetActive(false); }
};

class MainLvPageMailBtn : public MainLvPageFuncBtn<309> {
 public:
  void Onclick(MainLevelPageBtnBase&) override;
  void CheckFuncOpen() override;
  void RefreshRedPoint() override;

 protected:
  void RegisterEvent() override;
};

class MainLvPageFriendBtn : public MainLvPageFuncBtn<106> {
 public:
  void Onclick(MainLevelPageBtnBase&) override;
  void RefreshRedPoint() override;

 protected:
  void RegisterEvent() override;
};

class MainLvPageSkillMapBtn : public MainLvPageFuncBtn<382> {
 public:
  void Onclick(MainLevelPageBtnBase&) override;
  void RefreshRedPoint() override;

 protected:
  void RegisterEvent() override;
};

class MainLvXiaKeRoadBtn : public MainLvPageFuncBtn<227> {
 public:
  void Onclick(MainLevelPageBtnBase&) override;
  // Lit until the first click after each day boundary.
  void RefreshRedPoint() override;

 protected:
  void OnCreate() override;
};

// True when a day boundary (00:00 UTC) lies between the click time and now; a click time of 0 counts as never.
bool IsNewDaySince(int32_t lastClickTime);

}  // namespace LumoGame
