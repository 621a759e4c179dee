#pragma once

// The level page's icons of the wheel events: the vault, the money tree, the lucky wheels and the treasure hunt,
// each shown while its feature and activity are open, with the red dot its data manager answers.

#include <cstdint>

#include "GameLogic/homeroad/home/icons/MainLevelPageBtnBase.h"
#include "GameProto/res/Currency.h"

namespace LumoGame {

// A wheel event's icon: shown while its feature is open and the event allows, refreshed when the feature opens.
class MainLvPageLuckBtnBase : public MainLevelPageBtnBase {
 protected:
  explicit MainLvPageLuckBtnBase(int32_t funcType) : m_funcType(funcType) {}
  void OnCreate() override { Init(m_funcType); }
  void RegisterEvent() override;
  void CheckFuncOpen() override;
  virtual bool EventShown() const = 0;
  static void PlayClickSound();

 private:
  void OnFuncOpen(ResDef::FuncType type);
  int32_t m_funcType;
};

class MainLvPageXianJunBaoKuBtn : public MainLvPageLuckBtnBase {
 public:
  MainLvPageXianJunBaoKuBtn();
  void RefreshRedPoint() override;
  void Onclick(MainLevelPageBtnBase&) override;

 protected:
  void RegisterEvent() override;
  bool EventShown() const override;
};

class MainLvPageZhaoCaiBtn : public MainLvPageLuckBtnBase {
 public:
  MainLvPageZhaoCaiBtn();
  void RefreshRedPoint() override;
  void Onclick(MainLevelPageBtnBase&) override;

 protected:
  void RegisterEvent() override;
  bool EventShown() const override;

 private:
  void OnDataChange();
};

class MainLvPageWheelBtn : public MainLvPageLuckBtnBase {
 public:
  MainLvPageWheelBtn();
  void RefreshRedPoint() override;
  void Onclick(MainLevelPageBtnBase&) override;

 protected:
  void RegisterEvent() override;
  bool EventShown() const override;
};

class MainLvPageJinaghuTreasureBtn : public MainLvPageLuckBtnBase {
 public:
  MainLvPageJinaghuTreasureBtn();
  void RefreshRedPoint() override;
  void Onclick(MainLevelPageBtnBase&) override;

 protected:
  void RegisterEvent() override;
  bool EventShown() const override;

 private:
  void OnDataChange();
  void OnCurrencyChange(ResDef::CurrencyType type, uint32_t oldVal, uint32_t newVal);
};

}  // namespace LumoGame
