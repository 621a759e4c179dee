#pragma once

// A two-second notice over an endless battle: the player passed another player on the board, became first, or
// passed a stage.

#include "GameLogic/framework/ui/UIWindow.h"

namespace engine::ui {
class Text;
}  // namespace engine::ui

namespace net {
struct CSNotifyXyRankChangeEvent;
}  // namespace net

namespace LumoGame {

class PlayerHeadItem;

class EndlessRankInfoUI : public UIWindow {
 public:
  static constexpr const char* kName = "EndlessRankInfoUI";
  static constexpr float kShowSeconds = 2;

  enum EventType : uint32_t { kPassedPlayer = 1, kBecameFirst = 2, kPassedStage = 3 };

  UIWindowType GetWindowType() const override { return UIWindowType::WindowTop; }
  ModalType GetModalType() const override { return ModalType::NoneType; }

  void Init(const net::CSNotifyXyRankChangeEvent& record);

 protected:
  void ScriptGenerator() override;
  void OnCreate() override;
  void OnDestroy() override { KillTimer(m_timer); }

 private:
  void ShowNormal(const std::string& text);

  PlayerHeadItem* m_playerHeadItem = nullptr;
  GameTimerPtr m_timer;

  engine::Node* m_goOver = nullptr;
  engine::Node* m_tfIcon = nullptr;
  engine::ui::Text* m_textOver = nullptr;
  engine::Node* m_goNormal = nullptr;
  engine::ui::Text* m_textNormal = nullptr;
};

}  // namespace LumoGame
