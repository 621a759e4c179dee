#pragma once

// The office window: the sect's offices above the entry office, the current office and the contribution held. A
// tap on the next office asks to rise to it for the current office's price.

#include <cstdint>
#include <string>
#include <vector>

#include "GameLogic/framework/ui/UIEventItem.h"
#include "GameLogic/framework/ui/UIWindow.h"

namespace engine {
class Node;
}  // namespace engine

namespace engine::ui {
class Text;
}  // namespace engine::ui

namespace ResDef {
struct MenPaiOfficeConfig;
}  // namespace ResDef

namespace LumoGame {

class MenPaiUpOfficeUIItem : public UIEventItem<MenPaiUpOfficeUIItem> {
 public:
  static constexpr const char* kName = "MenPaiUpOfficeUIItem";

  void UpdataUI(const ResDef::MenPaiOfficeConfig& config, bool isNext);
  void OnClickItem();
  const ResDef::MenPaiOfficeConfig* Config() const { return m_cfg; }
  // The cost line, empty while it is hidden.
  std::string CostShown() const;

 protected:
  void ScriptGenerator() override;

 private:
  engine::Node* m_goSelect = nullptr;
  engine::ui::Text* m_textOffice = nullptr;
  engine::ui::Text* m_textCost = nullptr;
  const ResDef::MenPaiOfficeConfig* m_cfg = nullptr;
};

class MenPaiUpOfficeUI : public UIWindow {
 public:
  static constexpr const char* kName = "MenPaiUpOfficeUI";

  ModalType GetModalType() const override { return ModalType::NormalHaveClose; }
  bool NeedBlur() const override { return true; }
  const std::vector<MenPaiUpOfficeUIItem*>& Items() const { return m_items; }

 protected:
  void ScriptGenerator() override;
  void RegisterEvent() override;
  void OnCreate() override;

 private:
  void RefreshOffice();
  void RefreshItem();
  void RefreshGongXian();
  void OnBaseDataChange();

  engine::Node* m_tfItemRoot = nullptr;
  engine::Node* m_itemOffice = nullptr;
  engine::ui::Text* m_textCurOffice = nullptr;
  engine::ui::Text* m_textGongXian = nullptr;
  std::vector<MenPaiUpOfficeUIItem*> m_items;
};

}  // namespace LumoGame
