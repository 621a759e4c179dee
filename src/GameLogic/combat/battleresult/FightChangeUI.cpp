#include "GameLogic/combat/battleresult/FightChangeUI.h"

#include <cmath>

#include "Engine/tween/Tween.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Text.h"
#include "GameLogic/combat/battleresult/BattleResultUI.h"
#include "GameLogic/framework/foundation/audio/AudioSys.h"
#include "GameLogic/framework/foundation/audio/AudioTypes.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/growth/costume/FashionActiveUI.h"
#include "GameLogic/martial/wuguan/battle/WuGuanBattleResultUI.h"

namespace LumoGame {

namespace {

constexpr float kCountSeconds = 1.0f;
constexpr float kPulseSeconds = 0.1f;
constexpr float kPulseScale = 1.2f;
// The banner's height over the screen's centre: above the level-up and new-chapter windows, and, while a battle's
// report is open, in the gap between the report's frame (from 184 up) and its rewards (up to 46), off its title.
constexpr float kPlace = 440;
constexpr float kPlaceUnderTheReport = 115;
// The martial hall's result keeps a gap between its figures (from 100 up) and its rewards (up to -20).
constexpr float kPlaceUnderTheHallsResult = 40;
// A newly activated costume names itself from 222 up to 312: the banner stands above the name, under the screen's
// top bar.
constexpr float kPlaceOverTheNewLook = 512;

float PlaceOnScreen() {
  UIManager& ui = UISys::Mgr();
  if (ui.CheckWindowValid<WuGuanBattleResultUI>()) return kPlaceUnderTheHallsResult;
  if (ui.CheckWindowValid<FashionActiveUI>()) return kPlaceOverTheNewLook;
  return ui.CheckWindowValid<BattleResultUI>() ? kPlaceUnderTheReport : kPlace;
}

std::string Floor(float value) { return std::to_string(static_cast<int64_t>(std::floor(value))); }

void FitWidth(engine::ui::Text& text) {
  auto& rect = engine::ui::RectTransform::Of(text.GetNode());
  rect.SetSizeDelta({text.PreferredWidth(), rect.SizeDelta().y});
}

}  // namespace

void FightChangeUI::ScriptGenerator() {
  Bind(m_goNode, "m_goNode");
  Bind(m_textCur, "m_goNode/TextNode/m_textCur");
  Bind(m_goAdd, "m_goAdd");
  Bind(m_textAdd, "m_textAdd");
}

void FightChangeUI::ShowFight(float oldFight, float newFight) {
  AudioMgr& audio = AudioSys::GameMgr();
  audio.PlayUISoundEffect(SysSoundFightUp);
  audio.PlayUISoundEffect(SysSoundPowerUp);
  UpdateFight(oldFight);
  Place();
  m_textAdd->SetText(Floor(newFight - oldFight));
  m_goAdd->SetActive(true);
  if (GameTimer::IsNull(m_gameTimer)) StartTimer();
  CancelValTween();
  m_tweenValId =
      KeepTween(engine::Tween::Value(this, oldFight, newFight, kCountSeconds, Cb(&FightChangeUI::UpdateFight))
                    .OnComplete(Cb(&FightChangeUI::OnCountDone))
                    .Id());
}

// A result window that opens while the banner shows moves it off the result.
void FightChangeUI::OnUpdate() { Place(); }

void FightChangeUI::Place() {
  auto& place = engine::ui::RectTransform::Of(*m_goNode);
  place.SetAnchoredPosition({place.AnchoredPosition().x, PlaceOnScreen()});
}

void FightChangeUI::UpdateFight(float value) {
  m_textCur->SetText(Floor(value));
  FitWidth(*m_textCur);
}

void FightChangeUI::OnCountDone() {
  m_tweenValId = 0;
  m_goAdd->SetActive(false);
  m_textAdd->SetText("");
  CancelScaleTween();
  const engine::Vec3 scale{kPulseScale, kPulseScale, kPulseScale};
  m_tweenScaleId = KeepTween(engine::Tween::Scale(*m_goNode, scale, kPulseSeconds).SetPingPong(1).Id());
}

// A second ShowFight within the two seconds does not extend them.
void FightChangeUI::StartTimer() {
  StopTimer();
  m_gameTimer =
      GameTimerMgr::Instance().CreateOnceTimer("FightChangeUI", kCloseSeconds, Cb(&FightChangeUI::UpdateTime));
}

void FightChangeUI::StopTimer() { GameTimerMgr::Instance().DestroyTimer(m_gameTimer); }

void FightChangeUI::UpdateTime() {
  StopTimer();
  Close();
}

void FightChangeUI::CancelValTween() {
  if (m_tweenValId != 0) engine::Tween::Cancel(m_tweenValId);
  m_tweenValId = 0;
}

void FightChangeUI::CancelScaleTween() {
  if (m_tweenScaleId != 0) engine::Tween::Cancel(m_tweenScaleId);
  m_tweenScaleId = 0;
}

void FightChangeUI::OnDestroy() {
  StopTimer();
  CancelValTween();
  CancelScaleTween();
}

}  // namespace LumoGame
