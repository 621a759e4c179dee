/*
 * Fills the outcome window from a fight's result and routes its two buttons. OnCreate hides both
 * buttons, and InitUI shows one of them once it has worked out from WorldBossState whether another
 * boss can follow. Both ways out run through OnClickEndBtn, which closes the window and leaves the
 * battle; continuing then also requests the next level. m_result and m_nextLevelId carry InitUI's
 * decision to that later click.
 */
#include "GameLogic/modes/worldboss/WorldBossResultUI.h"

#include "Engine/scene/Node.h"
#include "Engine/scene/World.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Text.h"
#include "GameLogic/combat/battle/core/BattleSys.h"
#include "GameLogic/combat/battle/level/LevelNetMsgMgr.h"
#include "GameLogic/combat/battle/level/WorldBossState.h"
#include "GameLogic/framework/commonui/reward/BootyHelper.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/framework/ui/effect/UIEffectSortingLayer.h"
#include "GameLogic/framework/ui/widget/reward/RewardItemEquip.h"
#include "GameLogic/modes/worldboss/WorldBossDataMgr.h"
#include "GameProto/net/Common.h"
#include "GameProto/net/LevelFlow.h"

namespace LumoGame {

namespace {

constexpr const char* kWinTitle = "zd_board_jiesuan_tittle_gxtg";
constexpr const char* kEndTitle = "zd_board_jiesuan_tittle_tzjs";

}  // namespace

void WorldBossResultUI::ScriptGenerator() {
  Bind(m_goEffectParent, "m_goEffectParent");
  // Nodes bound as optional may be absent from the layout, so their pointers can stay null and are
  // tested before each use; the ones taken with Bind are used untested.
  BindOptional(m_goEffect, "m_goEffectParent/m_goEffect");
  Bind(m_textCurAtk, "m_textCurAtk");
  Bind(m_textTotalAtk, "m_textTotalAtk");
  Bind(m_imgResult, "m_imgResult");
  BindOptional(m_textWinTitle, "m_imgResult/m_textWinTitle");
  BindOptional(m_textEndTitle, "m_imgResult/m_textEndTitle");
  Bind(m_scrollItem, "m_rectRewardNode/rewardScroll");
  Bind(m_rectItemRoot, "m_rectItemRoot");
  Bind(m_itemReward, "m_itemReward");
  Bind(m_btnEnd, "m_btnEnd");
  Bind(m_btnContinue, "m_btnContinue");
  OnClick("m_btnEnd", &WorldBossResultUI::OnClickEndBtn);
  OnClick("m_btnContinue", &WorldBossResultUI::OnClickContinueBtn);
}

// A press on the rewards released without a drag ends as the end button does; a drag scrolls them.
void WorldBossResultUI::OnCreate() {
  BattleResultWindow::OnCreate();
  m_btnEnd->SetActive(false);
  m_btnContinue->SetActive(false);
  m_itemReward->SetActive(false);
  m_goEffectParent->GetOrAddComponent<UIEffectSortingLayer>();
  EndOnTapWithoutDrag(*m_scrollItem, {this, &WorldBossResultUI::OnClickEndBtn});
  // The pointer is cleared together with the node, so nothing can reach the destroyed effect
  // through it.
  if (m_goEffect != nullptr) {
    m_goEffect->GetWorld().Destroy(*m_goEffect);
    m_goEffect = nullptr;
  }
}

void WorldBossResultUI::InitUI(const net::CSFinLevelRes& res) {
  m_nextLevelId = WorldBossState::Instance().GetNextLevelByCur(BattleSys::Instance().CurLevelID());
  // Another fight needs both a boss still standing and a following level; a next level of 0 means
  // the chain has ended. Both members are set before the player check, so CanContinue and
  // NextLevelId reflect this result even when the window closes at once.
  m_result = !WorldBossState::Instance().IsKillAllBoss() && m_nextLevelId != 0;
  if (res.PlayerCount() < 1) {
    Close();
    return;
  }
  const bool won = res.IsWin == 1;
  UICommonCfg::SetSprite(*m_imgResult, won ? kWinTitle : kEndTitle);
  if (m_textWinTitle != nullptr) m_textWinTitle->GetNode().SetActive(won);
  if (m_textEndTitle != nullptr) m_textEndTitle->GetNode().SetActive(!won);
  // The two conditions are exact opposites, so one button is up at a time. A lost fight with a
  // next level available still gets the end button, because continuing also needs the win.
  m_btnContinue->SetActive(won && m_result);
  m_btnEnd->SetActive(!(won && m_result));
  const net::CSWorldBossResultData& boss = res.WorldBossResult;
  m_textCurAtk->SetText(WorldBossDataMgr::DamageText(boss.MaxDamageCount, boss.TotalDamage));
  m_textTotalAtk->SetText(WorldBossDataMgr::DamageText(boss.MaxWorldBossDamageCnt, boss.WorldBossTotalDamage));
  ShowRewards(res);
}

// One icon per show-data entry; experience is not shown among them.
void WorldBossResultUI::ShowRewards(const net::CSFinLevelRes& res) {
  const std::unique_ptr<BootyBaseShowDataList> shown = BootyHelper::GetBootyBaseShowDataList(&res.BootyList, true);
  const std::vector<BootyBaseShowData> list = shown ? shown->List : std::vector<BootyBaseShowData>{};
  FillList(m_rewardItemList, list.size(), &m_rectItemRoot->GetTransform(), m_itemReward,
           [&list](RewardItemEquip& icon, size_t i) {
             const BootyBaseShowData record = list[i];
             icon.RefreshData(record, record.Num);
             // The callback keeps its own copy of the record: list is gone when ShowRewards
             // returns, while the icon can be clicked long after.
             icon.SetCallBack({&icon, [record](RewardItemEquip*) {
                                 RewardItemEquip::SimpleClickBootyFunc(record, 0, true, false, true);
                               }});
             // The experience icon is hidden rather than left out of the list, which keeps icon i
             // matched to record i. Visibility is set on every fill, so an icon that is reused for
             // another record shows again.
             icon.gameObject()->SetActive(record.type != static_cast<int32_t>(net::BootyItemType::BOOTY_ITEM_TYPE_EXP));
           });
}

void WorldBossResultUI::OnClickEndBtn() {
  Close();
  BattleSys::Instance().LeaveBattle(true);
}

void WorldBossResultUI::OnClickContinueBtn() {
  // Both values are copied first because OnClickEndBtn closes this window, and its members should
  // not be read after that. The level request goes out only once the old battle has been left.
  const bool next = m_result;
  const uint32_t level = m_nextLevelId;
  OnClickEndBtn();
  if (next) LevelNetMsgMgr::Instance().StartLevelReq(static_cast<int32_t>(level), 1);
}

}  // namespace LumoGame
