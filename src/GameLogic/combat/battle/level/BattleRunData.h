#pragma once

// One player's run data in the running battle: the role, its kernel creation parameters, its in-level hero
// level and experience, gold, relives used and the skills learnt in the level.

#include <cstdint>
#include <memory>
#include <vector>

namespace BattleCore {
struct PlayerCreateParam;
class ActorAttrData;
}  // namespace BattleCore

namespace ResDef {
struct LevelBaseConfig;
}

namespace net {
struct CSActorBattleData;
struct CSBattleLevelPlayData;
struct CSNotifyLevelAttrKvDataEntry;
struct CSNotifyLevelAttrKvData;
struct CSNotifyLearnSkill;
}  // namespace net

namespace LumoGame {

// An in-battle experience change as the HUD animates it: the level and experience before, the experience after
// (within the new level) and the levels gained (negative for levels lost).
class AddExpParam {
 public:
  int32_t OldLv = 0;
  int32_t BeginVal = 0;
  int32_t TargetVal = 0;
  int32_t Count = 0;
};

class BattleRunData {
 public:
  BattleRunData();
  ~BattleRunData();

  // A server battle: ownRoleId is the logged-in role; the creation data comes from the conversion of the
  // player record, which the battle system hands over (it owns that conversion).
  void InitData(uint32_t levelID, const net::CSActorBattleData& data, uint64_t ownRoleId,
                std::shared_ptr<BattleCore::PlayerCreateParam> createParam);
  // A client-only test level: the logged-in role as it stands, at hero level 1. False, and nothing set, without
  // a logged-in role.
  bool InitWithPlayerDataForClient();
  // A replay: never the main player.
  void InitDataForVisit(const net::CSBattleLevelPlayData& data,
                        std::shared_ptr<BattleCore::PlayerCreateParam> createParam);
  void InitLevelRandomSkill(uint32_t poolID);
  void AddSkill(uint32_t skill, bool isInit);
  void RemoveSkill(uint32_t skill);
  void SetAttrKvData(const net::CSNotifyLevelAttrKvDataEntry& entry);
  void OnLevelResult(int32_t level, uint32_t exp);

  uint64_t GetRoleID() const { return m_roleID; }
  const std::vector<uint32_t>& GetSkillList() const { return m_skillList; }
  const std::vector<int32_t>& RandomSkillList() const { return m_randomSkillList; }
  const std::vector<int32_t>& LevelUpSkillList() const { return m_levelUpSkillList; }
  std::shared_ptr<BattleCore::PlayerCreateParam> GetPlayerParam() const { return m_createParam; }
  BattleCore::ActorAttrData* GetInitAttr() const;
  bool IsMainPlayer() const { return m_isMainPlayer; }
  int32_t HeroLv() const { return m_heroLv; }
  uint32_t Exp() const { return m_exp; }

  uint64_t m_roleID = 0;
  uint32_t Gold = 0;
  int32_t m_heroLv = 0;
  uint32_t m_exp = 0;
  int32_t ReliveCnt = 0;
  int32_t m_useRandSkillNum = 0;
  std::vector<uint32_t> m_skillList;
  std::vector<int32_t> m_randomSkillList;
  std::vector<int32_t> m_levelUpSkillList;
  std::shared_ptr<BattleCore::PlayerCreateParam> m_createParam;
  bool m_isMainPlayer = false;
};

// The run data of every player of the running battle, in kernel order, with the battle system's operations on
// them: look-up, the attribute and skill pushes, the level's skill events and relive counting.
class BattleRunDataList {
 public:
  void Add(std::unique_ptr<BattleRunData> run) { m_list.push_back(std::move(run)); }
  void Clear() { m_list.clear(); }
  int32_t GetPlayerCnt() const { return static_cast<int32_t>(m_list.size()); }
  // An index past the end throws std::out_of_range.
  BattleRunData& GetRunDataByIdx(int32_t idx) const { return *m_list.at(static_cast<size_t>(idx)); }
  // Role id 0 is the own role; the last entry of the role wins. A miss is reported and gives null.
  BattleRunData* GetRunData(uint64_t roleID) const;

  void SetAttrKvData(const net::CSNotifyLevelAttrKvData& push);
  void LearnSkill(uint64_t roleId, const net::CSNotifyLearnSkill& push);
  void LearnSkill(uint64_t roleId, const std::vector<uint32_t>& skills);
  void RemoveLearnSkill(uint64_t roleId, const std::vector<uint32_t>& skills);

  // Relives left by the level's MaxReliveCount; negative when more were used.
  int32_t GetLeftReliveCnt(const ResDef::LevelBaseConfig* level) const;
  bool CanRelive(const ResDef::LevelBaseConfig* level) const;
  int32_t GetReliveCnt() const;
  // Counts one relive of the own role.
  void AddRelive();
  int32_t GetUseRerandSkillCount() const;

  // The own role id; the battle system sets it with the players.
  uint64_t m_ownRoleId = 0;

 private:
  std::vector<std::unique_ptr<BattleRunData>> m_list;
};

// The PvP battle widget's row of one player.
struct BattlePvpPlayer {
  uint64_t RoleId = 0;
  int32_t CurKillCnt = 0;
  int32_t KillCnt = 0;
  int32_t DiedCnt = 0;
  int32_t Time = 0;
};

}  // namespace LumoGame
