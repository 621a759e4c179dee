// The first stage's field is narrow, so its player is often at a wall with the waves crowding in. Whatever wall the
// player holds against, no monster of the sample content treads on the spot for long: a blocked step does not
// slide, so the monsters' trees must give up a walk that gets nowhere, and no spawn may leave one inside a wall.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <thread>

#include "BattleCore/actors/ActorEntityMgr.h"
#include "BattleCore/actors/kinds/PlayerEntity.h"
#include "BattleCore/kernel/Battle.h"
#include "BattleCore/kernel/BattleContext.h"
#include "BattleCore/kernel/BattleInput.h"
#include "BattleCore/kernel/BattleStep.h"
#include "BattleCore/skills/SkillConfigMgr.h"
#include "replay/ReplayHost.h"
#include "replay/ReplayRun.h"

namespace {

using namespace BattleCore;

constexpr uint32_t kFirstStage = 1011;
constexpr int32_t kSeed = 11;
constexpr uint32_t kFrames = 30 * 60;
// The longest a monster may stand in the move state without moving, in frames.
constexpr int32_t kLongestTread = 30 * 6;
constexpr uint32_t kSampleWeaponModel = 60;

struct Tread {
  TSVector at;
  int32_t frames = 0;
};

class MonstersAtTheWallTest : public testing::TestWithParam<uint16_t> {
 protected:
  MonstersAtTheWallTest() : m_host(lumo::replay::DefaultContentDir()) { BattleCoreMgr::RegDriver(&m_host); }
  ~MonstersAtTheWallTest() override {
    if (m_battle) BattleCoreMgr::DestroyBattle(m_battle);
    BattleCoreMgr::RegDriver(nullptr);
  }

  void Start() {
    const auto start = lumo::replay::BotStart(kFirstStage, 1, kSeed, kFrames);
    m_context = BattleCoreMgr::CreateContext(30, kSeed);
    m_battle = BattleCoreMgr::CreateBattle(*m_context);
    ASSERT_TRUE(m_battle->StartLevel(lumo::replay::StartParam(start, false), m_input, m_step));
  }

  // The player walks into the wall of the given heading and keeps striking whatever comes near.
  void PlayFrame(uint16_t degrees) {
    const auto& players = m_context->actorMgr->GetPlayerEntityList();
    if (players.empty()) return;
    PlayerEntity* player = players.front();
    m_input.SetInputMoveCmd(player, true, static_cast<uint16_t>(degrees * 100));
    const WeaponSkillConfig* weapon = SkillConfigMgr::Instance().GetWeaponSkillConfig(kSampleWeaponModel);
    if (weapon && m_step.CurrFrameId() % 10 == 0) m_input.SendSkillCmd(player, weapon->AttackSkillID);
    m_step.StepNext();
    m_step.SchedureFrameJob(true);
    while (m_step.IsNeedWaitPrevFrameJob()) std::this_thread::yield();
  }

  // Counts, per monster, the frames it has stood in the move state on one spot; returns the longest so far.
  int32_t WatchMonsters() {
    for (ActorEntity* actor : m_context->actorMgr->Actors()) {
      if (!actor || actor->IsDied() || actor->ActorType() != ActorEntityType::eMonster) continue;
      Tread& tread = m_treads[actor->ActorID()];
      const bool treading = actor->CurrState() == ActorStateID::Move && actor->Position() == tread.at;
      tread.frames = treading ? tread.frames + 1 : 0;
      tread.at = actor->Position();
      m_longest = std::max(m_longest, tread.frames);
    }
    return m_longest;
  }

  lumo::replay::ReplayHost m_host;
  std::unique_ptr<BattleContext> m_context;
  Battle* m_battle = nullptr;
  BattleRuntimeInput m_input;
  BattleStep m_step;
  std::map<uint32_t, Tread> m_treads;
  int32_t m_longest = 0;
};

TEST_P(MonstersAtTheWallTest, NoMonsterTreadsOnTheSpotForLong) {
  Start();
  while (m_step.CurrFrameId() < kFrames && !m_context->IsBattleFinish) {
    PlayFrame(GetParam());
    ASSERT_LE(WatchMonsters(), kLongestTread) << "frame " << m_step.CurrFrameId();
  }
  EXPECT_GE(m_step.CurrFrameId(), kFrames / 2);
  EXPECT_EQ(m_host.ErrorCount(), 0);
}

// Right, up, left and down, and a corner.
INSTANTIATE_TEST_SUITE_P(EachWall, MonstersAtTheWallTest, testing::Values(0, 90, 180, 270, 45));

}  // namespace
