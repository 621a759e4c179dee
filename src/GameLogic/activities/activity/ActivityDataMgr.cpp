/*
 * Keeps the last pushed activity list and answers each query by scanning it in list order against
 * the server clock. A push replaces the list before listeners are told, so a listener that queries
 * from the event sees the new entries. Entry pointers handed out point into that list and are good
 * only until the next push or logout.
 */
#include "GameLogic/activities/activity/ActivityDataMgr.h"

#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/core/TimeUtil.h"
#include "GameLogic/framework/events/ICommUI.h"

namespace LumoGame {

namespace {

// The server clock is a signed count and the entry's times are unsigned: both widen, so nothing wraps.
int64_t Now() { return TimeUtil::GetServerSeconds(); }

// The end of the grace period, summed in 32 bits as the server does.
int64_t DelayEnd(const net::CSActivityOpenEntry& entry) {
  return static_cast<uint32_t>(entry.EndTime + entry.DelayTime);
}

// The comparison is strict because an activity is still open in the second of its EndTime; this
// test and GetActivityEntry therefore never both accept an entry.
bool HasEndedWithDelay(const net::CSActivityOpenEntry& entry) {
  return static_cast<int64_t>(entry.EndTime) < Now() && entry.DelayTime != 0;
}

}  // namespace

void ActivityDataMgr::OnActivityOpenConfig(int32_t /*result*/, net::CSPkg* msg) {
  // A null message or one without this body leaves the current list in place and raises nothing.
  auto* notify = msg != nullptr ? msg->Body.Get<net::CSNotifyActivityOpenConfig>() : nullptr;
  if (notify == nullptr) {
    return;
  }
  OnActivityOpenConfig(*notify);
}

void ActivityDataMgr::OnActivityOpenConfig(const net::CSNotifyActivityOpenConfig& notify) {
  m_listOpenActivityList = notify.ActivityList;  // the codec keeps the count and the list in step
  if (auto* ui = GameEvent::Get<ICommUI>()) {
    ui->OnActivityOpenChg();
  }
}

const net::CSActivityOpenEntry* ActivityDataMgr::FirstOfType(int32_t type) const {
  for (const auto& entry : m_listOpenActivityList) {
    if (entry.ActivityType == type) {
      return &entry;
    }
  }
  return nullptr;
}

bool ActivityDataMgr::IsOpenUntil(int32_t type, bool withDelay) const {
  const net::CSActivityOpenEntry* entry = FirstOfType(type);
  if (entry == nullptr) {
    return false;
  }
  // An OpenTime of 0 skips both time checks, so EndTime has no say for such an entry.
  if (entry->OpenTime == 0) {
    return true;
  }
  if (Now() < static_cast<int64_t>(entry->OpenTime)) {
    return false;
  }
  int64_t end = withDelay ? DelayEnd(*entry) : static_cast<int64_t>(entry->EndTime);
  // The end is inclusive. With OpenTime 100, EndTime 200 and DelayTime 50, the plain query holds
  // from 100 to 200 and the one with delay from 100 to 250.
  return Now() <= end;
}

bool ActivityDataMgr::IsActivtyOpen(int32_t type) const { return IsOpenUntil(type, false); }

bool ActivityDataMgr::IsActivtyOpenAndDelay(int32_t type) const { return IsOpenUntil(type, true); }

// Unlike IsOpenUntil, the scan goes on past entries that are not running, so it can find a second
// entry of the type after the first has ended.
const net::CSActivityOpenEntry* ActivityDataMgr::GetActivityEntry(int32_t type) const {
  for (const auto& entry : m_listOpenActivityList) {
    if (entry.ActivityType == type && entry.OpenTime != 0 && static_cast<int64_t>(entry.OpenTime) <= Now() &&
        static_cast<int64_t>(entry.EndTime) >= Now()) {
      return &entry;
    }
  }
  return nullptr;
}

const net::CSActivityOpenEntry* ActivityDataMgr::GetDelayActivityEntry(int32_t type) const {
  for (const auto& entry : m_listOpenActivityList) {
    if (entry.ActivityType == type && HasEndedWithDelay(entry)) {
      return &entry;
    }
  }
  return nullptr;
}

}  // namespace LumoGame
