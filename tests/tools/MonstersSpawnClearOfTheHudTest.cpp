// The battle HUD covers the top of the screen (the top strip) and its bottom (the stick, the skill buttons and the
// MP bar), and the client lays the battle out in the open band between them. A monster of the sample waves that
// appears on the screen must not appear under those strips, where the player cannot see it come, nor below the band
// where its way to the hero runs in over the controls: the waves spawn beyond the screen's top or sides, or in the
// band. When a wave zooms the camera out, the strips cover as much more of the ground. (Whether a boss stands whole
// in the band depends on the height its model is drawn at: the client's battle tests look at that.)

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <tuple>

#include "BattleCore/actors/ActorData.h"
#include "BattleCore/actors/ActorEntityCreateData.h"
#include "BattleCore/actors/ActorEntityMgr.h"
#include "BattleCore/actors/PlayerCreateParam.h"
#include "BattleCore/actors/kinds/MonsterEntity.h"
#include "BattleCore/actors/kinds/PlayerEntity.h"
#include "BattleCore/kernel/Battle.h"
#include "BattleCore/kernel/BattleContext.h"
#include "BattleCore/kernel/BattleInput.h"
#include "BattleCore/kernel/BattleRuntimeCheckSnap.h"
#include "BattleCore/kernel/BattleStep.h"
#include "BattleCore/kernel/ResBinUtil.h"
#include "BattleCore/kernel/camera/BattleCameraMgr.h"
#include "BattleCore/levels/born/LevelBronHelp.h"
#include "BattleCore/levels/config/LevelCfgMgr.h"
#include "BattleCore/skills/SkillConfigMgr.h"
#include "GameProto/res/Chapter.h"
#include "replay/ReplayHost.h"
#include "replay/ReplayRun.h"

namespace {

using namespace BattleCore;

constexpr int32_t kSpawnSeed = 5;
constexpr uint32_t kPlayedFrames = 30 * 100;
constexpr uint32_t kHeroWeaponModel = 60;
// The strips of the design screen when the battle is laid out for the band between them: the screen shows 2.3
// units of ground above the band and 5.2 below it.
const FP kBandTopStrip = FP(23) / FP(10);
const FP kBandControls = FP(52) / FP(10);
// The band of the design screen (750 by 584 pixels of its 750 by 1334): the hero's camera box.
constexpr int32_t kBandWidth = 750;
constexpr int32_t kBandHeight = 584;
// A monster that walks into the band, or that a blow throws back out of it, stands astride its edge for a moment.
const FP kEdgeSlack = FP::One;

class MonstersSpawnClearOfTheHudTest : public testing::TestWithParam<std::tuple<uint32_t, bool>> {
 protected:
  MonstersSpawnClearOfTheHudTest() : m_host(lumo::replay::DefaultContentDir()) { BattleCoreMgr::RegDriver(&m_host); }
  ~MonstersSpawnClearOfTheHudTest() override {
    if (m_battle) BattleCoreMgr::DestroyBattle(m_battle);
    BattleCoreMgr::RegDriver(nullptr);
  }

  // A screen of 0 by 0 is the design screen, as the replay tool's bot has it.
  void Start(uint32_t level, uint8_t levelType = 1, int32_t screenWidth = 0, int32_t screenHeight = 0) {
    m_level = level;
    const auto start = lumo::replay::BotStart(level, levelType, kSpawnSeed, kPlayedFrames);
    m_context = BattleCoreMgr::CreateContext(30, kSpawnSeed);
    m_battle = BattleCoreMgr::CreateBattle(*m_context);
    BattleCore::StartLevelParam param = lumo::replay::StartParam(start, false);
    for (const auto& build : param.m_playerCreateParam) {
      build->ScreenData.m_screenWidth = screenWidth;
      build->ScreenData.m_screenHeight = screenHeight;
    }
    ASSERT_TRUE(m_battle->StartLevel(param, m_input, m_step));
  }

  PlayerEntity* Player() const {
    const auto& players = m_context->actorMgr->GetPlayerEntityList();
    return players.empty() ? nullptr : players.front();
  }

  // The hero stands, or walks a slow round through the field turning a degree a frame, and strikes whatever comes
  // near.
  void PlayFrame(bool walks) {
    if (PlayerEntity* player = Player()) {
      const uint32_t frame = m_step.CurrFrameId();
      m_input.SetInputMoveCmd(player, walks && frame % 90 < 60, static_cast<uint16_t>((frame % 360) * 100));
      const WeaponSkillConfig* weapon = SkillConfigMgr::Instance().GetWeaponSkillConfig(kHeroWeaponModel);
      if (m_commandsStrikes && weapon && frame % 10 == 0) m_input.SendSkillCmd(player, weapon->AttackSkillID);
    }
    m_step.StepNext();
    m_step.SchedureFrameJob(true);
    while (m_step.IsNeedWaitPrevFrameJob()) std::this_thread::yield();
  }

  // Looks at the monsters that appeared since the last frame: counts those under the HUD's strips of the screen
  // and those born below the band whose way to the hero runs in over the controls.
  void WatchSpawns() {
    BattleCameraEntity* camera = Camera();
    if (!camera) return;
    const TSVector min = camera->Box().GetMinPos();
    const TSVector max = camera->Box().GetMaxPos();
    const FP zoom = Zoom(*camera);
    for (ActorEntity* actor : m_context->actorMgr->Actors()) {
      if (!FromAWave(actor) || !m_seen.insert(actor->ActorID()).second) continue;
      const TSVector at = actor->Position();
      const bool across = min.x < at.x && at.x < max.x;
      const bool underTop = max.z < at.z && at.z < max.z + kBandTopStrip * zoom;
      const bool underControls = min.z - kBandControls * zoom < at.z && at.z < min.z;
      if (across && (underTop || underControls) && !OnTheWall(at)) Note(m_underHud, "under the HUD", at, min, max);
      if (WalksInOverTheControls(at, min, max)) Note(m_bornBelow, "below", at, min, max);
    }
  }

  // How far a wave's view change has zoomed the camera out: the screen's strips grow with its box.
  static FP Zoom(BattleCameraEntity& camera) {
    const FP initial = camera.Box().m_initHeight;
    return initial > FP::Zero ? camera.Box().m_height / initial : FP::One;
  }

  // A monster of a wave, not one that a skill calls beside its caller.
  static bool FromAWave(ActorEntity* actor) {
    if (!actor || actor->ActorType() != ActorEntityType::eMonster) return false;
    const ActorEntityCreateData* data = actor->CreateData();
    return data && data->m_monsterParam && data->m_monsterParam->m_wavePoolID != 0;
  }

  // Born below the band, a monster that walks straight at the hero comes into the band over its lower edge: over
  // the controls, if it crosses that edge inside the band's width.
  bool WalksInOverTheControls(const TSVector& at, const TSVector& min, const TSVector& max) const {
    PlayerEntity* player = Player();
    if (!player || at.z >= min.z) return false;
    const TSVector hero = player->Position();
    if (hero.z <= min.z) return min.x < at.x && at.x < max.x;
    const FP crossing = at.x + (hero.x - at.x) * (min.z - at.z) / (hero.z - at.z);
    return min.x < crossing && crossing < max.x;
  }

  // A spawn past the field's wall is set on the wall line, wherever the wall stands on the screen.
  bool OnTheWall(const TSVector& at) const {
    const LevelBaseConfig* level = LevelCfgMgr::Instance().GetLevelBaseCfg(m_level);
    if (!level) return false;
    const auto& border = level->MapBorderParam;
    return at.x == border[0] || at.x == border[1] || at.z == border[2] || at.z == border[3];
  }

  void Note(int32_t& count, const char* what, const TSVector& at, const TSVector& min, const TSVector& max) {
    ++count;
    const TSVector hero = Player() ? Player()->Position() : TSVector::zero;
    m_where += std::string(" ") + what + " (" + at.x.ToString() + ", " + at.z.ToString() + ") with the hero at (" +
               hero.x.ToString() + ", " + hero.z.ToString() + ") and the band from (" + min.x.ToString() + ", " +
               min.z.ToString() + ") to (" + max.x.ToString() + ", " + max.z.ToString() + ")";
  }

  BattleCameraEntity* Camera() const {
    PlayerEntity* player = Player();
    return player && m_battle->CameraMgr ? m_battle->CameraMgr->GetBattleCameraEntity(player->ActorID()) : nullptr;
  }

  // Looks at the monsters struck since the last frame: counts them, and those outside the hero's camera box.
  void WatchStruck() {
    BattleCameraEntity* camera = Camera();
    if (!camera) return;
    for (ActorEntity* actor : m_context->actorMgr->Actors()) {
      if (!actor || actor->ActorType() != ActorEntityType::eMonster) continue;
      const int32_t hp = actor->Data().HP();
      auto [seen, first] = m_hp.try_emplace(actor->ActorID(), hp);
      const bool struck = !first && hp < seen->second;
      seen->second = hp;
      if (!struck) continue;
      ++(actor->IsBoss() ? m_bossStruck : m_struck);
      const TSVector min = camera->Box().GetMinPos();
      const TSVector max = camera->Box().GetMaxPos();
      const TSVector at = actor->Position();
      if (min.x - kEdgeSlack <= at.x && at.x <= max.x + kEdgeSlack && min.z - kEdgeSlack <= at.z &&
          at.z <= max.z + kEdgeSlack)
        continue;
      ++(actor->IsBoss() ? m_bossOutside : m_outside);
      m_where += " (" + at.x.ToString() + ", " + at.z.ToString() + ") in the box from (" + min.x.ToString() + ", " +
                 min.z.ToString() + ") to (" + max.x.ToString() + ", " + max.z.ToString() + ")";
    }
  }

  // Looks at the bosses that appeared since the last frame: counts them, and those that appear under the HUD's
  // strips, where the screen shows the ground beyond the band (the hero's box). A boss appears in the band, or
  // beyond the screen, from where it walks in.
  void WatchBossArrivals() {
    BattleCameraEntity* camera = Camera();
    if (!camera) return;
    const TSVector min = camera->Box().GetMinPos();
    const TSVector max = camera->Box().GetMaxPos();
    for (ActorEntity* actor : m_context->actorMgr->Actors()) {
      if (!actor || !actor->IsBoss() || !m_bossesSeen.insert(actor->ActorID()).second) continue;
      const TSVector at = actor->Position();
      const bool across = min.x < at.x && at.x < max.x;
      const bool underTop = max.z < at.z && at.z < max.z + kBandTopStrip * Zoom(*camera);
      const bool underControls = min.z - kBandControls * Zoom(*camera) < at.z && at.z < min.z;
      if (!across || !(underTop || underControls)) continue;
      ++m_bossesUnderHud;
      m_where += " boss at (" + at.x.ToString() + ", " + at.z.ToString() + ")";
    }
  }

  lumo::replay::ReplayHost m_host;
  std::unique_ptr<BattleContext> m_context;
  Battle* m_battle = nullptr;
  BattleRuntimeInput m_input;
  BattleStep m_step;
  uint32_t m_level = 0;
  std::set<uint32_t> m_seen;
  int32_t m_underHud = 0;
  int32_t m_bornBelow = 0;
  std::string m_where;
  // Off, the hero strikes as she does in the game, by herself, at what comes near.
  bool m_commandsStrikes = true;
  std::map<uint32_t, int32_t> m_hp;
  int32_t m_struck = 0;
  int32_t m_outside = 0;
  int32_t m_bossStruck = 0;
  int32_t m_bossOutside = 0;
  std::set<uint32_t> m_bossesSeen;
  int32_t m_bossesUnderHud = 0;
};

TEST_P(MonstersSpawnClearOfTheHudTest, NoMonsterAppearsUnderTheHudsStrips) {
  const auto [level, walks] = GetParam();
  Start(level, 1, kBandWidth, kBandHeight);
  while (m_step.CurrFrameId() < kPlayedFrames && !m_context->IsBattleFinish) {
    PlayFrame(walks);
    WatchSpawns();
  }
  EXPECT_GT(m_seen.size(), 5u);
  EXPECT_EQ(m_underHud, 0) << "of " << m_seen.size() << " monsters, at" << m_where;
  EXPECT_EQ(m_host.ErrorCount(), 0);
}

// The first stage, a ring and a box stage of the road, the spread boxes of the endless mode and one more mode, with
// the hero standing and walking.
INSTANTIATE_TEST_SUITE_P(SampleStages, MonstersSpawnClearOfTheHudTest,
                         testing::Combine(testing::Values(1011, 1013, 1022, 2001, 4001), testing::Bool()));

// The client lays a battle out for the band of the screen that the HUD leaves open (on the design screen 750 by
// 584 pixels: the screen less the top strip and the lower controls), so the hero's camera box is that band. She
// stands in the field and fights what comes at her, as a player who lets her fight does: every boss appears in the
// band or beyond the screen, never under a strip, and stands in the band whenever she strikes it; no
// monster appears below the band where its way to her runs in over the controls; nearly
// everything else she strikes does (the blade of a sword wave or a bullet flies on past the band now and then, and
// strikes what stands beyond it: at most one strike in ten).
class WhatTheHeroStrikesStaysInHerBoxTest : public MonstersSpawnClearOfTheHudTest {};

TEST_P(WhatTheHeroStrikesStaysInHerBoxTest, TheBossesAndNearlyAllSheStrikesStandInTheBand) {
  const uint32_t level = std::get<0>(GetParam());
  m_commandsStrikes = false;
  Start(level, level == 3002 ? 4 : 1, kBandWidth, kBandHeight);
  BattleCameraEntity* camera = Camera();
  ASSERT_NE(camera, nullptr);
  EXPECT_NEAR(camera->Box().m_height.AsFloat(), 5.84f, 0.01f) << "the band's 584 pixels on a width of 7.5";
  while (m_step.CurrFrameId() < kPlayedFrames && !m_context->IsBattleFinish) {
    PlayFrame(false);
    WatchBossArrivals();
    WatchSpawns();
    WatchStruck();
  }
  EXPECT_FALSE(m_bossesSeen.empty());
  EXPECT_EQ(m_bossesUnderHud, 0) << "of " << m_bossesSeen.size() << " bosses," << m_where;
  EXPECT_EQ(m_bornBelow, 0) << "of " << m_seen.size() << " monsters, born below the band at" << m_where;
  EXPECT_GT(m_struck + m_bossStruck, 10);
  EXPECT_EQ(m_bossOutside, 0) << "of " << m_bossStruck << " strikes on a boss, at" << m_where;
  EXPECT_LE(m_outside * 10, m_struck) << m_outside << " of " << m_struck << " struck, at" << m_where;
  EXPECT_EQ(m_host.ErrorCount(), 0);
}

// Every stage of the road's three chapters, an elite stage, the world boss, the team boss, the custom bosses, the
// cellar's guardian and the grotto's two bosses.
INSTANTIATE_TEST_SUITE_P(SampleLevels, WhatTheHeroStrikesStaysInHerBoxTest,
                         testing::Combine(testing::Values(1011, 1012, 1013, 1031, 1021, 1022, 1032, 9031, 3002, 4041,
                                                          8701, 8702, 8721, 9101, 9102),
                                          testing::Values(false)));

// The rows of the band, above and below the hero, that a wave's born area reaches (follow pools, whose places go with
// her; a fixed point stands in the field). A random box spreads over its outer height round its centre; an evenly
// spread box has rows over and under its centre out to its outer X size when that passes the inner one, and columns
// beside it within its inner X size, as the rows were made.
struct BornRows {
  FP low, high;
};
std::optional<BornRows> RowsOf(const BornPoolConfig& born) {
  if (born.IsFollowGetPlayerPos != 1) return std::nullopt;
  const FP c = born.CenterPos.Y;
  FP reach = FP::Zero;
  switch (static_cast<BornAreaTyte>(born.AreaType)) {
    case BornAreaTyte::BORN_POS_POINT:
      break;
    case BornAreaTyte::BORN_POS_BOX: {
      const bool even = born.DistributeByte == static_cast<uint32_t>(BornDistributeByte::BORN_DISTRIBUTE_BY_BLANCE);
      const bool rows = born.OutsideSize.X > born.InsideSize.X;
      reach = !even ? born.OutsideSize.Y : rows ? born.OutsideSize.X : born.InsideSize.X;
      break;
    }
    case BornAreaTyte::BORN_POS_CIRCLE:
    case BornAreaTyte::BORN_POS_RING:
      reach = born.OutsideSize.X;
      break;
    default:
      return std::nullopt;
  }
  return BornRows{c - reach, c + reach};
}

// Every wave of every sample level is born in the band's rows: beside the screen, from where its monsters walk in
// across the band, or in the band itself. Born above, they walk in through the top strip, under the gold, the clock
// and the boss bar; born below, over the controls. The band is as tall as the wave's view change makes it.
TEST(SampleWavesBornTest, EveryWaveOfTheSampleLevelsIsBornInTheRowsOfTheBand) {
  lumo::replay::ReplayHost host(lumo::replay::DefaultContentDir());
  BattleCoreMgr::RegDriver(&host);
  const auto waves = ResBinUtil::ReadResBin<LevelWaveConfig>();
  ASSERT_TRUE(waves && !waves->empty());
  const FP halfBand = FP(kBandHeight) / FP(200);
  std::string outside;
  std::set<uint32_t> levels;
  for (const LevelWaveConfig& wave : *waves) {
    const WavePoolConfig* pool = LevelCfgMgr::Instance().GetWavePoolConfig(wave.WavePoolID);
    if (!pool) continue;
    levels.insert(wave.LevelID);
    const ViewChangeConfig* view = LevelCfgMgr::Instance().GetViewChangeCfg(wave.ViewChgID);
    const FP zoom = view && view->ViewChgValue > FP::Zero ? view->ViewChgValue : FP::One;
    for (uint32_t id : std::set<uint32_t>{pool->BornPosID, pool->TeamBornPosID}) {
      const BornPoolConfig* born = LevelCfgMgr::Instance().GetBronPoolConfig(id);
      const std::optional<BornRows> rows = born ? RowsOf(*born) : std::nullopt;
      if (!rows || (rows->low >= -halfBand * zoom && rows->high <= halfBand * zoom)) continue;
      outside += " level " + std::to_string(wave.LevelID) + " wave " + std::to_string(wave.WaveID) + " pool " +
                 std::to_string(id) + " rows " + rows->low.ToString() + ".." + rows->high.ToString() + ";";
    }
  }
  EXPECT_GT(levels.size(), 30u);
  EXPECT_EQ(outside, "") << "the band reaches " << halfBand.ToString() << " above and below her";
  BattleCoreMgr::RegDriver(nullptr);
}

// The road's stages played by two, whose players are born at the team's two places, fight their boss with the camera
// pulled out as far as the grotto's bosses: the golem chases one player and the other, and comes at a hero from above
// from farther than it strikes a player alone.
// The battle's host, which also reads the client's chapters, a table the battle itself has no use for.
class HostWithTheChapters : public lumo::replay::ReplayHost {
 public:
  HostWithTheChapters() : ReplayHost(lumo::replay::DefaultContentDir()) {}
  std::optional<std::vector<uint8_t>> LoadBinAsset(const std::string& fileName) override {
    if (fileName != ResDef::ChapterConfig::kName) return ReplayHost::LoadBinAsset(fileName);
    std::ifstream in(lumo::replay::DefaultContentDir() / "tables" / "ResBin" / (fileName + ".bytes"), std::ios::binary);
    if (!in) return std::nullopt;
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
  }
};

TEST(SampleWavesBornTest, TheBossWavesOfTheStagesPlayedByTwoPullOutAsFarAsTheGrottos) {
  constexpr uint32_t kTeamBornPlaces = 2;
  constexpr uint32_t kGrottoFirstBoss = 9101;
  HostWithTheChapters host;
  BattleCoreMgr::RegDriver(&host);
  const auto levels = ResBinUtil::ReadResBin<LevelBaseConfig>();
  const auto waves = ResBinUtil::ReadResBin<LevelWaveConfig>();
  const auto chapters = ResBinUtil::ReadResBin<ResDef::ChapterConfig>();
  ASSERT_TRUE(levels && waves && chapters);
  std::set<int32_t> road;
  for (const ResDef::ChapterConfig& chapter : *chapters) {
    if (chapter.ChapterType == static_cast<int32_t>(ResDef::ChapterType::CHAPTER_TYPE_NORMAL))
      road.insert(chapter.ChapterID);
  }
  std::map<uint32_t, FP> bossZoom;  // by level: the zoom of its winning wave
  for (const LevelWaveConfig& wave : *waves) {
    if (wave.EndWin != 1) continue;
    const ViewChangeConfig* view = LevelCfgMgr::Instance().GetViewChangeCfg(wave.ViewChgID);
    bossZoom[wave.LevelID] = view && view->ViewChgValue > FP::Zero ? view->ViewChgValue : FP::One;
  }
  ASSERT_TRUE(bossZoom.contains(kGrottoFirstBoss));
  const FP grotto = bossZoom[kGrottoFirstBoss];
  size_t teamStages = 0;
  std::string nearer;
  for (const LevelBaseConfig& level : *levels) {
    if (level.PlayerBornPosId != kTeamBornPlaces || !road.contains(static_cast<int32_t>(level.ChapterID)) ||
        !bossZoom.contains(level.LevelID))
      continue;
    ++teamStages;
    if (bossZoom[level.LevelID] < grotto)
      nearer += " " + std::to_string(level.LevelID) + " (" + bossZoom[level.LevelID].ToString() + ")";
  }
  EXPECT_GE(teamStages, 5u) << "1031 and the elite chapters' stages";
  EXPECT_EQ(nearer, "") << "the grotto's bosses pull out to " << grotto.ToString();
  BattleCoreMgr::RegDriver(nullptr);
}

}  // namespace
