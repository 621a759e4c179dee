/*
 * Looks up the cellar's numeric parameters by function id and picks card-back sprite names by a
 * clamped index. The sprite lists are fixed and static, so the references and views handed out
 * stay valid for the whole run.
 */
#include "GameLogic/modes/fiveelementcellar/FiveElemCellarConfigMgr.h"

#include <algorithm>

namespace LumoGame {

FiveElemCellarConfigMgr::FiveElemCellarConfigMgr() {
  // Rows are keyed by FuncID, the same number GetIntParam casts its enum to.
  m_paramConfig.Init([](const ResDef::WuXingDungeonParamConfig& row) { return row.FuncID; });
}

int32_t FiveElemCellarConfigMgr::GetIntParam(ResDef::WuXingDungeonFuncID funcId) {
  const ResDef::WuXingDungeonParamConfig* row = m_paramConfig.Find(static_cast<int32_t>(funcId));
  // Callers can't tell a missing row from a stored 0.
  return row == nullptr ? 0 : static_cast<int32_t>(row->FuncVal);
}

const FiveElemCellarConfigMgr::CardBacks& FiveElemCellarConfigMgr::GetCardBackImgMap(bool isOne) {
  static constexpr CardBacks kFaceDown{"dk_icon_003", "dk_icon_005", "dk_icon_007",
                                       "dk_icon_009", "dk_icon_011", "dk_icon_011"};
  static constexpr CardBacks kTurned{"dk_icon_004", "dk_icon_006", "dk_icon_008",
                                     "dk_icon_010", "dk_icon_012", "dk_icon_012"};
  return isOne ? kTurned : kFaceDown;
}

std::string_view FiveElemCellarConfigMgr::CardBackAt(const CardBacks& backs, int32_t index) {
  // Clamping comes before the cast, so -1 gives entry 0 rather than a huge index; 7 gives entry 5.
  return backs[static_cast<size_t>(std::clamp(index, 0, static_cast<int32_t>(backs.size()) - 1))];
}

}  // namespace LumoGame
