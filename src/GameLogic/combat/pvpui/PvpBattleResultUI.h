#pragma once

// The end of a PvP battle: one row per player by rank with kills, deaths, score and its change, head, name and
// division, and the player's own place at the top.

#include <array>
#include <cstdint>
#include <vector>

#include "GameLogic/framework/ui/UIWindow.h"
#include "GameLogic/framework/ui/UIWindowWidget.h"
#include "GameProto/net/Pvp.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace LumoGame {

class PlayerHeadItem;
struct PvpMatchPlayerData;

// One player's line of the result, with the battle's own record of kills, deaths and level when it has one.
struct PvpBattleResultPlayer {
  PvpBattleResultPlayer(uint64_t roleId, int32_t scoreDelta, int32_t rank);

  uint64_t RoleID = 0;
  int32_t ScoreDelta = 0;
  int32_t Rank = 0;
  int32_t KillCnt = 0;
  int32_t DiedCnt = 0;
  int32_t Level = 0;
  const PvpMatchPlayerData* baseInfo = nullptr;
};

// "{0} ({1})", the change in green when the score rose.
std::string PvpScoreText(int32_t score, int32_t delta);
// Places 1 to 3 show their medal; later places the number badge with the place.
void ShowPvpRank(engine::ui::Image& medal, engine::Node& badge, engine::ui::Text& number, int32_t rank);

class PvpBattleResultUIItem : public UIWindowWidget {
 public:
  static constexpr const char* kName = "PvpBattleResultUIItem";

  void SetData(const PvpBattleResultPlayer& player);

 protected:
  void ScriptGenerator() override;

 private:
  engine::Node* m_imgSelectBg = nullptr;
  engine::ui::Image* m_imgRankQs = nullptr;
  engine::Node* m_imgRankNormal = nullptr;
  engine::ui::Text* m_textRankNum = nullptr;
  engine::ui::Text* m_textSkillCount = nullptr;
  engine::ui::Text* m_textDiedCount = nullptr;
  engine::ui::Text* m_textJiFen = nullptr;
  PlayerHeadItem* m_itemPlayerHead = nullptr;
  std::array<engine::ui::Text*, 4> m_textNames{};
  engine::ui::Text* m_textPlayerDuanWei = nullptr;
};

class PvpBattleResultUI : public UIWindow {
 public:
  static constexpr const char* kName = "PvpBattleResultUI";

  void Init(const net::CSPvpBattleFinRes& record);
  int32_t CurRank() const { return m_curRank; }

 protected:
  void ScriptGenerator() override;

 private:
  void OnBackClick();

  int32_t m_curRank = 0;
  std::vector<PvpBattleResultUIItem*> m_items;
  engine::Node* m_tfContent = nullptr;
  engine::Node* m_itemResult = nullptr;
  engine::ui::Image* m_imgCurRank = nullptr;
};

}  // namespace LumoGame
