#pragma once

// The first charge: a player's first purchase of any charge goods earns one fixed bundle. The window shows the
// bundle, the pushed text and one button: go and charge, or claim. Once the bundle is claimed and the second charge
// runs, it gives way to the second-charge window.

#include <vector>

#include "GameLogic/framework/ui/UIWindow.h"

namespace engine::ui {
class ContentSizeFitter;
class Text;
}  // namespace engine::ui

namespace LumoGame {

class FirstChargeUIItem;
class UIEffectGo;

class FirstChargeUI : public UIWindow {
 public:
  static constexpr const char* kName = "FirstChargeUI";
  // More rewards than this make the row scroll.
  static constexpr size_t kRowRewards = 4;

  void Refresh();
  void SetAward();
  void SetButton();
  void CheckChangeShowSecondChargeUI();
  const std::vector<FirstChargeUIItem*>& Items() const { return m_items; }
  bool RowScrolls() const;

 protected:
  void ScriptGenerator() override;
  void RegisterEvent() override;
  void OnCreate() override { Refresh(); }
  void OnSortingOrderChg() override { SetAward(); }
  ModalType GetModalType() const override { return ModalType::NormalHaveClose; }
  bool IsSpecialAlphaUI() const override { return true; }
  bool NeedBlur() const override { return true; }

 private:
  void OnEffectInit();
  UIEffectGo* MakeEffect(uint32_t id, engine::Node* parent);
  void OnClickGet();
  void OnClickToCharge();

  std::vector<FirstChargeUIItem*> m_items;
  engine::Node* m_tfTitleEffectNode = nullptr;
  engine::Node* m_tfBgEffectNode = nullptr;
  engine::Node* m_tfContent = nullptr;
  engine::ui::ContentSizeFitter* m_contentFitter = nullptr;
  engine::Node* m_itemReward = nullptr;
  engine::ui::Text* m_textPayInfo = nullptr;
  engine::Node* m_btnGet = nullptr;
  engine::Node* m_btnToCharge = nullptr;
  engine::Node* m_tfByGoEffectNode = nullptr;
  UIEffectGo* m_bgEffect = nullptr;
  UIEffectGo* m_titleEffect = nullptr;
  UIEffectGo* m_byGoEffect = nullptr;
};

}  // namespace LumoGame
