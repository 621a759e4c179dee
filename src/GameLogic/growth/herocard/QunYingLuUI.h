#pragma once

// The hero-card window: the title, the currency bar of gold, diamonds and card chips, and four tabs over the
// chapter, draw, bag and exchange pages. A tab whose function is closed gives its closed tip and goes back.

#include <cstdint>
#include <memory>

#include "GameLogic/framework/ui/ChildPageBase.h"
#include "GameLogic/framework/ui/UIWindow.h"
#include "GameLogic/growth/herocard/QunYingLuType.h"
#include "GameProto/net/HeroCard.h"

namespace LumoGame {

class QunYingTabItem : public SwitchTabItem {
 public:
  static constexpr const char* kName = "QunYingTabItem";
  void SetTabImage(int32_t tabId) override;
};

class QunYingLuUI : public UIWindow {
 public:
  static constexpr const char* kName = "QunYingLuUI";
  static constexpr uint32_t kCurrencyMask = 152;  // gold, diamonds and card chips

  QunYingLuUI();
  ~QunYingLuUI() override;

  void Init(QunYingLuType page);
  void CheckRedNode();
  SwitchPageMgr* PageMgr() const { return m_switchPageMgr.get(); }

 protected:
  void ScriptGenerator() override;
  void BindMemberProperty() override;
  void RegisterEvent() override;

 private:
  void SwitchAction(int32_t oldPage, int32_t newPage);
  void OnTakeCardData(const net::CSTakeCardDataRes&) { CheckRedNode(); }
  void OnTakeCardState(const net::CSTakeCardBaseData&) { CheckRedNode(); }

  engine::Node* m_goNotchTop = nullptr;
  engine::Node* m_rectContainer = nullptr;
  engine::Node* m_tfCenterContainer = nullptr;
  engine::ui::Text* m_textTopTitle = nullptr;
  engine::Node* m_tfTabNode = nullptr;
  engine::Node* m_goTopInfo = nullptr;
  std::unique_ptr<SwitchPageMgr> m_switchPageMgr;
  bool m_switchingBack = false;
};

}  // namespace LumoGame
