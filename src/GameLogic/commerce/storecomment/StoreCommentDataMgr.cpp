/*
 * Keeps the last pushed configuration and state, tells the open window of each change, and answers
 * from them whether the guide and its reward are on offer.
 */
#include "GameLogic/commerce/storecomment/StoreCommentDataMgr.h"

#include "GameLogic/activities/activity/ActivityDataMgr.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/IStoreCommentUI.h"
#include "GameLogic/framework/platform/ZPlatform.h"
#include "GameLogic/framework/player/FuncOpenMgr.h"
#include "GameProto/res/Activity.h"
#include "GameProto/res/FuncOpen.h"

namespace LumoGame {

namespace {

bool IsIosOnly() { return ZPlatform::IsIosPlatform() && !ZPlatform::IsAndroidPlatform(); }

}  // namespace

// With the state gone, the checks for open, reviewed and reward all give false until the next
// role's push.
void StoreCommentDataMgr::OnRoleLogout() {
  m_config.reset();
  m_data.reset();
}

void StoreCommentDataMgr::UpdateStoreCommentConfig(const net::CSStoreCommentGuideConfigNotify& config) {
  // Stored before the event is raised, because the window reads the new values back through the
  // getters.
  m_config = config;
  m_bootyList = config.BootyAwardList.AwardItem;
  if (auto* ui = GameEvent::Get<IStoreCommentUI>()) ui->UpdateStoreCommentConfig();
}

void StoreCommentDataMgr::UpdateStoreCommentData(const net::CSStoreCommentGuideDataNotify& data) {
  m_data = data;
  if (auto* ui = GameEvent::Get<IStoreCommentUI>()) ui->UpdateStoreCommentData();
}

bool StoreCommentDataMgr::HaveAwardToGet() const {
  if (ZPlatform::IsIosPlatform()) return false;
  return m_data && m_data->IsOpen == 1 && m_data->IsCommented == 1 && m_data->IsGetAward != 1;
}

bool StoreCommentDataMgr::CheckFuncOpen() const {
  if (!FuncOpenMgr::Instance().CheckFuncOpen(ResDef::FuncType::FUNC_TYPE_STORE_COMMENT_GUIDE, false)) return false;
  if (!ActivityDataMgr::Instance().IsActivtyOpenAndDelay(
          static_cast<int32_t>(ResDef::ActivityType::ACTIVITY_TYPE_STORE_COMMENT_GUIDE))) {
    return false;
  }
  if (!IsOpen()) return false;
  if (IsIosOnly()) return !IsCommented();
  // After the review the guide stays on offer only while its reward waits: IsGetAward 0 keeps it,
  // 1 ends it.
  return !IsCommented() || HaveAwardToGet();
}

}  // namespace LumoGame
