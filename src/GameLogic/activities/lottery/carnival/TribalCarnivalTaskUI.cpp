/*
 * Draws the task rows and sends the claims. The window's Refresh runs on creation and on each
 * lottery data change: it sorts the data manager's task list, then has every row look up its
 * task's state by id and fill its reward icons. A claim only sends a request and leaves the row as
 * it is; the row changes when a later data event runs Refresh again.
 */
#include "GameLogic/activities/lottery/carnival/TribalCarnivalTaskUI.h"

#include <algorithm>

#include "Engine/scene/Node.h"
#include "Engine/ui/Graphic.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Selectable.h"
#include "Engine/ui/Text.h"
#include "GameLogic/activities/lottery/carnival/TribalCarnivalDataMgr.h"
#include "GameLogic/activities/lottery/carnival/TribalCarnivalNetMgr.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/events/ITribalCarnivalUI.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/framework/ui/sprite/UISpriteHelper.h"
#include "GameLogic/framework/ui/widget/reward/RewardItemEquip.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

using ResDef::TextDefine;

// ---- TribalCarnivalAwardItem ----

void TribalCarnivalAwardItem::ScriptGenerator() {
  // The override replaces the base's version, so the base's own setup runs only through this call.
  RewardItem::ScriptGenerator();
  OnClick("animeNode", &TribalCarnivalAwardItem::ClickAward);
}

// The icon keeps its own copy because InitItem and the click both work on a pointer to the award,
// and the task list the argument comes from can be re-sorted or replaced.
void TribalCarnivalAwardItem::SetValue(const net::CSBootyAwardItem& award) {
  m_csBootyAwardItem = award;
  InitItem(&*m_csBootyAwardItem, false);
}

// A click before the first SetValue finds no award and does nothing.
void TribalCarnivalAwardItem::ClickAward() {
  if (m_csBootyAwardItem) RewardItemEquip::ClickItemFunc(nullptr, &*m_csBootyAwardItem, 0, true, false);
}

// ---- TribalCarnivalUIItem ----

void TribalCarnivalUIItem::ScriptGenerator() {
  Bind(m_textTitle, "ImageTitle/m_textTitle");
  Bind(m_tfAwardNode, "m_tfAwardNode");
  Bind(m_goRewardItem, "m_tfAwardNode/m_goRewardItem");
  Bind(m_sliderProgress, "m_SliderProgress");
  Bind(m_textProgress, "m_SliderProgress/m_textProgress");
  Bind(m_btnGet, "BtnNode/m_btnGet");
  // The same node is bound twice: m_btnGet shows or hides the whole button, m_btnGetImage swaps
  // its picture.
  Bind(m_btnGetImage, "BtnNode/m_btnGet");
  Bind(m_textGet, "BtnNode/m_btnGet/m_textGet");
  Bind(m_outlineGet, "BtnNode/m_btnGet/m_textGet");
  Bind(m_gooLock, "BtnNode/m_gooLock");
  Bind(m_goAwarded, "BtnNode/m_goAwarded");
  // The node is only the template handed to FillList, so it must not show as an icon itself.
  m_goRewardItem->SetActive(false);
  OnClick("BtnNode/m_btnGet", &TribalCarnivalUIItem::OnClickGetBtn);
}

void TribalCarnivalUIItem::Refresh(const net::CSTCTaskCfgEntry& cfg) {
  m_cfg = cfg;
  // The state is a snapshot: the row and its click use it until the next Refresh.
  m_info = CarnivalData().GetTaskDataByTaskId(cfg.TaskID);
  // Completion is decided by the recorded time, not by the progress, so a full bar alone does not
  // open the claim.
  m_IsDone = m_info.CompleteTime != 0;
  m_textTitle->SetText(cfg.Desc);
  const int64_t progress = std::max<int64_t>(0, m_info.Progress);
  // A goal of 0 gives an empty bar instead of a division by zero. Progress beyond the goal is
  // capped below: 7 of 5 gives 1.4, drawn as a full bar with the text "5/5".
  const float fraction = cfg.MaxProgress == 0 ? 0 : static_cast<float>(progress) / static_cast<float>(cfg.MaxProgress);
  m_sliderProgress->SetValue(std::min(1.0f, fraction));
  m_textProgress->SetText(G::R("{0}/{1}", std::min<int64_t>(progress, cfg.MaxProgress), cfg.MaxProgress));
  const auto& awards = cfg.BootyList.AwardItem;
  FillList(m_resPanels, awards.size(), &m_tfAwardNode->GetTransform(), m_goRewardItem,
           [&](TribalCarnivalAwardItem& icon, size_t i) { icon.SetValue(awards[i]); });
  // A row has three looks. Claimed shows only the awarded mark; complete but unclaimed shows the
  // green button without a bar; incomplete shows the bar and the undone button.
  const bool claimed = m_info.HaveReceive != 0;
  m_btnGet->SetActive(!claimed);
  m_goAwarded->SetActive(claimed);
  m_sliderProgress->GetNode().SetActive(!claimed && !m_IsDone);
  if (!claimed && m_IsDone) {
    UISpriteHelper::Instance().SetSprite(*m_btnGetImage, "common_btn_median_green");
    m_textGet->SetText(G::R(TextDefine::ID_LABEL_ACHIEVE_GET));
  } else if (!claimed) {
    UISpriteHelper::Instance().SetSprite(*m_btnGetImage, "blkh_image_003");
    m_textGet->SetText(G::R(TextDefine::ID_LABEL_ACHIEVE_UNDONE));
    m_outlineGet->SetEffectColor(UICommonCfg::ParseColor("#5B514A"));
  }
  m_gooLock->SetActive(false);
}

// The button is also visible on an incomplete task, so the check here is what keeps its click from
// sending a claim.
void TribalCarnivalUIItem::OnClickGetBtn() {
  if (m_IsDone) TribalCarnivalNetMgr::Instance().TribalCarnivalRecvTaskReq(m_info.TaskID);
}

// ---- TribalCarnivalTaskUI ----

void TribalCarnivalTaskUI::ScriptGenerator() {
  Bind(m_tfContent, "InfoPanel/m_tfScrollViewRoot/m_tfScrollView/Viewport/m_tfContent");
  Bind(m_itemTask, "InfoPanel/m_tfScrollViewRoot/m_tfScrollView/Viewport/m_tfContent/m_itemTask");
  m_itemTask->SetActive(false);
  OnClick("BtnNode/m_btnClose", &TribalCarnivalTaskUI::Close);
}

void TribalCarnivalTaskUI::RegisterEvent() {
  // This event is what redraws the rows after a claim or new progress while the window is open.
  AddUIEvent(ITribalCarnivalUI_Event::OnTribalCarnivalLotteryDataChanged, &TribalCarnivalTaskUI::Refresh);
}

// The event covers only later changes, so the first rows have to be drawn here.
void TribalCarnivalTaskUI::OnCreate() { Refresh(); }

// A stable sort over a rank, so that the order is a true ordering; two incomplete tasks keep their order.
void TribalCarnivalTaskUI::SortTasks(std::vector<net::CSTCTaskCfgEntry>& tasks) {
  auto& data = CarnivalData();
  // The tests run from strongest to weakest: claimed or not, complete or not, then the id. With 1
  // claimed, 2 incomplete, and 3 and 5 complete but unclaimed, the order becomes 5, 3, 2, 1.
  std::stable_sort(tasks.begin(), tasks.end(), [&data](const auto& a, const auto& b) {
    const net::CSTCTaskEntry sa = data.GetTaskDataByTaskId(a.TaskID);
    const net::CSTCTaskEntry sb = data.GetTaskDataByTaskId(b.TaskID);
    if ((sa.HaveReceive == 0) != (sb.HaveReceive == 0)) return sa.HaveReceive == 0;
    if ((sa.CompleteTime != 0) != (sb.CompleteTime != 0)) return sa.CompleteTime != 0;
    if (sa.CompleteTime != 0) return sa.TaskID > sb.TaskID;
    return false;
  });
}

void TribalCarnivalTaskUI::Refresh() {
  // Taken by reference, so the sort reorders the data manager's own list and the next refresh
  // starts from that order.
  auto& tasks = CarnivalData().TaskCfgEntry();
  SortTasks(tasks);
  FillList(m_infos, tasks.size(), &m_tfContent->GetTransform(), m_itemTask,
           [&](TribalCarnivalUIItem& item, size_t i) { item.Refresh(tasks[i]); });
}

}  // namespace LumoGame
