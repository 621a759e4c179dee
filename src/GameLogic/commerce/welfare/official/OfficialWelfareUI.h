#pragma once

// The official-welfare window: the official-account page and the VIP customer-service page as tabs, each bound
// only while its activity runs (the VIP page also needs the server's switch). The home screen opens it on the tab
// to show first.

#include <memory>
#include <vector>

#include "GameLogic/commerce/welfare/WelfareTabWindow.h"
#include "GameLogic/commerce/welfare/WelfareTypes.h"
#include "GameLogic/commerce/welfare/WelfareWidgets.h"
#include "GameLogic/framework/ui/ChildPageBase.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/framework/ui/UIWindow.h"

namespace LumoGame {

class OfficialWelfareTabItem : public WelfareTabItem {
 public:
  static constexpr const char* kName = "OfficialWelfareTabItem";
};

class OfficialWelfareUI : public WelfareTabWindow {
 public:
  static constexpr const char* kName = "OfficialWelfareUI";

  void Init(OfficialWelfareType type);
  void SwitchPage(OfficialWelfareType type);
  const std::vector<OfficialWelfareType>& WelfareTypes() const { return m_welfareTypes; }

 protected:
  void RegisterEvent() override;
  void OnDestroy() override { m_welfareTypes.clear(); }
  ModalType GetModalType() const override { return ModalType::NormalHaveClose; }

 private:
  void CreateSwitch();
  template <class Page>
  void BindTab(OfficialWelfareType type, ResDef::TextDefine title);
  void RefreshGongZhongHaoRed();
  void RefreshSVIPRed();

  std::vector<OfficialWelfareType> m_welfareTypes;
};

class OfficialWelfareUIController : public IUiController, public lumo::Tracked {
 public:
  void RegUIMessage() override;

 private:
  void ShowOfficialWelfareUI(OfficialWelfareType type);
};

}  // namespace LumoGame
