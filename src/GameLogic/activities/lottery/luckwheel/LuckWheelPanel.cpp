/*
 * Draws one lucky wheel's page and plays its spins: cells in the slots, boxes on the progress bar,
 * and the reward window after a stop. The page keeps only its wheel type and spin state, and reads
 * cells, boxes, turn totals and prices from LuckWheelDataMgr at each refresh. A turn result
 * arrives as an event, is held in m_curTurnResult, drives the pointer tween unless the skip flag
 * is set, and is then handed to the reward window. Whichever of SetAwardUI and OnHidden takes that
 * result first clears it, so one spin is shown once. The hosting window passes the skip flag and
 * the shared box tip in through the share data.
 */
#include "GameLogic/activities/lottery/luckwheel/LuckWheelPanel.h"

#include <algorithm>
#include <any>
#include <cmath>

#include "Engine/scene/Node.h"
#include "Engine/tween/Tween.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Layout.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Selectable.h"
#include "Engine/ui/Text.h"
#include "GameLogic/activities/activity/ActivityDataMgr.h"
#include "GameLogic/activities/lottery/luckwheel/LuckWheelDataMgr.h"
#include "GameLogic/activities/lottery/luckwheel/LuckWheelNetMgr.h"
#include "GameLogic/commerce/shop/AdType.h"
#include "GameLogic/commerce/welfare/WelfareWidgets.h"
#include "GameLogic/framework/commonui/CommonEffectConfigMgr.h"
#include "GameLogic/framework/commonui/reward/BootyHelper.h"
#include "GameLogic/framework/commonui/reward/GetRewardUI.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/ICommUI.h"
#include "GameLogic/framework/events/ILuckWheelUI.h"
#include "GameLogic/framework/player/ActorHelper.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/framework/ui/effect/UIEffectHelper.h"
#include "GameLogic/framework/ui/sprite/UISpriteHelper.h"
#include "GameLogic/framework/ui/widget/reward/RewardItemEquip.h"
#include "GameProto/res/Activity.h"
#include "GameProto/res/TextDefine.h"
#include "Support/Format.h"

namespace LumoGame {

using ResDef::TextDefine;

namespace {

constexpr auto kWheelActivity = static_cast<int32_t>(ResDef::ActivityType::ACTIVITY_TYPE_TURNTABLE);
constexpr auto kChargeKind = static_cast<uint32_t>(net::TurnTableType::TURN_TABLE_TYPE_CHARGE);
// Degrees between neighbouring slots, so twelve slots fill the circle.
constexpr float kSlotDegrees = 30;
// Four whole turns added to each target angle. Being a multiple of 360, it lengthens the spin
// without changing where the pointer stops.
constexpr float kFullTurns = 1440;
constexpr float kSpinSeconds = 3;
// The part of the bar between two neighbouring boxes, so five boxes fill it exactly.
constexpr float kBoxShare = 0.2f;
constexpr uint32_t kBoxGlow = 40;

LuckWheelDataMgr& WheelData() { return LuckWheelDataMgr::Instance(); }

// Returns the effect id for an award's quality, or 0 for a quality that gets no effect.
// ReplaceQualityEffect relies on 0 to mean "create nothing".
uint32_t QualityEffect(int32_t quality) {
  switch (quality) {
    case 7:
      return 59;
    case 6:
      return 57;
    case 5:
      return 56;
    default:
      return 0;
  }
}

}  // namespace

// ---- a cell

void LuckWheelItem::BindMemberProperty() {
  Bind(m_imgSelect, "animeNode/m_imgSelect");
  Bind(m_textAwardType, "animeNode/m_textAwardType");
  Bind(m_tfEffectRoot, "animeNode/m_tfQualityEffect");
  m_imgSelect->SetColor({1, 1, 1, 0});
  OnClick("animeNode", &LuckWheelItem::OnClickCell);
}

// The entry and its id are stored before the early returns, so a cell whose award cannot be drawn
// can still be found by StartPointRotate and still answers a click. Types 1 and 2 carry a label,
// and the label node is switched off for other types because a reused cell may still hold old
// text.
void LuckWheelItem::SetValue(const net::CSTurnTableCellEntry& cell) {
  m_imgSelect->GetNode().SetActive(false);
  m_curEntry = cell;
  m_CellId = cell.CellID;
  m_textAwardType->GetNode().SetActive(cell.CellType == 1 || cell.CellType == 2);
  if (cell.CellType == 1) m_textAwardType->SetText(G::R(TextDefine::ID_LABEL_LUCKWHELL_AWARD_BIG_PRIZE));
  if (cell.CellType == 2) m_textAwardType->SetText(G::R(TextDefine::ID_LABEL_LUCKWHELL_AWARD_RARE));
  const auto& awards = cell.BootyList.AwardItem;
  if (awards.empty()) return;
  const BootyBaseShowData show = BootyHelper::GetBaseShowData(awards.front());
  if (show.Icon.empty()) return;
  InitItem(&show, false, true);
  ActiveName(false);
  ReplaceQualityEffect(show.Quality);
}

// The old effect is destroyed before the new one is made, because SetValue runs again on each
// refresh and effects would otherwise pile up on the cell. The pointer is nulled in between, so a
// quality without an effect leaves no dangling handle behind.
void LuckWheelItem::ReplaceQualityEffect(int32_t quality) {
  if (UIEffectHelper::IsAlive(m_effectGoQuality)) DestroyUIEffect(m_effectGoQuality);
  m_effectGoQuality = nullptr;
  const uint32_t effectId = QualityEffect(quality);
  if (effectId == 0) return;
  m_effectGoQuality = UIEffectHelper::CreateUIEffectGoById(effectId, &m_tfEffectRoot->GetTransform());
  if (UIEffectHelper::IsAlive(m_effectGoQuality)) AddUIEffect(m_effectGoQuality);
}

// The award's address points into m_curEntry, the cell's own copy, and not into the data manager's
// list, which a new push may replace.
void LuckWheelItem::OnClickCell() {
  const auto& awards = m_curEntry.BootyList.AwardItem;
  if (!awards.empty()) RewardItemEquip::ClickItemFunc(nullptr, &awards.front(), 0, true, false);
}

// ---- the box tip

void LuckWheelBoxTip::ScriptGenerator() {
  Bind(m_goPanel, "m_goPanel");
  Bind(m_tfContent, "m_goPanel/m_tfContent");
  Bind(m_goItem, "m_goPanel/m_tfContent/m_goItem");
  m_goItem->SetActive(false);
  // Closing only hides the tip. One tip object is shared by the page's boxes and is shown again on
  // the next click.
  OnClick("m_btnClosePanel", [this] { gameObject()->SetActive(false); });
}

// Boxes are 100 apart starting at -160, and from index 4 on the panel is pulled back by 60, with
// 320 as the limit. Index 3 gives 140, index 4 gives 400 - 160 - 60 = 180, and index 6 would give
// 380 but stops at 320.
float LuckWheelBoxTip::PanelX(size_t index) {
  const float x = static_cast<float>(index) * 100 - 160 - (index >= 4 ? 60.0f : 0.0f);
  return std::min(x, 320.0f);
}

void LuckWheelBoxTip::SetValue(const net::CSTurnTableBoxBootyCfgEntry& row, size_t index) {
  const auto& awards = row.BootyList.AwardItem;
  FillList(luckWheelBoxTipItems, awards.size(), &m_tfContent->GetTransform(), m_goItem,
           [&](LuckWheelBoxTipItem& line, size_t i) { line.SetValue(awards[i], true); });
  // Only x follows the box; y keeps the value the layout gave it.
  auto& panel = engine::ui::RectTransform::Of(*m_goPanel);
  panel.SetAnchoredPosition({PanelX(index), panel.AnchoredPosition().y});
}

// ---- a box

void LuckWheelBox::ScriptGenerator() {
  Bind(m_imgBox, "m_btnClick/m_imgBox");
  Bind(m_textNum, "m_btnClick/m_textNum");
  Bind(m_goReceive, "m_btnClick/m_goReceive");
  Bind(m_tfEffectRoot, "m_btnClick/m_tfEffectRoot");
  OnClick("m_btnClick", &LuckWheelBox::OnClickBox);
}

// The helper gives the glow its row's Scale on all three axes, kept for an object that loads later.
void LuckWheelBox::OnCreate() {
  UIEffectGo* glow = UIEffectHelper::CreateUIEffectGoById(kBoxGlow, &m_tfEffectRoot->GetTransform());
  // A failed creation leaves m_effect null, which SetValue takes as the sign to try again.
  if (!UIEffectHelper::IsAlive(glow)) return;
  AddUIEffect(glow);
  m_effect = glow;
  // The glow starts hidden, and SetValue shows it once the box can be claimed.
  m_effect->SetActive(false);
}

// A box is claimable when its need is reached and it has not been claimed. With a need of 10 and
// 12 turns taken it lights up; after the claim it turns grey again and shows the received mark.
// Grey therefore covers both "not reached" and "already claimed", and m_goReceive tells them
// apart.
void LuckWheelBox::SetValue(const net::CSTurnTableBoxBootyCfgEntry& row, size_t index, LuckWheelBoxTip* tip) {
  m_curBoxData = row;
  m_curIndex = index;
  m_luckWheelBoxTip = tip;
  m_textNum->SetText(std::to_string(row.NeedTurnCnt));
  const uint32_t kind = row.TurnTableType;
  const bool claimed = WheelData().GetBoxIsAward(kind, row.NeedTurnCnt);
  isCanGet = !claimed && WheelData().GetCurTurnTableTurnData(kind).TotalTurnCnt >= row.NeedTurnCnt;
  UISpriteHelper::SetGray(*m_imgBox, !isCanGet);
  m_goReceive->SetActive(claimed);
  UISpriteHelper::Instance().SetSprite(*m_imgBox, row.BoxIcon);
  // Makes the glow now if the earlier attempt left none alive. The second check is still needed
  // because this attempt can fail as well.
  if (!UIEffectHelper::IsAlive(m_effect)) OnCreate();
  if (UIEffectHelper::IsAlive(m_effect)) m_effect->SetActive(isCanGet);
}

// The activity check comes first, so after the end a click neither claims nor opens the tip. A
// claim only sends the request and changes nothing here; the box is redrawn when ReFreshBoxData
// runs SetBox.
void LuckWheelBox::OnClickBox() {
  if (!m_curBoxData) return;
  if (!ActivityDataMgr::Instance().IsActivtyOpen(kWheelActivity)) {
    UIManager::ShowTipMsg(TextDefine::ID_LABEL_WELFARE_ACTIVE_TIME_END_AWARD);
    return;
  }
  if (isCanGet) {
    LuckWheelNetMgr::Instance().SendTableBoxAwardReq(m_curBoxData->TurnTableType, m_curBoxData->NeedTurnCnt);
    return;
  }
  if (m_luckWheelBoxTip == nullptr) return;
  m_luckWheelBoxTip->gameObject()->SetActive(true);
  m_luckWheelBoxTip->SetValue(*m_curBoxData, m_curIndex);
}

// ---- the page

void LuckWheelPanelBase::ScriptGenerator() {
  Bind(m_tfItemNode, "WheelPanel/m_tfItemNode");
  Bind(m_tfPoint, "WheelPanel/m_tfPoint");
  Bind(m_tfCloneItemNode, "WheelPanel/m_tfCloneItemNode");
  Bind(m_itemReward, "WheelPanel/m_tfCloneItemNode/m_itemReward");
  Bind(m_textTip, "BoxPanel/m_textTip");
  Bind(m_sliderProgress, "BoxPanel/m_sliderProgress");
  Bind(m_textTotalCnt, "BoxPanel/m_sliderProgress/m_textTotalCnt");
  Bind(m_tfBoxNode, "BoxPanel/m_tfBoxNode");
  Bind(m_goBox, "BoxPanel/m_tfBoxNode/m_goBox");
  // Both nodes are templates that FillList copies, so the originals stay hidden.
  m_itemReward->SetActive(false);
  m_goBox->SetActive(false);
}

void LuckWheelPanelBase::RegisterEvent() {
  AddUIEvent(ILuckWheelUI_Event::ReFreshTableCellData, &LuckWheelPanelBase::Refresh);
  AddUIEvent(ILuckWheelUI_Event::ReFreshBoxData, &LuckWheelPanelBase::SetBox);
  AddUIEvent(ILuckWheelUI_Event::TurntableTurnSucc, &LuckWheelPanelBase::OnTurnTableSucc);
}

// The window binds each page under its turntable type, so the show type doubles as the wheel's
// kind. It must be stored before Refresh, because each data lookup there uses it.
void LuckWheelPanelBase::OnPageShowed(int32_t, int32_t newShowType) {
  m_curTurnTableType = static_cast<uint32_t>(newShowType);
  Refresh();
}

void LuckWheelPanelBase::Refresh() {
  SetTurnWheelPanel();
  SetBox();
  RefreshOther();
  SetTipInfo();
}

// Cell i sits in slot i, 30 degrees clockwise of slot i - 1; slot 0 is under the pointer at rest.
void LuckWheelPanelBase::SetTurnWheelPanel() {
  // A wheel with no cell list counts as zero cells.
  const auto* cells = WheelData().GetCurTableCellList(m_curTurnTableType);
  const size_t count = cells == nullptr ? 0 : cells->size();
  FillList(m_LuckWheelItems, count, &m_tfCloneItemNode->GetTransform(), m_itemReward,
           [&](LuckWheelItem& item, size_t i) { item.SetValue((*cells)[i]); });
  engine::Transform& slots = m_tfItemNode->GetTransform();
  for (size_t i = 0; i < m_LuckWheelItems.size() && i < slots.ChildCount(); ++i) {
    engine::Transform& cell = m_LuckWheelItems[i]->gameObject()->GetTransform();
    // FillList makes the cells under the clone node, and they are moved into their slots
    // afterwards. Passing false keeps the local transform instead of the world one, and zeroing
    // the position centres the cell in its slot. Cells beyond the number of slots stay under the
    // clone node.
    cell.SetParent(slots.GetChild(i), false);
    cell.SetLocalPosition({0, 0, 0});
  }
}

// Runs alone on ReFreshBoxData and as part of a full Refresh. The tip is fetched once and given to
// each box; if none is shared, the boxes get null and a click on an unclaimable one does nothing.
void LuckWheelPanelBase::SetBox() {
  const auto* boxes = WheelData().GetCurBoxBootyCfgList(m_curTurnTableType);
  const size_t count = boxes == nullptr ? 0 : boxes->size();
  LuckWheelBoxTip* tip = SharedTip();
  FillList(m_luckWheelBoxes, count, &m_tfBoxNode->GetTransform(), m_goBox,
           [&](LuckWheelBox& box, size_t i) { box.SetValue((*boxes)[i], i, tip); });
  SetProgress();
}

void LuckWheelPanelBase::SetProgress() {
  const uint32_t total = WheelData().GetCurTurnTableTurnData(m_curTurnTableType).TotalTurnCnt;
  m_textTotalCnt->SetText(std::to_string(total));
  std::vector<uint32_t> needs;
  if (const auto* boxes = WheelData().GetCurBoxBootyCfgList(m_curTurnTableType)) {
    for (const auto& box : *boxes) needs.push_back(box.NeedTurnCnt);
  }
  // Sets the bar without raising its change event, since this is a redraw and not a player's
  // input.
  m_sliderProgress->SetValueWithoutNotify(Progress(total, needs));
}

float LuckWheelPanelBase::Fill() const { return m_sliderProgress->Value(); }

// Finds the last box whose need is below the total and interpolates towards the next one. With
// needs 10, 30, 60, a total of 5 gives 0.1, and 20 gives 0.2 + 10/20 * 0.2 = 0.3. A total of 90 is
// past the last box and runs towards 120, giving 0.6 + 30/60 * 0.2 = 0.7. The needs are expected
// in ascending order, and the result is not clamped here.
float LuckWheelPanelBase::Progress(uint32_t total, const std::vector<uint32_t>& needs) {
  if (needs.empty()) return 0;
  int64_t k = -1;
  for (size_t i = 0; i < needs.size(); ++i) {
    // Strictly less, so a total equal to a need is still counted in the segment that ends there.
    // It lands on the same point: 30 of 10, 30, 60 gives 0.2 + 20/20 * 0.2 = 0.4.
    if (needs[i] < total) k = static_cast<int64_t>(i);
  }
  if (k < 0) return needs[0] == 0 ? 0 : static_cast<float>(total) / static_cast<float>(needs[0]) * kBoxShare;
  const auto box = static_cast<size_t>(k);
  const int64_t low = needs[box];
  const int64_t high = box + 1 < needs.size() ? int64_t{needs[box + 1]} : 2 * low;
  const float base = static_cast<float>(box + 1) * kBoxShare;
  // Keeps the division below from meeting a zero or negative span, for instance when two boxes
  // share one need or a need of 0 is the last one.
  if (low == 0 || total - low < 1 || high - low < 1) return base;
  return base + static_cast<float>(total - low) / static_cast<float>(high - low) * kBoxShare;
}

void LuckWheelPanelBase::SetTipInfo() {
  const net::CSTurnTableCellEntry* final = WheelData().GetFinalRewardEntry(m_curTurnTableType);
  const net::CSTurnTableEntry data = WheelData().GetCurTurnTableTurnData(m_curTurnTableType);
  // A missing final reward, one with no award items and one already hit share the same "received"
  // line.
  if (final == nullptr || data.IsHitFinalReward != 0 || final->BootyList.AwardItem.empty()) {
    m_textTip->SetText(G::R(TextDefine::ID_LABEL_LUCKWHELL_FINAL_REWARD_RECEIVED_TIP));
    return;
  }
  // Subtracts in 64 bits and clamps at 0, so 120 turns against a limit of 100 shows 0 and not a
  // wrapped unsigned number.
  const int64_t left = std::max<int64_t>(0, int64_t{final->MinimumCntMax} - data.TotalTurnCnt);
  const BootyBaseShowData show = BootyHelper::GetBaseShowData(final->BootyList.AwardItem.front());
  m_textTip->SetText(TextConfigMgr::Instance().GetText(TextDefine::ID_LABEL_LUCKWHELL_FINAL_REWARD_TIP,
                                                       {std::to_string(left), show.ItemName}));
}

// The pointer form of any_cast yields null on a different type instead of throwing, so an unset or
// mistyped share value reads as "do not skip".
bool LuckWheelPanelBase::SkipFlag() const {
  const std::any* flag = ShareData1();
  const bool* value = flag == nullptr ? nullptr : std::any_cast<bool>(flag);
  return value != nullptr && *value;
}

// The type must match exactly what the window stored, a LuckWheelBoxTip pointer; anything else
// comes back as null.
LuckWheelBoxTip* LuckWheelPanelBase::SharedTip() const {
  const std::any* tip = ShareData2();
  LuckWheelBoxTip* const* value = tip == nullptr ? nullptr : std::any_cast<LuckWheelBoxTip*>(tip);
  return value == nullptr ? nullptr : *value;
}

void LuckWheelPanelBase::OnTurnTableSucc(const net::CSTurntableTurnRes& res) {
  // Pages of the different wheels listen to the same event, so a result for another wheel is
  // dropped here.
  if (res.TurnTableType != m_curTurnTableType) return;
  m_curTurnResult = res;
  // The skip flag is read once per result and kept, so changing the toggle during a spin does not
  // alter how that spin ends.
  m_isJumpAnima = SkipFlag();
  if (m_isJumpAnima) {
    SetAwardUI();
    return;
  }
  m_currentAwardIndex = 0;
  StartPointRotate();
}

float LuckWheelPanelBase::TargetAngle(int32_t index) { return static_cast<float>(index) * kSlotDegrees + kFullTurns; }

// Turns from the last stop back to zero, then on to the target. From 60 degrees to slot 3 the
// target is 90 + 1440 = 1530 and the turn is 1530 + 300 = 1830; 60 + 1830 = 1890, which is five
// circles plus 90.
float LuckWheelPanelBase::TurnDegrees(float targetAngle, float lastAngle) { return targetAngle + (360 - lastAngle); }

// The pointer shows the first hit only, also for a multi-turn.
void LuckWheelPanelBase::StartPointRotate() {
  m_currentAwardIndex = -1;
  const auto& hits = m_curTurnResult->HitCellList.HitCellID;
  for (size_t i = 0; i < m_LuckWheelItems.size() && !hits.empty(); ++i) {
    if (m_LuckWheelItems[i]->CellId() == hits.front()) {
      m_currentAwardIndex = static_cast<int32_t>(i);
      break;
    }
  }
  // The list index also serves as the slot number, because SetTurnWheelPanel puts cell i in slot
  // i.
  m_targetAngle = TargetAngle(m_currentAwardIndex);
  m_isTurning = true;
  // Drops a tween still held from an earlier spin, so two of them never turn the pointer at once.
  engine::Tween::Cancel(m_tween);
  m_tween = KeepTween(
      engine::Tween::RotateAround(*m_tfPoint, {0, 0, -1}, TurnDegrees(m_targetAngle, m_lastAngle), kSpinSeconds)
          .SetEase(engine::Ease::OutExpo)
          .OnComplete({this, &LuckWheelPanelBase::OnRotateDone})
          .Id());
  // Tells the window that a spin is running, so its own buttons refuse another one.
  if (auto* ui = GameEvent::Get<ILuckWheelUI>()) ui->WheelIsTurning(true);
}

void LuckWheelPanelBase::OnRotateDone() {
  m_isTurning = false;
  // Writes the exact resting angle over what the tween left, so rounding does not build up over
  // many spins. A target of 1530 rests at 90, set as 270 because the spin runs round the negative
  // z axis. The next TurnDegrees starts from m_lastAngle.
  const float rest = std::fmod(m_targetAngle, 360.0f);
  m_tfPoint->GetTransform().SetLocalEulerAngles({0, 0, 360 - rest});
  m_lastAngle = rest;
  if (auto* ui = GameEvent::Get<ILuckWheelUI>()) ui->WheelIsTurning(false);
  // Comes last, so the spin is already marked as finished when the reward window offers another
  // one.
  SetAwardUI();
}

void LuckWheelPanelBase::SetAwardUI() {
  // Gives back the close button that LuckWheelUI::Spin switched off. It stands before the result
  // check, so the button returns even when OnHidden has already taken the result.
  if (auto* ui = GameEvent::Get<ILuckWheelUI>()) ui->SetWheelCloseBtnOn(true);
  if (!m_curTurnResult) return;
  const net::CSTurntableTurnRes res = *m_curTurnResult;
  // The result is copied and cleared before the window is requested. The window opens
  // asynchronously and works from the copy, while OnHidden finds nothing left to show a second
  // time.
  m_curTurnResult.reset();
  const bool multi = res.BootyAwardList.AwardItem.size() > 1;
  const bool skip = m_isJumpAnima;
  UISys::Mgr().ShowWindowAsync<GetRewardUI>(
      {this, [this, res, multi, skip](GetRewardUI* window) {
         if (window == nullptr) return;
         window->Init(&res.BootyAwardList, false);
         const auto* param = WheelData().GetCurTurnTableParamCfg(m_curTurnTableType);
         if (param == nullptr) return;
         const bool charge = m_curTurnTableType == kChargeKind;
         std::string cost = std::to_string(multi ? param->CostMoneyCntMulty : param->CostMoneyCntOnce);
         bool icon = true;
         // The charge wheel shows turns left against turns needed, such as 3/1, in place of a
         // price, and drops the currency icon.
         if ((skip || multi) && charge) {
           cost = lumo::Format("{0}/{1}", WheelData().ChargeTurnsLeft(), multi ? param->MultyTurnCnt : 1);
           icon = false;
         } else if (!skip && !multi) {
           cost = std::to_string(param->CostMoneyCntOnce);
         }
         const std::string tip = TextConfigMgr::Instance().GetText(TextDefine::ID_LABEL_LUCKWHELL_TURN_TIME_AGAIN,
                                                                   {multi ? param->MultyTurnCnt : 1});
         window->SetCostBtn(static_cast<int32_t>(param->CostMoneyType), cost,
                            {this,
                             [this, multi, skip] {
                               if (multi) {
                                 OnClickPlayTenBtn();
                               } else {
                                 OnClickPlayOneBtn();
                               }
                               // With the animation skipped the window stays open for the next
                               // result; otherwise it closes so that the wheel can be seen
                               // turning.
                               if (skip || !UISys::HasMgr()) return;
                               if (auto* reward = UISys::Mgr().GetWindow<GetRewardUI>()) reward->Close();
                             }},
                            tip, icon);
       }});
}

// Shared gate of both spin buttons. The last check refuses without a message when the wheel has no
// parameters, and the callers use the parameter pointer unchecked on the strength of it.
bool LuckWheelPanelBase::RefuseSpin() const {
  if (m_isTurning) {
    UIManager::ShowTipMsg(TextDefine::ID_LABEL_LUCKWHELL_NO_END);
    return true;
  }
  if (!ActivityDataMgr::Instance().IsActivtyOpen(kWheelActivity)) {
    UIManager::ShowTipMsg(TextDefine::ID_LABEL_WELFARE_ACTIVE_TIME_END);
    return true;
  }
  return WheelData().GetCurTurnTableParamCfg(m_curTurnTableType) == nullptr;
}

// A free turn is tested first, so the currency check is not run for it.
void LuckWheelPanelBase::OnClickPlayOneBtn() {
  if (RefuseSpin()) return;
  const auto* param = WheelData().GetCurTurnTableParamCfg(m_curTurnTableType);
  const bool free = WheelData().IsFreeTurnWheelbyType(m_curTurnTableType);
  if (free || ActorHelper::CheckCurrencyEnough(static_cast<ResDef::CurrencyType>(param->CostMoneyType),
                                               param->CostMoneyCntOnce, true)) {
    LuckWheelNetMgr::Instance().SendTurntableTurnReq(m_curTurnTableType, 1);
  }
}

void LuckWheelPanelBase::OnClickPlayTenBtn() {
  if (RefuseSpin()) return;
  const auto* param = WheelData().GetCurTurnTableParamCfg(m_curTurnTableType);
  const bool charge = m_curTurnTableType == kChargeKind;
  // On the charge wheel CostMoneyCntMulty is measured against the turns left and not against a
  // currency, which is why the currency check further down is bypassed for it.
  if (charge && WheelData().ChargeTurnsLeft() < param->CostMoneyCntMulty) {
    UIManager::ShowTipMsg(TextDefine::ID_LABEL_WELFARE_MAX_CNT);
    if (auto* reward = UISys::Mgr().GetWindow<GetRewardUI>()) reward->Close();
    return;
  }
  if (charge || ActorHelper::CheckCurrencyEnough(static_cast<ResDef::CurrencyType>(param->CostMoneyType),
                                                 param->CostMoneyCntMulty, true)) {
    LuckWheelNetMgr::Instance().SendTurntableTurnReq(m_curTurnTableType, param->MultyTurnCnt);
  }
}

// A page hidden mid-spin still shows what the spin won.
void LuckWheelPanelBase::OnHidden() {
  m_isTurning = false;
  if (auto* ui = GameEvent::Get<ILuckWheelUI>()) ui->WheelIsTurning(false);
  // With no result waiting there is nothing to show. Clearing it below also means that a tween
  // which still completes afterwards finds nothing in SetAwardUI.
  if (!m_curTurnResult) return;
  const net::CSBootyAwardList awards = m_curTurnResult->BootyAwardList;
  m_curTurnResult.reset();
  if (auto* comm = GameEvent::Get<ICommUI>()) comm->ShowGetRewardUI(awards, false, false, AdType::AD_TYPE_SIGN);
}

// ---- the charge page

void ChargeWheelPanel::ScriptGenerator() {
  // The base binds the shared nodes first. The text bound next lies under the wheel panel and is a
  // different node from the base's m_textTip, although both nodes have the same name.
  LuckWheelPanelBase::ScriptGenerator();
  Bind(m_textChargeTurns, "WheelPanel/ImageGirl/tip/m_textTip");
}

// Called from the base's Refresh, so the count is redrawn when the page is shown or the cell data
// changes, but not on a box refresh alone.
void ChargeWheelPanel::RefreshOther() {
  m_textChargeTurns->SetText(
      TextConfigMgr::Instance().GetText(TextDefine::ID_LABEL_LUCKWHELL_LEFT_TIME, {WheelData().ChargeTurnsLeft()}));
}

}  // namespace LumoGame
