#pragma once

// The icons of the official-welfare group: super VIP, the official account, social-network sharing, the
// questionnaire and the store review. Their visibility goes through the group.

#include "GameLogic/homeroad/home/icons/MainLevelPageBtnBase.h"

namespace LumoGame {

// A group icon: CheckFuncOpen hands the icon's own check to the group, which shows it and sizes itself.
class MainLvPageCommunityBtn : public MainLevelPageBtnBase {
 public:
  void CheckFuncOpen() override;

 protected:
  // The show condition of the icon.
  virtual bool ShowCondition() = 0;

 private:
  bool OnCheckFuncOpen();
};

class MainLvPageSVIPBtn : public MainLvPageCommunityBtn {
 public:
  void Onclick(MainLevelPageBtnBase&) override;
  void RefreshRedPoint() override;

 protected:
  void RegisterEvent() override;
  void OnCreate() override { Init(316); }
  bool ShowCondition() override;
};

class MainLvPageOfficialWelfareBtn : public MainLvPageCommunityBtn {
 public:
  void Onclick(MainLevelPageBtnBase&) override;
  void RefreshRedPoint() override;
  void InitEffect() override;

 protected:
  void RegisterEvent() override;
  void OnCreate() override { Init(390); }
  bool ShowCondition() override;
};

class MainLvPageFBActBtn : public MainLvPageCommunityBtn {
 public:
  void Onclick(MainLevelPageBtnBase&) override;
  void RefreshRedPoint() override;

 protected:
  void RegisterEvent() override;
  void OnCreate() override { Init(386); }
  bool ShowCondition() override;
};

class MainLvPageQuestionBtn : public MainLvPageCommunityBtn {
 public:
  void Onclick(MainLevelPageBtnBase&) override;
  void RefreshRedPoint() override;

 protected:
  void OnCreate() override { Init(330); }
  void RegisterEvent() override;
  bool ShowCondition() override;
};

class MainLvPageStoreCommentBtn : public MainLvPageCommunityBtn {
 public:
  void Onclick(MainLevelPageBtnBase&) override;
  void RefreshRedPoint() override;

 protected:
  void RegisterEvent() override;
  void OnCreate() override { Init(391); }
  bool ShowCondition() override;

 private:
  void OnStoreCommentData();
};

}  // namespace LumoGame
