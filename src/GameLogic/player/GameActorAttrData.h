#pragma once

// The role's attribute records: its battle attributes as the server sends them, and the shown values, one
// absolute impact per attribute.

#include "BattleCore/actors/ActorAttr.h"

namespace net {
struct CSActorAttrData;
struct CSActorAttrKvData;
}  // namespace net

namespace LumoGame {

class GameActorAttrData : public BattleCore::ActorAttrData {
 public:
  // Every field from the record: its k-th field is attribute k.
  void Set(const net::CSActorAttrData& data);
  // The integer items first, then the decimal ones.
  void Update(const net::CSActorAttrKvData& data);
};

// Replaces the shown value of each attribute in the list by an absolute impact of the new value.
void UpdateShowAttr(BattleCore::ActorAttrImpactMgr& impacts, const net::CSActorAttrKvData& data);

}  // namespace LumoGame
