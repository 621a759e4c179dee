#pragma once

// One battle word of the console: builds its battle GM line from the parameters, keeps it for the battles to
// come and hands it to the running battle.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace LumoGame {

class BattleCoreGmWrap {
 public:
  BattleCoreGmWrap(std::string gmName, std::vector<int32_t> convertInt100 = {});

  // Sends nothing when a converted parameter is not a number.
  void Dispatch(const std::vector<std::string>& params) const;
  // The line as sent: the word and each parameter after one blank.
  std::optional<std::string> BuildLine(const std::vector<std::string>& params) const;

  // A decimal text times 100, truncated towards zero; none when it is not a number or leaves 32 bits.
  static std::optional<int32_t> ConvertInt100(const std::string& text);

 private:
  std::string m_gmName;
  std::vector<int32_t> m_listConvertInt100;
};

}  // namespace LumoGame
