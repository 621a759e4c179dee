// The built content's tables that the feature tests read. Tables load on their first lookup, so each is touched
// while the built content is the source.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "Engine/content/ContentLibrary.h"
#include "FeatureTables.h"
#include "GameLogic/activities/achieve/AchieveConfigMgr.h"
#include "GameLogic/combat/battle/actor/ActorConfigs.h"
#include "GameLogic/combat/battle/level/BattleDisplayCfg.h"
#include "GameLogic/combat/battle/level/LevelCfgMgr.h"
#include "GameLogic/combat/battle/pvp/PvpConfigMgr.h"
#include "GameLogic/combat/battle/visual/CollectItemVisual.h"
#include "GameLogic/commerce/shop/ShopConfigMgr.h"
#include "GameLogic/commerce/xiakexing/XiaKeXingCfgMgr.h"
#include "GameLogic/framework/commonui/reward/BootyConfigMgr.h"
#include "GameLogic/framework/config/ParamConfigMgr.h"
#include "GameLogic/framework/config/ResBinUtil.h"
#include "GameLogic/framework/player/ItemConfigMgr.h"
#include "GameLogic/framework/player/PlayerExpConfigMgr.h"
#include "GameLogic/framework/player/PlayerLevelData.h"
#include "GameLogic/framework/session/PingCfgMgr.h"
#include "GameLogic/framework/testing/BuiltTables.h"
#include "GameLogic/growth/bianshen/BianShenConfigMgr.h"
#include "GameLogic/growth/danyao/DanYaoConfigMgr.h"
#include "GameLogic/growth/equipment/AttrDataConfigMgr.h"
#include "GameLogic/growth/herocard/CardConfigMgr.h"
#include "GameLogic/growth/horse/HorseCfgMgr.h"
#include "GameLogic/growth/jingmai/JingMaiCfgMgr.h"
#include "GameLogic/growth/pet/ChongWuConfigMgr.h"
#include "GameLogic/growth/soul/SoulCfgMgr.h"
#include "GameLogic/growth/spirit/SpiritConfigMgr.h"
#include "GameLogic/growth/summon/SummonCfgMgr.h"
#include "GameLogic/growth/tianfu/TianFuConfigMgr.h"
#include "GameLogic/growth/tiangong/TianGongConfigMgr.h"
#include "GameLogic/growth/treasure/FaBaoData.h"
#include "GameLogic/growth/treasure/FaBaoNewConfigMgr.h"
#include "GameLogic/growth/wenzhang/WenZhangConfigMgr.h"
#include "GameLogic/growth/wing/WingCfgMgr.h"
#include "GameLogic/growth/wuxingling/WuXingLingCfgMgr.h"
#include "GameLogic/homeroad/home/FuncOpenCfgMgr.h"
#include "GameLogic/homeroad/home/activity/MainActivityConfigMgr.h"
#include "GameLogic/martial/formation/ZhenFaConfigMgr.h"
#include "GameLogic/martial/martialarts/WuXueConfigMgr.h"
#include "GameLogic/martial/realm/JingJieConfigMgr.h"
#include "GameLogic/martial/shenji/ShenJiCfgMgr.h"
#include "GameLogic/martial/wuguan/WuGuanCfgMgr.h"
#include "GameLogic/modes/customboss/CustomBossCfgMgr.h"
#include "GameLogic/modes/elementteam/ElementTeamCfgMgr.h"
#include "GameLogic/modes/fiveelementcellar/FiveElemCellarConfigMgr.h"
#include "GameLogic/modes/godtree/GodTreeConfigMgr.h"
#include "GameLogic/modes/godtree/GodTreeDataMgr.h"
#include "GameLogic/modes/grotto/MysticalGrottoConfigMgr.h"
#include "GameLogic/modes/hell/HellLevelCfgMgr.h"
#include "GameLogic/modes/mijing/MiJingConfigMgr.h"
#include "GameLogic/modes/teamboss/ExperiencHellConfigMgr.h"
#include "GameLogic/modes/worldboss/WorldBossCfgMgr.h"
#include "GameLogic/modes/xiandao/XianDaoConfigMgr.h"
#include "GameLogic/modes/xianyuan/XianYuanConfigMgr.h"
#include "GameLogic/sects/sect/MenPaiCfgMgr.h"
#include "GameLogic/social/chat/ChatConfigMgr.h"
#include "GameLogic/social/friend/FriendCfgMgr.h"
#include "GameLogic/social/head/HeadConfigMgr.h"
#include "GameLogic/social/rank/RankConfigMgr.h"
#include "GameLogic/social/team/TeamSys.h"

namespace LumoGame {
namespace {

// The mount, wing, soul and pill tables; the mount and wing managers read some of theirs when they are made.
void TouchGrowthTables() {
  // The results of these lookups are dropped. A call is made for its side effect, the first read
  // of a table, so the keys do not have to name a row that exists.
  auto& horse = HorseCfgMgr::Instance();
  horse.GetHorseLvCfg(0);
  horse.GetHorseFashionExCfg(802);
  horse.GetHorseSkillUpgradeConfig(0);
  horse.GetHorseSkillComposeConfig(0);
  horse.GetHorseWakeUpCfg(0);
  auto& wing = WingCfgMgr::Instance();
  wing.GetWingLevelCfgByLv(0);
  wing.GetWingStageCfgByStage(0);
  wing.GetWingWakeUpCfg(0);
  wing.GetWingModelCfgByFashionID(0);
  auto& souls = SoulCfgMgr::Instance();
  souls.GetSoulBaseCfgs(0);
  souls.GetSoulItemLimitCnt(0, 0);
  auto& pills = DanYaoConfigMgr::Instance();
  pills.GetDanYaoCfg(0);
  pills.GetDanYaoItemLimitCnt(0, 0);
  // Unlike its neighbours this lookup is given a second key of 1.
  pills.GetSameDanYaoAttrAddCfg(0, 1);
  ModelConfigMgr::Instance().GetSkeletonModelCfg(0);
}

// A GoogleTest global environment: its SetUp runs before the first test. It puts the built content
// in place as the source, makes one lookup after another, and takes the source away again. There
// is no TearDown, because the loaded tables are meant to stay in their managers for the tests that
// follow. A lookup for a new table belongs in SetUp between the two SetSource calls, or in a
// helper called from there.
class FeatureTables : public ::testing::Environment {
  static void TouchFormAndChatTables() {
    // Loading is lazy per table, not per manager, so making the manager or reading one of its
    // tables does not stand in for the other lookups.
    auto& forms = BianShenConfigMgr::Instance();
    forms.GetIntParam(0);
    forms.GetBianShenBaseConfig(0);
    forms.GetBianShenLevelConfig(0, 0);
    forms.GetBianShenSkillActivateConfig(0, 0);
    forms.GetBianShenSkillLvUpConfig(0, 0, 0);
    forms.GetBianShenUpStarLvConfig(0, 0);
    forms.GetBianShenFightConfig(0);
    ChatConfigMgr::Instance().GetChannelCfg(0);
  }

  // The god tree's maps, libraries and achievements; its data manager builds one entry per achievement row when
  // it is made, so it is made here.
  static void TouchGodTreeTables() {
    auto& godTree = GodTreeConfigMgr::Instance();
    godTree.GetMapBaseConfigsByMapId(0);
    godTree.GetShenJiLibraryConfigsByLibraryID(0);
    godTree.GetGodTreeAchieveConfigById(0);
    godTree.GetAchieveLevelAwardConfigByLevel(0);
    // Only the construction matters here, so the returned reference is dropped. The achievement
    // lookup above has already read the rows from which the entries are built.
    GodTreeDataMgr::Instance();
  }

  // The grotto's layouts, cells, contents, items, tiers, rewards, gifts and parameters.
  static void TouchGrottoTables() {
    auto& grotto = MysticalGrottoConfigMgr::Instance();
    grotto.GetGrottoGridContentCfgByID(0);
    grotto.GetGrottoGridWeightcfgByID(0);
    grotto.GetGrottoCostCfgByID(0);
    grotto.GetGrottoSpecialItemConfig(0);
    grotto.GetGrottoBaseCfgByID(0);
    grotto.GetGrottoShowBootyByTier(0);
    grotto.GetMysticalGrottoGiftConfig(0);
    grotto.GetMysticalGrottoParamcfgByID(0);
    // The lists are asked for without a key. Calling the accessor is the touch, just as a keyed
    // lookup is.
    grotto.MysticalGrottoRankList();
    grotto.MysticalGrottoBootyList();
  }

  // The magic treasures, the older treasure model and the star skills' texts.
  static void TouchTreasureTables() {
    auto& treasures = FaBaoNewConfigMgr::Instance();
    treasures.GetFaBaoBaseConfig(0);
    treasures.GetFaBaoUpgradeConfigs(0);
    treasures.GetFaBaoStarUpConfigs(0);
    treasures.GetFaBaoSuitConfigs(0);
    treasures.GetFaBaoSlotConfig(0);
    // Parameters of this kind are looked up by an enumerator, so a real one is named where the
    // other calls pass 0.
    treasures.GetFaBaoFuncParam(ResDef::FaBaoNewFuncType::DefaultStar);
    treasures.ProbabilityConfigs();
    treasures.GetRebuildConfig(0);
    // The older model has a manager of its own. Its GetFaBaoBaseConfig shares a name with the one
    // called above but belongs to another class, so the earlier call does not replace this one.
    FaBaoConfigMgr::Instance().GetFaBaoBaseConfig(0);
    FaBaoConfigMgr::Instance().GetFaBaoHunLingConfig(0);
  }

  // What the models in windows read: bodies, parts and their effects.
  static void TouchSectTables() {
    // The lookups here go to the sect manager: its parameters, NPCs, tasks, offices, talks and
    // gifts. The tables for bodies and parts are read in TouchModelTables.
    auto& sect = MenPaiCfgMgr::Instance();
    sect.MenPaiParamCfg();
    sect.GetMenPaiBaseCfg(0);
    sect.GetNpcCfg(0);
    sect.GetMenPaiNpcCfgs(0);
    sect.GetNpcFuncCfg(0);
    sect.GetDonateCfg(0);
    sect.GetOfficeCfgs(0);
    // Single-row and list lookups are both called, so it does not matter whether the two forms
    // share one table or each keep their own.
    sect.GetMenPaiTaskCfg(0);
    sect.GetMenPaiTaskCfgs(0);
    sect.GetHaoGanCfgList(0);
    sect.GetNpcTalkCfg(0);
    sect.GetNpcTalkCfgs(0, 0);
    sect.GetNpcGiftConfig(0);
    sect.GetNpcModelCfg(0);
    sect.GetAllMenPaiWuXueCfgs(0);
    sect.GetNpcTianFuCfg(0);
    sect.GetMenPaiQiYuConfig(0);
    sect.GetMenPaiGroupConfigs(0);
  }

  // The custom boss's, the element team's and the cellar's tables.
  static void TouchElementModeTables() {
    auto& boss = CustomBossCfgMgr::Instance();
    boss.GetCustomBossList();
    boss.GetBuffListByBossId(0);
    boss.GetAwardConfigs();
    boss.GetParamConfig(0);
    ElementTeamCfgMgr::Instance().GetTowerConfig(1);
    ElementTeamCfgMgr::Instance().GetParamCfg(0);
    FiveElemCellarConfigMgr::Instance().GetIntParam(ResDef::WuXingDungeonFuncID::WX_DUNGEON_INIT_ITEM_COUNT);
    // This makes the manager without looking anything up. The first buff lookup made by name in
    // this class is the GetBuffConfig call near the end of SetUp.
    BuffConfigMgr::Instance();  // the cellar's buff line reads the buffs' attributes
  }
  // Reads the tables behind bodies, weapons, mounts, wings, pets, monsters and their effects. Some
  // are reached through the static functions of ActorConfigs and others through the ModelConfigMgr
  // and MonsterCfgMgr instances, so a new model table has to be touched through the class that
  // tests will ask.
  static void TouchModelTables() {
    // A key has to get as far as the table. If a getter turned a key away before looking it up,
    // nothing would be loaded, so keep this in mind when changing the 1s and 0s passed here.
    ActorConfigs::GetModelConfig(1);
    ActorConfigs::GetWeaponModelConfig(0);
    ActorConfigs::GetPlayerModelId(1, 0);
    ActorConfigs::GetEquipConfig(1);
    ActorConfigs::GetHorseFashionExCfg(1);
    ActorConfigs::GetWingFashionExCfg(1);
    ActorConfigs::GetFaBaoBaseConfig(1);
    ModelConfigMgr::Instance().GetSkeletonModelCfg(0);
    ModelConfigMgr::Instance().GetFashionKindEffectCfg(0, false);
    ModelConfigMgr::Instance().GetActorEffectCfg(0);
    ModelConfigMgr::Instance().GetFabaoEffectCfg(0);
    ModelConfigMgr::Instance().GetHorseModelConfig(0, 0);  // where a rider sits on each mount
    ActorConfigs::GetPetBaseConfig(1);
    ActorConfigs::GetMonsterCfg(1);  // the cellar's boss and every battle's monsters
    MonsterCfgMgr::Instance().GetMapItemCfg(0);
  }

 public:
  void SetUp() override {
    // This has to come before any manager below is made or asked, since some read tables in their
    // constructors and the others on their first lookup. The source is shared by the whole
    // process, not tied to this object.
    ResBinUtil::SetSource(std::make_shared<testing::BuiltGameTables>());
    TeamSys::GetLevelChapterCfg(0);
    AttrDataConfigMgr::Instance().GetAttrDataConfigByAttrID(0);
    ItemConfigMgr::Instance().GetFashionConfig(0);
    ItemConfigMgr::Instance().GetFashionUpQualityConfig(0, 0);
    ItemConfigMgr::Instance().GetWeaponConfig(0, 0);  // the animator every player's body plays
    auto& heads = HeadConfigMgr::Instance();
    heads.GetHeadCfg(0);
    heads.GetHeadFrameCfg(0);
    heads.GetChatFrameCfg(0);
    heads.GetTitleFrameCfg(0);
    heads.GetFloatParam(0);
    WuXueConfigMgr::Instance().GetWuXueLevelUpConfigByIdAndLv(0, 0);
    WuXueConfigMgr::Instance().GetWuXueConfigByWuXueID(0);
    WuXueConfigMgr::Instance().GetWuXueBaseConfigBySkillId(1);
    RankConfigMgr::Instance().GetRankCfgById(0);
    // Kept as a separate function because tests that rebuild the skill and reward managers need
    // the same lookups. A table added there is covered in both places.
    test::TouchSkillAndRewardTables();
    TouchFormAndChatTables();
    TouchModelTables();
    FuncOpenCfgMgr::Instance().GetFuncOpenCfg(0);
    MainActivityConfigMgr::Instance().Find(0);
    PlayerExpConfigMgr::Instance().GetPlayerExpConfig(0);
    auto& pvp = PvpConfigMgr::Instance();
    // The parameter, the division list, the level-up row and the kill tips are four separate
    // requests to the same manager, two of them without a key.
    pvp.GetPvpIntParam(ResDef::PvpFuncID::PvpMatchPlayerCount);
    pvp.GetPvpDivisionList();
    pvp.GetPvpLevelUpCfg(0);
    pvp.GetMaxKillTip();
    AchieveConfigMgr::Instance().GetAchieveBaseConfig(0);
    AchieveConfigMgr::Instance().GetShowProgressByNewGuideTask(0);
    auto& cards = CardConfigMgr::Instance();
    cards.GetCardCfgById(0);
    cards.GetYuanFenCfgById(0);
    cards.GetYuanFenCfgListByChapterId(0);
    cards.GetChapterCfgById(0);
    cards.GetTakeCardCfgById(0);
    auto& summons = SummonCfgMgr::Instance();
    summons.GetSummonBaseConfig(0);
    summons.GetSummonLevelConfig(0, 0);
    summons.GetSummonAwakeConfig(0, 0, 0);
    summons.GetSummonSkillConfig(0, 0, 0);
    summons.GetSummonStoveConfig(0);
    summons.GetStoveCollectConfig(0);
    summons.GetSummonFightConfig(0);
    auto& talents = TianFuConfigMgr::Instance();
    talents.GetTianFuOpenConfig(0);
    talents.GetQiYuanCollectConfig(0, 0);
    talents.GetQiYuanQiHunLvUpConfig(0);
    talents.GetQiYuanConfig(0);
    talents.GetQiHunConfig(0);
    talents.GetQiYuanQiHunAttrConfig(0, 0);
    talents.GetQiYuanTypeConfig(0);
    auto& tianGong = TianGongConfigMgr::Instance();
    tianGong.GetTianGongTypeConfig(0);
    tianGong.GetTianGongBaseLvConfig(0, 0);
    tianGong.GetTianGongJinJieConfig(0, 0);
    tianGong.GetTianGongLianXieAllConfig();
    auto& seals = WenZhangConfigMgr::Instance();
    seals.GetSealBaseConfigByID(0);
    seals.GetCurLevelSealLevelConfigByID(0, 0);
    seals.GetCurSealStageConfigByID(0, 0);
    seals.GetCurAwakeLevelSealAwakeCfgListByID(0, 0);
    seals.GetSealResonanceCfgByID(0);
    WuXingLingCfgMgr::Instance().GetTokenLevelCfg(0, 0);
    WuXingLingCfgMgr::Instance().GetResonanceCfg(0);
    auto& meridians = JingMaiCfgMgr::Instance();
    meridians.GetJingMaiBaseById(0);
    meridians.GetJingMaiLevelCfgById(0, 0);
    meridians.GetJingMaiExtraLevelCfgById(0, 0);
    meridians.GetCurChengHao(0);
    PingCfgMgr::Instance().GetConfig(0);
    // More lookups on the item manager, besides the three made near the start of SetUp.
    ItemConfigMgr::Instance().GetEquipQualitySuitCfg(0, 0);
    ItemConfigMgr::Instance().GetGetGoodsWayConfig(0);
    auto& spirits = SpiritConfigMgr::Instance();
    spirits.GetIntParam(0);
    spirits.GetSpiritBaseConfig(0);
    spirits.GetSpiritLevelConfig(0, 0);
    spirits.GetSpiritUpStarLvConfig(0, 0);
    spirits.GetSpiritFormatConfig(0);
    // A free function outside this class, but it depends on the source set at the top of SetUp
    // just as the static helpers do.
    TouchGrowthTables();
    FriendCfgMgr::Instance().GetSendTiLiVal();
    spirits.GetSpiritSkillSlotConfig(0);
    spirits.GetSpiritSkillSlotUnlockConfig(0);
    spirits.GetSpiritSkillLvUpConfig(0, 0);
    auto& pets = ChongWuConfigMgr::Instance();
    pets.GetPetBaseConfig(0);
    pets.GetPetUpgradeConfigs(0);
    pets.GetPetLvQualityConfigs(0);
    pets.GetSkillUnLockConfigs(0);
    pets.GetPetHuanHuaConfigs(0);
    pets.GetPetHuanHuaUpStarConfigs(0);
    pets.GetDeplayModelScale();
    auto& shops = ShopConfigMgr::Instance();
    shops.GetBuyBoxConfig(0);
    shops.GetShopTypeConfig(0);
    shops.GetShopGoldConfig(0);
    shops.GetExchangeShopConfig(0);
    shops.GetExchangeShopRefrshCfg(0, 0);
    // Makes the manager without asking it for a price. The lookup itself follows once the sect
    // tables have been touched.
    LadderPriceCfgMgr::Instance();
    TouchSectTables();
    LadderPriceCfgMgr::Instance().GetPriceCfgCount(0);  // the island gift's draws
    auto& realm = JingJieConfigMgr::Instance();
    realm.GetExpConfigByLevel(0);
    realm.GetDuJieConfigById(0);
    realm.GetStateConfigById(0, 0);
    auto& formations = ZhenFaConfigMgr::Instance();
    formations.GetZhenFaBaseConfig(0);
    formations.GetZhenFaVolumeBaseConfig(0);
    formations.GetZhenFaEnhanceConfigs(0);
    formations.GetZhenFaWakeUpConfigs(0);
    auto& shenJi = ShenJiCfgMgr::Instance();
    shenJi.GetShenJiBaseCfg(0);
    shenJi.GetShenJiUpLvCfg(0, 0);
    shenJi.GetShenJiMaxStrongLv(0);
    shenJi.GetShenJiUpStageCfg(0, 0);
    shenJi.GetShenJiMaxStageLv(0);
    shenJi.GetRefitCfg(0);
    shenJi.GetRefitUpStarCfg(0, 0);
    shenJi.GetShenJiUpLvConfigs(0);
    shenJi.GetShenJiFetterConfig(0, 0);
    shenJi.GetShenJiFuncParam(ResDef::ShenJiFuncID::SHENJI_FUNC_CREATE_CD);
    TouchTreasureTables();
    XiaKeXingCfgMgr::Instance().GetAllPrivilegeCfgs();
    auto& xianDao = XianDaoConfigMgr::Instance();  // the rotating levels' shops, goods, parameters and rotations
    xianDao.GetXianDaoShopConfig(0, 0);
    xianDao.GetXianDaoSkillGoodsConfigs(0, 0);
    xianDao.GetParamConfig(0u);
    xianDao.GetXianDaoLevelRotateConfig(0);
    // This is the lookup that goes with the bare BuffConfigMgr::Instance() call in
    // TouchElementModeTables, which runs later in this function.
    BuffConfigMgr::Instance().GetBuffConfig(0);  // the skill shop's defence icons and its ore
    CollectItemConfigMgr::Instance().GetItemCfg(0);
    // The secret realm's and the hell levels' parameters.
    MiJingConfigMgr::Instance().GetParamConfig(ResDef::MiJingFuncID::MiJingFreeCount);
    HellLevelCfgMgr::Instance().GetHellLevelParam(ResDef::HellFuncIdDef::HellLevelRandomSkillTime);
    auto& hall = WuGuanCfgMgr::Instance();  // the martial hall's units, slots, bands and parameters
    hall.GetAllWuGuanUnitCfg();
    hall.GetWuGuanUnitCfgsByUnitType(0);
    hall.GetDefenceSlotCfgList();
    hall.GetWuGuanUICfg(0);
    hall.GetWuGuanBaseHangCurrencyCnt(0);
    hall.GetWuGuanSettlementCfg(0);
    auto& boss = WorldBossCfgMgr::Instance();  // the world boss's rewards and boss library
    boss.GetBossCfg(0);
    boss.WorldBossRankList();
    boss.WorldBossStageBootyList();
    ExperiencHellConfigMgr::Instance().GetTeamBossAward(0);  // the team-boss awards and the ranked bosses
    auto& ranked = XianYuanConfigMgr::Instance();
    ranked.GetXianYuanBaseConfig(0);
    ranked.GetXianYuanRankConfig(0, 0);
    ranked.GetXianYuanGiftConfig(0);
    ranked.GetIntParam(ResDef::XianYuanParam::XIANYUAN_PARAM_BATTLE_NUM_PRICE);
    TouchElementModeTables();
    TouchGrottoTables();
    TouchGodTreeTables();
    // Ends the window for the lookups above. A table first read after this point no longer goes
    // through the source set at the top. The level tables can still be loaded on the next line
    // because that function sets a source of its own.
    ResBinUtil::SetSource(nullptr);
    test::LoadBuiltLevelTables();
  }
};

// The initialiser of this variable does the work: it runs during static initialisation and
// registers the environment before the tests start. GoogleTest takes ownership of the object and
// deletes it, so nothing here may do so. The pointer is not read again, hence the attribute.
[[maybe_unused]] ::testing::Environment* const kFeatureTables = ::testing::AddGlobalTestEnvironment(new FeatureTables);

}  // namespace

// Every table of the skill and reward managers, which some tests make again in place: a table left unread would be
// read by whichever test reaches it first, from that test's source.
void test::TouchSkillAndRewardTables() {
  // No source is set in this function, so the caller must have one in place first, as SetUp does.
  // After a test has made either manager again, calling this without the built content would fill
  // the tables from whatever source is then set.
  auto& skills = SkillConfigMgr::Instance();
  skills.GetSkillBaseConfig(0);
  skills.GetSubSkillConfig(0);
  skills.GetRandomSkillConfigById(0);
  skills.GetRandomSkillLibraryConfigById(0, 0);
  skills.GetRandomSkillLibraryMaxLevel(0);
  skills.GetSkillEffectFuncConfig(0);  // the treasures' star skills
  // The reward manager gets two lookups, one for the rewards and one for the boss rows, since
  // reading the first does not count as reading the second.
  BootyConfigMgr::Instance().GetBootyConfigByBootyID(0);
  BootyConfigMgr::Instance().GetMysteriousLadyBossConfig(0);
}

// Tests that put level tables of their own call this afterwards, so that later tests see the built ones again.
void test::LoadBuiltLevelTables() {
  // Replaces whatever source the caller had set, and the last line leaves none. A test that needs
  // its own source afterwards has to set it again.
  ResBinUtil::SetSource(std::make_shared<testing::BuiltGameTables>());
  // Tables load once, so rows already read from a test's source would otherwise be kept. Assigning
  // a fresh manager over the single instance forgets them while the instance keeps its address, so
  // references to the manager stay good. Rows fetched before this point should be looked up again.
  LevelCfgMgr::Instance() = LevelCfgMgr();
  auto& levels = LevelCfgMgr::Instance();
  // The lookups must follow the assignment above; made before it, their rows would be thrown away
  // with the old contents.
  levels.GetChapterCfg(0);
  levels.GetLevelCfg(0);
  levels.GetLevelCfgs(0);
  levels.GetDiffcultAllChapterCfgs(1, 1);
  levels.GetChaptersByChapterNum(1, 1);
  levels.GetChaptersByType(1);
  PlayerLevelData::GetChapterCfg(0);
  levels.GetTongRenZhenParamConfig(0);  // the endless waves' parameters, waves and board rewards
  // The getter hands back a table object rather than a row, so its list is asked for as well.
  levels.GetTongRenBaseConfig().RawList();
  levels.GetAllTongRenRankBootyConfig();
  levels.GetLevelWaves(0, 0);            // the waves, whose stages the rotating levels' shops follow
  levels.GetAllWuGuanRankBootyConfig();  // the martial hall's season rewards
  ResBinUtil::SetSource(nullptr);
}

}  // namespace LumoGame
