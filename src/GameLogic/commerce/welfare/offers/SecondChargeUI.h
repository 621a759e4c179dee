#pragma once

// The second charge: once the first-charge bundle is claimed, charges that reach the required amount earn a second
// bundle, claimed once. The window shows the pushed titles and texts, the bundle, the amount charged against the
// amount required, and one button: go and charge, or claim.

#include <string>
#include <vector>

#include "GameLogic/framework/ui/UIWindow.h"

namespace engine::ui {
class Image;
class Text;
class ContentSizeFitter;
}  // namespace engine::ui

namespace LumoGame {

class FirstChargeUIItem;
class UIEffectGo;

class SecondChargeUI : public UIWindow {
 public:
  static constexpr const char* kName = "SecondChargeUI";
  // More rewards than this make the row scroll.
  static constexpr size_t kRowRewards = 4;

  void Refresh();
  // An amount as the area writes it: whole units, or cents as dollars in the areas that charge in cents.
  static std::string AmountText(uint32_t amount);
  const std::vector<FirstChargeUIItem*>& Items() const { return m_items; }
  uint32_t TitleEffectId() const { return m_titleEffectId; }

 protected:
  void ScriptGenerator() override;
  void RegisterEvent() override;
  void OnCreate() override { Refresh(); }
  ModalType GetModalType() const override { return ModalType::NormalHaveClose; }
  bool IsSpecialAlphaUI() const override { return true; }
  bool NeedBlur() const override { return true; }

 private:
  UIEffectGo* MakeEffect(uint32_t id, engine::Node* parent);
  void OnEffectInit();
  void UpdatePage();
  void SetButton();
  void ShowTitleEffect(uint32_t effectId);
  void ShowBGEffect();
  void ShowByGoEffect();
  void OnClickGet();
  void OnClickToCharge();

  std::vector<FirstChargeUIItem*> m_items;
  engine::ui::Image* m_bgImagetitle = nullptr;
  engine::Node* m_tfTitleEffectNode = nullptr;
  engine::Node* m_tfBgEffectNode = nullptr;
  engine::ui::Text* m_payNumTxt = nullptr;
  engine::ui::Text* m_textChargeTip = nullptr;
  engine::ui::Text* m_textAwardTip = nullptr;
  engine::ui::Text* m_textAwardValue = nullptr;
  engine::Node* m_tfContent = nullptr;
  engine::ui::ContentSizeFitter* m_contentFitter = nullptr;
  engine::Node* m_itemReward = nullptr;
  engine::ui::Text* m_textChargeValue = nullptr;
  engine::Node* m_btnGet = nullptr;
  engine::Node* m_btnToCharge = nullptr;
  engine::Node* m_tfByGoEffectNode = nullptr;
  UIEffectGo* m_titleEffect = nullptr;
  UIEffectGo* m_bgEffect = nullptr;
  UIEffectGo* m_byGoEffect = nullptr;
  uint32_t m_titleEffectId = 0;
};

}  // namespace LumoGame
