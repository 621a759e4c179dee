/*
 * Lists the ladder's exchange offers and, in a second window, the rewards for each band of ranks.
 * The shop extends the shared exchange window with its own nodes and rows, and shows what a
 * purchase brought from the response. The award window fills its bands from local config as it
 * opens, while the role's own rank is requested and stays a placeholder until the rank event
 * arrives.
 */
#include "GameLogic/martial/wuguan/ui/WuGuanExchangeUI.h"

#include "Engine/scene/Node.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Text.h"
#include "GameLogic/combat/battle/level/LevelCfgMgr.h"
#include "GameLogic/commerce/shop/AdType.h"
#include "GameLogic/commerce/shop/ui/MenPaiExchangeUI.h"
#include "GameLogic/framework/commonui/reward/BootyConfigMgr.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/ICommUI.h"
#include "GameLogic/framework/events/IXiangYangUI.h"
#include "GameLogic/framework/ui/widget/reward/RewardItemEquip.h"
#include "GameLogic/framework/ui/widget/reward/RewardItemEx.h"
#include "GameLogic/social/rank/PlayerRankDataMgr.h"
#include "GameLogic/social/rank/PlayerRankNetMgr.h"
#include "GameLogic/social/rank/RankBandView.h"
#include "GameProto/res/Booty.h"
#include "GameProto/res/Level.h"
#include "GameProto/res/MartialHall.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

using ResDef::TextDefine;

namespace {

constexpr float kAwardTipOffset = -400;

}  // namespace

// ---- WuGuanExchangeUI

void WuGuanExchangeUI::ScriptGenerator() {
  ExchangeShopUIBase::ScriptGenerator();
  Bind(m_tfItemRoot, "bkg/scroll/m_tfItemRoot");
  Bind(m_itemNode, "bkg/m_itemGoods");
  // Only a template for FillList; RefreshList switches on the rows it fills.
  m_itemNode->SetActive(false);
}

void WuGuanExchangeUI::RefreshList() {
  const std::vector<const net::CSExchangeShopItemData*>& shown = ShownOffers();
  FillList(m_items, shown.size(), &m_tfItemRoot->GetTransform(), m_itemNode,
           [this, &shown](MenPaiExchangeUIItem& item, size_t i) {
             item.gameObject()->SetActive(true);
             item.UpdateUI(CurShopType(), *shown[i]);
             // The id and count are captured by value, so a later tap doesn't reach through the
             // offer pointer, which may be gone once the offers are replaced.
             item.BindClickEvent(
                 [id = shown[i]->ItemID, count = shown[i]->ItemCnt](UILoopItemWidget&) { OnClickItem(id, count); });
           });
}

// Shows the rewards listed in the response rather than those of the tapped row.
void WuGuanExchangeUI::OnExchangeShopBuySucc(const net::CSExchangeShopBuyRes& resData) {
  if (auto* comm = GameEvent::Get<ICommUI>())
    comm->ShowGetRewardUI(resData.BootyAwardList, false, false, AdType::AD_TYPE_SIGN);
}

// ---- WuGuanAwardItem

void WuGuanAwardItem::ScriptGenerator() {
  Bind(m_imgRank, "m_imgRank");
  Bind(m_textRange, "m_textRange");
  Bind(m_tfRewardRoot, "m_tfRewardRoot");
  Bind(m_itemReward, "m_itemReward");
  m_itemReward->SetActive(false);
}

void WuGuanAwardItem::Init(const ResDef::WuGuanRankBootyConfig& xyRankBootyConfig) {
  ShowRankBand(*m_imgRank, m_textRange->GetNode(), *m_textRange, xyRankBootyConfig.RankMin, xyRankBootyConfig.RankMax);
  const auto* rows = BootyConfigMgr::Instance().GetBootyConfigByBootyID(xyRankBootyConfig.BootyID);
  // An unknown booty id gives an empty list, so the band still shows its ranks, just without
  // rewards. Assigning afresh also drops the rows of an earlier Init.
  m_rows = rows ? *rows : std::vector<const ResDef::BootyConfig*>{};
  FillList(m_rewards, m_rows.size(), &m_tfRewardRoot->GetTransform(), m_itemReward,
           [this](RewardItemEx& icon, size_t i) {
             const ResDef::BootyConfig* row = m_rows[i];
             icon.gameObject()->SetActive(true);
             icon.InitItem(static_cast<int32_t>(row->ItemID), static_cast<int32_t>(row->ItemCnt), row->ItemType);
             // The handler holds the config row's pointer itself, not an index into m_rows, so
             // refilling m_rows can't point it at another reward. The config rows have to stay
             // loaded as long as the icon can be tapped.
             icon.SetCallBack({&icon, [row](RewardItemEx*) {
                                 RewardItemEquip::ClickItemFunc(row, nullptr, kAwardTipOffset, true, false);
                               }});
           });
}

// ---- WuGuanAwardUI

void WuGuanAwardUI::ScriptGenerator() {
  Bind(m_tfItemRoot, "panel/scroll/m_tfItemRoot");
  Bind(m_itemAward, "panel/m_itemAward");
  Bind(m_textMyRank, "panel/my/m_textMyRank");
  Bind(m_textInfo, "panel/m_textInfo");
  OnClick("panel/m_btnClose", &WuGuanAwardUI::Close);
}

// The event is shared with another interface and its handler takes no board, so HandleRankData
// looks up the ladder's board itself. News of some other board merely writes the same rank again.
void WuGuanAwardUI::RegisterEvent() {
  AddUIEvent(IXiangYangUI_Event::OnPlayerRankChanged, &WuGuanAwardUI::HandleRankData);
}

void WuGuanAwardUI::OnCreate() {
  m_itemAward->SetActive(false);
  PlayerRankNetMgr::Instance().PlayerRankReq(static_cast<int32_t>(net::CSRankIDCommonList::RANKID_PLAYER_WUGUAN), 1);
  // A local is enough here: Init reads the ranks and the booty id during the fill and keeps no
  // reference to the row.
  const auto rows = LevelCfgMgr::Instance().GetAllWuGuanRankBootyConfig();
  FillList(m_items, rows.size(), &m_tfItemRoot->GetTransform(), m_itemAward, [&rows](WuGuanAwardItem& item, size_t i) {
    item.gameObject()->SetActive(true);
    item.Init(rows[i]);
  });
  // Paired with the close notice in OnDestroy; listeners of that interface are told of both ends
  // of this window's life.
  if (auto* ui = GameEvent::Get<IXiangYangUI>()) ui->OnXiangYangAwardUIShow();
  m_textInfo->SetText(G::R(TextDefine::LabelId21180337));
  m_textMyRank->SetText(G::R(TextDefine::ID_LABEL_RANK_NONUM));
}

void WuGuanAwardUI::OnDestroy() {
  if (auto* ui = GameEvent::Get<IXiangYangUI>()) ui->OnXiangYangAwardUIClose();
}

void WuGuanAwardUI::HandleRankData() {
  const int32_t board = static_cast<int32_t>(net::CSRankIDCommonList::RANKID_PLAYER_WUGUAN);
  // A missing entry and a ranking of 0 both mean no rank and show the placeholder; a ranking of 12
  // shows as 12.
  const net::CSSelfInfo* self = PlayerRankDataMgr::Instance().GetCurTypeSelfInfo(board);
  m_textMyRank->SetText(self != nullptr && self->Ranking != 0 ? std::to_string(self->Ranking)
                                                              : G::R(TextDefine::ID_LABEL_RANK_NONUM));
}

}  // namespace LumoGame
