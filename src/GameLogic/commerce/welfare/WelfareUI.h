/*
 * Declares the hub window and the controller that opens it. The hub adds to its base the choice of
 * tabs, the page to start on and the red points, while strip, padding and page manager come from
 * WelfareTabWindow. Init is the entry point after the window is created; the refresh methods are
 * handlers for data events and are also run together by Init.
 */
#pragma once

// The welfare hub: a row of tabs, one for each welfare activity open when the window is made, each with its red
// point, over the activity's page. Its controller opens the hub and the questionnaire on their events.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "GameLogic/commerce/welfare/WelfareTabWindow.h"
#include "GameLogic/commerce/welfare/WelfareTypes.h"
#include "GameLogic/framework/ui/ChildPageBase.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/framework/ui/UIWindow.h"

namespace engine::ui {
class RectTransform;
}  // namespace engine::ui

namespace net {
// Declared with its underlying type so that it can be passed by value here without its header; the
// type must match the full definition.
enum class TargetGiftType : uint32_t;
}  // namespace net

namespace LumoGame {

class WelfareUI : public WelfareTabWindow {
 public:
  static constexpr const char* kName = "WelfareUI";

  void Init(WelfareType type);
  bool CheckIsOpen(WelfareType type) const;
  // The reference points into the window: it is emptied by OnDestroy and must not outlive the hub.
  const std::vector<WelfareType>& WelfareTypes() const { return m_welfareTypes; }

 protected:
  void ScriptGenerator() override;
  void BindMemberProperty() override;
  void RegisterEvent() override;
  void OnDestroy() override { m_welfareTypes.clear(); }

 private:
  void CreateSwitch();
  // The template's body is in the .cpp file, so it can be instantiated only there.
  template <class Page>
  void BindTab(bool open, WelfareType type, ResDef::TextDefine title);
  void SetTabRed(WelfareType type, bool show);
  void RefreshAllRed();
  void RefreshLimiteRed();
  void RefreshLianXusRed();
  void RefreshSuperGiftRed();
  void RefreshContinuouLoginRed();
  void RefreshCollectWordRed();
  void RefreshTotalChargeRed();
  void RefreshIslandGiftRed();
  void RefreshMergeServerRed();
  void RefreshSuccessiveChargeRed();
  void RefreshAddQQGroupRed();
  void RefreshDailySuperValueGiftGroupRed();

  engine::Node* m_rectContainer = nullptr;
  engine::ui::RectTransform* m_rectTfTabNode = nullptr;
  // Bound tabs in binding order, without duplicates; the front one is the page shown by default.
  std::vector<WelfareType> m_welfareTypes;
  // Meaningful only when m_welfareTypes isn't empty; the initial value is a placeholder, not a
  // bound tab.
  WelfareType m_firstWelfareType = WelfareType::Welfare_LimitTimeCharge;
};

class WelfareUIController : public IUiController {
 public:
  void RegUIMessage() override;

 private:
  void ShowWelfareUI(WelfareType type);
  void ShowQuestionUI(const std::string& title, const std::string& url, float delayCloseTime);
  void ShowFirstChargeUI();
  void ShowTargetGiftUI(net::TargetGiftType type);
  void ShowSuperVipUI();
  void ShowSecondChargeUI();
  void ShowYongPanUI();
  void ShowSpecialSaleUI();
  void ShowSignInUI(SignInType type);
  void ShowGoodSignUI();
  void ShowGoodSignSelectUI(uint32_t goodsID);
  void ShowZhaoCaiUI(bool show);
};

}  // namespace LumoGame
