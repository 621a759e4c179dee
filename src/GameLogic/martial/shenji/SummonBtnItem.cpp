/*
 * Runs the battle button that calls the unlocked ShenJi one after another. A click sends an
 * operate order for the one at m_index but changes nothing on the button. The
 * SendCreateShenJiInBattle event then leads to UpdateShenJiInfo, which advances m_index, shows the
 * next icon and starts the cool-down. RefreshCoolDown counts down once a second and frees the
 * button again; after the last ShenJi the button turns grey.
 */
#include "GameLogic/martial/shenji/SummonBtnItem.h"

#include <algorithm>
#include <cmath>

#include "GameLogic/combat/battle/core/BattleSys.h"
#include "GameLogic/framework/player/FuncOpenMgr.h"

#include "Engine/scene/Node.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Text.h"
#include "GameLogic/combat/battle/core/BattleCoreSys.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/GameTime.h"
#include "GameLogic/framework/events/IShenJiUI.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/framework/ui/sprite/UISpriteHelper.h"
#include "GameLogic/martial/shenji/ShenJiCfgMgr.h"
#include "GameLogic/martial/shenji/ShenJiDataMgr.h"
#include "GameProto/res/FuncOpen.h"
#include "GameProto/res/TextDefine.h"
#include "Support/Format.h"

namespace LumoGame {

namespace {

constexpr auto kShenJiFunc = static_cast<int32_t>(ResDef::FuncType::FUNC_TYPE_SHEN_JI);
constexpr uint32_t kCreateShenJi = 4;  // the kernel's operate type; recorded input that the server re-runs

}  // namespace

// A role without an unlocked summon has nothing to call: the button stays hidden rather than an empty circle.
SummonBtnItem* SummonBtnItem::CreateOn(UIWindowBase& window, engine::Node& anchor) {
  const bool shown = FuncOpenMgr::IsOpen(ResDef::FuncType::FUNC_TYPE_SHEN_JI) && !BattleSys::Instance().IsGodTree() &&
                     !ShenJiDataMgr::Instance().GetAllShenJiUnLockData().empty();
  anchor.SetActive(shown);
  auto* button = window.CreateWidgetByType<SummonBtnItem>(&anchor.GetTransform(), shown);
  if (button == nullptr) return nullptr;
  // Must be set before RefreshUI, which returns at once for any other function type.
  button->FuncType = kShenJiFunc;
  button->RefreshUI();
  return button;
}

void SummonBtnItem::ScriptGenerator() {
  Bind(m_imgMask, "ImgBg/m_imgMask");
  Bind(m_imgIcon, "ImgBg/m_imgMask/m_imgIcon");
  Bind(m_textSummon, "m_textSummon");
  Bind(m_goCD, "m_goCD");
  Bind(m_textCD, "m_goCD/m_textCD");
}

void SummonBtnItem::RegisterEvent() {
  AddUIEvent(IShenJiUI_Event::SendCreateShenJiInBattle, &SummonBtnItem::UpdateShenJiInfo);
}

void SummonBtnItem::OnCreate() {
  m_isCooling = false;
  // Position in the list of unlocked ShenJi; it only moves forward, one step for each summon.
  m_index = 0;
  m_lastTime = 0;
  m_imgIcon->GetNode().SetActive(false);
  m_goCD->SetActive(false);
  m_textSummon->SetActive(true);
  BindClickEvent([](SummonBtnItem& self) { self.OnClickBtn(); });
}

// Ends the countdown with the widget, so no tick reaches a destroyed button.
void SummonBtnItem::OnDestroy() { StopTimer(); }

size_t SummonBtnItem::UnlockedCount() const { return ShenJiDataMgr::Instance().GetAllShenJiUnLockData().size(); }

void SummonBtnItem::RefreshUI() {
  if (FuncType != kShenJiFunc) return;
  if (auto* label = m_textSummon->GetComponent<engine::ui::Text>())
    label->SetText(G::R(ResDef::TextDefine::LabelId21180359));
  // Passing false shows the first icon without starting a cool-down or using up a turn.
  if (const ShenJiData* next = ShenJiDataMgr::Instance().GetUnLockShenJiDataByIndex(m_index))
    UpdateShenJiInfo(next->ID(), false);
}

void SummonBtnItem::OnClickBtn() {
  // With 3 unlocked, indexes 0 to 2 can be called and index 3 refuses the click.
  if (m_isCooling || FuncType != kShenJiFunc || static_cast<size_t>(m_index) >= UnlockedCount()) return;
  BattleCoreSys& core = BattleCoreSys::Instance();
  if (core.GetCurrCtrlEntity() == nullptr) return;
  // m_index stays put here; it advances only when the summon is reported back through the event.
  if (const ShenJiData* next = ShenJiDataMgr::Instance().GetUnLockShenJiDataByIndex(m_index))
    core.ActorOperateOrder(next->ID(), kCreateShenJi, 0, 0, 0);
}

void SummonBtnItem::ShowIconOf(uint32_t shenJiId) {
  const ShenJiData* data = ShenJiDataMgr::Instance().GetShenJiData(shenJiId);
  if (data == nullptr) return;
  m_imgIcon->GetNode().SetActive(true);
  UICommonCfg::SetSprite(*m_imgIcon, data->BattleIcon());
}

// The call from RefreshUI only shows the icon; a summon starts the cool-down and moves to the next ShenJi.
void SummonBtnItem::UpdateShenJiInfo(uint32_t shenJiId, bool startUse) {
  m_textSummon->SetActive(false);
  // An unknown id changes neither the icon nor the cooling state.
  if (ShenJiDataMgr::Instance().GetShenJiData(shenJiId) != nullptr) {
    ShowIconOf(shenJiId);
    m_isCooling = startUse;
  }
  if (!m_isCooling) return;
  // Ends a countdown that may still be running, so two timers never count at once.
  StopTimer();
  const float coolDown = ShenJiCfgMgr::Instance().GetShenJiFuncParam(ResDef::ShenJiFuncID::SHENJI_FUNC_CREATE_CD);
  // A cool-down of 2.3 shows as 3, and a negative one counts as 0.
  m_coolTime = static_cast<int32_t>(std::ceil(std::max(coolDown, 0.0f)));  // a part second reads as a whole one
  ++m_index;
  if (const ShenJiData* next = ShenJiDataMgr::Instance().GetUnLockShenJiDataByIndex(m_index)) ShowIconOf(next->ID());
  // The end time uses the exact cool-down, not the rounded count. It must be set before
  // RefreshCoolDown, which compares against it.
  m_lastTime = static_cast<double>(GameTime::time) + coolDown;
  m_goCD->SetActive(true);
  // Called directly so the first number shows at once instead of a second later. For 2.3 it reads
  // 3 now, 2 after one second, 1 after two, and the third tick ends it. A cool-down of 0 ends
  // right here.
  RefreshCoolDown();
  const bool allUsed = static_cast<size_t>(m_index) >= UnlockedCount();
  UISpriteHelper::SetGray(*gameObject(), allUsed);
  // With no ShenJi left there is nothing to wait for, so the countdown is hidden and no timer
  // starts; the index test in OnClickBtn refuses further clicks.
  if (allUsed) {
    StopTimer();
    m_goCD->SetActive(false);
    return;
  }
  if (coolDown > 0) m_gameTimer = AddLoopTimer(1, &SummonBtnItem::RefreshCoolDown);
}

void SummonBtnItem::RefreshCoolDown() {
  // The count reaching zero ends it too: the tick that lands on the last second may read a hair before it.
  if (m_coolTime <= 0 || static_cast<double>(GameTime::time) >= m_lastTime) {
    StopTimer();
    // Lets OnClickBtn accept clicks again.
    m_isCooling = false;
    m_goCD->SetActive(false);
    return;
  }
  // The number is shown before it is lowered, so m_coolTime holds what the next tick will show.
  m_textCD->SetText(lumo::Format("{0}", m_coolTime));
  m_coolTime -= 1;
}

// Also called when no timer runs; the handle is cleared so that a later call doesn't kill the same
// timer twice.
void SummonBtnItem::StopTimer() {
  if (m_gameTimer) KillTimer(m_gameTimer);
  m_gameTimer.reset();
}

}  // namespace LumoGame
