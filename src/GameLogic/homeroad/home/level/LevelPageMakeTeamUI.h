#pragma once

// The co-op team panel of elite chapters: the player's own seat with name and captain mark and the teammate
// seats, arranged so that the captain always sits in seat 0. Polls the team state once a second and redraws
// only when it changed; team pushes redraw it at once.

#include <cstdint>
#include <vector>

#include "GameLogic/framework/core/GameTimer.h"
#include "GameLogic/framework/ui/UIWindowWidget.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace LumoGame {

class InvitePlayerItem;
class UIActorWidget;

enum class TeamUIState : int32_t { None = 0, NotWaiting = 1, Waiting = 2, haveTeam = 3 };

class LevelPageMakeTeamUI : public UIWindowWidget {
 public:
  static constexpr const char* kName = "LevelPageMakeTeamUI";
  // The size of every model in a seat (the model widget's own is 150): a hero with wings, in the seat's half-size
  // model rectangle, stands about 130 tall, which the shortest seat (170, the name under the feet) holds.
  static constexpr float kSeatModelScale = 112;

  void SetCapterType(int32_t chapterType);
  void RefreshUI();
  virtual void RefreshTeammate(int32_t state);
  virtual void RefreshInviteTeammate(int32_t state);
  void SetSeatIndex(int32_t index, engine::Node* item);
  static TeamUIState CalcState();
  void CreateSelfModel();
  void RefreshSelfName();
  void ResetModelAnimation();
  void ResetSelfModelAnimation();
  void ResetInviteModelAnimation();
  void ChangeSortingOrder();
  void OnTeamInfoChange();

  int32_t State() const { return m_state; }
  size_t SeatCount() const { return m_seat.size(); }
  engine::Node* SelfItem() const { return m_selfInvteItem; }
  UIActorWidget* SelfModel() const { return m_selfModel; }
  const std::vector<InvitePlayerItem*>& InviteItems() const { return m_invitePlayerItems; }

 protected:
  void ScriptGenerator() override;
  void BindMemberProperty() override;
  void RegisterEvent() override;
  void OnCreate() override;
  void OnDestroy() override;

 protected:
  static constexpr int32_t m_maxTeamNum = 2;

  GameTimerPtr m_gameTimer;
  int32_t m_state = static_cast<int32_t>(TeamUIState::None);
  engine::ui::Text* m_textSelfName = nullptr;
  engine::ui::Image* m_imgSelfCaptain = nullptr;
  UIActorWidget* m_selfModel = nullptr;
  engine::Node* m_rectSelfModel = nullptr;
  engine::Node* m_selfInvteItem = nullptr;
  std::vector<engine::Node*> m_teamInvitePlayerItems;
  std::vector<InvitePlayerItem*> m_invitePlayerItems;
  std::vector<engine::Node*> m_seat;
  int32_t m_playerNum = 1;
  int32_t m_curChapterType = 1;
};

}  // namespace LumoGame
