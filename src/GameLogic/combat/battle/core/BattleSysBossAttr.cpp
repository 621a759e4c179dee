// The developer texts of the battle session: the console's boss attributes, and the report of missing run data.

#include <cstdio>
#include <ctime>

#include "BattleCore/actors/ActorAttr.h"
#include "BattleCore/actors/ActorData.h"
#include "BattleCore/actors/ActorEntity.h"
#include "GameLogic/combat/battle/core/BattleSys.h"
#include "GameLogic/growth/equipment/AttrDataConfigMgr.h"
#include "GameProto/net/LevelFlow.h"
#include "GameProto/net/PvpMatch.h"
#include "GameProto/res/Attr.h"
#include "Support/Format.h"

namespace LumoGame {

namespace {

using BattleCore::ActorAttrDataType;
using BattleCore::FP;

// Builds two plain texts out of the session's state and changes none of it. The first prints the
// clear type, the PvP flag and, for the PvE and the PvP push alike, the stored time and the role
// ids carried. The second walks the configured attribute rows and asks a per-type formatter for
// the target's value. An empty text from that formatter means there is nothing to show, and the
// list drops the row.
constexpr int32_t kFirstShownType = 1;
constexpr int32_t kLastShownType = 42;

// The types the command leaves out, as the game always has.
bool IsLeftOut(ActorAttrDataType type) {
  switch (type) {
    case ActorAttrDataType::FeiBiaoDamage:
    case ActorAttrDataType::DamageReduce:
    case ActorAttrDataType::DamageReduceRatio:
    case ActorAttrDataType::BlockReduceRatio:
      return true;
    default:
      // Drops a whole run of enum values, both ends included, so a type inserted between these two
      // is left out as well.
      return static_cast<int32_t>(type) >= static_cast<int32_t>(ActorAttrDataType::PickUpRange) &&
             static_cast<int32_t>(type) <= static_cast<int32_t>(ActorAttrDataType::RepelRatio);
  }
}

bool IsInteger(ActorAttrDataType type) {
  return type == ActorAttrDataType::MaxHp || type == ActorAttrDataType::InitSkillCount ||
         type == ActorAttrDataType::HpCount;
}

// A decimal of at most six places, without trailing zeros: "0.15", "12", "-2.5".
std::string DecimalText(FP value) {
  char text[64];
  std::snprintf(text, sizeof text, "%.6f", value.AsDouble());
  // With six fixed places, zeros are cut no further than the point: 12 goes from "12.000000" to
  // "12." to "12", and 0.15 ends as "0.15".
  std::string out(text);
  while (!out.empty() && out.back() == '0') out.pop_back();
  if (!out.empty() && out.back() == '.') out.pop_back();
  // A negative value that rounds to zero strips down to "-0"; as "0" it is skipped by the list
  // like any other zero.
  return out == "-0" ? "0" : out;
}

// Seconds after 1970 as "yyyy-MM-ddTHH:mm:ss".
std::string SortableTime(int64_t seconds) {
  const std::time_t time = static_cast<std::time_t>(seconds);
  std::tm parts{};
  // UTC, so the text does not depend on the device's time zone; 0 gives "1970-01-01T00:00:00".
  gmtime_r(&time, &parts);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &parts);
  return text;
}

}  // namespace

std::string BattleSys::RunDataDiagnostics() const {
  std::string text = lumo::Format("\n[clearType]{0}\n", static_cast<int32_t>(m_clearType));
  text += lumo::Format("\n[IsPvp]{0}\n", IsPvp() ? "True" : "False");
  text += lumo::Format("[PveSvrData]Time:{0}\n", SortableTime(m_levelNotifyTime));
  // Both caches are read whatever kind of battle runs, so each pointer must hold an object, if
  // only an empty one.
  for (size_t i = 0; i < m_levelNotifyEnterCache->PlayerData.size(); ++i)
    text += lumo::Format(" roleId[{0}]:{1} ", i, m_levelNotifyEnterCache->PlayerData[i].PlayerData.BaseData.RoleID);
  text += lumo::Format("\n[PvpSvrData]Time:{0}\n", SortableTime(m_pvpNotifyTime));
  for (size_t i = 0; i < m_pvpNotifyEnterCache->PlayerData.size(); ++i)
    text += lumo::Format(" roleId[{0}]:{1} ", i, m_pvpNotifyEnterCache->PlayerData[i].BattlePlayData.BaseData.RoleID);
  return text;
}

std::string BattleSys::GetCurBossAttrDataByAttrID(const BattleCore::ActorEntity* entity, int32_t type) {
  // The range is tested before the cast: 0 and 43 give an empty text, 1 and 42 go on.
  if (entity == nullptr || type < kFirstShownType || type > kLastShownType) return {};
  const auto attr = static_cast<ActorAttrDataType>(type);
  if (IsLeftOut(attr)) return {};
  const FP value = entity->Data().AttrData().GetAttr(attr);
  if (IsInteger(attr)) return std::to_string(value.AsInt());
  if (attr == ActorAttrDataType::MaxMp) return value.ToString();
  return DecimalText(value);
}

std::string BattleSys::GetCurBossAttrData() const {
  const BattleCore::ActorEntity* self = GetMainPlayerEntity();
  const BattleCore::ActorEntity* target = self ? self->Target() : nullptr;
  if (target == nullptr) return {};
  std::string text;
  for (const ResDef::AttrDataConfig* row : AttrDataConfigMgr::Instance().GetShowAttrCfg()) {
    const std::string value = GetCurBossAttrDataByAttrID(target, row->AttrID);
    if (value.empty() || value == "0") continue;
    text += lumo::Format("{0}     {1}", row->AttrName, value);
    text += '\n';
  }
  return text;
}

}  // namespace LumoGame
