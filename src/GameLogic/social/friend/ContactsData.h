#pragma once

// One other player in a friend list, copied from the server's show data of that role: the friends, the stamina
// gifts waiting, the applications, the black list, the recommendations and the players offered for a team.

#include <cstdint>
#include <string>

#include "GameProto/net/Friend.h"

namespace LumoGame {

class ContactsData {
 public:
  ContactsData() = default;
  explicit ContactsData(const net::CSOneFriendData& data);
  explicit ContactsData(const net::CSFriendTiLiData& data);

  uint64_t roleId = 0;
  uint32_t worldID = 0;
  std::string roleName;
  int32_t BodyType = 0;
  uint32_t level = 0;
  uint16_t head = 0;
  uint32_t fightVal = 0;
  bool isOnline = false;
  // In the friend list the gifts sent to this friend today; in the stamina list the gifts waiting from them.
  uint16_t sendCnt = 0;
  int32_t STMA = 0;
  bool IsInBattle = false;
  uint8_t HeadSex = 0;
  std::string HeadURL;
  int32_t HeadFrame = 0;
  bool HaveXiaKeLing = false;
  uint32_t LastLoginOutTime = 0;  // server seconds
  int32_t SealID = 0;
  int32_t SealLevel = 0;
  int32_t SealAwakeLevel = 0;
  int32_t ElementTeamMaxFloor = 0;
  int32_t SealStage = 0;

 private:
  void CopyBase(const net::CSRoleBaseShowData& role);
};

}  // namespace LumoGame
