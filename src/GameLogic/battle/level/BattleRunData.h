#pragma once

// One player's run data in the running battle: the role, its kernel creation parameters, its in-level hero
// level and experience, gold, relives used and the skills learnt in the level.

#include <cstdint>
#include <memory>
#include <vector>

namespace BattleCore {
struct PlayerCreateParam;
struct ActorAttrData;
}  // namespace BattleCore

namespace net {
struct CSActorBattleData;
struct CSBattleLevelPlayData;
struct CSNotifyLevelAttrKvDataEntry;
}  // namespace net

namespace LumoGame {

class BattleRunData {
 public:
  BattleRunData();
  ~BattleRunData();

  // A server battle: ownRoleId is the logged-in role; the creation data comes from the conversion of the
  // player record, which the battle system hands over (it owns that conversion).
  void InitData(uint32_t levelID, const net::CSActorBattleData& data, uint64_t ownRoleId,
                std::shared_ptr<BattleCore::PlayerCreateParam> createParam);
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

// The PvP battle widget's row of one player.
struct BattlePvpPlayer {
  uint64_t RoleId = 0;
  int32_t CurKillCnt = 0;
  int32_t KillCnt = 0;
  int32_t DiedCnt = 0;
  int32_t Time = 0;
};

}  // namespace LumoGame
