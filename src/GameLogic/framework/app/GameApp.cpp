/*
 * Builds the list of logic systems and fans the engine's callbacks out to it. Init sets the
 * resource and pool options, then RegistAllSystem offers the systems one by one to AddLogicSys,
 * which runs OnInit and keeps those that succeed. From then on Start, the update calls, Destroy
 * and RoleLogout go through Pass, which walks the same list from front to back. The list holds
 * plain pointers to singletons and owns none of them. Init has to come first, since a pass over an
 * empty list does nothing.
 */
#include "GameLogic/framework/app/GameApp.h"
#include "GameLogic/activities/braveroad/BraveRoadDataMgr.h"
#include "GameLogic/combat/battle/pvp/PvpDataMgr.h"
#include "GameLogic/combat/battle/pvp/PvpSys.h"
#include "GameLogic/modes/grotto/MysticalGrottoDataMgr.h"
#include "GameLogic/modes/worldboss/WorldBossDataMgr.h"

#include "GameLogic/activities/fireworks/FireworksDataMgr.h"
#include "GameLogic/activities/greatadventure/GreatAdventureDataMgr.h"
#include "GameLogic/activities/lottery/diamondreturn/XianYuHuiKuiDataMgr.h"
#include "GameLogic/activities/lottery/diy_treasury/TimeLuckDataMgr.h"
#include "GameLogic/activities/lottery/luckwheel/LuckWheelDataMgr.h"
#include "GameLogic/activities/lottery/moneytree/ZhaoCaiActDataMgr.h"
#include "GameLogic/activities/lottery/theme_shop/ThemeShopDataMgr.h"
#include "GameLogic/activities/lottery/threeday/ThreeDayDataMgr.h"
#include "GameLogic/activities/lottery/treasurehunt/MysticalTreasureDataMgr.h"
#include "GameLogic/activities/lottery/vault/XianJunBaoKuDataMgr.h"
#include "GameLogic/activities/spring/SpringActivityDataMgr.h"
#include "GameLogic/combat/battle/actor/ActorAnimator.h"
#include "GameLogic/combat/battle/actor/ActorManager.h"
#include "GameLogic/combat/battle/core/BattleCoreSys.h"
#include "GameLogic/combat/battle/core/BattleSys.h"
#include "GameLogic/combat/battle/effect/EffectSys.h"
#include "GameLogic/combat/battle/level/LevelCfgMgr.h"
#include "GameLogic/combat/battle/visual/CameraMgr.h"
#include "GameLogic/combat/battle/visual/CollectItemVisual.h"
#include "GameLogic/commerce/shop/AdPlatformDataMgr.h"
#include "GameLogic/commerce/storecomment/StoreCommentDataMgr.h"
#include "GameLogic/commerce/welfare/WelfareDataMgr.h"
#include "GameLogic/commerce/welfare/booty/TimeLimitBootyDataMgr.h"
#include "GameLogic/commerce/welfare/carnival/SevenDayHappyDataMgr.h"
#include "GameLogic/commerce/welfare/mobilebind/MobileBindAwardDataMgr.h"
#include "GameLogic/commerce/welfare/monthcard/SuperMonthCardDataMgr.h"
#include "GameLogic/commerce/welfare/official/OfficialWelfareDataMgr.h"
#include "GameLogic/commerce/welfare/official/SVIPDataMgr.h"
#include "GameLogic/commerce/welfare/vip/SuperVipUI.h"
#include "GameLogic/commerce/xiakexing/XiaKeXingDataMgr.h"
#include "GameLogic/framework/console/DebugSys.h"
#include "GameLogic/framework/core/BehaviourSingleSystem.h"
#include "GameLogic/framework/core/GameTime.h"
#include "GameLogic/framework/core/ZavPlatform.h"
#include "GameLogic/framework/foundation/ShaderVariantPreloadMgr.h"
#include "GameLogic/framework/foundation/audio/AudioSys.h"
#include "GameLogic/framework/input/EditorTouchMove.h"
#include "GameLogic/framework/input/InPutSys.h"
#include "GameLogic/framework/model/DataCenterSys.h"
#include "GameLogic/framework/resources/GameCoreConfig.h"
#include "GameLogic/framework/resources/ZResources.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/growth/danyao/DanYaoDataMgr.h"
#include "GameLogic/growth/horse/HorseSys.h"
#include "GameLogic/growth/jingmai/JingMaiSys.h"
#include "GameLogic/growth/linggen/LingGenSysMgr.h"
#include "GameLogic/growth/soul/SoulSys.h"
#include "GameLogic/growth/summon/SummonDataMgr.h"
#include "GameLogic/growth/tianfu/TianFuDataMgr.h"
#include "GameLogic/growth/treasure/FaBaoNewDataMgr.h"
#include "GameLogic/growth/wenzhang/WenZhangDataMgr.h"
#include "GameLogic/growth/wing/WingDataMgr.h"
#include "GameLogic/homeroad/guide/BeginnerGuideDataMgr.h"
#include "GameLogic/homeroad/home/unlock/UnlockUIController.h"
#include "GameLogic/homeroad/plot/PlotDataMgr.h"
#include "GameLogic/homeroad/tour/TourDataMgr.h"
#include "GameLogic/martial/formation/ZhenFaDataMgr.h"
#include "GameLogic/martial/shenji/ShenJiDataMgr.h"
#include "GameLogic/martial/wuguan/WuGuanDataMgr.h"
#include "GameLogic/modes/customboss/CustomBossDataMgr.h"
#include "GameLogic/modes/elementteam/ElementTeamDataMgr.h"
#include "GameLogic/modes/fiveelementcellar/FiveElementCellarDataMgr.h"
#include "GameLogic/modes/godtree/GodTreeDataMgr.h"
#include "GameLogic/modes/hell/HellLevelDataMgr.h"
#include "GameLogic/modes/mijing/MiJingDataMgr.h"
#include "GameLogic/modes/totem/PengPengTuTengDataMgr.h"
#include "GameLogic/modes/xianyuan/XianYuanDataMgr.h"
#include "GameLogic/social/chat/ChatSys.h"
#include "GameLogic/social/friend/FriendMgr.h"
#include "GameLogic/social/head/HeadDataMgr.h"
#include "GameLogic/social/rank/PlayerRankDataMgr.h"

namespace LumoGame {

// GameLogicMain::InitOnce calls this behind a one-time flag. A second run would empty the list and
// call OnInit again on the same singletons, with no OnDestroy in between.
void GameApp::Init() {
  m_listLogicMgr.clear();
  // The resource and pool options are set before RegistAllSystem, so that a system which loads or
  // pools objects inside its OnInit already works under them.
  ZResources::InitCacheConfig();
  ZResources::SetGoPoolEnable(true);
  GameCoreConfig::PersistCachePoolCount = 100;
  ZResources::SetPoolFullLog(false);
  // The platform test relies on ZavPlatform::Init, which GameLogicMain runs earlier. InitLog has
  // also run by now, so a log level chosen here is not overwritten by the one set there.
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
  // Being first, this system gets OnLateUpdate before any other, and an entry placed above it
  // would take that away. The results of these calls are ignored, so a system whose OnInit fails
  // is left out and the ones below it are still tried.
  AddLogicSys(CameraFirstLateUpdate::Instance());
  AddLogicSys(BehaviourSingleSystem::Instance());
  AddLogicSys(DebugSys::Instance());
  AddLogicSys(XGPhysicsSys::Instance());
  // UISys goes through OnInit before DataCenterSys does. Work that needs DataCenterSys ready has
  // to wait, for example until OnStart, which is passed on after registration.
  AddLogicSys(UISys::Instance());
  // The modules listed in DataCenterSys::InitModule depend on this single entry. It is sixth,
  // ahead of the DataMgr systems further down, so at a logout DataCenterSys has its turn before
  // they have theirs.
  AddLogicSys(DataCenterSys::Instance());
  AddLogicSys(AudioSys::Instance());
  AddLogicSys(ShaderVariantPreloadMgr::Instance());
  AddLogicSys(EffectSys::Instance());
  AddLogicSys(ActorManager::Instance());
  AddLogicSys(CollectItemMgr::Instance());
  // Standing above BattleSys, this system has its OnUpdate first, so whatever it records there can
  // be read by the battle in the same pass. Placed below, the battle would see it one pass later.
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
  // The flag must be settled before this point, and InitOnce sets it ahead of GameApp::Init. In a
  // normal run the extra camera system is not registered; in the skill editor it is added last, so
  // it sees each callback after the systems above.
  if (GameRuntime::IsSkillEditor()) {
    AddLogicSys(SkillEditorCameraMgr::Instance());
  }
}

// The system is pushed only after its OnInit returns true. During that OnInit it is not yet in
// Systems(), and a system added from inside it lands ahead of it in the list. One that fails gets
// no later callback, not even OnDestroy, so it must itself release what the failed OnInit had
// taken.
bool GameApp::AddLogicSys(ILogicSys& system) {
  for (ILogicSys* existing : m_listLogicMgr) {
    // Identity is the address and not the name, so two systems with equal names would both be
    // accepted. A repeat is turned away before OnInit, which keeps a singleton from being
    // initialised twice and from being called twice in each pass.
    if (existing == &system) {
      ZLogger::Fatal("Repeat add logic system: {0}", system.SystemName());
      return false;
    }
  }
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
  // Indexing up to a fixed count lets a hook add a system during the walk, whereas an iterator
  // would be invalidated if the vector reallocated. With 72 systems in the list, i runs from 0 to
  // 71, and a 73rd added by a hook waits for the next pass. The list must not shrink meanwhile.
  size_t count = m_listLogicMgr.size();
  for (size_t i = 0; i < count; ++i) {
    hook(*m_listLogicMgr[i]);
  }
}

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
// This pass also runs front to back, not in reverse, so in OnDestroy a system must expect that
// those ahead of it have already been torn down. The list itself is kept.
void GameApp::Destroy() {
  Pass([](ILogicSys& s) { s.OnDestroy(); });
}
// The systems stay in the list and get no new OnInit for the next role, so each has to drop its
// role data in OnRoleLogout.
void GameApp::RoleLogout() {
  Pass([](ILogicSys& s) { s.OnRoleLogout(); });
}

}  // namespace LumoGame
