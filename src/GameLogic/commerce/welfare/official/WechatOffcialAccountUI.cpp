/*
 * Fills the page once from the account configuration held by OfficialWelfareDataMgr, then stores
 * the day's seen mark and announces it. Nothing here listens for later changes, so a configuration
 * that arrives while the page is open is not drawn.
 */
#include "GameLogic/commerce/welfare/official/WechatOffcialAccountUI.h"

#include "Engine/scene/Node.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Text.h"
#include "GameLogic/commerce/welfare/NewActivityRedSaveData.h"
#include "GameLogic/commerce/welfare/official/OfficialWelfareDataMgr.h"
#include "GameLogic/framework/core/ClientSaveData.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/IOfficialWelfareUI.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/framework/ui/widget/reward/RewardItemEx.h"

namespace LumoGame {

void WechatOffcialAccountUI::ScriptGenerator() {
  Bind(m_textTitle, "m_textTitle");
  Bind(m_textDesc, "m_textDesc");
  Bind(m_textWay, "m_textWay");
  Bind(m_goCodeBg, "m_goCodeBg");
  Bind(m_imgCode, "m_goCodeBg/m_imgCode");
  Bind(m_tfContent, "Rewards/m_tfContent");
  Bind(m_itemReward, "Rewards/m_tfContent/m_itemReward");
  // The bound node is the pattern FillList builds the reward icons from, so it stays hidden
  // itself.
  m_itemReward->SetActive(false);
}

void WechatOffcialAccountUI::OnCreate() {
  const net::CSNotifyGongZhongHaoCfg* cfg = OfficialWelfareDataMgr::Instance().GongZhongHaoActCfg();
  // Without a configuration the page returns here, before the seen mark, so the red point is not
  // used up by a page that had nothing to show.
  if (cfg == nullptr) return;
  m_textDesc->SetText(cfg->EquityDesc);
  m_textWay->SetText(cfg->AttentionDesc);
  m_textTitle->SetText(cfg->TitleDesc);
  const bool hasCode = !cfg->QRcodeSrc.empty();
  m_goCodeBg->SetActive(hasCode);
  m_imgCode->GetNode().SetActive(hasCode);
  if (hasCode) UICommonCfg::SetSprite(*m_imgCode, cfg->QRcodeSrc);
  const auto& awards = cfg->BootyList.AwardItem;
  FillList(m_rewardItemList, awards.size(), &m_tfContent->GetTransform(), m_itemReward,
           [&](RewardItemEx& icon, size_t i) {
             icon.InitItem(&awards[i], false);
             icon.SetDefalutCB(awards[i]);
           });
  // The mark is set before the event goes out, so a listener that reads it again finds the page
  // already seen.
  ClientSaveData::Instance().GetSaveData<NewActivityRedSaveData>().MarkSeen(OfficialWelfareDataMgr::kActivityType);
  GameEvent::Get<IOfficialWelfareUI>()->RefreshGongZhongHaoRed();
}

}  // namespace LumoGame
