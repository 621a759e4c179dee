/*
 * Builds the end-of-battle table from the server's result and sends the player out of the battle
 * when a button is pressed. Init turns each player of the record into a PvpBattleResultPlayer,
 * which adds kills and deaths from the battle's logic data and the profile from PvpSys, then sorts
 * by rank and fills the rows. Because those lookups read live battle state, Init belongs before
 * LeaveBattle. The score text and the rank display are free functions that the fight history
 * shares.
 */
#include "GameLogic/combat/pvpui/PvpBattleResultUI.h"

#include <algorithm>
#include <string>

#include "BattleCore/kernel/BattleRuntimeCheckSnap.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Text.h"
#include "GameLogic/combat/battle/core/BattleSys.h"
#include "GameLogic/combat/battle/level/LevelLogicVisual.h"
#include "GameLogic/combat/battle/pvp/PvpConfigMgr.h"
#include "GameLogic/combat/battle/pvp/PvpSys.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/framework/ui/sprite/UISpriteHelper.h"
#include "GameLogic/social/head/PlayerHeadItem.h"
#include "Support/Format.h"

namespace LumoGame {

namespace {

constexpr int32_t kMedalRanks = 3;

// Gives 0 when there is no current player.
uint64_t SelfRoleId() {
  const PlayerData* player = CurPlayerData();
  return player ? player->roleid : 0;
}

}  // namespace

// A fall or no change goes out plain, as the number brings its own minus: 1000 and -15 give "1000
// (-15)", 1000 and 0 give "1000 (0)". A rise needs the plus written out, and the green comes from
// rich-text markup, so the label has to interpret such tags.
std::string PvpScoreText(int32_t score, int32_t delta) {
  if (delta <= 0) return lumo::Format("{0} ({1})", score, delta);
  return lumo::Format("{0} (<color=#30AB6D>+{1}</color>)", score, delta);
}

// Both nodes are set each time, so a reused row can change between medal and badge. A rank of 0 or
// below counts as no medal and shows its number on the badge.
void ShowPvpRank(engine::ui::Image& medal, engine::Node& badge, engine::ui::Text& number, int32_t rank) {
  const bool isMedal = rank >= 1 && rank <= kMedalRanks;
  medal.GetNode().SetActive(isMedal);
  badge.SetActive(!isMedal);
  if (isMedal) {
    UISpriteHelper::Instance().SetSprite(medal, UICommonCfg::GetRankImg(rank));
  } else {
    // The number is written only here; with a medal its parent badge is hidden, so an old number
    // can't be seen.
    number.SetText(std::to_string(rank));
  }
}

// Kills, deaths and level stay 0 when the battle has no PvP data or no record of this role.
// baseInfo is a borrowed pointer and can be null, which the row has to handle.
PvpBattleResultPlayer::PvpBattleResultPlayer(uint64_t roleId, int32_t scoreDelta, int32_t rank)
    : RoleID(roleId), ScoreDelta(scoreDelta), Rank(rank) {
  const BattleCore::BattleLogicData* data = BattleSys::Instance().LogicVisual().GetBattleLogicData();
  if (data && data->HavePvpLevelData) {
    if (const auto* info = data->m_battlePvpLevelData.GetPlayerBattleInfo(roleId)) {
      KillCnt = info->BattleRecore.KillCnt;
      DiedCnt = info->BattleRecore.DiedCnt;
      Level = info->Level;
    }
  }
  baseInfo = PvpSys::Instance().GetBattlePlayerData(roleId);
}

// ---- row

void PvpBattleResultUIItem::ScriptGenerator() {
  Bind(m_imgSelectBg, "m_goAnimationNode/m_imgSelectBg");
  Bind(m_imgRankQs, "m_goAnimationNode/RankInfo/m_imgRankQs");
  Bind(m_imgRankNormal, "m_goAnimationNode/RankInfo/m_imgRankNormal");
  Bind(m_textRankNum, "m_goAnimationNode/RankInfo/m_imgRankNormal/m_textRankNum");
  Bind(m_textSkillCount, "m_goAnimationNode/OtherInfo/FigntInfo/m_textSkillCount");
  Bind(m_textDiedCount, "m_goAnimationNode/OtherInfo/FigntInfo/m_textDiedCount");
  Bind(m_textJiFen, "m_goAnimationNode/OtherInfo/m_textJiFen");
  m_itemPlayerHead = CreateWidget<PlayerHeadItem>("m_goAnimationNode/PlayInfo/m_tfPlayerIcon/m_itemPlayerHead");
  // The node names count from 1, so index 0 binds m_textName_1.
  for (size_t i = 0; i < m_textNames.size(); ++i) {
    Bind(m_textNames[i], "m_goAnimationNode/PlayInfo/PlayerNameNode/m_textName_" + std::to_string(i + 1));
  }
  Bind(m_textPlayerDuanWei, "m_goAnimationNode/PlayInfo/m_textPlayerDuanWei");
}

// Without a profile the row still shows rank, kills, deaths and the score change, with a score of
// 0, an empty name and no head.
void PvpBattleResultUIItem::SetData(const PvpBattleResultPlayer& player) {
  m_imgSelectBg->SetActive(player.RoleID == SelfRoleId());
  m_textSkillCount->SetText(std::to_string(player.KillCnt));
  m_textDiedCount->SetText(std::to_string(player.DiedCnt));
  const int32_t score = player.baseInfo ? player.baseInfo->SvrData.Score : 0;
  m_textJiFen->SetText(PvpScoreText(score, player.ScoreDelta));
  m_itemPlayerHead->Show(player.baseInfo != nullptr);
  if (player.baseInfo) m_itemPlayerHead->SetValue(player.baseInfo->BaseShowData(), false);
  ShowPvpRank(*m_imgRankQs, *m_imgRankNormal, *m_textRankNum, player.Rank);

  const std::string name = player.baseInfo ? player.baseInfo->BaseShowData().RoleName : std::string();
  // Four name labels share the row and one is visible, chosen by place: rank 1 gives index 0, rank
  // 3 gives index 2, and rank 4 or 7 gives index 3. The clamp also takes rank 0 to index 0, so the
  // index stays inside the array.
  const size_t shown = static_cast<size_t>(std::clamp(player.Rank, 1, static_cast<int32_t>(m_textNames.size()))) - 1;
  for (size_t i = 0; i < m_textNames.size(); ++i) {
    m_textNames[i]->SetText(name);
    m_textNames[i]->GetNode().SetActive(i == shown);
  }
  // The division name is the one part left that needs the profile, so this return comes after
  // everything else is set.
  if (!player.baseInfo) return;
  if (const auto* division = PvpConfigMgr::Instance().GetPvpDivisionCfgById(player.baseInfo->SvrData.DivisionID))
    m_textPlayerDuanWei->SetText(division->Name);
}

// ---- window

void PvpBattleResultUI::ScriptGenerator() {
  Bind(m_tfContent, "PvpBattleResult/CenterContainerNode/m_goResultPanel/Viewport/m_tfContent");
  Bind(m_itemResult, "PvpBattleResult/CenterContainerNode/m_goResultPanel/Viewport/m_tfContent/m_itemResult");
  Bind(m_imgCurRank, "PvpBattleResult/TopContainerNode/m_imgCurRank");
  Require("PvpBattleResult/TopContainerNode/m_tfZhuYeNodeTop");
  Require("PvpBattleResult/BottomContainerNode/m_tfZhuYeNodeBot");
  OnClick("PvpBattleResult/BottomContainerNode/m_btnBack", &PvpBattleResultUI::OnBackClick);
  OnClick("PvpBattleResult/BottomContainerNode/m_btnAgain", &PvpBattleResultUI::OnBackClick);
}

void PvpBattleResultUI::Init(const net::CSPvpBattleFinRes& record) {
  m_itemResult->SetActive(false);
  std::vector<PvpBattleResultPlayer> players;
  for (const net::PvpBattlePlayerStatisticData& data : record.StatisticResult.PlayerData) {
    players.emplace_back(data.RoleID, data.ScoreDelta, data.Rank);
    if (data.RoleID == SelfRoleId()) m_curRank = data.Rank;
  }
  // Rows appear in rank order whatever order the server sent; the stable sort keeps that order
  // among equal ranks.
  std::ranges::stable_sort(players, {}, &PvpBattleResultPlayer::Rank);
  FillList(m_items, players.size(), &m_tfContent->GetTransform(), m_itemResult,
           [&](PvpBattleResultUIItem& item, size_t i) { item.SetData(players[i]); });
  // The place is part of the sprite's name, so rank 2 loads wlmz_js_icon_02.
  UISpriteHelper::Instance().SetSprite(*m_imgCurRank, "wlmz_js_icon_0" + std::to_string(m_curRank));
}

// Both the back and the again button end here. After Close no member is touched, since the battle
// is left through the BattleSys singleton.
void PvpBattleResultUI::OnBackClick() {
  Close();
  BattleSys::Instance().LeaveBattle(true);
}

}  // namespace LumoGame
