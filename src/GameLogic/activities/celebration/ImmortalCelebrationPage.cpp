/*
 * Runs the countdown and the rules button for the pages derived from it. BindFrame has to come
 * first, as it fills the label that everything else writes to. StartPage then reads the seconds
 * left, shows them and calls the derived Refresh, which through RefreshTime reads them again and
 * starts the timer. From there the count falls locally, one per tick, until it reaches zero and
 * the timer is destroyed; any later RefreshTime brings it back in line with the data manager.
 */
#include "GameLogic/activities/celebration/ImmortalCelebrationPage.h"

#include "Engine/scene/Node.h"
#include "Engine/ui/Text.h"
#include "GameLogic/activities/celebration/ImmortalCelebrationDataMgr.h"
#include "GameLogic/framework/commonui/CommonRuleUI.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/player/ItemConfigData.h"
#include "GameLogic/framework/player/ItemConfigMgr.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/framework/ui/sprite/UISpriteHelper.h"
#include "GameProto/res/Currency.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

using ResDef::TextDefine;

namespace {

constexpr int64_t kDay = 86400;
constexpr int64_t kHour = 3600;
constexpr int64_t kMinute = 60;

// Types from 1 up to this value are looked up as currencies, all others, 0 included, as items. A
// currency numbered above it would be taken for an item id.
constexpr auto kLastCurrency = static_cast<uint32_t>(ResDef::CurrencyType::CURRENCY_VOLUME_CHIP);

}  // namespace

void SetCelebrationCostIcon(engine::ui::Image& image, uint32_t type) {
  if (type >= 1 && type <= kLastCurrency) {
    if (const auto* currency = ItemConfigMgr::Instance().GetCurrencyTypeCfg(type)) {
      UISpriteHelper::Instance().SetSprite(image, currency->Icon);
    }
    // A type in the currency range never falls through to the item lookup, even when it has no
    // configuration.
    return;
  }
  if (auto item = ItemConfigDataMgr::Instance().GetItemConfig(type)) {
    UISpriteHelper::Instance().SetSprite(image, item->IconName());
  }
}

void ImmortalCelebrationPage::BindFrame() {
  Bind(m_textLeftTime, "TopNode/m_textLeftTime");
  m_textLeftTime->GetNode().SetActive(false);
  OnClick("TopNode/m_btnRule", &ImmortalCelebrationPage::OnClickRuleBtn);
}

void ImmortalCelebrationPage::StartPage(bool hasConfig) {
  if (!hasConfig) return;
  m_activityTime = CelebrationData().SecondsLeft();
  ShowTime();
  m_textLeftTime->GetNode().SetActive(true);
  Refresh();
}

// Leaves the label alone; the next tick redraws it. If no time is left while a timer still runs,
// that tick takes the count below zero, shows the ending text and stops the timer.
void ImmortalCelebrationPage::RefreshTime() {
  m_activityTime = CelebrationData().SecondsLeft();
  if (m_activityTime > 0) StartTimer();
}

void ImmortalCelebrationPage::StartTimer() {
  // Refresh can run many times, and a second timer would make the count fall twice as fast.
  if (!GameTimer::IsNull(m_timer)) return;
  GameTimerMgr::Instance().CreateUnscaleLoopTimer(m_timer, m_timerName, 1,
                                                  {this, &ImmortalCelebrationPage::UpdateTime});
}

// One second a tick, whatever time really passed.
void ImmortalCelebrationPage::UpdateTime() {
  --m_activityTime;
  ShowTime();
  if (m_activityTime <= 0) DestroyTimer();
}

void ImmortalCelebrationPage::ShowTime() {
  if (m_activityTime <= 0) {
    m_textLeftTime->SetText(G::R(TextDefine::ID_LABEL_SPRING_ACTIVITY_OVER));
    return;
  }
  // For example, 93784 seconds give 1 day, then 7384 / 3600 = 2 hours, 184 / 60 = 3 minutes and 4
  // seconds.
  const int64_t t = m_activityTime;
  m_textLeftTime->SetText(G::R(TextDefine::ID_LABEL_IMMORTAL_CELEBRATION_LEFT_TIME, static_cast<int32_t>(t / kDay),
                               static_cast<int32_t>(t % kDay / kHour), static_cast<int32_t>(t % kHour / kMinute),
                               static_cast<int32_t>(t % kMinute)));
}

void ImmortalCelebrationPage::DestroyTimer() { GameTimerMgr::Instance().DestroyTimer(m_timer); }

void ImmortalCelebrationPage::OnClickRuleBtn() {
  UISys::Mgr().ShowWindowAsync<CommonRuleUI>([](CommonRuleUI* window) {
    // The window is delivered through a callback and may be null, so its text can be set only
    // here.
    if (window != nullptr) window->InitContent(G::R(TextDefine::ID_LABEL_IMMORTAL_CELEBRATION_SHOT_ARROW_RULE));
  });
}

}  // namespace LumoGame
