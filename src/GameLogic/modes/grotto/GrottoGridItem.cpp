/*
 * Draws one grid cell from the entry it is given and turns taps on it into requests. RefreshData
 * compares the entry's state with the last one drawn and either plays a reveal through ShowGridEff
 * or draws the settled picture through RefreshImg. A newly found booty, skill or buff is armed by
 * RefreshCollectable and stays in place until TweenGrid sends it to its button. Running effects
 * are kept by key in m_goEffList, which also tells other steps what is being shown. A tap does not
 * open the cell by itself: its content changes with the next RefreshData. RefaseCfg and Init come
 * before the first refresh.
 */
#include "GameLogic/modes/grotto/GrottoGridItem.h"

#include <cmath>

#include "Engine/scene/Node.h"
#include "Engine/scene/Transform.h"
#include "Engine/tween/Tween.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Text.h"
#include "GameLogic/combat/battle/level/LevelNetMsgMgr.h"
#include "GameLogic/framework/commonui/reward/BootyConfigMgr.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/player/ItemConfigData.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/framework/ui/effect/UIEffectHelper.h"
#include "GameLogic/modes/grotto/MysticalGrottoConfigMgr.h"
#include "GameLogic/modes/grotto/MysticalGrottoDataMgr.h"
#include "GameLogic/modes/grotto/MysticalGrottoNetMgr.h"
#include "GameLogic/modes/grotto/MysticalGrottoUI.h"
#include "GameProto/res/Booty.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

namespace {

using GridType = net::MysticalGrottoGridType;
using GridState = net::MysticalGrottoGridState;

constexpr int32_t kBrokenGridEffect = 125;
constexpr int32_t kBrokenBoomEffect = 127;
constexpr int32_t kCompassBottomEffect = 135;
constexpr int32_t kCompassTopEffect = 136;
constexpr uint32_t kItemBomb = 1;
constexpr uint32_t kItemCompass = 2;
constexpr float kFlyDelay = 0.5f;
constexpr float kFlySeconds = 1.0f;
constexpr float kFlyGrow = 0.3f;

constexpr int32_t State(GridState state) { return static_cast<int32_t>(state); }

const ResDef::MysticalGrottoSpecialItemConfig* SpecialItemOf(const ResDef::MysticalGrottoCostConfig* cost) {
  return cost ? MysticalGrottoConfigMgr::Instance().GetGrottoSpecialItemConfig(cost->ConcreteID) : nullptr;
}

void SetShown(engine::ui::Image* image, bool shown) {
  if (image != nullptr) image->GetNode().SetActive(shown);
}

}  // namespace

void GrottoGridItem::ScriptGenerator() {
  Bind(m_imgitemiconEff, "m_imgitemiconEff");
  Bind(m_imgitemicon, "m_imgitemicon");
  Bind(m_textgrid, "m_imgitemicon/m_textgrid");
  Bind(m_imgTopImg, "m_imgTopImg");
  Bind(m_tsfEffRoot, "m_tsfEffRoot");
  Bind(m_tsfEffBottomRoot, "m_tsfEffBottomRoot");
  BindClickEvent([](GrottoGridItem& cell) { cell.OnClickClickBtn(); });
}

void GrottoGridItem::RefaseCfg(const ResDef::MysticalGrottoGridContentConfig* cfg) {
  m_gridCfg = cfg;
  if (cfg == nullptr) return;
  m_PosX = static_cast<int32_t>(cfg->GridXPos);
  m_PosY = static_cast<int32_t>(cfg->GridYPos);
}

// RefaseCfg has to come first, as ShowCover takes its sprite from that row and without one leaves
// the sprite as it was. The cell starts covered and drawn as not clickable until RefreshData says
// otherwise.
void GrottoGridItem::Init(engine::Transform* packbtnTransform, engine::Transform* skillbtnTransform,
                          MysticalGrottoUI* mysticalGrottoUI) {
  m_packbtnTransform = packbtnTransform;
  m_skillbtnTransform = skillbtnTransform;
  m_mysticalGrottoUI = mysticalGrottoUI;
  gameObject()->SetActive(true);
  SetShown(m_imgitemicon, false);
  ShowCover(false);
}

void GrottoGridItem::ShowCover(bool clickable) {
  m_imgTopImg->GetNode().SetActive(true);
  if (m_gridCfg != nullptr)
    UICommonCfg::SetSprite(*m_imgTopImg, clickable ? m_gridCfg->CanBrickGridImg : m_gridCfg->UnBrickGridImg);
}

bool GrottoGridItem::CoverShown() const { return m_imgTopImg->GetNode().ActiveSelf(); }

bool GrottoGridItem::IsType(GridType type) const {
  return m_gridData && m_gridData->Type == static_cast<uint32_t>(type);
}

bool GrottoGridItem::IsBossBeaten() const { return MysticalGrottoDataMgr::Instance().m_mysticalGrottoData.m_isSucc; }

// Uses m_lastState to tell a change that deserves an effect from a plain redraw, so the new state
// is stored after the switch. For example, CLOSE followed by COMMON_OPEN goes through ShowGridEff,
// and a second COMMON_OPEN goes straight to RefreshImg. The entry is copied, so the caller's
// object need not outlive the call.
void GrottoGridItem::RefreshData(const net::CSMysticalGrottoGridEntry* entry, bool canClick) {
  m_gridData = entry ? std::optional(*entry) : std::nullopt;
  m_canClick = canClick;
  gameObject()->SetActive(true);
  // Without an entry the cell counts as closed. Storing CLOSE matters: the entry that arrives
  // after a smash then finds it and plays the breaking effect.
  if (!m_gridData) {
    DestroyEffect();
    SetShown(m_imgitemiconEff, false);
    SetShown(m_imgitemicon, false);
    ShowCover(canClick);
    m_lastState = State(GridState::MYSTICAL_GROTTO_GRID_STATE_CLOSE);
    m_drawn = true;
    return;
  }
  m_gridCostCfg = MysticalGrottoConfigMgr::Instance().GetGrottoCostCfgByID(m_gridData->ID);
  if (m_lastState == State(GridState::MYSTICAL_GROTTO_GRID_STATE_CLOSE))
    AddGoEffList("m_BrokengridEffectGO", kBrokenGridEffect, &m_tsfEffRoot->GetTransform());
  const int32_t state = m_gridData->State;
  switch (static_cast<GridState>(state)) {
    case GridState::MYSTICAL_GROTTO_GRID_STATE_CLOSE:
      SetShown(m_imgitemicon, false);
      ShowCover(canClick);
      break;
    case GridState::MYSTICAL_GROTTO_GRID_STATE_ITEM_NOT_USE:
      RefreshImg(true);
      break;
    case GridState::MYSTICAL_GROTTO_GRID_STATE_ITEM_ALREADY_USE:
      // Only the step from unused to used plays the item's effect; a cell that comes in already
      // used is drawn bare.
      if (m_lastState == State(GridState::MYSTICAL_GROTTO_GRID_STATE_ITEM_NOT_USE)) {
        ShowGridEff();
      } else {
        SetShown(m_imgitemiconEff, false);
        SetShown(m_imgTopImg, false);
        SetShown(m_imgitemicon, false);
      }
      break;
    case GridState::MYSTICAL_GROTTO_GRID_STATE_USE_ITEM_OPEN:
      // A new cell's last state reads as this one: drawn for the first time, it shows what it holds, unrevealed.
      if (!m_drawn) {
        RefreshImg(false);
      } else if (m_lastState != state) {
        ShowGridEff();
      }
      break;
    case GridState::MYSTICAL_GROTTO_GRID_STATE_COMMON_OPEN:
    case GridState::MYSTICAL_GROTTO_GRID_STATE_USE_BOMB_OPEN:
    case GridState::MYSTICAL_GROTTO_GRID_STATE_OBSTACLE_OPEN:
      if (m_lastState == State(GridState::MYSTICAL_GROTTO_GRID_STATE_CLOSE)) {
        ShowGridEff();
      } else {
        RefreshImg(false);
      }
      break;
    default:
      break;
  }
  m_lastState = state;
  m_drawn = true;
}

// A boss cell returns early because its timed sequence calls RefreshImg itself after a second. A
// bomb passes its entry to the window's StartBoomRange and goes on to the redraw. A compass hides
// its icon, plays its own effect and stays out of RefreshImg. Other content is just redrawn.
void GrottoGridItem::ShowGridEff() {
  if (IsType(GridType::MYSTICAL_GROTTO_GRID_TYPE_LEVEL)) {
    // A sequence still running is stopped first, or two of them would change m_IsShowingEff and
    // destroy each other's effects.
    StopSequence(m_compassEffCoro);
    m_compassEffCoro = StartCoroutine("StartCompassEff", StartCompassEff(lumo::Ref<GrottoGridItem>(this)));
    return;
  }
  const ResDef::MysticalGrottoSpecialItemConfig* item =
      IsType(GridType::MYSTICAL_GROTTO_GRID_TYPE_SPECIAL_ITEM) ? SpecialItemOf(m_gridCostCfg) : nullptr;
  if (item != nullptr && item->SpecialItemType == kItemBomb) {
    if (m_mysticalGrottoUI != nullptr && m_gridData) m_mysticalGrottoUI->StartBoomRange(*m_gridData);
  } else if (item != nullptr && item->SpecialItemType == kItemCompass) {
    SetShown(m_imgitemicon, false);
    m_tsfEffRoot->SetActive(true);
    AddGoEffList("m_CompassgridEffectGO", item->SpecialItemEff1, &m_tsfEffRoot->GetTransform());
    return;
  }
  RefreshImg(false);
}

// The cover goes first because an opened cell shows none, whatever its type. unUse matters to
// special items and empty cells alone: true draws the waiting item, false clears the used one.
void GrottoGridItem::RefreshImg(bool unUse) {
  SetShown(m_imgTopImg, false);
  if (!m_gridData) return;
  switch (static_cast<GridType>(m_gridData->Type)) {
    case GridType::MYSTICAL_GROTTO_GRID_TYPE_ENTRANCE:
      DestroyEffect();
      SetGridImg();
      break;
    case GridType::MYSTICAL_GROTTO_GRID_TYPE_OBSTACLE:
      SetGridImg();
      break;
    case GridType::MYSTICAL_GROTTO_GRID_TYPE_LEVEL:
      // The pointer leads into this cell's own copy of the entry, so it is good only while the
      // cell lives and keeps that entry.
      if (m_mysticalGrottoUI != nullptr) m_mysticalGrottoUI->SetBoss(&*m_gridData);
      if (!IsBossBeaten()) {
        SetGridImg();
      } else if (m_gridCostCfg != nullptr) {
        SetGridImg(m_gridCostCfg->ChangeIcon);
        // SetGridImg may just have switched the border on, so hiding it has to come after.
        SetShown(m_imgitemiconEff, false);
      }
      break;
    case GridType::MYSTICAL_GROTTO_GRID_TYPE_SPECIAL_ITEM:
    case GridType::MYSTICAL_GROTTO_GRID_TYPE_EMPTY:
      RefreshSpecialItem(unUse);
      break;
    case GridType::MYSTICAL_GROTTO_GRID_TYPE_BOOTY:
    case GridType::MYSTICAL_GROTTO_GRID_TYPE_SKILL:
    case GridType::MYSTICAL_GROTTO_GRID_TYPE_BUFF:
      RefreshCollectable();
      break;
    default:
      break;
  }
}

void GrottoGridItem::RefreshSpecialItem(bool unUse) {
  if (!unUse) {
    // An unused bomb is drawn as an effect without setting an icon, so clearing it means switching
    // off the effect root; otherwise there are just the images to hide.
    if (CheckGoEffList("m_BoombideEffectGO")) {
      m_tsfEffRoot->SetActive(false);
    } else {
      SetShown(m_imgitemiconEff, false);
      SetShown(m_imgitemicon, false);
    }
    return;
  }
  const ResDef::MysticalGrottoSpecialItemConfig* item = SpecialItemOf(m_gridCostCfg);
  if (item == nullptr) return;
  if (item->SpecialItemType == kItemBomb) {
    AddGoEffList("m_BoombideEffectGO", item->SpecialItemEff2, &m_tsfEffRoot->GetTransform());
    return;
  }
  SetGridImg();
}

// A found booty, skill or buff shows once and then waits to fly to its button; later it shows the cell empty.
void GrottoGridItem::RefreshCollectable() {
  // An icon that is waiting to fly or already flying must not be hidden or armed again by another
  // refresh.
  if (m_canTween || m_TweenID != -1) return;
  if (m_lastState != State(GridState::MYSTICAL_GROTTO_GRID_STATE_CLOSE)) {
    SetShown(m_imgitemiconEff, false);
    SetShown(m_imgitemicon, false);
    return;
  }
  SetGridImg();
  m_canTween = true;
  m_lastState = m_gridData->State;
}

// Switches the images on but never off; callers hide what should go. For booty the icon of the
// first reward row is set first, and a non-empty GridIcon then replaces it. An override beats
// GridIcon, but an empty one falls back to it, so a beaten boss without a ChangeIcon keeps its
// usual picture.
void GrottoGridItem::SetGridImg(const std::string& overrideIcon) {
  if (m_gridCostCfg == nullptr) return;
  const ResDef::MysticalGrottoCostConfig& cost = *m_gridCostCfg;
  if (IsType(GridType::MYSTICAL_GROTTO_GRID_TYPE_BOOTY)) {
    const auto* rows = BootyConfigMgr::Instance().GetBootyConfigByBootyID(cost.ConcreteID);
    const auto item = rows && !rows->empty()
                          ? ItemConfigDataMgr::Instance().GetItemConfig(static_cast<uint32_t>(rows->front()->ItemID))
                          : nullptr;
    if (item != nullptr) {
      UICommonCfg::SetSprite(*m_imgitemicon, item->IconName());
      SetShown(m_imgitemicon, true);
    }
  }
  const bool isBuff = IsType(GridType::MYSTICAL_GROTTO_GRID_TYPE_BUFF);
  m_textgrid->GetNode().SetActive(isBuff);
  if (isBuff) m_textgrid->SetText(G::R(static_cast<ResDef::TextDefine>(cost.Param[0])));
  const std::string& icon = overrideIcon.empty() ? cost.GridIcon : overrideIcon;
  if (!icon.empty()) {
    UICommonCfg::SetSprite(*m_imgitemicon, icon);
    SetShown(m_imgitemicon, true);
  }
  if (!cost.IconBorder.empty()) {
    UICommonCfg::SetSprite(*m_imgitemiconEff, cost.IconBorder);
    SetShown(m_imgitemiconEff, true);
  }
}

// While an effect is held under the key, a repeated call does nothing, not even switch the parent
// on. Otherwise the parent is activated first, since CloseTweenGrid may have turned it off. If
// creation yields null, nothing is stored and a later call tries again.
void GrottoGridItem::AddGoEffList(const std::string& key, int32_t effectId, engine::Transform* parent) {
  if (CheckGoEffList(key) || parent == nullptr) return;
  parent->GetNode().SetActive(true);
  if (UIEffectGo* effect = UIEffectHelper::CreateUIEffectGoById(static_cast<uint32_t>(effectId), parent))
    m_goEffList[key] = effect;
}

void GrottoGridItem::DestroyEffect() {
  for (auto& [key, effect] : m_goEffList) UIEffectHelper::DestroyGoUiEffect(effect);
  m_goEffList.clear();
}

void GrottoGridItem::ResetGrid() {
  m_IsShowingEff = false;
  gameObject()->SetActive(false);
  if (m_tsfEffRoot != nullptr) m_tsfEffRoot->SetActive(false);
  if (m_tsfEffBottomRoot != nullptr) m_tsfEffBottomRoot->SetActive(false);
  DestroyEffect();
  CloseTweenGrid();
}

void GrottoGridItem::ShowBrokenBoomGridEff() {
  DestroyEffect();
  AddGoEffList("m_BrokenBoomEffectGO", kBrokenBoomEffect, &m_tsfEffRoot->GetTransform());
}

void GrottoGridItem::StopSequence(std::optional<GameCoroutine>& coro) {
  if (coro) StopCoroutine(*coro);
  coro.reset();
}

// Runs for four seconds: the top effect at 0, the bottom effect and the boss's picture at 1,
// cleanup at 4. The cell may be destroyed during a wait, so the reference is tested after each one
// before anything is touched.
engine::Task GrottoGridItem::StartCompassEff(lumo::Ref<GrottoGridItem> cell) {
  cell->m_IsShowingEff = true;
  cell->AddGoEffList("m_compassEffectGO_Top", kCompassTopEffect, &cell->m_tsfEffRoot->GetTransform());
  co_await engine::WaitSeconds(1);
  if (!cell) co_return;
  cell->AddGoEffList("m_compassEffectGO_Bottom", kCompassBottomEffect, &cell->m_tsfEffBottomRoot->GetTransform());
  cell->RefreshImg(true);
  co_await engine::WaitSeconds(3);
  if (!cell) co_return;
  cell->m_IsShowingEff = false;
  cell->DestroyEffect();
}

// Plays two effects at 0 seconds, swaps them for another at 1 second, when the callback also sends
// the use request, and clears up at 2. A missing item row ends it before m_IsShowingEff is set, so
// the cell is not left ignoring taps.
engine::Task GrottoGridItem::StartBoomEff(lumo::Ref<GrottoGridItem> cell, std::function<void()> callback) {
  const ResDef::MysticalGrottoSpecialItemConfig* item = SpecialItemOf(cell->m_gridCostCfg);
  if (item == nullptr) co_return;
  cell->m_IsShowingEff = true;
  engine::Transform* root = &cell->m_tsfEffRoot->GetTransform();
  cell->AddGoEffList("m_BoomEffectGO1", item->SpecialItemEff1, root);
  cell->AddGoEffList("m_BoomEffectGO2", item->SpecialItemEff3, root);
  co_await engine::WaitSeconds(1);
  if (!cell) co_return;
  cell->DestroyEffect();
  cell->AddGoEffList("m_BoomEffectGO3", item->SpecialItemEff4, root);
  callback();
  co_await engine::WaitSeconds(1);
  if (!cell) co_return;
  cell->m_IsShowingEff = false;
  cell->DestroyEffect();
}

void GrottoGridItem::StartBoomEffect() {
  if (m_IsShowingEff) return;  // a second tap within the bomb's two seconds sends nothing
  StopSequence(m_boomEffCoro);
  // Drops the waiting bomb's effect together with its key. When the used state arrives,
  // RefreshSpecialItem then finds no such key and leaves the effect root on, so the explosion can
  // play out.
  DestroyEffect();
  const int32_t x = m_PosX;
  const int32_t y = m_PosY;
  m_boomEffCoro = StartCoroutine("StartBoomEff", StartBoomEff(lumo::Ref<GrottoGridItem>(this), [x, y] {
                                   MysticalGrottoNetMgr::Instance().MysticalGrottoUseItemReq(x, y);
                                 }));
}

// Acts only on a cell that RefreshCollectable has armed, and disarms it at once so that a repeated
// call cannot start a second flight. With the 0.5 second delay and 1 second of movement the icon
// arrives after 1.5 seconds; until then a set m_TweenID keeps refreshes from hiding it.
void GrottoGridItem::TweenGrid() {
  if (!m_canTween) return;
  m_canTween = false;
  engine::Transform* target = nullptr;
  if (IsType(GridType::MYSTICAL_GROTTO_GRID_TYPE_BOOTY)) target = m_packbtnTransform;
  if (IsType(GridType::MYSTICAL_GROTTO_GRID_TYPE_SKILL) || IsType(GridType::MYSTICAL_GROTTO_GRID_TYPE_BUFF))
    target = m_skillbtnTransform;
  if (target == nullptr) return;
  SetShown(m_imgitemiconEff, false);
  m_TweenID = KeepTween(engine::Tween::Move(m_imgitemicon->GetNode(), target->Position(), kFlySeconds)
                            .SetDelay(kFlyDelay)
                            .SetEase(engine::Ease::InOutQuad)
                            .OnUpdate({this, &GrottoGridItem::OnTweenUpdate})
                            .OnComplete({this, &GrottoGridItem::OnTweenDone})
                            .Id());
}

// The icon swells until the move's midpoint and shrinks back after it.
void GrottoGridItem::OnTweenUpdate(float value) {
  if (value >= 1) firstMid = true;
  const float v = std::fabs(value);
  const float s = firstMid ? 1 + kFlyGrow * (2 - v) : 1 + kFlyGrow * v;
  m_imgitemicon->GetNode().GetTransform().SetLocalScale({s, s, 1});
}

void GrottoGridItem::OnTweenDone() {
  // Hidden first, because CloseTweenGrid puts the icon back into its cell, where it would look as
  // if it had not been collected.
  SetShown(m_imgitemicon, false);
  CloseTweenGrid();
}

// ResetGrid calls this without a flight too, hence the test for -1. Position and scale are
// restored because the flight moves the icon itself, which the next drawing reuses.
void GrottoGridItem::CloseTweenGrid() {
  m_canTween = false;
  if (m_TweenID != -1) engine::Tween::Cancel(m_TweenID);
  m_TweenID = -1;
  m_imgitemicon->GetNode().GetTransform().SetLocalPosition({0, 0, 0});
  m_imgitemicon->GetNode().GetTransform().SetLocalScale({1, 1, 1});
  m_tsfEffRoot->SetActive(false);
}

// Turns a tap into at most one request or tip. The order matters: clickability comes first, then
// closed cells, which include those with no entry or cost row, and past that check m_gridData and
// m_gridCostCfg are known to be set.
void GrottoGridItem::OnClickClickBtn() {
  if (!m_canClick) {
    if (IsType(GridType::MYSTICAL_GROTTO_GRID_TYPE_LEVEL)) UIManager::ShowTipMsg(ResDef::TextDefine::LabelId21180291);
    return;
  }
  MysticalGrottoNetMgr& net = MysticalGrottoNetMgr::Instance();
  if (!m_gridData || m_gridCostCfg == nullptr ||
      m_gridData->State == State(GridState::MYSTICAL_GROTTO_GRID_STATE_CLOSE)) {
    net.MysticalGrottoSmashGridReq(m_PosX, m_PosY);
    return;
  }
  const int32_t state = m_gridData->State;
  if (state == State(GridState::MYSTICAL_GROTTO_GRID_STATE_ITEM_NOT_USE)) {
    const ResDef::MysticalGrottoSpecialItemConfig* item = SpecialItemOf(m_gridCostCfg);
    if (item == nullptr) return;
    // Other items are used at once; a bomb goes through StartBoomEffect, which sends the same
    // request a second later.
    if (item->SpecialItemType != kItemBomb) {
      net.MysticalGrottoUseItemReq(m_PosX, m_PosY);
      return;
    }
    StartBoomEffect();
    return;
  }
  const bool opened = state == State(GridState::MYSTICAL_GROTTO_GRID_STATE_COMMON_OPEN) ||
                      state == State(GridState::MYSTICAL_GROTTO_GRID_STATE_USE_ITEM_OPEN);
  if (!opened) return;
  if (IsType(GridType::MYSTICAL_GROTTO_GRID_TYPE_OBSTACLE)) {
    UIManager::ShowTipMsg(ResDef::TextDefine::LabelId21180290);
  } else if (IsType(GridType::MYSTICAL_GROTTO_GRID_TYPE_LEVEL)) {
    // For an unbeaten boss ConcreteID is sent as the level to start, while for special items the
    // same field picks the item row: its meaning follows the grid type.
    if (IsBossBeaten()) {
      net.MysticalGrottoNextTierReq();
    } else {
      LevelNetMsgMgr::Instance().StartLevelReq(static_cast<int32_t>(m_gridCostCfg->ConcreteID), 1);
    }
  }
}

void GrottoGridItem::OnDestroy() {
  // The cell's node is already gone here: only what the cell owns beside it is let go.
  m_IsShowingEff = false;
  DestroyEffect();
  // Cancelled directly rather than through CloseTweenGrid, which would also write to the icon and
  // the effect root.
  if (m_TweenID != -1) engine::Tween::Cancel(m_TweenID);
  m_TweenID = -1;
  StopSequence(m_compassEffCoro);
  StopSequence(m_boomEffCoro);
}

}  // namespace LumoGame
