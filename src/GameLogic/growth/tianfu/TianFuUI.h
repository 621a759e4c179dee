#pragma once

// The talent window: the QiYuan collection page and the talent page under their tabs, with the diamond and both
// true-qi amounts in the currency bar. Its controller opens it, the tips and the position picker on the talent
// events.

#include <cstdint>
#include <memory>

#include "GameLogic/framework/ui/ChildPageBase.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/framework/ui/UIWindow.h"

namespace LumoGame {

class CurrencyDisplayBlock;
class TianFuInfo;

class TianFuTabItem : public SwitchTabItem {
 public:
  static constexpr const char* kName = "TianFuTabItem";
};

class TianFuUI : public UIWindow {
 public:
  static constexpr const char* kName = "TianFuUI";
  static constexpr uint32_t kCurrencyMask = 784;  // diamond, QiYuan and QiHun true-qi

  bool IsFullScreen() const override { return true; }
  SwitchPageMgr* PageMgr() const { return m_switchPageMgr.get(); }

 protected:
  void ScriptGenerator() override;
  void BindMemberProperty() override;
  void RegisterEvent() override;
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void RefreshTabRed();
  void OnRules();

  engine::Node* m_rectContainer = nullptr;
  engine::Node* m_tfScrollViewRoot = nullptr;
  engine::Node* m_tfTabNode = nullptr;
  engine::Node* m_goNotchTop = nullptr;
  std::unique_ptr<SwitchPageMgr> m_switchPageMgr;
  CurrencyDisplayBlock* m_currencyDisplayBlock = nullptr;
};

class TianFuUIController : public IUiController {
 public:
  void RegUIMessage() override;

 private:
  void ShowTianFuUI();
  void ShowTianFuTipsUI(const TianFuInfo& info);
  void CloseTianFuTipsUI();
  void ShowTianFuSelectEquipUI(uint32_t pos);
};

}  // namespace LumoGame
