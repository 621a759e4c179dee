#pragma once

// The official-welfare window: the official-account page and the VIP customer-service page as tabs, each bound
// only while its activity runs (the VIP page also needs the server's switch). The home screen opens it on the tab
// to show first.

#include <memory>
#include <vector>

#include "GameLogic/ui/ChildPageBase.h"
#include "GameLogic/ui/UISys.h"
#include "GameLogic/ui/UIWindow.h"
#include "GameLogic/welfare/WelfareTypes.h"
#include "GameLogic/welfare/WelfareWidgets.h"

namespace engine::ui {
class HorizontalOrVerticalLayoutGroup;
}  // namespace engine::ui

namespace LumoGame {

class OfficialWelfareTabItem : public WelfareTabItem {
 public:
  static constexpr const char* kName = "OfficialWelfareTabItem";
};

class OfficialWelfareUI : public UIWindow {
 public:
  static constexpr const char* kName = "OfficialWelfareUI";

  void Init(OfficialWelfareType type);
  void SwitchPage(OfficialWelfareType type);
  SwitchPageMgr* PageMgr() const { return m_switchPageMgr.get(); }
  const std::vector<OfficialWelfareType>& WelfareTypes() const { return m_welfareTypes; }
  int32_t TabPaddingLeft() const;

 protected:
  void ScriptGenerator() override;
  void BindMemberProperty() override;
  void RegisterEvent() override;
  void OnDestroy() override { m_welfareTypes.clear(); }
  ModalType GetModalType() const override { return ModalType::NormalHaveClose; }

 private:
  void CreateSwitch();
  template <class Page>
  void BindTab(OfficialWelfareType type, ResDef::TextDefine title);
  void RefreshGongZhongHaoRed();
  void RefreshSVIPRed();

  std::unique_ptr<SwitchPageMgr> m_switchPageMgr;
  std::vector<OfficialWelfareType> m_welfareTypes;
  engine::Node* m_tfTabNode = nullptr;
  engine::Node* m_tfActivityPanel = nullptr;
  engine::Node* m_btnClose = nullptr;
  engine::ui::HorizontalOrVerticalLayoutGroup* m_hlgTabNode = nullptr;
};

class OfficialWelfareUIController : public IUiController, public lumo::Tracked {
 public:
  void RegUIMessage() override;

 private:
  void ShowOfficialWelfareUI(OfficialWelfareType type);
};

}  // namespace LumoGame
