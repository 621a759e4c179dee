#pragma once

// One player's row in the kill statistics after a multi-player level: name, head, a kill bar scaled to the best
// player, the marker of a player who left, and the add-friend button.

#include <cstdint>

#include "GameLogic/framework/ui/UIEventItem.h"
#include "GameProto/net/LevelFlow.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace LumoGame {

class PlayerKillInfoItem : public UIEventItem<PlayerKillInfoItem> {
 public:
  static constexpr const char* kName = "PlayerKillInfoItem";

  void SetData(const net::CSFinLevelStatDataEntry& entry, int32_t maxKillNum);
  void OnClickAddFriendBtn();
  const net::CSFinLevelStatDataEntry& PlayerData() const { return m_playerData; }

 protected:
  void ScriptGenerator() override;
  void BindMemberProperty() override;

 private:
  bool CanAddFriend() const;

  engine::ui::Text* m_textName = nullptr;
  engine::ui::Image* m_imgIcon = nullptr;
  engine::ui::Image* m_imgBar = nullptr;
  engine::ui::Text* m_textKill = nullptr;
  engine::Node* m_btnAddFriend = nullptr;
  engine::Node* m_goRunAway = nullptr;
  float m_killBarMaxWidth = 0;
  net::CSFinLevelStatDataEntry m_playerData;
};

}  // namespace LumoGame
