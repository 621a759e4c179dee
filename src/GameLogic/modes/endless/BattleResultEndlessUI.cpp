/*
 * InitUI fills the window from one CSFinLevelRes, and nothing is shown from it until two checks
 * pass: the reply must hold the player's own row, and the current player's data must exist. The
 * wave, experience bar, rewards and kill rows then follow in turn. ShowBooty and RefreshKillInfo
 * build their lists from template nodes that stay hidden. Leaving the battle is part of closing,
 * so the ways out meet in OnClickCloseBtn.
 */
#include "GameLogic/modes/endless/BattleResultEndlessUI.h"

#include "Engine/ui/Image.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Text.h"
#include "GameLogic/combat/battle/core/BattleSys.h"
#include "GameLogic/combat/battle/level/LevelCfgMgr.h"
#include "GameLogic/combat/battleresult/BattleResultUI.h"
#include "GameLogic/combat/battleui/pages/PlayerKillInfoItem.h"
#include "GameLogic/framework/commonui/reward/BootyHelper.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/ZLogger.h"
#include "GameLogic/framework/player/ActorHelper.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/ui/widget/reward/RewardItemEquip.h"
#include "GameProto/net/Common.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

using ResDef::TextDefine;

namespace {

constexpr float kBgmDelay = 3.0f;
// Under the kill list of up to three players, above the close button.
constexpr engine::Vec2 kRewardWithKills{0, -288};
constexpr engine::Vec2 kRewardAlone{0, -104};

// Whether the result holds the player's own row among its first PlayerCount rows.
bool HasOwnEntry(const net::CSFinLevelRes& res) {
  // PlayerCount is raised to at least 0 before the unsigned cast and capped by the rows really
  // present: a count of 3 with two rows checks two, a negative count checks none and the answer is
  // false.
  const auto count =
      std::min<size_t>(static_cast<size_t>(std::max(res.PlayerCount(), 0)), res.PlayerStatDataList.size());
  for (size_t i = 0; i < count; ++i) {
    if (ActorHelper::IsSelfRoleId(res.PlayerStatDataList[i].RoleID)) return true;
  }
  return false;
}

}  // namespace

void BattleResultEndlessUI::ScriptGenerator() {
  Bind(m_textWave, "m_textWave");
  Bind(m_imgBar, "m_imgBar");
  Bind(m_textHeroLevel, "m_textHeroLevel");
  Bind(m_textExp, "m_textExp");
  Bind(m_tfNewRecorde, "m_tfNewRecorde");
  Bind(m_rectRewardNode, "m_rectRewardNode");
  Bind(m_scrollItem, "m_rectRewardNode/rewardScroll");
  Bind(m_rectItemRoot, "m_rectItemRoot");
  Bind(m_itemReward, "m_itemReward");
  Bind(m_textNoReward, "m_rectRewardNode/m_textNoReward");
  Bind(m_rectKillInfo, "m_rectKillInfo");
  Bind(m_rectKillRoot, "m_rectKillRoot");
  Bind(m_itemPlayer, "m_itemPlayer");
  Bind(m_textCurLevelCount, "m_textCurLevelCount");
  OnClick("m_btnClose", &BattleResultEndlessUI::OnClickCloseBtn);
}

void BattleResultEndlessUI::BindMemberProperty() {
  // The bar takes references, so ScriptGenerator must have bound these three pointers first.
  m_expBar.Bind(*m_imgBar, *m_textExp, *m_textHeroLevel);
  // Both nodes serve only as templates for the lists; the code that fills a list switches each of
  // its items on.
  m_itemReward->SetActive(false);
  m_itemPlayer->SetActive(false);
}

// A press on the reward list released without a drag closes the window; a drag scrolls it.
void BattleResultEndlessUI::OnCreate() {
  BattleResultWindow::OnCreate();
  EndOnTapWithoutDrag(*m_scrollItem, {this, &BattleResultEndlessUI::OnClickCloseBtn});
}

void BattleResultEndlessUI::InitUI(const net::CSFinLevelRes& resData) {
  // This stands before the checks, so the music comes back even when the reply is refused and the
  // window stays unfilled.
  ResumeMusicAfter(kBgmDelay);
  if (!HasOwnEntry(resData)) {
    ZLogger::EditorFatal("battle result data null");
    return;
  }
  const PlayerData* player = CurPlayerData();
  if (player == nullptr) return;
  const net::CSWuJingResultData& wave = resData.WuJingResult;
  m_textWave->SetText(std::to_string(wave.Wave));
  m_tfNewRecorde->SetActive(wave.IsWaveRecord == 1);
  // The bar starts from the level and experience held as LastLevel and LastExp, and its gain is
  // read from the raw booty list rather than from the display list built below.
  m_expBar.Start(*this, player->LastLevel, player->LastExp, ResultExpBar::ExpGainOf(resData.BootyList));
  const std::unique_ptr<BootyBaseShowDataList> shown = BootyHelper::GetBootyBaseShowDataList(&resData.BootyList, true);
  // A null result is passed on as an empty list, so ShowBooty still runs and can put up the
  // no-reward text.
  ShowBooty(shown ? shown->List : std::vector<BootyBaseShowData>{});
  RefreshKillInfo(resData);
  const int32_t least = LevelCfgMgr::Instance().GetTongRenZhenParam(kParamWaveCount);
  // The threshold itself counts: with a parameter of 5, a battle of 5 waves shows the line and one
  // of 4 hides it. The text is set either way.
  m_textCurLevelCount->GetNode().SetActive(wave.CurBattleWaveCnt >= least);
  m_textCurLevelCount->SetText(G::R(TextDefine::LabelId21180065, wave.CurBattleWaveCnt, least));
}

// A run that gathered nothing says so in the rewards panel rather than leaving it empty.
void BattleResultEndlessUI::ShowBooty(const std::vector<BootyBaseShowData>& bootyList) {
  AdjustIconNum(m_rewardItemList, bootyList.size(), &m_rectItemRoot->GetTransform(), m_itemReward);
  bool anyShown = false;
  // The loop runs over the icons but reads bootyList at the same index, so it relies on
  // AdjustIconNum leaving exactly one icon for each entry.
  for (size_t i = 0; i < m_rewardItemList.size(); ++i) {
    RewardItemEquip* icon = m_rewardItemList[i];
    // The record is copied because the click callback keeps it, while the list InitUI passes in is
    // gone once InitUI returns.
    const BootyBaseShowData record = bootyList[i];
    icon->RefreshData(record, record.Num);
    icon->SetCallBack(
        {icon, [record](RewardItemEquip*) { RewardItemEquip::SimpleClickBootyFunc(record, 0, false, true, false); }});
    // Only an experience entry of 0 is hidden; a zero amount of another type still shows. The icon
    // is kept and merely switched off, so icons and entries stay in step. If that entry is the
    // only one, anyShown stays false and the no-reward text appears.
    const bool emptyExp =
        record.type == static_cast<int32_t>(net::BootyItemType::BOOTY_ITEM_TYPE_EXP) && record.Num == 0;
    icon->gameObject()->SetActive(!emptyExp);
    anyShown = anyShown || !emptyExp;
  }
  m_textNoReward->SetActive(!anyShown);
}

void BattleResultEndlessUI::RefreshKillInfo(const net::CSFinLevelRes& resData) {
  auto& reward = engine::ui::RectTransform::Of(*m_rectRewardNode);
  // A solo battle has no kill list, so the reward panel takes its other position and the rows are
  // never built.
  if (!BattleSys::Instance().IsMulti()) {
    reward.SetAnchoredPosition(kRewardAlone);
    m_rectKillInfo->SetActive(false);
    return;
  }
  reward.SetAnchoredPosition(kRewardWithKills);
  m_rectKillInfo->SetActive(true);
  const std::vector<net::CSFinLevelStatDataEntry> rows = BattleResultUI::SortPlayerKillInfo(resData);
  // The maximum is taken over all the rows first, because every row is given the same one.
  const int32_t maxKill = BattleResultUI::GetMaxKillNum(rows);
  // The callback refers to the local rows and maxKill, so it may only be used while FillList is
  // running.
  FillList(m_playerKillInfoList, rows.size(), &m_rectKillRoot->GetTransform(), m_itemPlayer,
           [&](PlayerKillInfoItem& row, size_t i) {
             row.gameObject()->SetActive(true);
             row.SetData(rows[i], maxKill);
           });
}

// The close button, the tap on the reward list and CloseTopPart all come here, so none of them can
// close the window without also leaving the battle.
void BattleResultEndlessUI::OnClickCloseBtn() {
  Close();
  BattleSys::Instance().LeaveBattle(true);
}

void BattleResultEndlessUI::OnDestroy() {
  BattleResultWindow::OnDestroy();
  // Start was handed this window, so the bar must not run on after it. This is also reached when
  // InitUI returned early and the bar was never started.
  m_expBar.Stop();
}

}  // namespace LumoGame
