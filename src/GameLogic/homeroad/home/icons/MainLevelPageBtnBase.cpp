/*
 * Fills a feature icon from its config row and runs its countdown. Init stores the id and config,
 * then calls the virtual steps for picture, name, dot and effect, so a derived icon can replace
 * any of those without touching the order. The countdown is separate: InitTime starts it, a loop
 * timer lowers m_time, and EndTimeShow stops the timer and hides the icon.
 */
#include "GameLogic/homeroad/home/icons/MainLevelPageBtnBase.h"

#include <array>
#include <utility>

#include "Engine/ui/Image.h"
#include "Engine/ui/Text.h"
#include "GameLogic/framework/player/FuncOpenMgr.h"
#include "GameLogic/framework/ui/effect/UIEffectHelper.h"
#include "GameLogic/framework/ui/sprite/UISpriteHelper.h"
#include "GameLogic/homeroad/home/FuncOpenCfgMgr.h"
#include "Support/Format.h"

namespace LumoGame {

namespace {

constexpr uint32_t kRedDotEffect = 8;

// The names of the feature ids that have icons.
constexpr std::array<std::pair<int32_t, const char*>, 12> kFuncNames{{
    {106, "FUNC_TYPE_FIREND"},
    {227, "FUNC_TYPE_XIAKE_VALUE"},
    {308, "FUNC_TYPE_RANK"},
    {309, "FUNC_TYPE_MAIL"},
    {312, "FUNC_TYPE_ACHIEVE"},
    {316, "FUNC_TYPE_SUPER_VIP"},
    {330, "FUNC_TYPE_QUESTIONNAIRE"},
    {382, "FUNC_TYPE_PET_SKILLMAP"},
    {386, "FUNC_TYPE_FB_OPER_ACT"},
    {390, "FUNC_TYPE_OFFICIAL_WELFARE"},
    {391, "FUNC_TYPE_STORE_COMMENT_GUIDE"},
    {358, "FUNC_TYPE_NEW_GUIDE_TASK"},
}};

void SetUniformScale(engine::Node& node, float scale) { node.GetTransform().SetLocalScale({scale, scale, scale}); }

}  // namespace

std::string MainLevelPageBtnBase::FuncTypeName(int32_t funcType) {
  for (const auto& [id, name] : kFuncNames) {
    if (id == funcType) return name;
  }
  // An id missing from the table still gets a usable name, for example FUNC_TYPE_500 for 500.
  return lumo::Format("FUNC_TYPE_{0}", funcType);
}

std::string MainLevelPageBtnBase::FormatLeftTime(int32_t seconds) {
  // Negative input shows as 00:00:00. 90061 seconds gives 25:01:01, since the hours are not
  // wrapped at a day.
  const int32_t s = std::max(0, seconds);
  return lumo::Format("{0:D2}:{1:D2}:{2:D2}", s / 3600, s / 60 % 60, s % 60);
}

bool MainLevelPageBtnBase::IsFuncOpen(int32_t funcType) { return FuncOpenMgr::IsOpen(static_cast<uint32_t>(funcType)); }

void MainLevelPageBtnBase::ScriptGenerator() {
  Bind(m_imgBg, "m_imgBg");
  Bind(m_imgIcon, "m_imgIcon");
  Bind(m_textName, "m_textName");
  Bind(m_textTime, "m_textTime");
  Bind(m_tfEffect, "m_tfEffect");
  Bind(m_tfRedPoint, "m_tfRedPoint");
  Bind(m_tfTopEffect, "m_tfTopEffect");
}

void MainLevelPageBtnBase::BindMemberProperty() { m_goRedPoint = m_tfRedPoint; }

void MainLevelPageBtnBase::Init(int32_t funcType) {
  m_fType = funcType;
  gameObject()->SetName(FuncTypeName(funcType));
  // Must come before the Init steps below, which read m_cfg and leave their part of the icon
  // unchanged when it is null.
  m_cfg = FuncOpenCfgMgr::Instance().GetFuncOpenCfg(static_cast<uint32_t>(funcType));
  // The handler goes through the virtual Onclick, so the derived icon's action runs.
  BindClickEvent([](MainLevelPageBtnBase& self) { self.Onclick(self); });
  InitIcon();
  InitName();
  InitRedPoint();
  InitEffect();
  InitFunBottom();
}

void MainLevelPageBtnBase::InitIcon() {
  if (m_cfg != nullptr) InitIcon(m_cfg->FuncIcon);
}

void MainLevelPageBtnBase::InitIcon(const std::string& iconName) {
  UISpriteHelper::Instance().SetSprite(*m_imgIcon, iconName);
  // The scale returns to 1 first because a configured 0 means no scaling, and an icon set up again
  // would otherwise keep its former scale.
  SetUniformScale(m_imgIcon->GetNode(), 1);
  if (m_cfg != nullptr && m_cfg->FuncIconScale != 0) SetUniformScale(m_imgIcon->GetNode(), m_cfg->FuncIconScale);
}

void MainLevelPageBtnBase::InitName() {
  if (m_cfg != nullptr) InitName(m_cfg->FuncName);
}

void MainLevelPageBtnBase::InitName(const std::string& name) { m_textName->SetText(name); }

void MainLevelPageBtnBase::InitFunBottom() {
  if (m_cfg == nullptr || m_imgBg == nullptr) return;
  if (!m_cfg->FuncBottom.empty()) UISpriteHelper::Instance().SetSprite(*m_imgBg, m_cfg->FuncBottom);
  SetUniformScale(m_imgBg->GetNode(), 1);
  if (m_cfg->FuncBottomScale != 0) SetUniformScale(m_imgBg->GetNode(), m_cfg->FuncBottomScale);
}

void MainLevelPageBtnBase::InitRedPoint() {
  if (UIEffectGo* effect = UIEffectHelper::CreateUIEffectGoById(kRedDotEffect, &m_tfRedPoint->GetTransform())) {
    AddUIEffect(effect);
  }
}

void MainLevelPageBtnBase::ShowWhen(bool show) {
  gameObject()->SetActive(show);
  // The dot is refreshed only on showing; a hidden icon's dot may be out of date until then.
  if (show) RefreshRedPoint();
}

void MainLevelPageBtnBase::InitTime(int32_t time, const std::string& tag) {
  if (gameObject() != nullptr) StartTimer(time, tag);
}

// A live timer stays; only the remaining time is replaced.
void MainLevelPageBtnBase::StartTimer(int32_t time, const std::string& /*tag*/) {
  m_time = time;
  UpdateLeftTimeShow();
  if (GameTimer::IsNull(m_gameTimer)) m_gameTimer = AddLoopTimer(1, &MainLevelPageBtnBase::UpdateLeftTime);
}

// The end is noticed one tick after zero is reached. From 2, the ticks give 1, then 0 with the
// caption hidden, and the third hides the icon.
void MainLevelPageBtnBase::UpdateLeftTime() {
  if (m_time < 1) {
    EndTimeShow();
  } else {
    --m_time;
  }
  UpdateLeftTimeShow();
}

void MainLevelPageBtnBase::UpdateLeftTimeShow() {
  m_textTime->GetNode().SetActive(m_time > 0);
  m_textTime->SetText(FormatLeftTime(m_time));
}

void MainLevelPageBtnBase::EndTimeShow() {
  // The timer stops here, but UpdateLeftTime still updates the caption afterwards, which stays
  // hidden because m_time is 0.
  StopTimer();
  gameObject()->SetActive(false);
}

void MainLevelPageBtnBase::StopTimer() { KillTimer(m_gameTimer); }

}  // namespace LumoGame
