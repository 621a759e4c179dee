#pragma once

// The common effect table: for an effect id, the effect's resource path, life, scale, destruction delay and
// drawing layer.

#include <cstdint>
#include <string>

#include "GameLogic/framework/core/Singleton.h"
#include "GameLogic/framework/tables/Effect.h"

namespace LumoGame {

class CommonEffectConfigMgr : public Singleton<CommonEffectConfigMgr> {
 public:
  CommonEffectConfigMgr();
  // Null for an id without a row (0 included).
  const ResDef::CommonEffectConfig* GetCommonEffectConfig(uint32_t effectId);
  // The first row with that effect path, or null.
  const ResDef::CommonEffectConfig* GetCommonEffectConfigByPath(const std::string& path);

 private:
  ResDictionary<uint32_t, ResDef::CommonEffectConfig> m_table;
};

}  // namespace LumoGame
