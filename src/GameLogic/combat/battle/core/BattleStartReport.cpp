// The kernel's start data, recorded input and result snapshot in the protocol's form, for the finish report,
// the battle record file and the shadow battle.

#include <algorithm>
#include <cmath>

#include "BattleCore/actors/PlayerCreateParam.h"
#include "BattleCore/kernel/Battle.h"
#include "BattleCore/kernel/BattleContext.h"
#include "BattleCore/kernel/InputCmdDataSet.h"
#include "BattleCore/levels/config/LevelModeParams.h"
#include "GameLogic/combat/battle/core/BattleAttrUtil.h"
#include "GameLogic/combat/battle/core/BattleCoreSys.h"
#include "GameLogic/combat/battle/core/BattleHelper.h"
#include "GameLogic/combat/battle/level/BattleCheck.h"
#include "GameLogic/framework/core/ZLogger.h"
#include "GameLogic/framework/platform/ZCrashReport.h"
#include "Support/Format.h"

namespace LumoGame {

using namespace BattleCore;

namespace {

// Capacities of the record arrays.
constexpr size_t kSkillCap = 100;
// Unlike the other capacities this one shortens its list instead of failing the conversion.
constexpr size_t kEquipBuffCap = 6;
constexpr size_t kZhaoShiSlotCap = 2;
constexpr size_t kPetCap = 2;
constexpr size_t kZhaoShiTotalCap = 128;
constexpr size_t kBianShenCap = 20;
constexpr size_t kBianShenSkillCap = 256;
constexpr size_t kFightingBianShenCap = 4;
constexpr size_t kFiveElemSkillCap = 50;
constexpr size_t kSpiritSkillCap = 20;
constexpr size_t kSpiritFormatCap = 10;
constexpr size_t kSummonCap = 10;
constexpr size_t kSummonSkillCap = 4;
constexpr size_t kSkillGroupCap = 32;
constexpr size_t kFaBaoCap = 4;
constexpr size_t kShenJiCap = 4;
constexpr size_t kReportedBossSkillCap = 50;
// In bytes, for the serialized input of the whole battle; the other capacities count entries.
constexpr size_t kInputDataCap = 204800;

// Fails a conversion whose list is longer than the record can carry.
class Capacity {
 public:
  // A size equal to the capacity still fits: 4 entries pass a capacity of 4, 5 do not. A failure
  // is remembered for Ok() and never reset, so callers may ignore the result when they only want
  // the verdict, or use it to skip the copy.
  bool Fits(size_t size, size_t capacity, const char* list) {
    if (size <= capacity) return true;
    ZLogger::Warning("battle start data: {0} holds {1} entries, the record {2}", list, size, capacity);
    m_ok = false;
    return false;
  }
  // For nested conversions that check their own lists and report only a bool.
  void Fail(const char* list) {
    ZLogger::Warning("battle start data: {0} does not fit its record", list);
    m_ok = false;
  }
  bool Ok() const { return m_ok; }

 private:
  bool m_ok = true;
};

// Splits one kernel record over two messages: identity and looks go to the base data, while values
// that change during a fight, such as HP, shield and relive counts, go to the run data.
void BaseToCs(const PlayerCreateParam& p, net::CSLevelActorBaseData& b, net::CSLevelActorRunData& r) {
  b.RoleID = p.roleId;
  b.RoleName = p.roleName;
  b.BodyType = static_cast<uint8_t>(p.bodyType);
  b.WeaponID = p.weaponID;
  b.ClothID = p.clothID;
  b.ModelID = p.ModelID;
  b.EquipSuitStarLv = p.equipSuitStar;
  BattleHelper::PlayerHorseToCsHorse(p.horse, b.Horse);
  b.PlayerLevel = p.playerLv;
  b.PlayerFightValue = p.playerFightValue;
  b.WorldID = p.WorldID;
  b.Head = p.Head;
  b.HeadSex = p.HeadSex;
  b.HeadURL = p.HeadURL;
  b.HeadFrame = p.HeadFrame;
  r.Hp = p.HP;
  // The raw number behind the kernel's MP type is sent, so no conversion to float can round it.
  r.Mp = p.MP.RawValue();
  r.AutoReliveNum = p.AutoReliveNum;
  r.Shield = p.Shield;
  r.NoDeathCount = p.NoDeathCount;
  b.WingData.WingID = p.wingData.WingID;
  b.WingData.FashionStar = p.wingData.FashionStar;
  r.ZhaoShiTotalUseCount = p.TotalUseZhaoShiNum;
}

// The position is the slot counted from 1 for an equipped entry, and 0 for an entry of the total
// list.
net::ZhaoShiSkillEntry ZhaoShiToCs(const ZhaoShiEntry& e, int32_t pos) {
  return {e.m_id, e.m_level, pos, static_cast<int32_t>(e.m_skillID)};
}

void ZhaoShiAndPetsToCs(const PlayerCreateParam& p, net::CSLevelActorBaseData& b, Capacity& cap) {
  b.ZhaoShiSkillList.clear();
  // Empty slots are left out, but the position keeps the original slot: with slot 0 empty and slot
  // 1 filled, the single entry sent has position 2.
  for (size_t slot = 0; slot < p.m_zhaoShiList.size(); ++slot)
    if (p.m_zhaoShiList[slot].m_id != 0)
      b.ZhaoShiSkillList.push_back(ZhaoShiToCs(p.m_zhaoShiList[slot], static_cast<int32_t>(slot) + 1));
  // Checked after filling, because only the non-empty slots count towards the capacity. An
  // overlong list therefore stays in the message, and the verdict fails.
  cap.Fits(b.ZhaoShiSkillList.size(), kZhaoShiSlotCap, "ZhaoShiSkillList");
  b.PetData.clear();
  // Here the size is checked first, so too many pets leave the list empty rather than partly
  // filled.
  if (cap.Fits(p.m_petList.size(), kPetCap, "PetData")) {
    for (const auto& pet : p.m_petList) {
      net::CSBattlePetEntry& e = b.PetData.emplace_back();
      e.PetID = pet->m_petID;
      e.Quality = pet->m_quality;
      e.Level = pet->m_level;
      e.HuanHuaID = pet->m_huanHuaId;
      BattleAttrUtil::BattleAttrToCSAttr(pet->m_attrData, e.AttrData);
    }
  }
  b.ZhaoShiTotalList.clear();
  for (const ZhaoShiEntry& e : p.m_allZhaoShiList)
    if (e.m_id != 0) b.ZhaoShiTotalList.push_back(ZhaoShiToCs(e, 0));
  cap.Fits(b.ZhaoShiTotalList.size(), kZhaoShiTotalCap, "ZhaoShiTotalList");
  // Extra buffs are dropped without a warning or a failure: of 8 entries the first 6 are sent.
  const size_t buffs = std::min(p.EquipBuffList.size(), kEquipBuffCap);
  b.EquipBuffList.assign(p.EquipBuffList.begin(), p.EquipBuffList.begin() + static_cast<ptrdiff_t>(buffs));
  b.FaBaoList.clear();
  if (cap.Fits(p.m_fabaoList.size(), kFaBaoCap, "FaBaoList"))
    for (const FaBaoEntry& e : p.m_fabaoList)
      b.FaBaoList.push_back({e.FaBaoID, e.Star, e.Quality, e.ResonanceID, e.ResonanceStar});
}

// The base data receives every entry with a type, together with its skills; the run data receives
// the fighting entries with their left and added counts, and the learnt skills.
void BianShenToCs(const PlayerCreateParam& p, net::CSLevelActorBaseData& b, net::CSLevelActorRunData& r,
                  Capacity& cap) {
  b.BianShenList.clear();
  for (const auto& entry : p.m_allBianShenList) {
    if (entry->m_bianShenType == 0) continue;
    net::CSBianShenBaseEntry& e = b.BianShenList.emplace_back();
    e.BianShenType = entry->m_bianShenType;
    e.StarLevel = entry->m_bianShenStarLv;
    // An entry whose skill list is too long stays in the message without skills, and the whole
    // conversion is marked as failed.
    if (cap.Fits(entry->m_allSkillIdList.size(), kBianShenSkillCap, "BianShenSkillList"))
      e.BianShenSkillList = entry->m_allSkillIdList;
  }
  cap.Fits(b.BianShenList.size(), kBianShenCap, "BianShenList");
  r.BianShenList.clear();
  for (const auto& entry : p.GetFightingBianShenData())
    r.BianShenList.push_back({entry->m_bianShenType, entry->m_leftBianShenCount, entry->m_addBianShenCount});
  cap.Fits(r.BianShenList.size(), kFightingBianShenCap, "fighting BianShenList");
  if (cap.Fits(p.m_learnBianShenSkillIdList.size(), kBianShenSkillCap, "learnt BianShenSkillList"))
    r.BianShenSkillList = p.m_learnBianShenSkillIdList;
}

// Ids of 0 mark empty places in the skill and format lists. They are skipped before counting, so
// only used places are held against the capacities.
void SpiritToCs(const PlayerCreateParam& p, net::CSLevelActorBaseData& b, net::CSLevelActorRunData& r, Capacity& cap) {
  const ShadowPlayerData& shadow = p.ShadowData;
  net::CSLevelActorSpiritData& s = b.SpiritData;
  s.IsWear = shadow.IsWear ? 1 : 0;
  s.Spirit.SpiritID = shadow.CurShadowEntry.SpiritID;
  s.Spirit.Level = shadow.CurShadowEntry.SpiritLevel;
  s.Spirit.StarLevel = shadow.CurShadowEntry.StarLevel;
  BattleAttrUtil::BattleAttrToCSAttr(shadow.CurShadowEntry.m_attrData, s.Spirit.AttrData);
  s.SkillList.clear();
  for (const ShadowSkillEntry& e : shadow.SkillList)
    if (e.SkillID != 0) s.SkillList.push_back({e.SkillID, e.SkillLevel});
  cap.Fits(s.SkillList.size(), kSpiritSkillCap, "spirit SkillList");
  s.FormatIdList.clear();
  for (int32_t id : shadow.FormatIdList)
    if (id != 0) s.FormatIdList.push_back(id);
  cap.Fits(s.FormatIdList.size(), kSpiritFormatCap, "spirit FormatIdList");
  if (cap.Fits(p.m_activeFiveElemSkillIdList.size(), kFiveElemSkillCap, "FiveElemActiveSkillList"))
    r.FiveElemActiveSkillList = p.m_activeFiveElemSkillIdList;
  b.TianGongData.CurTianGongData.TianGongID = p.TianGongData.CurTianGongEntry.TianGongID;
}

// Converts what is left after the other player steps. Each list is cleared or replaced only as a
// whole, so one that is too long never arrives cut off.
void RestToCs(const PlayerCreateParam& p, net::CSBattleLevelPlayData& d, Capacity& cap) {
  net::CSLevelActorBaseData& b = d.BaseData;
  net::CSLevelActorRunData& r = d.ActorRunData;
  r.SummonUseIndex = p.m_curSummonUseIndex;
  r.SummonUseTime = p.m_curSummonUseTime;
  r.SummonFightTime = p.m_curSummonFightTime;
  b.ScreenData.Width = p.ScreenData.m_screenWidth;
  b.ScreenData.Height = p.ScreenData.m_screenHeight;
  b.TitleID = p.TitleID;
  if (cap.Fits(p.SkillGroupList.size(), kSkillGroupCap, "SkillGroupList")) b.SkillGroupList = p.SkillGroupList;
  BattleAttrUtil::BattleAttrToCSAttr(p.m_baseAttrData, d.AttrData);
  d.WorldBossSkillData.WorldBossSkillList.clear();
  if (cap.Fits(p.WorldBossSelectSkillList.size(), kReportedBossSkillCap, "WorldBossSkillList"))
    for (const LevelBoxSkillData& e : p.WorldBossSelectSkillList)
      d.WorldBossSkillData.WorldBossSkillList.push_back({static_cast<uint32_t>(e.SkillID), e.SkillLv});
  b.ShenJiData.ShenJiList.clear();
  if (cap.Fits(p.m_allShenJiList.size(), kShenJiCap, "ShenJiList"))
    for (const ShenJiEntry& e : p.m_allShenJiList)
      b.ShenJiData.ShenJiList.push_back(
          {e.ShenJiID, e.StrongLv, e.StageLv, e.RefitID, static_cast<uint8_t>(e.RefitStarLv)});
  // The nested conversion has its own size checks, so its false is passed on to the shared
  // verdict.
  if (!BattleHelper::GodTreePlayerDataToCs(p.GodTreeData, d.GodTreePlayerData)) cap.Fail("GodTreePlayerData");
}

// The player's steps, in the record's order; false when a list does not fit its record.
bool PlayerToCs(const PlayerCreateParam& p, net::CSBattleLevelPlayData& d) {
  // One instance is shared by all the steps below, so a single pass logs every list that is too
  // long instead of stopping at the first one.
  Capacity cap;
  BaseToCs(p, d.BaseData, d.ActorRunData);
  // This is the one check that ends the conversion early: above 100 skills only the base and run
  // data written so far are in the message. The cast to an unsigned type also turns a negative
  // count into a huge one, which is refused.
  const int32_t chosen = p.GetSelectSkillCnt();
  if (static_cast<size_t>(chosen) > kSkillCap) {
    ZLogger::EditorFatal("skill list is too larger: {0}", chosen);
    return false;
  }
  d.SkillList.assign(p.SelectSkillList.begin(), p.SelectSkillList.end());
  ZhaoShiAndPetsToCs(p, d.BaseData, cap);
  BianShenToCs(p, d.BaseData, d.ActorRunData, cap);
  SpiritToCs(p, d.BaseData, d.ActorRunData, cap);
  // The summon conversion returns nothing and checks no sizes, so its two list levels are measured
  // here, after the copy, against the kernel's own lists.
  BattleCoreSys::ConvertSummonInputParamToCsParam(p.summonData, d.BaseData.SummonData);
  cap.Fits(p.summonData.m_elemDatas.size(), kSummonCap, "summon FightList");
  for (const PlayerSummonElemData& e : p.summonData.m_elemDatas)
    cap.Fits(e.SummonSkillElemDatas.size(), kSummonSkillCap, "summon SkillList");
  RestToCs(p, d, cap);
  return cap.Ok();
}

// Each mode's flag is set to 1 when its record exists and is not touched otherwise. The caller has
// to pass a fresh message, or a flag from an earlier use would remain.
bool ModesToCs(const StartLevelParam& start, net::CSBattleLevelStartParam& cs) {
  bool ok = true;
  if (start.m_WuJingParam) {
    cs.HasWuJing = 1;
    // The compound assignment always evaluates its right side, so a mode is still converted after
    // an earlier one has failed.
    ok &= BattleHelper::WuJingParamToCs(*start.m_WuJingParam, cs.WuJingData);
  }
  if (start.m_worldBossParam) {
    cs.HasWorldBoss = 1;
    ok &= BattleHelper::WorldBossParamToCs(*start.m_worldBossParam, cs.WorldBossData);
  }
  if (start.m_wuGuanZhengBaParam) {
    cs.HasWuGuan = 1;
    ok &= BattleHelper::WuGuanZhengBaParamToCs(*start.m_wuGuanZhengBaParam, cs.WuGuanData);
  }
  if (start.m_mysticalGrottoCsParam) {
    cs.HasMysticalGrotto = 1;
    ok &= BattleHelper::MysticalGrottoParamToCs(*start.m_mysticalGrottoCsParam, cs.MysticalGrottoData);
  }
  if (start.m_godTreeParam) {
    cs.HasGodTree = 1;
    ok &= BattleHelper::GodTreeParamToCs(*start.m_godTreeParam, cs.GodTreeData);
  }
  if (!ok) ZLogger::Warning("battle start data: a mode record does not fit its message");
  return ok;
}

// Writes one player's part of the result snapshot. Like the start data, MP goes out as its raw
// number, whereas the hall ratios further down are converted to float.
void PlayerRunToCs(const BattlePlayRuntimeData& s, net::CSBattlePlayerRunData& d) {
  d.AutoReliveNum = s.m_autoReliveNum;
  d.TotalReliveNum = s.m_totalReliveNum;
  d.HP = s.m_HP;
  d.MP = s.m_MP.RawValue();
  d.RoleID = s.m_roleID;
  d.Damage = s.m_damage;
  d.MaxDamageCount = s.m_maxDamageCount;
  d.KillMonsterNum = s.m_killMonsterNum;
  d.WuJingData.Wave = s.m_wujinExtraData.Wave;
  d.WuJingData.WJReRandSkillNum = s.m_wujinExtraData.ReRandomSkillCount;
  d.WuJingData.CurBattleWaveCnt = s.m_wujinExtraData.CurLevelPlayerWaveCount;
  d.WorldBossSkillData.WorldBossSkillList.clear();
  for (const LevelBoxSkillData& e : s.m_worldBossExtraData.m_skillDatas)
    d.WorldBossSkillData.WorldBossSkillList.push_back({static_cast<uint32_t>(e.SkillID), e.SkillLv});
  const BattleWuGuanExtraData& hall = s.m_wuGuanExtraData;
  d.WuGuanData.RivalRoleID = hall.RivalRoleID;
  d.WuGuanData.BattleList.clear();
  // The loop is bounded by both the stated unit count and the real list size, and a null list
  // gives no entries. With a count of 5 and a list of 3, three units are sent.
  for (int32_t j = 0;
       hall.BattleUnitList && j < hall.BattleUnitNum && j < static_cast<int32_t>(hall.BattleUnitList->size()); ++j) {
    const WuGuanBattleUnitEntry& e = (*hall.BattleUnitList)[static_cast<size_t>(j)];
    d.WuGuanData.BattleList.push_back({e.SlotID, e.SlotType, e.ID});
  }
  d.WuGuanData.AtkAddRatio = hall.AtkAddRatio.AsFloat();
  d.WuGuanData.HPAddRatio = hall.HPAddRatio.AsFloat();
  d.WuGuanData.ReduceDamageRatio = hall.ReduceDamageRatio.AsFloat();
  d.XianDaoData.StageID = s.m_XianDaoXunDanExtraData.StageID;
  BattleCheck::SetStageBootyList(s, d.BootyAwardList);
}

}  // namespace

// The message is filled as far as possible even when the result is false, so a caller must look at
// the result before relying on it. Without a context the seed and frame rate keep the values the
// message came with.
bool BattleCoreSys::ConvertInputParamToCsParam(const StartLevelParam& start, net::CSBattleLevelStartParam& cs) const {
  cs.LevelID = start.m_levelID;
  if (m_context) {
    cs.RandomSeed = m_context->randomSeed;
    cs.Fps = m_context->fps;
  }
  cs.IsAutoFin = start.m_isAutoFinish ? 1 : 0;
  cs.BattleType = static_cast<int32_t>(start.LevelType);
  // Players beyond the sixth are left out, and this alone does not make the result false.
  const int32_t players = std::min(start.GetPlayerCnt(), BattleHelper::kMaxPlayers);
  // Every player starts from an empty message, so nothing from an earlier use of cs can show
  // through a step that skips a list.
  cs.PlayerData.assign(static_cast<size_t>(players), {});
  bool ok = true;
  for (int32_t i = 0; i < players; ++i)
    ok &= PlayerToCs(*start.GetPlayerParam(i), cs.PlayerData[static_cast<size_t>(i)]);
  ok &= ModesToCs(start, cs);
  return ok;
}

// Replaces the fight list, one message per summon with its attributes and skills. Sizes are not
// checked here; PlayerToCs does that for the start data.
void BattleCoreSys::ConvertSummonInputParamToCsParam(const PlayerSummonData& data, net::CSLevelSummonData& cs) {
  cs.StoveLevel = data.StoveLevel;
  cs.FightList.clear();
  for (const PlayerSummonElemData& e : data.m_elemDatas) {
    net::CSLevelSummonElemData& d = cs.FightList.emplace_back();
    d.SummonID = e.SummonID;
    d.SummonLevel = e.SummonLevel;
    d.AwakeType = e.AwakeType;
    d.AwakeLevel = e.AwakeLevel;
    BattleAttrUtil::BattleAttrToCSAttr(e.AttrData, d.AttrData);
    for (const PlayerSummonSkillElemData& s : e.SummonSkillElemDatas) d.SkillList.push_back({s.SkillType, s.Level});
  }
}

// False means either that there is no battle with start data, in which case the message is
// untouched, or that some list did not fit.
bool BattleCoreSys::FillCsInputData(net::CSBattleLevelStartParam& csParam) const {
  if (!m_currBattle || !m_currStartParam) return false;
  return ConvertInputParamToCsParam(*m_currStartParam, csParam);
}

// Fills the outputs in order: start data, serialized input, then the result snapshot. The first
// failure returns false and leaves the earlier outputs filled and the later ones as they were; the
// move frame count is reset to 0 before anything can fail.
bool BattleCoreSys::FillCSLevelStartParam(net::CSBattleLevelStartParam& csParam, net::CSBattlePackData& csInputData,
                                          net::CSBattlePlayerRunCheckData& checkData, int32_t& totalMoveFrame) const {
  totalMoveFrame = 0;
  if (!m_currBattle || !m_currStartParam) {
    ZLogger::Warning("battle report: no battle (battle {0}, start data {1})", m_currBattle != nullptr,
                     m_currStartParam != nullptr);
    return false;
  }
  if (!ConvertInputParamToCsParam(*m_currStartParam, csParam)) {
    ZLogger::Warning("battle report: the start data does not fit its message");
    return false;
  }
  InputCmdDataSet& input = m_currBattle->InputSet();
  const int32_t maxCount = InputCmdDataSet::GetMaxFrameCmdCnt();
  const std::vector<int32_t> counts = input.GetFrameDataCnt();
  for (size_t i = 0; i < counts.size(); ++i) {
    // An early warning, not a failure: with a maximum of 1000 commands, a count of 950 or more is
    // reported and the conversion carries on.
    if (static_cast<double>(counts[i]) < 0.95 * maxCount) continue;
    ZCrashReport::ReportException(
        "BattleInputDataCnt warning: ",
        lumo::Format("idx:{0}, current OtherFrameCnt: {1}, maxCnt: {2}, battleTime: {3}, levelId:{4}",
                     static_cast<int32_t>(i), counts[i], maxCount, m_currBattle->TimeFloat(),
                     m_currStartParam->m_levelID),
        ZLogger::StackTrace());
  }
  PbWriteBuf writer(kInputDataCap);
  // The serialization also produces the move frame count, so both come from the same pass over the
  // input.
  if (!input.ToSerilizeData(writer, totalMoveFrame)) return false;
  auto used = writer.used();
  csInputData.Data.assign(used.begin(), used.end());
  const BattleRuntimeCheckSnap& snap = m_currBattle->GetCurrSnap();
  checkData.MonsterCount = snap.m_monsterCount;
  // The snapshot holds its players in a fixed array, so the count is limited to that array's size
  // before it is used as an index bound; a negative count gives no players.
  const int32_t players = std::clamp(snap.m_playerCount, 0, BattleRuntimeCheckSnap::kMaxPlayers);
  checkData.PlayerRunData.assign(static_cast<size_t>(players), {});
  for (int32_t i = 0; i < players; ++i)
    PlayerRunToCs(snap.m_playerData[static_cast<size_t>(i)], checkData.PlayerRunData[static_cast<size_t>(i)]);
  return true;
}

}  // namespace LumoGame
