/*
 * Declares a window with a close button and blurred backdrop that keeps a list of row widgets.
 * Each row takes its content from one config row through UpdateUI and reports its kind through
 * DonateType. Rows and window register for events separately, so a row has its own handler for
 * changed donation data.
 */
#pragma once

// The donation window: two kinds of donation, each with its price, the contribution it adds and the donations
// left today.

#include <cstdint>
#include <vector>

#include "GameLogic/framework/ui/UIWindow.h"
#include "GameLogic/framework/ui/UIWindowWidget.h"

namespace engine {
class Node;
}  // namespace engine

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace ResDef {
struct MenPaiDonateConfig;
}  // namespace ResDef

namespace LumoGame {

class MenPaiDonateUIItem : public UIWindowWidget {
 public:
  static constexpr const char* kName = "MenPaiDonateUIItem";

  void UpdateUI(const ResDef::MenPaiDonateConfig& row);
  uint32_t DonateType() const { return m_donateType; }

 protected:
  void ScriptGenerator() override;
  void RegisterEvent() override;

 private:
  void OnDonateDataChange();
  void OnClickDonateBtn();

  engine::ui::Image* m_imgIcon = nullptr;
  engine::ui::Text* m_textName = nullptr;
  engine::ui::Text* m_textDesc = nullptr;
  engine::ui::Text* m_richTextCost = nullptr;
  engine::ui::Text* m_textTimeDesc = nullptr;
  engine::ui::Text* m_textTimes = nullptr;
  engine::Node* m_goXiaKeXing = nullptr;
  // Starts at 0, which is what DonateType returns while nothing has assigned a kind.
  uint32_t m_donateType = 0;
};

class MenPaiDonateUI : public UIWindow {
 public:
  static constexpr const char* kName = "MenPaiDonateUI";

  ModalType GetModalType() const override { return ModalType::NormalHaveClose; }
  bool NeedBlur() const override { return true; }
  // Returns the member list itself, so the reference is valid only while the window object lives.
  const std::vector<MenPaiDonateUIItem*>& Items() const { return m_donateUIItemList; }

 protected:
  void ScriptGenerator() override;
  void RegisterEvent() override;
  void OnCreate() override;

 private:
  void RefreshTips();

  engine::ui::Text* m_textTips = nullptr;
  std::vector<MenPaiDonateUIItem*> m_donateUIItemList;
};

}  // namespace LumoGame
