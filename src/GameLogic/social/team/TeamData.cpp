/*
 * Flattens a team member's network entry into the record that the team windows read, and works out
 * which mount and wing looks to show for it. GenData copies values only, so the record does not
 * depend on the entry afterwards; the two look-ups consult the growth configs at each call.
 */
#include "GameLogic/social/team/TeamData.h"

#include "GameLogic/framework/config/ResBinUtil.h"
#include "GameLogic/growth/horse/HorseCfgMgr.h"
#include "GameLogic/growth/wing/WingCfgMgr.h"

namespace LumoGame {

TeammateData TeammateData::GenData(const net::CSBattleTeamPlayerEntry& entry, int32_t seatIndex) {
  const net::CSRoleBaseShowData& role = entry.RoleBaseData;
  TeammateData data;
  data.RoleId = role.RoleID;
  data.WorldID = role.WorldID;
  data.RoleName = role.RoleName;
  // The flags arrive as numbers, and only 1 counts as set.
  data.IsCaptain = entry.IsCaptain == 1;
  data.BodyType = static_cast<int32_t>(role.BodyType);
  data.Level = role.Level;
  // Head 0 stands for a custom picture, found through HeadURL. The id is still built from Head and
  // HeadSex together.
  data.HeadInfo.IsCustom = role.Head == 0;
  data.HeadInfo.HeadID = ResBinUtil::Make64Key(role.Head, role.HeadSex);
  data.HeadInfo.HeadFrameiD = role.HeadFrame;
  data.HeadInfo.IconUrl = role.HeadURL;
  data.FightVal = role.FightVal;
  data.ElemFloor = role.ElementTeamMaxFloor;
  data.SealStage = role.SealStage;
  data.SealID = role.SealID;
  data.ClothID = static_cast<uint32_t>(role.ClothID);
  data.WeaponID = static_cast<uint32_t>(role.WeaponID);
  data.HorseID = role.HorseID;
  data.EquipSuitStarLv = role.EquipSuitStarLv;
  data.WingID = role.WingID;
  data.IsWearWing = entry.IsWearWing == 1;
  data.IsWearHorse = entry.IsWearHorse == 1;
  data.SeatIndex = seatIndex;
  // Only the first listed item is kept; with an empty list both ids stay 0.
  if (entry.ShowShenJiCnt() != 0) {
    data.ShenJiId = entry.ShowShenJiList[0].ShenJiID;
    data.ShenJiRefitId = entry.ShowShenJiList[0].RefitID;
  }
  if (entry.ShowSkillCnt() != 0) {
    data.SkillId = entry.ShowSkillList[0].SkillID;
  }
  return data;
}

uint32_t TeammateData::ShownHorseId() const {
  // The flag is tested before the id, so an id sent for a mount that is not worn is ignored.
  if (!IsWearHorse) return 0;
  if (HorseID != 0) return HorseID;
  const auto* first = HorseCfgMgr::Instance().GetHorseStageCfg(1);
  return first != nullptr ? first->HorseFashionID : 0;
}

uint32_t TeammateData::ShownWingId() const {
  // The same order as for the mount, with the fall-back taken from the wing table.
  if (!IsWearWing) return 0;
  if (WingID != 0) return WingID;
  const auto* first = WingCfgMgr::Instance().GetWingStageCfgByStage(1);
  return first != nullptr ? first->WingFashionID : 0;
}

}  // namespace LumoGame
