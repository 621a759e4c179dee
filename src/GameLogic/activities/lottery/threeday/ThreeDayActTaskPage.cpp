/*
 * Draws a board of item cells edged with reward cells, a set of task lists behind tabs, and the
 * held counts of the items the board needs. The page builds these at creation and repaints them on
 * the activity's data update and on OnMainPlayerEquipChange, because the board depends on server
 * state as well as on items held. A list page listens to the data update itself, so the outer page
 * does not reach into task rows. Clicks send requests through ThreeDayNetMgr only when the local
 * state allows it, and the screen changes with a later refresh, not with the click.
 */
#include "GameLogic/activities/lottery/threeday/ThreeDayActTaskPage.h"

#include <algorithm>

#include "Engine/scene/Node.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Selectable.h"
#include "Engine/ui/Text.h"
#include "GameLogic/activities/lottery/threeday/ThreeDayActExchangePage.h"
#include "GameLogic/activities/lottery/threeday/ThreeDayNetMgr.h"
#include "GameLogic/framework/commonui/reward/BootyHelper.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/events/IActorLogicEvent.h"
#include "GameLogic/framework/events/IThreeDayActUI.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/ItemConfigMgr.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/framework/ui/sprite/UISpriteHelper.h"
#include "GameLogic/framework/ui/widget/reward/RewardItemEquip.h"
#include "GameLogic/framework/ui/widget/reward/RewardItemEx.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

using ResDef::TextDefine;

namespace {

// The board is 4 by 4 cells: a 3 by 3 grid, a last column and a last row of connect cells, and the
// corner where those two meet.
constexpr int32_t kBoardSide = 4;
constexpr int32_t kGridSide = 3;
constexpr float kConnectIconSide = 88;
constexpr float kGridIconSide = 128;
constexpr int32_t kGoodsBooty = 1;

// Gives an empty string for an unknown item; callers then leave their sprite unchanged.
std::string GoodsIcon(int32_t itemId) {
  const ResDef::GoodsConfig* goods = ItemConfigMgr::Instance().GetGoodsConfig(itemId);
  return goods == nullptr ? std::string() : goods->IconName_Man;
}

void ShowItemTips(const BootyBaseShowData& data) { RewardItemEquip::SimpleClickBootyFunc(data, 0, true, false, true); }

}  // namespace

// ---- ThreeDayConnectShowNumItem ----

void ThreeDayConnectShowNumItem::ScriptGenerator() {
  Bind(m_textItemNum, "Image/m_textItemNum");
  Bind(m_imgItemIcon, "m_imgItemIcon");
}

void ThreeDayConnectShowNumItem::InitItem(int32_t itemId) {
  // Stored first because RefreshData, called below, reads it. That call gives a new cell its
  // number without waiting for an event.
  m_itemID = itemId;
  const std::string icon = GoodsIcon(itemId);
  if (!icon.empty()) UICommonCfg::SetSprite(*m_imgItemIcon, icon);
  RefreshData();
}

void ThreeDayConnectShowNumItem::RefreshData() {
  const PlayerData* player = CurPlayerData();
  // An id of 0 or less must not reach the unsigned cast; it shows as 0, as does a missing player.
  const uint32_t held = player == nullptr || m_itemID <= 0 ? 0 : player->GetItemNum(static_cast<uint32_t>(m_itemID));
  m_textItemNum->SetText(std::to_string(held));
}

// ---- ThreeDayTaskLianXianItem ----

void ThreeDayTaskLianXianItem::ScriptGenerator() {
  Bind(m_imgState, "item/m_imgState");
  Bind(m_imgIcon, "item/m_btnIcon/m_imgIcon");
  Bind(m_textNum, "item/m_textNum");
  Bind(m_goHasGetAward, "item/m_goHasGetAward");
  Bind(m_goTips, "m_goTips");
  Bind(m_itemRed, "m_itemRed");
  OnClick("item/m_btnIcon", &ThreeDayTaskLianXianItem::OnClickIconBtn);
}

void ThreeDayTaskLianXianItem::BindMemberProperty() {
  // Kept for SetIconSize, which RefreshConfig calls, so the binding has to be done before a cell
  // is configured.
  m_rectImgIcon = &engine::ui::RectTransform::Of(m_imgIcon->GetNode());
}

void ThreeDayTaskLianXianItem::OnCreate() {
  m_goTips->SetActive(false);
  m_goHasGetAward->SetActive(false);
  m_itemRed->SetActive(false);
}

// The corner has a single sprite, so reached makes no difference there; its line changes only
// between gray and colour.
const char* ThreeDayTaskLianXianItem::LineSprite(bool reached) const {
  if (m_type == ThreeDayCellType::Corner) return "st_img_dh_y";
  return reached ? "st_img_dh_p_c" : "st_img_dh_p";
}

void ThreeDayTaskLianXianItem::SetIconSize(float side) { m_rectImgIcon->SetSizeDelta({side, side}); }

// Turns a board index into a type and a position counted from 1. Index 6 is row 1, column 2: a
// grid cell at 2 + 1 * 3 + 1 = 6. Index 7 is row 1, column 3: connect position 2. Index 13 is row
// 3, column 1: connect position 1 + 4 = 5. Index 15 is the corner, position 7. Grid positions run
// from 1 to 9 and the others from 1 to 7, so a position means nothing without its type.
void ThreeDayTaskLianXianItem::RefreshConfig(int32_t index) {
  m_index = index;
  const int32_t column = index % kBoardSide;
  const int32_t row = index / kBoardSide;
  if (row < kGridSide && column < kGridSide) {
    m_type = ThreeDayCellType::Grid;
    m_position = column + row * kGridSide + 1;
  } else if (row < kGridSide) {
    m_type = ThreeDayCellType::Connect;
    m_position = row + 1;
  } else if (column < kGridSide) {
    m_type = ThreeDayCellType::Connect;
    m_position = column + 4;
  } else {
    m_type = ThreeDayCellType::Corner;
    m_position = 7;
  }
  const bool grid = m_type == ThreeDayCellType::Grid;
  m_imgState->GetNode().SetActive(!grid);
  if (!grid) {
    UICommonCfg::SetSprite(*m_imgState, LineSprite(false));
    UISpriteHelper::SetGray(*m_imgState, true);
  }
  // Cleared before the lookups, so that a cell given a new index keeps no config or tip data from
  // its old one when a lookup finds nothing.
  m_jigsawConfig = nullptr;
  m_connectConfig = nullptr;
  m_baseShowData.reset();
  m_textNum->GetNode().SetActive(false);
  // Taken anew with the config pointers looked up below, so that owner and pointers belong to the
  // same moment.
  m_configOwner = ThreeDayData().ConfigOwner();
  if (grid) {
    m_jigsawConfig = ThreeDayData().GetJigsawConfigByPosition(m_position);
    // A grid position without config keeps the null pointer, which the refresh and click handlers
    // test before doing anything.
    if (m_jigsawConfig == nullptr) return;
    const std::string icon = GoodsIcon(m_jigsawConfig->NeedItemID);
    if (!icon.empty()) UICommonCfg::SetSprite(*m_imgIcon, icon);
    UISpriteHelper::SetGray(*m_imgIcon, true);
    // Reads the type, position and config set above, so it cannot move further up.
    RefreshGridLightState();
    SetIconSize(kGridIconSide);
    return;
  }
  m_connectConfig = ThreeDayData().GetConnectConfigByPosition(m_position);
  // With an empty award list the config pointer stays set but m_baseShowData does not, so such a
  // cell has no tips to show.
  if (m_connectConfig == nullptr || m_connectConfig->BootyAwardList.AwardItem.empty()) return;
  m_baseShowData = BootyHelper::GetBaseShowData(m_connectConfig->BootyAwardList.AwardItem.front());
  UICommonCfg::SetSprite(*m_imgIcon, m_baseShowData->Icon);
  SetIconSize(kConnectIconSide);
  m_textNum->SetText(std::to_string(m_baseShowData->Num));
  m_textNum->GetNode().SetActive(true);
}

void ThreeDayTaskLianXianItem::RefreshData() {
  if (m_type == ThreeDayCellType::Grid) {
    RefreshItemData();
  } else {
    RefreshBootyData();
  }
}

// A lit cell is finished: icon in colour, tip and red point off. An unlit one stays gray, and its
// tip and point come on together once enough of the needed item is held.
void ThreeDayTaskLianXianItem::RefreshItemData() {
  if (m_jigsawConfig == nullptr) return;
  m_itemRed->SetActive(false);
  if (ThreeDayData().IsConnectGridLight(m_position)) {
    UISpriteHelper::SetGray(*m_imgIcon, false);
    m_goTips->SetActive(false);
    return;
  }
  UISpriteHelper::SetGray(*m_imgIcon, true);
  const bool enough = ThreeDayDataMgr::IsGridItemNumEnough(m_jigsawConfig);
  m_goTips->SetActive(enough);
  m_itemRed->SetActive(enough);
}

// Sets only the tip, not the colour or the red point. RefreshConfig uses it for a cell that has
// just got its config, and the page runs it again at the end of a data refresh.
void ThreeDayTaskLianXianItem::RefreshGridLightState() {
  if (m_type != ThreeDayCellType::Grid || m_jigsawConfig == nullptr) return;
  const bool enough = ThreeDayDataMgr::IsGridItemNumEnough(m_jigsawConfig);
  m_goTips->SetActive(enough && !ThreeDayData().IsConnectGridLight(m_position));
}

// Ends in one of three looks: taken, with the has-got node; claimable, with the reached line and a
// red point; or neither, with a gray line and no point. Taken is tested first, so a cell that
// stays eligible after its claim does not light up again.
void ThreeDayTaskLianXianItem::RefreshBootyData() {
  if (m_connectConfig == nullptr) return;
  UISpriteHelper::SetGray(*m_imgState, true);
  m_itemRed->SetActive(false);
  if (ThreeDayData().HasGetConnectAward(m_position)) {
    UICommonCfg::SetSprite(*m_imgState, LineSprite(false));
    UISpriteHelper::SetGray(*m_imgState, false);
    m_goHasGetAward->SetActive(true);
    return;
  }
  m_goHasGetAward->SetActive(false);
  if (!ThreeDayData().IsConnectBootyEligible(m_position)) return;
  UICommonCfg::SetSprite(*m_imgState, LineSprite(true));
  UISpriteHelper::SetGray(*m_imgState, false);
  m_itemRed->SetActive(true);
}

void ThreeDayTaskLianXianItem::OnClickIconBtn() {
  if (m_type == ThreeDayCellType::Grid) {
    OnClickItemIconBtn();
  } else {
    OnClickBootyIconBtn();
  }
}

void ThreeDayTaskLianXianItem::OnClickItemIconBtn() {
  if (m_jigsawConfig == nullptr) return;
  // Only an unlit cell with enough items sends a request; in other cases the click shows the
  // needed item. The request carries the config's GridID, not the board position.
  if (ThreeDayDataMgr::IsGridItemNumEnough(m_jigsawConfig) && !ThreeDayData().IsConnectGridLight(m_position)) {
    ThreeDayNetMgr::Instance().ThreeDayActLightGridReq(m_jigsawConfig->GridID);
    return;
  }
  // Built on the first such click and then reused; RefreshConfig resets it when the cell gets
  // another index.
  if (!m_baseShowData) {
    m_baseShowData = BootyHelper::GetBaseShowData(m_jigsawConfig->NeedItemID, m_jigsawConfig->NeedItemCnt, kGoodsBooty);
  }
  ShowItemTips(*m_baseShowData);
}

void ThreeDayTaskLianXianItem::OnClickBootyIconBtn() {
  if (m_connectConfig == nullptr) return;
  // The same two conditions that light the red point in RefreshBootyData, read afresh at the
  // click.
  if (ThreeDayData().IsConnectBootyEligible(m_position) && !ThreeDayData().HasGetConnectAward(m_position)) {
    ThreeDayNetMgr::Instance().ThreeDayActConnectAwardReq(m_connectConfig->DisplayID);
    return;
  }
  if (m_baseShowData) ShowItemTips(*m_baseShowData);
}

// ---- ThreeDayActTaskItem ----

void ThreeDayActTaskItem::ScriptGenerator() {
  Bind(m_btnGet, "m_btnGet");
  Bind(m_itemRed, "m_btnGet/m_itemRed");
  Bind(m_textGetDesc, "m_textGetDesc");
  Bind(m_btnQuickReach, "m_btnQuickReach");
  Bind(m_textTaskDesc, "TaskDesc/m_textTaskDesc");
  Bind(m_sliderProcess, "m_sliderProcess");
  Bind(m_textProcess, "m_sliderProcess/m_textProcess");
  Bind(m_tfContent, "m_scrollReward/Viewport/m_tfContent");
  Bind(m_itemReward, "m_scrollReward/Viewport/m_tfContent/m_itemReward");
  OnClick("m_btnGet", &ThreeDayActTaskItem::OnClickGetBtn);
  OnClick("m_btnQuickReach", &ThreeDayActTaskItem::OnClickQuickReachBtn);
}

void ThreeDayActTaskItem::OnCreate() {
  m_itemReward->SetActive(false);
  m_itemRed->SetActive(false);
}

void ThreeDayActTaskItem::Refresh(ThreeDayActTaskConfigInfo& value) {
  // Points at the caller's entry instead of copying it, so that entry must stay in place while the
  // row uses it. It is set even when the config is missing; icons and text then stay as they were.
  m_info = &value;
  const auto* config = value.Config();
  if (config == nullptr) return;
  const auto& awards = config->BootyAwardList.AwardItem;
  FillList(m_rewardItemList, awards.size(), &m_tfContent->GetTransform(), m_itemReward,
           [&](RewardItemEx& icon, size_t i) {
             icon.InitItem(&awards[i], false);
             icon.SetDefalutCB(awards[i]);
           });
  m_textTaskDesc->SetText(config->Desc);
}

// Brings the entry up to date, then shows one of three states: reward taken, not reached, or ready
// to claim. The two flags keep the result for the click handlers, which act on them and not on
// what is visible.
void ThreeDayActTaskItem::RefreshData() {
  if (m_info == nullptr) return;
  m_itemRed->SetActive(false);
  m_info->RefreshData();
  const int32_t most = m_info->GetMaxProcess();
  const int32_t progress = m_info->GetCurProcess();
  // Progress above the goal is cut: 12 of 10 shows as 10 of 10 with a full bar, while 3 of 10
  // gives 0.3. A goal of 0 gives an empty bar and avoids a division by zero.
  const int32_t shown = std::min(progress, most);
  m_sliderProcess->SetValue(most <= 0 ? 0.0f
                                      : std::clamp(static_cast<float>(shown) / static_cast<float>(most), 0.0f, 1.0f));
  m_textProcess->SetText(G::R(TextDefine::ID_LABEL_THREEDAY_TASK_PROCESS, shown, most));
  // Both flags drop first, so a branch that returns early cannot leave an old permission standing.
  m_canGetAward = false;
  m_canQuickGetAward = false;
  if (m_info->IsGetAward()) {
    m_btnQuickReach->SetActive(false);
    m_textGetDesc->SetText(G::R(TextDefine::ID_LABEL_THREEDAY_HAVE_GET_AWARD));
    m_textGetDesc->GetNode().SetActive(true);
    m_btnGet->SetActive(false);
    return;
  }
  // A goal below 1 does not count as reached, although a progress of 0 is not less than 0, and it
  // offers no quick completion either.
  if (most < 1 || progress < most) {
    m_textGetDesc->SetText(G::R(TextDefine::ID_LABEL_THREEDAY_NOT_REACH));
    m_textGetDesc->GetNode().SetActive(true);
    m_btnGet->SetActive(false);
    m_canQuickGetAward = most > 0 && m_info->CanQuickReach();
    m_btnQuickReach->SetActive(m_canQuickGetAward);
    return;
  }
  m_btnQuickReach->SetActive(false);
  m_canGetAward = true;
  m_textGetDesc->GetNode().SetActive(false);
  m_btnGet->SetActive(true);
  m_itemRed->SetActive(true);
}

void ThreeDayActTaskItem::OnClickGetBtn() {
  if (m_info != nullptr && m_canGetAward) ThreeDayNetMgr::Instance().ThreeDayActTaskAwardReq(m_info->GetTaskID());
}

void ThreeDayActTaskItem::OnClickQuickReachBtn() {
  if (m_info == nullptr || !m_canQuickGetAward) return;
  // The window gets a copy, because m_info points into a list that may be sorted again or replaced
  // before the callback runs.
  const ThreeDayActTaskConfigInfo info = *m_info;
  UISys::Mgr().ShowWindowAsync<ThreeDayTaskQuickReachUI>([info](ThreeDayTaskQuickReachUI* window) {
    if (window != nullptr) window->Init(info);
  });
}

// ---- ThreeDayActTaskListPage ----

void ThreeDayActTaskListPage::ScriptGenerator() {
  Bind(m_tfContent, "m_goScrollRect/Viewport/m_tfContent");
  Bind(m_itemTask, "m_goScrollRect/Viewport/m_tfContent/m_itemTask");
}

void ThreeDayActTaskListPage::RegisterEvent() {
  AddUIEvent(IThreeDayActUI_Event::OnThreeDayActDataUpdate, &ThreeDayActTaskListPage::RefreshData);
}

void ThreeDayActTaskListPage::OnCreate() { m_itemTask->SetActive(false); }

void ThreeDayActTaskListPage::OnPageShowed(int32_t oldShowType, int32_t newShowType) {
  // Rows are rebuilt only when the type changes. The type also selects the task list, so it is
  // stored before RefreshConfig reads it.
  if (oldShowType == newShowType) return;
  m_curType = newShowType;
  RefreshConfig();
  RefreshData();
}

// The rows keep their order on a data update; it changes when a task tab is shown again.
void ThreeDayActTaskListPage::RefreshConfig() {
  std::shared_ptr<ThreeDayTaskList> list = ThreeDayData().GetTaskCfgListByType(m_curType);
  if (list) {
    // Every entry gets its data before the sort, so no comparison meets an entry that lacks it.
    for (ThreeDayActTaskConfigInfo& info : *list) info.EnsureData();
    // Sorting moves entries inside the shared list, so it must come before the rows take pointers
    // to them below.
    std::stable_sort(list->begin(), list->end(), [](const auto& a, const auto& b) { return a.CompareTo(b) < 0; });
  }
  const size_t count = list ? list->size() : 0;
  FillList(m_rows, count, &m_tfContent->GetTransform(), m_itemTask, [&](ThreeDayActTaskItem& row, size_t i) {
    // Refresh stores a bare pointer into this list, so the row takes the list along with it.
    row.m_list = list;
    row.Refresh((*list)[i]);
  });
}

void ThreeDayActTaskListPage::RefreshData() {
  for (ThreeDayActTaskItem* row : m_rows) {
    // An inactive row may still hold an entry of a list shown earlier, so it is passed over.
    if (row->gameObject()->ActiveSelf()) row->RefreshData();
  }
}

// ---- ThreeDayActTaskPage ----

void ThreeDayActTaskPage::ScriptGenerator() {
  Bind(m_imgTopBg, "m_imgTopBg");
  Bind(m_tfTabNode, "m_tfTabNode");
  Bind(m_tfAcitivityNode, "m_tfAcitivityNode");
  Bind(m_tfLianXianContent, "m_tfLianXianContent");
  Bind(m_textLayer, "m_textLayer");
  Bind(m_tfShowItemNumContent, "m_scrollItem/Viewport/m_tfShowItemNumContent");
  Bind(m_itemItemNum, "m_scrollItem/Viewport/m_tfShowItemNumContent/m_itemItemNum");
}

void ThreeDayActTaskPage::RegisterEvent() {
  AddUIEvent(IThreeDayActUI_Event::OnThreeDayActDataUpdate, &ThreeDayActTaskPage::RefreshData);
  AddUIEvent(IActorLogicEvent_Event::OnMainPlayerEquipChange, &ThreeDayActTaskPage::RefreshData);
}

void ThreeDayActTaskPage::OnCreate() {
  m_itemItemNum->SetActive(false);
  const net::CSNotifyThreeDayActConfig* config = ThreeDayData().ThreeDayActConfig();
  // Without config there are no tabs and no board; RefreshData allows for this by testing
  // m_switchPageMgr.
  if (config == nullptr) return;
  m_switchPageMgr =
      std::make_unique<SwitchPageMgr>(&m_tfTabNode->GetTransform(), &m_tfAcitivityNode->GetTransform(), this);
  for (const auto& type : config->TaskTypeCfgList) {
    // The task types share one page class; the type given here decides which list a tab shows.
    m_switchPageMgr->BindChildPage<ThreeDayActTaskListPage>(type.TaskType, type.TaskTabName);
  }
  // Calling front() on an empty list is undefined, hence the test. The first type in the config
  // supplies the opening tab.
  if (!config->TaskTypeCfgList.empty()) {
    m_switchPageMgr->CreatTabByType<ThreeDayActTaskTabItem>(config->TaskTypeCfgList.front().TaskType, true);
  }
  AdjustIconNum(m_lianXianItem, TOTAL_LIAN_XIAN_ITEM_NUM, &m_tfLianXianContent->GetTransform());
  // The index fixes a cell's place on the board. This has to precede RefreshData, which branches
  // on the type set here.
  for (int32_t i = 0; i < static_cast<int32_t>(m_lianXianItem.size()); ++i) m_lianXianItem[i]->RefreshConfig(i);
  // The count cells do not exist yet at this point; each gets its number from InitItem when it is
  // filled below.
  RefreshData();
  const std::vector<int32_t> items = ThreeDayData().GetConnectNeedItemIDList();
  FillList(m_connectShowNumItem, items.size(), &m_tfShowItemNumContent->GetTransform(), m_itemItemNum,
           [&](ThreeDayConnectShowNumItem& cell, size_t i) { cell.InitItem(items[i]); });
  InitUI();
}

// The layer text and the board are refreshed even without config; the tab points and the counts
// need both the config and the tab manager.
void ThreeDayActTaskPage::RefreshData() {
  m_textLayer->SetText(
      G::R(TextDefine::ID_LABEL_THREEDAY_LAYER, ThreeDayData().GetLayer(), ThreeDayData().GetMaxLayer()));
  for (ThreeDayTaskLianXianItem* cell : m_lianXianItem) cell->RefreshData();
  const net::CSNotifyThreeDayActConfig* config = ThreeDayData().ThreeDayActConfig();
  if (config == nullptr || !m_switchPageMgr) return;
  for (const auto& type : config->TaskTypeCfgList) {
    m_switchPageMgr->SetTabRedNode(type.TaskType, ThreeDayData().IsShowTaskRed(type.TaskType));
  }
  RefreshLianXianLightState();
  for (ThreeDayConnectShowNumItem* cell : m_connectShowNumItem) cell->RefreshData();
}

// Cells outside the grid return at once, so this touches only the tips of grid cells.
void ThreeDayActTaskPage::RefreshLianXianLightState() {
  for (ThreeDayTaskLianXianItem* cell : m_lianXianItem) cell->RefreshGridLightState();
}

void ThreeDayActTaskPage::InitUI() { UICommonCfg::SetSprite(*m_imgTopBg, ThreeDayData().ImgBoxStr()); }

}  // namespace LumoGame
