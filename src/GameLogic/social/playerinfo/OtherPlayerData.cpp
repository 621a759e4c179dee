/*
 * Holds another player's public data, filled from one server message. ProcessRoleData spreads the
 * message over plain fields and over the same kinds of data objects that describe equipment,
 * levels, pets and the like, and the getters then answer from those. Nothing here sends a request,
 * so the values are as old as the last message processed.
 */
#include "GameLogic/social/playerinfo/OtherPlayerData.h"

#include "GameLogic/framework/config/ResBinUtil.h"
#include "GameLogic/framework/player/PlayerEquipData.h"
#include "GameLogic/framework/player/PlayerFashionData.h"
#include "GameLogic/framework/player/PlayerLevelData.h"
#include "GameLogic/framework/player/PlayerPetData.h"
#include "GameLogic/framework/player/PlayerWuXueData.h"
#include "GameLogic/framework/session/ProtoUtil.h"
#include "GameLogic/growth/treasure/FaBaoData.h"
#include "GameProto/net/Pet.h"

namespace LumoGame {

// The data objects are created together with the player, so the update methods and getters use
// them without null tests, and a getter called before any message still has an object to ask.
OtherPlayerData::OtherPlayerData()
    : m_levelData(std::make_unique<PlayerLevelData>()),
      m_equipData(std::make_unique<PlayerEquipData>()),
      m_fashionData(std::make_unique<PlayerFashionData>()),
      m_faBaoData(std::make_unique<LumoGame::FaBaoData>()),
      m_petData(std::make_unique<PlayerPetData>()),
      m_wuXueData(std::make_unique<PlayerWuXueData>()) {}

// Defined here, where the held types are complete, as unique_ptr needs in order to delete them.
OtherPlayerData::~OtherPlayerData() = default;

void OtherPlayerData::ProcessRoleData(const net::CSPublicRoleData& data) {
  UpdateRoleBaseData(data.BaseData);
  MenPaiID = data.MenPaieData.MenPaiID;
  UpdataEquipData(data.EquipData);
  UpdataLevelData(data.LevelData);
  // Pets are handed over one by one, so an empty list leaves m_petData untouched.
  for (const net::CSPetEntry& pet : data.PetData.PetList) m_petData->UpdatePetData(pet);
  m_wuXueData->UpdateWuXueData(data.WuXueData);
  SetAttrData(data.AttrData);
  UpdateFashionData(data.FashionData);
  WingFashionID = data.WingData.WingID;
  UpdateFaBao(data.FaBaoData);
  PvpDivisionID = data.PvpData.DivisionID;
}

void OtherPlayerData::UpdateRoleBaseData(const net::CSRoleBaseData& base) {
  roleNO = base.RoleNO;
  worldID = base.WorldID;
  roleid = base.RoleID;
  roleName = base.RoleName;
  CreateTime = base.CreateTime;
  Level = base.Level;
  Exp = base.Exp;
  Diamond = base.Diamond;
  Gold = base.Gold;
  Stma = base.Stma;
  ExtraStma = base.ExtraStma;
  LastAddStmaTime = base.LastAddStmaTime;
  FightVal = base.FightVal;
  Sign = base.Sign;
  TitleId = base.TitleID;
  BodyType = base.BodyType;
  UpdataPlayerHeadInfo(base);
  // Exactly 1 counts as bought; any other value gives false.
  HaveXiaKeLing = base.IsBuyXaiKeLing == 1;
}

void OtherPlayerData::UpdataPlayerHeadInfo(const net::CSRoleBaseData& base) {
  // The key is built from head and sex together, so HeadID must be compared with this key and not
  // with the bare Head number.
  const uint64_t headId = ResBinUtil::Make64Key(static_cast<uint32_t>(base.Head), base.HeadSex);
  // Nothing is written when key, frame and address all match; a difference in one of them rewrites
  // the whole record.
  if (HeadInfo.HeadID == headId && HeadInfo.HeadFrameiD == base.HeadFrame && HeadInfo.IconUrl == base.HeadURL) return;
  HeadInfo.HeadID = headId;
  HeadInfo.HeadFrameiD = base.HeadFrame;
  HeadInfo.IconUrl = base.HeadURL;
  // Head 0 marks a custom picture. The raw number is tested, because the combined key also
  // contains the sex.
  HeadInfo.IsCustom = base.Head == 0;
}

void OtherPlayerData::UpdataLevelData(const net::CSLevelData& data) { m_levelData->InitData(data); }

void OtherPlayerData::UpdataEquipData(const net::CSEquipData& data) { m_equipData->UpdateEquipData(data, false); }

void OtherPlayerData::UpdateFashionData(const net::CSFashionData& data) { m_fashionData->UpdateFashionData(data); }

void OtherPlayerData::UpdateFaBao(const net::CSFaBaoData& data) {
  m_faBaoData->UpdateFaBaoData(&data);
  // Both ids are copies taken from m_faBaoData, so they must be read after the update above and
  // again after any later one.
  FaBaoIDLeft = m_faBaoData->GetFightingFaBaoIDLeft();
  FaBaoIDRight = m_faBaoData->GetFightingFaBaoIDRight();
}

void OtherPlayerData::SetAttrData(const net::CSActorAttrData& data) {
  // If the copy fails, the attributes from the previous message stay in place.
  if (auto copy = ProtoUtil::Copy(data)) m_attrData = *copy;
}

// Maps an attribute id to its field in the copied message: 12 gives CritAtkRatio and 29 gives
// MoveSpeed. Before any message the fields of the initial m_attrData are returned. An unlisted id
// gives 0, which a caller cannot tell from a listed attribute whose value is 0.
double OtherPlayerData::GetAttrVal(int32_t attrId) const {
  const net::CSActorAttrData& a = m_attrData;
  switch (attrId) {
    case 1:
      return a.MaxHP;
    case 2:
      return a.Damage;
    case 4:
      return a.JianDamage;
    case 5:
      return a.NuDamage;
    case 6:
      return a.ShanDamage;
    case 7:
      return a.FeiBiaoDamage;
    case 8:
      return a.CollisionDamageReduce;
    case 9:
      return a.BulletDamageReduce;
    case 11:
      return a.RecoveryHpVal;
    case 12:
      return a.CritAtkRatio;
    case 13:
      return a.DodgeRatio;
    case 14:
      return a.HitRatio;
    case 15:
      return a.CritAtkMulti;
    case 16:
      return a.HeadShotRatio;
    case 17:
      return a.CollisionDamageReduceRatio;
    case 18:
      return a.BulletDamageReduceRatio;
    case 21:
      return a.RecoveryHpPercent;
    case 25:
      return a.EquipAttrRatio;
    case 26:
      return a.GuaJiRewardRatio;
    case 27:
      return a.AddExpRatio;
    case 28:
      return a.AddGetMoneyRatio;
    case 29:
      return a.MoveSpeed;
    case 30:
      return a.InitSkillCount;
    default:
      return 0;  // 3, 10, 19, 20, 22 to 24 and everything outside 1 to 30 are not shown for others
  }
}

// The difficulty is ignored; the chapter id alone selects the group. A chapter without a group
// gives 0, the same as one with no finished level.
uint32_t OtherPlayerData::GetMaxPassStage(int32_t /*difficulty*/, int32_t chapterId) const {
  const ChapterGroupInfo* group = m_levelData->GetChapterGroupInfo(chapterId);
  return group == nullptr ? 0 : static_cast<uint32_t>(group->GetFinMaxLevelCount());
}

// The answer comes from this player's own level data, filled by UpdataLevelData, and not from the
// local role's progress.
int32_t OtherPlayerData::GetCurUnlockChapterID(int32_t difficulty, int32_t chapterType, bool needDefault) const {
  return m_levelData->GetCurrentMaxChapterId(difficulty, chapterType, needDefault);
}

}  // namespace LumoGame
