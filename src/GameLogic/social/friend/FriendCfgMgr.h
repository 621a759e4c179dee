#pragma once

// The friend feature's limits: the one row of the friend table, read on first use. Every limit is 0 without it.

#include <cstdint>
#include <optional>

#include "GameLogic/framework/core/Singleton.h"
#include "GameProto/res/Friend.h"

namespace LumoGame {

class FriendCfgMgr : public Singleton<FriendCfgMgr> {
 public:
  uint32_t GetSendMaxCnt() { return Row().DailyTiLiCntLimit; }
  uint32_t GetMaxGetTiLi() { return Row().DailyTiLiMaxCnt; }
  uint32_t GetMaxSendTiLiCnt() { return Row().SendOnePlayerTiLiLimit; }
  uint32_t GetSendTiLiVal() { return Row().SendTiLiVal; }
  uint32_t GetFriendMaxLimitCnt() { return Row().FriendCntLimit; }
  uint32_t GetBlackMaxLimitCnt() { return Row().BlackCntLimit; }

 private:
  const ResDef::FriendConfig& Row();

  std::optional<ResDef::FriendConfig> m_friendConfig;
  bool m_read = false;
};

}  // namespace LumoGame
