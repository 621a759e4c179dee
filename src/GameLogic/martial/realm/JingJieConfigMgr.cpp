/*
 * Registers a key function for each realm table and answers lookups by those keys. A lookup has to
 * build its key just as the constructor does.
 */
#include "GameLogic/martial/realm/JingJieConfigMgr.h"

#include "GameLogic/framework/config/ResBinUtil.h"

namespace LumoGame {

JingJieConfigMgr::JingJieConfigMgr() {
  m_dicExpResDictionary.Init([](const ResDef::JingJieExpConfig& row) { return row.Level; });
  m_dicDuJieResDictionary.Init([](const ResDef::DuJieConfig& row) { return static_cast<uint64_t>(row.JingJieID); });
  // A state row is identified by realm and state together, packed in that order into one 64-bit
  // key.
  m_dicJingJieStateDictionary.Init(
      [](const ResDef::JingJieStateConfig& row) { return ResBinUtil::Make64Key(row.JingJieID, row.StatusID); });
}

const ResDef::JingJieStateConfig* JingJieConfigMgr::GetStateConfigById(uint32_t id, uint32_t statusId) {
  return m_dicJingJieStateDictionary.Find(ResBinUtil::Make64Key(id, statusId));
}

std::vector<const ResDef::JingJieStateConfig*> JingJieConfigMgr::GetStateConfigsById(uint32_t id, int32_t num) {
  std::vector<const ResDef::JingJieStateConfig*> rows;
  // States count from 1 but the vector from 0: with num 5, index 0 holds state 1 and index 4 holds
  // state 5.
  for (int32_t s = 1; s <= num; ++s) rows.push_back(GetStateConfigById(id, static_cast<uint32_t>(s)));
  return rows;
}

}  // namespace LumoGame
