/*
 * Shows a player's title badge and blends it in and out in turn. Awake builds the badge, reads the
 * four durations and fills in the worn title; after that each late update places the badge over
 * the HP bar's point and checks whether the current phase has run out. A phase change starts a
 * tween that drives SetAlpha, and OnFadeDone flips m_isShowing when it ends. The badge's parent
 * node is static and shared by the titles.
 */
#include "GameLogic/combat/battle/actor/TitleDisplay.h"

#include <algorithm>

#include "BattleCore/actors/kinds/PlayerEntity.h"
#include "Engine/tween/Tween.h"
#include "GameBase/util/ZEngineUtil.h"
#include "GameLogic/combat/battle/actor/ActorDisplayCmpt.h"
#include "GameLogic/combat/battle/actor/GameActor.h"
#include "GameLogic/combat/battle/actor/HpBar.h"
#include "GameLogic/framework/core/GameTime.h"
#include "GameLogic/framework/core/ZavUtil.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/social/head/HeadConfigMgr.h"
#include "GameLogic/social/head/HeadDataMgr.h"
#include "GameLogic/social/head/PlayerHeadItemParam.h"
#include "GameProto/res/Wing.h"

namespace LumoGame {

namespace {

// A missing parameter reads 0, and so does a negative one.
float TitleParam(ResDef::TitleParam param) {
  return std::max(HeadConfigMgr::Instance().GetFloatParam(static_cast<int32_t>(param)), 0.0f);
}

}  // namespace

engine::Node* TitleDisplay::TitleRoot() {
  if (!s_titleRoot) s_titleRoot = MakeBattleWidgetRoot("UI/PlayerTitleNode");
  return s_titleRoot.Get();
}

void TitleDisplay::Awake() {
  GameActor* actor = OwnActor();
  // An actor that is not a player gives null here, which reads below as title id 0: the badge is
  // made but never switched on.
  m_entity = actor ? dynamic_cast<BattleCore::PlayerEntity*>(actor->BindEntity()) : nullptr;
  engine::Node* root = TitleRoot();
  m_goPlayerTitle = AllocBattleWidget("UI/PlayerTitleDisplay", root ? &root->GetTransform() : nullptr);
  if (engine::Node* title = m_goPlayerTitle.Get()) {
    title->SetActive(false);
    title->GetTransform().SetLocalScale(engine::Vec3(1));
    title->GetTransform().SetLocalPosition(engine::Vec3(0));
    m_rectRoot = title->GetComponent<engine::ui::RectTransform>();
    m_imgTitle = ZEngineUtil::FindChildComponent<engine::ui::Image>(&title->GetTransform(), "m_imgTitle");
    m_textTitle = ZEngineUtil::FindChildComponent<engine::ui::Text>(&title->GetTransform(), "m_imgTitle/m_textTitle");
    m_canvasGroup = title->GetComponent<engine::ui::CanvasGroup>();
  }
  ReadTimes();
  m_lastTime = GameTime::time;
  m_ltDescr.reset();
  m_isShowing = true;
  const uint32_t titleId = m_entity ? m_entity->GetTitleID() : 0;
  // ShowTitle dereferences both widgets, so they are tested here. Id 0 means no title, and an id
  // without a config row also leaves the badge inactive.
  if (m_imgTitle && m_textTitle && titleId != 0) {
    const PlayerHeadItemParam* param = HeadDataMgr::Instance().GetTitleParamById(titleId);
    if (param && param->m_titleConfig) ShowTitle(*param->m_titleConfig);
  }
  RequestLoopLateUpdate();
}

void TitleDisplay::ReadTimes() {
  m_showTime = TitleParam(ResDef::TitleParam::TitleShowTime);
  m_intervalShowTime = TitleParam(ResDef::TitleParam::TitleIntermissionTime);
  m_titleFadeOutTime = TitleParam(ResDef::TitleParam::TitleFadeOutTime);
  m_titleFadeInTime = TitleParam(ResDef::TitleParam::TitleFadeInTime);
}

void TitleDisplay::ShowTitle(const ResDef::TitleConfig& row) {
  m_goPlayerTitle->SetActive(true);
  UICommonCfg::SetSprite(*m_imgTitle, row.TitleIcon, false);
  m_textTitle->SetText(row.TitleName);
  // Reuses the effect if the node already has one, so a second one is not stacked on it.
  auto& gradient = m_textTitle->GetNode().GetOrAddComponent<engine::ui::Gradient>();
  gradient.SetTop(UICommonCfg::ParseColor(row.FontUpColor));
  gradient.SetBottom(UICommonCfg::ParseColor(row.FontDownColor));
  gradient.SetLeft(engine::colors::White);
  gradient.SetRight(engine::colors::White);
  m_textTitle->GetNode().GetOrAddComponent<engine::ui::Outline>().SetEffectColor(
      UICommonCfg::ParseColor(row.FontOutlineColor));
}

void TitleDisplay::LateUpdate() {
  Place();
  CheckPhase();
}

void TitleDisplay::Place() {
  GameActor* actor = OwnActor();
  engine::Node* title = m_goPlayerTitle.Get();
  if (!actor || !title) return;
  // Over the HP bar, which floats on the model's top, and over a team mate's name above it.
  constexpr float kOverTheBar = 0.7f;
  // The 0.7 is in world units and changes on screen with the camera, while the 1.5 is added after
  // projection and is a fixed step in UI space.
  PlaceOnUi(*title, BattleWorldToUI(HpBarWorldPoint(*actor, kOverTheBar)) + engine::Vec3(0, 1.5f, 0));
}

// The phases count from the start of each fade. Leaving the shown phase fades out over parameter 4 and leaving
// the hidden one fades in over parameter 3, as the title settings have always been read.
void TitleDisplay::CheckPhase() {
  if (!m_canvasGroup) return;
  const float now = GameTime::time;
  // With a shown time of 5, a hidden time of 3 and fades of 1, the fade out starts at 5 and ends
  // at 6, and the fade in starts at 5 + 3 = 8. The badge is thus fully hidden for 2, the phase
  // less its fade.
  if (now < m_lastTime + (m_isShowing ? m_showTime : m_intervalShowTime)) return;
  m_lastTime = now;
  if (m_ltDescr) engine::Tween::Cancel(*m_ltDescr);
  // m_isShowing still names the phase being left, so a shown badge goes from 1 to 0 and a hidden
  // one from 0 to 1.
  const float from = m_isShowing ? 1.0f : 0.0f;
  const float seconds = m_isShowing ? m_titleFadeInTime : m_titleFadeOutTime;
  m_ltDescr = engine::Tween::Value(this, from, 1.0f - from, seconds, {this, &TitleDisplay::SetAlpha})
                  .OnComplete({this, &TitleDisplay::OnFadeDone})
                  .Id();
}

void TitleDisplay::SetAlpha(float alpha) {
  if (engine::ui::CanvasGroup* group = m_canvasGroup.Get()) group->SetAlpha(alpha);
}

void TitleDisplay::OnFadeDone() {
  m_ltDescr.reset();
  // The flag changes only when a fade completes; until then CheckPhase measures against the old
  // phase's duration, so a fade must be shorter than the phase it leaves or it is cancelled and
  // begun again.
  m_isShowing = !m_isShowing;
}

void TitleDisplay::OnDestroy() {
  if (m_goPlayerTitle) ZavUtil::SafeDestroy(*m_goPlayerTitle);
  m_goPlayerTitle = nullptr;
  // A running tween would go on calling SetAlpha and OnFadeDone on this object after its end, so
  // it is cancelled here.
  if (m_ltDescr) engine::Tween::Cancel(*m_ltDescr);
  m_ltDescr.reset();
}

}  // namespace LumoGame
