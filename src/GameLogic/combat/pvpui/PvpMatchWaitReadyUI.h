#pragma once

// The confirmation of a found match: the heads of the match team with their ready marks, the confirm and cancel
// buttons with the seconds left, and the count of ready players once the player has confirmed.

#include <array>
#include <cstdint>
#include <vector>

#include "GameLogic/framework/ui/UIWindow.h"
#include "GameLogic/framework/ui/UIWindowWidget.h"
#include "GameProto/net/Pvp.h"

namespace engine::ui {
class Text;
}

namespace LumoGame {

class PlayerHeadItem;
struct PvpMatchPlayerData;

// One head slot: the player's head and the ready mark.
class PvpMatchWaitReadyUIHeadItem : public UIWindowWidget {
 public:
  static constexpr const char* kName = "PvpMatchWaitReadyUIHeadItem";

  void SetPlayer(const PvpMatchPlayerData& player);
  void SetReady(bool ready);
  uint64_t RoleId = 0;

 protected:
  void ScriptGenerator() override;

 private:
  PlayerHeadItem* m_itemPlayerHead = nullptr;
  engine::Node* m_imgReady = nullptr;
};

class PvpMatchWaitReadyUI : public UIWindow {
 public:
  static constexpr const char* kName = "PvpMatchWaitReadyUI";
  static constexpr size_t kSlotCount = 6;

  void InitData(const std::vector<PvpMatchPlayerData>& players);
  net::MatchTeamPlayerStatus SelfStatus() const { return m_selfStatus; }

 protected:
  void ScriptGenerator() override;
  void RegisterEvent() override;
  void OnCreate() override;

 private:
  void RefreshCancelLabel();
  void RefreshTips();
  void OnTeamPlayerStateChange();
  void OnMatchStateChange(net::MatchPlayerStatus oldState, net::MatchPlayerStatus newState);
  void TakeSelfStatus(uint64_t roleId, int32_t status);
  void OnConfirmClick();
  void OnCancelClick();

  net::MatchTeamPlayerStatus m_selfStatus = net::MatchTeamPlayerStatus::MATCH_TEAM_PLAYER_STATUS_TEAM_NOT_CONFIRM;
  std::array<PvpMatchWaitReadyUIHeadItem*, kSlotCount> m_items{};
  engine::Node* m_goBtnNode = nullptr;
  engine::Node* m_goReadyTipsNode = nullptr;
  engine::ui::Text* m_textBtnCanle = nullptr;
  engine::ui::Text* m_textReadyNum = nullptr;
};

}  // namespace LumoGame
