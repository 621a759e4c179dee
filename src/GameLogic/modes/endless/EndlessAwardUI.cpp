/*
 * The window joins two sources that arrive at different times. The rank bands come from
 * configuration and are built once in OnCreate, each EndlessAwardItem filling its own reward
 * cells. The player's rank comes from the server: OnCreate asks for it, shows whatever
 * PlayerRankDataMgr already holds, and HandleRankData runs again on the rank event. Opening and
 * closing are both announced through IXiangYangUI.
 */
#include "GameLogic/modes/endless/EndlessAwardUI.h"

#include "Engine/scene/Node.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Text.h"
#include "GameLogic/combat/battle/level/LevelCfgMgr.h"
#include "GameLogic/framework/commonui/reward/BootyConfigMgr.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/IXiangYangUI.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/framework/ui/widget/reward/RewardItemEquip.h"
#include "GameLogic/framework/ui/widget/reward/RewardItemEx.h"
#include "GameLogic/social/rank/PlayerRankDataMgr.h"
#include "GameLogic/social/rank/PlayerRankNetMgr.h"
#include "GameLogic/social/rank/RankBandView.h"
#include "GameProto/net/Rank.h"
#include "GameProto/res/Booty.h"
#include "GameProto/res/MartialHall.h"
#include "GameProto/res/TextDefine.h"
#include "Support/Format.h"

namespace LumoGame {

using ResDef::TextDefine;

namespace {

constexpr float kBandTipOffset = -400;

}  // namespace

// ---- EndlessAwardItem

void EndlessAwardItem::ScriptGenerator() {
  Bind(m_imgTop, "m_imgTop");
  Bind(m_goNormal, "m_goNormal");
  Bind(m_textNormal, "m_goNormal/m_textNormal");
  Bind(m_rectAwardParent, "m_rectAwardParent");
  Bind(m_itemTemplate, "m_itemTemplate");
}

void EndlessAwardItem::BindMemberProperty() { m_itemTemplate->SetActive(false); }

void EndlessAwardItem::Init(const ResDef::TongRenRankBootyConfig& xyRankBootyConfig) {
  ShowRankBand(*m_imgTop, *m_goNormal, *m_textNormal, xyRankBootyConfig.RankDown, xyRankBootyConfig.RankUp);
  const auto* rows = BootyConfigMgr::Instance().GetBootyConfigByBootyID(xyRankBootyConfig.BootyID);
  // A booty ID without rows gives a band with no cells. Only the list of pointers is copied; the
  // rows themselves still belong to the configuration.
  m_bootyConfigs = rows != nullptr ? *rows : std::vector<const ResDef::BootyConfig*>{};
  FillList(m_items, m_bootyConfigs.size(), &m_rectAwardParent->GetTransform(), m_itemTemplate,
           [this](RewardItemEx& cell, size_t i) {
             const ResDef::BootyConfig* row = m_bootyConfigs[i];
             cell.gameObject()->SetActive(true);
             // A currency's row names no item (0): the row's show data takes the currency's own. The band has
             // no room below its cells for the names.
             cell.InitItem(row);
             cell.ActiveName(false);
             // The callback keeps the row pointer rather than the index or this item, so a later
             // change to m_bootyConfigs does not affect it. The configuration row has to outlive
             // the cell.
             cell.SetCallBack({&cell, [row](RewardItemEx*) {
                                 RewardItemEquip::ClickItemFunc(row, nullptr, kBandTipOffset, true, false);
                               }});
           });
}

// ---- EndlessAwardUI

void EndlessAwardUI::ScriptGenerator() {
  Bind(m_rectAward, "m_rectAward");
  Bind(m_itemTemplate, "m_itemTemplate");
  Bind(m_textRank, "m_textRank");
  OnClick("m_btnClose", &EndlessAwardUI::Close);
}

void EndlessAwardUI::RegisterEvent() {
  // The handler takes nothing from the event; it looks up the endless board's entry afresh, so
  // running it when that entry has not changed does no harm.
  AddUIEvent(IXiangYangUI_Event::OnPlayerRankChanged, &EndlessAwardUI::HandleRankData);
}

void EndlessAwardUI::OnCreate() {
  m_itemTemplate->SetActive(false);
  PlayerRankNetMgr::Instance().PlayerRankReq(kEndlessBoard, 1);
  const auto bands = LevelCfgMgr::Instance().GetAllTongRenRankBootyConfig();
  // The bands are a local list captured by reference, which works only because FillList uses the
  // callback before it returns. Init keeps pointers to booty rows but nothing of the band itself.
  FillList(m_items, bands.size(), &m_rectAward->GetTransform(), m_itemTemplate,
           [&bands](EndlessAwardItem& item, size_t i) {
             item.gameObject()->SetActive(true);
             item.Init(bands[i]);
           });
  // The reply to the request above is not awaited: this fills the label from the data at hand, and
  // the rank event corrects it later.
  HandleRankData();
  if (auto* ui = GameEvent::Get<IXiangYangUI>()) ui->OnXiangYangAwardUIShow();
}

void EndlessAwardUI::HandleRankData() {
  const net::CSSelfInfo* self = PlayerRankDataMgr::Instance().GetCurTypeSelfInfo(kEndlessBoard);
  // A Ranking of 0 means unranked and is treated like a missing entry: both show the no-rank
  // label, while a Ranking of 1 shows "1".
  if (self != nullptr && self->Ranking != 0) {
    m_textRank->SetText(std::to_string(self->Ranking));
  } else {
    m_textRank->SetText(G::R(TextDefine::ID_LABEL_RANK_NONUM));
  }
}

void EndlessAwardUI::OnDestroy() {
  // This answers the show notice sent at the end of OnCreate, so listeners get both ends of the
  // window's life.
  if (auto* ui = GameEvent::Get<IXiangYangUI>()) ui->OnXiangYangAwardUIClose();
}

}  // namespace LumoGame
