/*
 * Groups plain value records under PlayerCreateParam, which adds list operations and lookups over
 * them. Each feature has its own record with zero defaults, so a feature the role lacks can stay
 * untouched. The add operations append to the lists, and the counted getters and searches read
 * them back by index or by id. Searches return pointers into the stored data, and those into plain
 * value lists last only until the list grows.
 */
#pragma once

// One role's build for one battle: everything the kernel needs to create the role's player actor and what hangs
// off it (pets, forms, treasures, ShenJi machines, the spirit shadow, summons). The battle session fills it; the
// kernel only reads it, except through the add operations the filler uses.

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "BattleCore/actors/ActorAttr.h"
#include "BattleCore/kernel/BattleRuntimeCheckSnap.h"
#include "FixedMath/FP.h"

namespace BattleCore {

namespace build_detail {
// Keeps the order of first insertion: adding 5, 7, 5 leaves 5, 7. The search is linear, which
// suits short lists.
template <class T>
void AddOnce(std::vector<T>& list, T value) {
  if (std::find(list.begin(), list.end(), value) == list.end()) list.push_back(value);
}
}  // namespace build_detail

struct TianGongEntry {
  uint32_t TianGongID = 0;
};

struct PlayerTianGongData {
  TianGongEntry CurTianGongEntry;
};

struct FaBaoEntry {
  uint32_t FaBaoID = 0;
  uint32_t Star = 0;
  uint32_t Quality = 0;
  uint32_t ResonanceID = 0;
  uint32_t ResonanceStar = 0;
};

struct ShenJiEntry {
  uint32_t ShenJiID = 0;
  uint32_t StrongLv = 0;
  uint32_t StageLv = 0;
  uint32_t RefitID = 0;
  uint32_t RefitStarLv = 0;
};

struct BianShenEntry {
  // Repeated ids are dropped here, but code that writes to m_allSkillIdList directly bypasses that
  // check.
  void AddSkillId(uint32_t skillId) { build_detail::AddOnce(m_allSkillIdList, skillId); }

  int32_t m_bianShenType = 0;
  int32_t m_leftBianShenCount = 0;
  uint32_t m_bianShenStarLv = 0;
  bool m_isFighting = false;
  int32_t m_addBianShenCount = 0;
  int32_t m_maxTotalUseZhaoShiNum = 0;
  std::vector<uint32_t> m_allSkillIdList;
};

struct PlayerHorseData {
  // Clears the id and the star together, so a star cannot be left over from an earlier horse.
  void Reset() {
    HorseID = 0;
    FashionStar = 0;
  }

  uint32_t HorseID = 0;
  uint8_t FashionStar = 0;
};

struct PlayerWingData {
  uint32_t WingID = 0;
  uint8_t FashionStar = 0;
};

struct PlayerSummonSkillElemData {
  uint32_t SkillType = 0;
  uint32_t Level = 0;
};

struct PlayerSummonElemData {
  uint32_t SummonID = 0;
  uint32_t SummonLevel = 0;
  uint32_t AwakeType = 0;
  uint32_t AwakeLevel = 0;
  ActorAttrData AttrData;
  std::vector<PlayerSummonSkillElemData> SummonSkillElemDatas;
};

struct PlayerSummonData {
  uint32_t StoveLevel = 0;
  std::vector<PlayerSummonElemData> m_elemDatas;
};

struct PlayerScreenData {
  int32_t m_screenWidth = 0;
  int32_t m_screenHeight = 0;
};

// The role's god-tree mode data, read by that mode's level logic.
struct GodTreePlayerData {
  int32_t TeamIndex = 0;  // from 0; a build slot of player type t belongs to TeamIndex + 1 = t
  uint32_t SkillCnt = 0;
  std::vector<LevelBoxSkillData> SkillList;
  uint32_t ShenJiCnt = 0;
  std::vector<ShenJiEntry> ShenJiList;  // only ShenJiID is set; the rest comes from the full ShenJi list
};

// ShadowPlayerEntity uses m_attrData as the shadow's base attributes, and SpiritID with StarLevel
// to find the spirit's star row.
struct ShadowEntry {
  uint32_t SpiritID = 0;
  uint32_t SpiritLevel = 0;
  uint32_t StarLevel = 0;
  ActorAttrData m_attrData;
};

// A SkillID of 0 marks an empty entry, which ShadowPlayerEntity::ApplySpirit skips.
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

// One pet of the build.
struct PetCreateParam {
  int32_t m_petID = 0;
  int32_t m_quality = 0;
  int32_t m_level = 0;
  int32_t m_huanHuaId = 0;
  ActorAttrData m_attrData;
  int32_t m_normalSkillID = 0;
  std::vector<int32_t> m_subSkillList;
};

// Copying this struct copies the value lists but shares the pets and forms, since those are held
// by shared_ptr. A change to a pet or form through one copy is seen through the others.
struct PlayerCreateParam {
  // Unlike the learned-skill lists, this one keeps duplicates and the order in which skills were
  // added, and GetSkillID indexes that order.
  void AddSkill(uint32_t skillId) { SelectSkillList.push_back(skillId); }
  void AddPetParam(std::shared_ptr<PetCreateParam> petParam) { m_petList.push_back(std::move(petParam)); }
  void AddZhaoShiData(int32_t zhaoshiID, int32_t lv, uint32_t skillID) {
    m_allZhaoShiList.push_back({zhaoshiID, lv, skillID});
  }
  void AddFabaoData(uint32_t fabaoID, uint32_t star, uint32_t quality, uint32_t resonanceID, uint32_t resonanceStar) {
    // The braces fill FaBaoEntry in declaration order. All five values are uint32_t, so reordering
    // the fields or arguments would still compile but put values in the wrong places.
    m_fabaoList.push_back({fabaoID, star, quality, resonanceID, resonanceStar});
  }
  // The entry must not be null: GetBianShenEntry and GetFightingBianShenData dereference each one
  // without a check.
  void AddBianShenData(std::shared_ptr<BianShenEntry> entry) { m_allBianShenList.push_back(std::move(entry)); }
  void AddShenJiEntity(const ShenJiEntry& entry) { m_allShenJiList.push_back(entry); }
  void AddBianShenLearnSkillId(uint32_t skillId) { build_detail::AddOnce(m_learnBianShenSkillIdList, skillId); }
  void AddFiveElemLearnSkillId(uint32_t skillId) { build_detail::AddOnce(m_activeFiveElemSkillIdList, skillId); }

  int32_t GetSelectSkillCnt() const { return static_cast<int32_t>(SelectSkillList.size()); }
  int32_t GetEquipBuffCnt() const { return static_cast<int32_t>(EquipBuffList.size()); }
  int32_t GetPetCnt() const { return static_cast<int32_t>(m_petList.size()); }
  int32_t GetFabaoCnt() const { return static_cast<int32_t>(m_fabaoList.size()); }
  int32_t GetAllBianShenCnt() const { return static_cast<int32_t>(m_allBianShenList.size()); }
  int32_t GetAllShenJiCnt() const { return static_cast<int32_t>(m_allShenJiList.size()); }
  // The index getters do no range check. A valid index runs from 0 to the matching count minus 1,
  // so with three selected skills only 0, 1 and 2 may be passed.
  uint32_t GetSkillID(int32_t i) const { return SelectSkillList[i]; }
  int32_t GetEquipBuffID(int32_t idx) const { return EquipBuffList[idx]; }
  const std::shared_ptr<PetCreateParam>& GetPetParam(int32_t idx) const { return m_petList[idx]; }
  const FaBaoEntry& GetFabaoData(int32_t idx) const { return m_fabaoList[idx]; }

  // The first owned form of that type, or none.
  BianShenEntry* GetBianShenEntry(int32_t bianShenType) const {
    // The result is writable although the method is const, because the constness of the list does
    // not reach the object behind a shared_ptr. Writes through it change the stored form.
    for (const auto& entry : m_allBianShenList)
      if (entry->m_bianShenType == bianShenType) return entry.get();
    return nullptr;
  }
  // The forms in the battle line-up, in list order.
  std::vector<std::shared_ptr<BianShenEntry>> GetFightingBianShenData() const {
    // The vector is new on each call but its elements share ownership of the stored forms, so
    // editing a form changes the build, while adding to or removing from the vector does not.
    std::vector<std::shared_ptr<BianShenEntry>> fighting;
    for (const auto& entry : m_allBianShenList)
      if (entry->m_isFighting) fighting.push_back(entry);
    return fighting;
  }
  // Returns the first match, or null when the id is absent. The pointer goes into the vector's own
  // storage, so a later AddShenJiEntity may invalidate it.
  const ShenJiEntry* GetShenJiEntity(uint32_t shenJiId) const {
    for (const auto& entry : m_allShenJiList)
      if (entry.ShenJiID == shenJiId) return &entry;
    return nullptr;
  }
  // The first spirit skill entry with that skill id, or none.
  const ShadowSkillEntry* GetShadowSkillEntry(uint32_t skillId) const {
    // ShadowPlayerEntity::ApplySpirit falls back to skill level 1 when this finds nothing.
    for (const auto& entry : ShadowData.SkillList)
      if (entry.SkillID == skillId) return &entry;
    return nullptr;
  }

  uint64_t roleId = 0;
  std::string roleName;
  int32_t playerLv = 0;
  // For a shadow, 2 selects the female default body and any other value the male one.
  int32_t bodyType = 0;
  uint32_t clothID = 0;
  // 0 means no weapon to ShadowPlayerEntity::OnCreate, which then skips its weapon set-up.
  uint32_t weaponID = 0;
  uint32_t ModelID = 0;
  uint32_t equipSuitStar = 0;
  int32_t playerFightValue = 0;
  int32_t WorldID = 0;
  int32_t Head = 0;
  uint8_t HeadSex = 0;
  std::string HeadURL;
  int32_t HeadFrame = 0;
  PlayerHorseData horse;
  PlayerWingData wingData;
  ShadowPlayerData ShadowData;
  PlayerSummonData summonData;
  PlayerTianGongData TianGongData;
  ActorAttrData m_baseAttrData;
  int32_t AutoReliveNum = 0;
  int32_t Shield = 0;
  int32_t NoDeathCount = 0;
  int32_t HP = 0;
  FP MP;
  // Also gates spirit skills: one that refers to another skill takes effect on the shadow only if
  // that skill is listed here.
  std::vector<uint32_t> SelectSkillList;
  std::vector<LevelBoxSkillData> WorldBossSelectSkillList;
  std::vector<int32_t> EquipBuffList;
  // Two fixed slots, separate from m_allZhaoShiList; AddZhaoShiData does not fill them.
  std::array<ZhaoShiEntry, 2> m_zhaoShiList;
  std::vector<std::shared_ptr<PetCreateParam>> m_petList;
  std::vector<ZhaoShiEntry> m_allZhaoShiList;
  std::vector<FaBaoEntry> m_fabaoList;
  std::vector<std::shared_ptr<BianShenEntry>> m_allBianShenList;
  std::vector<ShenJiEntry> m_allShenJiList;
  int32_t m_curSummonUseIndex = 0;
  int32_t m_curSummonUseTime = 0;
  int32_t m_curSummonFightTime = 0;
  // Free of duplicates as long as it is filled through AddBianShenLearnSkillId.
  std::vector<uint32_t> m_learnBianShenSkillIdList;
  std::vector<int32_t> SkillGroupList;
  GodTreePlayerData GodTreeData;
  int32_t TotalUseZhaoShiNum = 0;
  PlayerScreenData ScreenData;
  uint32_t TitleID = 0;
  std::vector<uint32_t> m_activeFiveElemSkillIdList;
};

}  // namespace BattleCore
