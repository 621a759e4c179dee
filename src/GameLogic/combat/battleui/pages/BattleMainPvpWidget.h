#pragma once

// The PvP score panel of the battle HUD: the player's own kills and deaths, the ranking of every player by kills
// (folded to the leader, unfolded to all) and a short broadcast when a player reaches a kill streak.

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "GameLogic/combat/battle/level/BattleRunData.h"
#include "GameLogic/framework/core/GameTimer.h"
#include "GameLogic/framework/ui/UIEventItem.h"
#include "GameLogic/framework/ui/UIWindowWidget.h"

namespace BattleCore {
struct BattlePvpPlayerInfo;
}

namespace engine::ui {
class Text;
}

namespace LumoGame {

class BattleMainPvpRankItem : public UIEventItem<BattleMainPvpRankItem> {
 public:
  static constexpr const char* kName = "BattleMainPvpRankItem";
  static constexpr int kStyles = 4;

  void SetValue(int32_t rank, const BattlePvpPlayer& player);
  void SetName();
  void SetRank();
  int32_t CurRank() const { return m_curRank; }

 protected:
  void ScriptGenerator() override;

 private:
  engine::ui::Text* m_textRank[kStyles] = {};
  engine::ui::Text* m_textName[kStyles] = {};
  engine::ui::Text* m_textKillCount = nullptr;
  int32_t m_curRank = 0;
  BattleRunData* m_curData = nullptr;
};

class BattleMainPvpWidget : public UIWindowWidget {
 public:
  static constexpr const char* kName = "BattleMainPvpWidget";
  static constexpr float kBroadcastSeconds = 3;

  void InitPvpBattleData();
  void InitSelfInfo();
  void InitPvpRankPanel();
  void initPvpPlayerOldData();
  void HandBattlePvpPlayerInfo(const BattleCore::BattlePvpPlayerInfo& info);
  void SetPvpBroadcast(const BattleCore::BattlePvpPlayerInfo& info);
  void PvpBroadcastDelay();
  void OnClickPanelBtn();
  void ClosePage();

  const std::vector<BattlePvpPlayer>& Players() const { return m_battlePvpPlayerInfos; }
  const std::vector<BattleMainPvpRankItem*>& RankItems() const { return m_battleMainPvpRankItems; }
  bool IsOpen() const { return m_isOpen; }
  static bool RanksAbove(const BattlePvpPlayer& a, const BattlePvpPlayer& b);
  // The streak the widget counts for a role; none for a role it does not know.
  std::optional<int32_t> Streak(uint64_t roleId) const;

 protected:
  void ScriptGenerator() override;
  void BindMemberProperty() override;
  void RegisterEvent() override;
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void SortPlayers();
  BattlePvpPlayer* FindPlayer(uint64_t roleId);
  void ShowFoldMarker();

  engine::ui::Text* m_textKillCount = nullptr;
  engine::ui::Text* m_textDieCount = nullptr;
  engine::Node* m_tfBattleRank = nullptr;
  engine::Node* m_itemRank = nullptr;
  engine::Node* m_goPvpBroadcast = nullptr;
  engine::ui::Text* m_textPvpBroadcast = nullptr;
  engine::Node* m_imgXiala = nullptr;
  engine::Node* m_imgShangla = nullptr;

  std::vector<BattlePvpPlayer> m_battlePvpPlayerInfos;
  std::optional<BattlePvpPlayer> m_curSelfPvpInfo;
  std::vector<BattleMainPvpRankItem*> m_battleMainPvpRankItems;
  bool m_isOpen = false;
  std::map<uint64_t, BattlePvpPlayer> m_BattlePvpPlayerOldData;
  GameTimerPtr m_curGameTimer;
};

}  // namespace LumoGame
