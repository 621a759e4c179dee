/*
 * Keeps the lists behind the debug components, each searched by equality or name, and SetDebugInfo
 * writes through AddDebugCmpt, so a value for an unknown component first creates its entry.
 */
#include "GameComponents/debug/DebugData.h"

#include <algorithm>

namespace LumoGame {

void DebugEvent::Remove(const lumo::Callback<void()>& call) {
  auto found = std::find(m_calls.begin(), m_calls.end(), call);
  if (found != m_calls.end()) {
    m_calls.erase(found);
  }
}

void DebugEvent::Invoke() const {
  // A callback removed during the run is still called, since the copy holds it.
  std::vector<lumo::Callback<void()>> calls = m_calls;
  for (const auto& call : calls) {
    call();
  }
}

ActorCmptDebugInfo& ActorDebugerBehaviour::AddDebugCmpt(const std::string& cmptName) {
  for (auto& info : m_cmptInfo) {
    if (info.m_name == cmptName) return info;
  }
  // Appending may move the whole list, so use a returned reference before the next add or removal.
  return m_cmptInfo.emplace_back(ActorCmptDebugInfo{cmptName, {}});
}

void ActorDebugerBehaviour::RmvDebugCmpt(const std::string& cmptName) {
  std::erase_if(m_cmptInfo, [&](const ActorCmptDebugInfo& info) { return info.m_name == cmptName; });
}

void ActorDebugerBehaviour::SetDebugInfo(const std::string& cmptName, const std::string& key, const std::string& val) {
  auto& keys = AddDebugCmpt(cmptName).m_info;
  auto found = std::find_if(keys.begin(), keys.end(), [&](const auto& entry) { return entry.m_name == key; });
  if (found == keys.end()) {
    keys.push_back({key, val});
  } else {
    found->val = val;
  }
}

}  // namespace LumoGame
