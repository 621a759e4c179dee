// The spirit root: the client sends no spirit-root request, so the server only pushes the pool at role login.

#include "GameProto/net/SpiritRoot.h"
#include "devserver/rules/GrowthRules.h"

namespace devserver {

void PushSpiritRoot(GameContext& context, const StoredRole& role) {
  net::CSNotifyPlayerLingChiData data{.Level = role.spiritPool.level, .LingQi = role.spiritPool.lingQi};
  for (const auto& [type, level] : role.spiritPool.elements) {
    data.FiveEleList.push_back({.FiveEleType = type, .FiveEleLevel = level});
  }
  context.Push(std::move(data));
}

}  // namespace devserver
