/*
 * Declares the unit window and its star, a widget that merely switches one node on or off. The
 * window keeps the shown unit as a config pointer, and its refreshes and unlock click do nothing
 * useful until the two-argument RefreshUI has set it.
 */
#pragma once

// One hall unit: icon, name, description, attack and health stars, and its unlock condition with the unlock
// button.

#include <cstdint>
#include <vector>

#include "GameLogic/framework/ui/UIWindow.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace ResDef {
struct WuGuanUnitConfig;
}  // namespace ResDef

namespace LumoGame {

class WuGuanUnitInfoUIStarItem : public UIWindowWidget {
 public:
  void RefreshUI(bool isActive);

 protected:
  void ScriptGenerator() override;

 private:
  engine::Node* m_goActive = nullptr;
};

class WuGuanUnitInfoUI : public UIWindow {
 public:
  static constexpr const char* kName = "WuGuanUnitInfoUI";
  // Length of each star row, and so the highest level that can be told apart.
  static constexpr int32_t m_maxStarNum = 10;

  void RefreshUI(int32_t unitId, bool isForceHide);
  void RefreshUI();
  void RefreshStar();
  void OnClickUnLockBtn();

  // Reads the button's state back from the node instead of working it out again.
  bool UnlockShown() const;

 protected:
  void ScriptGenerator() override;
  void RegisterEvent() override;
  void OnCreate() override;

 private:
  // Not owned; null before the first unit is chosen or when its id has no row.
  const ResDef::WuGuanUnitConfig* m_cfg = nullptr;
  std::vector<WuGuanUnitInfoUIStarItem*> m_atkStarItems;
  std::vector<WuGuanUnitInfoUIStarItem*> m_hpStarItems;
  engine::ui::Image* m_imgIcon = nullptr;
  engine::ui::Text* m_textName = nullptr;
  engine::ui::Text* m_textDesc = nullptr;
  engine::Node* m_tfAtkStars = nullptr;
  engine::Node* m_tfHpStars = nullptr;
  engine::Node* m_itemStar = nullptr;
  engine::Node* m_itemSkill = nullptr;
  engine::ui::Text* m_textUnlock = nullptr;
  engine::Node* m_btnUnLock = nullptr;
};

}  // namespace LumoGame
