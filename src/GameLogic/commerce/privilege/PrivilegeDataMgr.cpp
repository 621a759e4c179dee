/*
 * Keeps the latest privilege push and looks up one privilege by type, giving its value as a
 * discount factor, a fraction or a whole number. Before the first push, or for a type it lacks,
 * the result is marked false and carries a default value.
 */
#include "GameLogic/commerce/privilege/PrivilegeDataMgr.h"

#include "GameLogic/framework/events/IXiaKeXingLogic.h"

namespace LumoGame {

void PrivilegeDataMgr::Init() { OnPush(&PrivilegeDataMgr::HandleNotifyPrivilegeData); }

void PrivilegeDataMgr::HandleNotifyPrivilegeData(const net::CSNotifyPrivilegeData& notify) {
  m_svrNotifyPrivilegeData = notify;
  if (auto* logic = GameEvent::Get<IXiaKeXingLogic>()) logic->OnPrivilegeDataChange();
}

const net::CSPrivilegeEntry* PrivilegeDataMgr::GetPrivilegeData(uint32_t type) const {
  if (!m_svrNotifyPrivilegeData) return nullptr;
  for (const auto& entry : m_svrNotifyPrivilegeData->PrivilegeList) {
    // Both sides are cut to their low byte before comparing, and the first match wins.
    if (static_cast<uint8_t>(entry.PrivilegeType) == static_cast<uint8_t>(type)) return &entry;
  }
  return nullptr;
}

PrivilegeValue<float> PrivilegeDataMgr::GetPrivilegeDiscount(uint32_t type) const {
  const auto* entry = GetPrivilegeData(type);
  if (!entry) return {false, 1.0f};
  // Val counts ten-thousandths: 2500 gives a factor of 0.75, and 10000 or more ends at 0.
  const float discount = 1.0f - static_cast<float>(entry->Val) / 10000.0f;
  return {true, discount <= 0 ? 0.0f : discount};
}

PrivilegeValue<float> PrivilegeDataMgr::GetPrivilegeFloatVal(uint32_t type) const {
  const auto* entry = GetPrivilegeData(type);
  if (!entry) return {false, 1.0f};
  return {true, static_cast<float>(entry->Val) / 10000.0f};
}

PrivilegeValue<uint32_t> PrivilegeDataMgr::GetPrivilegeUIntVal(uint32_t type) const {
  const auto* entry = GetPrivilegeData(type);
  if (!entry) return {false, 0};
  // Integer division drops the remainder: 25000 gives 2 and 9999 gives 0.
  return {true, entry->Val / 10000};
}

}  // namespace LumoGame
