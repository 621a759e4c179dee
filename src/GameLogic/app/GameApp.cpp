/*
 * Owns the ordered list of logic systems and drives them through the life of the game. Init sets
 * up resource pooling and then registers the systems, each of which joins the list only if its
 * OnInit succeeds. After that, every lifecycle call, from Start to RoleLogout, goes through Pass,
 * which calls the matching hook on each listed system in registration order. The list holds plain
 * pointers to singletons, so it neither creates copies nor deletes anything. Init must come before
 * the other calls, which have nothing to do while the list is empty.
 */
#include "GameLogic/app/GameApp.h"
#include "GameLogic/battle/pvp/PvpDataMgr.h"
#include "GameLogic/battle/pvp/PvpSys.h"
#include "GameLogic/braveroad/BraveRoadDataMgr.h"
#include "GameLogic/grotto/MysticalGrottoDataMgr.h"
#include "GameLogic/worldboss/WorldBossDataMgr.h"

#include "GameLogic/battle/actor/ActorAnimator.h"
#include "GameLogic/battle/actor/ActorManager.h"
#include "GameLogic/battle/core/BattleCoreSys.h"
#include "GameLogic/battle/core/BattleSys.h"
#include "GameLogic/battle/effect/EffectSys.h"
#include "GameLogic/battle/level/LevelCfgMgr.h"
#include "GameLogic/battle/visual/CameraMgr.h"
#include "GameLogic/battle/visual/CollectItemVisual.h"
#include "GameLogic/chat/ChatSys.h"
#include "GameLogic/console/DebugSys.h"
#include "GameLogic/core/BehaviourSingleSystem.h"
#include "GameLogic/core/GameTime.h"
#include "GameLogic/core/ZavPlatform.h"
#include "GameLogic/customboss/CustomBossDataMgr.h"
#include "GameLogic/danyao/DanYaoDataMgr.h"
#include "GameLogic/elementteam/ElementTeamDataMgr.h"
#include "GameLogic/fireworks/FireworksDataMgr.h"
#include "GameLogic/fiveelementcellar/FiveElementCellarDataMgr.h"
#include "GameLogic/formation/ZhenFaDataMgr.h"
#include "GameLogic/foundation/ShaderVariantPreloadMgr.h"
#include "GameLogic/foundation/audio/AudioSys.h"
#include "GameLogic/friend/FriendMgr.h"
#include "GameLogic/godtree/GodTreeDataMgr.h"
#include "GameLogic/greatadventure/GreatAdventureDataMgr.h"
#include "GameLogic/guide/BeginnerGuideDataMgr.h"
#include "GameLogic/head/HeadDataMgr.h"
#include "GameLogic/hell/HellLevelDataMgr.h"
#include "GameLogic/home/unlock/UnlockUIController.h"
#include "GameLogic/horse/HorseSys.h"
#include "GameLogic/input/EditorTouchMove.h"
#include "GameLogic/input/InPutSys.h"
#include "GameLogic/jingmai/JingMaiSys.h"
#include "GameLogic/linggen/LingGenSysMgr.h"
#include "GameLogic/lottery/diamondreturn/XianYuHuiKuiDataMgr.h"
#include "GameLogic/lottery/diy_treasury/TimeLuckDataMgr.h"
#include "GameLogic/lottery/luckwheel/LuckWheelDataMgr.h"
#include "GameLogic/lottery/moneytree/ZhaoCaiActDataMgr.h"
#include "GameLogic/lottery/theme_shop/ThemeShopDataMgr.h"
#include "GameLogic/lottery/threeday/ThreeDayDataMgr.h"
#include "GameLogic/lottery/treasurehunt/MysticalTreasureDataMgr.h"
#include "GameLogic/lottery/vault/XianJunBaoKuDataMgr.h"
#include "GameLogic/mijing/MiJingDataMgr.h"
#include "GameLogic/model/DataCenterSys.h"
#include "GameLogic/plot/PlotDataMgr.h"
#include "GameLogic/rank/PlayerRankDataMgr.h"
#include "GameLogic/resources/GameCoreConfig.h"
#include "GameLogic/resources/ZResources.h"
#include "GameLogic/shenji/ShenJiDataMgr.h"
#include "GameLogic/shop/AdPlatformDataMgr.h"
#include "GameLogic/soul/SoulSys.h"
#include "GameLogic/spring/SpringActivityDataMgr.h"
#include "GameLogic/storecomment/StoreCommentDataMgr.h"
#include "GameLogic/summon/SummonDataMgr.h"
#include "GameLogic/tianfu/TianFuDataMgr.h"
#include "GameLogic/totem/PengPengTuTengDataMgr.h"
#include "GameLogic/tour/TourDataMgr.h"
#include "GameLogic/treasure/FaBaoNewDataMgr.h"
#include "GameLogic/ui/UISys.h"
#include "GameLogic/welfare/WelfareDataMgr.h"
#include "GameLogic/welfare/booty/TimeLimitBootyDataMgr.h"
#include "GameLogic/welfare/carnival/SevenDayHappyDataMgr.h"
#include "GameLogic/welfare/mobilebind/MobileBindAwardDataMgr.h"
#include "GameLogic/welfare/monthcard/SuperMonthCardDataMgr.h"
#include "GameLogic/welfare/official/OfficialWelfareDataMgr.h"
#include "GameLogic/welfare/official/SVIPDataMgr.h"
#include "GameLogic/welfare/vip/SuperVipUI.h"
#include "GameLogic/wenzhang/WenZhangDataMgr.h"
#include "GameLogic/wing/WingDataMgr.h"
#include "GameLogic/wuguan/WuGuanDataMgr.h"
#include "GameLogic/xiakexing/XiaKeXingDataMgr.h"
#include "GameLogic/xianyuan/XianYuanDataMgr.h"

namespace LumoGame {

// Clearing first lets Init run a second time. Without it, AddLogicSys would find each instance
// already listed, report it as a repeat and skip its OnInit.
void GameApp::Init() {
  m_listLogicMgr.clear();
  // The resource and pool settings come before RegistAllSystem because OnInit runs during
  // registration, so a system that loads something there already finds them in place.
  ZResources::InitCacheConfig();
  ZResources::SetGoPoolEnable(true);
  GameCoreConfig::PersistCachePoolCount = 100;
  ZResources::SetPoolFullLog(false);
  // Only the editor refreshes the log level here, still ahead of registration, so messages from a
  // system's OnInit already follow it.
  if (ZavPlatform::IsEditorPlatform()) {
    ZLogger::UpdateLogLevel();
  }
  RegistAllSystem();
  InitSystemSetting();
}

// The engine has no automatic synchronisation of physics transforms to turn off.
void GameApp::InitSystemSetting() {}

// Taking each instance creates the system just before its OnInit.
void GameApp::RegistAllSystem() {
  // Position here is the call order of every hook, not just of OnInit. Being first, this system
  // gets its OnLateUpdate before any other system does in the same pass.
  AddLogicSys(CameraFirstLateUpdate::Instance());
  AddLogicSys(BehaviourSingleSystem::Instance());
  AddLogicSys(DebugSys::Instance());
  AddLogicSys(XGPhysicsSys::Instance());
  AddLogicSys(UISys::Instance());
  // Sits ahead of the feature data managers below, so in each pass, logout included, its hook runs
  // before theirs. Its own modules are listed in DataCenterModules.cpp.
  AddLogicSys(DataCenterSys::Instance());
  AddLogicSys(AudioSys::Instance());
  AddLogicSys(ShaderVariantPreloadMgr::Instance());
  AddLogicSys(EffectSys::Instance());
  AddLogicSys(ActorManager::Instance());
  AddLogicSys(CollectItemMgr::Instance());
  AddLogicSys(InPutSys::Instance());
  AddLogicSys(BattleSys::Instance());
  AddLogicSys(BattleCoreSys::Instance());
  AddLogicSys(ChatSys::Instance());
  AddLogicSys(FriendMgr::Instance());
  AddLogicSys(WelfareDataMgr::Instance());
  AddLogicSys(UnlockUIController::Instance());
  AddLogicSys(HeadDataMgr::Instance());
  AddLogicSys(LevelEmjioDataMgr::Instance());
  AddLogicSys(HorseSys::Instance());
  AddLogicSys(SoulSys::Instance());
  // Listed so that its logout reset runs, though the wing has no other hook.
  AddLogicSys(WingDataMgr::Instance());
  AddLogicSys(WorldBossDataMgr::Instance());
  AddLogicSys(SuperVipDataMgr::Instance());
  AddLogicSys(FireworksDataMgr::Instance());
  AddLogicSys(SpringActivityDataMgr::Instance());
  AddLogicSys(LuckWheelDataMgr::Instance());
  AddLogicSys(XianJunBaoKuDataMgr::Instance());
  // Listed so that a logout zeroes the role's returns; the design leaves it out.
  AddLogicSys(XianYuHuiKuiDataMgr::Instance());
  AddLogicSys(DanYaoDataMgr::Instance());
  // PvpSys comes before PvpDataMgr, so its OnInit cannot count on the data manager having been
  // initialised.
  AddLogicSys(PvpSys::Instance());
  AddLogicSys(PvpDataMgr::Instance());
  AddLogicSys(PlayerRankDataMgr::Instance());
  AddLogicSys(ZhaoCaiActDataMgr::Instance());
  AddLogicSys(JingMaiSys::Instance());
  AddLogicSys(LingGenSysMgr::Instance());
  AddLogicSys(MiJingDataMgr::Instance());
  AddLogicSys(SevenDayHappyDataMgr::Instance());
  AddLogicSys(FiveElementCellarDataMgr::Instance());
  AddLogicSys(CustomBossDataMgr::Instance());
  // Listed so that a logout drops the element team's copies.
  AddLogicSys(ElementTeamDataMgr::Instance());
  AddLogicSys(MysticalTreasureDataMgr::Instance());
  AddLogicSys(PengPengTuTengDataMgr::Instance());
  AddLogicSys(BeginnerGuideDataMgr::Instance());
  AddLogicSys(XianYuanDataMgr::Instance());
  AddLogicSys(TimeLuckDataMgr::Instance());
  AddLogicSys(WenZhangDataMgr::Instance());
  // Listed so that a logout empties the talents; the design leaves it out.
  AddLogicSys(TianFuDataMgr::Instance());
  AddLogicSys(BraveRoadDataMgr::Instance());
  AddLogicSys(SVIPDataMgr::Instance());
  AddLogicSys(StoreCommentDataMgr::Instance());
  AddLogicSys(AdPlatformDataMgr::Instance());
  AddLogicSys(TourDataMgr::Instance());
  AddLogicSys(FrameSpriteManager::Instance());
  AddLogicSys(PlotDataMgr::Instance());
  AddLogicSys(XiaKeXingDataMgr::Instance());
  AddLogicSys(ThemeShopDataMgr::Instance());
  AddLogicSys(WuGuanDataMgr::Instance());
  AddLogicSys(MysticalGrottoDataMgr::Instance());
  AddLogicSys(OfficialWelfareDataMgr::Instance());
  // Listed so that a logout clears the phone binding; the design leaves it out.
  AddLogicSys(MobileBindAwardDataMgr::Instance());
  AddLogicSys(SuperMonthCardDataMgr::Instance());
  AddLogicSys(FaBaoNewDataMgr::Instance());
  AddLogicSys(GreatAdventureDataMgr::Instance());
  AddLogicSys(TimeLimitBootyDataMgr::Instance());
  AddLogicSys(ShenJiDataMgr::Instance());
  AddLogicSys(ZhenFaDataMgr::Instance());
  AddLogicSys(GodTreeDataMgr::Instance());
  AddLogicSys(ThreeDayDataMgr::Instance());
  // Listed so that a logout clears the role's summons.
  AddLogicSys(SummonDataMgr::Instance());
  AddLogicSys(HellLevelDataMgr::Instance());
  // Outside the skill editor the instance is not even fetched here. Inside it, the camera manager
  // is last in the list, so its hooks run after those of all the other systems.
  if (GameRuntime::IsSkillEditor()) {
    AddLogicSys(SkillEditorCameraMgr::Instance());
  }
}

// Returns true only if the system was new and its OnInit succeeded. RegistAllSystem ignores the
// result, so one failure does not stop the systems after it from being added.
bool GameApp::AddLogicSys(ILogicSys& system) {
  for (ILogicSys* existing : m_listLogicMgr) {
    // Compares addresses, not names or types, so a repeat means the very same object. The check
    // precedes OnInit, so a repeated system is not initialised twice.
    if (existing == &system) {
      ZLogger::Fatal("Repeat add logic system: {0}", system.SystemName());
      return false;
    }
  }
  // The system joins the list only after OnInit returns true. A system that fails gets no later
  // hook, not even OnDestroy or OnRoleLogout, so OnInit has to undo its own partial work before
  // returning false. If an OnInit were to add another system, that one would land ahead of it.
  if (system.OnInit()) {
    m_listLogicMgr.push_back(&system);
    return true;
  }
  ZLogger::EditorFatal("{0} Init failed", system.SystemName());
  return false;
}

// The count is taken when the pass begins.
template <class Hook>
void GameApp::Pass(Hook hook) {
  // Indexing with a fixed count lets a hook add a system even if the vector reallocates. With
  // three systems, a fourth added by the second one's hook is not called in this pass, which stops
  // at index 2, but is reached in the next. The list must not shrink during a pass, as the count
  // would then run past its end.
  size_t count = m_listLogicMgr.size();
  for (size_t i = 0; i < count; ++i) {
    hook(*m_listLogicMgr[i]);
  }
}

// Runs once registration is over, so OnStart, unlike OnInit, can rely on all the listed systems
// having been initialised.
void GameApp::Start() {
  Pass([](ILogicSys& s) { s.OnStart(); });
}
void GameApp::Update() {
  Pass([](ILogicSys& s) { s.OnUpdate(); });
}
void GameApp::LateUpdate() {
  Pass([](ILogicSys& s) { s.OnLateUpdate(); });
}
void GameApp::FixedUpdate() {
  Pass([](ILogicSys& s) { s.OnFixedUpdate(); });
}
// Goes from first to last, the same direction as start-up, so a system is told after the ones it
// was registered behind. The list is left filled; only Init empties it.
void GameApp::Destroy() {
  Pass([](ILogicSys& s) { s.OnDestroy(); });
}
// Systems stay listed and are not initialised again for the next role, so whatever belongs to the
// old role has to be dropped in OnRoleLogout. That is why some systems are registered for this
// hook alone.
void GameApp::RoleLogout() {
  Pass([](ILogicSys& s) { s.OnRoleLogout(); });
}

}  // namespace LumoGame
