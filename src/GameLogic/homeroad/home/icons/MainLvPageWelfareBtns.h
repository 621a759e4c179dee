#pragma once

// The level page's welfare icons: the welfare hub, first and second charge, the time-limited booty, the lucky
// week card, the special sale, the six target gifts with their countdowns, the consumption ranking and sign-in.
// Icons of features still to come keep their place in the column, hidden.

#include <cstdint>

#include "GameLogic/homeroad/home/icons/MainLevelPageBtnBase.h"

namespace LumoGame {

class UIEffectGo;

class MainLvPageActivityBtn : public MainLevelPageBtnBase {
 public:
  static bool ShowCondition();
  static bool RedCondition();
  void CheckFuncOpen() override { ShowWhen(ShowCondition()); }
  void RefreshRedPoint() override;
  void Onclick(MainLevelPageBtnBase&) override;
  void InitEffect() override;

 protected:
  void OnCreate() override { Init(305); }
  void RegisterEvent() override;
};

// First and second charge: the second takes the first's place once its reward is drawn.
class MainLvPageChargeBtnBase : public MainLevelPageBtnBase {
 public:
  void InitEffect() override;

 protected:
  void RegisterEvent() override;
};

class MainLvPageFirstChargeBtn : public MainLvPageChargeBtnBase {
 public:
  static bool ShowCondition();
  void CheckFuncOpen() override { ShowWhen(ShowCondition()); }
  void RefreshRedPoint() override;
  void Onclick(MainLevelPageBtnBase&) override;

 protected:
  void OnCreate() override;
};

class MainLvPageSecondChargeBtn : public MainLvPageChargeBtnBase {
 public:
  static bool ShowCondition();
  void CheckFuncOpen() override { ShowWhen(ShowCondition()); }
  void RefreshRedPoint() override;
  void Onclick(MainLevelPageBtnBase&) override;

 protected:
  void OnCreate() override;
};

class MainLvPageTimeLimitBootyBtn : public MainLevelPageBtnBase {
 public:
  void CheckFuncOpen() override;
  // The booty icon never shows a dot.
  void RefreshRedPoint() override { m_goRedPoint->SetActive(false); }
  void Onclick(MainLevelPageBtnBase&) override;

 protected:
  void OnCreate() override;
  void RegisterEvent() override;
};

class MainLvPageGoodSignBtn : public MainLevelPageBtnBase {
 public:
  void CheckFuncOpen() override;
  void RefreshRedPoint() override;
  void Onclick(MainLevelPageBtnBase&) override;

 protected:
  void OnCreate() override { Init(362); }
  void RegisterEvent() override;
};

class MainLvSpecialSaleBuyBtn : public MainLevelPageBtnBase {
 public:
  void CheckFuncOpen() override;
  void RefreshRedPoint() override { m_goRedPoint->SetActive(false); }
  void Onclick(MainLevelPageBtnBase&) override;

 protected:
  void OnCreate() override;
  void RegisterEvent() override;
};

// A target-gift icon: shown while its offer lasts, counting down to its end in whole seconds.
class MainLvPageTargetGiftBtn : public MainLevelPageBtnBase {
 public:
  MainLvPageTargetGiftBtn(int32_t funcId, uint32_t giftType, int32_t sound, const char* timerName)
      : m_funcId(funcId), m_giftType(giftType), m_sound(sound), m_timerName(timerName) {}
  void CheckFuncOpen() override;
  // No target-gift dot state exists; the dot stays off.
  void RefreshRedPoint() override { m_goRedPoint->SetActive(false); }
  void Onclick(MainLevelPageBtnBase&) override;
  void RefreshTime();
  uint32_t GiftType() const { return m_giftType; }

 protected:
  void OnCreate() override;
  void RegisterEvent() override;

 private:
  void OnTargetGiftDataChange();

  int32_t m_funcId;
  uint32_t m_giftType;
  int32_t m_sound;
  const char* m_timerName;
};

class MainLvPageChapterTargetGiftBtn : public MainLvPageTargetGiftBtn {
 public:
  MainLvPageChapterTargetGiftBtn();
};
class MainLvPageLevelTargetGiftBtn : public MainLvPageTargetGiftBtn {
 public:
  MainLvPageLevelTargetGiftBtn();
};
class MainLvPageLoseChapterTargetGiftBtn : public MainLvPageTargetGiftBtn {
 public:
  MainLvPageLoseChapterTargetGiftBtn();
};
class MainLvPageNewbieFashionTargetGiftBtn : public MainLvPageTargetGiftBtn {
 public:
  MainLvPageNewbieFashionTargetGiftBtn();
};
class MainLvPageGrowthTargetGiftBtn : public MainLvPageTargetGiftBtn {
 public:
  MainLvPageGrowthTargetGiftBtn();
};
class MainLvPageRankTargetGiftBtn : public MainLvPageTargetGiftBtn {
 public:
  MainLvPageRankTargetGiftBtn();
};

class MainLvPageConsumeRankBtn : public MainLevelPageBtnBase {
 public:
  void CheckFuncOpen() override;
  // No consumption-ranking dot state exists; the dot stays off.
  void RefreshRedPoint() override { m_goRedPoint->SetActive(false); }
  void Onclick(MainLevelPageBtnBase&) override;

 protected:
  void OnCreate() override { Init(325); }
  void RegisterEvent() override;

 private:
  void OnFuncOpen(ResDef::FuncType type);
};

class MainLvPageSignBtn : public MainLevelPageBtnBase {
 public:
  void CheckFuncOpen() override;
  void RefreshRedPoint() override;
  void Onclick(MainLevelPageBtnBase&) override;

 protected:
  void OnCreate() override { Init(306); }
  void RegisterEvent() override;
};

}  // namespace LumoGame
