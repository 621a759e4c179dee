/*
 * Copies server attribute records into fixed-point attributes, and replaces shown values in an
 * impact manager. The overloads of ToFP let integer and decimal fields share the same code.
 */
#include "GameLogic/player/GameActorAttrData.h"

#include <algorithm>
#include <type_traits>

#include "GameProto/net/Account.h"

namespace LumoGame {

using BattleCore::ActorAttrAddType;
using BattleCore::ActorAttrDataType;
using BattleCore::FP;

namespace {

// Shown values only: the presentation may turn decimals into fixed point, the battle never reads these.
FP ToFP(float value) { return FP::FromFloat(value); }
// Skips the float step, which would round integers above 16777216.
FP ToFP(int32_t value) { return FP(value); }

}  // namespace

void GameActorAttrData::Set(const net::CSActorAttrData& data) {
  int32_t id = 0;
  data.visit([&](const char*, const auto& value) {
    // Counted up before use, so the first visited field is attribute 1. The visiting order of the
    // record must match the attribute numbering, or values land on the wrong attributes.
    ++id;
    SetAttr(static_cast<ActorAttrDataType>(id), ToFP(value));
  });
}

void GameActorAttrData::Update(const net::CSActorAttrKvData& data) {
  for (const auto& item : data.AttrItem) SetAttr(static_cast<ActorAttrDataType>(item.AttrID), ToFP(item.Value));
  for (const auto& item : data.AttrFloatItem) SetAttr(static_cast<ActorAttrDataType>(item.AttrID), ToFP(item.Value));
}

void UpdateShowAttr(BattleCore::ActorAttrImpactMgr& impacts, const net::CSActorAttrKvData& data) {
  auto replace = [&](int32_t attrId, FP value) {
    auto type = static_cast<ActorAttrDataType>(attrId);
    const auto& effects = impacts.Effects();
    auto found = std::find_if(effects.begin(), effects.end(), [&](const auto& e) { return e.m_dataType == type; });
    // The old value goes in negated under its own add type: with 120 shown and 150 received, -120
    // and then +150 are applied. Do not read found after the merge, which may change the list.
    if (found != effects.end()) {
      // The one impact of the attribute takes the new value.
      impacts.MergeAttrImpact(BattleCore::ActorAttrImpactData(type, found->m_addType, -found->m_value));
    }
    impacts.AddAttrImpact(type, ActorAttrAddType::ABSOLUTE_VAL, value);
  };
  for (const auto& item : data.AttrItem) replace(item.AttrID, ToFP(item.Value));
  for (const auto& item : data.AttrFloatItem) replace(item.AttrID, ToFP(item.Value));
}

}  // namespace LumoGame
