#pragma once

// The five-element cellar's parameters and its card-back sprites.

#include <array>
#include <cstdint>
#include <string_view>

#include "GameLogic/framework/core/Singleton.h"
#include "GameLogic/framework/tables/XianDao.h"

namespace LumoGame {

class FiveElemCellarConfigMgr : public Singleton<FiveElemCellarConfigMgr> {
 public:
  using CardBacks = std::array<std::string_view, 6>;

  FiveElemCellarConfigMgr();

  // The parameter truncated toward zero; 0 without a row.
  int32_t GetIntParam(ResDef::WuXingDungeonFuncID funcId);
  // The backs by floor, for a face-down card (false) or a turned one (true). The sixth repeats the fifth.
  static const CardBacks& GetCardBackImgMap(bool isOne);
  // Entry `index` of a list, clamped to its ends: floors and qualities past the art repeat its last picture.
  static std::string_view CardBackAt(const CardBacks& backs, int32_t index);

 private:
  ResDictionary<int32_t, ResDef::WuXingDungeonParamConfig> m_paramConfig;
};

}  // namespace LumoGame
