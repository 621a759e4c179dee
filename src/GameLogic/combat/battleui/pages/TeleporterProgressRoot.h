/*
 * Declares a bar that computes its own display and a root that creates, ticks and destroys such
 * bars. A bar does nothing on its own: it needs SetData for its times and then a call to OnTimer
 * for every redraw.
 */
#pragma once

// The progress bars over the map teleporters that are carrying the controlled hero, with the seconds left.

#include <cstdint>
#include <map>

#include <string>

#include "Engine/scene/Transform.h"
#include "GameLogic/combat/battle/visual/TeleporterParam.h"
#include "GameLogic/framework/core/GameTimer.h"
#include "GameLogic/framework/ui/UIWindowWidget.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace LumoGame {

class TeleporterProgressItem : public UIWindowWidget {
 public:
  static constexpr const char* kName = "TeleporterProgressItem";

  void SetData(float beginTime, float maxTime);
  void OnTimer();
  void SetValue(float fraction);
  void SetText(const std::string& text);

 protected:
  void ScriptGenerator() override;

 private:
  engine::ui::Image* m_imgHp = nullptr;
  engine::ui::Text* m_textTime = nullptr;
  // Start on the battle clock, in the same unit as m_maxTime, since OnTimer subtracts one from the
  // other.
  float m_beginTime = 0;
  float m_maxTime = 0;
};

class TeleporterProgressRoot : public UIWindowWidget {
 public:
  static constexpr const char* kName = "TeleporterProgressRoot";

  void ShowTeleporterLoadingUI(const TeleporterParam& param);
  void HideTeleporterLoadingUI(uint32_t itemId);
  void OnTimer();
  // Gives null when the id has no bar at the moment.
  TeleporterProgressItem* Item(uint32_t itemId) const;

 protected:
  void ScriptGenerator() override;
  void RegisterEvent() override;
  void OnCreate() override;
  void OnDestroy() override;

 private:
  engine::Node* m_itemProgress = nullptr;
  // Every entry is a live bar: it is added only after creation succeeded and erased together with
  // its Destroy.
  std::map<uint32_t, TeleporterProgressItem*> m_items;
  GameTimerPtr m_textTimer;
};

}  // namespace LumoGame
