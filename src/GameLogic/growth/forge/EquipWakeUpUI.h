/*
 * Declares a full-screen window that has no content until Init is called on it, and that Init
 * closes again when there is no piece to show. The two Show methods differ in the suit they look
 * up and share FillSuit for the lines.
 */
#pragma once

// The wake-up suit the worn equipment has reached, with its name and attributes, beside the player's model.

#include <vector>

#include "GameLogic/framework/player/PlayerEquipData.h"
#include "GameLogic/framework/ui/UIWindow.h"

namespace engine::ui {
class Text;
}

namespace LumoGame {

class EquipDesItem;
class UIActorWidget;

class EquipWakeUpUI : public UIWindowTpl<EquipWakeUpUI> {
 public:
  static constexpr const char* kName = "EquipWakeUpUI";

  bool IsFullScreen() const override { return true; }

  void Init();

 protected:
  void ScriptGenerator() override;
  void BindMemberProperty() override;
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void ShowSuit();
  void ShowNextSuit();
  void FillSuit(std::vector<EquipDesItem*>& lines, const ResDef::EquipStarLvSuitConfig* suit, engine::Node& grid,
                engine::Node* proto);

  // Set by Init and released in OnDestroy. The Show methods rely on it being non-null.
  GoodsInfoPtr m_goodsInfo;
  // Line i stands for entry i of the suit's ImpactData; m_nextList does the same for the next
  // suit's grid.
  std::vector<EquipDesItem*> m_proList;
  std::vector<EquipDesItem*> m_nextList;
  UIActorWidget* m_mainActorModel = nullptr;
  engine::ui::Text* m_textJueXing = nullptr;
  engine::ui::Text* m_textTips = nullptr;
  engine::ui::Text* m_textNext = nullptr;
  engine::Node* m_gridProperty = nullptr;
  engine::Node* m_gridNext = nullptr;
  engine::Node* m_itemPro = nullptr;
};

}  // namespace LumoGame
