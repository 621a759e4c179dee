#pragma once

// The developer console's display texts: its quick buttons' labels (a switch reads what a tap does next), the
// failure of a line sent to the server and what the client's own commands print. They are rows of the text table
// by number (block 2140), as developer-only texts that no feature names.

#include <cstdint>
#include <string>
#include <utility>

#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

enum class GmText : int32_t {
  AllPets = 21400001,
  AllMoves,
  AllMounts,
  AllMoney,
  ClearBag,
  LogOff,
  LogOn,
  AllItems,
  AllEquipment,
  NoDeath,
  MaxHp,
  AddMp,
  AddExp,
  SkillPicksOff,
  SkillPicksOn,
  SeeTime,
  ResetTime,
  NextDay,
  NextHour,
  NotchScreen,
  MiniGameScreen,
  SkipGuide,
  UnlockStages,
  SeeAttr,
  Smash,
  TargetAttr,
  QuickWin,
  BattleGmSwitch,
  BattleGmShow,
  BattleGmHide,
  SendFailed,
  BattleRecordOn,
  BattleRecordOff,
  TransformSmooth,
  TransformSync,
  TransformOff,
  TransformDebug,
  FrameRate,
};

inline ResDef::TextDefine TextIdOf(GmText text) { return static_cast<ResDef::TextDefine>(text); }

template <class... A>
std::string GmTextOf(GmText text, A&&... args) {
  return G::R(TextIdOf(text), std::forward<A>(args)...);
}

}  // namespace LumoGame
