/*
 * Draws the carnival window from the data manager and sends the role's claims and purchases to the
 * server. Choosing a day builds its task tabs, choosing a tab builds the sorted sub-task rows, and
 * the chests along the progress bar show the count awards. Widgets keep IDs and copies of
 * configuration and look progress up in the data manager again on each refresh. Clicks change no
 * progress locally; the window redraws on data events. Chests must be built before their state and
 * the bar are updated, because both use the lists made with them.
 */
#include "GameLogic/commerce/welfare/carnival/SevenDayHappyUI.h"

#include <algorithm>
#include <string>

#include "Engine/scene/Node.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Layout.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Selectable.h"
#include "Engine/ui/Text.h"
#include "GameLogic/commerce/welfare/WelfareNetMgr.h"
#include "GameLogic/commerce/welfare/carnival/SevenDayHappyDataMgr.h"
#include "GameLogic/framework/commonui/reward/BootyHelper.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/core/GameTimer.h"
#include "GameLogic/framework/core/TimeUtil.h"
#include "GameLogic/framework/events/IBattleUI.h"
#include "GameLogic/framework/events/IWelfareUI.h"
#include "GameLogic/framework/player/ActorHelper.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/framework/ui/effect/UIEffectGo.h"
#include "GameLogic/framework/ui/effect/UIEffectHelper.h"
#include "GameLogic/framework/ui/sprite/UISpriteHelper.h"
#include "GameLogic/framework/ui/widget/reward/RewardItemEquip.h"
#include "GameLogic/growth/equipment/EquipItem.h"
#include "Support/Format.h"

namespace LumoGame {

using ResDef::TextDefine;

namespace {

constexpr uint32_t kChestEffect = 40;
// Bar length up to the first chest, in the same units as the slider's width; the later chests
// share kLaterSegments equally.
constexpr float kFirstSegment = 110;
constexpr int32_t kLaterSegments = 360;
// The chests are spread over this span, beginning at kChestFirstX.
constexpr int32_t kChestSpan = 450;
constexpr float kChestFirstX = 100;
// The rightmost position of the preview page, so that it does not follow the last chests any
// further.
constexpr float kPreviewMaxX = 320;

SevenDayHappyDataMgr& Carnival() { return SevenDayHappyDataMgr::Instance(); }

// The divisor of the chests' spacing: one less than the chests, and at least 1.
int32_t ChestDivisor(size_t n) { return n >= 2 ? static_cast<int32_t>(n) - 1 : 1; }

// An unknown task counts as not reached, which greys its buttons and makes their clicks do
// nothing. The comparison is made in 64 bits because CurDay is unsigned and Days is not.
bool TaskDayReached(uint32_t taskID) {
  const auto* task = Carnival().GetTaskCfg(static_cast<int32_t>(taskID));
  return task != nullptr && static_cast<int64_t>(Carnival().CurDay()) >= task->Days;
}

}  // namespace

// ---- SevenDayHappyUIDayItem ----

void SevenDayHappyUIDayItem::ScriptGenerator() {
  Bind(m_goNoSelect, "m_goNoSelect");
  Bind(m_goSelect, "m_goSelect");
  Bind(m_goLock, "m_goLock");
  Bind(m_tfRedNode, "m_tfRedNode");
}

void SevenDayHappyUIDayItem::BindMemberProperty() {
  UIEffectGo* effect =
      UIEffectHelper::CreateUIEffectGoById(UIEffectHelper::kRedPointEffect, &m_tfRedNode->GetTransform());
  // Only an effect that was really created is handed over to the widget.
  if (UIEffectHelper::IsAlive(effect)) AddUIEffect(effect);
}

void SevenDayHappyUIDayItem::SetDay(int32_t day) {
  m_curDay = day;
  const std::string text = G::R(TextDefine::LabelId21180060, day);
  // The label is looked up under each of the three state nodes, so the text is right whichever of
  // them is showing; a state without a label is passed over.
  for (engine::Node* state : {m_goNoSelect, m_goSelect, m_goLock}) {
    if (auto* label = state->FindByName("m_textDay")) {
      if (auto* t = label->GetComponent<engine::ui::Text>()) t->SetText(text);
    }
  }
  m_tfRedNode->SetActive(Carnival().CheckDayTaskRed(day));
  const auto cur = static_cast<int64_t>(Carnival().CurDay());
  // Marks the days by the activity's present day: earlier ones plain, today highlighted, later
  // ones locked. ShowDayInfo then moves the highlight to the day being viewed.
  m_goNoSelect->SetActive(day < cur);
  m_goSelect->SetActive(day == cur);
  m_goLock->SetActive(day > cur);
}

// Overrides the highlight from SetDay and leaves the lock as it is. On day 3 with day 1 being
// viewed, SetDay highlights day 3 and this call moves the mark to day 1.
void SevenDayHappyUIDayItem::SetSelected(bool selected) {
  m_goSelect->SetActive(selected);
  m_goNoSelect->SetActive(!selected);
}

// ---- SevenDayHappyUITabItem ----

void SevenDayHappyUITabItem::SetTask(int32_t taskID) {
  // Stored before the lookup, since ShowTaskInfo compares this ID to mark the chosen tab even when
  // the configuration is absent.
  m_taskID = taskID;
  const auto* task = Carnival().GetTaskCfg(taskID);
  if (task == nullptr) return;
  UpdateTabName(task->TaskTitle, false);
  SetRedNote(Carnival().CheckTaskHasRed(taskID));
}

// ---- SevenDayHappyUITaskItem ----

void SevenDayHappyUITaskItem::ScriptGenerator() {
  Bind(m_textTitle, "m_textTitle");
  Bind(m_goDontTake, "m_goDontTake");
  Bind(m_tfAwardNode, "m_tfAwardNode");
  Bind(m_itemAward, "m_tfAwardNode/m_itemAward");
  // Serves FillRewards as the template for the reward icons and is not shown itself.
  m_itemAward->SetActive(false);
  Bind(m_goBuyGift, "m_goBuyGift");
  Bind(m_btnBuy, "m_goBuyGift/m_btnBuy");
  Bind(m_rectCostInfo, "m_goBuyGift/m_btnBuy/m_rectCostInfo");
  Bind(m_imgCost, "m_goBuyGift/m_btnBuy/m_rectCostInfo/m_imgCost");
  Bind(m_textCost, "m_goBuyGift/m_btnBuy/m_rectCostInfo/m_textCost");
  Bind(m_textOldPrice, "m_goBuyGift/m_textOldPrice");
  Bind(m_textLimitBuy, "m_goBuyGift/m_textLimitBuy");
  Bind(m_goBuyOver, "m_goBuyGift/m_goBuyOver");
  Bind(m_btnTake, "m_btnTake");
  Bind(m_textTake, "m_btnTake/m_textTake");
  Bind(m_goAwarded, "m_goAwarded");
  OnClick("m_btnTake", &SevenDayHappyUITaskItem::OnClickTake);
  OnClick("m_goBuyGift/m_btnBuy", &SevenDayHappyUITaskItem::OnClickBuy);
}

bool SevenDayHappyUITaskItem::DayReached() const { return TaskDayReached(m_taskID); }

void SevenDayHappyUITaskItem::SetValue(const net::CSCarnivalSubTaskCfgEntry& cfg) {
  // A copy is kept because the click handlers need the price and currency later, after the
  // caller's list is gone. Until it is set, both handlers return at once.
  m_cfg = cfg;
  m_taskID = cfg.TaskID;
  m_subTaskID = cfg.TaskSubID;
  m_giftID = cfg.GiftID;
  m_limitBuyCnt = cfg.LimitCnt;
  m_taskTitle = cfg.TaskDesc;
  m_maxProgress = cfg.MaxProgress;
  // A sub-task counts as a gift when it has gift rewards. This one flag picks the reward list and
  // decides between the purchase area and the claim states.
  m_isGift = !cfg.GiftBootyList.AwardItem.empty();
  FillRewards(m_isGift ? m_cfg->GiftBootyList : m_cfg->TaskBootyList);
  m_goBuyGift->SetActive(m_isGift);
  if (m_isGift) SetGift(*m_cfg);
  // Comes last, as it reads the IDs, title, goal and gift flag set above.
  SetProgress();
}

void SevenDayHappyUITaskItem::FillRewards(const net::CSBootyAwardList& list) {
  const auto& items = list.AwardItem;
  FillList(m_awards, items.size(), &m_tfAwardNode->GetTransform(), m_itemAward, [&](RewardItemEquip& icon, size_t i) {
    const BootyBaseShowData show = BootyHelper::GetBaseShowData(items[i]);
    icon.RefreshData(show, items[i].AwardItemCnt);
    // The callback takes its own copy of show, a local that is gone when the icon is clicked.
    icon.SetCallBack(
        {this, [show](RewardItemEquip*) { RewardItemEquip::SimpleClickBootyFunc(show, -400, true, false, true); }});
  });
}

void SevenDayHappyUITaskItem::SetGift(const net::CSCarnivalSubTaskCfgEntry& cfg) {
  const uint32_t bought = Carnival().GetGiftBuyNum(cfg.GiftID);
  m_textCost->SetText(std::to_string(cfg.SalePrice));
  m_textOldPrice->SetText(G::R(TextDefine::ID_LABEL_SEVEN_DAY_GIFT_ITEM_OLD_TEXT, cfg.OriPrice));
  UISpriteHelper::Instance().SetSprite(*m_imgCost, UICommonCfg::GetCurrencyIconName(cfg.MoneyType));
  // With a limit of 3 and 2 bought, the gift is still on sale and the line shows 1 of 3. At 3
  // bought it is sold out, as it is from the start with a limit of 0.
  const bool soldOut = static_cast<int64_t>(bought) >= cfg.LimitCnt;
  // The shared line reads "left": it counts the purchases still open, never below none.
  m_textLimitBuy->SetText(G::R(TextDefine::ID_LABEL_WELFARE_LIMIT_COUNT,
                               soldOut ? 0 : cfg.LimitCnt - static_cast<int64_t>(bought), cfg.LimitCnt));
  m_goBuyOver->SetActive(soldOut);
  m_btnBuy->SetActive(!soldOut);
  // Before the task's day the button stays visible but grey, and OnClickBuy ignores the click.
  if (!soldOut) UISpriteHelper::SetGray(*m_btnBuy, !DayReached());
  // The price and the icon have just changed, so the layout is rebuilt now, after both are set.
  engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(engine::ui::RectTransform::Of(*m_rectCostInfo));
}

void SevenDayHappyUITaskItem::SetProgress() {
  const auto* data = Carnival().GetTaskDataEntry(m_taskID, m_subTaskID);
  // No record yet means no progress: the row shows 0, not complete and not taken.
  const int32_t progress = data != nullptr ? data->Progress : 0;
  const bool complete = data != nullptr && data->CompleteTime != 0;
  const bool taken = data != nullptr && data->HaveDrawn != 0;
  std::string progressText;
  // A goal of 0 leaves the title without a counter. Progress beyond the goal is shown as the goal
  // itself, so 7 of 5 reads as 5 of 5.
  if (m_maxProgress != 0) {
    const std::string goal = TextConfigMgr::Instance().GetThousandFormatStr(m_maxProgress, 9999, 0);
    progressText = static_cast<int64_t>(progress) < static_cast<int64_t>(m_maxProgress)
                       ? G::R(TextDefine::ID_LABEL_WUXUE_ITEM_NOT_ENOUGH_RGB, progress, goal)
                       : G::R(TextDefine::ID_LABEL_WUXUE_ITEM_ENOUGH_RGB, goal, goal);
  }
  m_textTitle->SetText(
      progressText.empty() ? m_taskTitle : lumo::Format("{0}<color=#02802f>({1})</color>", m_taskTitle, progressText));
  // For an ordinary task these lines pick the waiting mark, the claim button or the awarded mark;
  // a gift hides all of them, as its own area shows its state.
  m_goDontTake->SetActive(!m_isGift && !complete);
  m_btnTake->SetActive(!m_isGift && complete && !taken);
  m_goAwarded->SetActive(!m_isGift && taken);
  // From here on only a visible claim button is left to dress.
  if (m_isGift || !complete || taken) return;
  const bool reached = DayReached();
  // A task may be completed ahead of its day. The button then appears grey with the waiting text,
  // and OnClickTake refuses the click.
  UISpriteHelper::SetGray(*m_btnTake, !reached);
  m_textTake->SetText(G::R(reached ? TextDefine::ID_LABEL_FIREWORKS_GET : TextDefine::ID_LABEL_SEVEN_DAY_WAIT_AWARD));
}

// Only sends the request; the row keeps its look until new data is drawn.
void SevenDayHappyUITaskItem::OnClickTake() {
  if (!m_cfg || !DayReached()) return;
  WelfareNetMgr::Instance().ReqDrawnCarnivalTaskAward(m_taskID, m_subTaskID);
}

void SevenDayHappyUITaskItem::OnClickBuy() {
  if (!m_cfg || !DayReached()) return;
  // A negative price is raised to 0 before the cast, which would otherwise turn -1 into
  // 4294967295.
  const auto price = static_cast<uint32_t>(std::max(0, m_cfg->SalePrice));
  // Checked before the request, so a role that cannot pay sends nothing.
  if (!ActorHelper::CheckCurrencyEnough(static_cast<ResDef::CurrencyType>(m_cfg->MoneyType), price, true)) return;
  WelfareNetMgr::Instance().ReqBuyCarnivalGift(m_taskID, m_subTaskID, m_giftID);
}

// ---- SevenDayHappyUITaskRewardItem ----

void SevenDayHappyUITaskRewardItem::ScriptGenerator() {
  Bind(m_imgIcon, "m_imgIcon");
  Bind(m_textValue, "m_textValue");
  Bind(m_tfEffectNode, "m_tfEffectNode");
  Bind(m_goReceived, "m_goReceived");
}

void SevenDayHappyUITaskRewardItem::BindMemberProperty() {
  m_effect = UIEffectHelper::CreateUIEffectGoById(kChestEffect, &m_tfEffectNode->GetTransform());
  if (UIEffectHelper::IsAlive(m_effect)) {
    AddUIEffect(m_effect);
  } else {
    // Drops the pointer to an effect that is not alive, so that m_effect is either usable or null.
    m_effect = nullptr;
  }
  // The glow starts hidden; UpdateTakedState shows it once the award can be taken.
  m_tfEffectNode->SetActive(false);
}

void SevenDayHappyUITaskRewardItem::SetValue(int32_t taskCnt, size_t index) {
  m_taskCnt = taskCnt;
  m_textValue->SetText(std::to_string(taskCnt));
  // Icon names count from 1, so the chest at index 0 uses the name ending in 01.
  UISpriteHelper::Instance().SetSprite(*m_imgIcon, "qr_icon_baoxiang_0" + std::to_string(index + 1));
  UpdateTakedState();
}

// Also called alone when progress changes, without rebuilding the chest. The glow uses the same
// test as the count awards in the entrance's red point: reached and not yet taken.
void SevenDayHappyUITaskRewardItem::UpdateTakedState() {
  const bool taken = Carnival().TaskCntAwardIsTaked(m_taskCnt);
  UISpriteHelper::SetGray(*m_imgIcon, taken);
  m_goReceived->SetActive(taken);
  m_tfEffectNode->SetActive(!taken && Carnival().TaskCompleteCnt() >= m_taskCnt);
}

// ---- SevenDayHappyUITaskCntAwardShowPage ----

void SevenDayHappyUITaskCntAwardShowPage::ScriptGenerator() {
  Bind(m_tfContent, "m_tfContent");
  OnClick("m_btnClickShowBox", [this] { gameObject()->SetActive(false); });
}

void SevenDayHappyUITaskCntAwardShowPage::ShowBootyList(const net::CSBootyAwardList& rewards) {
  gameObject()->SetActive(true);
  // The page keeps its own copy because the items below receive pointers into it. It must be
  // filled before they are refreshed and must not be resized while they show it.
  m_shown = rewards.AwardItem;
  AdjustIconNum(m_items, m_shown.size(), &m_tfContent->GetTransform());
  for (size_t i = 0; i < m_items.size(); ++i) {
    EquipItem& item = *m_items[i];
    item.RefreshData(&m_shown[i]);
    item.SetItemScale(0.7F);
    item.BindClickEvent([this, i](UILoopItemWidget&) {
      // Looks the reward up by index at the time of the click; the bound check covers a list that
      // has since become shorter.
      if (i < m_shown.size()) RewardItemEquip::ClickItemFunc(nullptr, &m_shown[i], -400, true, false);
    });
  }
}

// ---- SevenDayHappyUI ----

void SevenDayHappyUI::ScriptGenerator() {
  OnClick("BG/m_btnClose", &SevenDayHappyUI::Close);
  OnClick("m_textLeftTime/m_btnHelp", &SevenDayHappyUI::OnClickHelp);
  Bind(m_textLeftTime, "m_textLeftTime");
  Bind(m_tfTabNode, "m_tfTabNode");
  Bind(m_itemTab, "m_tfTabNode/m_itemTab");
  m_itemTab->SetActive(false);
  Bind(m_tfItemNode, "ScrollView/Viewport/m_tfItemNode");
  Bind(m_itemSevenDay, "ScrollView/Viewport/m_tfItemNode/m_itemSevenDay");
  m_itemSevenDay->SetActive(false);
  Bind(m_sliderTask, "GoTop/GoTask/m_sliderTask");
  Bind(m_textTaskCnt, "GoTop/GoTask/TaskCnt/m_textTaskCnt");
  Bind(m_tfTaskRewardNode, "GoTop/GoTask/m_tfTaskRewardNode");
  Bind(m_itemTaskReward, "GoTop/GoTask/m_tfTaskRewardNode/m_itemTaskReward");
  m_itemTaskReward->SetActive(false);
}

void SevenDayHappyUI::BindMemberProperty() {
  // Node names count from 1 to kDays, and the widgets are stored in that order, which
  // UpdateDayItem relies on to turn index i into day i + 1.
  for (size_t i = 1; i <= kDays; ++i) {
    engine::Node& node = Require("GoTop/GoDayItemNode/m_itemDay" + std::to_string(i));
    if (auto* day = CreateWidget<SevenDayHappyUIDayItem>(&node, true)) m_dayItems.push_back(day);
  }
  // Read once here; BarValue needs it to turn segment lengths into fractions of the bar.
  m_sliderWidth = engine::ui::RectTransform::Of(m_sliderTask->GetNode()).Size().x;
  m_showPage = CreateWidget<SevenDayHappyUITaskCntAwardShowPage>(
      &Require("GoTop/GoTask/GoShowTaskCntAwardPage/m_itemShowPage"), false);
}

void SevenDayHappyUI::RegisterEvent() {
  AddUIEvent(IWelfareUI_Event::OnSevenDayTaskCfgChange, &SevenDayHappyUI::OnCfgChange);
  // New progress is redrawn by OnDataChange, which keeps the viewed day and tab; the configuration
  // events share another handler.
  AddUIEvent(IWelfareUI_Event::OnSevenDayDataChange, &SevenDayHappyUI::OnDataChange);
  AddUIEvent(IWelfareUI_Event::OnSevenDaySubTaskCfgChange, &SevenDayHappyUI::OnCfgChange);
  AddUIEvent(IWelfareUI_Event::OnSevenDayTaskCntAwardCfgChange, &SevenDayHappyUI::OnCfgChange);
}

// The order counts: SetDay marks today, so ShowDayInfo(1) must follow to mark the viewed day, and
// the chests must exist before UpdateTaskCntAwardData reads them. The time comes last because it
// may close the window.
void SevenDayHappyUI::OnCreate() {
  UpdateDayItem();
  UpdateTaskCntAwardCfg();
  ShowDayInfo(1);
  UpdateTaskCntAwardData();
  SetTimeText();
}

// The timer was created through GameTimerMgr, so the window has to end it itself.
void SevenDayHappyUI::OnDestroy() { GameTimerMgr::Instance().DestroyTimer(m_timer); }

void SevenDayHappyUI::OnDataChange() {
  UpdateDayItem();
  // UpdateDayItem has just put the highlight back on today; this restores the viewed day and
  // redraws its tabs and rows.
  ShowDayInfo(m_curSelectDay);
  UpdateTaskCntAwardData();
}

void SevenDayHappyUI::UpdateDayItem() {
  for (size_t i = 0; i < m_dayItems.size(); ++i) {
    const auto day = static_cast<int32_t>(i + 1);
    m_dayItems[i]->SetDay(day);
    m_dayItems[i]->BindClickEvent([this, day](SevenDayHappyUIDayItem&) { OnClickDayItem(day); });
  }
}

void SevenDayHappyUI::OnClickDayItem(int32_t day) {
  // The viewed day can be today or an earlier one; a later day gives a tip and leaves the view
  // unchanged.
  if (static_cast<int64_t>(day) > static_cast<int64_t>(Carnival().CurDay())) {
    UIManager::ShowTipMsg(TextDefine::ID_LABEL_SEVEN_DAY_NOT_REACH);
    return;
  }
  ShowDayInfo(day);
}

void SevenDayHappyUI::ShowDayInfo(int32_t day) {
  const int32_t previous = m_curSelectDay;
  m_curSelectDay = day;
  for (auto* item : m_dayItems) item->SetSelected(item->Day() == day);
  const std::vector<int32_t> ids = Carnival().GetTaskIDListByDay(day);
  // Brings the number of tabs to the number of IDs, which the loop below relies on when it indexes
  // ids by tab.
  AdjustIconNum(m_tabs, ids.size(), &m_tfTabNode->GetTransform(), m_itemTab);
  for (size_t i = 0; i < m_tabs.size(); ++i) {
    const int32_t taskID = ids[i];
    m_tabs[i]->SetTask(taskID);
    m_tabs[i]->BindClickEvent([this, taskID](SwitchTabItem&) { OnClickTabItem(taskID); });
  }
  // A change of day selects its first task, while a refresh of the same day keeps the tab the
  // player was on. A day without tasks selects 0.
  if (day != previous) m_curSelectTaskID = ids.empty() ? 0 : ids.front();
  ShowTaskInfo(m_curSelectTaskID);
}

void SevenDayHappyUI::OnClickTabItem(int32_t taskID) { ShowTaskInfo(taskID); }

// Puts what can be claimed first, then what is unfinished, then what is already taken, each group
// by ascending sub-task ID. With 1 taken, 2 unfinished and 3 complete, the order is 3, 2, 1.
void SevenDayHappyUI::SortSubTasks(std::vector<net::CSCarnivalSubTaskCfgEntry>& list) {
  const auto& data = Carnival();
  std::stable_sort(list.begin(), list.end(), [&](const auto& a, const auto& b) {
    const auto* da = data.GetTaskDataEntry(a.TaskID, a.TaskSubID);
    const auto* db = data.GetTaskDataEntry(b.TaskID, b.TaskSubID);
    const bool ta = da != nullptr && da->HaveDrawn != 0;
    const bool tb = db != nullptr && db->HaveDrawn != 0;
    // A taken sub-task goes behind one that is not, before completion is looked at; otherwise
    // taken ones, being complete, would rise to the top.
    if (ta != tb) return tb;
    const bool ca = da != nullptr && da->CompleteTime != 0;
    const bool cb = db != nullptr && db->CompleteTime != 0;
    if (ca != cb) return ca;
    return a.TaskSubID < b.TaskSubID;
  });
}

void SevenDayHappyUI::ShowTaskInfo(int32_t taskID) {
  m_curSelectTaskID = taskID;
  for (auto* tab : m_tabs) tab->SetState(tab->TaskID() == taskID);
  // The configurations are copied out of the map, which is ordered by ID, so that sorting does not
  // touch the data manager. A task without sub-tasks leaves no rows.
  std::vector<net::CSCarnivalSubTaskCfgEntry> list;
  for (const auto& [id, cfg] : Carnival().GetSubTaskCfgDic(static_cast<uint32_t>(taskID))) list.push_back(cfg);
  SortSubTasks(list);
  FillList(m_rows, list.size(), &m_tfItemNode->GetTransform(), m_itemSevenDay,
           [&](SevenDayHappyUITaskItem& row, size_t i) { row.SetValue(list[i]); });
}

float SevenDayHappyUI::ChestX(size_t k, size_t n) {
  // Integer division sets an even step. For 5 chests it is 450 / 4 = 112, so they stand at 100,
  // 212, 324, 436 and 548; a single chest stands at 100.
  return static_cast<float>((kChestSpan / ChestDivisor(n)) * static_cast<int32_t>(k)) + kChestFirstX;
}

void SevenDayHappyUI::UpdateTaskCntAwardCfg() {
  const auto& awards = Carnival().GetTaskCntAwardDic();
  // Filled again in step with m_chests, so that an index means the same award in both and BarValue
  // divides by the same number of chests as ChestX.
  m_taskCntList.clear();
  AdjustIconNum(m_chests, awards.size(), &m_tfTaskRewardNode->GetTransform(), m_itemTaskReward);
  for (size_t k = 0; k < m_chests.size(); ++k) {
    const int32_t count = awards[k].first;
    // Copied for the click handler, because the next award push clears the list that awards refers
    // to.
    const net::CSBootyAwardList rewards = awards[k].second;
    m_taskCntList.push_back(count);
    m_chests[k]->SetValue(count, k);
    m_chests[k]->BindClickEvent(
        [this, count, rewards, k](SevenDayHappyUITaskRewardItem&) { OnclickTaskCntReward(count, rewards, k); });
    engine::ui::RectTransform::Of(*m_chests[k]->gameObject()).SetAnchoredPosition({ChestX(k, m_chests.size()), 0});
  }
}

// Adds a full segment for each count passed and a proportional part of the next. With width 470,
// counts 10, 20, 30, 40, 50 and 25 completed: 110 + 90 + 90 * 5 / 10 = 245, so the result is 245 /
// 470, about 0.52. The counts must ascend, because the walk stops at the first one not passed.
float SevenDayHappyUI::BarValue(int32_t completed, const std::vector<int32_t>& counts, float width) {
  // Guards the divisions below against a slider without width.
  if (width <= 0) return 0;
  const float later = static_cast<float>(kLaterSegments / ChestDivisor(counts.size())) / width;
  float value = 0;
  int32_t previous = 0;
  for (size_t k = 0; k < counts.size(); ++k) {
    const float segment = k == 0 ? kFirstSegment / width : later;
    if (completed > counts[k]) {
      value += segment;
      previous = counts[k];
      continue;
    }
    const int32_t span = counts[k] - previous;
    // A count no greater than the one before has no span to divide by, so the bar stays at what
    // was reached so far.
    return span <= 0 ? value : value + segment * static_cast<float>(completed - previous) / static_cast<float>(span);
  }
  // Beyond the last count the bar is full, whatever the rounded segments add up to.
  return 1;
}

void SevenDayHappyUI::UpdateTaskCntAwardData() {
  m_textTaskCnt->SetText(std::to_string(Carnival().TaskCompleteCnt()));
  for (auto* chest : m_chests) chest->UpdateTakedState();
  m_sliderTask->SetValue(BarValue(Carnival().TaskCompleteCnt(), m_taskCntList, m_sliderWidth));
}

void SevenDayHappyUI::OnclickTaskCntReward(int32_t count, const net::CSBootyAwardList& rewards, size_t chest) {
  // A chest whose count is reached asks the server for its award; one still ahead only opens the
  // preview of its contents.
  if (Carnival().TaskCompleteCnt() >= count) {
    WelfareNetMgr::Instance().ReqDrawnCarnivalTaskCntAward(count);
    return;
  }
  // The index was bound when the chests were built, so it is checked against their present number.
  if (m_showPage == nullptr || chest >= m_chests.size()) return;
  const engine::Vec2 at = engine::ui::RectTransform::Of(*m_chests[chest]->gameObject()).AnchoredPosition();
  // The page opens 100 above the chest and follows it sideways up to the limit: a chest at 212
  // puts it at 212, one at 436 at 320.
  engine::ui::RectTransform::Of(*m_showPage->gameObject())
      .SetAnchoredPosition({std::min(at.x, kPreviewMaxX), at.y + 100});
  m_showPage->ShowBootyList(rewards);
}

void SevenDayHappyUI::SetTimeText() {
  // The server clock is read once here; from then on Tick counts down by itself.
  m_recoverTime = Carnival().GetLastTime();
  Tick();
  // A repeated call renews the remaining time without starting a second timer, which would make
  // the countdown run twice as fast.
  if (GameTimer::IsNull(m_timer)) {
    GameTimerMgr::Instance().CreateLoopTimer(m_timer, "SevenDayHappyUI", 1, {this, &SevenDayHappyUI::Tick});
  }
}

// Subtracts before it shows, and SetTimeText calls it directly, so 61 seconds left first appear as
// 60. With 1 second or less left, the window closes at that first call.
void SevenDayHappyUI::Tick() {
  m_recoverTime -= 1;
  if (m_recoverTime <= 0) {
    Close();
    return;
  }
  m_textLeftTime->SetText(G::R(
      TextDefine::ID_LABEL_SEVEN_DAY_LEFT_TIME_TEXT,
      TimeUtil::GetFormatTime(static_cast<double>(m_recoverTime), FormatTimeType::ChineseDayHourMinSecType, " : ")));
}

void SevenDayHappyUI::OnClickHelp() {
  GameEvent::Get<IBattleUI>()->ShowRuleUI(G::R(TextDefine::ID_LABEL_SEVEN_DAY_HELP_CONTENT));
}

}  // namespace LumoGame
