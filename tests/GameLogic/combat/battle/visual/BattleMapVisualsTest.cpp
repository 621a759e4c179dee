// The sample level started as the server starts it and played headless with every visual: the map blocks in view
// with their backgrounds, the collectibles where the kernel puts them, and nothing left over once it is left; and
// every stage of the road, whose boss stands whole in the band the HUD leaves open.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "../FxTestSupport.h"
#include "BattleCore/actors/ActorEntity.h"
#include "BattleCore/actors/ActorEntityMgr.h"
#include "BattleCore/kernel/Battle.h"
#include "BattleCore/kernel/BattleContext.h"
#include "BattleCore/kernel/camera/BattleCameraMgr.h"
#include "BattleCore/levels/collect/CollectItemEntity.h"
#include "BattleCore/levels/collect/LevelCollectItemMgr.h"
#include "BattleCore/levels/logic/BattleGodTreeLevelLogic.h"
#include "BattleCore/levels/logic/NormalLevelLogic.h"
#include "BattleCore/levels/map/LevelMapCtrl.h"
#include "BattleCore/levels/wave/LevelMonsterMgr.h"
#include "Engine/EngineTest.h"
#include "Engine/render/Camera.h"
#include "Engine/scene/Node.h"
#include "Engine/testing/UiDriver.h"
#include "Engine/ui/UiCommon.h"
#include "GameLogic/combat/battle/actor/ActorBattleHooks.h"
#include "GameLogic/combat/battle/actor/ActorDisplayCmpt.h"
#include "GameLogic/combat/battle/actor/ActorManager.h"
#include "GameLogic/combat/battle/actor/GameActor.h"
#include "GameLogic/combat/battle/core/BattleCoreSys.h"
#include "GameLogic/combat/battle/core/BattleSys.h"
#include "GameLogic/combat/battle/core/BattleTestSupport.h"
#include "GameLogic/combat/battle/effect/EffectSys.h"
#include "GameLogic/combat/battle/visual/BattleScreenFrame.h"
#include "GameLogic/combat/battle/visual/CameraMgr.h"
#include "GameLogic/combat/battle/visual/CollectItemVisual.h"
#include "GameLogic/combat/battle/visual/EntityTransformBinder.h"
#include "GameLogic/combat/battle/visual/LevelItemVisual.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/core/GameTime.h"
#include "GameLogic/framework/core/GameTimer.h"
#include "GameLogic/framework/input/InPutSys.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/resources/ZResources.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameProto/net/LevelFlow.h"
#include "replay/ReplayRun.h"

namespace LumoGame {
namespace testing {
void ResetBattleTables();
}
namespace {

using testing::ResetBattleTables;

constexpr uint32_t kLevel = 1011;
constexpr glm::ivec2 kScreen{750, 1334};

// Templates by their names, loaded at once.
class SyncResources : public testing::HeldLoadResources {
 public:
  void AllocGameObjectAsync(const std::string& resPath, OnObject onLoaded, engine::Transform* parent,
                            const std::optional<Placement>& placement, bool initEnable,
                            const BAsyncOper* oper) override {
    onLoaded(AllocGameObject(resPath, parent, placement, initEnable));
  }
};

class BattleMapVisualsTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    log.ExpectErrors();
    BattleSortingLayers::Install();
    if (GameEvent::Mgr().EntryCount() == 0) GameEvent::Init();
    engine::ui::UiScreen::SetSize({750, 1334});
    ZResources::RegistImp(std::make_shared<SyncResources>());
    UISys::Instance().OnInit();
    ResBinUtil::SetSource(std::make_shared<testing::BuiltGameTables>());
    // Tables another test read from its own rows are dropped.
    ResetBattleTables();
    core = &testing::ContentBattleCore();
    session = &BattleSys::Instance();
    session->OnInit();
    EffectSys::Instance().OnDestroy();  // effects that earlier tests left in the shared system
    EffectSys::Instance().OnInit();
    world.AddHook(engine::Phase::Update, [this] {
      GameTime::StartFrame();
      GameTimerMgr::Instance().Update();
      UISys::Instance().OnUpdate();
      session->OnUpdate();
      core->OnUpdate();
      ActorManager::Instance().OnUpdate();
    });
    world.AddHook(engine::Phase::LateUpdate, [this] {
      GameTimerMgr::Instance().LateUpdate();
      CameraFirstLateUpdate::Instance().OnLateUpdate();
      session->OnLateUpdate();
      core->OnLateUpdate();
      ActorManager::Instance().OnLateUpdate();
      EffectSys::Instance().OnLateUpdate();
    });
  }
  void TearDown() override {
    if (session->IsInBattle()) session->LeaveBattle(false);
    DropCurPlayerData();
    UISys::Instance().OnDestroy();
    ResBinUtil::SetSource(nullptr);
    ZResources::RegistImp(nullptr);
  }

  // The replay tool's bot as the server's start push brings it; the player is that bot's role.
  void StartAndLoad(uint32_t levelId = kLevel, int32_t players = 1, size_t viewer = 0) {
    // The game's clock starts with this world's first frame, not where an earlier test's world left it, so that the
    // loading screen's timer falls due.
    world.Step();
    StartOnly(levelId, BattleScreenFrame::Band(kScreen.x, kScreen.y, 0), players, viewer);
    for (int i = 0; i < 600 && !session->IsLevelLoaded(); ++i) world.Step();
    ASSERT_TRUE(session->IsLevelLoaded());
  }
  // The screen record is the player's as the server keeps it; none lays the battle out for the design screen.
  // A team's players each bring the band of their own screen; the client plays the viewer's hero.
  void StartOnly(uint32_t levelId, BattleScreenBand screen = {}, int32_t players = 1, size_t viewer = 0) {
    const BattleCore::StartLevelParam bot =
        lumo::replay::StartParam(lumo::replay::BotStart(levelId, 1, 11, 0, players), true);
    net::CSBattleLevelStartParam cs;
    ASSERT_TRUE(core->ConvertInputParamToCsParam(bot, cs));
    ASSERT_GT(cs.PlayerData.size(), viewer);
    for (auto& player : cs.PlayerData) {
      player.BaseData.ScreenData.Width = screen.width;
      player.BaseData.ScreenData.Height = screen.height;
    }
    net::CSNotifyEnterLevel enter;
    enter.LevelID = static_cast<int32_t>(levelId);
    enter.RandSeed = 11;
    // A start with the id of the battle the session played last is that battle's start again.
    static uint64_t battleGid = 0;
    enter.BattleGID = ++battleGid;
    for (const auto& player : cs.PlayerData) enter.PlayerData.push_back({.PlayerData = player, .ActorLevel = 1});
    CreateCurPlayerData().roleid = cs.PlayerData[viewer].BaseData.RoleID;
    session->StartLevel(enter);
  }
  BattleCore::NormalLevelLogic* Logic() const {
    return core->Context() ? dynamic_cast<BattleCore::NormalLevelLogic*>(core->Context()->logic) : nullptr;
  }
  BattleCore::ActorEntity* Hero() const { return core->GetCurrCtrlEntity(); }

  // Screen pixels from the bottom.
  float ScreenY(const engine::Vec3& at) const { return session->BattleCamera()->WorldToScreenPoint(at, kScreen).y; }
  bool InBand(float y) const {
    return BattleScreenFrame::kBottomControls - kSlack < y && y < kScreen.y - BattleScreenFrame::kTopStrip + kSlack;
  }
  // The camera looks at the box's centre from under it, so the box's centre shows at the band's centre and the
  // box spans the band; a level's view change grows the box and the camera's view together.
  void ExpectTheBoxFillsTheBand() {
    BattleCore::BattleCameraEntity* box = core->Context()->battle->CameraMgr->GetBattleCameraEntity(Hero()->ActorID());
    ASSERT_NE(box, nullptr);
    const float span = ScreenY(TsToVec(box->Box().GetMaxPos())) - ScreenY(TsToVec(box->Box().GetMinPos()));
    EXPECT_NEAR(span, kScreen.y - BattleScreenFrame::kTopStrip - BattleScreenFrame::kBottomControls, 2);
    const float bandCentre = (BattleScreenFrame::kBottomControls + kScreen.y - BattleScreenFrame::kTopStrip) / 2;
    EXPECT_NEAR(ScreenY(session->CameraManager().Root()->GetTransform().Position()), bandCentre, 1);
    const float zoom = box->Box().m_height.AsFloat() / kBandUnits;
    EXPECT_NEAR(session->BattleCamera()->OrthographicSize(), CameraMgr::kDesignSizeFactor * zoom, 0.02f);
    // The edge arrows count the band as the screen.
    const BandRows rows = session->CameraManager().BoxRows();
    EXPECT_NEAR((rows.high - rows.low) * kScreen.y, span, 2);
    EXPECT_NEAR((rows.high + rows.low) / 2 * kScreen.y, bandCentre, 1);
  }
  // Counts the monsters struck since the last look and those of them outside the band.
  void LookAtTheStruck() {
    for (BattleCore::ActorEntity* actor : core->Context()->actorMgr->Actors()) {
      if (!actor || actor->ActorType() != BattleCore::ActorEntityType::eMonster) continue;
      const int32_t hp = actor->Data().HP();
      auto [seen, first] = m_hp.try_emplace(actor->ActorID(), hp);
      if (first || hp >= seen->second) {
        seen->second = hp;
        continue;
      }
      seen->second = hp;
      ++m_struck;
      GameActor* shown = ActorManager::Instance().GetActorByID(actor->ActorID());
      const float y = ScreenY(GameActor::IsNull(shown) ? TsToVec(actor->Position()) : shown->Position());
      if (!InBand(y)) m_outside += " " + std::to_string(actor->ActorID()) + " at y " + std::to_string(y);
    }
  }

  // The body's width is its capsule's, as the model is drawn round it.
  bool CutBySide(const engine::Vec3& feet, float radius) const {
    const float left = session->BattleCamera()->WorldToScreenPoint(feet - engine::Vec3(radius, 0, 0), kScreen).x;
    const float right = session->BattleCamera()->WorldToScreenPoint(feet + engine::Vec3(radius, 0, 0), kScreen).x;
    return left < -kSlack || right > kScreen.x + kSlack;
  }
  static float BandTop() { return kScreen.y - BattleScreenFrame::kTopStrip; }
  // Every mode's level logic, not only the road's.
  bool Running() const { return core->Context() && core->Context()->logic && !core->Context()->IsBattleFinish; }
  static constexpr int32_t kBirthLooks = 30;
  static constexpr float kSlack = 12;         // a model's smoothing behind its kernel place
  static constexpr float kBandUnits = 5.84f;  // the band's height in the field at the camera's own size
  std::map<uint32_t, int32_t> m_hp;
  int32_t m_struck = 0;
  std::string m_outside;

  BattleCoreSys* core = nullptr;
  BattleSys* session = nullptr;
};

// A collectible's model lies at the kernel position, its height folded into depth.
void ExpectItemAtKernel(const CollectItemVisuall& visual) {
  const BattleCore::TSVector& k = visual.Entity()->transform->position();
  engine::Vec3 at = visual.Model()->GetTransform().Position();
  EXPECT_NEAR(at.x, k.x.AsFloat(), 0.05f);
  EXPECT_NEAR(at.z, k.y.AsFloat() + k.z.AsFloat(), 0.05f);
}

TEST_F(BattleMapVisualsTest, TheMapCollectiblesAndTheFightShowWhereTheKernelPutsThemAndLeaveWithTheBattle) {
  const int32_t startTimers = GameTimerMgr::Instance().GetAllLoopTimerCount();
  const size_t startEffects = EffectSys::Instance().LiveEffectCount();
  StartAndLoad();
  ASSERT_NE(Hero(), nullptr);

  LevelMapVisual* mapVisual = nullptr;
  auto viewOf = [this] {
    auto* ctrl = const_cast<BattleCore::LevelMapCtrl*>(Logic()->MapCtrl());
    return ctrl->GetViewMapDatas(Hero()->ActorID()).size();
  };
  for (int i = 0; i < 120 && Logic() && (!mapVisual || viewOf() == 0); ++i) {
    world.Step();
    mapVisual = Logic() && Logic()->MapCtrl() ? dynamic_cast<LevelMapVisual*>(Logic()->MapCtrl()->visual) : nullptr;
  }
  ASSERT_NE(mapVisual, nullptr);
  world.Step(4);  // the kernel delivers the view change with its next frame
  auto* mapCtrl = const_cast<BattleCore::LevelMapCtrl*>(Logic()->MapCtrl());
  const auto& inView = mapCtrl->GetViewMapDatas(Hero()->ActorID());
  ASSERT_FALSE(inView.empty());
  EXPECT_EQ(mapVisual->BlockCount(), inView.size());
  for (const BattleCore::OneMapData* data : inView) {
    MapBlock* block = mapVisual->Block(BattleCore::OneMapData::Make64Key(data->GridIdxPosX, data->GridIdxPosY));
    ASSERT_NE(block, nullptr);
    EXPECT_NE(block->Background(), nullptr);
  }

  // The battle is laid out for the band the HUD leaves open, as the client lays out every battle. The kernel's box,
  // in which the hero finds what is on her screen, is the band: the camera shows the whole screen at the box's
  // scale with the box in the band, the hero stands in it, and every monster she strikes stands in it as struck.
  ExpectTheBoxFillsTheBand();
  int32_t heroOutside = 0;
  // Play until monsters have dropped something and the hero has struck a few, then compare every collectible with
  // its entity. The stage's own gold, dropped by the hero early on, counts among the collectibles.
  const auto playedEnough = [this] { return CollectItemMgr::Instance().Count() >= 3 && m_struck > 5; };
  for (int i = 0; i < 1800 && Logic() && !playedEnough(); ++i) {
    world.Step();
    if (i % 5 != 0) continue;
    LookAtTheStruck();
    GameActor* hero = ActorManager::Instance().CtrlActor();
    if (hero && !InBand(ScreenY(hero->Position()))) ++heroOutside;
  }
  EXPECT_GT(m_struck, 5);
  EXPECT_EQ(m_outside, "") << "of " << m_struck << " struck";
  EXPECT_EQ(heroOutside, 0);
  ASSERT_NE(Logic(), nullptr);
  const auto* items = Logic()->CollectItems();
  ASSERT_NE(items, nullptr);
  ASSERT_GE(CollectItemMgr::Instance().Count(), 1u);
  for (const auto& visual : CollectItemMgr::Instance().Items()) {
    ASSERT_NE(visual->Model(), nullptr);
    EXPECT_EQ(visual->Entity()->visual, visual.get());
    if (!visual->IsCollectAnim() && visual->Entity()->ItemState == 1) ExpectItemAtKernel(*visual);
  }
  for (const auto& entity : items->Items()) EXPECT_NE(entity->visual, nullptr);
  // The battle camera follows the kernel camera: the hero stands inside the view, in front of the camera.
  engine::Camera* camera = session->BattleCamera();
  ASSERT_NE(camera, nullptr);
  ASSERT_NE(ActorManager::Instance().CtrlActor(), nullptr);
  const engine::Vec3 onScreen = camera->WorldToScreenPoint(ActorManager::Instance().CtrlActor()->Position(), kScreen);
  EXPECT_GT(onScreen.x, 0);
  EXPECT_LT(onScreen.x, kScreen.x);
  EXPECT_GT(onScreen.y, 0);
  EXPECT_LT(onScreen.y, kScreen.y);
  EXPECT_GT(onScreen.z, camera->NearClipPlane());
  EXPECT_LT(onScreen.z, camera->FarClipPlane());
  engine::testing::UiDriver driver{world};
  EXPECT_NE(driver.Screenshot("battle-1011", {750, 1334}), nullptr);

  session->LeaveBattle(false);
  world.Step(90);  // effects play out their delayed destruction
  EXPECT_EQ(CollectItemMgr::Instance().Count(), 0u);
  EXPECT_EQ(GameTimerMgr::Instance().GetAllLoopTimerCount(), startTimers);
  EXPECT_EQ(EffectSys::Instance().LiveEffectCount(), startEffects);
}

// A boss of the road's stages as the client draws it: from its feet to the top of its model, which for the golem
// stands nearly twice the height of the kernel's capsule. Born in the band it is born whole in it, and while it
// stands in the band to fight the hero its head stays under the top strip, clear of the clock and the boss bar, and
// its body inside the screen's sides; a boss that walks in from beyond the screen is under the strip or past a side
// only on its way in.
// The hero fights on through her level-ups, as with the console's "Skill picks off".
class FightOnTest : public BattleMapVisualsTest {
 protected:
  void SetUp() override {
    BattleMapVisualsTest::SetUp();
    session->SetIsIgnoreLearnSkill(true);
  }
  void TearDown() override {
    session->SetIsIgnoreLearnSkill(false);
    BattleMapVisualsTest::TearDown();
  }
};

class BossesDrawnInTheBandTest : public FightOnTest, public ::testing::WithParamInterface<uint32_t> {
 protected:
  struct Boss {
    int32_t looks = 0;
    bool bornTall = false;
    int32_t frames = 0;     // looks at it with its feet in the band
    int32_t headUnder = 0;  // of them, with its head under the top strip
    int32_t rowLooks = 0;   // looks with its feet in the band's rows, wherever across
    int32_t cutBySide = 0;  // of them, with its body past the screen's side
    int32_t overHer = 0;    // looks drawn in front of the player's hero, covering a quarter of her figure or more
    int32_t onAnother = 0;  // of them, fighting another than the hero
    float highest = 0;      // the highest its head stood, in screen pixels from the bottom
  };

  // Looks at every boss on the screen: where its feet and the top of its model show.
  void LookAtTheBosses() {
    for (BattleCore::ActorEntity* actor : core->Context()->actorMgr->Actors()) {
      if (!actor || !actor->IsBoss()) continue;
      GameActor* shown = ActorManager::Instance().GetActorByID(actor->ActorID());
      if (GameActor::IsNull(shown) || !shown->Display()) continue;
      const float height = shown->Display()->GetHpBarHeight();
      const engine::Vec3 feet = shown->Position();
      const float feetY = ScreenY(feet);
      const float headY = ScreenY(feet + engine::Vec3(0, 0, height));
      Boss& boss = m_bosses[actor->ActorID()];
      const bool feetInRows = InBand(feetY);
      const bool feetInBand = feetInRows && AcrossTheBand(feet);
      // Its first half second, while its model loads and it rises from its birth.
      if (++boss.looks <= kBirthLooks && feetInBand && headY > BandTop() + kSlack && !boss.bornTall) {
        boss.bornTall = true;
        m_where += " boss " + std::to_string(actor->ActorID()) + " born with its head at y " + std::to_string(headY) +
                   " over the band's top " + std::to_string(BandTop()) + " (its model " + std::to_string(height) +
                   " tall)";
      }
      const float radius = actor->ConfigData().RuntimeCapusRadius.AsFloat();
      if (feetInRows) ++boss.rowLooks;
      // A boss whose feet stand past the side shows half its body: it is cut as much as one whose feet show.
      if (feetInRows && CutBySide(feet, radius)) ++boss.cutBySide;
      if (!feetInBand) continue;
      ++boss.frames;
      boss.highest = std::max(boss.highest, headY);
      if (headY > BandTop() + kSlack) ++boss.headUnder;
      if (DrawnOverHer(*shown, radius, height)) ++boss.overHer;
      if (actor->Target() && actor->Target() != Hero()) ++boss.onAnother;
    }
  }
  // The boxes the two bodies are drawn in, on the battle plane: from the feet up their drawn height, their capsule
  // to each side. The boss draws over her where its order is not below hers.
  bool DrawnOverHer(GameActor& boss, float radius, float height) const {
    GameActor* her = ActorManager::Instance().CtrlActor();
    if (GameActor::IsNull(her) || !her->Display() || !Hero()) return false;
    if (boss.Display()->SortingOrder() < her->Display()->SortingOrder()) return false;
    const float herRadius = Hero()->ConfigData().RuntimeCapusRadius.AsFloat();
    const float herHeight = her->Display()->GetHpBarHeight();
    const engine::Vec3 a = boss.Position(), b = her->Position();
    const float across = std::min(a.x + radius, b.x + herRadius) - std::max(a.x - radius, b.x - herRadius);
    const float up = std::min(a.z + height, b.z + herHeight) - std::max(a.z, b.z);
    return across > 0 && up > 0 && across * up * 4 >= 2 * herRadius * herHeight;
  }
  bool AcrossTheBand(const engine::Vec3& at) const {
    const float x = session->BattleCamera()->WorldToScreenPoint(at, kScreen).x;
    return 0 < x && x < kScreen.x;
  }

  std::map<uint32_t, Boss> m_bosses;
  std::string m_where;
};

TEST_P(BossesDrawnInTheBandTest, ABossIsBornWholeInTheBandAndFightsUnderTheTopStrip) {
  StartAndLoad(GetParam());
  ASSERT_NE(Hero(), nullptr);
  world.Step(8);  // the camera takes the band with the kernel's first frames
  ExpectTheBoxFillsTheBand();
  // Three minutes of the game's frames, more than any stage of the road lasts.
  for (int i = 0; i < 60 * 180 && Running(); ++i) {
    world.Step();
    // Each look waits for the kernel's frame job, as a frame of the game on an idle machine finds it done.
    while (Running() && core->Context()->battle->GetBattleStep()->IsNeedWaitPrevFrameJob()) std::this_thread::yield();
    LookAtTheBosses();
  }
  session->LeaveBattle(false);
  world.Step(90);
  ASSERT_FALSE(m_bosses.empty()) << "the stage's boss came";
  EXPECT_EQ(m_where, "");
  for (const auto& [id, boss] : m_bosses) {
    EXPECT_GT(boss.frames, 30) << "boss " << id << " stood in the band";
    // Walking in from beyond the screen's top takes it a moment under the strip.
    EXPECT_LE(boss.headUnder * 10, boss.frames)
        << "boss " << id << ": its head under the top strip in " << boss.headUnder << " of " << boss.frames
        << " looks, at most at y " << boss.highest << " where the band ends at " << BandTop();
    // The camera follows the hero: a boss that turned on her pet, which roams round her, fought past the frame.
    EXPECT_EQ(boss.onAnother, 0) << "boss " << id << " fought another than the hero in " << boss.onAnother << " of "
                                 << boss.frames;
    // And walking in from beyond a side, a moment past it.
    EXPECT_LE(boss.cutBySide * 10, boss.rowLooks)
        << "boss " << id << ": its body past the screen's side in " << boss.cutBySide << " of " << boss.rowLooks;
    // Wherever it stands near her, in front of her or level with her, the player sees her.
    EXPECT_EQ(boss.overHer, 0) << "boss " << id << " drawn over her in " << boss.overHer << " of " << boss.frames;
  }
}

// The road's stages and the elite stages: every boss of the sample road.
INSTANTIATE_TEST_SUITE_P(RoadStages, BossesDrawnInTheBandTest,
                         ::testing::Values(1011, 1012, 1013, 1031, 1021, 1022, 1032, 9011, 9012, 9021, 9031));
// The modes' boss fights: the custom bosses, the element towers' guards, the cellar's guardian, the grotto's golem and
// sect master, the hell trial's golem, the world bosses and the team bosses.
INSTANTIATE_TEST_SUITE_P(ModeBosses, BossesDrawnInTheBandTest,
                         ::testing::Values(8701, 8702, 8703, 8711, 8712, 8721, 9101, 9102, 8611, 3001, 3002, 4041, 4045,
                                           88021, 88031));

// Every stage of the road and the elite road, the god tree, and the modes' bosses that bring guards, alone and in a
// team of two, as each player's client shows them: where the boss stands still to fight and where each drop comes to
// rest, the chests, the boss's skill box and the god tree's crystals among them, lie in the open band, clear of the top
// strip's counters and of the move stick's ring and the skill buttons under it; and the stage ends as its waves say,
// won by its last wave, on a boss stage as its one boss falls.
struct StageRun {
  uint32_t level;
  int32_t players;
  size_t viewer;
};

std::string StageRunName(const ::testing::TestParamInfo<StageRun>& info) {
  return std::to_string(info.param.level) + "_of" + std::to_string(info.param.players) + "_seenBy" +
         std::to_string(info.param.viewer);
}

// Each stage alone, and in a team of two as each of the two sees it.
std::vector<StageRun> AloneAndInATeam(std::initializer_list<uint32_t> levels) {
  std::vector<StageRun> runs;
  for (uint32_t level : levels) {
    runs.push_back({level, 1, 0});
    runs.push_back({level, 2, 0});
    runs.push_back({level, 2, 1});
  }
  return runs;
}

class StagesInTheBandTest : public FightOnTest, public ::testing::WithParamInterface<StageRun> {
 protected:
  static constexpr uint32_t kSkillBox = 6;
  static constexpr uint32_t kGodTree = 9401;  // its spirits leave crystals; it has no boss
  inline static const std::set<uint32_t> kShown = {1013, 9021, kGodTree};
  static constexpr int32_t kDropsShown = 4;

  // Each drop once, where it comes to rest: when it first lies still where it landed, or, for one made as the battle
  // ended, which no longer moves, where it was to land.
  void LookAtTheDrops() {
    const bool ended = !Running();
    for (const auto& visual : CollectItemMgr::Instance().Items()) {
      const BattleCore::CollectItemEntity* item = visual->Entity();
      if (!item) continue;
      const bool idle = item->ItemState == static_cast<int32_t>(BattleCore::CollectItemState::Idle);
      const bool stopped = ended && item->ItemState == static_cast<int32_t>(BattleCore::CollectItemState::Appear);
      if ((!idle && !stopped) || !m_dropsSeen.insert(item->GID).second) continue;
      // A drop lies where its monster fell: one that a teammate felled out of this screen lies in the teammate's.
      const engine::Vec3 from = TsToVec(item->FromActorPos);
      if (!InView(from)) continue;
      if (++m_drops == kDropsShown) m_moment = "drops";
      m_kinds.insert(item->ItemId());
      if (m_bossFalls.count(PlaceKey(from))) m_bossKinds.insert(item->ItemId());
      const engine::Vec3 at = TsToVec(idle ? item->transform->position() : item->m_dropPos);
      if (InView(at)) continue;
      const engine::Vec3 shown = session->BattleCamera()->WorldToScreenPoint(at, kScreen);
      m_dropsOutside += " item " + std::to_string(item->ItemId()) + " at (" + std::to_string(std::lround(shown.x)) +
                        ", " + std::to_string(std::lround(shown.y)) + ")";
    }
  }
  bool InView(const engine::Vec3& at) const {
    const engine::Vec3 shown = session->BattleCamera()->WorldToScreenPoint(at, kScreen);
    return InBand(shown.y) && -kSlack < shown.x && shown.x < kScreen.x + kSlack;
  }
  static std::pair<float, float> PlaceKey(const engine::Vec3& at) { return {at.x, at.z}; }
  // The boss where it stands still: its feet over the controls, its head under the top strip, inside the sides; and
  // when and where it fell.
  void LookAtTheBosses() {
    for (BattleCore::ActorEntity* actor : core->Context()->actorMgr->Actors()) {
      if (!actor || !actor->IsBoss()) continue;
      if (actor->IsDied()) {
        if (m_fallen.insert(actor->ActorID()).second) {
          m_lastFall = core->Context()->time.AsFloat();
          m_bossFalls.insert(PlaceKey(TsToVec(actor->Position())));
        }
        continue;
      }
      GameActor* shown = ActorManager::Instance().GetActorByID(actor->ActorID());
      if (GameActor::IsNull(shown) || !shown->Display()) continue;
      const engine::Vec3 feet = TsToVec(actor->Position());
      // The kernel moves it every other look: it stands once its place has held for a tenth of a second.
      Standing& boss = m_bosses[actor->ActorID()];
      boss.stillLooks = ++boss.looks > 1 && glm::length(boss.at - feet) < 0.001f ? boss.stillLooks + 1 : 0;
      boss.at = feet;
      if (boss.looks <= kBirthLooks || boss.stillLooks < kStillLooks) continue;
      ++m_standing;
      if (boss.stillLooks == kStillLooks * 4) m_moment = "boss";
      const float feetY = ScreenY(feet);
      const float headY = ScreenY(feet + engine::Vec3(0, 0, shown->Display()->GetHpBarHeight()));
      const float radius = actor->ConfigData().RuntimeCapusRadius.AsFloat();
      const bool inside =
          feetY > BattleScreenFrame::kBottomControls - kSlack && headY < BandTop() + kSlack && !CutBySide(feet, radius);
      if (inside) continue;
      ++m_standingOutside;
      m_highestHead = std::max(m_highestHead, headY);
      m_lowestFeet = std::min(m_lowestFeet, feetY);
    }
  }
  // The screen of a stage mended lately, as its boss stands still, as its first drops have landed and as its last
  // drops land; taken between looks, as a screenshot draws a frame.
  void Shoot(const std::string& moment) {
    const StageRun run = GetParam();
    if (!kShown.count(run.level) || !m_shot.insert(moment).second) return;
    engine::testing::UiDriver driver{world};
    EXPECT_NE(driver.Screenshot("stage-" + std::to_string(run.level) + "-of" + std::to_string(run.players) + "-seenBy" +
                                    std::to_string(run.viewer) + "-" + moment,
                                kScreen),
              nullptr);
  }
  // How the battle ended, once: its reason, when, and the bosses standing then.
  void LookAtTheEnd() {
    if (m_ended || !core->Context() || !core->Context()->IsBattleFinish) return;
    m_ended = true;
    m_reason = core->Context()->battle->GetBattleEndReason();
    m_endTime = core->Context()->time.AsFloat();
    for (BattleCore::ActorEntity* actor : core->Context()->actorMgr->Actors())
      if (actor && actor->IsBoss() && !actor->IsDied()) ++m_bossesStanding;
  }
  // The god tree's rest waves hold its waves until a player ends them, as the battle page's button does.
  void EndARestWave() {
    auto* logic = dynamic_cast<BattleCore::BattleGodTreeLevelLogic*>(core->Context()->logic);
    BattleCore::LevelMonsterMgr* waves = logic ? logic->GetCurLevelMonsterMgr() : nullptr;
    BattleCore::LevelWave* wave = waves ? waves->GetCurWave() : nullptr;
    if (!wave || !wave->IsReposeWave() || !m_restsEnded.insert(wave->GetWaveId()).second) return;
    core->ReSetWaveStartPlay(0);
  }

  std::set<uint32_t> m_dropsSeen;
  std::set<uint32_t> m_kinds;
  std::set<uint32_t> m_bossKinds;  // of the drops of a fallen boss
  int32_t m_drops = 0;
  std::string m_dropsOutside;
  struct Standing {
    engine::Vec3 at{};
    int32_t looks = 0;
    int32_t stillLooks = 0;
  };
  static constexpr int32_t kStillLooks = 6;
  std::map<uint32_t, Standing> m_bosses;
  int32_t m_standing = 0;
  int32_t m_standingOutside = 0;
  float m_highestHead = 0;
  float m_lowestFeet = kScreen.y;
  std::set<uint32_t> m_fallen;
  std::set<std::pair<float, float>> m_bossFalls;
  float m_lastFall = -1;
  std::set<uint32_t> m_restsEnded;
  std::set<std::string> m_shot;
  std::string m_moment;  // a screenshot due
  bool m_ended = false;
  BattleCore::BattleEndReason m_reason = BattleCore::BattleEndReason::Reason_TimeOver;
  float m_endTime = 0;
  int32_t m_bossesStanding = 0;
};

TEST_P(StagesInTheBandTest, TheBossStandsEveryDropRestsInTheBandAndTheStageEndsAsItsWavesSay) {
  const StageRun run = GetParam();
  StartAndLoad(run.level, run.players, run.viewer);
  ASSERT_NE(Hero(), nullptr);
  world.Step(8);
  for (int i = 0; i < 60 * 180 && Running(); ++i) {
    world.Step();
    while (Running() && core->Context()->battle->GetBattleStep()->IsNeedWaitPrevFrameJob()) std::this_thread::yield();
    LookAtTheBosses();
    LookAtTheDrops();
    LookAtTheEnd();
    if (Running()) EndARestWave();
    if (!m_moment.empty()) Shoot(std::exchange(m_moment, ""));
  }
  // The boss's drops land as it falls, with the battle won.
  for (int i = 0; i < 120 && core->Context(); ++i) {
    world.Step();
    LookAtTheDrops();
    if (i == 30) Shoot("end");
  }
  session->LeaveBattle(false);
  world.Step(90);
  EXPECT_GT(m_drops, 5) << "drops came";
  EXPECT_EQ(m_dropsOutside, "") << "of " << m_drops << " drops";
  ASSERT_TRUE(m_ended) << "the stage ended";
  EXPECT_EQ(m_reason, BattleCore::BattleEndReason::Reason_KillAllMonster)
      << "won by its waves, not by the clock, at " << m_endTime << " s";
  if (run.level == kGodTree) return;
  EXPECT_EQ(m_bosses.size(), 1u) << "one boss came";
  EXPECT_EQ(m_bossesStanding, 0) << "of " << m_bosses.size() << " bosses, standing when the stage was won";
  // The stage is won in the frame in which its boss falls, neither before nor after.
  EXPECT_NEAR(m_endTime, m_lastFall, 0.1f) << "won at " << m_endTime << " s, the boss fell at " << m_lastFall << " s";
  // Alone she fells the boss, which stands to fight her first, and its skill box lies where it fell. Two may fell it
  // before it stands.
  if (run.players == 1) {
    EXPECT_TRUE(m_bossKinds.count(kSkillBox)) << "the boss's skill box";
    EXPECT_GT(m_standing, 30) << "the boss stood to fight";
  }
  EXPECT_EQ(m_standingOutside, 0) << "of " << m_standing << " looks at the standing boss; its head at most at y "
                                  << m_highestHead << ", its feet at least at y " << m_lowestFeet;
}

INSTANTIATE_TEST_SUITE_P(RoadStages, StagesInTheBandTest,
                         ::testing::ValuesIn(AloneAndInATeam({1011, 1012, 1013, 1031, 1021, 1022, 1032})),
                         StageRunName);
INSTANTIATE_TEST_SUITE_P(EliteRoad, StagesInTheBandTest, ::testing::ValuesIn(AloneAndInATeam({9011, 9012, 9021, 9031})),
                         StageRunName);
INSTANTIATE_TEST_SUITE_P(GodTree, StagesInTheBandTest, ::testing::ValuesIn(AloneAndInATeam({9401})), StageRunName);
// The custom boss and the team bosses whose boss brings its elite guards.
INSTANTIATE_TEST_SUITE_P(ModeBossesWithGuards, StagesInTheBandTest,
                         ::testing::ValuesIn(AloneAndInATeam({8703, 88021, 88031})), StageRunName);

}  // namespace
}  // namespace LumoGame
