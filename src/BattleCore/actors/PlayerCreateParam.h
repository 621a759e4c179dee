#pragma once

// One role's build for one battle, as far as the actors' core reads it, and the spirit that fights as the role's
// shadow.
// TODO(player build): the rest of the build (mount, wings, summons, special moves, pets, treasures, ShenJi, god
// tree, screen) and the born-position table.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "BattleCore/actors/ActorAttr.h"

namespace BattleCore {

struct BianShenEntry {
  int32_t m_bianShenType = 0;
  int32_t m_leftBianShenCount = 0;
  uint32_t m_bianShenStarLv = 0;
  bool m_isFighting = false;
  int32_t m_addBianShenCount = 0;
  int32_t m_maxTotalUseZhaoShiNum = 0;
  std::vector<uint32_t> m_allSkillIdList;
};

struct ShadowEntry {
  uint32_t SpiritID = 0;
  uint32_t SpiritLevel = 0;
  uint32_t StarLevel = 0;
  ActorAttrData m_attrData;
};

struct ShadowSkillEntry {
  uint32_t SkillID = 0;
  uint32_t SkillLevel = 0;
};

struct ShadowPlayerData {
  bool IsWear = false;
  ShadowEntry CurShadowEntry;
  std::vector<ShadowSkillEntry> SkillList;
  std::vector<int32_t> FormatIdList;
};

struct PlayerCreateParam {
  // The first spirit skill entry with that skill id, or none.
  const ShadowSkillEntry* GetShadowSkillEntry(uint32_t skillId) const {
    for (const auto& entry : ShadowData.SkillList)
      if (entry.SkillID == skillId) return &entry;
    return nullptr;
  }

  uint64_t roleId = 0;
  int32_t bodyType = 0;
  uint32_t clothID = 0;
  uint32_t weaponID = 0;
  uint32_t ModelID = 0;
  ShadowPlayerData ShadowData;
  std::vector<uint32_t> SelectSkillList;
};

}  // namespace BattleCore
