// The role page's strip of growth buttons: one per feature, shown once the feature is open, seven to a page,
// with red dots on the buttons and on the arrows for dots scrolled out of view.

#include <algorithm>
#include <cmath>

#include "Engine/scene/Node.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/ScrollRect.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/IBianShenUI.h"
#include "GameLogic/framework/events/IFaBaoNewUI.h"
#include "GameLogic/framework/events/IHorseUI.h"
#include "GameLogic/framework/events/IQunYingLuUI.h"
#include "GameLogic/framework/events/IRefineSoulUI.h"
#include "GameLogic/framework/events/IShenJiUI.h"
#include "GameLogic/framework/events/IWingUI.h"
#include "GameLogic/framework/events/IZhenFaUI.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/FuncOpenMgr.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/player/PlayerEquipData.h"
#include "GameLogic/framework/player/PlayerFashionData.h"
#include "GameLogic/framework/ui/sprite/UISpriteHelper.h"
#include "GameLogic/growth/bianshen/BianShenData.h"
#include "GameLogic/growth/costume/FashionUI.h"
#include "GameLogic/growth/danyao/DanYaoDataMgr.h"
#include "GameLogic/growth/equipment/EquipFuncBtnItem.h"
#include "GameLogic/growth/equipment/EquipPage.h"
#include "GameLogic/growth/equipment/decompose/EquipDecomposeUI.h"
#include "GameLogic/growth/forge/EquipForgeUI.h"
#include "GameLogic/growth/herocard/QunYingDataMgr.h"
#include "GameLogic/growth/herocard/QunYingLuType.h"
#include "GameLogic/growth/horse/HorseSys.h"
#include "GameLogic/growth/pet/ChongWuDataMgr.h"
#include "GameLogic/growth/pet/ChongWuPage.h"
#include "GameLogic/growth/treasure/FaBaoNewDataMgr.h"
#include "GameLogic/growth/wing/WingDataMgr.h"
#include "GameLogic/martial/compound/StoneCompoundUI.h"
#include "GameLogic/martial/formation/ZhenFaDataMgr.h"
#include "GameLogic/martial/realm/RefineSoulDataMgr.h"
#include "GameLogic/martial/shenji/ShenJiDataMgr.h"

namespace LumoGame {

namespace {

// The enum value, the index in kBtnFuncs and the position in m_funcBtns are one and the same
// number, and this count sizes the table, the buttons and the loops over them. A new button
// therefore needs its enum entry before Max and its feature id at the matching place in the table;
// a list left too short would still compile, with zeros at its end.
constexpr int32_t kBtnCount = static_cast<int32_t>(EquipBtnType::Max);
constexpr uint32_t kFuncFashionYuanFen = 225;
constexpr uint32_t kFuncHorseSkillCompose = 216;
// The scroll position past which RefreshRightBtnRed keeps the right arrow's dot off; 0.9 itself
// still allows it. OnBarValueChanged does without this limit, as it counts the buttons out of
// view.
constexpr float kRightDotLimit = 0.9f;

// The feature each button opens, in button order.
constexpr uint32_t kBtnFuncs[kBtnCount] = {202, 203, 204, 205, 105, 208, 217, 109, 393, 245, 402, 226, 213};

// Indexes without a range check, so the caller must pass a real button and never Max. BianShen,
// number 11, gives 226.
uint32_t FuncOf(EquipBtnType type) { return kBtnFuncs[static_cast<size_t>(type)]; }

// The button's own dot passes true and the arrows pass false, so a dot lit by the bonds alone
// shows on the button but not on an arrow. The bonds also need their own feature open, on top of
// the costume feature tested first.
bool ClothRed(bool withYuanFen) {
  const PlayerData* player = CurPlayerData();
  if (player == nullptr || !FuncOpenMgr::IsOpen(FuncOf(EquipBtnType::Cloth))) return false;
  const auto& fashion = player->FashionData();
  return fashion.CheckFashionNodeCanActive() || fashion.CheckFashionNodeHaveCanUpStar() ||
         (withYuanFen && FuncOpenMgr::IsOpen(kFuncFashionYuanFen) && fashion.BYuanFenShowRed());
}

bool PetRed() {
  PlayerData* player = CurPlayerData();
  return player != nullptr && FuncOpenMgr::IsOpen(FuncOf(EquipBtnType::Pet)) &&
         (player->PetData().CheckPetCanFight() || ChongWuDataMgr::Instance().CheckCanCatchOne());
}

// One of the two sources of the StoneCompound dot, with an opening test of its own. Skill books
// alone light that dot only when both this feature and the button's feature are open.
bool HorseSkillCompoundRed() {
  return FuncOpenMgr::IsOpen(kFuncHorseSkillCompose) && HorseSys::CanCompoundSkillBooks();
}

bool StoneCompoundRed() {
  const PlayerData* player = CurPlayerData();
  if (player == nullptr) return false;
  return (player->EquipData().CheckCanCombound() || HorseSkillCompoundRed()) &&
         FuncOpenMgr::IsOpen(FuncOf(EquipBtnType::StoneCompound));
}

bool ForgeRed() {
  const PlayerData* player = CurPlayerData();
  if (player == nullptr) return false;
  const auto& fashion = player->FashionData();
  // Each worn piece is mapped from its equip position to a costume type, and the first type that
  // can be activated or starred up settles the answer. Entries that are not equipment are skipped,
  // and the inlay check is reached only when no piece has lit the dot.
  for (const auto& piece : player->EquipData().GetEquippedData()) {
    if (!GoodsInfo::IsEquip(piece.get())) continue;
    const auto type = static_cast<FashionType>(GoodsInfo::GetEquipRangeFashionType(piece->EquipPos()));
    if (fashion.CheckCanActiveByFashionType(type) || fashion.CheckCanUpStarByFashionType(type)) return true;
  }
  return player->EquipData().CheckCanInlay();
}

}  // namespace

// A number outside the table counts as open, which also keeps it from reaching the unchecked
// lookup in FuncOf.
bool EquipPage::GetFuncBtnOpenState(int32_t nType) {
  if (nType < 0 || nType >= kBtnCount) return true;
  return FuncOpenMgr::IsOpen(FuncOf(static_cast<EquipBtnType>(nType)));
}

// Counted afresh from FuncOpenMgr on each call, not taken from m_openedFunc, so the page and dot
// sums follow the current opening state.
int32_t EquipPage::GetCurOpenBtnNum() {
  int32_t count = 0;
  for (int32_t n = 0; n < kBtnCount; ++n) count += GetFuncBtnOpenState(n) ? 1 : 0;
  return count;
}

// Runs for the first build and again whenever a feature's opening changes, so each step has to
// bear repeating. It sets the arrows' dots but not those on the buttons, which come from
// ShowFuncRed.
void EquipPage::ShowFuncBtns() {
  AdjustIconNum(m_funcBtns, kBtnCount, &m_rectBtns->GetTransform(), m_itemFuncBtn);
  // The loop below indexes m_funcBtns by button number, so nothing is touched unless the full set
  // exists.
  if (static_cast<int32_t>(m_funcBtns.size()) != kBtnCount) return;
  for (int32_t n = 0; n < kBtnCount; ++n) {
    const bool open = GetFuncBtnOpenState(n);
    // The search keeps a repeated call from adding a button twice, and upper_bound keeps the list
    // ascending. AnyRed relies on that order: an index in this list stands for a place on the
    // strip, counted over the open buttons from the left.
    if (open && std::find(m_openedFunc.begin(), m_openedFunc.end(), n) == m_openedFunc.end()) {
      m_openedFunc.insert(std::upper_bound(m_openedFunc.begin(), m_openedFunc.end(), n), n);
    }
    auto* btn = m_funcBtns[static_cast<size_t>(n)];
    btn->gameObject()->SetActive(open);
    // The button number travels with the click as an int32_t, and OnClickFuncBtn reads it back as
    // exactly that type.
    btn->BindClickEvent([this](EquipFuncBtnItem& item) { OnClickFuncBtn(item); }, n);
    btn->Init(n, static_cast<int32_t>(FuncOf(static_cast<EquipBtnType>(n))));
  }
  const int32_t open = GetCurOpenBtnNum();
  // Division rounded up: 7 open buttons make (7 + 6) / 7 = 1 page, 8 make 2, and all 13 make 2.
  m_maxBtnPageNum = (open + kStripPageSize - 1) / kStripPageSize;
  RefreshLeftBtnRed();
  RefreshRightBtnRed();
  m_btnLeft->SetActive(open > kStripPageSize - 1);
  m_btnRight->SetActive(open > kStripPageSize - 1);
}

void EquipPage::OnFuncOpenChange(const FuncOpenTypeList&) { ShowFuncBtns(); }

// Decides the dot on the button itself. Horse, Wing, Hunt, BianShen and QunYing take the answer of
// their data class without an opening test here, while other cases ask FuncOpenMgr first. A type
// without a case, such as Decompose, has no dot.
bool EquipPage::FuncBtnRed(EquipBtnType type) {
  switch (type) {
    case EquipBtnType::Cloth:
      return ClothRed(true);
    case EquipBtnType::Pet:
      return PetRed();
    case EquipBtnType::StoneCompound:
      return StoneCompoundRed();
    case EquipBtnType::Forge:
      return ForgeRed();
    case EquipBtnType::Horse:
      return HorseSys::Instance().CheckAllPageRed();
    case EquipBtnType::Wing:
      return WingDataMgr::Instance().CheckAllPageRed();
    case EquipBtnType::Hunt:
      return RefineSoulDataMgr::Instance().CheckCanRefine() || DanYaoDataMgr::Instance().CheckCanEating();
    case EquipBtnType::BianShen:
      return CurPlayerData() != nullptr && CurPlayerData()->BianShenData().CheckCanOperate();
    case EquipBtnType::FaBaoNew:
      return FuncOpenMgr::IsOpen(ResDef::FuncType::FUNC_TYPE_FABAONEW) &&
             FaBaoNewDataMgr::Instance().IsFaBaoFuncRedShow();
    case EquipBtnType::ZhenFa:
      return FuncOpenMgr::IsOpen(FuncOf(type)) && ZhenFaDataMgr::Instance().IsZhenFaFuncRedShow();
    case EquipBtnType::ShenJi:
      return FuncOpenMgr::IsOpen(ResDef::FuncType::FUNC_TYPE_SHEN_JI) &&
             ShenJiDataMgr::Instance().CheckHaveShenJiInfoRedPonit();
    case EquipBtnType::QunYing:
      return QunYingDataMgr::Instance().HasEnterRed();
    default:
      return false;
  }
}

void EquipPage::ShowFuncRed(EquipBtnType type) {
  const auto index = static_cast<size_t>(type);
  // The size test covers calls that come before the buttons are built, such as an event that
  // arrives early. Decompose is left out, so its dot is not touched here.
  if (index >= m_funcBtns.size() || type == EquipBtnType::Decompose) return;
  m_funcBtns[index]->ShowRed(FuncBtnRed(type));
}

// The hero-record dot alone: the arrows never count it.
void EquipPage::ShowQunYingRed() { ShowFuncRed(EquipBtnType::QunYing); }

void EquipPage::RefreshAllFuncRed() {
  for (int32_t n = 0; n < kBtnCount; ++n) ShowFuncRed(static_cast<EquipBtnType>(n));
  RefreshLeftBtnRed();
  RefreshRightBtnRed();
}

// The arrows count the costume dot without its fate bonds and never the forge and hero-record dots.
bool EquipPage::GetFuncBtnRedState(int32_t nType) {
  // EquipBtnType has a fixed underlying type, so casting any int32_t is valid; numbers without a
  // button land in the default case, whose range test answers false.
  switch (static_cast<EquipBtnType>(nType)) {
    case EquipBtnType::Cloth:
      return ClothRed(false);
    case EquipBtnType::Pet:
      return PetRed();
    case EquipBtnType::Forge:
    case EquipBtnType::QunYing:
    case EquipBtnType::Decompose:
      return false;
    default:
      return nType >= 0 && nType < static_cast<int32_t>(EquipBtnType::Decompose) &&
             FuncBtnRed(static_cast<EquipBtnType>(nType));
  }
}

// Looks at positions from up to but not including to in m_openedFunc, not at button numbers. An
// end beyond the list is cut off, and an empty range gives false.
bool EquipPage::AnyRed(size_t from, size_t to) const {
  for (size_t i = from; i < to && i < m_openedFunc.size(); ++i) {
    if (GetFuncBtnRedState(m_openedFunc[i])) return true;
  }
  return false;
}

void EquipPage::RefreshLeftBtnRed() {
  const auto open = static_cast<size_t>(GetCurOpenBtnNum());
  // The number of buttons out of view on the left when the strip stands at its far end. With 10
  // open, that is 10 - 7 = 3, so positions 0 to 2 are checked; with 7 or fewer, nothing is hidden.
  const size_t hidden = open > kStripPageSize ? open - kStripPageSize : 0;
  m_imgLeftRed->SetActive(m_curBtnsPageIdx != 1 && AnyRed(0, hidden));
}

void EquipPage::RefreshRightBtnRed() {
  const auto open = static_cast<size_t>(GetCurOpenBtnNum());
  // Positions from 7 on are the ones out of view while the strip stands at its start. The page
  // test and the scroll limit turn the dot off once the strip is at or near its end.
  const bool lit = m_curBtnsPageIdx != m_maxBtnPageNum && AnyRed(kStripPageSize, open) &&
                   m_btnScrollbar->HorizontalNormalizedPosition() <= kRightDotLimit;
  m_imgRightRed->SetActive(lit);
}

void EquipPage::OnClickLeftBtn() {
  // The index has to move before RefreshFuncBtns, which works out the scroll position from the new
  // page. The dots come last because the right one reads that position.
  m_curBtnsPageIdx = std::max(1, m_curBtnsPageIdx - 1);
  RefreshFuncBtns(true);
  RefreshLeftBtnRed();
  RefreshRightBtnRed();
}

void EquipPage::OnClickRightBtn() {
  m_curBtnsPageIdx = std::min(m_maxBtnPageNum, m_curBtnsPageIdx + 1);
  RefreshFuncBtns(false);
  RefreshLeftBtnRed();
  RefreshRightBtnRed();
}

void EquipPage::RefreshFuncBtns(bool left) {
  // At least 1, so that the division below is never by zero and the page count does not drop to 0.
  const int32_t all = std::max(1, GetCurOpenBtnNum());
  m_maxBtnPageNum = (all + kStripPageSize - 1) / kStripPageSize;
  m_btnLeft->SetActive(all > kStripPageSize - 1);
  m_btnRight->SetActive(all > kStripPageSize - 1);
  // Going left aims at the start of the new page, going right at its end. With 15 open, right from
  // page 1 to 2 gives 14 / 15, about 0.93, and left from page 3 to 2 gives 7 / 15, about 0.47. On
  // a last page that is not full the quotient passes 1, as 14 / 13 does, and is capped.
  const int32_t shown = (left ? m_curBtnsPageIdx - 1 : m_curBtnsPageIdx) * kStripPageSize;
  m_btnScrollbar->SetHorizontalNormalizedPosition(std::min(1.0f, static_cast<float>(shown) / all));
}

void EquipPage::OnScrollValueChanged() {
  // The dots follow at the end of the frame, once the strip has settled.
  GameTimerMgr::Instance().DestroyTimer(m_barValueChangedCor);
  // Dropping the pending timer first leaves one refresh however many scroll events a frame brings.
  // The position is read when the timer fires, not when it is set.
  m_barValueChangedCor = GameTimerMgr::Instance().CreateOnceFrameTimer(
      "OnBarValueChanged", {this, [this] { OnBarValueChanged(m_btnScrollbar->HorizontalNormalizedPosition()); }});
}

void EquipPage::OnBarValueChanged(float value) {
  const int32_t open = GetCurOpenBtnNum();
  if (open > kStripPageSize) {
    // The scroll range covers the buttons beyond the first seven, so one step is one button's
    // width. With 11 open a step is 0.25, and a value of 0.6 is 2.4 buttons: floor gives positions
    // 0 and 1 as hidden on the left, and ceil gives 3 + 7 = 10 as the first hidden on the right.
    // Positions 2 and 9, cut by the edges, count for neither side.
    const float step = 1.0f / static_cast<float>(open - kStripPageSize);
    const auto leftCount = static_cast<size_t>(std::max(0.0f, std::floor(value / step)));
    const auto rightFrom =
        static_cast<size_t>(std::min<float>(static_cast<float>(open), std::ceil(value / step) + kStripPageSize));
    m_imgLeftRed->SetActive(AnyRed(0, leftCount));
    m_imgRightRed->SetActive(AnyRed(rightFrom, static_cast<size_t>(open)));
  }
  // Runs even when everything fits on one page. The limits include values below 0 and above 1, so
  // a strip pulled past its end keeps that arrow grey.
  UISpriteHelper::SetGray(*m_imgLeftBtn, value <= 0);
  UISpriteHelper::SetGray(*m_imgRightBtn, value >= 1);
}

void EquipPage::OnClickFuncBtn(EquipFuncBtnItem& item) {
  // any_cast throws if the stored type differs, so the number bound in ShowFuncBtns must stay an
  // int32_t.
  const auto type = static_cast<EquipBtnType>(std::any_cast<int32_t>(item.EventParam1()));
  // The realm and pet buttons open their windows without asking whether the feature is open.
  const bool guarded = type != EquipBtnType::Hunt && type != EquipBtnType::Pet;
  if (guarded && !FuncOpenMgr::Instance().CheckFuncOpenUint(FuncOf(type), true)) return;
  switch (type) {
    case EquipBtnType::Forge:
      EquipForgeUI::Open(EquipForgeType::LevelUp);
      break;
    case EquipBtnType::Decompose:
      EquipDecomposeUI::Open();
      break;
    case EquipBtnType::Horse:
      // As in the other cases that go through GameEvent, a tap does nothing when no handler for
      // the interface is found.
      if (auto* ui = GameEvent::Get<IHorseUI>()) ui->ShowHorseMainUI(EnumHorseMainUITabType::TYPE_BASE_INFO);
      break;
    case EquipBtnType::Wing:
      if (auto* ui = GameEvent::Get<IWingUI>()) ui->ShowWingMainUI(EnumWingMainUITabType::TYPE_BASE_INFO);
      break;
    case EquipBtnType::Cloth:
      FashionUI::Open();
      break;
    case EquipBtnType::BianShen:
      if (auto* ui = GameEvent::Get<IBianShenUI>()) ui->ShowBianShenUI();
      break;
    case EquipBtnType::Pet:
      ChongWuPage::Open(ChongWuPageTapType::Fight);
      break;
    case EquipBtnType::StoneCompound:
      StoneCompoundUI::Open(true);
      break;
    case EquipBtnType::ZhenFa:
      if (auto* ui = GameEvent::Get<IZhenFaUI>()) ui->ShowZhenFaSelectUI();
      break;
    case EquipBtnType::Hunt:
      if (auto* ui = GameEvent::Get<IRefineSoulUI>())
        ui->ShowRefineSoulUI(static_cast<RefineSuolPageTable>(0));  // the realm tab
      break;
    case EquipBtnType::FaBaoNew:
      if (auto* ui = GameEvent::Get<IFaBaoNewUI>()) ui->ShowFaBaoNewMainUI();
      break;
    case EquipBtnType::ShenJi:
      if (auto* ui = GameEvent::Get<IShenJiUI>()) ui->ShowShenJiMainUI();
      break;
    case EquipBtnType::QunYing:
      if (auto* ui = GameEvent::Get<IQunYingLuUI>()) ui->ShowQunYingLuUI(QunYingLuType::eQunYingWine);
      break;
    default:
      break;
  }
}

}  // namespace LumoGame
