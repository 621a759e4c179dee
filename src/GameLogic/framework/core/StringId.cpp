/*
 * Gives each distinct string a small number and finds the text again by that number, which is its
 * index in the vector. Numbers follow the order of first use, so they may differ between runs.
 */
#include "GameLogic/framework/core/StringId.h"

#include <unordered_map>
#include <vector>

namespace LumoGame {
namespace {

struct Registry {
  std::unordered_map<std::string, int32_t> m_eventTypeHashMap;
  std::vector<std::string> m_eventHashToStringMap{std::string()};  // id 0 is never given
};

Registry& TheRegistry() {
  static Registry registry;
  return registry;
}

}  // namespace

int32_t StringId::StringToHash(std::string_view val) {
  Registry& r = TheRegistry();
  auto [it, added] = r.m_eventTypeHashMap.try_emplace(std::string(val), 0);
  if (added) {
    // The size before the append is the new text's index, so the first string gets 1.
    it->second = static_cast<int32_t>(r.m_eventHashToStringMap.size());
    r.m_eventHashToStringMap.emplace_back(val);
  }
  return it->second;
}

// An unknown id yields slot 0. Don't keep the reference across new registrations, which can move
// the texts.
const std::string& StringId::HashToString(int32_t hash) {
  const auto& texts = TheRegistry().m_eventHashToStringMap;
  if (hash <= 0 || static_cast<size_t>(hash) >= texts.size()) {
    return texts[0];
  }
  return texts[static_cast<size_t>(hash)];
}

int32_t StringId::LastId() { return static_cast<int32_t>(TheRegistry().m_eventHashToStringMap.size()) - 1; }

}  // namespace LumoGame
