/*
 * Binds the controls common to the gift rows and runs the countdown of their windows. The time
 * left is computed once from the server clock, then lowered locally by a loop timer until it
 * reaches zero or the window is destroyed.
 */
#include "GameLogic/commerce/welfare/diy/DiyGiftRow.h"

#include "Engine/scene/Node.h"
#include "Engine/ui/Text.h"
#include "GameLogic/activities/activity/ActivityDataMgr.h"
#include "GameLogic/commerce/welfare/WelfareDataMgr.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/TimeUtil.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

void DiyGiftRowBase::BindGiftRow(std::string_view giftPath) {
  Bind(m_textTitle, "m_textTitle");
  Bind(m_itemGift, giftPath);
  m_itemGift->SetActive(false);
  Bind(m_textLimitCount, "BtnNode/m_textLimitCount");
  Bind(m_btnSelect, "BtnNode/m_btnSelect");
  Bind(m_btnBuy, "BtnNode/m_btnBuy");
  Bind(m_textCost, "BtnNode/m_btnBuy/m_textCost");
  Bind(m_btnFree, "BtnNode/m_btnFree");
  Bind(m_imgAD, "BtnNode/m_btnFree/m_imgAD");
  Bind(m_tfFreeRed, "BtnNode/m_btnFree/m_tfFreeRed");
  // The clicks go through virtual methods, so the shared binding reaches each derived row's own
  // handlers.
  OnClick("BtnNode/m_btnSelect", [this] { OnClickSelectBtn(); });
  OnClick("BtnNode/m_btnBuy", [this] { OnClickBuyBtn(); });
  OnClick("BtnNode/m_btnFree", [this] { OnClickFreeBtn(); });
}

void DiyGiftWindowBase::StartActivityCountdown(WelfareActivity activity, const char* timerName) {
  const auto* entry = ActivityDataMgr::Instance().GetActivityEntry(static_cast<int32_t>(activity));
  if (entry == nullptr) return;
  // With an end at 1000 and a server time of 940 this gives 60; an end already past gives zero or
  // less.
  m_recoverTime = static_cast<int64_t>(entry->EndTime) - TimeUtil::GetServerSeconds();
  ShowTimeLeft();
  // A repeated call renews the count but keeps the running timer, as a second one would lower it
  // twice a second.
  if (m_recoverTime > 0 && GameTimer::IsNull(m_gameTimer)) {
    GameTimerMgr::Instance().CreateLoopTimer(m_gameTimer, timerName, 1, {this, &DiyGiftWindowBase::UpdateTime});
  }
}

void DiyGiftWindowBase::ShowTimeLeft() {
  m_textTime->SetText(m_recoverTime <= 0 ? G::R(ResDef::TextDefine::ID_LABEL_WELFARE_ACTIVE_TIME_END)
                                         : FormatTimeLeft(m_recoverTime));
}

void DiyGiftWindowBase::UpdateTime() {
  m_recoverTime -= 1;
  ShowTimeLeft();
  if (m_recoverTime <= 0) StopTimer();
}

void DiyGiftWindowBase::StopTimer() { GameTimerMgr::Instance().DestroyTimer(m_gameTimer); }

}  // namespace LumoGame
