/*
 * Turns two kinds of server record into the same contact object, sharing CopyBase for the role's
 * show data. The stamina record carries no battle, seal or floor values here, so those fields keep
 * their defaults.
 */
#include "GameLogic/social/friend/ContactsData.h"

namespace LumoGame {

ContactsData::ContactsData(const net::CSOneFriendData& data) {
  CopyBase(data.RoleBaseData);
  // The flag arrives as a number, and a value other than 1 counts as offline.
  isOnline = data.IsOnline == 1;
  sendCnt = data.SendCnt;
  IsInBattle = data.IsBattle == 1;
  SealID = data.RoleBaseData.SealID;
  SealLevel = data.RoleBaseData.SealLevel;
  SealAwakeLevel = data.RoleBaseData.SealAwakeLevel;
  ElementTeamMaxFloor = data.RoleBaseData.ElementTeamMaxFloor;
}

ContactsData::ContactsData(const net::CSFriendTiLiData& data) {
  CopyBase(data.RoleBaseData);
  isOnline = data.IsOnline == 1;
  sendCnt = data.RecvCnt;
}

void ContactsData::CopyBase(const net::CSRoleBaseShowData& role) {
  roleId = role.RoleID;
  worldID = role.WorldID;
  roleName = role.RoleName;
  BodyType = static_cast<int32_t>(role.BodyType);
  level = role.Level;
  head = role.Head;
  fightVal = role.FightVal;
  STMA = role.Stma;
  HeadSex = role.HeadSex;
  HeadURL = role.HeadURL;
  HeadFrame = role.HeadFrame;
  HaveXiaKeLing = role.IsBuyXaiKeLing == 1;
  LastLoginOutTime = role.LastLogoutTime;
  SealStage = role.SealStage;
}

}  // namespace LumoGame
