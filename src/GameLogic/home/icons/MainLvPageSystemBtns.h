#pragma once

// The level page's system and social icons: achievements, rankings, mail, friends and the summon skill map in
// the top row, and the hero road in the chapter title.

#include "GameLogic/home/icons/MainLevelPageBtnBase.h"

namespace LumoGame {

class MainLvPageAchieveBtn : public MainLevelPageBtnBase {
 public:
  void Onclick(MainLevelPageBtnBase&) override;
  void CheckFuncOpen() override { ShowWhen(IsFuncOpen(FType())); }
  void RefreshRedPoint() override;

 protected:
  void RegisterEvent() override;
  void OnCreate() override { Init(312); }
};

class MainLvPageRankBtn : public MainLevelPageBtnBase {
 public:
  void Onclick(MainLevelPageBtnBase&) override;
  void CheckFuncOpen() override { ShowWhen(IsFuncOpen(FType())); }
  // The ranking icon never lights its dot.
  void RefreshRedPoint() override { m_goRedPoint->SetActive(false); }

 protected:
  void OnCreate() override { Init(308); }
};

class MainLvPageMailBtn : public MainLevelPageBtnBase {
 public:
  void Onclick(MainLevelPageBtnBase&) override;
  void CheckFuncOpen() override;
  void RefreshRedPoint() override;

 protected:
  void RegisterEvent() override;
  void OnCreate() override { Init(309); }
};

class MainLvPageFriendBtn : public MainLevelPageBtnBase {
 public:
  void Onclick(MainLevelPageBtnBase&) override;
  void CheckFuncOpen() override { ShowWhen(IsFuncOpen(FType())); }
  void RefreshRedPoint() override;

 protected:
  void RegisterEvent() override;
  void OnCreate() override { Init(106); }
};

class MainLvPageSkillMapBtn : public MainLevelPageBtnBase {
 public:
  void Onclick(MainLevelPageBtnBase&) override;
  void CheckFuncOpen() override { ShowWhen(IsFuncOpen(FType())); }
  void RefreshRedPoint() override;

 protected:
  void RegisterEvent() override;
  void OnCreate() override { Init(382); }
};

class MainLvXiaKeRoadBtn : public MainLevelPageBtnBase {
 public:
  void Onclick(MainLevelPageBtnBase&) override;
  void CheckFuncOpen() override { ShowWhen(IsFuncOpen(FType())); }
  // Lit until the first click after each day boundary.
  void RefreshRedPoint() override;

 protected:
  void OnCreate() override;
};

// True when a day boundary (00:00 UTC) lies between the click time and now; a click time of 0 counts as never.
bool IsNewDaySince(int32_t lastClickTime);

}  // namespace LumoGame
