#pragma once

// Another player's role as the client shows it: built from one role-detail answer and never updated afterwards.
// A second look at the role makes a new instance.

#include <cstdint>
#include <memory>
#include <string>

#include "GameLogic/framework/player/PlayerData.h"
#include "GameProto/net/Account.h"
#include "GameProto/net/RoleDetail.h"

namespace LumoGame {

class FaBaoData;
class PlayerEquipData;
class PlayerFashionData;
class PlayerLevelData;
class PlayerPetData;
class PlayerWuXueData;

class OtherPlayerData {
 public:
  OtherPlayerData();
  ~OtherPlayerData();
  OtherPlayerData(const OtherPlayerData&) = delete;
  OtherPlayerData& operator=(const OtherPlayerData&) = delete;

  void ProcessRoleData(const net::CSPublicRoleData& data);
  void UpdateRoleBaseData(const net::CSRoleBaseData& base);
  void UpdataPlayerHeadInfo(const net::CSRoleBaseData& base);
  void UpdataLevelData(const net::CSLevelData& data);
  void UpdataEquipData(const net::CSEquipData& data);
  void UpdateFashionData(const net::CSFashionData& data);
  void UpdateFaBao(const net::CSFaBaoData& data);
  void SetAttrData(const net::CSActorAttrData& data);
  // The attribute's value by ActorAttrDataType; 0 for the ids the record does not carry.
  double GetAttrVal(int32_t attrId) const;
  // Leading finished levels of the chapter; 0 when the viewed player never unlocked it. The difficulty is unused.
  uint32_t GetMaxPassStage(int32_t difficulty, int32_t chapterId) const;
  int32_t GetCurUnlockChapterID(int32_t difficulty, int32_t chapterType, bool needDefault) const;

  uint32_t roleNO = 0;
  uint32_t worldID = 0;
  uint32_t MenPaiID = 0;
  uint64_t roleid = 0;
  uint32_t CreateTime = 0;
  std::string roleName;
  uint32_t Level = 0;
  uint32_t Exp = 0, Diamond = 0, Gold = 0, Stma = 0, ExtraStma = 0, LastAddStmaTime = 0;
  int32_t BodyType = 0;
  uint32_t FightVal = 0;
  std::string Sign;
  uint32_t TitleId = 0;
  uint32_t WingFashionID = 0;
  uint32_t FaBaoIDLeft = 0, FaBaoIDRight = 0;
  bool HaveXiaKeLing = false;
  int32_t PvpDivisionID = 0;
  PlayerHeadInfo HeadInfo;

  PlayerEquipData& EquipData() const { return *m_equipData; }
  PlayerFashionData& FashionData() const { return *m_fashionData; }
  PlayerPetData& PetData() const { return *m_petData; }
  PlayerWuXueData& WuXueData() const { return *m_wuXueData; }
  PlayerLevelData& LevelData() const { return *m_levelData; }
  LumoGame::FaBaoData& FaBaoData() const { return *m_faBaoData; }

 private:
  std::unique_ptr<PlayerLevelData> m_levelData;
  std::unique_ptr<PlayerEquipData> m_equipData;
  std::unique_ptr<PlayerFashionData> m_fashionData;
  std::unique_ptr<LumoGame::FaBaoData> m_faBaoData;
  std::unique_ptr<PlayerPetData> m_petData;
  std::unique_ptr<PlayerWuXueData> m_wuXueData;
  net::CSActorAttrData m_attrData;
};

}  // namespace LumoGame
