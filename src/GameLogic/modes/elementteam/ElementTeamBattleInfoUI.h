#pragma once

// The element team's two-second rank notice in battle: the player passed another player, or stands first.

#include "GameLogic/framework/core/GameTimer.h"
#include "GameLogic/framework/ui/UIWindow.h"

namespace engine::ui {
class Text;
}  // namespace engine::ui

namespace net {
struct CSNotifyElementTeamRankChange;
}  // namespace net

namespace LumoGame {

class ElementTeamBattleInfoUI : public UIWindow {
 public:
  static constexpr const char* kName = "ElementTeamBattleInfoUI";
  static constexpr float kShowSeconds = 2;

  // Whether a notice is worth showing: a passed player, or the first place.
  static bool ShowsNotice(const net::CSNotifyElementTeamRankChange& record);
  void Init(const net::CSNotifyElementTeamRankChange& record);
  UIWindowType GetWindowType() const override { return UIWindowType::WindowTop; }
  ModalType GetModalType() const override { return ModalType::NoneType; }

 protected:
  void ScriptGenerator() override;
  void OnCreate() override;
  void OnDestroy() override;

 private:
  engine::Node* m_goOver = nullptr;
  engine::ui::Text* m_textOver = nullptr;
  engine::Node* m_goNormal = nullptr;
  engine::ui::Text* m_textNormal = nullptr;
  GameTimerPtr m_timer;
};

}  // namespace LumoGame
