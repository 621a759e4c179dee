/*
 * Builds a space-separated command line from a fixed word and its parameters, turning the
 * parameters at chosen positions into hundredths. Dispatch passes the finished line first to
 * BattleSys and then to BattleCoreSys, and a failed conversion stops it before either call.
 */
#include "GameLogic/framework/console/BattleCoreGmWrap.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "GameLogic/combat/battle/core/BattleCoreSys.h"
#include "GameLogic/combat/battle/core/BattleSys.h"

namespace LumoGame {

BattleCoreGmWrap::BattleCoreGmWrap(std::string gmName, std::vector<int32_t> convertInt100)
    : m_gmName(std::move(gmName)), m_listConvertInt100(std::move(convertInt100)) {}

std::optional<int32_t> BattleCoreGmWrap::ConvertInt100(const std::string& text) {
  double value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be consumed, so "1.5x" fails. The finite check is needed because
  // from_chars also accepts "inf" and "nan".
  if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
  const double scaled = std::trunc(value * 100);
  // Checked before the cast, since converting a double outside the int32_t range is undefined
  // behaviour.
  if (scaled < std::numeric_limits<int32_t>::min() || scaled > std::numeric_limits<int32_t>::max()) {
    return std::nullopt;
  }
  return static_cast<int32_t>(scaled);
}

std::optional<std::string> BattleCoreGmWrap::BuildLine(const std::vector<std::string>& params) const {
  std::string line = m_gmName;
  for (size_t i = 0; i < params.size(); ++i) {
    line += ' ';
    // Positions count from zero at the first parameter, not at the word: with position 1 listed,
    // "3" and "1.5" are appended as "3 150".
    const bool convert = std::find(m_listConvertInt100.begin(), m_listConvertInt100.end(), static_cast<int32_t>(i)) !=
                         m_listConvertInt100.end();
    if (!convert) {
      line += params[i];
      continue;
    }
    std::optional<int32_t> converted = ConvertInt100(params[i]);
    if (!converted) return std::nullopt;
    line += std::to_string(*converted);
  }
  return line;
}

void BattleCoreGmWrap::Dispatch(const std::vector<std::string>& params) const {
  std::optional<std::string> line = BuildLine(params);
  if (!line) return;
  BattleSys::Instance().AddBattleGM(*line);
  BattleCoreSys::Instance().SendBattleGm(*line);
}

}  // namespace LumoGame
