/*
 * Runs the scratch-ticket page: three ticket slots, a prize list, count boxes with a progress bar,
 * and a pop-up for box rewards. A touch or the one-key button records the slots in use in the
 * shared data and sends a request; the answer comes back as an event, which gives the tickets
 * their cards. A ticket scratched far enough opens its reward window after a short delay, and
 * closing that window clears the slot's award and raises a check event that moves on to the next
 * finished ticket. One-key draws skip this chain and share a single window.
 */
#include "GameLogic/activities/gathering/QYSHScratchPage.h"

#include <algorithm>

#include "Engine/scene/Node.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Layout.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/ScrollRect.h"
#include "Engine/ui/Text.h"
#include "GameLogic/activities/gathering/QYSHDataMgr.h"
#include "GameLogic/activities/gathering/QYSHNetMgr.h"
#include "GameLogic/framework/commonui/reward/BootyHelper.h"
#include "GameLogic/framework/commonui/reward/GetRewardUI.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/IActorLogicEvent.h"
#include "GameLogic/framework/events/IQYSHUI.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/framework/ui/effect/UIEffectHelper.h"
#include "GameLogic/framework/ui/sprite/UISpriteHelper.h"
#include "GameLogic/framework/ui/widget/reward/RewardItemEquip.h"
#include "GameLogic/framework/ui/widget/reward/RewardItemEx.h"
#include "GameLogic/modes/grotto/MysticalGrottoUIController.h"
#include "GameProto/res/TextDefine.h"
#include "Support/Format.h"

namespace LumoGame {

using ResDef::TextDefine;

namespace {

// The number of tickets on the page, and with it the most that one request can use.
constexpr uint32_t kSlots = 3;
// The id of the parameter whose value, times 100, becomes the erase threshold of a ticket.
constexpr int32_t kShareParam = 2;
constexpr int32_t kBrushParam = 3;
constexpr float kSymbolScale = 0.85f;
constexpr float kCloseAreaSeconds = 3;
constexpr float kRevealDelay = 1;
// The count boxes take this part of the bar; what lies beyond it is for tickets used after the
// last box.
constexpr float kBoxRowShare = 0.9f;
// How many tickets past the last box it takes to fill the rest of the bar.
constexpr uint32_t kLastTenthTickets = 20;
constexpr engine::Color32 kCoverColour{176, 176, 188, 255};

// Counts as 0 when there is no current player or no ticket item id, so callers need no check of
// their own.
uint32_t HeldTickets() {
  const PlayerData* player = CurPlayerData();
  const uint32_t ticket = QYSHData().TicketItemId();
  return player != nullptr && ticket != 0 ? player->GetItemNum(ticket) : 0;
}

engine::Vec2 SizeOf(engine::Node& node) { return engine::ui::RectTransform::Of(node).SizeDelta(); }
engine::Vec2 PositionOf(engine::Node& node) { return engine::ui::RectTransform::Of(node).AnchoredPosition(); }

// When the window is held back or fails to open, onClosed does not run, so whatever clean-up the
// caller put there does not happen and the awards stay in the shared data.
void OpenRewardWindow(const net::CSBootyAwardList& awards, lumo::Callback<void()> onClosed) {
  // Nothing opens over the grotto's skill choice; the cards wait for a later reveal.
  if (MysticalGrottoUIController::IsGetSkillUIOpen()) return;
  // The awards are copied into the callback because the window arrives after this call has
  // returned, when the caller's list may be gone.
  UISys::Mgr().ShowWindowAsync<GetRewardUI>([awards, onClosed = std::move(onClosed)](GetRewardUI* window) {
    if (window == nullptr) return;
    window->Init(&awards, false);
    window->SetCloseActionCall(onClosed);
  });
}

// What the first card of a type pays, as "Gold x500, Diamond x10"; empty when no such card pays anything.
std::string PayOfCardType(int32_t type) {
  for (const auto& [id, card] : QYSHData().ScratchCardsById()) {
    // A card of the right type without awards is passed over, and the search goes on to the next.
    if (card.CardType != type || card.BootyList.AwardItem.empty()) continue;
    std::string pay;
    for (const net::CSBootyAwardItem& item : card.BootyList.AwardItem) {
      if (!pay.empty()) pay += ", ";
      pay += BootyHelper::GetBaseShowData(item).ItemName + " x" + std::to_string(item.AwardItemCnt);
    }
    return pay;
  }
  return {};
}

}  // namespace

// ---- a prize of the list

void QYSHScartchTicketItem::ScriptGenerator() {
  // The base class binds its own nodes first; the tap handler added here does nothing until
  // SetValue has given the icon an item.
  RewardIconWidget::ScriptGenerator();
  OnClick(Require("animeNode").GetOrAddComponent<engine::ui::Button>(), {this, [this] {
                                                                           if (m_item)
                                                                             RewardItemEquip::ClickItemFunc(
                                                                                 nullptr, &*m_item, 0, true, false);
                                                                         }});
}

// The icon keeps its own copy and works from that, since the page passes elements of a local list
// that ends with the call.
void QYSHScartchTicketItem::SetValue(const net::CSBootyAwardItem& item, engine::ui::ScrollRect* scrollView) {
  m_item = item;
  InitItem(&*m_item);
  SetScrollRect(scrollView);
}

// ---- a ticket

void QYSHScratchTicketItem::ScriptGenerator() {
  Bind(m_rectBottom, "m_rectBottom");
  Bind(m_rectTopSTBG, "m_rectTopSTBG");
  Bind(m_tfAwardNode, "m_tfAwardNode");
  Bind(m_itemAward, "m_tfAwardNode/m_itemAward");
  Bind(m_rectRushArea, "m_rectRushArea");
  m_itemAward->SetActive(false);
}

// The cover erases nothing until the card has arrived and given it a brush.
void QYSHScratchTicketItem::OnCreate() {
  // The cover gets one pixel per unit of the bottom rectangle's size: 200 by 100 units make 20000
  // pixels.
  const engine::Vec2 size = SizeOf(*m_rectBottom);
  const int width = static_cast<int>(size.x);
  const int height = static_cast<int>(size.y);
  // Each ticket has a texture of its own, so scratching one leaves the others covered.
  m_maskTexture = std::make_shared<engine::Texture>(
      width, height, std::vector<engine::Color32>(static_cast<size_t>(width * height), kCoverColour), "QYSHCover");
  // The cover is a picture of its own, which the strokes erase.
  m_rectTopSTBG->GetOrAddComponent<engine::ui::RawImage>();
  const engine::Vec2 at = PositionOf(*m_rectBottom);
  // A missing parameter gives a threshold of 0.
  const int threshold = static_cast<int>(
      QYSHData().GetParamByID(kShareParam) != nullptr ? QYSHData().GetParamByID(kShareParam)->FuncVal * 100 : 0);
  m_eraseMask.InitMaskParam(*m_rectTopSTBG, engine::ui::RectTransform::Of(*gameObject()), width, height, m_maskTexture,
                            0, at.x, at.y, threshold, [ticket = lumo::Ref(this)] {
                              // The reference is tested because the mask may report after the
                              // ticket has been destroyed.
                              if (ticket) ticket->OverAction();
                            });
  auto& trigger = m_rectTopSTBG->GetOrAddComponent<engine::ui::EventTrigger>();
  // Pressing down only asks for a card. The strokes begin to erase once TakeCard has set the
  // brush, which may be in the middle of the same drag.
  trigger.Add(engine::ui::EventType::PointerDown,
              engine::ui::EventTrigger::Listener(this, [this](engine::ui::PointerEventData&) { OnTouch(); }));
  // The area is given relative to the bottom rectangle's position: with the area at (30, 10) and
  // the bottom at (10, 10) it starts at (20, 0).
  const engine::Vec2 area = PositionOf(*m_rectRushArea) - at;
  const engine::Vec2 areaSize = SizeOf(*m_rectRushArea);
  m_eraseMask.SetCleanRect({engine::Rect{area.x, area.y, areaSize.x, areaSize.y}});
  m_gameTimer = AddLoopTimer(1, &QYSHScratchTicketItem::CheckProgress);
}

// Both timers call into this ticket, so neither may outlive it.
void QYSHScratchTicketItem::OnDestroy() {
  KillTimer(m_gameTimer);
  KillTimer(m_awardShowTime);
}

// A scratch still out, timed out or not, may yet bring its card and spend its ticket: no second one goes meanwhile.
void QYSHScratchTicketItem::OnTouch() {
  if (QYSHData().CheckCurrScratchTicketIsStart(m_index) || m_drawing || QYSHNetMgr::Instance().ScratchOut()) return;
  // Set before sending, so that a second press on this ticket stops at the check above; the
  // request's callback or the arrival of the card lifts it.
  m_drawing = true;
  // The request carries only a count, so the slot has to be noted here for the answer to find its
  // ticket.
  QYSHData().SetCurrUseIndex(m_index);
  QYSHNetMgr::Instance().UseScratchCardReq(1, {this, [this] { m_drawing = false; }});
}

// Called by the page when the answer is in. It puts the symbols under the cover and turns the
// brush on; oneKey decides whether finishing this ticket opens a window of its own.
void QYSHScratchTicketItem::TakeCard(uint32_t cardId, bool oneKey) {
  m_drawing = false;
  isOneKey = oneKey;
  m_eraseMask.SetBrushSize(QYSHData().ParamInt(kBrushParam));
  const auto symbols = QYSHData().GetShowAward(static_cast<int32_t>(cardId));
  // An unknown card gives no symbols and leaves the row empty.
  const size_t count = symbols ? symbols->size() : 0;
  FillList(m_rewardItems, count, &m_tfAwardNode->GetTransform(), m_itemAward, [&](RewardItemEx& icon, size_t i) {
    const net::CSBootyAwardItem symbol = (*symbols)[i];
    icon.InitItem(&symbol);
    icon.SetItemScale(RewardItemScaleType::Other, kSymbolScale);
    icon.SetCallBack({&icon, [symbol](RewardItemEx*) { RewardItemEquip::ClickItemFunc(nullptr, &symbol, -600); }});
    icon.ActiveName(false);
  });
  // Comes after the icons are filled and scaled, as it measures them.
  FitSymbolsUnderCover(count);
}

// Three symbols side by side are wider than the ticket: the row shrinks to the cover, so that no symbol shows round
// its edges before the ticket is scratched. Their names would hang below the cover, so they stay hidden; a tap on a
// scratched symbol names it.
void QYSHScratchTicketItem::FitSymbolsUnderCover(size_t count) {
  const engine::Vec2 cover = SizeOf(*m_rectBottom);
  const auto* row = m_tfAwardNode->GetComponent<engine::ui::HorizontalLayoutGroup>();
  float width = 0;
  float height = 0;
  for (size_t i = 0; i < count && i < m_rewardItems.size(); ++i) {
    const auto& symbol = engine::ui::RectTransform::Of(*m_rewardItems[i]->gameObject());
    // Spacing counts only between symbols, so three of them add it twice.
    if (i > 0 && row != nullptr) width += row->Spacing();
    width += engine::ui::LayoutUtility::GetPreferredSize(symbol, engine::ui::Axis::Horizontal);
    height = std::max(height, engine::ui::LayoutUtility::GetPreferredSize(symbol, engine::ui::Axis::Vertical));
  }
  // The row, as wide as its symbols, lays them out from its left edge; its centre stays on the cover's.
  engine::ui::RectTransform::Of(*m_tfAwardNode).SetSizeDelta({std::max(width, cover.x), height});
  // The tighter direction decides, and nothing is enlarged. Three symbols 100 wide with spacing 10
  // make 320; under a cover of 240 by 120 the factors are 1, 0.75 and 1.2, so the row is drawn at
  // 0.75 and is exactly 240 wide. The lower bound of 1 keeps an empty row from dividing by zero.
  const float scale = std::min({1.0f, cover.x / std::max(width, 1.0f), cover.y / std::max(height, 1.0f)});
  m_tfAwardNode->GetTransform().SetLocalScale({scale, scale, 1});
}

// Reached both from the mask when enough is erased and from the page's check for finished tickets.
// Killing the timer first means a second call restarts the delay and does not queue a second
// window.
void QYSHScratchTicketItem::OverAction() {
  KillTimer(m_awardShowTime);
  // The page shows one joint window for a one-key draw, so the ticket opens none.
  if (isOneKey) return;
  // Takes the brush away, so further strokes change nothing while the window is awaited.
  m_eraseMask.SetBrushSize(0);
  m_awardShowTime = AddTimer(kRevealDelay, &QYSHScratchTicketItem::ShowReward);
}

void QYSHScratchTicketItem::ShowReward() {
  const net::CSBootyAwardList* awards = QYSHData().GetScratchTicketShowAwardList(m_index);
  // The award may have been cleared during the delay; then there is nothing to show.
  if (awards == nullptr) return;
  const uint32_t slot = m_index;
  // On closing, the slot is cleared before the event is raised. The page's check looks through the
  // awards still held, and would otherwise come upon this one again.
  OpenRewardWindow(*awards, {this, [slot] {
                               QYSHData().ClearScratchTicketShowAward(slot);
                               if (auto* ui = GameEvent::Get<IQYSHUI>()) ui->OnQYSHGuaGuaLeCheckCurrIsAwardShow();
                             }});
  RestoreCover();
  // Without a ticket left, the freshly covered slot would offer a scratch that cannot be paid for.
  if (HeldTickets() == 0) gameObject()->SetActive(false);
}

// ---- the count boxes

void QYSHBoxCumuPageItem::ScriptGenerator() {
  Bind(m_imgBox, "m_btnClick/m_imgBox");
  Bind(m_textNum, "m_btnClick/info/m_textNum");
  Bind(m_goEffect, "m_btnClick/m_tfEffectRoot");
  m_goEffect->SetActive(false);
  OnClick("m_btnClick", &QYSHBoxCumuPageItem::OnClickBox);
}

void QYSHBoxCumuPageItem::SetEntry(const net::CSScratchTicketCntCfgEntry& entry) {
  m_cfgEntry = entry;
  UISpriteHelper::Instance().SetSprite(*m_imgBox, entry.Icon);
  m_textNum->SetText(std::to_string(entry.Cnt));
  RefreshState();
}

// A claimed box is grey, a reached and unclaimed one glows, and one not yet reached is neither.
void QYSHBoxCumuPageItem::RefreshState() {
  UISpriteHelper::SetGray(*m_imgBox, QYSHData().ScratchCardUseAwardEntryIsGet(m_cfgEntry.Cnt));
  m_goEffect->SetActive(IsGlowing());
}

bool QYSHBoxCumuPageItem::IsGlowing() const {
  // The used count is widened to a signed 64-bit value; compared as unsigned, a negative Cnt would
  // turn into a huge number.
  return !QYSHData().ScratchCardUseAwardEntryIsGet(m_cfgEntry.Cnt) &&
         int64_t{QYSHData().UsedScratchCardCnt()} >= m_cfgEntry.Cnt;
}

// A box that cannot be claimed now, whether too early or already claimed, shows its contents
// instead. The page receives that event and places the pop-up by the box's x.
void QYSHBoxCumuPageItem::OnClickBox() {
  if (int64_t{QYSHData().UsedScratchCardCnt()} < m_cfgEntry.Cnt ||
      QYSHData().ScratchCardUseAwardEntryIsGet(m_cfgEntry.Cnt)) {
    if (auto* ui = GameEvent::Get<IQYSHUI>())
      ui->ShowShowQYSHGuaGuaLeBoxTip(m_cfgEntry.BootyList, PositionOf(*gameObject()).x);
    return;
  }
  QYSHNetMgr::Instance().ScratchCardCntAwardReq(static_cast<uint32_t>(m_cfgEntry.Cnt));
}

void QYSHBoxCumuPage::ScriptGenerator() {
  Bind(m_imgslider, "m_imgslider");
  Bind(m_rectBoxNode, "m_rectBoxNode");
  Bind(m_itemCntAward, "m_rectBoxNode/m_itemCntAward");
  Bind(m_textAllCount, "allNumNode/m_textAllCount");
  m_itemCntAward->SetActive(false);
}

void QYSHBoxCumuPage::RegisterEvent() {
  AddUIEvent(IQYSHUI_Event::OnQYSHGuaGuaLeDataChanged, &QYSHBoxCumuPage::UpdateCumuData);
}

// The boxes share the first 90 % of the row evenly, the last at 90 %.
void QYSHBoxCumuPage::OnCreate() {
  m_boxNodeWidth = SizeOf(*m_rectBoxNode).x;
  const auto& boxes = QYSHData().ScratchTicketCntCfg();
  // Makes one box per entry before the loop below indexes the list.
  AdjustIconNum(m_itemList, boxes.Size(), &m_rectBoxNode->GetTransform(), m_itemCntAward);
  size_t i = 0;
  for (const auto& [count, entry] : boxes) {
    QYSHBoxCumuPageItem& box = *m_itemList[i];
    box.SetEntry(entry);
    // With four boxes in a row 1000 wide they stand at 225, 450, 675 and 900, which matches the
    // positions FillFor gives for their counts.
    const float x = m_boxNodeWidth * kBoxRowShare * static_cast<float>(i + 1) / static_cast<float>(boxes.Size());
    auto& rect = engine::ui::RectTransform::Of(*box.gameObject());
    // Anchored to the middle of the left edge, so x is measured from there.
    rect.SetAnchors({0, 0.5f}, {0, 0.5f});
    rect.SetAnchoredPosition({x, 0});
    ++i;
  }
  UpdateCumuData();
}

// Maps the used count onto the bar so that it meets each box as its count is reached. The counts
// have to be in ascending order. For 10, 20 and 40 each box has a share of 0.3; 15 used lies
// halfway from the first to the second, so the fill is 0.3 * (1 + 0.5) = 0.45.
float QYSHBoxCumuPage::FillFor(uint32_t used, const std::vector<int32_t>& counts) {
  if (counts.empty()) return 0;
  const float share = kBoxRowShare / static_cast<float>(counts.size());
  const int64_t u = used;
  int64_t previous = 0;
  for (size_t i = 0; i < counts.size(); ++i) {
    const int64_t c = counts[i];
    // The first box not yet passed; a count exactly met ends here too, with the bar right at that
    // box.
    if (c >= u) {
      // The two are equal only when the first box needs 0 tickets and none is used; the test
      // avoids 0 / 0.
      const float inside = c == previous ? 1.0f : static_cast<float>(u - previous) / static_cast<float>(c - previous);
      return std::clamp(share * (static_cast<float>(i) + inside), 0.0f, 1.0f);
    }
    previous = c;
  }
  // Past the last box the rest fills over 20 tickets: with the last at 40, 50 used gives 0.9 + 0.5
  // * 0.1 = 0.95, and from 60 on the bar is full.
  if (u > previous + kLastTenthTickets) return 1;
  return std::clamp(share * static_cast<float>(counts.size()) +
                        static_cast<float>(u - previous) / static_cast<float>(kLastTenthTickets) * (1 - kBoxRowShare),
                    0.0f, 1.0f);
}

float QYSHBoxCumuPage::Fill() const { return m_imgslider->FillAmount(); }

void QYSHBoxCumuPage::UpdateCumuData() {
  std::vector<int32_t> counts;
  // The counts are read from the boxes themselves, so the bar follows the order in which they were
  // placed.
  for (QYSHBoxCumuPageItem* box : m_itemList) {
    box->RefreshState();
    counts.push_back(box->Entry().Cnt);
  }
  m_textAllCount->SetText(std::to_string(QYSHData().UsedScratchCardCnt()));
  m_imgslider->SetFillAmount(FillFor(QYSHData().UsedScratchCardCnt(), counts));
}

// ---- the box-reward pop-up

void QYSHScartchTicketBoxTipItem::ScriptGenerator() {
  Bind(m_tfIcon, "m_tfIcon");
  Bind(m_itemRewardItem, "m_tfIcon/m_itemRewardItem");
  Bind(m_textName, "infoNode/m_textName");
  Bind(m_textNum, "infoNode/m_textNum");
}

void QYSHScartchTicketBoxTipItem::SetItem(const net::CSBootyAwardItem& item) {
  // Made once per row and reused; if it cannot be made, the row is left as it was.
  if (m_RewardItem == nullptr) m_RewardItem = CreateWidget<RewardItemEx>(m_itemRewardItem);
  if (m_RewardItem == nullptr) return;
  const BootyBaseShowData show = BootyHelper::GetBaseShowData(item);
  m_RewardItem->InitItem(&show, false, false);
  m_RewardItem->SetCallBack({m_RewardItem, [item](RewardItemEx*) { RewardItemEquip::ClickItemFunc(nullptr, &item); }});
  m_textNum->SetText(lumo::Format("X{0}", item.AwardItemCnt));
  m_textName->SetText(show.ItemName);
  const engine::Color colour = UICommonCfg::GetQualityColor(show.Quality);
  m_textName->SetColor(colour);
  m_textNum->SetColor(colour);
}

void QYSHScartchTicketBoxTip::ScriptGenerator() {
  Bind(m_goPanel, "m_goPanel");
  Bind(m_tfContent, "m_goPanel/m_tfContent");
  Bind(m_itemBoxAward, "m_goPanel/m_tfContent/m_itemBoxAward");
  m_itemBoxAward->SetActive(false);
  // Closing only hides the pop-up; SetValue shows it again with new contents.
  OnClick("m_btnClosePanel", [this] { gameObject()->SetActive(false); });
}

float QYSHScartchTicketBoxTip::ClampX(float posX, size_t items) {
  // The right limit depends on the number of items; none, or four and more, get 160. An x of 200
  // becomes 23 with two items and 160 with five, while -400 becomes -320 for any number.
  const float most = items == 1 ? 135.0f : items == 2 ? 23.0f : items == 3 ? -87.0f : 160.0f;
  return std::clamp(posX, -320.0f, most);
}

void QYSHScartchTicketBoxTip::SetValue(const net::CSBootyAwardList& awards, float posX) {
  gameObject()->SetActive(true);
  FillList(luckWheelBoxTipItems, awards.AwardItem.size(), &m_tfContent->GetTransform(), m_itemBoxAward,
           [&](QYSHScartchTicketBoxTipItem& row, size_t i) { row.SetItem(awards.AwardItem[i]); });
  auto& rect = engine::ui::RectTransform::Of(*m_goPanel);
  // Only x follows the box; the height set in the layout stays.
  rect.SetAnchoredPosition({ClampX(posX, awards.AwardItem.size()), rect.AnchoredPosition().y});
}

// ---- the page

void QYSHScartchTicketPage::ScriptGenerator() {
  const std::string page = "m_contentPage/";
  const std::string tickets = page + "ScratchTicket/";
  Bind(m_itemAward, page + "m_itemAward");
  Bind(m_scrollLeftAward, page + "m_scrollLeftAward");
  Bind(m_tfLeftAwardNode, page + "m_scrollLeftAward/view/m_tfLeftAwardNode");
  Bind(m_textSTHint, tickets + "m_textSTHint");
  Bind(m_textSTNum, tickets + "STBottom/m_textSTNum");
  Bind(m_tfRedNode, tickets + "STBottom/m_btnGetST/m_tfRedNode");
  Bind(m_btnSTCloseArea, tickets + "m_btnSTCloseArea");
  Bind(m_tfSTContnetNode, tickets + "m_tfSTContnetNode");
  Bind(m_itemST, tickets + "m_tfSTContnetNode/m_itemST");
  Bind(m_goNullBG, page + "m_goNullBG");
  m_itemAward->SetActive(false);
  m_itemST->SetActive(false);
  m_btnSTCloseArea->SetActive(false);
  OnClick(tickets + "STBottom/m_btnOneKey", &QYSHScartchTicketPage::OnOneKey);
  OnClick(tickets + "STBottom/m_btnGetST", [] {
    if (auto* ui = GameEvent::Get<IQYSHUI>()) ui->ShowCumulativeRechargeUI();
  });
  OnClick(tickets + "m_btnSTCloseArea", &QYSHScartchTicketPage::OnCloseArea);
}

void QYSHScartchTicketPage::BindMemberProperty() {
  OnClick("m_contentPage/ScratchTicket/STBottom/m_textSTNum", &QYSHScartchTicketPage::OnTicketIcon);
}

void QYSHScartchTicketPage::RegisterEvent() {
  AddUIEvent(IQYSHUI_Event::OnQYSHGuaGuaLeAwardDataChanged, &QYSHScartchTicketPage::OnAwardDataChanged);
  AddUIEvent(IQYSHUI_Event::OnQYSHGuaGuaLeCheckCurrIsAwardShow, &QYSHScartchTicketPage::OnCheckCurrIsAwardShow);
  AddUIEvent(IQYSHUI_Event::ShowShowQYSHGuaGuaLeBoxTip, &QYSHScartchTicketPage::OnShowBoxTip);
  AddUIEvent(IQYSHUI_Event::OnQYSHGuaGuaLeDataChanged, &QYSHScartchTicketPage::OnDataChanged);
  AddUIEvent(IActorLogicEvent_Event::OnMainPlayerEquipChange, &QYSHScartchTicketPage::UpdateScartchTicketNum);
}

void QYSHScartchTicketPage::OnCreate() {
  UIEffectGo* red = UIEffectHelper::CreateUIEffectGoById(UIEffectHelper::kRedPointEffect, &m_tfRedNode->GetTransform());
  if (UIEffectHelper::IsAlive(red)) AddUIEffect(red);
  AdjustIconNum(m_stItems, kSlots, &m_tfSTContnetNode->GetTransform(), m_itemST);
  // A ticket's index equals its place in m_stItems, and the code below goes from slot to ticket
  // and back on that basis.
  for (uint32_t i = 0; i < kSlots; ++i) m_stItems[i]->SetIndex(i);
  m_boxTipPage = CreateWidget<QYSHScartchTicketBoxTip>("m_contentPage/m_itemBoxInfo", false);
  m_qyshBoxCumuPage = CreateWidget<QYSHBoxCumuPage>("m_contentPage/m_itemCntAwardPage");
  ShowsScartchTicketAllAward();
  ShowPayHint();
  m_tfRedNode->SetActive(QYSHData().CheckGuaGuaLeCumulativeRechargeRedPoint());
  // Comes after the tickets are made, as it decides which of them show.
  UpdateScartchTicketNum();
}

// Awards not yet shown are dropped with the page, so they do not turn up on its next opening. The
// ticket timers are killed by the tickets themselves.
void QYSHScartchTicketPage::OnDestroy() {
  QYSHData().ClearAllScratchTicketShowAward();
  KillTimer(m_maskTime);
  KillTimer(m_oneKeyTime);
}

// UpdateScartchTicketNum raises the event handled here, so calling it from this method would loop.
void QYSHScartchTicketPage::OnDataChanged() {
  ShowsScartchTicketAllAward();
  ShowPayHint();
  m_tfRedNode->SetActive(QYSHData().CheckGuaGuaLeCumulativeRechargeRedPoint());
}

// The count is stored first because UpdateCardShow compares against it; the event then lets the
// boxes and other listeners refresh.
void QYSHScartchTicketPage::UpdateScartchTicketNum() {
  currScartchtIicketNum = HeldTickets();
  m_textSTNum->SetText(std::to_string(currScartchtIicketNum));
  UpdateCardShow();
  if (auto* ui = GameEvent::Get<IQYSHUI>()) ui->OnQYSHGuaGuaLeDataChanged();
}

// Fresh tickets show as far as tickets are held; tickets being scratched keep their visibility.
void QYSHScartchTicketPage::UpdateCardShow() {
  // Counts only the fresh tickets. With one ticket held and slot 0 being scratched, slot 1 is the
  // first fresh one and shows, while slot 2 is the second and hides.
  uint32_t k = 0;
  for (QYSHScratchTicketItem* ticket : m_stItems) {
    if (ticket->CoverState() != UIEraseMaskStateEnum::ToBeStarted ||
        QYSHData().CheckCurrScratchTicketIsStart(ticket->Index())) {
      continue;
    }
    ++k;
    ticket->gameObject()->SetActive(k <= currScartchtIicketNum);
  }
  const bool anyShown = std::any_of(m_stItems.begin(), m_stItems.end(),
                                    [](const QYSHScratchTicketItem* t) { return t->gameObject()->ActiveSelf(); });
  // The empty background stands in when no slot is visible.
  m_goNullBG->SetActive(!anyShown);
}

void QYSHScartchTicketPage::ShowsScartchTicketAllAward() {
  std::vector<net::CSBootyAwardItem> prizes;
  // The list joins the awards of all cards of type 1, in the order of the card table; a prize on
  // two cards appears twice.
  for (const auto& [id, card] : QYSHData().ScratchCardsById()) {
    if (card.CardType == 1)
      prizes.insert(prizes.end(), card.BootyList.AwardItem.begin(), card.BootyList.AwardItem.end());
  }
  FillList(m_rewardItems, prizes.size(), &m_tfLeftAwardNode->GetTransform(), m_itemAward,
           [&](QYSHScartchTicketItem& icon, size_t i) {
             icon.SetValue(prizes[i], m_scrollLeftAward);
             icon.SetItemScale(RewardItemScaleType::Other, kSymbolScale);
           });
}

// A pair or three different symbols pay their card's own consolation, which no symbol on the face shows: the hint
// names it. Without both consolation cards the template's hint stays.
void QYSHScartchTicketPage::ShowPayHint() {
  const std::string pair = PayOfCardType(QYSHDataMgr::kPairCard);
  const std::string mixed = PayOfCardType(QYSHDataMgr::kMixedCard);
  if (pair.empty() || mixed.empty()) return;
  m_textSTHint->SetText(TextConfigMgr::Instance().GetText(TextDefine::ID_LABEL_QYSH_SCRATCH_PAYS, {pair, mixed}));
}

void QYSHScartchTicketPage::OnAwardDataChanged(uint32_t index, uint32_t cardId, bool isOneKey) {
  m_btnSTCloseArea->SetActive(true);
  // The three seconds start again with each card; a timer left from an earlier one would hide the
  // area too soon.
  KillTimer(m_maskTime);
  m_maskTime = AddTimerCb(kCloseAreaSeconds, {this, [this] { m_btnSTCloseArea->SetActive(false); }});
  if (!isOneKey) {
    if (index < m_stItems.size()) m_stItems[index]->TakeCard(cardId, false);
    return;
  }
  // A one-key answer is not read from index and cardId: each slot's card comes from the shared
  // data, where id 0 means that the slot got none.
  for (QYSHScratchTicketItem* ticket : m_stItems) {
    const uint32_t id = QYSHData().GetScratchTicketShowAwardID(ticket->Index());
    if (id == 0) continue;
    // TakeCard comes before the cover is hidden, so the ticket is already marked as one-key if
    // hiding it reports the scratch as finished.
    ticket->TakeCard(id, true);
    ticket->HideCover();
  }
  KillTimer(m_oneKeyTime);
  // One delay for the whole draw; a repeated answer restarts it.
  m_oneKeyTime = AddTimer(kRevealDelay, &QYSHScartchTicketPage::ShowOneKeyReward);
}

void QYSHScartchTicketPage::ShowOneKeyReward() {
  // Shows the awards of all slots together. On closing they are all cleared before the check runs,
  // so it finds no ticket to open a window for.
  OpenRewardWindow(QYSHData().GetScratchTicketShowAwardList(), {this, [] {
                                                                  QYSHData().ClearAllScratchTicketShowAward();
                                                                  if (auto* ui = GameEvent::Get<IQYSHUI>())
                                                                    ui->OnQYSHGuaGuaLeCheckCurrIsAwardShow();
                                                                }});
  for (QYSHScratchTicketItem* ticket : m_stItems) ticket->RestoreCover();
}

// Reveals every partly scratched ticket at once; their reward windows then follow one another.
void QYSHScartchTicketPage::OnCloseArea() {
  if (QYSHData().CurrAward().Empty()) return;
  for (const auto& [slot, card] : QYSHData().CurrAward()) {
    // Untouched and fully scratched tickets are left alone, and the slot is tested against the
    // list before it is used as an index.
    if (slot >= m_stItems.size() || m_stItems[slot]->CoverState() != UIEraseMaskStateEnum::NotFinished) continue;
    // Taken off the one-key mark, so that the ticket goes on to open its own window.
    m_stItems[slot]->SetOneKey(false);
    m_stItems[slot]->HideCover();
  }
  if (auto* ui = GameEvent::Get<IQYSHUI>()) ui->OnQYSHGuaGuaLeCheckCurrIsAwardShow();
}

void QYSHScartchTicketPage::OnCheckCurrIsAwardShow() {
  // With no award left there is nothing to reveal at once, so the area goes without waiting for
  // its timer.
  if (QYSHData().CurrAward().Empty()) {
    KillTimer(m_maskTime);
    m_btnSTCloseArea->SetActive(false);
  }
  // Starts just one finished ticket. If slots 0 and 2 are finished, slot 0 opens first; closing
  // its window clears it and raises this check again, which then finds slot 2.
  for (const auto& [slot, card] : QYSHData().CurrAward()) {
    if (slot < m_stItems.size() && m_stItems[slot]->CoverState() == UIEraseMaskStateEnum::Finished) {
      m_stItems[slot]->OverAction();
      break;
    }
  }
  UpdateCardShow();
}

void QYSHScartchTicketPage::OnShowBoxTip(const net::CSBootyAwardList& awards, float posX) {
  if (m_boxTipPage != nullptr) m_boxTipPage->SetValue(awards, posX);
}

void QYSHScartchTicketPage::OnOneKey() {
  // The scratch still out keeps the slots it answers for.
  if (QYSHNetMgr::Instance().ScratchOut()) return;
  // Marks the draw as one for all slots before the request goes out, just as a single scratch
  // notes its slot.
  QYSHData().SetCurrUseIndex(QYSHDataMgr::kAllSlots);
  // A reference to the shared list, so it is emptied of the last draw and refilled with the slots
  // now visible.
  std::vector<uint32_t>& slots = QYSHData().CurrUseIndexs();
  slots.clear();
  for (QYSHScratchTicketItem* ticket : m_stItems) {
    if (ticket->gameObject()->ActiveSelf()) slots.push_back(ticket->Index());
  }
  if (currScartchtIicketNum == 0) {
    UIManager::ShowTipMsg(TextDefine::LabelId21180309);
    return;
  }
  // Holding 2 tickets asks for 2, holding 30 asks for 3.
  QYSHNetMgr::Instance().UseScratchCardReq(std::min(currScartchtIicketNum, kSlots));
}

void QYSHScartchTicketPage::OnTicketIcon() {
  // The details show the held count as of the last UpdateScartchTicketNum.
  const BootyBaseShowData show =
      BootyHelper::GetBaseShowData(static_cast<int32_t>(QYSHData().TicketItemId()),
                                   static_cast<int32_t>(currScartchtIicketNum), RewardIconWidget::kGoods);
  RewardItemEquip::SimpleClickBootyFunc(show, -600);
}

}  // namespace LumoGame
