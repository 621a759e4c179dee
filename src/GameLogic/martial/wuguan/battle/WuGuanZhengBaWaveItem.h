#pragma once

// The marker of one wave of a ladder battle: the rival's unit that brings it, its number among the units' waves,
// and whether it is won or being fought. The start and pause windows and the battle page share it.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "GameLogic/framework/ui/UIWindowWidget.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace ResDef {
struct WuGuanUnitConfig;
}  // namespace ResDef

namespace LumoGame {

class WuGuanZhengBaWaveItem : public UIWindowWidget {
 public:
  void RefreshUI(int32_t wave, const ResDef::WuGuanUnitConfig* cfg, bool isLast);
  // Markers before the given one (the current wave index plus 1) read won, that one current.
  void RefreshBattleWave(int32_t curBattleWave);
  void SetWaveText(int32_t wave);
  void SetWaveTextActiveState(bool isActive);
  void SetItemBgImg(const std::string& imgName);

  int32_t MyWave() const { return m_myWave; }
  bool IsWon() const;
  bool IsCurrent() const;

  bool NeedLine = false;

  // One marker per position of the battle's unit list under `parent`; a position without a unit (a fence wave)
  // is hidden and does not count. With `curBattleWave` the markers are marked won and current.
  static void FillWaves(UIWindowBase& owner, std::vector<WuGuanZhengBaWaveItem*>& items, engine::Node& parent,
                        engine::Node& proto, std::optional<int32_t> curBattleWave);

 protected:
  void ScriptGenerator() override;

 private:
  int32_t m_myWave = 0;
  int32_t m_curBattleWave = 0;
  engine::ui::Image* m_imgLine = nullptr;
  engine::ui::Image* m_imgBg = nullptr;
  engine::ui::Image* m_imgIcon = nullptr;
  engine::Node* m_goWin = nullptr;
  engine::Node* m_goCurrent = nullptr;
  engine::ui::Text* m_textWave = nullptr;
};

}  // namespace LumoGame
