/*
 * Declares the window and its row widget: the window lists the rows, and each row keeps its icons
 * beside the booty entries they show. ScriptGenerator has to bind the nodes before Init or
 * DifficultText uses them.
 */
#pragma once

// The rewards of each difficulty of the active god-tree map (those of the smallest map id while none runs).

#include <cstdint>
#include <vector>

#include "GameLogic/framework/ui/UIWindow.h"
#include "GameLogic/framework/ui/UIWindowWidget.h"

namespace engine::ui {
class Text;
}  // namespace engine::ui

namespace ResDef {
struct BootyConfig;
struct GodTreeMapBaseConfig;
}  // namespace ResDef

namespace LumoGame {

class RewardItemEx;

class GodTreeAwardItem : public UIWindowWidget {
 public:
  static constexpr const char* kName = "GodTreeAwardItem";

  void Init(const ResDef::GodTreeMapBaseConfig& row);
  std::string DifficultText() const;
  size_t RewardCount() const { return m_bootyConfigs.size(); }

 protected:
  void ScriptGenerator() override;

 private:
  std::vector<RewardItemEx*> m_items;
  // The vector is the widget's own copy, but the rows it points to belong to the config.
  // RewardCount reads it, so a BootyID without rows counts 0.
  std::vector<const ResDef::BootyConfig*> m_bootyConfigs;
  engine::Node* m_imgTop = nullptr;
  engine::Node* m_goNormal = nullptr;
  engine::ui::Text* m_textNormal = nullptr;
  engine::Node* m_rectAwardParent = nullptr;
  engine::Node* m_itemAward = nullptr;
};

class GodTreeAwardUI : public UIWindow {
 public:
  static constexpr const char* kName = "GodTreeAwardUI";

  ModalType GetModalType() const override { return ModalType::NormalHaveClose; }
  const std::vector<GodTreeAwardItem*>& Items() const { return m_items; }

 protected:
  void ScriptGenerator() override;
  void OnCreate() override;

 private:
  // Filled once in OnCreate; stays empty when the table offers no map.
  std::vector<GodTreeAwardItem*> m_items;
  engine::Node* m_tfRoot = nullptr;
  engine::Node* m_itemRow = nullptr;
};

}  // namespace LumoGame
