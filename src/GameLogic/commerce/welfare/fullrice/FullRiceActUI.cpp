/*
 * Draws the charge board with its day columns, row boxes, big award, award tip and countdown, and
 * sends the claim requests. The widgets read everything from the shared FullRiceActData, and
 * either server push redraws the whole window. A tap checks the board again, then either requests
 * the claim or shows what the award contains. Box and big award tips travel as an event to the
 * window, which owns the single tip panel. A claim changes nothing locally; the new state shows
 * after the next push.
 */
#include "GameLogic/commerce/welfare/fullrice/FullRiceActUI.h"

#include <algorithm>

#include "Engine/scene/Node.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Layout.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Text.h"
#include "GameLogic/activities/activity/ActivityDataMgr.h"
#include "GameLogic/activities/lottery/vault/XianJunBaoKuCumuPage.h"
#include "GameLogic/commerce/welfare/WelfareDataMgr.h"
#include "GameLogic/commerce/welfare/WelfareNetMgr.h"
#include "GameLogic/framework/commonui/CommonRuleUI.h"
#include "GameLogic/framework/commonui/reward/BootyHelper.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/core/TimeUtil.h"
#include "GameLogic/framework/core/ZLogger.h"
#include "GameLogic/framework/events/IFullRiceUI.h"
#include "GameLogic/framework/events/IShopUI.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/framework/ui/effect/UIEffectHelper.h"
#include "GameLogic/framework/ui/sprite/UISpriteHelper.h"
#include "GameLogic/framework/ui/widget/reward/RewardItemEquip.h"
#include "GameLogic/framework/ui/widget/reward/RewardItemNew.h"

namespace LumoGame {

using ResDef::TextDefine;

namespace {

constexpr int32_t kRiceFullActivity = 77;
// Measures for PanelX, in the local space of the tip widget.
constexpr float kTipEdge = 160;
constexpr float kTipReach = 280;
constexpr float kTipLineWidth = 60;

// The single source for all widgets below, so a redraw after a push needs no data handed down from
// the window.
FullRiceActData& Board() { return WelfareDataMgr::Instance().FullRiceAct(); }

// Reaching the target already counts as matched: 2 of 3 takes the first text, 3 of 3 the second.
std::string ProgressText(uint32_t current, uint32_t target) {
  return G::R(current < target ? TextDefine::ID_LABEL_FULL_RICE_ACT_CHARGE_PROGRESS_NOT_MATCH
                               : TextDefine::ID_LABEL_FULLRICE_ACT_CHARGE_PROGRESS_MATCH,
              current, target);
}

glm::vec3 WorldPosition(const UIWindowWidget& widget) {
  const auto p = widget.gameObject()->GetTransform().Position();
  return {p.x, p.y, p.z};
}

// The tip is requested by event because the tapped widget has no link to the panel; FullRiceActUI
// receives it and passes it on.
void ShowBoxTip(const net::CSBootyAwardList& list, const UIWindowWidget& at) {
  GameEvent::Get<IFullRiceUI>()->OnClickCellItem(list, WorldPosition(at));
}

// A missing box or missing data is drawn as progress 0 and unclaimed. The target is always the box
// target of 3, and the caller decides on red because columns and rows have their own checks.
void RefreshBox(FullRiceTaskItem& item, const net::CSRiceFullCumuCellCfgEntry* box, bool red) {
  const auto* data = box == nullptr ? nullptr : Board().GetTaskDataEntry(box->NOID);
  item.RefreshItem(box == nullptr ? std::string() : box->BoxIcon, data == nullptr ? 0 : data->Progress,
                   FullRiceActData::kBoxTarget, red, data != nullptr && data->IsReward == 1);
}

}  // namespace

// ---- FullRiceTaskItem ----

void FullRiceTaskItem::ScriptGenerator() {
  // The background sits on the widget's own node and may be absent, which is why RefreshItem tests
  // it for null.
  m_imgItemBg = gameObject()->GetComponent<engine::ui::Image>();
  Bind(m_imgBox, "m_imgBox");
  Bind(m_goGetReward, "m_goGetReward");
  Bind(m_textProgressTip, "m_textProgressTip");
  Bind(m_textProgress, "m_textProgress");
  Bind(m_goAwardHighlight, "m_goAwardHighlight");
  Bind(m_goRedPoint, "m_goRedPoint");
}

void FullRiceTaskItem::RefreshItem(const std::string& boxIcon, uint32_t current, uint32_t target, bool isRed,
                                   bool isRewarded) {
  // RefreshItem runs on every push, so the effect is created once; otherwise another copy would be
  // added to the red point each time.
  if (!m_effectMade) {
    m_effectMade = true;
    UIEffectHelper::CreateUIEffectGoById(UIEffectHelper::kRedPointEffect, &m_goRedPoint->GetTransform());
  }
  m_textProgress->SetText(ProgressText(current, target));
  m_goAwardHighlight->SetActive(isRed);
  m_goRedPoint->SetActive(isRed);
  if (m_imgItemBg != nullptr) {
    UISpriteHelper::Instance().SetSprite(*m_imgItemBg, isRed ? "ghzy_frame_wpk_pre" : "ghzy_frame_wpk_nor2");
  }
  m_goGetReward->SetActive(isRewarded);
  // An empty icon name leaves the previous sprite in place.
  if (!boxIcon.empty()) UISpriteHelper::Instance().SetSprite(*m_imgBox, boxIcon);
}

// ---- FullRiceCellItem ----

void FullRiceCellItem::ScriptGenerator() {
  Bind(m_imgCellBg, "m_imgCellBg");
  Bind(m_itemReward, "m_itemReward");
  Bind(m_goAwardHighlight, "m_goAwardHighlight");
  Bind(m_goGray, "m_goGray");
  Bind(m_goReceived, "m_goReceived");
  Bind(m_textProgress, "m_textProgress");
  // The reward's own button is turned off because the tap belongs to the whole cell, whose handler
  // chooses between claiming and showing the award.
  m_itemReward->EnableDefaultButton(false);
}

// The cell's charge is its column's day charge, and a later day's cell waits for its day.
void FullRiceCellItem::Init(const net::CSRiceFullBaseCfgEntry& cell) {
  const FullRiceActData& board = Board();
  const uint32_t charge = board.DayCharge(cell.ColPos);
  m_claimed = board.CheckOneDayCellIsRewarded(cell.Day, cell.CellID);
  // Claimed wins over claimable. For a cell needing 60, a charge of 50 leaves it grey, and 60
  // makes it claimable once CurDay has reached the cell's day.
  m_claimable = !m_claimed && charge >= cell.NeedCharge && board.CurDay >= cell.Day;
  m_goReceived->SetActive(m_claimed);
  m_goAwardHighlight->SetActive(m_claimable);
  // Received, highlighted and grey exclude each other, so exactly one of the three is shown.
  m_goGray->SetActive(!m_claimed && !m_claimable);
  // Only the first award of the list is displayed; a cell without awards keeps whatever its reward
  // widget showed before.
  if (!cell.BootyList.AwardItem.empty()) {
    const BootyBaseShowData show = BootyHelper::GetBaseShowData(cell.BootyList.AwardItem.front());
    m_itemReward->InitItem(&show, m_claimable, false);
  }
  // The charge is capped at the cell's need, so 100 against 60 reads 60 of 60 instead of
  // overshooting.
  m_textProgress->SetText(ProgressText(std::min(charge, cell.NeedCharge), cell.NeedCharge));
}

// ---- FullRiceDayItem ----

void FullRiceDayItem::ScriptGenerator() {
  Bind(m_imgTitle, "m_imgTitle");
  Bind(m_textDayNo, "m_textDayNo");
  Bind(m_tfCellRoot, "m_tfCellRoot");
  Bind(m_itemCell, "m_tfCellRoot/m_itemCell");
  m_itemCell->SetActive(false);
  Bind(m_tfProgressAwardNode, "m_tfProgressAwardNode");
  Bind(m_itemSlotTaskTemp, "m_tfProgressAwardNode/m_itemSlotTaskTemp");
  m_itemSlotTaskTemp->SetActive(false);
}

void FullRiceDayItem::RefreshItem(uint32_t day) {
  // Stored for the box's click handler, which finds its configuration by day at the time of the
  // tap.
  m_day = day;
  // The two title pictures alternate: days 1 and 3 share the first, day 2 has the second.
  UISpriteHelper::Instance().SetSprite(*m_imgTitle, day % 2 == 1 ? "ghzy_img_day1" : "ghzy_img_day2");
  // The number word is found by adding the day to ID_LABEL_ZERO, so day 2 uses the id two places
  // after it. This requires the number labels to have consecutive ids.
  m_textDayNo->SetText(
      G::R(TextDefine::ID_LABEL_COMM_DAY_NO,
           G::R(static_cast<TextDefine>(static_cast<int32_t>(TextDefine::ID_LABEL_ZERO) + static_cast<int32_t>(day)))));
  const auto* cells = Board().GetDayBaseCfgList(day);
  // Without a configuration for the day, only the title is updated; the cells and the column box
  // stay as they were.
  if (cells == nullptr) {
    ZLogger::Warning("FullRiceCfg error, can not find day: {0}", day);
    return;
  }
  FillList(m_cells, cells->size(), &m_tfCellRoot->GetTransform(), m_itemCell, [&](FullRiceCellItem& item, size_t i) {
    // The cell is copied because the click handler outlives this call, while a new configuration
    // push rebuilds the vector it came from.
    const net::CSRiceFullBaseCfgEntry cell = (*cells)[i];
    item.Init(cell);
    item.BindClickEvent([this, cell](FullRiceCellItem&) { OnClickCellItem(cell); });
  });
  // The column box is created once and its handler is bound once. That is enough because the
  // handler captures no box, unlike the cells above.
  if (m_slotTask == nullptr) {
    m_slotTask = CreateWidgetByPrefab<FullRiceTaskItem>(*m_itemSlotTaskTemp, &m_tfProgressAwardNode->GetTransform());
    m_slotTask->BindClickEvent([this](FullRiceTaskItem&) { OnClickSlotTaskItem(); });
  }
  const auto* box = Board().GetOneDaySlotTaskCfg(day);
  // A column without a configured box hides the widget, which also covers a box that a later push
  // no longer contains.
  m_slotTask->gameObject()->SetActive(box != nullptr);
  if (box != nullptr) RefreshBox(*m_slotTask, box, Board().CheckOneColumnCanGetAward(*box));
}

void FullRiceDayItem::OnClickCellItem(const net::CSRiceFullBaseCfgEntry& cell) {
  const FullRiceActData& board = Board();
  // The claim conditions are read from the board at the tap, not from the drawn state. All three
  // must hold: unclaimed, day reached, charge sufficient.
  if (!board.CheckOneDayCellIsRewarded(cell.Day, cell.CellID) && board.CurDay >= cell.Day &&
      board.DayCharge(cell.Day) >= cell.NeedCharge) {
    WelfareNetMgr::Instance().RiceFullActCellReq(cell.CellID);
    return;
  }
  if (cell.BootyList.AwardItem.empty()) return;
  // A cell that can't be claimed, whether already received or still locked, shows the details of
  // its first award instead.
  RewardItemEquip::SimpleClickBootyFunc(BootyHelper::GetBaseShowData(cell.BootyList.AwardItem.front()));
}

void FullRiceDayItem::OnClickSlotTaskItem() {
  const auto* box = Board().GetOneDaySlotTaskCfg(m_day);
  if (box == nullptr) return;
  // A claimable box sends its request and shows no tip; in every other state the tap lists the
  // contents beside the box.
  if (Board().CheckOneColumnCanGetAward(*box)) {
    WelfareNetMgr::Instance().RiceFullActCumuBoxReq(box->NOID);
    return;
  }
  ShowBoxTip(box->BootyList, *m_slotTask);
}

// ---- FullRiceDayPanelWidget ----

void FullRiceDayPanelWidget::ScriptGenerator() {
  Bind(m_textCurDay, "Image/m_textCurDay");
  Bind(m_tfDayRoot, "m_tfDayRoot");
  Bind(m_itemDay, "m_tfDayRoot/m_itemDay");
  // This node and the row box below are templates for FillList and stay hidden themselves.
  m_itemDay->SetActive(false);
  Bind(m_tfDayTaskRoot, "dayAwardNode/m_tfDayTaskRoot");
  Bind(m_itemDayTaskTemp, "dayAwardNode/m_tfDayTaskRoot/m_itemDayTaskTemp");
  m_itemDayTaskTemp->SetActive(false);
  // The button's node is kept as well as its click, because OnClickBigAward places the tip at its
  // position.
  Bind(m_btnBigAward, "dayAwardNode/award/m_btnBigAward");
  Bind(m_imgBigRewardBg, "dayAwardNode/award/m_btnBigAward/m_imgBigRewardBg");
  Bind(m_goReceived, "dayAwardNode/award/m_btnBigAward/m_goReceived");
  Bind(m_textTotalSlotCnt, "dayAwardNode/award/m_btnBigAward/m_textTotalSlotCnt");
  Bind(m_goAwardHighlight, "dayAwardNode/award/m_btnBigAward/m_goAwardHighlight");
  Bind(m_goBigAwardRed, "dayAwardNode/award/m_btnBigAward/m_goBigAwardRed");
  OnClick("dayAwardNode/award/m_btnBigAward", &FullRiceDayPanelWidget::OnClickBigAward);
}

void FullRiceDayPanelWidget::RefreshAll() {
  m_textCurDay->SetText(G::R(TextDefine::ID_LABEL_COMM_CUR_DAY_NO, Board().CurDay));
  RefreshDays();
  RefreshRowBoxes();
  RefreshBigAward();
}

void FullRiceDayPanelWidget::RefreshDays() {
  // The index starts at 0 and days at 1, so the three columns show days 1 to 3. Day 0 is left out,
  // as its cell is the big award.
  FillList(m_days, FullRiceActData::kDays, &m_tfDayRoot->GetTransform(), m_itemDay,
           [](FullRiceDayItem& item, size_t i) { item.RefreshItem(static_cast<uint32_t>(i + 1)); });
}

void FullRiceDayPanelWidget::RefreshRowBoxes() {
  // FillList works by index, so the map is first copied to a vector. Map order puts the boxes in
  // ascending row order.
  std::vector<net::CSRiceFullCumuCellCfgEntry> boxes;
  for (const auto& [row, box] : Board().DayTaskCfgDic()) boxes.push_back(box);
  FillList(m_rowBoxes, boxes.size(), &m_tfDayTaskRoot->GetTransform(), m_itemDayTaskTemp,
           [&](FullRiceTaskItem& item, size_t i) {
             // The handler keeps this copy, since both the vector and the board's map entry may be
             // gone when the tap comes. The pointer given to RefreshBox is used only within that
             // call.
             const net::CSRiceFullCumuCellCfgEntry box = boxes[i];
             RefreshBox(item, &box, Board().CheckOneRowCanGetAward(box));
             // The tapped widget is passed along so that the tip appears at the box that was
             // touched.
             item.BindClickEvent([this, box](FullRiceTaskItem& tapped) { OnClickDayTaskItem(box, tapped); });
           });
  // Forces the layout to be computed now, so the boxes have their final places without waiting for
  // the regular layout pass.
  engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(engine::ui::RectTransform::Of(*m_tfDayTaskRoot));
}

// The text follows only the cell count, while the highlight also accepts the charge threshold.
// With 5 of 9 cells and the total charge reached, the text reads as not matched and the award is
// still claimable.
void FullRiceDayPanelWidget::RefreshBigAward() {
  const FullRiceActData& board = Board();
  const TextDefine text = board.TotalFinCell < FullRiceActData::kBigAwardCells
                              ? TextDefine::ID_LABEL_FULL_RICE_ACT_CHARGE_PROGRESS_NOT_MATCH
                              : TextDefine::ID_LABEL_FULLRICE_ACT_CHARGE_PROGRESS_MATCH;
  m_textTotalSlotCnt->SetText(G::R(text, board.TotalFinCell, FullRiceActData::kBigAwardCells));
  m_goReceived->SetActive(board.IsGetBigAward);
  const bool can = board.CheckCanGetBigAward();
  m_goBigAwardRed->SetActive(can);
  m_goAwardHighlight->SetActive(can);
  UISpriteHelper::Instance().SetSprite(*m_imgBigRewardBg, "jhsd_jiangli02");
  // As with the boxes, the effect is added only on the first refresh.
  if (!m_effectMade) {
    m_effectMade = true;
    UIEffectHelper::CreateUIEffectGoById(UIEffectHelper::kRedPointEffect, &m_goBigAwardRed->GetTransform());
  }
}

void FullRiceDayPanelWidget::OnClickDayTaskItem(const net::CSRiceFullCumuCellCfgEntry& box, FullRiceTaskItem& item) {
  // The box is the copy from the last refresh, but its claim state is looked up anew through its
  // NOID.
  if (Board().CheckOneRowCanGetAward(box)) {
    WelfareNetMgr::Instance().RiceFullActCumuBoxReq(box.NOID);
    return;
  }
  ShowBoxTip(box.BootyList, item);
}

void FullRiceDayPanelWidget::OnClickBigAward() {
  const auto* cell = Board().GetBigAwardCellCfg();
  if (cell == nullptr) return;
  if (!Board().IsGetBigAward && Board().CheckCanGetBigAward()) {
    // The big award is configured as a cell, so it is claimed with the cell request and not with
    // the box request.
    WelfareNetMgr::Instance().RiceFullActCellReq(cell->CellID);
    return;
  }
  const auto p = m_btnBigAward->GetTransform().Position();
  GameEvent::Get<IFullRiceUI>()->OnClickCellItem(cell->BootyList, {p.x, p.y, p.z});
}

// ---- FullRiceBoxInfo ----

void FullRiceBoxInfo::ScriptGenerator() {
  Bind(m_goPanel, "m_goPanel");
  Bind(m_tfContent, "m_goPanel/m_tfContent");
  Bind(m_itemBoxAward, "m_goPanel/m_tfContent/m_itemBoxAward");
  m_itemBoxAward->SetActive(false);
  // Closing only hides the widget; SetValue shows the same one again at the next tap.
  OnClick("m_btnClosePanel", [this] { gameObject()->SetActive(false); });
}

// Between the edges x is unchanged. From 160 outwards the panel is moved inwards, further with
// more lines: x 200 with 2 awards gives 280 - 120 = 160, with 3 awards 100. On the left, x -200
// with 2 awards gives -160.
float FullRiceBoxInfo::PanelX(float x, size_t count) {
  const float n = static_cast<float>(count);
  if (x >= kTipEdge) x = kTipReach - kTipLineWidth * n;
  if (x <= -kTipEdge) x = kTipLineWidth * n - kTipReach;
  return x;
}

// One line per award, the vault's box-tip row with its colour on.
void FullRiceBoxInfo::SetValue(const net::CSBootyAwardList& list, const glm::vec3& position) {
  // The widget may have been hidden by its close button, so it is switched on for each tip.
  gameObject()->SetActive(true);
  const auto& awards = list.AwardItem;
  FillList(m_lines, awards.size(), &m_tfContent->GetTransform(), m_itemBoxAward,
           [&](XianJunBaoKuUIBoxTipItem& line, size_t i) { line.SetValue(awards[i], true); });
  // The event carries a world position, while PanelX and the panel's placement work in this
  // widget's local space. The panel is set 10 units above the tapped point.
  const auto local = gameObject()->GetTransform().InverseTransformPoint({position.x, position.y, position.z});
  m_goPanel->GetTransform().SetLocalPosition({PanelX(local.x, awards.size()), local.y + 10, 0});
}

// ---- FullRiceActUI ----

void FullRiceActUI::ScriptGenerator() {
  Bind(m_textLeftTime, "m_rectContainer/bgNode/Imagebg/m_textLeftTime");
  Bind(m_textTotalChargeCnt, "m_rectContainer/BottomNode/m_textTotalChargeCnt");
  OnClick("m_rectContainer/bgNode/Imagebg/m_btnClose", &FullRiceActUI::Close);
  OnClick("m_rectContainer/bgNode/Imagebg/m_btnRule", &FullRiceActUI::OnClickRule);
  OnClick("m_rectContainer/BottomNode/m_btnCharge", &FullRiceActUI::OnClickCharge);
  m_panel = CreateWidget<FullRiceDayPanelWidget>("m_rectContainer/m_itemPanelWidget");
  m_boxInfo = CreateWidget<FullRiceBoxInfo>("m_rectContainer/m_itemBoxInfo", false);
}

void FullRiceActUI::RegisterEvent() {
  // Configuration and progress arrive as separate pushes and every part of the view needs both, so
  // each of them triggers the full redraw.
  AddUIEvent(IFullRiceUI_Event::UpdateActCfg, &FullRiceActUI::RefreshAll);
  AddUIEvent(IFullRiceUI_Event::UpdateActData, &FullRiceActUI::RefreshAll);
  AddUIEvent(IFullRiceUI_Event::OnClickCellItem, &FullRiceActUI::OnClickCellItem);
}

void FullRiceActUI::OnCreate() {
  // Opening the window turns the new-activity hint off; the flag stays off until the board is
  // cleared.
  Board().SetNewActRed(false);
  RefreshAll();
}

// The timer calls a member of this window, so it must not outlive it.
void FullRiceActUI::OnDestroy() { GameTimerMgr::Instance().DestroyTimer(m_timer); }

void FullRiceActUI::RefreshAll() {
  RefreshTime();
  if (m_panel != nullptr) m_panel->RefreshAll();
  const FullRiceActData& board = Board();
  const auto* bigAward = board.GetBigAwardCellCfg();
  // Without a configured big award the need is 0, no charge is below that, and the text for a
  // reached total is used.
  const uint32_t need = bigAward == nullptr ? 0 : bigAward->NeedCharge;
  const TextDefine text = board.TotalCharge < need ? TextDefine::ID_LABEL_FULLRICE_ACT_TOTAL_CHARGE
                                                   : TextDefine::ID_LABEL_FULLRICE_ACT_TOTAL_CHARGE_ALL;
  m_textTotalChargeCnt->SetText(G::R(text, board.TotalCharge, need));
}

void FullRiceActUI::RefreshTime() {
  const auto* entry = ActivityDataMgr::Instance().GetActivityEntry(kRiceFullActivity);
  // Without an activity entry the label and any running countdown are left alone.
  if (entry == nullptr) return;
  // The remaining time is taken from the server clock at every refresh, which corrects any drift
  // of the local countdown.
  m_leftTime = static_cast<int64_t>(entry->EndTime) - TimeUtil::GetServerSeconds();
  ShowLeftTime();
  // Refreshes come repeatedly, so a timer is added only when none exists; two timers would count
  // down two seconds per second. An activity that is already over gets no timer.
  if (m_leftTime > 0 && GameTimer::IsNull(m_timer)) m_timer = AddLoopTimer(1, &FullRiceActUI::OnTimer);
}

void FullRiceActUI::OnTimer() {
  // Between refreshes the time is counted down locally by one per tick. The label is drawn before
  // the stop test, so the last tick, from 1 to 0, still switches it to the ended text.
  m_leftTime -= 1;
  ShowLeftTime();
  if (m_leftTime <= 0) GameTimerMgr::Instance().DestroyTimer(m_timer);
}

void FullRiceActUI::ShowLeftTime() {
  // Zero already counts as ended, matching the conditions that start and stop the timer.
  if (m_leftTime <= 0) {
    m_textLeftTime->SetText(G::R(TextDefine::ID_LABEL_WELFARE_ACTIVE_TIME_END));
    return;
  }
  m_textLeftTime->SetText(
      G::R(TextDefine::ID_LABEL_COMM_ACT_LEFT_TIME,
           TimeUtil::GetFormatTime(static_cast<double>(m_leftTime), FormatTimeType::ChineseDayHourMinSecType, " : ")));
}

// Receives the tips requested by the boxes and the big award, with the world position of the
// tapped widget.
void FullRiceActUI::OnClickCellItem(const net::CSBootyAwardList& list, glm::vec3 position) {
  if (m_boxInfo != nullptr) m_boxInfo->SetValue(list, position);
}

void FullRiceActUI::OnClickRule() {
  // The window is delivered by callback, so its text can be set only there, and only if a window
  // was created.
  UISys::Mgr().ShowWindowAsync<CommonRuleUI>([](CommonRuleUI* window) {
    if (window != nullptr) window->InitContent(G::R(TextDefine::ID_LABEL_FULLRICE_ACT_RULT));
  });
}

// The shop is reached by event, so this window stays open and learns of a new charge through the
// next progress push.
void FullRiceActUI::OnClickCharge() { GameEvent::Get<IShopUI>()->ShowQuickBuyUI(); }

}  // namespace LumoGame
