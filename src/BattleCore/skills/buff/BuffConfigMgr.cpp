/*
 * Loads the buff tables in the constructor and afterwards answers lookups by id. LoadBuffs finds
 * its level rows through m_allBuffAttrConfig, so that table must be set up first. Buffs and state
 * rules that are not found give nullptr, and the pointers handed out lead into the manager's own
 * containers.
 */
#include "BattleCore/skills/buff/BuffConfigMgr.h"

#include "ZavProtoBase/BLogger.h"

namespace BattleCore {

namespace {

uint64_t AttrKey(int32_t buffId, int32_t stackNum) {
  return ResBinUtil::Make64Key(static_cast<uint32_t>(buffId), static_cast<uint32_t>(stackNum));
}

}  // namespace

// The backward walk relies on LoadBuffs adding the levels in rising order. With rows 1, 2 and 3, a
// count of 5 gives row 3, and a count of 0 falls back to row 1.
const BuffAttrConfig* BuffConfigClient::FindAttr(int32_t stackNum) const {
  for (auto it = listAttrConfig.rbegin(); it != listAttrConfig.rend(); ++it)
    if ((*it)->StackNum <= stackNum) return *it;
  return listAttrConfig.empty() ? nullptr : listAttrConfig.front();
}

BuffConfigMgr::BuffConfigMgr() {
  m_allBuffAttrConfig.Init([](const BuffAttrConfig& row) { return AttrKey(row.BuffID, row.StackNum); });
  m_allBuffAttrConfig.Data();
  LoadForbidRules();
  LoadBuffs();
  m_dictBuffFuncSkillAttrCfgs.Init([](const BuffFuncSkillAttrConfig& row) { return row.ID; });
}

void BuffConfigMgr::LoadForbidRules() {
  auto rows = ResBinUtil::ReadResBin<BuffStateForbidRule>();
  if (!rows) {
    BLogger::Warning("Load BuffVisualProperty config failed");
    return;
  }
  for (const auto& row : *rows) {
    if (row.StateID >= 1 && row.StateID < kBuffStateCount)
      m_forbitRule[row.StateID] = row;
    else
      BLogger::Warning("Invalid BuffStateId[{0}]", row.StateID);
  }
}

void BuffConfigMgr::LoadBuffs() {
  auto rows = ResBinUtil::ReadResBin<BuffConfig>();
  if (!rows) return;
  // The rows move into the member before their addresses are taken. Each client points at its row,
  // so m_buffRows must not grow or shrink later.
  m_buffRows = std::move(*rows);
  for (const BuffConfig& row : m_buffRows) {
    BuffConfigClient client{.buffConfig = &row, .listAttrConfig = {}};
    // Counting ends at the first missing level: with rows for 1, 2 and 4, only 1 and 2 are kept.
    for (int32_t stack = 1;; ++stack) {
      const BuffAttrConfig* level = m_allBuffAttrConfig.TryGetValue(AttrKey(row.BuffID, stack));
      if (level == nullptr) break;
      client.listAttrConfig.push_back(level);
    }
    if (client.listAttrConfig.empty()) {
      BLogger::Fatal("Inalid buff config, no attr config, BuffID[{0}]", row.BuffID);
      return;  // the rows after a broken buff stay unregistered
    }
    m_dictBuffConfig[row.BuffID] = std::move(client);
  }
}

const BuffConfigClient* BuffConfigMgr::GetBuffConfig(int32_t buffID) const {
  auto it = m_dictBuffConfig.find(buffID);
  return it == m_dictBuffConfig.end() ? nullptr : &it->second;
}

const BuffStateForbidRule* BuffConfigMgr::GetBuffForbidRule(int32_t buffStateId) const {
  // State 0 passes the range check but has no rule, because LoadForbidRules stores from 1 up.
  if (buffStateId < 0 || buffStateId >= kBuffStateCount || !m_forbitRule[buffStateId]) return nullptr;
  return &*m_forbitRule[buffStateId];
}

const std::vector<const BuffFuncSkillAttrConfig*>* BuffConfigMgr::GetBuffFuncSkillAttrCfg(uint32_t id) {
  return m_dictBuffFuncSkillAttrCfgs.TryGetValue(id);
}

}  // namespace BattleCore
