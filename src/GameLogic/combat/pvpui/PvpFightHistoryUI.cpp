/*
 * Shows the player's PvP totals and a row for each past battle, all from the statistics that
 * PvpDataMgr holds. The window reads them once in OnCreate and listens to no event, so it shows
 * the state at opening. Rows use the rank and score functions of the battle result window, which
 * keeps the two displays alike.
 */
#include "GameLogic/combat/pvpui/PvpFightHistoryUI.h"

#include <string>

#include "Engine/ui/Image.h"
#include "Engine/ui/Text.h"
#include "GameLogic/combat/battle/pvp/PvpDataMgr.h"
#include "GameLogic/combat/pvpui/PvpBattleResultUI.h"

namespace LumoGame {

void PvpFightHistoryUIItem::ScriptGenerator() {
  Bind(m_imgRankQs, "RankInfo/m_imgRankQs");
  Bind(m_imgRankNormal, "RankInfo/m_imgRankNormal");
  Bind(m_textRankNum, "RankInfo/m_imgRankNormal/m_textRankNum");
  Bind(m_textSkillCount, "OtherInfo/FigntInfo/m_textSkillCount");
  Bind(m_textDiedCount, "OtherInfo/FigntInfo/m_textDiedCount");
  Bind(m_textJiFen, "OtherInfo/m_textJiFen");
}

void PvpFightHistoryUIItem::SetData(const net::CsPvpHisBattleDataEntry& entry) {
  ShowPvpRank(*m_imgRankQs, *m_imgRankNormal, *m_textRankNum, entry.Rank);
  m_textSkillCount->SetText(std::to_string(entry.KillCnt));
  m_textDiedCount->SetText(std::to_string(entry.DiedCnt));
  // The score shown is the one before the battle, with the change beside it: a Score of 1020 with
  // a ScoreDelta of 20 reads 1000 and a green +20.
  m_textJiFen->SetText(PvpScoreText(entry.Score - entry.ScoreDelta, entry.ScoreDelta));
}

void PvpFightHistoryUI::ScriptGenerator() {
  Bind(m_textFirstNum, "DataScrollRect/data1/m_textFirstNum");
  Bind(m_textWinNum, "DataScrollRect/data2/m_textWinNum");
  Bind(m_textAllSkillNum, "DataScrollRect/data3/m_textAllSkillNum");
  Bind(m_textMostWineNum, "DataScrollRect/data4/m_textMostWineNum");
  Bind(m_tfContent, "HistoryScrollRect/Viewport/m_tfContent");
  Bind(m_itemHisInfo, "HistoryScrollRect/Viewport/m_tfContent/m_itemHisInfo");
  Bind(m_goNoData, "m_goNoData");
  OnClick("ImageBg/m_btnClose", &PvpFightHistoryUI::Close);
}

void PvpFightHistoryUI::OnCreate() {
  m_itemHisInfo->SetActive(false);
  const net::CSPvpNotifyStatisticData* stats = PvpDataMgr::Instance().GetPvpNotifyStatisticData();
  // The statistics can be absent, and then neither the totals nor the rows are filled.
  if (!stats) return;
  m_textFirstNum->SetText(std::to_string(stats->Rank1stCnt));
  m_textWinNum->SetText(std::to_string(stats->WinCnt));
  m_textAllSkillNum->SetText(std::to_string(stats->KillCnt));
  m_textMostWineNum->SetText(std::to_string(stats->MaxCumuWin));
  const auto& history = stats->HisBattleDataList;
  FillList(m_items, history.size(), &m_tfContent->GetTransform(), m_itemHisInfo,
           [&](PvpFightHistoryUIItem& row, size_t i) { row.SetData(history[i]); });
  // Depends on the battle list alone, so the totals above can be filled while this sign shows.
  m_goNoData->SetActive(history.empty());
}

}  // namespace LumoGame
