/*
 * Draws the tabbed sign-in window and its daily page from the data held by WelfareDataMgr, and
 * turns clicks on rewards into claim requests. BindMemberProperty binds the pages whose activities
 * are open; Init relies on that when it switches to the requested tab and sets the red points. The
 * daily page hands each day and milestone entry to a cell, which keeps its own copy for the click.
 * A click sends its request through WelfareNetMgr and leaves the cell as it is; the SignInSucc
 * event then makes the page read the data again and the window update the tab's red point.
 */
#include "GameLogic/commerce/welfare/signin/SignInUI.h"

#include <algorithm>

#include "Engine/scene/Node.h"
#include "Engine/scene/World.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/ScrollRect.h"
#include "Engine/ui/Selectable.h"
#include "Engine/ui/Text.h"
#include "GameLogic/activities/activity/ActivityDataMgr.h"
#include "GameLogic/commerce/welfare/WelfareDataMgr.h"
#include "GameLogic/commerce/welfare/WelfareNetMgr.h"
#include "GameLogic/commerce/welfare/WelfareWidgets.h"
#include "GameLogic/commerce/welfare/signin/SignInFundPages.h"
#include "GameLogic/framework/config/LocalizationManager.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/events/ICommUI.h"
#include "GameLogic/framework/events/IWelfareUI.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/player/PlayerEquipData.h"
#include "GameLogic/framework/ui/GameLayer.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/framework/ui/effect/UIEffectGo.h"
#include "GameLogic/framework/ui/effect/UIEffectHelper.h"
#include "GameLogic/framework/ui/effect/UIEffectSortingLayer.h"
#include "GameLogic/framework/ui/sprite/UISpriteHelper.h"
#include "GameLogic/framework/ui/widget/reward/RewardItemEquip.h"
#include "Support/Format.h"

namespace LumoGame {

using ResDef::TextDefine;

namespace {

// Values of an entry's State. An entry with any other value gets neither the claimed mark nor the
// select frame, and a click on it shows the item tip.
constexpr uint8_t kSignClaimed = 1;
constexpr uint8_t kSignClaimable = 2;
constexpr int32_t kSignInActivity = 3;
// The milestone whose day equals this number shows the end mark, whatever its place in the list.
constexpr int16_t kEndMarkDay = 30;

int32_t SignInTab(SignInType type) { return static_cast<int32_t>(type); }

// Without player data the bag counts as not full, so this check does not hold back a claim.
bool SignInBagIsFull() {
  const PlayerData* player = CurPlayerData();
  return player != nullptr && player->EquipData().CheckBagIsFull();
}

}  // namespace

// ---- SignInAwardItem ----

void SignInAwardItem::ScriptGenerator() {
  RewardItemNew::ScriptGenerator();
  // These nodes may be absent from the prefab, so each use of them below tests for null first.
  BindOptional(m_textDay, "m_textDay");
  BindOptional(m_goSelect, "m_goSelect");
  BindOptional(m_goAwarded, "m_goAwarded");
  BindOptional(m_tfEffectKuangRoot, "m_tfEffectKuangRoot");
}

void SignInAwardItem::BindMemberProperty() {
  RewardItemNew::BindMemberProperty();
  if (DefaultButton() != nullptr) OnClick(*DefaultButton(), {this, &SignInAwardItem::OnClickItem});
}

void SignInAwardItem::OnDestroy() {
  // The effect can be gone before the item is, so it is destroyed only if still alive.
  if (UIEffectHelper::IsAlive(m_frameEffect)) UIEffectHelper::DestroyGoUiEffect(m_frameEffect);
  m_frameEffect = nullptr;
  RewardItemNew::OnDestroy();
}

void SignInAwardItem::ShowFrameEffect(bool show) {
  if (m_tfEffectKuangRoot == nullptr) return;
  // The effect is created at the first show and kept; later calls only switch its root on or off.
  // If it has died meanwhile, the next show creates a new one.
  if (show && !UIEffectHelper::IsAlive(m_frameEffect)) {
    auto* layer = m_tfEffectKuangRoot->GetComponent<UIEffectSortingLayer>();
    m_frameEffect = UIEffectHelper::CreateUIEffectGoById(kFrameEffect, &m_tfEffectKuangRoot->GetTransform(), layer);
  }
  m_tfEffectKuangRoot->SetActive(show);
}

void SignInAwardItem::SetValue(const net::CSSignActAwardDataEntry& entry, bool isDailySigIn,
                               engine::ui::ScrollRect* scrollRect) {
  // The copy lets a later click work on the entry that was shown, without depending on the
  // caller's list.
  m_entry = entry;
  m_IsDailySigIn = isDailySigIn;
  // A milestone's day is its state item's label, under the icon.
  if (m_textDay != nullptr) {
    m_textDay->SetText(G::R(TextDefine::LabelId21180061, entry.Day));
    m_textDay->GetNode().SetActive(isDailySigIn);
  }
  const bool claimable = entry.State == kSignClaimable;
  if (m_goAwarded != nullptr) m_goAwarded->SetActive(entry.State == kSignClaimed);
  if (m_goSelect != nullptr) m_goSelect->SetActive(claimable);
  ShowFrameEffect(claimable);
  // Taken from m_entry and not from the parameter, so the pointer given to InitItem refers to the
  // item's own copy. That copy is replaced at the next SetValue.
  const auto& awards = m_entry->BootyAwardList.AwardItem;
  if (!awards.empty()) InitItem(&awards.front(), false);
  // The day's label takes the place of the item's name.
  ActiveName(false);
  // Day cells pass their scroll view and a claimable one takes the clipping path. Milestones pass
  // null, so a claimable milestone gets its head frame effect here, and an entry that is not
  // claimable has the effect turned off.
  if (claimable && scrollRect != nullptr) {
    SetClipRectEffect(scrollRect);
  } else {
    ShowHeadFrameEffect(claimable);
  }
}

void SignInAwardItem::SetClipRectEffect(engine::ui::ScrollRect* scrollRect) { SetScrollRect(scrollRect); }

// A claim only for a claimable entry while the sign-in runs and the bag has room; anything else shows the tip.
void SignInAwardItem::OnClickItem() {
  // Until the first SetValue there is no entry to claim or to show.
  if (!m_entry) return;
  auto& data = WelfareDataMgr::Instance();
  // Tested before the state, so once the sign-in has ended every click gives this message, even on
  // a reward that would otherwise show its tip.
  if (data.IsSignInEnd()) {
    UIManager::ShowTipMsg(TextDefine::ID_LABEL_WELFARE_ACTIVE_TIME_END_AWARD);
    return;
  }
  const auto& awards = m_entry->BootyAwardList.AwardItem;
  // Comes before the bag test, so a full bag does not stop the player from looking at a reward.
  if (m_entry->State != kSignClaimable) {
    if (!awards.empty()) RewardItemEquip::ClickItemFunc(nullptr, &awards.front());
    return;
  }
  if (SignInBagIsFull()) {
    UIManager::ShowTipMsg(TextDefine::ID_LABEL_EQUIP_BAG_FULL);
    return;
  }
  // Days and milestones share this class and are both identified by Day; the flag from SetValue
  // picks the request. Claiming milestone 7 as a daily entry would ask for day 7 instead.
  if (m_IsDailySigIn) {
    WelfareNetMgr::Instance().SignInDailyReq(m_entry->Day);
  } else {
    WelfareNetMgr::Instance().SignInTotalReq(m_entry->Day);
  }
}

// ---- SignInAwardItemGroup ----

void SignInAwardItemGroup::BindMemberProperty() {
  // The slots already exist as children of the row's prefab. Their order there becomes the index
  // used by Slot and InitInfo, so reordering the children moves the days.
  engine::Node& root = Require("itemRoot");
  const auto& children = root.GetTransform().Children();
  for (size_t i = 0; i < children.size(); ++i) {
    if (auto* item = CreateWidget<SignInAwardItem>(&children[i]->GetNode(), true)) m_items.push_back(item);
  }
}

void SignInAwardItemGroup::InitInfo(const net::CSSignActAwardDataEntry* entry, size_t index,
                                    engine::ui::ScrollRect* scrollRect) {
  // An index beyond the row's slots gives null and the entry is not shown.
  SignInAwardItem* item = Slot(index);
  if (item == nullptr) return;
  // A last row that is not full keeps its surplus slots hidden.
  item->gameObject()->SetActive(entry != nullptr);
  // A hidden slot gets no new value; its widget stays in the row and is filled again when a later
  // refresh has an entry for it.
  if (entry == nullptr) return;
  item->SetValue(*entry, true, scrollRect);
  item->EnableDefaultAni(false);
}

// ---- TotalSignInStateItem ----

void TotalSignInStateItem::ScriptGenerator() {
  Bind(m_imgCurDay, "m_imgCurDay");
  Bind(m_imgStateBg, "m_imgStateBg");
  Bind(m_textDay, "m_textDay");
  Bind(m_goEnd, "m_goEnd");
  Bind(m_itemTotalReward, "m_itemTotalReward");
}

void TotalSignInStateItem::SetValue(const net::CSSignActAwardDataEntry& entry, engine::ui::ScrollRect*) {
  // The day unit ("d") reads after the number; before it, as the English order puts it, "d3" would say nothing, so
  // English takes the day cells' "Day 3".
  const bool english = LocalizationManager::Instance().CurrentLanguageType() ==
                       LocalizationManager::ResLanguageType::RES_LANGUAGE_TYPE_EN;
  m_textDay->SetText(english ? G::R(TextDefine::LabelId21180061, entry.Day)
                             : lumo::Format("{0}{1}", entry.Day, G::R(TextDefine::ID_LABEL_COMM_DAY)));
  m_goEnd->SetActive(entry.Day == kEndMarkDay);
  // Depends on the signed days alone, not on the claim state: with 7 days signed, milestone 7
  // counts as reached even if its reward is still unclaimed.
  const bool reached = WelfareDataMgr::Instance().CurSignDayNum() >= entry.Day;
  UISpriteHelper::Instance().SetSprite(*m_imgCurDay, reached ? "ljqd_frame_jindutiao_03" : "ljqd_frame_jindutiao_04");
  // Created once and reused, because SetValue runs again on each refresh and would otherwise add
  // another reward widget under the same node.
  if (m_award == nullptr) m_award = CreateWidgetByType<SignInAwardItem>(&m_itemTotalReward->GetTransform(), true);
  if (m_award == nullptr) return;
  // False makes the reward a milestone: its own day label is hidden and a click sends the total
  // request.
  m_award->SetValue(entry, false, nullptr);
  m_award->EnableDefaultAni(false);
}

// ---- SignInWelfarePageUI ----

void SignInWelfarePageUI::ScriptGenerator() {
  Bind(m_textTime, "LimitTime/m_textTime");
  Bind(m_scrollEquip, "m_scrollEquip");
  Bind(m_tfContent, "m_scrollEquip/Viewport/m_tfContent");
  Bind(m_itemGroup, "m_scrollEquip/Viewport/m_tfContent/m_itemGroup");
  // This node is only the template that FillList builds the rows from, so it must not show as a
  // row itself. The same holds for m_itemProgress below.
  m_itemGroup->SetActive(false);
  Bind(m_sliderProgress, "m_sliderProgress");
  Bind(m_tfInfoNode, "m_sliderProgress/m_tfInfoNode");
  Bind(m_itemProgress, "m_sliderProgress/m_tfInfoNode/m_itemProgress");
  m_itemProgress->SetActive(false);
}

void SignInWelfarePageUI::RegisterEvent() { AddUIEvent(IWelfareUI_Event::SignInSucc, &SignInWelfarePageUI::Refresh); }

// Adds the full segments of the milestones already passed and a linear share of the current one.
// With milestones at 5, 10, 15, 20 and 30 and 12 days signed, two segments are full (0.125 + 0.25)
// and 2 of the 5 days to 15 add 0.1, which gives 0.475. The days must be in ascending order.
float SignInWelfarePageUI::ProgressValue(int32_t signedDays,
                                         const std::vector<net::CSSignActAwardDataEntry>& milestones) {
  if (milestones.empty()) return 0;
  // From the last milestone on the bar is full; a milestone past the five segments adds nothing.
  if (signedDays >= milestones.back().Day) return 1;
  // The return above leaves only counts below the last milestone's day, so the search always finds
  // one and reached can be dereferenced.
  auto reached = std::find_if(milestones.begin(), milestones.end(), [&](const auto& m) { return m.Day >= signedDays; });
  const auto k = static_cast<size_t>(reached - milestones.begin());
  float base = 0;
  for (size_t i = 0; i < k && i < m_progressValue.size(); ++i) base += m_progressValue[i];
  // Also keeps the index into m_progressValue in range when the server sends more than five
  // milestones.
  if (k >= m_progressValue.size()) return std::min(base, 1.0F);
  // The first segment starts from day 0, as no milestone lies before it.
  const int32_t prev = k == 0 ? 0 : milestones[k - 1].Day;
  const int32_t span = reached->Day - prev;
  // Guards the division. After the first milestone the span is positive, since the previous day is
  // below signedDays and this one is not; only a first milestone at day 0 or lower gets here.
  if (span <= 0) return base;
  return base + static_cast<float>(signedDays - prev) / static_cast<float>(span) * m_progressValue[k];
}

// Rows count from 0. With 7 days signed the result is 1, the row of days 6 to 10. With 5 signed it
// is 1 while day 6 can be claimed, but 0 once today is done, so the row just completed stays in
// view. With none signed it is 0.
int32_t SignInWelfarePageUI::ScrollRow(int32_t signedDays, bool dayClaimable) {
  int32_t row = signedDays / static_cast<int32_t>(kRowSlots);
  if (row != 0 && signedDays % static_cast<int32_t>(kRowSlots) == 0 && !dayClaimable) --row;
  return row;
}

void SignInWelfarePageUI::Refresh() {
  auto& data = WelfareDataMgr::Instance();
  const int32_t signedDays = data.CurSignDayNum();
  m_textTime->SetText(std::to_string(signedDays));
  // The width is measured after the new text is set, since it depends on that text.
  auto& rect = engine::ui::RectTransform::Of(m_textTime->GetNode());
  rect.SetSizeDelta({m_textTime->PreferredWidth(), rect.SizeDelta().y});

  const auto& days = data.DaySignInData();
  // Rounds up so that a partly filled last row is counted: 31 days give 35 / 5 = 7 rows.
  const size_t rows = (days.size() + kRowSlots - 1) / kRowSlots;
  FillList(m_rows, rows, &m_tfContent->GetTransform(), m_itemGroup, [&](SignInAwardItemGroup& row, size_t j) {
    for (size_t k = 0; k < kRowSlots; ++k) {
      // Row 2, slot 3 shows index 13. Indexes past the end pass null, which hides the slot.
      const size_t index = j * kRowSlots + k;
      row.InitInfo(index < days.size() ? &days[index] : nullptr, k, m_scrollEquip);
    }
  });

  const auto& milestones = data.TotalSignInData();
  m_sliderProgress->SetValue(ProgressValue(signedDays, milestones));
  FillList(m_milestones, milestones.size(), &m_tfInfoNode->GetTransform(), m_itemProgress,
           [&](TotalSignInStateItem& item, size_t i) { item.SetValue(milestones[i], m_scrollEquip); });

  // The content is pinned to the top of the view: moving it up by whole rows brings that row to the top.
  auto& content = engine::ui::RectTransform::Of(*m_tfContent);
  const int32_t row = ScrollRow(signedDays, data.IsCanSignIn(true));
  // Only the height changes; row 2 puts the content at 2 * 115 = 230.
  content.SetAnchoredPosition({content.AnchoredPosition().x, static_cast<float>(row) * kRowHeight});
}

// ---- SignInUI ----

void SignInUI::ScriptGenerator() {
  Bind(m_tfTabNode, "tabScrollView/Viewport/m_tfTabNode");
  Bind(m_tfActivityPanel, "m_tfActivityPanel");
  OnClick("m_btnClose", &SignInUI::Close);
}

template <class Page>
void SignInUI::BindPage(bool open, SignInType type, TextDefine title) {
  // Recording the type together with its page is what lets CheckIsOpen tell whether a tab exists.
  // A closed activity or a type already bound is skipped.
  if (!open || CheckIsOpen(type)) return;
  m_switchPageMgr->BindChildPage<Page>(SignInTab(type), title);
  m_signInTypes.push_back(type);
}

void SignInUI::BindMemberProperty() {
  // The mini-game host's touch subscription (WXSubscribeDataMgr::OnWXTouch) is not made: the desktop build has no
  // mini-game host to give touches.
  m_switchPageMgr =
      std::make_unique<SwitchPageMgr>(&m_tfTabNode->GetTransform(), &m_tfActivityPanel->GetTransform(), this);
  const auto& activities = ActivityDataMgr::Instance();
  const auto& data = WelfareDataMgr::Instance();
  // The order of these calls is the order of m_signInTypes, and its first entry is the tab handed
  // to CreatTabByType. The conditions are read only here, so an activity that opens later gets no
  // tab in this window; OnActivityOpenChg updates just the red points.
  BindPage<SignInWelfarePageUI>(activities.IsActivtyOpen(kSignInActivity), SignInType::SignInWelfare,
                                TextDefine::ID_LABEL_SIGN_IN_WELFARE_TAB);
  BindPage<SuperValueFundPageUI>(activities.IsActivtyOpen(static_cast<int32_t>(WelfareActivity::SuperValueFund)) &&
                                     !data.IsSuperValueFundSignEnd(),
                                 SignInType::SuperValueFund, TextDefine::ID_LABEL_SIGN_IN_SUPER_FUND_TAB);
  BindPage<GrowFundPageUI>(
      activities.IsActivtyOpen(static_cast<int32_t>(WelfareActivity::GrowFund)) && !data.IsGrowFundSignEnd(),
      SignInType::GrowFund, TextDefine::ID_LABEL_SIGN_IN_GROW_FUND_TAB);
  // One tab per bound page, so that the fund pages can be reached from the daily page.
  if (!m_signInTypes.empty()) {
    m_switchPageMgr->CreatTabByType<WelfareTabItem>(SignInTab(m_signInTypes.front()), true);
  }
}

void SignInUI::OnCreate() {
  // A holder for the effect sorting layer, placed from the window's top left corner: 320 to the
  // right and 569 down.
  engine::Node& holder = gameObject()->GetWorld().CreateNode("sunshineEffect", transform());
  holder.SetLayer(GameLayer::UILayer());
  auto& rect = engine::ui::RectTransform::Of(holder);
  holder.GetTransform().SetLocalPosition({0, 0, 0});
  holder.GetTransform().SetLocalScale({1, 1, 1});
  rect.SetAnchors({0, 1}, {0, 1});
  rect.SetAnchoredPosition({320, -569});
  holder.AddComponent<UIEffectSortingLayer>().SetSortOrder(1);
}

void SignInUI::RegisterEvent() {
  AddUIEvent(IWelfareUI_Event::SignInSucc, &SignInUI::RefreshSignInWelfareRed);
  // Both events of a fund lead to the same refresh, which computes the red point anew from the
  // data manager, so their order does not matter.
  AddUIEvent(IWelfareUI_Event::UpdateSuperValueFundData, &SignInUI::RefreshSuperValueFundRed);
  AddUIEvent(IWelfareUI_Event::RefreshSuperValueFundRed, &SignInUI::RefreshSuperValueFundRed);
  AddUIEvent(IWelfareUI_Event::UpdateGrowFundData, &SignInUI::RefreshGrowFundRed);
  AddUIEvent(IWelfareUI_Event::RefreshGrowFundRed, &SignInUI::RefreshGrowFundRed);
  AddUIEvent(ICommUI_Event::OnActivityOpenChg, &SignInUI::RefreshFundReds);
}

void SignInUI::Init(SignInType type) {
  // The tab manager is made in BindMemberProperty; without it there is nothing to show.
  if (m_switchPageMgr == nullptr) {
    Close();
    return;
  }
  // A type without a bound page is ignored and the window stays on the tab it already has.
  if (CheckIsOpen(type)) m_switchPageMgr->SwichPage(SignInTab(type));
  RefreshSignInWelfareRed();
  RefreshFundReds();
}

bool SignInUI::CheckIsOpen(SignInType type) const {
  return std::find(m_signInTypes.begin(), m_signInTypes.end(), type) != m_signInTypes.end();
}

void SignInUI::SetTabRed(SignInType type, bool show) {
  // The refreshes call this without asking CheckIsOpen, so types that have no tab come through
  // here too.
  if (m_switchPageMgr != nullptr) m_switchPageMgr->SetTabRedNode(SignInTab(type), show);
}

void SignInUI::RefreshSignInWelfareRed() {
  SetTabRed(SignInType::SignInWelfare, WelfareDataMgr::Instance().IsCanSignIn(false));
}

void SignInUI::RefreshSuperValueFundRed() {
  SetTabRed(SignInType::SuperValueFund, WelfareDataMgr::Instance().CheckCanOperateSuperValueFund());
}

void SignInUI::RefreshGrowFundRed() {
  SetTabRed(SignInType::GrowFund, WelfareDataMgr::Instance().CheckCanOperateGrowFund());
}

void SignInUI::RefreshFundReds() {
  RefreshSuperValueFundRed();
  RefreshGrowFundRed();
}

}  // namespace LumoGame
