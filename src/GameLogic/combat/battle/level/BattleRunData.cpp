/*
 * Keeps what each player carries through a battle and applies the changes that arrive while it
 * runs. One of three initialisers fills an entry, from a server record, the logged-in role or a
 * replay, and the list then finds entries by role id. Pushes go through the list: it updates the
 * entry first and then passes the change to the level battle host, if there is one. Skill and
 * level changes also raise events for the battle UI and logic. The creation parameters are held by
 * shared pointer, so an attribute written here is seen by everyone holding the same object.
 */
#include "GameLogic/combat/battle/level/BattleRunData.h"

#include <algorithm>

#include "BattleCore/actors/ActorAttr.h"
#include "BattleCore/actors/PlayerCreateParam.h"
#include "GameLogic/combat/battle/actor/GameActorAttrData.h"
#include "GameLogic/combat/battle/level/BattleDisplayCfg.h"
#include "GameLogic/combat/battle/level/LevelBattleHost.h"
#include "GameLogic/combat/battle/level/LevelCfgMgr.h"
#include "GameLogic/combat/battle/visual/BattleScreenFrame.h"
#include "GameLogic/framework/config/ParamConfigMgr.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/core/ZLogger.h"
#include "GameLogic/framework/events/IBattleLogic.h"
#include "GameLogic/framework/events/IBattleUI.h"
#include "GameLogic/framework/platform/ZCrashReport.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/GoodsInfo.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/player/PlayerEquipData.h"
#include "GameLogic/framework/player/PlayerWuXueData.h"
#include "GameLogic/martial/martialarts/WuXueInfo.h"
#include "GameProto/net/Level.h"
#include "GameProto/net/LevelFlow.h"
#include "GameProto/res/FuncParamIds.h"
#include "Support/Format.h"

namespace LumoGame {

namespace {
// The two attribute ids that SetAttrKvData accepts; items with other ids are skipped.
constexpr int32_t kAttrMaxHp = 1;
constexpr int32_t kAttrMaxMp = 32;
}  // namespace

BattleRunData::BattleRunData() = default;
BattleRunData::~BattleRunData() = default;

// The random pools must be filled before the skills are added, because AddSkill takes each learnt
// skill out of them; the other way round, known skills would stay on offer. The skills are added
// with isInit true, which keeps the UI choice event quiet but still tells the battle logic about
// each one.
void BattleRunData::InitData(uint32_t levelID, const net::CSActorBattleData& data, uint64_t ownRoleId,
                             std::shared_ptr<BattleCore::PlayerCreateParam> createParam) {
  if (const auto* level = LevelCfgMgr::Instance().GetLevelCfg(levelID)) InitLevelRandomSkill(level->RandomSkiilPoolID);
  const uint64_t roleId = data.PlayerData.BaseData.RoleID;
  m_isMainPlayer = roleId == ownRoleId;
  m_roleID = roleId;
  m_createParam = std::move(createParam);
  m_heroLv = data.ActorLevel;
  m_exp = static_cast<uint32_t>(data.ActorExp);
  ReliveCnt = data.ReliveCnt;
  for (uint32_t skill : data.PlayerData.SkillList) AddSkill(skill, true);
  Gold = static_cast<uint32_t>(data.Gold);
}

namespace {

constexpr int32_t kEquipWeapon = 1;
constexpr int32_t kEquipCloth = 3;

// The item id is read only when IsEquip accepts what is worn at the position; otherwise the result
// is 0.
uint32_t WornEquipItem(const PlayerData& player, int32_t position) {
  const GoodsInfoPtr& worn = player.EquipData().GetEquippedEquipDataByPos(position);
  return GoodsInfo::IsEquip(worn.get()) ? worn->ItemID() : 0;
}

// The moves worn left and right fill the two martial-art slots, each with the skill of its current level.
void FillWornMoves(const PlayerData& player, BattleCore::PlayerCreateParam& param) {
  const net::WuXueInstallPos sides[] = {net::WuXueInstallPos::WUXUE_INSTALL_POS_LEFT,
                                        net::WuXueInstallPos::WUXUE_INSTALL_POS_RIGHT};
  // The slot number also indexes sides, so m_zhaoShiList must not have more than two slots. A side
  // with no move leaves its slot as it was created.
  for (size_t slot = 0; slot < param.m_zhaoShiList.size(); ++slot) {
    const WuXueInfo* move = player.WuXueData().GetCurEquipZhaoShiWuXueInfo(sides[slot]);
    if (!move) continue;
    BattleCore::ZhaoShiEntry& entry = param.m_zhaoShiList[slot];
    entry.m_id = static_cast<int32_t>(move->WuXueID());
    entry.m_level = static_cast<int32_t>(move->WuXueLevel());
    const WuXueLevelUpConfigData* level = move->WuXueLevelUpConfigData();
    // A move without level data keeps its id and level but gets skill 0.
    entry.m_skillID = level ? static_cast<uint32_t>(level->SkillID()) : 0;
  }
}

}  // namespace

// Builds the parameters in a local object and stores them in the member at the end. The role's own
// level goes into playerLv, while the in-battle hero level starts at 1. The skill list and random
// pools are not touched.
bool BattleRunData::InitWithPlayerDataForClient() {
  const PlayerData* player = CurPlayerData();
  if (!player) return false;
  auto param = std::make_shared<BattleCore::PlayerCreateParam>();
  player->AttrData().GameAttrToBattleAttr(param->m_baseAttrData);
  m_isMainPlayer = true;
  m_heroLv = 1;
  m_exp = 0;
  m_roleID = player->roleid;
  param->roleId = player->roleid;
  param->bodyType = player->BodyType;
  param->ModelID = static_cast<uint32_t>(
      ParamConfigMgr::Instance().GetIntParam(static_cast<int32_t>(ResDef::FuncIdDef::FemaleDefaultBodyID)));
  param->weaponID = WornEquipItem(*player, kEquipWeapon);
  param->clothID = WornEquipItem(*player, kEquipCloth);
  param->playerLv = static_cast<int32_t>(player->Level());
  param->horse.Reset();
  param->equipSuitStar = 0;
  Gold = 0;
  // Needs MaxHP, so it must come after GameAttrToBattleAttr has filled the base attributes. The
  // role starts with full health and no MP.
  param->HP = param->m_baseAttrData.MaxHP;
  param->MP = BattleCore::FP::Zero;
  param->AutoReliveNum = 0;
  param->NoDeathCount = 0;
  param->Shield = 0;
  ReliveCnt = 0;
  FillWornMoves(*player, *param);
  // The battle's screen is the part of it that the HUD leaves open.
  const BattleScreenBand band = BattleScreenFrame::CurrentBand();
  param->ScreenData.m_screenWidth = band.width;
  param->ScreenData.m_screenHeight = band.height;
  m_createParam = std::move(param);
  return true;
}

// Takes only the role id from the record; level, experience, gold and skills keep the values they
// had.
void BattleRunData::InitDataForVisit(const net::CSBattleLevelPlayData& data,
                                     std::shared_ptr<BattleCore::PlayerCreateParam> createParam) {
  m_isMainPlayer = false;
  m_roleID = data.BaseData.RoleID;
  m_createParam = std::move(createParam);
}

// Both lists are cleared before the lookup, so an unknown pool leaves them empty. The level-up
// list is the part of the pool with a nonzero weight: rows weighted 10, 0 and 5 put three ids in
// the first list and two in the second.
void BattleRunData::InitLevelRandomSkill(uint32_t poolID) {
  m_randomSkillList.clear();
  m_levelUpSkillList.clear();
  const auto* pool = SkillConfigMgr::Instance().GetRandomSkillConfigById(poolID);
  if (!pool) return;
  for (const auto* row : *pool) {
    m_randomSkillList.push_back(row->RandomSkillLibraryId);
    if (row->LevelUpRandomWeight != 0) m_levelUpSkillList.push_back(row->RandomSkillLibraryId);
  }
}

// Learning a skill twice keeps one entry in m_skillList, but the events are sent again. The UI
// event goes out before the lists change and the logic event after, so a logic handler sees the
// skill as learnt.
void BattleRunData::AddSkill(uint32_t skill, bool isInit) {
  if (m_isMainPlayer && !isInit) {
    if (auto* ui = GameEvent::Get<IBattleUI>()) ui->ChooseRandomSkillId(static_cast<int32_t>(skill));
  }
  if (std::find(m_skillList.begin(), m_skillList.end(), skill) == m_skillList.end()) m_skillList.push_back(skill);
  std::erase(m_randomSkillList, static_cast<int32_t>(skill));
  std::erase(m_levelUpSkillList, static_cast<int32_t>(skill));
  if (auto* logic = GameEvent::Get<IBattleLogic>()) logic->PlayerLearnSkill(static_cast<int32_t>(skill));
}

// The skill doesn't return to the random pools that AddSkill took it from. The logic event is sent
// even if the skill wasn't in the list.
void BattleRunData::RemoveSkill(uint32_t skill) {
  std::erase(m_skillList, skill);
  if (auto* logic = GameEvent::Get<IBattleLogic>()) logic->PlayerRmvSkill(static_cast<int32_t>(skill));
}

// The pointer leads into the shared creation parameters and is writable although the method is
// const. It is null until an initialiser has stored them.
BattleCore::ActorAttrData* BattleRunData::GetInitAttr() const {
  return m_createParam ? &m_createParam->m_baseAttrData : nullptr;
}

void BattleRunData::SetAttrKvData(const net::CSNotifyLevelAttrKvDataEntry& entry) {
  BattleCore::ActorAttrData* attr = GetInitAttr();
  if (!attr) return;
  for (const auto& item : entry.AttrItem) {
    if (item.AttrID == kAttrMaxMp) {
      attr->MaxMP = BattleCore::FP(item.Value);
    } else if (item.AttrID == kAttrMaxHp) {
      attr->MaxHP = static_cast<int32_t>(item.Value);
    }
  }
}

// The event is built from the old level and experience, so the members are overwritten last. Going
// from level 3 with 40 experience to level 5 with 10 sends OldLv 3, Count 2, BeginVal 40 and
// TargetVal 10.
void BattleRunData::OnLevelResult(int32_t level, uint32_t exp) {
  if (m_isMainPlayer) {
    AddExpParam param;
    param.OldLv = m_heroLv;
    param.Count = level - m_heroLv;
    param.BeginVal = static_cast<int32_t>(m_exp);
    param.TargetVal = static_cast<int32_t>(exp);
    if (auto* ui = GameEvent::Get<IBattleUI>()) ui->OnInsideExpChange(param);
  }
  m_heroLv = level;
  m_exp = exp;
}

// The loop runs to the end on purpose of letting a later entry replace an earlier match. Each miss
// builds and sends an exception report listing the known roles, so this is not a cheap way to test
// whether a role exists.
BattleRunData* BattleRunDataList::GetRunData(uint64_t roleID) const {
  const uint64_t wanted = roleID == 0 ? m_ownRoleId : roleID;
  BattleRunData* found = nullptr;
  for (const auto& run : m_list) {
    if (run->m_roleID == wanted) found = run.get();
  }
  if (found) return found;
  std::string message = lumo::Format("role info:{0}, {1}. ", wanted, m_ownRoleId);
  for (const auto& run : m_list) message += lumo::Format("exist roleid:{0} ", run->m_roleID);
  if (ILevelBattleHost* host = GetLevelBattleHost()) message += host->RunDataDiagnostics();
  ZCrashReport::ReportException("can find run data", message, "");
  return nullptr;
}

void BattleRunDataList::SetAttrKvData(const net::CSNotifyLevelAttrKvData& push) {
  ILevelBattleHost* host = GetLevelBattleHost();
  for (const auto& entry : push.PlayerData) {
    BattleRunData* run = GetRunData(entry.RoleID);
    if (!run) {
      ZLogger::EditorFatal("找不到{0}的关卡数据", entry.RoleID);
      // One unknown role doesn't stop the push; the remaining entries are still applied.
      continue;
    }
    // Comes before the host calls, since SyncPlayerAttr is handed this entry and should find the
    // new maximums in it. Without a host the entry is still updated.
    run->SetAttrKvData(entry);
    if (!host) continue;
    if (entry.AttrItemNum() != 0) host->SyncPlayerAttr(entry.RoleID, *run);
    const auto& data = entry.ActorRunData;
    // All four values at zero means there is nothing to sync. One nonzero value sends all four: a
    // push with only Shield 50 also passes Hp 0.
    if (data.AutoReliveNum != 0 || data.Hp != 0 || data.NoDeathCount != 0 || data.Shield != 0)
      host->SyncPlayerData(entry.RoleID, data.Hp, data.AutoReliveNum, data.NoDeathCount, data.Shield);
  }
}

void BattleRunDataList::LearnSkill(uint64_t roleId, const net::CSNotifyLearnSkill& push) {
  BattleRunData* run = GetRunData(roleId);
  if (!run) return;
  ILevelBattleHost* host = GetLevelBattleHost();
  for (int32_t skill : push.SkillList) {
    run->AddSkill(static_cast<uint32_t>(skill), false);
    if (host) host->SyncPlayerSkill(roleId, static_cast<uint32_t>(skill));
  }
}

// Unlike the overload for the server push, this one changes the run data and raises the events but
// doesn't call the host.
void BattleRunDataList::LearnSkill(uint64_t roleId, const std::vector<uint32_t>& skills) {
  if (BattleRunData* run = GetRunData(roleId)) {
    for (uint32_t skill : skills) run->AddSkill(skill, false);
  }
}

void BattleRunDataList::RemoveLearnSkill(uint64_t roleId, const std::vector<uint32_t>& skills) {
  if (BattleRunData* run = GetRunData(roleId)) {
    for (uint32_t skill : skills) run->RemoveSkill(skill);
  }
}

// With MaxReliveCount 3 and one relive used, 2 are left. A null level or a missing own entry gives
// 0, which makes CanRelive false.
int32_t BattleRunDataList::GetLeftReliveCnt(const ResDef::LevelBaseConfig* level) const {
  const BattleRunData* own = GetRunData(0);
  if (!own || !level) return 0;
  return static_cast<int32_t>(level->MaxReliveCount) - own->ReliveCnt;
}

bool BattleRunDataList::CanRelive(const ResDef::LevelBaseConfig* level) const { return GetLeftReliveCnt(level) > 0; }

int32_t BattleRunDataList::GetReliveCnt() const {
  const BattleRunData* own = GetRunData(0);
  return own ? own->ReliveCnt : 0;
}

void BattleRunDataList::AddRelive() {
  if (BattleRunData* own = GetRunData(0)) own->ReliveCnt += 1;
}

// Gives 0 when the own entry is missing, and GetRunData reports that miss.
int32_t BattleRunDataList::GetUseRerandSkillCount() const {
  const BattleRunData* own = GetRunData(0);
  return own ? own->m_useRandSkillNum : 0;
}

}  // namespace LumoGame
