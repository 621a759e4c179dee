#pragma once

// The level's random-skill choices: an offer of three skills for every level gained, skill boxes that teach
// several at once, and the start roll of the endless and world-boss modes. Offers are drawn from the level's pool
// with the battle's generator, sent to the battle screens, resent about once a second while unanswered, and each
// pick is checked against the pending offer. A role has at most one offer outstanding; later requests queue.

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "BattleCore/kernel/BattleRuntimeCheckSnap.h"
#include "BattleCore/kernel/EntityVisual.h"
#include "BattleCore/levels/BattleLevelLogic.h"
#include "FixedMath/FP.h"
#include "Support/Callback.h"

namespace BattleCore {

class BattleLevelLogic;
class PlayerEntity;
class RandomSkillCmpt;
class TakenSkills;
struct RandomSkillConfig;
struct RandomSkillLibraryConfig;

enum class RandomSkillEventType : int32_t { RandomSkillNormal = 1, RandomSkillBox = 2, RandomSkillShop = 3 };

struct RandomSkillBoxParam {
  int32_t learnNum = 0;
};

struct RandomSkillParam {
  RandomSkillEventType Type = RandomSkillEventType::RandomSkillNormal;
  RandomSkillBoxParam boxParam;
};

// The box offer (LEVEL_PLAYER_LEARN_BOX_SKILL); an id may be listed once per level it raises.
struct LevelBoxEventParam : VisualParamObject {
  uint64_t RoleId = 0;
  uint32_t GID = 0;
  std::vector<int32_t> WillLearnSkillList;
};

// The start roll (LEVEL_START_ROLL_SKILL), raised by the mode.
struct BattleRollSkillEventParam : VisualParamObject {
  uint32_t RollSkillEventGID = 0;
  std::vector<LevelBoxSkillData> SkillList;
};

// One role's pending offers and queued requests.
class PlayerRandomSkillData {
 public:
  bool IsPlayerWaitingLearn() const { return m_beginWaitingLearnTime >= FP::Zero; }
  FP GetWaitingTime() const { return m_beginWaitingLearnTime; }
  void SetPlayerWaiting(FP time) { m_beginWaitingLearnTime = time; }
  void SetPlayerNotWaiting() { m_beginWaitingLearnTime = FP(-1); }
  void EnqueueWaitingEvent(const RandomSkillParam& param) { m_playerEventWaitingList.push_back(param); }
  bool DequeueWaitingEvent(RandomSkillParam& param);
  void RecordLvUpSkill(std::shared_ptr<LevelEventParam> param) { m_playerSkillCache.push_back(std::move(param)); }
  void RecordBoxSkill(std::shared_ptr<LevelBoxEventParam> param) { m_playerBoxSkillCache.push_back(std::move(param)); }
  // The oldest entry, despite the name.
  std::shared_ptr<LevelEventParam> GetLastLvUpSkillParam() const;
  std::shared_ptr<LevelBoxEventParam> GetLastBoxSkillParam() const;
  bool CheckLvUpSkillEvent(uint32_t gid, int32_t skillId, bool remove);
  bool CheckBoxSkillEvent(uint32_t gid, bool remove, std::vector<int32_t>& skills);
  bool CheckReRandomSkillEvent(uint32_t gid);

  uint64_t roleId = 0;
  std::vector<std::shared_ptr<LevelEventParam>> m_playerSkillCache;
  std::vector<std::shared_ptr<LevelBoxEventParam>> m_playerBoxSkillCache;
  std::deque<RandomSkillParam> m_playerEventWaitingList;
  FP m_beginWaitingLearnTime = FP(-1);
  std::string m_sb;
};

class LevelRandomSkillCtrl {
 public:
  using SendLogicEventFunc =
      lumo::Callback<void(int32_t eventId, VisualEventParam param, bool canMerge, bool syncSend)>;
  using WeightFunc = std::function<uint32_t(const RandomSkillConfig&)>;
  using RowList = std::vector<const RandomSkillConfig*>;
  // The weight of every draw: the row's level-up weight.
  static uint32_t Weight(const RandomSkillConfig& row);

  explicit LevelRandomSkillCtrl(BattleLevelLogic& owner) : m_owner(&owner) {}

  void Init(uint32_t poolID, uint32_t supplyPool, SendLogicEventFunc func);
  void OnUpdate();
  void RequestRandomSkill(uint64_t roleId, const RandomSkillParam& param);
  bool CheckSkillEvent(uint64_t roleId, uint32_t gid, int32_t skillId, bool remove);
  bool CheckBoxSkillEvent(uint64_t roleId, uint32_t gid, bool remove, std::vector<int32_t>& skills);
  bool CheckReRandomSkillEvent(uint64_t roleId, uint32_t gid);
  void CheckWaitingList(uint64_t roleId);
  std::vector<const RandomSkillConfig*> GetPlayerSkillLibraryList(uint64_t roleId, bool IsRemoveSuper,
                                                                  std::vector<const RandomSkillConfig*>& superList);
  BattleRollSkillEventParam SpecialLevelRandomSkillParam(uint64_t roleID, int32_t randomNum, const WeightFunc& weight,
                                                         bool needSupplySkill);
  PlayerRandomSkillData& GetPlayerRandomSkillData(uint64_t roleId);

  uint32_t NextGid() const { return m_idCnt; }

 private:
  void ProcessRequest(PlayerRandomSkillData& data, const RandomSkillParam& param);
  void Resend(PlayerRandomSkillData& data);
  std::shared_ptr<LevelEventParam> GetLvUpRandomSkillParam(uint64_t roleId, int32_t count);
  std::shared_ptr<LevelBoxEventParam> GetBoxSkillParam(uint64_t roleId, const RandomSkillParam& param);
  using PickedMap = std::unordered_map<uint32_t, int32_t>;

  void UpdateRandomSkillParam(uint64_t roleId, int32_t count, bool IsChooseLeard, bool OnlyChooseOnce,
                              LevelEventParam& param);
  PlayerEntity* FindPlayer(uint64_t roleId) const;
  RowList GetPlayerLearnSkillList(uint64_t roleId, RowList& superList);
  static bool KeepLibraryRow(const RandomSkillConfig& row, const RandomSkillCmpt& held, bool IsRemoveSuper,
                             RowList& superList);
  void RandomLibraryListToParam(uint64_t roleId, PickedMap& picked, const RowList& candidates, LevelEventParam& param,
                                int32_t count, bool OnlyChooseOnce, const RowList& superList);
  void RollRejected(int32_t passes, RowList& rejected, const WeightFunc& weight, TakenSkills& taken);
  static bool DependsTaken(const RandomSkillLibraryConfig& lib, const TakenSkills& taken);
  static void RemoveConsumed(const RandomSkillLibraryConfig& lib, TakenSkills& taken);
  static int32_t GetSkillTypeCount(const TakenSkills& taken, uint8_t type);
  void HandleEndlessSkillPool(RowList& pool, const TakenSkills& taken);
  void Send(int32_t eventId, std::shared_ptr<const VisualParamObject> param);

  uint32_t m_idCnt = 1;
  BattleLevelLogic* m_owner;
  std::vector<const RandomSkillConfig*> m_baseLibrary;
  std::vector<const RandomSkillConfig*> m_baseSupplyLibrary;
  std::vector<uint64_t> m_playerIdCache;
  std::unordered_map<uint64_t, std::unique_ptr<PlayerRandomSkillData>> m_playerRandomSkillData;
  std::vector<const RandomSkillConfig*> m_tempCfgs;
  SendLogicEventFunc m_sendLogicEventFunc;
};

}  // namespace BattleCore
