#pragma once

// What the sources of the battle session share inside this folder: the parameter and tip ids they read, and the
// small helpers that reach the loading screen, the battle windows and the engine's frame rate. Only
// BattleSys*.cpp include it.

#include <cstdint>

#include "Engine/core/Time.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/events/IBattleUI.h"
#include "GameLogic/framework/events/ICommUI.h"
#include "GameLogic/framework/model/DataCenterSys.h"
#include "GameLogic/framework/platform/MiniGameLib.h"
#include "GameLogic/framework/platform/ZPlatform.h"

namespace LumoGame::BattleSysShared {

inline constexpr int32_t kParamLevelLoadDelayTime = 248;
inline constexpr int32_t kParamBattleEndTime = 510;
inline constexpr int32_t kParamBattleFrameRate = 516;
inline constexpr int32_t kParamOutBattleFrameRate = 517;
inline constexpr int32_t kParamH5OrMiniFrameRate = 518;
inline constexpr int32_t kParamH5BattleLowFrameRuleType = 252;
inline constexpr int32_t kTipOtherBattle = 20040039;
inline constexpr int32_t kTipLoadingMap = 20040034;
inline constexpr int32_t kTipLoadingRes = 20040035;
inline constexpr int32_t kTipLoadingActors = 20040036;
inline constexpr int32_t kTipLoadingStart = 20040037;
inline constexpr int32_t kTipBackHome = 20040038;
inline constexpr int32_t kTipServerEnded = 20040040;
inline constexpr int32_t kTipOtherLevel = 20040041;
inline constexpr int32_t kTipServerFree = 20040042;

template <class Fn>
void CommUI(Fn&& fn) {
  if (auto* ui = GameEvent::Get<ICommUI>()) fn(*ui);
}

template <class Fn>
void BattleUI(Fn&& fn) {
  if (auto* ui = GameEvent::Get<IBattleUI>()) fn(*ui);
}

inline void LoadingProgress(uint32_t value) {
  CommUI([&](ICommUI& ui) { ui.UpdateLoadingUIProgress(value, 100); });
}

inline void LoadingTips(int32_t textId) {
  const std::string text = TextConfigMgr::Instance().GetText(textId);
  CommUI([&](ICommUI& ui) { ui.UpdateLoadingUITips(text); });
}

inline bool IsWebRun() { return ZPlatform::IsWebGLMode() || MiniGameLib::IsMiniGame(); }

inline void SetEngineFrameRate(int32_t fps) { engine::Time::SetTargetFrameRate(fps); }

inline uint64_t OwnRoleId() {
  const CurrentRole* role = DataCenterSys::Instance().CurPlayerData();
  return role ? role->m_roleID : 0;
}

}  // namespace LumoGame::BattleSysShared
