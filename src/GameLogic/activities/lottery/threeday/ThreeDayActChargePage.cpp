/*
 * Builds the rows of charge tiers from config and repaints them from the charged amount, the taken
 * state and the recorded picks read through ThreeDayData(). Config passes down from page to row to
 * box and has to come first, since the data pass of a row or box does nothing until its config is
 * stored. Clicks go the other way: claims and picks leave as requests through ThreeDayNetMgr, and
 * nothing is marked locally. The result appears when OnThreeDayActDataUpdate makes the page run
 * its data pass again.
 */
#include "GameLogic/activities/lottery/threeday/ThreeDayActChargePage.h"

#include <algorithm>

#include "Engine/scene/Node.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/ScrollRect.h"
#include "Engine/ui/Selectable.h"
#include "Engine/ui/Text.h"
#include "GameLogic/activities/lottery/threeday/ThreeDayNetMgr.h"
#include "GameLogic/framework/commonui/reward/BootyHelper.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/IThreeDayActUI.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/framework/ui/widget/reward/RewardItemEquip.h"
#include "GameLogic/framework/ui/widget/reward/RewardItemEx.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

using ResDef::TextDefine;

namespace {

// A tier's boxes scroll sideways only past this many.
constexpr int32_t kBoxesInView = 4;

}  // namespace

// ---- ThreeDayActChargeRewardItem ----

void ThreeDayActChargeRewardItem::ScriptGenerator() {
  Bind(m_itemReward, "Item/m_itemReward");
  Bind(m_btnAdd, "Item/m_btnAdd");
  Bind(m_itemRed, "Item/m_itemRed");
  OnClick("Item/m_btnAdd", &ThreeDayActChargeRewardItem::OnClickAddBtn);
}

// Routes icon clicks to OnClickIcon, so that a choice box can open the select window from its icon
// as well. The widget may come back null, which is why later uses of m_reward test it.
void ThreeDayActChargeRewardItem::BindMemberProperty() {
  m_reward = CreateWidget<RewardItemEx>(m_itemReward, true);
  if (m_reward != nullptr) m_reward->SetCallBack({this, [this](RewardItemEx*) { OnClickIcon(); }});
}

void ThreeDayActChargeRewardItem::OnCreate() { m_itemRed->SetActive(false); }

void ThreeDayActChargeRewardItem::RefreshConfig(const std::optional<ThreeDayActChargeRewardItemInfo>& info,
                                                int32_t dangWei) {
  // An empty info leaves the box as it was, including any earlier config.
  if (!info) return;
  m_info = info;
  m_dangWei = dangWei;
  // A choice box shows only its button until a prize is picked.
  m_itemReward->SetActive(!info->IsDiyBox());
  if (info->IsDiyBox()) {
    m_btnAdd->SetActive(true);
    return;
  }
  m_btnAdd->SetActive(false);
  // m_shown is a member so that the address passed to InitItem still points at live data after
  // this method returns.
  m_shown = info->GetFirstReward();
  if (m_shown && m_reward != nullptr) m_reward->InitItem(&*m_shown, false);
}

// A choice box shows its pick once the server has recorded one.
void ThreeDayActChargeRewardItem::RefreshData() {
  if (!m_info || !m_info->IsDiyBox()) return;
  // A recorded pick of 0 means none yet. A missing or empty award list ends in the same branch, so
  // the player sees the add button instead of an icon with nothing in it.
  const int32_t picked = ThreeDayData().GetDiyBootyID(m_dangWei, m_info->GetBoxID());
  const net::CSBootyAwardList* awards = picked == 0 ? nullptr : m_info->GetBootyAwardListByBootyID(picked);
  if (awards == nullptr || awards->AwardItem.empty()) {
    m_btnAdd->SetActive(true);
    return;
  }
  m_shown = awards->AwardItem.front();
  m_itemReward->SetActive(true);
  if (m_reward != nullptr) m_reward->InitItem(&*m_shown, false);
  m_btnAdd->SetActive(false);
}

void ThreeDayActChargeRewardItem::ShowRed() {
  // The pick is read straight from the data manager, so the row may call this before the box's own
  // RefreshData.
  const bool unpicked =
      m_info && m_info->IsDiyBox() && ThreeDayData().GetDiyBootyID(m_dangWei, m_info->GetBoxID()) == 0;
  m_itemRed->SetActive(unpicked);
}

// The icon of a choice box opens the select window even when a pick is already shown; a plain box
// hands its item to ClickItemFunc.
void ThreeDayActChargeRewardItem::OnClickIcon() {
  if (m_info && m_info->IsDiyBox()) {
    OnClickAddBtn();
  } else if (m_shown) {
    RewardItemEquip::ClickItemFunc(nullptr, &*m_shown, 0, true, false);
  }
}

// The window always opens with nothing selected.
void ThreeDayActChargeRewardItem::OnClickAddBtn() {
  if (!m_info) return;
  // Copied because the window opens asynchronously: by the time the callback runs, this box may
  // have been reconfigured or destroyed, so the lambda must not capture this.
  const ThreeDayActChargeRewardItemInfo info = *m_info;
  const int32_t dangWei = m_dangWei;
  UISys::Mgr().ShowWindowAsync<ThreeDayChargeSelectUI>([info, dangWei](ThreeDayChargeSelectUI* window) {
    if (window != nullptr) window->RefreshUI(info, 0, dangWei);
  });
}

// ---- ThreeDayActChargeUIItem ----

void ThreeDayActChargeUIItem::ScriptGenerator() {
  Bind(m_textNeedDiamond, "Desc/Text/Image/m_textNeedDiamond");
  Bind(m_btnGet, "m_btnGet");
  Bind(m_itemRed, "m_btnGet/m_itemRed");
  Bind(m_textGetDesc, "m_textGetDesc");
  Bind(m_textProcess, "m_textProcess");
  Bind(m_scrollReward, "m_scrollReward");
  Bind(m_tfContent, "m_scrollReward/Viewport/m_tfContent");
  Bind(m_itemReward, "m_scrollReward/Viewport/m_tfContent/m_itemReward");
  OnClick("m_btnGet", &ThreeDayActChargeUIItem::OnClickGetBtn);
}

void ThreeDayActChargeUIItem::OnCreate() {
  m_itemReward->SetActive(false);
  m_itemRed->SetActive(false);
}

void ThreeDayActChargeUIItem::RefreshConfig(const ThreeDayActChargeConfigInfo& info) {
  m_info = info;
  m_needCnt = info.GetNeedCnt();
  m_textNeedDiamond->SetText(std::to_string(m_needCnt));
  // Progress reads 0 until the first RefreshData puts in the charged amount.
  m_textProcess->SetText(G::R(TextDefine::ID_LABEL_THREEDAY_TASK_PROCESS, 0, m_needCnt));
  m_boxCnt = info.GetBoxCnt();
  FillList(m_rewardList, static_cast<size_t>(m_boxCnt), &m_tfContent->GetTransform(), m_itemReward,
           [&](ThreeDayActChargeRewardItem& box, size_t i) {
             box.RefreshConfig(ThreeDayData().GetBoxConfigByID(info.GetBoxIDByIndex(static_cast<int32_t>(i))),
                               info.GetDangWei());
           });
  // With 4 boxes the row stays fixed; with 5 it can be scrolled.
  m_scrollReward->SetHorizontal(m_boxCnt > kBoxesInView);
}

// Puts the row into one of three states. With a need of 500, a charge of 300 shows the not-reached
// text; a charge of 500 or more shows the claim button until the tier is taken, and the have-got
// text after that. Button and text are not visible together.
void ThreeDayActChargeUIItem::RefreshData() {
  if (!m_info) return;
  const int32_t charged = ThreeDayData().GetChargeDiamond();
  m_itemRed->SetActive(false);
  const bool reached = charged >= m_needCnt;
  // The taken state is looked up only for a reached tier, so taken implies reached and the two
  // text branches below exclude each other.
  const bool taken = reached && ThreeDayData().IsGetChargeAwardByDangWei(m_info->GetDangWei());
  m_textGetDesc->GetNode().SetActive(!reached || taken);
  m_btnGet->SetActive(reached && !taken);
  if (!reached) m_textGetDesc->SetText(G::R(TextDefine::ID_LABEL_THREEDAY_NOT_REACH));
  if (taken) m_textGetDesc->SetText(G::R(TextDefine::ID_LABEL_THREEDAY_HAVE_GET_AWARD));
  if (reached && !taken) {
    for (ThreeDayActChargeRewardItem* box : m_rewardList) box->ShowRed();
  }
  // The charged amount goes in uncapped: 700 against a need of 500 is passed on as 700.
  m_textProcess->SetText(G::R(TextDefine::ID_LABEL_THREEDAY_TASK_PROCESS, charged, m_needCnt));
  for (ThreeDayActChargeRewardItem* box : m_rewardList) box->RefreshData();
}

// The button shows only for a reached, untaken tier; the server checks the rest.
void ThreeDayActChargeUIItem::OnClickGetBtn() {
  ThreeDayNetMgr::Instance().ThreeDayActChargeAwardReq(m_info ? m_info->GetDangWei() : 0);
}

// ---- ThreeDayActChargePage ----

void ThreeDayActChargePage::ScriptGenerator() {
  Bind(m_tfContent, "m_goScrollRect/Viewport/m_tfContent");
  Bind(m_itemChargeItem, "m_goScrollRect/Viewport/m_tfContent/m_itemChargeItem");
}

void ThreeDayActChargePage::RegisterEvent() {
  AddUIEvent(IThreeDayActUI_Event::OnThreeDayActDataUpdate, &ThreeDayActChargePage::RefreshData);
}

void ThreeDayActChargePage::OnCreate() {
  m_itemChargeItem->SetActive(false);
  // Config before data: RefreshData walks m_itemList, which RefreshConfig fills.
  RefreshConfig();
  RefreshData();
}

// The order is fixed while the window stands.
void ThreeDayActChargePage::RefreshConfig() {
  auto list = ThreeDayData().GetChargeCfgList();
  if (!list) return;
  m_configList = std::move(*list);
  // One tier goes before another only when CompareTo agrees in both directions; otherwise the pair
  // counts as equal and stable_sort keeps its config order.
  std::stable_sort(m_configList.begin(), m_configList.end(),
                   [](const auto& a, const auto& b) { return a.CompareTo(b) < 0 && b.CompareTo(a) > 0; });
  FillList(m_itemList, m_configList.size(), &m_tfContent->GetTransform(), m_itemChargeItem,
           [&](ThreeDayActChargeUIItem& row, size_t i) { row.RefreshConfig(m_configList[i]); });
}

void ThreeDayActChargePage::RefreshData() {
  for (ThreeDayActChargeUIItem* row : m_itemList) row->RefreshData();
}

// ---- ThreeDayChargeSelectItem ----

void ThreeDayChargeSelectItem::ScriptGenerator() {
  Bind(m_tfItemRoot, "m_tfItemRoot");
  Bind(m_imgYes, "m_imgYes");
  OnClick("m_btnSelect", &ThreeDayChargeSelectItem::OnClickSelectBtn);
  OnClick("m_btnPreview", &ThreeDayChargeSelectItem::OnClickPreviewBtn);
}

void ThreeDayChargeSelectItem::RefreshItem(const net::CSThreeDayActItemContentEntry& entry) {
  if (m_item == nullptr) m_item = CreateWidgetByType<RewardItemEquip>(&m_tfItemRoot->GetTransform(), true);
  // Set before the empty check, so a prize without items can still be selected by its id.
  m_bootyId = entry.BootyID;
  if (entry.BootyAwardList.AwardItem.empty()) return;
  m_bootyData = BootyHelper::GetBaseShowData(entry.BootyAwardList.AwardItem.front());
  if (m_item != nullptr) m_item->RefreshData(*m_bootyData, m_bootyData->Num, 0);
}

void ThreeDayChargeSelectItem::SetSelect(bool isSelect) { m_imgYes->GetNode().SetActive(isSelect); }

// The mark node itself is the selection state; there is no separate flag to keep in step.
bool ThreeDayChargeSelectItem::Selected() const { return m_imgYes->GetNode().ActiveSelf(); }

void ThreeDayChargeSelectItem::OnClickSelectBtn() {
  // Id 0 stands for no selection, so a cell without a real id must not send it.
  if (m_bootyId == 0) return;
  // The cell does not mark itself. The select window receives the event, stores the id and updates
  // the marks of its cells together, which also clears the previous one.
  if (auto* ui = GameEvent::Get<IThreeDayActUI>()) ui->RefreshThreeDayChargeSelectUICurSelectItem(m_bootyId);
}

void ThreeDayChargeSelectItem::OnClickPreviewBtn() {
  if (m_bootyData) RewardItemEquip::SimpleClickBootyFunc(*m_bootyData, 0, true, false, true);
}

// ---- ThreeDayChargeSelectUI ----

void ThreeDayChargeSelectUI::ScriptGenerator() {
  Bind(m_tfItemRoot, "Bg/Nomal/m_tfItemRoot");
  Bind(m_itemGoods, "Bg/Nomal/m_tfItemRoot/m_itemGoods");
  OnClick("Bg/m_btnClose", &ThreeDayChargeSelectUI::Close);
  OnClick("Bg/m_btnSure", &ThreeDayChargeSelectUI::OnClickSureBtn);
}

void ThreeDayChargeSelectUI::RegisterEvent() {
  AddUIEvent(IThreeDayActUI_Event::RefreshThreeDayChargeSelectUICurSelectItem,
             &ThreeDayChargeSelectUI::RefreshSelectBooty);
}

void ThreeDayChargeSelectUI::OnCreate() { m_itemGoods->SetActive(false); }

void ThreeDayChargeSelectUI::RefreshUI(const std::optional<ThreeDayActChargeRewardItemInfo>& info,
                                       int32_t curSelectBootyId, int32_t dangWei) {
  // Rejected input leaves m_info empty on a new window, and the confirm button then does nothing.
  if (!info || !info->IsDiyBox() || info->GetBootyData() == nullptr) return;
  m_info = info;
  m_curSelectBootyID = curSelectBootyId;
  m_boxId = info->GetBoxID();
  m_dangWei = dangWei;
  const auto& prizes = *info->GetBootyData();
  FillList(m_selectItems, prizes.size(), &m_tfItemRoot->GetTransform(), m_itemGoods,
           [&](ThreeDayChargeSelectItem& cell, size_t i) { cell.RefreshItem(prizes[i]); });
  // Runs after the cells have their ids, because marks are matched by id.
  RefreshSelectBooty(curSelectBootyId);
}

void ThreeDayChargeSelectUI::RefreshSelectBooty(int32_t curSelectBooty) {
  m_curSelectBootyID = curSelectBooty;
  for (ThreeDayChargeSelectItem* cell : m_selectItems) {
    // With a selection of 0 no cell is marked, not even one whose own id is still 0.
    cell->SetSelect(m_curSelectBootyID != 0 && cell->GetBootyId() == m_curSelectBootyID);
  }
}

void ThreeDayChargeSelectUI::OnClickSureBtn() {
  if (!m_info) return;
  // Confirming with nothing chosen shows a hint and keeps the window open, so the player can still
  // pick.
  if (m_curSelectBootyID == 0) {
    UIManager::ShowTipMsg(TextDefine::ID_LABEL_THREEDAY_NOSELET_HINT);
    return;
  }
  ThreeDayNetMgr::Instance().ThreeDayActChangeBootyReq(m_dangWei, m_boxId, m_curSelectBootyID);
  // Closes without waiting for an answer; the box changes only at a later data refresh.
  Close();
}

}  // namespace LumoGame
