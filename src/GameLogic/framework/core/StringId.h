#pragma once

// Event ids: a counter from 1, handed out in the order in which texts ("ICommUI.ShowWaitUI") are first asked
// for. Nothing is hashed, so an id can differ between runs and is never stored or sent; messages show its text.

#include <cstdint>
#include <string>
#include <string_view>

namespace LumoGame {

class StringId {
 public:
  static int32_t StringToHash(std::string_view val);
  // The empty text for an id that was never given.
  static const std::string& HashToString(int32_t hash);
  static int32_t LastId();
};

}  // namespace LumoGame
