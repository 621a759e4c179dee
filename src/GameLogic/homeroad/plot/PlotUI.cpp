/*
 * Runs the story as a state machine that OnUpdate moves by at most one state per frame. Each page
 * is a widget holding one effect, and the length of its animator's clip sets how long the page
 * stays. Within a frame, taps are tracked first, covered frames then stop, a kept tap acts next,
 * and only after that does story time move. Two exits are coded here: PlotPlayEnd closes the
 * window and asks PlotDataMgr for the first level, while ErrorClose sets a flag that makes
 * OnDestroy open the home screen.
 */
#include "GameLogic/homeroad/plot/PlotUI.h"

#include <utility>

#include "Engine/animation/Animator.h"
#include "Engine/input/Input.h"
#include "Engine/ui/EventSystem.h"
#include "Engine/ui/Graphic.h"
#include "Engine/ui/RectTransform.h"
#include "GameLogic/framework/commonui/CommonEffectConfigMgr.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/core/GameTime.h"
#include "GameLogic/framework/core/ZavPlatform.h"
#include "GameLogic/framework/events/ICommUI.h"
#include "GameLogic/framework/login/LoadingUI.h"
#include "GameLogic/framework/login/WaitingUI.h"
#include "GameLogic/framework/platform/ZZavLib.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/framework/ui/effect/UIEffectHelper.h"
#include "GameLogic/homeroad/home/GameWorldTip.h"
#include "GameLogic/homeroad/plot/PlotDataMgr.h"

namespace LumoGame {
namespace {

// The message that tells the platform the opening story is over.
constexpr int kSdkMsgPlotEnd = 24;

bool LoadingShown() { return UISys::Mgr().GetWindow<LoadingUI>() != nullptr; }

// The window can exist without being visible, so its presence alone does not count as a wait.
bool WaitingShown() {
  const auto* waiting = UISys::Mgr().GetWindow<WaitingUI>();
  return waiting != nullptr && waiting->Visible();
}

}  // namespace

void PlotVisualItem::ScriptGenerator() { Bind(m_goEffect, "m_goEffect"); }

void PlotVisualItem::Init(uint32_t effectId) {
  effGo = UIEffectHelper::CreateUIEffectGoById(effectId, &m_goEffect->GetTransform(), nullptr, true);
  if (effGo != nullptr && effGo->gameObject() != nullptr) {
    anim = effGo->gameObject()->GetComponentInChildren<engine::Animator>(true);
  }
  // The effect is built ahead and hidden at once, so that it appears with StartAnimation and not
  // while the page waits for its turn.
  CloseAnimation();
}

void PlotVisualItem::StartAnimation() {
  gameObject()->SetActive(true);
  if (UIEffectHelper::IsAlive(effGo)) effGo->SetActive(true);
}

void PlotVisualItem::CloseAnimation() {
  if (UIEffectHelper::IsAlive(effGo)) effGo->SetActive(false);
}

float PlotVisualItem::GetAnimationTime() const {
  // With 0 a page passes on its first Playing frame, except the last one, which still stays for
  // m_endPlayWaitTime.
  if (!anim || anim->Controller() == nullptr || anim->LayerCount() == 0) return 0;
  return anim->GetCurrentStateInfo(0).length;
}

void PlotVisualItem::DestroyEffect() {
  if (UIEffectHelper::IsAlive(effGo)) UIEffectHelper::DestroyGoUiEffect(effGo);
  effGo = nullptr;
  anim = {};
}

void PlotUI::CustomAddPreloadResource() {
  for (uint32_t effectId : {kPageEffect1, kPageEffect2}) {
    if (const auto* row = CommonEffectConfigMgr::Instance().GetCommonEffectConfig(effectId)) {
      AddPreloadResource(row->EffectPath);
    }
  }
}

void PlotUI::ScriptGenerator() {
  Bind(m_btnSkip, "m_rectLayout/btnLayout/m_btnSkip");
  Bind(m_btnSkipAndSkipBattle, "m_rectLayout/btnLayout/m_btnSkipAndSkipBattle");
  OnClick("m_rectLayout/btnLayout/m_btnSkip", &PlotUI::OnClickSkipBtn);
  OnClick("m_rectLayout/btnLayout/m_btnSkipAndSkipBattle", &PlotUI::OnClickSkipAndSkipBattleBtn);
}

void PlotUI::OnCreate() {
  if (auto* notch = CreateWidgetByType<LiuHaipingWidget>(transform(), true)) {
    notch->InitLiuHaiInfo(&engine::ui::RectTransform::Of(Require("m_rectLayout")), 0);
  }
  m_btnSkipAndSkipBattle->SetActive(ZavPlatform::IsPcOrEditorPlatform());
  Init();
}

void PlotUI::Init() {
  m_errorClose = false;
  m_curPlotIndex = 0;
  m_poltPlayState = PlotPlayState::Init;
  m_pressedButton = m_tappedUnderWait = nullptr;
  const std::pair<const char*, uint32_t> pages[] = {{"m_rectLayout/m_tfItemLayout/m_itemPlot1", kPageEffect1},
                                                    {"m_rectLayout/m_tfItemLayout/m_itemPlot2", kPageEffect2}};
  for (auto [path, effectId] : pages) {
    // A page whose widget cannot be created is left out. With one page left, that page is first
    // and last at once, and the story ends after it.
    if (auto* page = CreateWidget<PlotVisualItem>(path, false)) {
      page->Init(effectId);
      m_visualItemList.push_back(page);
    }
  }
  // The state is still Init here, so OnUpdate does nothing more while the window closes.
  if (m_visualItemList.empty()) {
    ErrorClose();
    return;
  }
  Start();
}

void PlotUI::Start() {
  m_visualItemList[static_cast<size_t>(m_curPlotIndex)]->Show(true);
  m_poltPlayState = PlotPlayState::Start;
  Show(true);
}

void PlotUI::StartAnimation() { m_poltPlayState = PlotPlayState::Start; }

void PlotUI::ErrorClose() {
  // Set before Close, because OnDestroy reads it to decide whether the home screen opens.
  m_errorClose = true;
  Close();
}

void PlotUI::OnUpdate() {
  if (m_poltPlayState == PlotPlayState::Init) return;
  if (m_curPlotIndex >= static_cast<int32_t>(m_visualItemList.size())) {
    ErrorClose();
    return;
  }
  // A player who cannot see the story yet should not find it over, or half told, once the screen goes.
  const bool waiting = WaitingShown();
  // Comes before the return below, since the taps to keep are those made while the waiting screen
  // is up.
  WatchTaps(waiting);
  if (LoadingShown() || waiting) return;
  // A tap that acted has closed the window, so the pages must not be advanced in this frame.
  if (ActOnTapUnderTheWait()) return;
  UpdatePlaying(GameTime::deltaTime);
}

// Follows the pointer as the event system does: the button under the press held now, and a tap on a button whose
// press or release the waiting screen took (a press over a button and its release over the same button). A tap that
// the event system saw whole is its own.
void PlotUI::WatchTaps(bool waiting) {
  for (const engine::Touch& touch : engine::Input::Touches()) {
    if (touch.fingerId != 0) continue;
    if (touch.phase == engine::TouchPhase::Began) {
      m_pressedButton = ButtonUnder(touch.position);
      m_pressUnderWait = waiting;
    } else if (touch.phase == engine::TouchPhase::Ended || touch.phase == engine::TouchPhase::Canceled) {
      const bool tapped = touch.phase == engine::TouchPhase::Ended && m_pressedButton != nullptr &&
                          (m_pressUnderWait || waiting) && ButtonUnder(touch.position) == m_pressedButton;
      // The first kept tap stands until it has acted. For example, a press during the wait and a
      // release on the same button after it: waiting is false by then, but m_pressUnderWait still
      // holds true from the press, so the tap counts.
      if (tapped && m_tappedUnderWait == nullptr) m_tappedUnderWait = m_pressedButton;
      m_pressedButton = nullptr;
    }
  }
}

// The skip button under a point of the screen (pixels, y up), whatever lies over it.
engine::Node* PlotUI::ButtonUnder(glm::vec2 screen) const {
  for (engine::ui::Graphic* graphic : engine::ui::EventSystem::Current().RaycastAll(screen)) {
    for (engine::Node* button : {m_btnSkip, m_btnSkipAndSkipBattle}) {
      // The graphic hit may be a child of the button, such as its label, so the test goes by the
      // tree. A hidden button never matches.
      if (button->ActiveInHierarchy() && graphic->GetNode().GetTransform().IsChildOf(button->GetTransform())) {
        return button;
      }
    }
  }
  return nullptr;
}

bool PlotUI::ActOnTapUnderTheWait() {
  // Cleared as it is taken, so one tap acts once.
  engine::Node* tapped = std::exchange(m_tappedUnderWait, nullptr);
  if (tapped == m_btnSkip) {
    OnClickSkipBtn();
  } else if (tapped == m_btnSkipAndSkipBattle) {
    OnClickSkipAndSkipBattleBtn();
  }
  return tapped != nullptr;
}

void PlotUI::UpdatePlaying(float delta) {
  // The index is in range because OnUpdate has checked it against the list just before.
  PlotVisualItem& page = *m_visualItemList[static_cast<size_t>(m_curPlotIndex)];
  switch (m_poltPlayState) {
    case PlotPlayState::Start:
      m_stageTime += delta;
      if (m_stageTime >= m_startPlayTime) {
        m_stageTime = 0;
        m_poltPlayState = PlotPlayState::PlayStart;
      }
      break;
    case PlotPlayState::PlayStart:
      page.StartAnimation();
      // The old page goes only after the new one is active, in the same frame, so no gap shows
      // between them. On the first page there is no old one.
      if (m_lastPlotGo) m_lastPlotGo->SetActive(false);
      m_poltPlayState = PlotPlayState::Playing;
      break;
    case PlotPlayState::Playing: {
      m_stageTime += delta;
      bool last = m_curPlotIndex + 1 >= static_cast<int32_t>(m_visualItemList.size());
      // With clips of 2 seconds, the first page plays for 2 and then waits 0.2 in WaitNext, while
      // the last stays for 2 + 0.3 = 2.3 and goes to End.
      float hold = page.GetAnimationTime() + (last ? m_endPlayWaitTime : 0);
      if (m_stageTime >= hold) {
        m_stageTime = 0;
        m_poltPlayState = last ? PlotPlayState::End : PlotPlayState::WaitNext;
      }
      break;
    }
    case PlotPlayState::WaitNext:
      m_stageTime += delta;
      if (m_stageTime >= m_nextPlayWaitTime) PlotPlayNext(m_curPlotIndex);
      break;
    case PlotPlayState::End:
      // A press held on a skip button is a click under way: its release, not the story, decides what comes next.
      if (m_pressedButton == nullptr) PlotPlayEnd();
      break;
    case PlotPlayState::Init:
      break;
  }
}

// Takes the page that has finished, not the one to come. Given the last page, 1 of two, it sets
// the index to 2, and the next OnUpdate that gets as far as the range check closes the story to
// the home screen.
void PlotUI::PlotPlayNext(int32_t page) {
  if (page < 0 || page >= static_cast<int32_t>(m_visualItemList.size())) return;
  m_lastPlotGo = m_visualItemList[static_cast<size_t>(page)]->gameObject();
  m_stageTime = 0;
  m_curPlotIndex = page + 1;
  m_poltPlayState = PlotPlayState::PlayStart;
}

void PlotUI::PlotPlayEnd() {
  // Init stops OnUpdate, so the end cannot run a second time from there if the window gets another
  // frame.
  m_poltPlayState = PlotPlayState::Init;
  m_curPlotIndex = 0;
  Close();
  PlotDataMgr::Instance().EnterLevel();
}

void PlotUI::OnClickSkipBtn() {
  PlotPlayEnd();
  ZZavLib::DealMessage(kSdkMsgPlotEnd, "");
}

void PlotUI::OnClickSkipAndSkipBattleBtn() {
  // Not an error here: this exit serves because it leads to the home screen without starting the
  // level.
  ErrorClose();
  ZZavLib::DealMessage(kSdkMsgPlotEnd, "");
}

void PlotUI::OnDestroy() {
  for (PlotVisualItem* page : m_visualItemList) page->DestroyEffect();
  m_visualItemList.clear();
  m_lastPlotGo = {};
  if (m_errorClose) {
    if (auto* comm = GameEvent::Get<ICommUI>()) {
      // The window is going, so the manager owns the callback.
      comm->ShowGameMainUI({&PlotDataMgr::Instance(), [] {
                              if (auto* ui = GameEvent::Get<ICommUI>()) ui->OnLoadFinish();
                            }});
    }
  }
  m_errorClose = false;
  // Cleared whichever way the window went, so StartEnterPlot does not open the story again.
  PlotDataMgr::Instance().IsNewRoleNeedWatchPlot = false;
}

}  // namespace LumoGame
