#pragma once

// The role summary in the level page's corner: the player's head with its red dot, name and fighting value.

#include <cstdint>
#include <string>

#include "GameLogic/framework/core/GameTimer.h"
#include "GameLogic/framework/ui/UIWindowWidget.h"

namespace engine::ui {
class Outline;
class Text;
}  // namespace engine::ui

namespace LumoGame {

class PlayerHeadItem;

// What the summary shows of a role.
struct PlayerShowInfo {
  std::string Name;
  uint32_t Fighting = 0;
  int32_t bodyType = 0;
};

class LevelPageRoleInfoUI : public UIWindowWidget {
 public:
  static constexpr const char* kName = "LevelPageRoleInfoUI";

  void UpdateUI(const PlayerShowInfo& info);
  void UpdateHeadInfo();
  void RefreshRed();
  void CreateHead();
  void WXCreateUserInfoButton();
  // Kept for the privilege event; the name's colour does not change.
  void RefreshNameColor() {}
  PlayerHeadItem* Head() const { return m_playerHeadItem; }

 protected:
  void ScriptGenerator() override;
  void BindMemberProperty() override;
  void RegisterEvent() override;
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void OnChangeSex();
  void OnTapUserInfoButton(bool isSucceed);

  engine::Node* m_tfHeadIcon = nullptr;
  engine::ui::Text* m_textName = nullptr;
  engine::ui::Text* m_textFighting = nullptr;
  engine::ui::Outline* m_nameOutline = nullptr;
  GameTimerPtr gameTimer;
  PlayerHeadItem* m_playerHeadItem = nullptr;
};

}  // namespace LumoGame
