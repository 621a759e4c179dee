/*
 * Takes the server's pushes for the logged-in role, copies them into plain fields or hands them to
 * the part objects it owns, and raises change events for the windows. UpdateRoleBaseData is the
 * main path: it runs the level, wallet, fight value and head helpers in a fixed order, and most of
 * them compare with the stored value first, so that an unchanged push stays quiet. Fields are
 * written before their event goes out, because listeners read the new state back from here. Bag,
 * equipment and chapter queries are forwarded to the parts, while GetMoney gathers currencies from
 * this object and from other modules' managers.
 */
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/modes/grotto/MysticalGrottoDataMgr.h"
#include "GameLogic/modes/worldboss/WorldBossDataMgr.h"

#include <algorithm>

#include "BattleCore/actors/ActorAttr.h"
#include "GameLogic/activities/greatadventure/GreatAdventureDataMgr.h"
#include "GameLogic/combat/battle/actor/GameActorAttrData.h"
#include "GameLogic/combat/battle/level/LevelCfgMgr.h"
#include "GameLogic/commerce/welfare/monthcard/SuperMonthCardDataMgr.h"
#include "GameLogic/framework/config/ResBinUtil.h"
#include "GameLogic/framework/core/ZLogger.h"
#include "GameLogic/framework/events/IActorLogicEvent.h"
#include "GameLogic/framework/events/IHeadSettingUI.h"
#include "GameLogic/framework/platform/ZZavLib.h"
#include "GameLogic/framework/player/FightChangeBanner.h"
#include "GameLogic/framework/player/ItemConfigMgr.h"
#include "GameLogic/framework/player/PlayerEquipData.h"
#include "GameLogic/framework/player/PlayerFashionData.h"
#include "GameLogic/framework/player/PlayerLevelData.h"
#include "GameLogic/framework/player/PlayerWuXueData.h"
#include "GameLogic/growth/bianshen/BianShenData.h"
#include "GameLogic/growth/equipment/AttrDataConfigMgr.h"
#include "GameLogic/growth/herocard/QunYingDataMgr.h"
#include "GameLogic/growth/spirit/SpiritData.h"
#include "GameLogic/growth/tiangong/TianGongData.h"
#include "GameLogic/growth/treasure/FaBaoData.h"
#include "GameLogic/growth/wuxingling/WuXingLingData.h"
#include "GameLogic/martial/formation/ZhenFaDataMgr.h"
#include "GameLogic/martial/wuguan/WuGuanDataMgr.h"
#include "GameLogic/sects/sect/MenPaiDataMgr.h"
#include "GameProto/net/Account.h"
#include "GameProto/net/Bag.h"

namespace LumoGame {

namespace {

using ResDef::CurrencyType;

// Looked up anew for each event. Callers test the result for null, so without a receiver the event
// is dropped while the value is still stored.
IActorLogicEvent* Actor() { return GameEvent::Get<IActorLogicEvent>(); }

// The general currency event, sent after a currency's own one, for listeners that treat all
// currencies alike. Only diamonds, gold and stamina pass through it here.
void CurrencyChanged(CurrencyType type, uint32_t oldVal, uint32_t newVal) {
  if (auto* actor = Actor()) actor->OnMainPlayerCurrencyChange(type, oldVal, newVal);
}

// Stores a changed value and reports whether it changed.
template <class T, class V>
bool Store(T& field, const V& value) {
  // Both sides are compared in the field's own type, so a message field of another width or
  // signedness does not count as a change once it converts to the stored value.
  if (field == static_cast<T>(value)) return false;
  field = static_cast<T>(value);
  return true;
}

}  // namespace

namespace {

using BattleCore::ActorAttrAddType;
using BattleCore::ActorAttrDataType;
using BattleCore::FP;

// Shown values only: the presentation may turn decimals into fixed point, the battle never reads these.
FP ToFP(float value) { return FP::FromFloat(value); }
// Whole numbers skip the float conversion, which is exact for every integer only up to 16777216.
FP ToFP(int32_t value) { return FP(value); }

// Replaces the shown value of each attribute in the list by one absolute impact of the new value.
void UpdateShowAttr(BattleCore::ActorAttrImpactMgr& impacts, const net::CSActorAttrKvData& data) {
  // Works on one attribute at a time and leaves those the push does not name as they were, so a
  // partial push is enough.
  auto replace = [&](int32_t attrId, FP value) {
    auto type = static_cast<ActorAttrDataType>(attrId);
    const auto& effects = impacts.Effects();
    auto found = std::find_if(effects.begin(), effects.end(), [&](const auto& e) { return e.m_dataType == type; });
    if (found != effects.end()) {
      // The old value goes in negated, under the add type it was stored with, to cancel it before
      // the new one is added. Going from 500 to 650 passes in -500 and then 650, so the total
      // moves by 150 instead of stacking to 1150.
      impacts.MergeAttrImpact(BattleCore::ActorAttrImpactData(type, found->m_addType, -found->m_value));
    }
    impacts.AddAttrImpact(type, ActorAttrAddType::ABSOLUTE_VAL, value);
  };
  for (const auto& item : data.AttrItem) replace(item.AttrID, ToFP(item.Value));
  for (const auto& item : data.AttrFloatItem) replace(item.AttrID, ToFP(item.Value));
}

}  // namespace

// Every part is created here and the reference accessors dereference without a test, so none of
// these pointers may be left null. Only the shown attributes and the bag size start null, until
// their first push.
PlayerData::PlayerData()
    : m_levelData(std::make_unique<PlayerLevelData>()),
      m_petData(std::make_unique<PlayerPetData>()),
      m_faBaoData(std::make_unique<LumoGame::FaBaoData>()),
      m_bianshenData(std::make_unique<LumoGame::BianShenData>()),
      m_spiritData(std::make_unique<LumoGame::SpiritData>()),
      m_wuxinglingData(std::make_unique<LumoGame::WuXingLingData>()),
      m_tianGongData(std::make_unique<LumoGame::TianGongData>()),
      m_impcatMgr(std::make_unique<BattleCore::ActorAttrImpactMgr>()),
      m_attrData(std::make_unique<GameActorAttrData>()),
      m_equipData(std::make_unique<PlayerEquipData>()),
      m_wuXueData(std::make_unique<PlayerWuXueData>()),
      m_fashionData(std::make_unique<PlayerFashionData>()) {
  m_impcatMgr->Init("PlayerData");
}

// Defined here because the header only forward-declares most parts, and unique_ptr needs the
// complete types to delete them. The banner's state is dropped along with the role.
PlayerData::~PlayerData() { FightChangeBanner::Forget(); }

void PlayerData::UpdateBagItemData(const net::CSBagData& bag) { m_equipData->UpdateBagItemData(bag); }
void PlayerData::UpdataEquipData(const net::CSEquipData& equip) { m_equipData->UpdateEquipData(equip, true); }
// Each push replaces the whole record, so a pointer taken from BagSizeData() earlier is no longer
// valid afterwards.
void PlayerData::UpdateBagSize(const net::CSNotifyBagSizeData& size) {
  m_bagSizeData = std::make_unique<net::CSNotifyBagSizeData>(size);
}

uint32_t PlayerData::GetItemNum(uint32_t itemId) const { return m_equipData ? m_equipData->GetItemNum(itemId) : 0; }
uint32_t PlayerData::GetHeldNum(uint32_t itemId) const {
  const ResDef::CurrencyTypeConfig* currency = ItemConfigMgr::Instance().GetCurrencyTypeCfgByItemId(itemId);
  return currency != nullptr ? GetMoney(static_cast<ResDef::CurrencyType>(currency->CurrencyType)) : GetItemNum(itemId);
}
uint32_t PlayerData::GetItemCountByItemId(uint32_t itemId) const {
  return m_equipData ? m_equipData->GetItemCountByItemId(itemId) : 0;
}

int32_t PlayerData::GetCurUnlockChapterID(int32_t difficulty, int32_t chapterType, bool needDefault) {
  return m_levelData->GetCurrentMaxChapterId(difficulty, chapterType, needDefault);
}
bool PlayerData::GetChapterIsUnlock(int32_t chapterId) { return m_levelData->GetChapterIsUnlock(chapterId); }
int32_t PlayerData::GetLeadStudentBootyCount() const { return m_levelData->LeadStudentBootyCount(); }

void PlayerData::InitAttrForEditor() {
  if (const ResDef::DefaultAttConfig* row = AttrDataConfigMgr::Instance().DefaultAttrConfig()) {
    m_attrData->SetAttr(static_cast<int32_t>(ActorAttrDataType::MaxHp), static_cast<float>(row->MaxHP));
    m_attrData->SetAttr(static_cast<int32_t>(ActorAttrDataType::Damage), static_cast<float>(row->Damage));
    m_attrData->SetAttr(static_cast<int32_t>(ActorAttrDataType::MoveSpeed), row->MoveSpeed);
  }
  // Outside the test above, so criticals are certain even when the default row is missing.
  m_attrData->SetAttr(static_cast<int32_t>(ActorAttrDataType::CritAtkRatio), 1.0f);
}

void PlayerData::SetAttrData(const net::CSActorAttrData& data) { m_attrData->Set(data); }

// The integer items first, then the decimal ones.
void PlayerData::UpdateAttrData(const net::CSActorAttrKvData& data) {
  // An id that appears in both lists is set twice, with its decimal value last.
  for (const auto& item : data.AttrItem) m_attrData->SetAttr(item.AttrID, static_cast<float>(item.Value));
  for (const auto& item : data.AttrFloatItem) m_attrData->SetAttr(item.AttrID, item.Value);
}

void PlayerData::UpdateShowAttrData(const net::CSActorAttrKvData& data) {
  // The stored copy holds just the latest push, while the impacts also keep attributes from
  // earlier ones. A pointer from ShowAttrData() does not survive this line.
  m_showAttrData = std::make_unique<net::CSActorAttrKvData>(data);
  UpdateShowAttr(*m_impcatMgr, data);
}

void PlayerData::UpdataLevelData(const net::CSLevelData& data) {
  // The progress is loaded before the event, so listeners that query chapters from it get the new
  // state.
  m_levelData->InitData(data);
  if (auto* actor = Actor()) actor->OnMainPlayerLevelDataChange();
}

// A chapter without progress counts as 0 passed levels.
uint32_t PlayerData::GetMaxPassStage(int32_t /*difficulty*/, int32_t chapterId) {
  const auto* chapter = m_levelData->GetChapterGroupInfo(chapterId);
  return chapter ? static_cast<uint32_t>(chapter->GetFinMaxLevelCount()) : 0;
}

// Chapter ids are compared as numbers, which relies on them rising with progress within a
// difficulty and type. If the highest reached id is 1005, then 1003 is unlocked and 1006 is not;
// an id without a table row is locked.
bool PlayerData::CheckChapterUnlock(int32_t chapterId, int32_t difficulty) {
  const auto* row = PlayerLevelData::GetChapterCfg(chapterId);
  return row && m_levelData->GetCurrentMaxChapterId(difficulty, row->ChapterType, true) >= chapterId;
}

// The level's table row gives its chapter, and the level counts as passed when that chapter's
// progress has an entry for it. An unknown level is logged as an error; a chapter without progress
// is an ordinary false.
bool PlayerData::LevelIsPass(uint32_t levelId) {
  const ResDef::LevelBaseConfig* level = LevelCfgMgr::Instance().GetLevelCfg(levelId);
  if (level == nullptr) {
    ZLogger::Log(ZLogLevel::ERROR, "not find levelId : {0}", {levelId});
    return false;
  }
  const ChapterGroupInfo* chapter = m_levelData->GetChapterGroupInfo(level->ChapterID);
  return chapter != nullptr && chapter->GetLevelInfo(static_cast<int32_t>(levelId)) != nullptr;
}

// Raises no game event itself; UpdateLevelAndExp does that after calling it. A direct caller has
// to tell the listeners on its own.
void PlayerData::SetLevel(uint32_t value) {
  if (m_level == value) return;
  m_level = value;
  ZZavLib::DealMessage(5, std::to_string(value));
}

// As with SetLevel, the change events are left to the caller, here UpdateWallet.
void PlayerData::SetDiamond(uint32_t value) {
  if (m_diamond == value) return;
  m_diamond = value;
  ZZavLib::DealMessage(8, std::to_string(value));
}

// Events go out while the push is still being copied. A listener to the level event already sees
// the new name and ids, but still the old wallet, sign and title, so moving a line here changes
// what listeners can read.
void PlayerData::UpdateRoleBaseData(const net::CSRoleBaseData& base, bool isDirty) {
  roleid = base.RoleID;
  WorldID = base.WorldID;
  CreateTime = base.CreateTime;
  // The empty test makes the event fire even if the pushed name is empty too, when a plain
  // comparison would find no change.
  if (roleName.empty() || roleName != base.RoleName) {
    roleName = base.RoleName;
    if (auto* actor = Actor()) actor->OnMainPlayerNameChange();
  }
  roleNo = base.RoleNO;
  UpdateLevelAndExp(base, isDirty);
  UpdateWallet(base);
  if (Store(LastAddStmaTime, base.LastAddStmaTime)) {
    if (auto* actor = Actor()) actor->OnMainPlayerLastAddStmaTimeChange();
  }
  if (Store(DailyBuyStmaCount, base.DailyBuyStmaCount)) {
    if (auto* actor = Actor()) actor->OnMainPlayerBuyStmaCntChange();
  }
  UpdateFightVal(base.FightVal, isDirty);
  if (Store(Sign, base.Sign)) {
    if (auto* actor = Actor()) actor->OnMainPlayerSignDataChange();
  }
  FreeRenameTimes = base.FreeRenameTimes;
  UpdataPlayerHeadInfo(base);
  FreeReliveCnt = base.FreeRelive;
  IsFinGuide = base.IsFinGuide == 1;
  BodyType = static_cast<int32_t>(base.BodyType);
  DailyRoleRenameCount = base.DailyRoleRenameCount;
  // Comes after BodyType is stored, so listeners to this event read the new body.
  if (Store(IsModifyBodyType, base.IsModifyBodyType != 0)) {
    if (auto* actor = Actor()) actor->OnMainPlayerChangeSex();
  }
  // Set after all the events above, so during the first push listeners can still find Inited()
  // false.
  m_inited = true;
  TitleID = base.TitleID;
}

// After a dirty push the last values stay those from before it, so that battle results can show the gain.
void PlayerData::UpdateLevelAndExp(const net::CSRoleBaseData& base, bool isDirty) {
  // Reset on every push, so a gain shows only until the next one. A dirty push from level 10 to 11
  // leaves LastLevel at 10; another push still carrying 11 moves it to 11.
  LastLevel = m_level;
  if (m_level != base.Level) {
    SetLevel(base.Level);
    // A push that is not dirty is no gain to show, so both values become the new level.
    if (!isDirty) LastLevel = m_level;
    if (auto* actor = Actor()) actor->OnMainPlayerLevelChange();
  }
  // Experience follows the same rule as the level. The level event has already gone out, so its
  // listeners still saw the old experience.
  LastExp = Exp;
  if (Exp != base.Exp) {
    Exp = base.Exp;
    if (!isDirty) LastExp = Exp;
    if (auto* actor = Actor()) actor->OnMainPlayerExpChange();
  }
}

void PlayerData::UpdateWallet(const net::CSRoleBaseData& base) {
  // The old amount is copied first, because SetDiamond overwrites the field and both events need
  // it. Diamonds go through the setter and not Store, so that the platform is told as well.
  if (const uint32_t old = m_diamond; old != base.Diamond) {
    SetDiamond(base.Diamond);
    if (auto* actor = Actor()) actor->OnMainPlayerDiamondChange(old, m_diamond);
    CurrencyChanged(CurrencyType::CURRENCY_DIAMOND, old, m_diamond);
  }
  // The initialiser runs before Store, so old holds the amount from before the write.
  if (const uint32_t old = Gold; Store(Gold, base.Gold)) {
    if (auto* actor = Actor()) actor->OnMainPlayerGoldChange(old, Gold);
    CurrencyChanged(CurrencyType::CURRENCY_GOLD, old, Gold);
  }
  if (const uint32_t old = Stma; Store(Stma, base.Stma)) {
    if (auto* actor = Actor()) actor->OnMainPlayerSTMAChange();
    CurrencyChanged(CurrencyType::CURRENCY_STMA, old, Stma);
  }
  // Extra stamina and merit have only their own event, and the three tokens at the end are copied
  // without one.
  if (Store(ExtraStma, base.ExtraStma)) {
    if (auto* actor = Actor()) actor->OnMainPlayerExtraSTMAChange();
  }
  if (Store(GongXun, base.Merit)) {
    if (auto* actor = Actor()) actor->OnMainPlayerGongXunCntChange();
  }
  XianJunBaoJing = base.XianJunBaoJing;
  FeiCuiLing = base.JadeiteToken;
  ScoreLing = base.ScoreToken;
}

void PlayerData::UpdateFightVal(uint32_t value, bool isDirty) {
  if (FightVal == value) return;
  // The difference is taken as signed, as the banner only greets a rise.
  const auto rise = static_cast<int32_t>(value - FightVal);
  // From 1000 to 900 the unsigned difference wraps to 4294967196, which reads as -100 once signed,
  // so no banner appears. The banner needs the old value too, so it comes before the store; the
  // event below is raised for falls as well.
  if (rise > 0 && isDirty) FightChangeBanner::Rise(FightVal, value);
  FightVal = value;
  if (auto* actor = Actor()) actor->OnMainPlayerFightValChange();
}

void PlayerData::UpdataPlayerHeadInfo(const net::CSRoleBaseData& base) {
  // Head 3 with sex 1 gives 3 * 2^32 + 1 = 12884901889, so a change of either one changes the key.
  const uint64_t key = ResBinUtil::Make64Key(static_cast<uint32_t>(base.Head), base.HeadSex);
  auto& head = m_playerHeadInfo;
  // The address is compared along with the ids, so a new picture under the same head id still gets
  // through. When all four match, the windows are not told to redraw.
  if (head.HeadID == key && head.HeadFrameiD == base.HeadFrame && head.IconUrl == base.HeadURL &&
      head.ChatFrameID == base.ChatFrame) {
    return;
  }
  head.IsCustom = base.Head == 0;
  head.HeadID = key;
  head.HeadFrameiD = base.HeadFrame;
  head.IconUrl = base.HeadURL;
  head.ChatFrameID = base.ChatFrame;
  if (auto* ui = GameEvent::Get<IHeadSettingUI>()) ui->HeadInfoChange();
}

// Unlike the wallet, this and the three updates below do not compare first: their event is raised
// on every call, even with equal old and new values. The exchange stores the new value before the
// event goes out.
void PlayerData::UpdateQiHun(uint32_t value) {
  const uint32_t old = std::exchange(QiHun, value);
  if (auto* actor = Actor()) actor->OnMainPlayerQiHunChange(old, value);
}

void PlayerData::UpdateSuiJiaoYin(uint32_t value) {
  const uint32_t old = std::exchange(SuiJiaoYin, value);
  if (auto* actor = Actor()) actor->OnMainPlayerSuiJiaoYinChange(old, value);
}

void PlayerData::UpdateQiYuanZhenQi(uint32_t value) {
  const uint32_t old = std::exchange(QiYuanZhenQi, value);
  if (auto* actor = Actor()) actor->OnMainPlayerQiYuanZhenQiChange(old, value);
}

void PlayerData::UpdateQiHunZhenQi(uint32_t value) {
  const uint32_t old = std::exchange(QiHunZhenQi, value);
  if (auto* actor = Actor()) actor->OnMainPlayerQiHunZhenQiChange(old, value);
}

// Each currency is read where its module keeps it, so the amount is as fresh as that module's last
// update. A type without a case reads as 0, so a new currency needs one here, even if this class
// already has a field for it.
uint32_t PlayerData::GetMoney(CurrencyType type) const {
  switch (type) {
    case CurrencyType::CURRENCY_STMA:
      return Stma;
    case CurrencyType::CURRENCY_GOLD:
      return Gold;
    case CurrencyType::CURRENCY_DIAMOND:
      return m_diamond;
    case CurrencyType::CURRENCY_FREERELIVE:
      return FreeReliveCnt;
    case CurrencyType::CURRENCY_EQUIP_CURRENCY:
      return QiHun;
    case CurrencyType::CURRENCY_SUIJIAOYIN:
      return SuiJiaoYin;
    case CurrencyType::CURRENCY_XIAKE_VALUE:
      return XiaKeRoadValue;
    case CurrencyType::CURRENCY_XIANJUN_BAOJIN:
      return XianJunBaoJing;
    case CurrencyType::CURRENCY_MENPAI_GONGXIAN:
      return MenPaiDataMgr::Instance().GetCurMenPaiGongXian();
    case CurrencyType::CURRENCY_TREASURE_SCORE:
      // Filled by UpdateJiangHuActData, not by the base data push.
      return TreasureScore;
    case CurrencyType::CURRENCY_VOLUME_CHIP:
      return ZhenFaDataMgr::Instance().VolumeChip();
    case CurrencyType::CURRENCY_SUPERMONTHCARD_SCORE:
      return SuperMonthCardDataMgr::Instance().GetCurYinYeziMoney();
    case CurrencyType::CURRENCY_GREAT_ADVENTURE_REEL:
      return GreatAdventureDataMgr::Instance().currencyChage;
    case CurrencyType::CURRENCY_CARDCHIP:
      // The count is signed, and a negative one would turn huge in the conversion: -1 would read
      // as 4294967295. The clamp makes it 0.
      return static_cast<uint32_t>(std::max(0, QunYingDataMgr::Instance().CardChipNum()));
    case CurrencyType::CURRENCY_REPUTATION:
      return WorldBossDataMgr::Instance().GetCurWorldBossReputation();
    case CurrencyType::CURRENCY_WUGUAN_SCORE:
      return WuGuanDataMgr::Instance().WuGuanScore();
    case CurrencyType::CURRENCY_MYSTICAL_GROTTO_CRYSTAL:
      return MysticalGrottoDataMgr::Instance().m_mysticalGrottoData.m_crystal;
    default:
      return 0;
  }
}

}  // namespace LumoGame
