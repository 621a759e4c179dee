#pragma once

// The two records that the co-op team windows show: one other member of the team, and one invitation received.

#include <cstdint>
#include <memory>
#include <string>

#include "GameLogic/framework/core/GameTimer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameProto/net/Common.h"
#include "GameProto/net/Level.h"

namespace LumoGame {

struct TeammateData {
  uint64_t RoleId = 0;
  uint32_t WorldID = 0;
  std::string RoleName;
  bool IsCaptain = false;
  int32_t BodyType = 0;
  uint32_t Level = 0;
  PlayerHeadInfo HeadInfo;
  uint32_t FightVal = 0;
  int32_t ElemFloor = 0;
  int32_t SealStage = 0;
  int32_t SealID = 0;
  uint32_t ClothID = 0;
  uint32_t WeaponID = 0;
  uint32_t HorseID = 0;
  uint32_t EquipSuitStarLv = 0;
  uint32_t WingID = 0;
  bool IsWearWing = false;
  bool IsWearHorse = false;
  int32_t SeatIndex = 0;
  uint32_t ShenJiId = 0;
  uint32_t ShenJiRefitId = 0;
  uint32_t SkillId = 0;

  static TeammateData GenData(const net::CSBattleTeamPlayerEntry& entry, int32_t seatIndex);
  // The mount and wing looks the teammate's model wears: none unless worn; the teammate's own when it has one,
  // else the look of the first stage (0 without that row).
  uint32_t ShownHorseId() const;
  uint32_t ShownWingId() const;
};

struct TeamInviteData {
  uint64_t RoleId = 0;
  uint32_t WorldID = 0;
  int32_t LevelID = 0;
  int32_t LevelDiffcult = 0;
  GameTimerPtr m_timer;
  net::CSRoleBaseShowData BaseShowData;
  // The player's finger is on the invitation's Accept or Refuse: its time-out waits for the finger to lift.
  bool m_answering = false;
  bool m_timedOut = false;
};

using TeamInviteDataPtr = std::shared_ptr<TeamInviteData>;

}  // namespace LumoGame
