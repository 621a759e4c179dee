/*
 * Translates level start parameters between the network message records and the kernel's own
 * structs, in both directions. On the way in, CreateBattleParam builds a new StartLevelParam,
 * converts each player it accepts through the file-local FromCs helpers, and adds a parameter
 * block for each mode flagged in the message. On the way out, the ToCs methods fill one record
 * apiece, and those with lists return false when a list exceeds the record's capacity. Ratios
 * change between float and the kernel's fixed-point FP at this boundary. Nothing is kept between
 * calls.
 */
#include "GameLogic/combat/battle/core/BattleHelper.h"

#include "BattleCore/actors/PlayerCreateParam.h"
#include "BattleCore/kernel/BattleRuntimeCheckSnap.h"
#include "BattleCore/levels/config/LevelModeParams.h"
#include "GameLogic/combat/battle/core/BattleAttrUtil.h"
#include "GameLogic/framework/core/ZLogger.h"

namespace LumoGame {

using namespace BattleCore;

namespace {

// The first `count` entries of a list, never more than it holds.
template <class List>
size_t FirstOf(const List& list, int64_t count) {
  // Must come before the cast below: a negative count turned into size_t would become huge and
  // select the whole list.
  if (count <= 0) return 0;
  // A list of 3 with count 5 gives 3, with count 2 gives 2, so callers can index up to the result
  // without another bounds check.
  return std::min(list.size(), static_cast<size_t>(count));
}

// Capacities of the message records' arrays.
constexpr size_t kWorldBossSkillCap = 20;
constexpr size_t kWuGuanUnitCap = 6;
constexpr size_t kGrottoBuffCap = 10;
constexpr size_t kGrottoSkillCap = 10;
constexpr size_t kGodTreeSkillCap = 4;
constexpr size_t kGodTreeShenJiCap = 4;

// Merges two records: identity, looks and level come from base, while the state that changes
// during a run (HP, MP, shield, revives) comes from run.
void BaseFromCs(PlayerCreateParam& p, const net::CSLevelActorBaseData& base, const net::CSLevelActorRunData& run) {
  p.roleId = base.RoleID;
  p.roleName = base.RoleName;
  p.bodyType = base.BodyType;
  p.weaponID = base.WeaponID;
  p.clothID = base.ClothID;
  p.ModelID = base.ModelID;
  p.equipSuitStar = base.EquipSuitStarLv;
  BattleHelper::CSHorseToPlayerHorse(base.Horse, p.horse);
  p.playerLv = base.PlayerLevel;
  p.playerFightValue = base.PlayerFightValue;
  p.WorldID = base.WorldID;
  p.Head = base.Head;
  p.HeadSex = base.HeadSex;
  p.HeadURL = base.HeadURL;
  p.HeadFrame = base.HeadFrame;
  p.AutoReliveNum = run.AutoReliveNum;
  p.Shield = run.Shield;
  p.NoDeathCount = run.NoDeathCount;
  p.HP = run.Hp;
  // Mp travels as the raw bits of the fixed-point value, so it is restored without scaling;
  // converting it as an ordinary number would change its size.
  p.MP = FP::FromRaw(run.Mp);
  p.wingData.WingID = base.WingData.WingID;
  p.wingData.FashionStar = base.WingData.FashionStar;
  p.TotalUseZhaoShiNum = run.ZhaoShiTotalUseCount;
}

// Fills two lists: the total list goes in through AddZhaoShiData without regard to position, and
// the equipped moves go into m_zhaoShiList by slot.
void ZhaoShiFromCs(PlayerCreateParam& p, const net::CSLevelActorBaseData& base) {
  for (const net::ZhaoShiSkillEntry& e : base.ZhaoShiTotalList) p.AddZhaoShiData(e.ZhaoShiID, e.Level, e.SkillID);
  for (size_t i = 0; i < base.ZhaoShiSkillList.size(); ++i) {
    const net::ZhaoShiSkillEntry& e = base.ZhaoShiSkillList[i];
    // Pos counts from 1 and must fit the list's existing size, as this code does not grow it. An
    // entry outside that range, such as Pos 0, is logged and skipped while the rest still load.
    if (e.Pos < 1 || e.Pos > static_cast<int32_t>(p.m_zhaoShiList.size())) {
      ZLogger::EditorFatal("invalid zhaoshi data {0} {1} {2}", static_cast<int32_t>(i), e.Pos, e.ZhaoShiID);
      continue;
    }
    // Pos 3 lands at index 2. If two entries name the same Pos, the later one replaces the
    // earlier.
    p.m_zhaoShiList[e.Pos - 1] = {e.ZhaoShiID, e.Level, static_cast<uint32_t>(e.SkillID)};
  }
}

// Each pet gets its own shared PetCreateParam, with its attributes converted before it is added to
// the player.
void CompanionsFromCs(PlayerCreateParam& p, const net::CSLevelActorBaseData& base) {
  for (const net::CSBattlePetEntry& e : base.PetData) {
    auto pet = std::make_shared<PetCreateParam>();
    pet->m_petID = e.PetID;
    pet->m_level = e.Level;
    pet->m_quality = e.Quality;
    pet->m_huanHuaId = e.HuanHuaID;
    BattleAttrUtil::CSAttrToBattleAttr(e.AttrData, pet->m_attrData);
    p.AddPetParam(pet);
  }
  for (const net::CSBattleFaBaoEntry& e : base.FaBaoList)
    p.AddFabaoData(e.FaBaoID, e.Star, e.Quality, e.ResonanceID, e.ResonanceStar);
}

// Works in two passes that must stay in this order: the base record creates the entries, then the
// run record looks them up by type and adds its counts to them.
void BianShenFromCs(PlayerCreateParam& p, const net::CSLevelActorBaseData& base, const net::CSLevelActorRunData& run) {
  for (const net::CSBianShenBaseEntry& e : base.BianShenList) {
    auto entry = std::make_shared<BianShenEntry>();
    entry->m_bianShenType = e.BianShenType;
    entry->m_bianShenStarLv = e.StarLevel;
    // Stays false unless the run record below has an entry of the same type.
    entry->m_isFighting = false;
    for (uint32_t id : e.BianShenSkillList)
      if (id != 0) entry->AddSkillId(id);
    p.AddBianShenData(entry);
  }
  for (const net::CSBianShenDataEntry& e : run.BianShenList) {
    BianShenEntry* entry = p.GetBianShenEntry(e.BianShenType);
    // A run entry whose type the lookup does not find is skipped; no entry is created from run
    // data alone.
    if (!entry) continue;
    entry->m_leftBianShenCount = e.LeftBianShenCount;
    entry->m_addBianShenCount = e.AddBianShenCount;
    entry->m_isFighting = true;
  }
  for (uint32_t id : run.BianShenSkillList)
    if (id != 0) p.AddBianShenLearnSkillId(id);
}

// Writes into the player's embedded ShadowData, so both lists are cleared first and hold just what
// this message brings.
void SpiritFromCs(PlayerCreateParam& p, const net::CSLevelActorSpiritData& spirit) {
  ShadowPlayerData& shadow = p.ShadowData;
  shadow.IsWear = spirit.IsWear != 0;
  shadow.CurShadowEntry.SpiritID = spirit.Spirit.SpiritID;
  shadow.CurShadowEntry.SpiritLevel = spirit.Spirit.Level;
  shadow.CurShadowEntry.StarLevel = spirit.Spirit.StarLevel;
  BattleAttrUtil::CSAttrToBattleAttr(spirit.Spirit.AttrData, shadow.CurShadowEntry.m_attrData);
  shadow.SkillList.clear();
  // Zero ids are dropped, so the result can be shorter than the message list and positions need
  // not match: ids 5, 0, 8 become 5, 8.
  for (const net::CSLevelSpiritSkillEntry& e : spirit.SkillList)
    if (e.SkillID != 0) shadow.SkillList.push_back({e.SkillID, e.Level});
  shadow.FormatIdList.clear();
  for (int32_t id : spirit.FormatIdList)
    if (id != 0) shadow.FormatIdList.push_back(id);
}

// Replaces the player's summon list. Each element is completed locally, skills and attributes
// included, and then moved into the list.
void SummonFromCs(PlayerCreateParam& p, const net::CSLevelSummonData& cs) {
  p.summonData.StoveLevel = cs.StoveLevel;
  p.summonData.m_elemDatas.clear();
  for (const net::CSLevelSummonElemData& e : cs.FightList) {
    PlayerSummonElemData elem;
    elem.AwakeLevel = e.AwakeLevel;
    elem.AwakeType = e.AwakeType;
    elem.SummonID = e.SummonID;
    elem.SummonLevel = e.SummonLevel;
    for (const net::CSLevelSummonSkillEntry& s : e.SkillList)
      elem.SummonSkillElemDatas.push_back({s.SkillType, s.Level});
    BattleAttrUtil::CSAttrToBattleAttr(e.AttrData, elem.AttrData);
    p.summonData.m_elemDatas.push_back(std::move(elem));
  }
}

// Copies what the other helpers leave: summon progress, base attributes, screen size, skill
// groups, world boss picks, title and god tree data. Several of these are appended, so the player
// is expected to be newly made.
void RestFromCs(PlayerCreateParam& p, const net::CSBattleLevelPlayData& cs) {
  const net::CSLevelActorBaseData& base = cs.BaseData;
  const net::CSLevelActorRunData& run = cs.ActorRunData;
  p.m_curSummonUseIndex = run.SummonUseIndex;
  p.m_curSummonUseTime = run.SummonUseTime;
  p.m_curSummonFightTime = run.SummonFightTime;
  BattleAttrUtil::CSAttrToBattleAttr(cs.AttrData, p.m_baseAttrData);
  p.ScreenData.m_screenWidth = base.ScreenData.Width;
  p.ScreenData.m_screenHeight = base.ScreenData.Height;
  p.SkillGroupList.assign(base.SkillGroupList.begin(), base.SkillGroupList.end());
  for (const net::CSWorldBossSkillEntry& e : cs.WorldBossSkillData.WorldBossSkillList)
    p.WorldBossSelectSkillList.push_back({static_cast<int32_t>(e.SkillID), e.SkillLevel});
  for (const net::CSLevelShenJiEntry& e : base.ShenJiData.ShenJiList)
    p.AddShenJiEntity({e.ShenJiID, e.Level, e.StarLevel, e.RefitID, e.RefitStarLevel});
  p.TitleID = base.TitleID;
  BattleHelper::GodTreePlayerDataFromCs(p.GodTreeData, cs.GodTreePlayerData);
}

}  // namespace

// Returns a new parameter object shared with the caller; the message is only read. Player order
// follows the message, and players are added before the mode blocks.
std::shared_ptr<StartLevelParam> BattleHelper::CreateBattleParam(const net::CSBattleLevelStartParam& cs) {
  auto start = std::make_shared<StartLevelParam>();
  start->LevelType = static_cast<LevelLogicType>(cs.BattleType);
  start->m_levelID = cs.LevelID;
  // Just the value 1 turns this on; any other value, even a nonzero one, leaves it off.
  start->m_isAutoFinish = cs.IsAutoFin == 1;
  ZLogger::Assert(cs.PlayerCount() > 0);
  // Players beyond kMaxPlayers are left out without an error. With a limit of N and N + 1 entries,
  // the last entry is ignored.
  const size_t players = std::min(cs.PlayerData.size(), static_cast<size_t>(kMaxPlayers));
  for (size_t i = 0; i < players; ++i)
    start->AddPlayerCreateParam(GetPlayerCreateParamFromCSPlayerData(cs.PlayerData[i]));
  // Each mode block is allocated only when its flag is set. The new object is stored in start
  // first and then filled through the reference, so start owns it from the beginning.
  if (cs.HasWuJing) WuJingParamFromCs(*(start->m_WuJingParam = std::make_shared<WuJingParam>()), cs.WuJingData);
  if (cs.HasWorldBoss)
    WorldBossParamFromCs(*(start->m_worldBossParam = std::make_shared<WorldBossParam>()), cs.WorldBossData);
  if (cs.HasWuGuan)
    WuGuanZhengBaParamFromCs(*(start->m_wuGuanZhengBaParam = std::make_shared<WuGuanZhengBaParam>()), cs.WuGuanData);
  if (cs.HasMysticalGrotto)
    MysticalGrottoParamFromCs(*(start->m_mysticalGrottoCsParam = std::make_shared<MysticalGrottoCsParam>()),
                              cs.MysticalGrottoData);
  return start;
}

// Runs the helpers on a newly made object, which matters because several of them append to lists
// instead of replacing them.
std::shared_ptr<PlayerCreateParam> BattleHelper::GetPlayerCreateParamFromCSPlayerData(
    const net::CSBattleLevelPlayData& cs) {
  auto p = std::make_shared<PlayerCreateParam>();
  const net::CSLevelActorBaseData& base = cs.BaseData;
  const net::CSLevelActorRunData& run = cs.ActorRunData;
  BaseFromCs(*p, base, run);
  ZhaoShiFromCs(*p, base);
  // These ids are passed on unfiltered, unlike the five-element skills below, where 0 is skipped.
  for (uint32_t id : cs.SkillList) p->AddSkill(id);
  CompanionsFromCs(*p, base);
  BianShenFromCs(*p, base, run);
  p->TianGongData.CurTianGongEntry.TianGongID = base.TianGongData.CurTianGongData.TianGongID;
  SpiritFromCs(*p, base.SpiritData);
  for (uint32_t id : run.FiveElemActiveSkillList)
    if (id != 0) p->AddFiveElemLearnSkillId(id);
  SummonFromCs(*p, base.SummonData);
  RestFromCs(*p, cs);
  return p;
}

void BattleHelper::WuJingParamFromCs(WuJingParam& data, const net::CSBattleLevelWuJingData& cs) {
  data.BeginWave = cs.BeginWave;
  data.ReRandomSkillCount = cs.WJReRandSkillNum;
}

// Skills are appended while the count is taken from the message, so data should start with an
// empty skill list for the two to agree.
void BattleHelper::WorldBossParamFromCs(WorldBossParam& data, const net::CSBattleLevelWorldBossData& cs) {
  data.HpMaxRecordCnt = cs.HpMaxRecordCnt;
  data.HP = cs.HP;
  data.MaxHpMaxRecordCnt = cs.MaxHpMaxRecordCnt;
  data.MaxHP = cs.MaxHP;
  data.Damage = cs.Damage;
  data.DamageReduce = cs.DamageReduce;
  data.WorldBossBuyReRandSkillCnt = cs.WorldBossBuyReRandSkillCnt;
  data.WorldBossStartSkillCnt = cs.WorldBossStartSkillCnt;
  data.BattleTime = cs.BattleTime;
  data.WorldBossSkillCnt = cs.SkillCount();
  for (const net::CSBattleLevelWorldSkillEntry& e : cs.SkillList)
    data.WorldBossSkillList.push_back({e.SkillID, e.Level});
}

void BattleHelper::WuGuanZhengBaParamFromCs(WuGuanZhengBaParam& param, const net::CSBattleLevelWuGuanData& cs) {
  param.RivalRoleID = cs.RivalRoleID;
  param.BattleUnitNum = cs.BattleCnt();
  for (const net::CSWuGuanBattleUnitEntry& e : cs.BattleList)
    param.BattleUnitList.push_back({e.SlotID, e.SlotType, e.ID});
  // The message carries ratios as floats and the kernel computes in FP; WuGuanZhengBaParamToCs
  // makes the reverse conversion with AsFloat.
  param.AtkAddRatio = FP::FromFloat(cs.AtkAddRatio);
  param.HPAddRatio = FP::FromFloat(cs.HPAddRatio);
  param.ReduceDamageRatio = FP::FromFloat(cs.ReduceDamageRatio);
}

void BattleHelper::MysticalGrottoParamFromCs(MysticalGrottoCsParam& param,
                                             const net::CSBattleLevelMysticalGrottoData& cs) {
  param.Tier = cs.Tier;
  param.FightRatioID = cs.FightRatioID;
  param.WeaponLevel = cs.WeaponLevel;
  param.BuffCnt = cs.BuffCnt();
  // Sized in advance because the loop writes by index. A zero id keeps its place here instead of
  // being dropped: ids 7, 0, 9 stay 7, 0, 9.
  param.BuffList.assign(param.BuffCnt, 0);
  for (size_t i = 0; i < cs.BuffList.size(); ++i)
    if (cs.BuffList[i] != 0) param.BuffList[i] = cs.BuffList[i];
  param.SkillCnt = cs.SkillCnt();
  param.SkillList.assign(param.SkillCnt, {});
  for (size_t i = 0; i < cs.SkillList.size(); ++i)
    param.SkillList[i] = {cs.SkillList[i].SkillID, cs.SkillList[i].Level};
}

void BattleHelper::GodTreeParamFromCs(GodTreeParam& param, const net::CSBattleGodTreeData& cs) {
  param.HPRatio = FP::FromFloat(cs.HPRatio);
  param.AtkRatio = FP::FromFloat(cs.AtkRatio);
  param.ReduceDamageRatio = FP::FromFloat(cs.ReduceDamageRatio);
  param.ShenJiLibraryID = cs.ShenJiLibraryID;
  param.PlanID = cs.PlanID;
}

// Appends to both lists and raises both counters from their current values, so data must arrive
// empty with counters at 0; a second call on the same object would add the entries again.
void BattleHelper::GodTreePlayerDataFromCs(GodTreePlayerData& data, const net::CSBattleGodTreePlayerData& cs) {
  data.TeamIndex = cs.TeamIndex;
  for (const net::CSBattleSkillEntry& e : cs.SkillList) {
    data.SkillList.push_back({e.SkillID, e.Level});
    ++data.SkillCnt;
  }
  for (const net::CSBattleGodTreeShenJiEntry& e : cs.ShenJiList) {
    // The message supplies just the id; the entry's other fields keep the values it was
    // constructed with.
    ShenJiEntry entry;
    entry.ShenJiID = e.ShenJiID;
    data.ShenJiList.push_back(entry);
    ++data.ShenJiCnt;
  }
}

void BattleHelper::CSHorseToPlayerHorse(const net::CSLevelActorHorseData& cs, PlayerHorseData& horse) {
  horse.HorseID = cs.HorseID;
  horse.FashionStar = cs.FashionStar;
}

// Has no list that could outgrow the record, so it reports success on every call; the bool matches
// the converters that can fail.
bool BattleHelper::WuJingParamToCs(const WuJingParam& data, net::CSBattleLevelWuJingData& cs) {
  cs.BeginWave = data.BeginWave;
  cs.WJReRandSkillNum = data.ReRandomSkillCount;
  return true;
}

// The plain fields are written before the capacity check, so after a false result cs is partly
// updated and should not be sent.
bool BattleHelper::WorldBossParamToCs(const WorldBossParam& data, net::CSBattleLevelWorldBossData& cs) {
  cs.HpMaxRecordCnt = data.HpMaxRecordCnt;
  cs.HP = data.HP;
  cs.MaxHpMaxRecordCnt = data.MaxHpMaxRecordCnt;
  cs.MaxHP = data.MaxHP;
  cs.Damage = data.Damage;
  cs.DamageReduce = data.DamageReduce;
  cs.WorldBossBuyReRandSkillCnt = data.WorldBossBuyReRandSkillCnt;
  cs.WorldBossStartSkillCnt = data.WorldBossStartSkillCnt;
  cs.BattleTime = data.BattleTime;
  // Takes the smaller of the stated count and the real list size. A count of 25 with 12 entries
  // gives 12, which then passes the limit of 20.
  const size_t n = FirstOf(data.WorldBossSkillList, data.WorldBossSkillCnt);
  if (n > kWorldBossSkillCap) return false;
  // Clearing first lets a reused record end up with this battle's skills alone.
  cs.SkillList.clear();
  for (size_t i = 0; i < n; ++i)
    cs.SkillList.push_back({data.WorldBossSkillList[i].SkillID, data.WorldBossSkillList[i].SkillLv});
  return true;
}

bool BattleHelper::WuGuanZhengBaParamToCs(const WuGuanZhengBaParam& param, net::CSBattleLevelWuGuanData& cs) {
  cs.RivalRoleID = param.RivalRoleID;
  const size_t n = FirstOf(param.BattleUnitList, param.BattleUnitNum);
  // Too many units fail the whole conversion instead of being cut short: 6 pass, 7 return false.
  if (n > kWuGuanUnitCap) return false;
  cs.BattleList.clear();
  for (size_t i = 0; i < n; ++i) {
    const WuGuanBattleUnitEntry& e = param.BattleUnitList[i];
    cs.BattleList.push_back({e.SlotID, e.SlotType, e.ID});
  }
  cs.AtkAddRatio = param.AtkAddRatio.AsFloat();
  cs.HPAddRatio = param.HPAddRatio.AsFloat();
  cs.ReduceDamageRatio = param.ReduceDamageRatio.AsFloat();
  return true;
}

// Both lists are measured before anything is written, so a false result leaves cs as the caller
// passed it.
bool BattleHelper::MysticalGrottoParamToCs(const MysticalGrottoCsParam& param,
                                           net::CSBattleLevelMysticalGrottoData& cs) {
  const size_t buffs = FirstOf(param.BuffList, param.BuffCnt);
  const size_t skills = FirstOf(param.SkillList, param.SkillCnt);
  if (buffs > kGrottoBuffCap || skills > kGrottoSkillCap) return false;
  cs.Tier = param.Tier;
  cs.FightRatioID = param.FightRatioID;
  cs.WeaponLevel = param.WeaponLevel;
  // The end iterator is valid because FirstOf never returns more than the list's size. Zero ids
  // are copied too, which keeps the positions that the FromCs direction preserves.
  cs.BuffList.assign(param.BuffList.begin(), param.BuffList.begin() + static_cast<ptrdiff_t>(buffs));
  cs.SkillList.clear();
  for (size_t i = 0; i < skills; ++i) cs.SkillList.push_back({param.SkillList[i].SkillID, param.SkillList[i].SkillLv});
  return true;
}

// Turns the fixed-point ratios back into floats for the message; with no list to check, it returns
// true on every call.
bool BattleHelper::GodTreeParamToCs(const GodTreeParam& param, net::CSBattleGodTreeData& cs) {
  cs.HPRatio = param.HPRatio.AsFloat();
  cs.AtkRatio = param.AtkRatio.AsFloat();
  cs.ReduceDamageRatio = param.ReduceDamageRatio.AsFloat();
  cs.ShenJiLibraryID = param.ShenJiLibraryID;
  cs.PlanID = param.PlanID;
  return true;
}

bool BattleHelper::GodTreePlayerDataToCs(const GodTreePlayerData& data, net::CSBattleGodTreePlayerData& cs) {
  const size_t skills = FirstOf(data.SkillList, data.SkillCnt);
  const size_t shenJi = FirstOf(data.ShenJiList, data.ShenJiCnt);
  // One oversized list is enough to refuse the record: 4 skills with 5 ShenJi entries returns
  // false, and cs is still untouched at this point.
  if (skills > kGodTreeSkillCap || shenJi > kGodTreeShenJiCap) return false;
  cs.TeamIndex = data.TeamIndex;
  cs.SkillList.clear();
  for (size_t i = 0; i < skills; ++i) cs.SkillList.push_back({data.SkillList[i].SkillID, data.SkillList[i].SkillLv});
  cs.ShenJiList.clear();
  // Only the id is sent, matching what GodTreePlayerDataFromCs reads back; the entry's other
  // fields do not survive a round trip.
  for (size_t i = 0; i < shenJi; ++i) cs.ShenJiList.push_back({data.ShenJiList[i].ShenJiID});
  return true;
}

// Mirror of CSHorseToPlayerHorse; a field added to one needs adding to the other, or it is lost on
// the way through the message.
void BattleHelper::PlayerHorseToCsHorse(const PlayerHorseData& horse, net::CSLevelActorHorseData& cs) {
  cs.HorseID = horse.HorseID;
  cs.FashionStar = horse.FashionStar;
}

}  // namespace LumoGame
