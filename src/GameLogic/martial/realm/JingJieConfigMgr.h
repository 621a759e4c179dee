#pragma once

// The realm tables: the realm levels, the tribulation that ends each realm and the five states of a realm. Each
// file is read on its first lookup.

#include <cstdint>
#include <vector>

#include "GameLogic/framework/core/Singleton.h"
#include "GameLogic/framework/tables/DuJie.h"
#include "GameLogic/framework/tables/Realm.h"

namespace LumoGame {

class JingJieConfigMgr : public Singleton<JingJieConfigMgr> {
 public:
  JingJieConfigMgr();

  const ResDef::JingJieExpConfig* GetExpConfigByLevel(int32_t lv) { return m_dicExpResDictionary.Find(lv); }
  const ResDef::DuJieConfig* GetDuJieConfigById(uint32_t id) { return m_dicDuJieResDictionary.Find(id); }
  const ResDef::JingJieStateConfig* GetStateConfigById(uint32_t id, uint32_t statusId);
  // The rows of states 1 to num of the realm, in order, null where a row is missing; empty for num <= 0.
  std::vector<const ResDef::JingJieStateConfig*> GetStateConfigsById(uint32_t id, int32_t num);

 private:
  ResDictionary<int32_t, ResDef::JingJieExpConfig> m_dicExpResDictionary;
  ResDictionary<uint64_t, ResDef::DuJieConfig> m_dicDuJieResDictionary;
  ResDictionary<uint64_t, ResDef::JingJieStateConfig> m_dicJingJieStateDictionary;
};

}  // namespace LumoGame
