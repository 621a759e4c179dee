#pragma once

// The sample configuration of the wheel events that the development server pushes: the vault's cells, boxes and
// tunables, the money tree's tiers, the lucky wheels' kinds, cells, boxes and charge tiers, the treasure hunt's
// cells and prices, and the diamond return's tiers and feedback award.

#include <cstdint>

#include "GameProto/net/ActivityLuckyBag.h"
#include "GameProto/net/ActivityReturnDiamond.h"
#include "GameProto/net/ActivityTurntable.h"
#include "GameProto/net/ActivityXianJunVault.h"
#include "GameProto/net/EventTreasureHunt.h"

namespace devserver {

inline constexpr uint32_t kHuntCompass = 79001;
inline constexpr uint32_t kVaultJade = 79002;
inline constexpr uint32_t kLuckyCharm = 79003;
inline constexpr uint32_t kFortunePouch = 79004;

const net::CSNotifyXianJunActCfg& VaultConfig();
// A tunable of the vault by its FuncID, 0 when none.
uint32_t VaultParam(uint32_t id);
const net::CSNotifyZhaoCaiActCfg& TreeConfig();
// The charge a tier asks before it can be played.
uint32_t TreeRequiredCharge(size_t tier);

struct WheelSamples {
  net::CSNotifyTurnTableParamCfg params;
  net::CSNotifyTurnTableCellCfg cells;
  net::CSNotifyTurnTableBoxCfg boxes;
  net::CSGetNotifyChargeTurnTableCfg chargeTiers;
};
const WheelSamples& WheelConfig();
const net::CSNotifyJiangHuActCfg& HuntConfig();
const net::CSNotifyReturnDiamondActConfig& ReturnConfig();

}  // namespace devserver
