#pragma once

// Where things appear: one born-pool row turned into candidate positions around a centre (a point, the band
// between two boxes, a circle, a ring or a fixed point), handed out in turn per role and checked against the
// level's map border and the players' views before use. Every draw is the battle's, in a fixed order.

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "FixedMath/FP.h"
#include "FixedMath/TSVector.h"
#include "GameProto/battle/Born.h"
#include "Support/Ref.h"

namespace BattleCore {

class ActorEntity;
class ActorEntityCreateData;
class BattleLevelLogic;
struct LevelBaseConfig;

enum class BornAreaTyte : int32_t {
  BORN_POS_POINT = 1,
  BORN_POS_BOX = 2,
  BORN_POS_CIRCLE = 3,
  BORN_POS_RING = 4,
  BORN_POS_FIXED_POINT = 5,
};

enum class BornDistributeByte : int32_t {
  BORN_DISTRIBUTE_BY_RANDOM = 1,
  BORN_DISTRIBUTE_BY_BLANCE = 2,
  BORN_RANDOM_NOT_EXCLUDED = 3,
};

class LevelBronHelp {
 public:
  // The most positions one even spread may make; a row beyond it is cut there and logged.
  static constexpr size_t kMaxEvenPositions = 10000;

  explicit LevelBronHelp(BattleLevelLogic& ownLogic) : m_ownLogic(&ownLogic) {}
  LevelBronHelp(const LevelBronHelp&) = delete;
  LevelBronHelp& operator=(const LevelBronHelp&) = delete;

  void Init(uint32_t bronPosId, FP monsterNum, uint32_t bronRecordPosId, uint32_t poolID);
  // Near a player: true when pos may be used. pos keeps the caller's value while there is no candidate.
  bool GetBronVector(ActorEntity& actor, TSVector& pos, TSVector& centerPos, bool checkIsBox);
  // Around a given centre; the actor still chooses the camera view that is tested.
  bool GetBronVector(ActorEntity& actor, const TSVector& actorCenter, TSVector& pos, TSVector& centerPos,
                     bool checkIsBox);
  void Destroy();

  const std::vector<TSVector>& Positions() const { return m_listBronPos; }
  uint32_t CurBoundType() const { return CurBoundTYpe; }

 private:
  bool GetBronVector(ActorEntity& actor, const TSVector& base, uint64_t key, TSVector& pos, TSVector& centerPos,
                     bool checkIsBox);
  void CalculateAllPos(TSVector p);
  TSVector AreaCenter(const TSVector& p);
  void CalculatePoint(const TSVector& p);
  void CalculateBox(const TSVector& p);
  void CalculateRandomBox(const TSVector& c);
  void CalculateEvenBox(const TSVector& c);
  void CalculateCircle(const TSVector& p);
  void CalculateRing(const TSVector& p);
  void CalculateFixedPoint();
  void CheckRecordPosBronPoint(TSVector& p);
  TSVector GetMapFixBronPoint(const TSVector& p) const;
  void SetFenceNeededBornInfo();
  void ClearFenceNeededBornInfo();
  bool DetermineTheSafetyZone(ActorEntity& actor, TSVector& pos);
  int32_t CheckPosIsSafe(const TSVector& pos, TSVector& moved, ActorEntity& actor);
  bool OutsideBorder(const TSVector& pos) const;
  int32_t CheckIsInOtherPlayerArea(ActorEntity& actor, const TSVector& p, int32_t code);
  bool IsRandomSpread() const;
  bool AddEvenPosition(FP x, FP z);

  BattleLevelLogic* m_ownLogic;
  const BornPoolConfig* m_bornCfg = &m_defaultBornCfg;
  BornPoolConfig m_defaultBornCfg;  // a point at the centre, spread at random: the row of an unknown pool
  const LevelBaseConfig* levelBaseConfig = nullptr;
  std::vector<TSVector> m_listBronPos;
  std::unordered_map<uint64_t, int32_t> m_indexByPlayer;
  FP m_monsterNum;
  bool m_isFollowGetPlayerPos = false;
  int32_t m_CurType = 0;
  int32_t m_distributeByte = 0;
  TSVector m_CurCenterPos;
  FP m_leftX, m_rightX, m_upY, m_downY;
  // Only ever added to, across Inits: replays rely on the accumulated value.
  uint32_t CurBoundTYpe = 0;
  uint32_t m_bronRecordPosId = 0;
  uint32_t m_poolId = 0;
  bool m_CheckIsBox = false;
};

// A player's start position by join index, from the level's player born-position row for the player count.
class LevelPlayerBornPosMgr {
 public:
  void InitLevel(uint32_t posID, int32_t playerNum);
  TSVector GetPlayerBornPos(int32_t index) const;

 private:
  const PlayerBornPosConfig* m_bornPosConfig = nullptr;
};

// A boss spawn waiting for its show effect.
struct BossBronData {
  BossBronData(std::unique_ptr<ActorEntityCreateData> data, const TSVector& pos, ActorEntity* targer);
  ~BossBronData();

  std::unique_ptr<ActorEntityCreateData> m_data;
  TSVector m_pos;
  lumo::Ref<ActorEntity> m_targer;
};

}  // namespace BattleCore
