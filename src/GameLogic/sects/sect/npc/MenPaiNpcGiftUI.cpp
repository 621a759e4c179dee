/*
 * Runs the window in which a player gives gifts to one sect NPC and collects the rewards for
 * reaching favour levels. InitUI stores the NPC and fills everything from configuration and the
 * data manager; before that call there is no NPC to draw. Sending and collecting only issue
 * requests through MenPaiNetMsgMgr, and the display follows when the NPC data event arrives and
 * OnNpcDataChange redraws. The gift and reward panels share the NPC but keep separate selections,
 * an item id for one and a favour level for the other, and their refresh methods read those
 * fields, so a selection must be set before the redraw.
 */
#include "GameLogic/sects/sect/npc/MenPaiNpcGiftUI.h"

#include <algorithm>

#include "Engine/scene/Node.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Selectable.h"
#include "Engine/ui/Text.h"
#include "GameLogic/commerce/shop/ShopDataMgr.h"
#include "GameLogic/framework/commonui/reward/BootyConfigMgr.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/IActorLogicEvent.h"
#include "GameLogic/framework/events/IMenPaiLogic.h"
#include "GameLogic/framework/events/IMenPaiUI.h"
#include "GameLogic/framework/player/ActorHelper.h"
#include "GameLogic/framework/player/FuncOpenMgr.h"
#include "GameLogic/framework/player/ItemConfigData.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/framework/ui/widget/reward/RewardItemEquip.h"
#include "GameLogic/framework/ui/widget/reward/RewardItemEx.h"
#include "GameLogic/sects/sect/MenPaiCfgMgr.h"
#include "GameLogic/sects/sect/MenPaiDataMgr.h"
#include "GameLogic/sects/sect/MenPaiNetMsgMgr.h"
#include "GameLogic/sects/sect/MenPaiSys.h"
#include "GameLogic/sects/sect/npc/MenPaiUIHelper.h"
#include "GameProto/res/FuncOpen.h"
#include "GameProto/res/Sect.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

namespace {

using ResDef::TextDefine;

// Keep equal to the count that MenPaiSys::CheckHaveNpcGift looks at, since that check decides
// whether this window opens without a purchase.
constexpr size_t kOfferedGifts = 3;
constexpr uint32_t kTenGifts = 10;
constexpr float kSliver = 4.4f;

bool YourenluOpen(bool tip) {
  return FuncOpenMgr::Instance().CheckFuncOpen(ResDef::FuncType::FUNC_TYPE_MEN_PAI_YOURENLU, tip);
}

}  // namespace

void MenPaiGiftUILevelPointItem::ScriptGenerator() {
  Bind(m_imgPoint, "m_imgPoint");
  // The handler is bound once and reads the point's fields when clicked, so a later Init changes
  // the reported level without binding again.
  BindClickEvent([](MenPaiGiftUILevelPointItem& item) {
    if (item.m_onClickPointItemCallback) item.m_onClickPointItemCallback(item.m_haoGanLevel);
  });
}

void MenPaiGiftUILevelPointItem::Init(uint32_t level, std::function<void(uint32_t)> callback) {
  m_haoGanLevel = level;
  m_onClickPointItemCallback = std::move(callback);
}

// Despite the name this does not show or hide the point; it swaps the sprite between the selected
// and the unselected picture.
void MenPaiGiftUILevelPointItem::SetActive(bool selected) {
  UICommonCfg::SetSprite(*m_imgPoint, selected ? "yrl_img_xz" : "yrl_img_wxz");
}

void MenPaiNpcGiftAttrItem::ScriptGenerator() { Bind(m_textAtr, "m_textAtr"); }

void MenPaiNpcGiftAttrItem::Init(const ResDef::ResAttrImpactData& attr) {
  // DataType 0 marks an unused attribute slot. The line is switched on again for a used one,
  // because the same widget may have been hidden by an earlier fill.
  gameObject()->SetActive(attr.DataType != 0);
  if (attr.DataType != 0) m_textAtr->SetText(MenPaiUIHelper::AttrLine(attr));
}

void MenPaiNpcGiftUI::ScriptGenerator() {
  Bind(m_imgIcon, "m_imgIcon");
  Bind(m_imgNpcOfficer, "m_imgNpcOfficer");
  Bind(m_textName, "m_textName");
  Bind(m_textOffice, "m_textOffice");
  Bind(m_textNpcDescribe, "m_textNpcDescribe");
  Bind(m_imgHaoGanState, "m_imgHaoGanState");
  Bind(m_textHaoGanState, "m_textHaoGanState");
  Bind(m_imgProgressBar, "m_imgProgressBar");
  Bind(m_textProgress, "m_textProgress");
  Bind(m_goGiftNoSelect, "m_goGiftNoSelect");
  Bind(m_goRewardNoSelect, "m_goRewardNoSelect");
  Bind(m_goRewardPanelTabRedNote, "m_goRewardPanelTabRedNote");
  Bind(m_goGiftPanel, "m_goGiftPanel");
  Bind(m_rectGiftRoot, "m_rectGiftRoot");
  Bind(m_itemGiftGift, "m_itemGiftGift");
  Bind(m_textGiftDesc, "m_textGiftDesc");
  Bind(m_textAttrPanelCurName, "m_textAttrPanelCurName");
  Bind(m_tfCurAttr, "m_tfCurAttr");
  Bind(m_goNextHaoGanDu, "m_goNextHaoGanDu");
  Bind(m_textAttrPanelNextName, "m_textAttrPanelNextName");
  Bind(m_tfNextAttr, "m_tfNextAttr");
  Bind(m_itemCommAttr, "m_itemCommAttr");
  Bind(m_goMaxLevelTip, "m_goMaxLevelTip");
  Bind(m_goRewardPanel, "m_goRewardPanel");
  Bind(m_textRewardPanelCurName, "m_textRewardPanelCurName");
  Bind(m_rectRewardGiftRoot, "m_rectRewardGiftRoot");
  Bind(m_itemRewardGift, "m_itemRewardGift");
  Bind(m_tfLevelPointRoot, "m_tfLevelPointRoot");
  Bind(m_itemLevelPoint, "m_itemLevelPoint");
  Bind(m_btnReceive, "m_btnReceive");
  Bind(m_imageBtnReceive, "m_imageBtnReceive");
  Bind(m_textBtnReceive, "m_textBtnReceive");
  Bind(m_goReceiveRedNote, "m_goReceiveRedNote");
  Bind(m_goHasReceive, "m_goHasReceive");
  Bind(m_haoGanEffect, "HaoganEffect");
  // The glow starts hidden, and so do the nodes after it, which serve only as templates for
  // FillList and must not appear themselves.
  m_haoGanEffect->SetActive(false);
  m_itemGiftGift->SetActive(false);
  m_itemRewardGift->SetActive(false);
  m_itemLevelPoint->SetActive(false);
  m_itemCommAttr->SetActive(false);
  // The laid-out width stands for a full bar. It has to be read before the bar is first drawn to
  // its progress, or a shortened width would become the new maximum.
  m_proBarMaxWidth = m_imgProgressBar->SizeDelta().x;
  OnClick("m_btnClose", &MenPaiNpcGiftUI::Close);
  OnClick("m_btnDetails", [this] {
    if (auto* ui = GameEvent::Get<IMenPaiUI>()) ui->ShowMenpaiYourenluAttrUI(m_npcId);
  });
  OnClick("m_btnGiftPanelTab", &MenPaiNpcGiftUI::ShowGiftPanel);
  OnClick("m_btnRewardPanelTab", &MenPaiNpcGiftUI::ShowRewardPanel);
  OnClick("m_btnSendOne", [this] { SendGifts(false); });
  OnClick("m_btnSendTen", [this] { SendGifts(true); });
  // No state is tested before sending. RefreshRewardPanel guards this by making the button
  // clickable only while the selected level's reward can be claimed.
  OnClick("m_btnReceive",
          [this] { MenPaiNetMsgMgr::Instance().MenPaiNpcGetHaoGanDuRewardReq(m_npcId, m_selectHaoGanDuLevel); });
  OnClick("m_btnArrowLeft", [this] { MoveLevel(-1); });
  OnClick("m_btnArrowRight", [this] { MoveLevel(1); });
}

void MenPaiNpcGiftUI::RegisterEvent() {
  AddUIEvent(IMenPaiLogic_Event::OnMenPaiNpcDataChange, &MenPaiNpcGiftUI::OnNpcDataChange);
  AddUIEvent(IActorLogicEvent_Event::OnMainPlayerEquipChange, &MenPaiNpcGiftUI::OnEquipChange);
}

// The order matters: ChooseRewardLevel reads both the NPC id and the reward list, and the
// refreshes read the chosen level and the id. An unknown NPC ends the method early with nothing
// drawn.
void MenPaiNpcGiftUI::InitUI(uint32_t npcId) {
  m_npcId = npcId;
  const ResDef::MenPaiNpcConfig* npc = MenPaiCfgMgr::Instance().GetNpcCfg(npcId);
  if (npc == nullptr) return;
  // Holds only the favour levels that carry a reward, so neighbours in this list can be several
  // levels apart.
  m_haoGanRewardConfigList = MenPaiDataMgr::Instance().GetHasRewardHaoGanConfigList(npcId);
  m_selectHaoGanDuLevel = ChooseRewardLevel();
  MenPaiUIHelper::FillNpcHeader(*npc, *m_imgIcon, *m_imgNpcOfficer, *m_textName, *m_textOffice, *m_textNpcDescribe);
  RefreshHaoGan();
  ShowGiftPanel();
  RefreshGiftPanel(true);
  m_goRewardPanelTabRedNote->SetActive(MenPaiDataMgr::Instance().IsShowGiftUiRewardRed(npcId));
}

// The lowest claimable reward; else the next one to reach, the current level's, the first.
uint32_t MenPaiNpcGiftUI::ChooseRewardLevel() const {
  const net::CSMenPaiNpcEntry* entry = MenPaiDataMgr::Instance().GetNcpData(m_npcId);
  // An NPC without server data is treated as being at level 0.
  const uint32_t level = entry == nullptr ? 0 : entry->HaoGanDuLv;
  auto listed = [this](uint32_t l) {
    return std::any_of(m_haoGanRewardConfigList.begin(), m_haoGanRewardConfigList.end(),
                       [l](const auto* row) { return row->HaoGanDuLv == l; });
  };
  // With rewards at levels 2, 4 and 6 and the NPC at level 5, an open reward at 4 is chosen when 2
  // is already claimed.
  for (uint32_t t = 0; t <= level; ++t) {
    if (listed(t) &&
        MenPaiDataMgr::Instance().GetNpcHaoGanDuRewardState(m_npcId, t) == NpcHaoGanDuRewardState::CanReceive) {
      return t;
    }
  }
  // Only the level directly above is tried. With rewards at 2, 4 and 6, all reached ones claimed,
  // level 5 selects 6, level 4 stays on 4, and level 7 falls through to the first, 2.
  if (listed(level + 1)) return level + 1;
  if (listed(level)) return level;
  return m_haoGanRewardConfigList.empty() ? 0 : m_haoGanRewardConfigList.front()->HaoGanDuLv;
}

void MenPaiNpcGiftUI::RefreshHaoGan() {
  const net::CSMenPaiNpcEntry* entry = MenPaiDataMgr::Instance().GetNcpData(m_npcId);
  const uint32_t level = entry == nullptr ? 0 : entry->HaoGanDuLv;
  const uint32_t value = entry == nullptr ? 0 : entry->HaoGanDu;
  const HaoGanBar bar = MenPaiUIHelper::GetHaoGanBar(m_npcId, level, value);
  // Without a row for the level nothing is drawn and the remembered values stay as they were.
  if (bar.row == nullptr) return;
  MenPaiUIHelper::DrawHaoGanBar(bar, *m_imgHaoGanState, *m_textHaoGanState, *m_textProgress, *m_imgProgressBar,
                                m_proBarMaxWidth, kSliver);
  // The value -1 means nothing has been drawn yet, so the first fill plays no glow. Both numbers
  // are compared because a level gain can come with a smaller value: from level 2 with 90 to level
  // 3 with 5 is still a rise. The casts keep the comparison signed to fit the -1.
  const bool rose = m_lastHaoGanLv != -1 && m_lastHaoGanVal != -1 &&
                    (m_lastHaoGanLv < static_cast<int32_t>(level) || m_lastHaoGanVal < static_cast<int32_t>(value));
  if (rose) PlayHaoGanEffect();
  m_lastHaoGanLv = static_cast<int32_t>(level);
  m_lastHaoGanVal = static_cast<int32_t>(value);
}

// The glow over the bar plays for a second whenever the favour rose.
void MenPaiNpcGiftUI::PlayHaoGanEffect() {
  ++m_effectPlays;
  m_haoGanEffect->SetActive(true);
  // Without this, a second rise would be cut short by the first timer. With rises at 0 and 0.6
  // seconds the glow ends at 1.6 instead of 1.0.
  KillTimer(m_effectTimer);
  m_effectTimer = AddTimerCb(1, {this, [this] { m_haoGanEffect->SetActive(false); }});
}

// Only switches visibility and leaves the contents alone, which is why InitUI calls
// RefreshGiftPanel after it. The "NoSelect" node of a tab is shown while the other tab is open.
void MenPaiNpcGiftUI::ShowGiftPanel() {
  m_goGiftNoSelect->SetActive(false);
  m_goRewardNoSelect->SetActive(true);
  m_goGiftPanel->SetActive(true);
  m_goRewardPanel->SetActive(false);
}

void MenPaiNpcGiftUI::ShowRewardPanel() {
  // Tested before anything is switched, so a locked feature leaves the gift panel in place.
  if (!YourenluOpen(true)) return;
  m_goGiftNoSelect->SetActive(true);
  m_goRewardNoSelect->SetActive(false);
  m_goRewardPanel->SetActive(true);
  m_goGiftPanel->SetActive(false);
  // Data changes skip a hidden reward panel, so it has to be filled again each time it is shown.
  RefreshRewardPanel();
}

void MenPaiNpcGiftUI::RefreshGiftPanel(bool resetSelect) {
  // The offered gifts are collected once per window and reused, while the counts held are read
  // again on each icon refresh.
  if (m_cfgCache.empty()) {
    const std::vector<const ResDef::MenPaiNpcGiftConfig*> gifts = MenPaiCfgMgr::Instance().GetAllNpcGiftCfgs();
    for (size_t i = 0; i < gifts.size() && i < kOfferedGifts; ++i) {
      if (auto item = ItemConfigDataMgr::Instance().GetItemConfig(gifts[i]->ItemID)) m_cfgCache.push_back(item);
    }
    // Sorting happens after the cut to three, so table order decides which gifts appear and item
    // id only their order. Rows with items 30, 10, 20 and 5 show 10, 20 and 30, and 5 is left out.
    std::stable_sort(m_cfgCache.begin(), m_cfgCache.end(),
                     [](const auto& a, const auto& b) { return a->ItemID() < b->ItemID(); });
  }
  if (m_cfgCache.empty()) return;
  // Set before the three steps below, which depend on the selection. Refreshes after a click or a
  // data change pass false so that the player's choice survives.
  if (resetSelect) m_selectItemId = static_cast<int32_t>(m_cfgCache.front()->ItemID());
  RefreshGiftIcons();
  RefreshAttrPanel();
  if (const ResDef::MenPaiNpcGiftConfig* gift = MenPaiCfgMgr::Instance().GetNpcGiftConfig(SelectedItem())) {
    m_textGiftDesc->SetText(G::R(TextDefine::ID_LABEL_MENPAI_GIFT_DESC, gift->HaoGanDu));
  }
}

void MenPaiNpcGiftUI::RefreshGiftIcons() {
  FillList(m_rewardGiftPanelItems, m_cfgCache.size(), &m_rectGiftRoot->GetTransform(), m_itemGiftGift,
           [this](RewardItemEx& icon, size_t i) {
             const uint32_t itemId = m_cfgCache[i]->ItemID();
             icon.InitItem(static_cast<int32_t>(itemId), static_cast<int32_t>(ActorHelper::GetItemNum(itemId)));
             // The number appears from 2 upwards, so an icon looks the same in this respect for 0
             // and 1 held.
             icon.ActiveNum(ActorHelper::GetItemNum(itemId) >= 2);
             icon.ActiveName(false);
             icon.ShowHideSelect(itemId == SelectedItem());
             icon.SetCallBack({this, [this, itemId](RewardItemEx*) { SelectItem(itemId); }});
           });
}

void MenPaiNpcGiftUI::SelectItem(uint32_t itemId) {
  m_selectItemId = static_cast<int32_t>(itemId);
  // The whole panel is redrawn, since the mark has to leave the old icon as well as reach the new
  // one, and the description depends on the gift.
  RefreshGiftPanel(false);
}

void MenPaiNpcGiftUI::RefreshAttrPanel() {
  MenPaiCfgMgr& cfg = MenPaiCfgMgr::Instance();
  const net::CSMenPaiNpcEntry* entry = MenPaiDataMgr::Instance().GetNcpData(m_npcId);
  const uint32_t level = entry == nullptr ? 0 : entry->HaoGanDuLv;
  // The two attribute blocks share one line template but pass their own widget lists, so filling
  // one does not take lines from the other.
  auto fill = [this](std::vector<MenPaiNpcGiftAttrItem*>& items, engine::Node* root,
                     const ResDef::MenPaiNpcHaoGanConfig& row) {
    FillList(items, row.Attr.size(), &root->GetTransform(), m_itemCommAttr,
             [&row](MenPaiNpcGiftAttrItem& item, size_t i) { item.Init(row.Attr[i]); });
  };
  if (const ResDef::MenPaiNpcHaoGanConfig* cur = cfg.GetHaoGanCfg(m_npcId, level)) {
    MenPaiUIHelper::SetHaoGanName(*m_textAttrPanelCurName, cur->HaoGanName, cur->TopColor, cur->BottomColor);
    fill(m_currItems, m_tfCurAttr, *cur);
  }
  const ResDef::MenPaiNpcHaoGanConfig* next = cfg.GetHaoGanCfg(m_npcId, level + 1);
  // No row one level higher means the favour is at its top. The tip then takes the place of the
  // next level's block.
  m_goNextHaoGanDu->SetActive(next != nullptr);
  m_goMaxLevelTip->SetActive(next == nullptr);
  if (next != nullptr) {
    MenPaiUIHelper::SetHaoGanName(*m_textAttrPanelNextName, next->HaoGanName, next->TopColor, next->BottomColor);
    fill(m_nextItems, m_tfNextAttr, *next);
  }
}

void MenPaiNpcGiftUI::RefreshRewardPanel() {
  const ResDef::MenPaiNpcHaoGanConfig* row = MenPaiCfgMgr::Instance().GetHaoGanCfg(m_npcId, m_selectHaoGanDuLevel);
  if (row == nullptr) return;
  MenPaiUIHelper::SetHaoGanName(*m_textRewardPanelCurName, row->HaoGanName, row->TopColor, row->BottomColor);
  FillList(m_itemLevelPointList, m_haoGanRewardConfigList.size(), &m_tfLevelPointRoot->GetTransform(), m_itemLevelPoint,
           [this](MenPaiGiftUILevelPointItem& point, size_t i) {
             const uint32_t level = m_haoGanRewardConfigList[i]->HaoGanDuLv;
             // The level travels through the callback, so a click on a point leads to SelectLevel,
             // which redraws this panel and moves the mark.
             point.Init(level, [this](uint32_t l) { SelectLevel(l); });
             point.SetActive(level == m_selectHaoGanDuLevel);
           });
  const auto* booty = BootyConfigMgr::Instance().GetBootyConfigByBootyID(row->HaoGanBootyID);
  // A level whose reward group is not found gets an empty list, and the callback below, which
  // reads through the pointer, is not run.
  const size_t count = booty == nullptr ? 0 : booty->size();
  FillList(m_rewardRewardPanelItems, count, &m_rectRewardGiftRoot->GetTransform(), m_itemRewardGift,
           [this, booty](RewardItemEx& icon, size_t i) {
             // This row is one reward of the group and hides the favour row of the same name
             // outside the callback.
             const ResDef::BootyConfig* row = (*booty)[i];
             // A currency's row names no item (0): the row's show data takes the currency's own.
             icon.InitItem(row);
             icon.ShowHideSelect(static_cast<int32_t>(SelectedItem()) == row->ItemID);
             icon.ActiveName(false);
             icon.SetCallBack({&icon, [row](RewardItemEx*) { RewardItemEquip::ClickItemFunc(row, nullptr); }});
           });
  const NpcHaoGanDuRewardState state =
      MenPaiDataMgr::Instance().GetNpcHaoGanDuRewardState(m_npcId, m_selectHaoGanDuLevel);
  const bool claimed = state == NpcHaoGanDuRewardState::HasReceived;
  const bool claimable = state == NpcHaoGanDuRewardState::CanReceive;
  // There are three outcomes. A claimed reward replaces the button with the received mark; a
  // claimable one gives a working button with a red note; one not reached yet leaves the button
  // visible but grey and not clickable.
  m_btnReceive->SetActive(!claimed);
  m_goHasReceive->SetActive(claimed);
  m_goReceiveRedNote->SetActive(claimable);
  m_imageBtnReceive->SetGrey(!claimable);
  if (auto* button = m_btnReceive->GetComponent<engine::ui::Selectable>()) button->SetInteractable(claimable);
  m_textBtnReceive->SetText(G::R(claimable ? TextDefine::LabelId21180123 : TextDefine::LabelId21180122));
}

void MenPaiNpcGiftUI::SelectLevel(uint32_t level) {
  m_selectHaoGanDuLevel = level;
  RefreshRewardPanel();
}

// Steps by position in the reward list, not by level number: with 2, 4 and 6 listed and 4
// selected, a step of 1 goes to 6. At either end, or with an empty list, nothing happens. A
// selection that is not in the list counts as position 0.
void MenPaiNpcGiftUI::MoveLevel(int32_t step) {
  size_t index = 0;
  for (size_t i = 0; i < m_haoGanRewardConfigList.size(); ++i) {
    if (m_haoGanRewardConfigList[i]->HaoGanDuLv == m_selectHaoGanDuLevel) index = i;
  }
  if (step < 0 && index > 0) SelectLevel(m_haoGanRewardConfigList[index - 1]->HaoGanDuLv);
  if (step > 0 && index + 1 < m_haoGanRewardConfigList.size()) {
    SelectLevel(m_haoGanRewardConfigList[index + 1]->HaoGanDuLv);
  }
}

void MenPaiNpcGiftUI::SendGifts(bool ten) {
  const uint32_t itemId = SelectedItem();
  if (itemId == 0) return;
  const QuickBuyItemData* quick = ShopDataMgr::Instance().GetQuickBuyItemData(itemId);
  // One item is enough here even when ten are asked for, so holding 3 does not lead to a purchase.
  // If a purchasable gift is missing altogether, the send ends at this point.
  if (quick != nullptr && quick->GetCanBuyCnt(1) != 0 && !ActorHelper::CheckItemEnough(itemId, 1, true, false)) {
    return;
  }
  const uint32_t held = ActorHelper::GetItemNum(itemId);
  // Reached with nothing held when the gift has no quick buy or can no longer be bought.
  if (held == 0) {
    UIManager::ShowTipMsg(TextDefine::ID_TIPS_MENPAI_NO_GIFT_NUM);
    return;
  }
  MenPaiSys& sys = MenPaiSys::Instance();
  if (!ten) {
    if (sys.CheckSendGiftCnt(m_npcId)) {
      MenPaiNetMsgMgr::Instance().MenPaiSendNpcGiftReq(itemId, m_npcId, 1);
    } else {
      UIManager::ShowTipMsg(TextDefine::ID_TIPS_MENPAI_GIFT_CNT_LIMIT);
    }
    return;
  }
  // The clamp comes before the conversion to unsigned, where a negative number would turn into a
  // very large allowance.
  const auto left = static_cast<uint32_t>(std::max(0, sys.GetTodayGiftLeftCount(m_npcId)));
  if (left == 0) {
    UIManager::ShowTipMsg(TextDefine::ID_TIPS_MENPAI_GIFT_CNT_LIMIT);
    return;
  }
  // Sends as many as ten, the daily allowance and the bag permit: 7 left and 4 held sends 4, and 7
  // left with 12 held sends 7. Both limits are above 0 by now, so the request is for at least one.
  MenPaiNetMsgMgr::Instance().MenPaiSendNpcGiftReq(itemId, m_npcId, std::min({kTenGifts, left, held}));
  if (left < kTenGifts) UIManager::ShowTipMsg(TextDefine::ID_TIPS_MENPAI_GIFT_CNT_LIMIT);
}

// The reward level is chosen first because the reward panel is drawn from it. After a claim this
// moves on to the next open reward, and it also replaces a level the player had stepped to.
// RefreshHaoGan compares with the previous values here, which is what makes the glow play after a
// successful gift.
void MenPaiNpcGiftUI::OnNpcDataChange() {
  m_selectHaoGanDuLevel = ChooseRewardLevel();
  RefreshHaoGan();
  m_goRewardPanelTabRedNote->SetActive(MenPaiDataMgr::Instance().IsShowGiftUiRewardRed(m_npcId));
  // Only the open panel is redrawn, and the selected gift is kept.
  if (m_goGiftPanel->ActiveSelf()) RefreshGiftPanel(false);
  if (m_goRewardPanel->ActiveSelf()) RefreshRewardPanel();
}

// The gift icons show the amounts held, so they are redrawn here, while the favour data is left as
// it is.
void MenPaiNpcGiftUI::OnEquipChange() { RefreshGiftIcons(); }

}  // namespace LumoGame
