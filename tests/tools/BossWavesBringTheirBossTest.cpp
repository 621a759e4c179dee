#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <thread>

#include "BattleCore/actors/ActorData.h"
#include "BattleCore/actors/ActorEntityCreateData.h"
#include "BattleCore/actors/ActorEntityMgr.h"
#include "BattleCore/actors/PlayerCreateParam.h"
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

struct Outcome {
  bool won = false;
  int bosses = 0;
  uint32_t frames = 0;
  int kills = 0;
};

Outcome Play(uint32_t level, int32_t players, int32_t seed, int32_t damage, int walk) {
  auto start = lumo::replay::BotStart(level, 1, seed, 30 * 300, players);
  for (auto& p : start.players) {
    p.damage = damage;
    p.hp = p.maxHp = 300000;
  }
  auto context = BattleCoreMgr::CreateContext(30, seed);
  Battle* battle = BattleCoreMgr::CreateBattle(*context);
  BattleRuntimeInput input;
  BattleStep step;
  StartLevelParam param = lumo::replay::StartParam(start, false);
  Outcome out;
  if (!battle->StartLevel(param, input, step)) return out;
  std::set<uint32_t> bosses, dead;
  const WeaponSkillConfig* weapon = SkillConfigMgr::Instance().GetWeaponSkillConfig(60);
  while (step.CurrFrameId() < start.frameLimit && !context->IsBattleFinish) {
    const uint32_t frame = step.CurrFrameId();
    for (PlayerEntity* player : context->actorMgr->GetPlayerEntityList()) {
      if (walk >= 0) input.SetInputMoveCmd(player, true, static_cast<uint16_t>(walk * 9000));
      if (weapon && frame % 10 == 0) input.SendSkillCmd(player, weapon->AttackSkillID);
    }
    if (false)
      for (PlayerEntity* player : context->actorMgr->GetPlayerEntityList())
        std::fprintf(stderr, "  t=%d hero (%d, %d)\n", context->time.AsInt(), player->Position().x.AsInt(),
                     player->Position().z.AsInt());
    step.StepNext();
    step.SchedureFrameJob(true);
    while (step.IsNeedWaitPrevFrameJob()) std::this_thread::yield();
    for (ActorEntity* actor : context->actorMgr->Actors()) {
      if (!actor || actor->ActorType() != ActorEntityType::eMonster) continue;
      if (actor->IsBoss() && bosses.insert(actor->ActorID()).second && false)
        std::fprintf(stderr, "  boss at t=%d (%d, %d)\n", context->time.AsInt(), actor->Position().x.AsInt(),
                     actor->Position().z.AsInt());
      if (actor->IsDied()) dead.insert(actor->ActorID());
    }
  }
  out.won = context->IsBattleFinish && context->time.AsInt() < 290;
  out.bosses = static_cast<int>(bosses.size());
  out.frames = step.CurrFrameId();
  out.kills = static_cast<int>(dead.size());
  BattleCoreMgr::DestroyBattle(battle);
  return out;
}

TEST(BossWavesBringTheirBossTest, Explore) {
  lumo::replay::ReplayHost host(lumo::replay::DefaultContentDir());
  BattleCoreMgr::RegDriver(&host);
  for (uint32_t level : {1031u, 1013u, 1021u, 1022u, 1032u, 9021u, 9031u, 8703u, 88021u, 88031u})
    for (int32_t players : {1, 2})
      for (int walk : {-1, 0, 1, 2, 3})
        for (int32_t damage : {5000}) {
          int wins = 0, bosses = 0, runs = 0;
          for (int32_t seed = 1; seed <= 2; ++seed) {
            Outcome o = Play(level, players, seed, damage, walk);
            ++runs;
            wins += o.won;
            bosses += o.bosses > 0;
            if (!o.won)
              std::fprintf(stderr, "LOST level %u players %d walk %d damage %d seed %d frames %u kills %d bosses %d\n",
                           level, players, walk, damage, seed, o.frames, o.kills, o.bosses);
          }
          std::fprintf(stderr, "level %u players %d walk %d damage %d: %d/%d won, %d saw a boss\n", level, players,
                       walk, damage, wins, runs, bosses);
        }
  BattleCoreMgr::RegDriver(nullptr);
}

}  // namespace
