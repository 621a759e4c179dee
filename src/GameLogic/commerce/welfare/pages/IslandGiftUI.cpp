/*
 * Fills a board of prize cells row by row, sends the draw request and plays the result as a light
 * that jumps between cells. Refresh builds the rows and, with them, m_turnItems, the flat list
 * that the light, the won marks and the target search all index into. A draw leaves through
 * OnClickDraw, and its result arrives by event in SetWheelTurn, which finds the target and has
 * SetWheelTurning plan the whole run at once. OnUpdate plays that plan, and FinishTurn shows the
 * reward and updates the marks and the price, so the page holds them back until the light stops.
 */
#include "GameLogic/commerce/welfare/pages/IslandGiftUI.h"

#include "Engine/scene/Node.h"
#include "Engine/tween/Tween.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Text.h"
#include "GameLogic/activities/activity/ActivityDataMgr.h"
#include "GameLogic/activities/activity/ActivitySaveData.h"
#include "GameLogic/commerce/welfare/WelfareDataMgr.h"
#include "GameLogic/commerce/welfare/WelfareNetMgr.h"
#include "GameLogic/framework/config/ParamConfigMgr.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/ClientSaveData.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/core/GameTime.h"
#include "GameLogic/framework/core/TimeUtil.h"
#include "GameLogic/framework/events/IBattleUI.h"
#include "GameLogic/framework/events/ICommUI.h"
#include "GameLogic/framework/events/IWelfareUI.h"
#include "GameLogic/framework/player/ActorHelper.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/player/PlayerEquipData.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/framework/ui/sprite/UISpriteHelper.h"
#include "GameLogic/framework/ui/widget/reward/RewardItemEquip.h"
#include "GameProto/res/Param.h"

namespace LumoGame {

// The fixed underlying type makes the enum usable in a cast without its enumerators.
enum class AdType : int32_t;

using ResDef::TextDefine;

namespace {

// After this many counted steps the waits change from kStartDur to the growing sum of
// kDurationVal.
constexpr int32_t kStartLoopTime = 3;
constexpr int32_t kLoopTimes = 1;
constexpr float kStartDur = 0.01f;
constexpr float kDurationVal = 0.005f;
constexpr float kTargetWait = 0.12f;
constexpr float kLightSeconds = 0.15f;
constexpr int32_t kAdTypeSign = 9;

}  // namespace

// ---- IslandGiftAwardItem ----

void IslandGiftAwardItem::ScriptGenerator() {
  RewardItem::ScriptGenerator();
  Bind(m_goHasGet, "m_goHasGet");
  Bind(m_imgFirstAward, "m_imgFirstAward");
  Bind(m_imgShadow, "m_imgShadow");
  Bind(m_imgLight, "m_imgLight");
  // m_bootyConfig is empty until SetValue has stored an award, and a click before that does
  // nothing.
  OnClick("animeNode", [this] {
    if (m_bootyConfig) RewardItemEquip::ClickItemFunc(nullptr, &*m_bootyConfig, 0, true, false);
  });
}

// An entry without awards leaves the cell as it was, old id included. Otherwise the first award
// alone is shown, and DangWei 1 gets its own image and the smaller scale, 0.6 against 0.7.
void IslandGiftAwardItem::SetValue(const net::CSIslandGiftCellCfgEntry& entry) {
  if (entry.BootyList.AwardItem.empty()) return;
  m_isHad = false;
  m_curCellId = entry.CellID;
  m_imgFirstAward->SetActive(entry.DangWei == 1);
  m_imgShadow->SetActive(entry.DangWei != 1);
  // The cell keeps its own copy, so the pointers given to InitItem and to the click handler don't
  // depend on the entry passed in.
  m_bootyConfig = entry.BootyList.AwardItem.front();
  InitItem(&*m_bootyConfig, false);
  const float scale = entry.DangWei == 1 ? 0.6f : 0.7f;
  transform()->SetLocalScale({scale, scale, scale});
}

void IslandGiftAwardItem::SetHad(bool had) {
  m_isHad = had;
  m_goHasGet->SetActive(had);
  SetIconGray(had);
}

// Fades the light image from opaque to clear in 0.15 s. The longest planned wait is 0.12 s, so a
// cell is normally still fading when the next step lights up.
void IslandGiftAwardItem::Light() {
  KeepTween(engine::Tween::Value(this, 1, 0, kLightSeconds,
                                 {this,
                                  [this](float alpha) {
                                    if (m_imgLight != nullptr) m_imgLight->SetColor({1, 1, 1, alpha});
                                  }})
                .Id());
}

// ---- IslandGiftUIItem ----

void IslandGiftUIItem::ScriptGenerator() {
  Bind(m_textName, "ImageName/m_textName");
  Bind(m_tfAwardNode, "m_tfAwardNode");
  Bind(m_itemReward, "m_tfAwardNode/m_itemReward");
  m_itemReward->SetActive(false);
}

// Appends the row's cells to the board, so indexes run on from the rows before: after a first row
// of two cells, this row starts at index 2. Without cells the row stays as it was and adds
// nothing.
void IslandGiftUIItem::SetValue(const std::vector<net::CSIslandGiftCellCfgEntry>& cells,
                                std::vector<IslandGiftAwardItem*>& board) {
  if (cells.empty()) return;
  FillList(m_cells, cells.size(), &m_tfAwardNode->GetTransform(), m_itemReward,
           [&](IslandGiftAwardItem& cell, size_t i) {
             cell.SetValue(cells[i]);
             board.push_back(&cell);
           });
  m_textName->SetText(cells.front().Title);
}

// ---- IslandGiftUI ----

void IslandGiftUI::ScriptGenerator() {
  Bind(m_textTime, "LimitTime/m_textTime");
  Bind(m_tfContent, "ScrollView/Viewport/m_tfContent");
  Bind(m_itemIsland, "ScrollView/Viewport/m_tfContent/m_itemIsland");
  Bind(m_btnGet, "BottomNode/BtnNode/m_btnGet");
  Bind(m_imgCost, "BottomNode/BtnNode/m_imgCost");
  Bind(m_textCost, "BottomNode/BtnNode/m_textCost");
  Bind(m_textCnt, "BottomNode/m_textCnt");
  m_itemIsland->SetActive(false);
  OnClick("BottomNode/BtnNode/m_btnGet", &IslandGiftUI::OnClickDraw);
  OnClick("BottomNode/BtnNode/m_btnRule", &IslandGiftUI::OnRule);
}

void IslandGiftUI::RegisterEvent() {
  AddUIEvent(IWelfareUI_Event::UpdateIslandGiftData, &IslandGiftUI::Refresh);
  AddUIEvent(IWelfareUI_Event::SendTruningGiftData, &IslandGiftUI::SetWheelTurn);
}

void IslandGiftUI::OnCreate() {
  const auto* entry = ActivityDataMgr::Instance().GetActivityEntry(static_cast<int32_t>(WelfareActivity::IslandGift));
  // A missing entry counts as no time left. Widening EndTime before the subtraction lets an end
  // that has passed give a negative number.
  const int64_t left = entry == nullptr ? 0 : static_cast<int64_t>(entry->EndTime) - TimeUtil::GetServerSeconds();
  StartCountdown(m_textTime, left, TimeStyle::ChineseDayHourMinSec, TextDefine::ID_LABEL_WELFARE_TAB_TIME,
                 TextDefine::ID_LABEL_WELFARE_ACTIVE_TIME_END);
  // Refresh has to come first: it fills m_turnItems, which RefreshAward walks, and filling a cell
  // resets the won flag that RefreshAward sets.
  Refresh();
  RefreshAward();
}

void IslandGiftUI::Refresh() {
  const auto& grades = WelfareDataMgr::Instance().GetIslandGiftCellCfgs();
  if (grades.empty()) return;
  // The rows only append, so without this the cells of the previous fill would stay on the board
  // and shift every index.
  m_turnItems.clear();
  FillList(m_rows, grades.size(), &m_tfContent->GetTransform(), m_itemIsland,
           [&](IslandGiftUIItem& row, size_t i) { row.SetValue(grades[i].second, m_turnItems); });
  RefreshCost();
}

void IslandGiftUI::RefreshAward() {
  const auto& data = WelfareDataMgr::Instance();
  for (IslandGiftAwardItem* cell : m_turnItems) cell->SetHad(data.GetIslandGiftCellAwardEntry(cell->CellId()));
}

// Looks up the price of the coming draw, not the last one: after 3 draws it asks for ladder step
// 4. At the limit the button turns gray and the price lookup is skipped.
void IslandGiftUI::RefreshCost() {
  const auto& data = WelfareDataMgr::Instance();
  const uint32_t draws = data.GetIslandGiftTotalDrawCnt();
  m_textCnt->SetText(G::R(TextDefine::ID_LABEL_WELFARE_REAMIN_NUM, draws, kMaxDraws));
  if (draws >= kMaxDraws) {
    UISpriteHelper::SetGray(*m_btnGet, true);
    return;
  }
  const auto* price = LadderPriceCfgMgr::Instance().GetLadderPriceCfg(data.GetIslandGiftLadderPriceId(),
                                                                      static_cast<int32_t>(draws) + 1);
  if (price == nullptr) return;
  m_priceConfig = price;
  UISpriteHelper::Instance().SetSprite(*m_imgCost, UICommonCfg::GetCurrencyIconName(price->CurrencyType, false));
  m_textCost->SetText(lumo::Format("x{0}", price->CurrencyNum));
}

// Sends the request only when the draw limit, the price, the currency and the bag all allow it.
// m_isTurning refuses a new draw while the light still runs. Nothing on the page changes here;
// that waits for the result event.
void IslandGiftUI::OnClickDraw() {
  if (WelfareDataMgr::Instance().GetIslandGiftTotalDrawCnt() >= kMaxDraws) {
    UIManager::ShowTipMsg(TextDefine::ID_LABEL_WELFARE_MAX_CNT);
    return;
  }
  if (m_priceConfig == nullptr || m_isTurning) return;
  // A negative amount would become a huge cost when cast to unsigned, so it is raised to 0 first.
  const uint32_t cost = static_cast<uint32_t>(std::max(0, m_priceConfig->CurrencyNum));
  if (!ActorHelper::CheckCurrencyEnough(static_cast<ResDef::CurrencyType>(m_priceConfig->CurrencyType), cost, true)) {
    return;
  }
  const PlayerData* player = CurPlayerData();
  if (player != nullptr && player->EquipData().CheckBagIsFull()) {
    UIManager::ShowTipMsg(TextDefine::ID_LABEL_EQUIP_BAG_FULL);
    return;
  }
  WelfareNetMgr::Instance().IslandGiftDrawReq();
}

void IslandGiftUI::OnRule() {
  GameEvent::Get<IBattleUI>()->ShowRuleUI(G::R(TextDefine::ID_LABEL_WELFARE_RULE_CONTENT));
}

void IslandGiftUI::OnPageShowed(int32_t /*oldShowType*/, int32_t /*newShowType*/) {
  auto& save = ClientSaveData::Instance().GetSaveData<ActivitySaveData>();
  save.m_activityType = static_cast<int32_t>(WelfareActivity::IslandGift);
  save.m_lastClickTime = TimeUtil::GetSvrLocalSec();
  // Saved before the event goes out, so that a handler reading the save data finds this visit in
  // it.
  save.Save();
  GameEvent::Get<IWelfareUI>()->RefreshIslandGiftRed();
}

// ---- The running light ----

void IslandGiftUI::SetWheelTurn(const net::CSIslandGiftDrawRes& res) {
  m_curResult = res.HitCellID;
  // Index 0 remains the target when the hit id isn't on the board. If two cells share the id, the
  // first one wins.
  m_targetIndex = 0;
  for (size_t i = 0; i < m_turnItems.size(); ++i) {
    if (m_turnItems[i]->CellId() == res.HitCellID) {
      m_targetIndex = static_cast<int32_t>(i);
      break;
    }
  }
  m_start = true;
  SetWheelTurning();
}

// Draws at random until it finds a cell that is neither won nor the previous pick. The scan before
// the draw proves that such a cell exists; without it the redraw loop could run forever. With
// cells 0 to 3, 0 and 2 won and 1 picked last, only 3 can come out. If nothing qualifies, the
// target is returned and lstRandomIndex stays unchanged.
int32_t IslandGiftUI::GetRandomIndex() {
  const size_t cells = m_turnItems.size();
  if (cells == WelfareDataMgr::Instance().GetIslandGiftAwardList().size()) return m_targetIndex;
  bool another = false;
  for (size_t i = 0; i < cells; ++i) {
    if (static_cast<int32_t>(i) != lstRandomIndex && !m_turnItems[i]->IsHad()) another = true;
  }
  if (!another) return m_targetIndex;
  std::uniform_int_distribution<int32_t> pick(0, static_cast<int32_t>(cells) - 1);
  int32_t index = pick(m_random);
  while (index == lstRandomIndex || m_turnItems[index]->IsHad()) index = pick(m_random);
  lstRandomIndex = index;
  return index;
}

// Plans every step before any is played. With a threshold of 5, steps 1 to 7 wait 0.01 s, step 8
// waits 0.005 s and step 9 waits 0.010 s, which ends the loop; the four target steps make 13. With
// a threshold of 0 the loop ends after 4 steps, for 8 in all.
void IslandGiftUI::SetWheelTurning() {
  if (m_turnItems.empty()) return;
  m_isTurning = true;
  int32_t at = GetRandomIndex();
  LightCell(at);
  m_playIdx = 0;
  m_time = 0;
  m_pieceList.clear();
  const size_t won = WelfareDataMgr::Instance().GetIslandGiftAwardList().size();
  // Five uncounted steps lengthen the run while the board has at least two cells more than the
  // award list has entries.
  const size_t threshold = won + 1 < m_turnItems.size() ? 5 : 0;
  int32_t counted = 0;
  int32_t laps = 0;
  bool late = false;
  float total = 0;
  while (true) {
    StepData step{.index = at};
    at = GetRandomIndex();
    if (m_pieceList.size() >= threshold) {
      ++counted;
      // Here late still holds the value of the step before, so the lap counts from the step after
      // the switch. Updating late first would end the run one step sooner.
      if (late) ++laps;
    }
    late = counted >= kStartLoopTime;
    if (late) {
      total += kDurationVal;
      step.waitTime = total;
    } else {
      step.waitTime = kStartDur;
    }
    m_pieceList.push_back(step);
    if (late && laps == kLoopTimes) break;
  }
  // Lighting the same cell four times, 0.12 s apart, makes it blink where the run stops.
  for (int i = 0; i < 4; ++i) m_pieceList.push_back({.index = m_targetIndex, .waitTime = kTargetWait});
  m_start = false;
}

void IslandGiftUI::LightCell(int32_t index) {
  if (index >= 0 && static_cast<size_t>(index) < m_turnItems.size()) m_turnItems[index]->Light();
}

// Plays at most one step a frame and drops any time left over, so a wait shorter than a frame
// lasts a whole frame. The run finishes on the update after the last step.
void IslandGiftUI::OnUpdate() {
  if (!m_isTurning) return;
  m_time += GameTime::deltaTime;
  if (m_playIdx >= m_pieceList.size()) {
    m_isTurning = false;
    FinishTurn();
    return;
  }
  if (m_time >= m_pieceList[m_playIdx].waitTime) {
    m_time = 0;
    LightCell(m_pieceList[m_playIdx].index);
    ++m_playIdx;
  }
}

// Takes the result from the data manager, not from the event that started the run. Without a
// result no reward window opens, but marks and price are still brought up to date.
void IslandGiftUI::FinishTurn() {
  const auto& res = WelfareDataMgr::Instance().CurIslandGiftDrawRes();
  if (res) {
    GameEvent::Get<ICommUI>()->ShowGetRewardUI(res->BootyAwardList, false, false, static_cast<AdType>(kAdTypeSign));
  }
  RefreshAward();
  RefreshCost();
}

}  // namespace LumoGame
