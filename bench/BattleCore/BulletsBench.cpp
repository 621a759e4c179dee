#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "BattleCore/actors/ActorEntityCreateData.h"
#include "BattleCore/actors/ActorEntityMgr.h"
#include "BattleCore/actors/kinds/MonsterCfgMgr.h"
#include "BattleCore/kernel/Battle.h"
#include "BattleCore/kernel/BattleContext.h"
#include "BattleCore/kernel/IBattleCoreDriver.h"
#include "BattleCore/skills/bullet/BulletMgr.h"
#include "FixedMath/TSRandom.h"
#include "ZavProtoBase/PbBuf.h"

namespace {

using namespace BattleCore;

constexpr uint32_t kMonster = 100;

// A host serving one monster row, installed while the monster table loads.
class MonsterTableDriver : public IBattleCoreDriver {
 public:
  std::optional<std::vector<uint8_t>> LoadBinAsset(const std::string& fileName) override {
    if (fileName != "MonsterCfg") return std::nullopt;
    std::vector<uint8_t> bytes(1 << 12);
    PbWriteBuf writer(bytes.data(), static_cast<int32_t>(bytes.size()));
    for (uint32_t field : {11759u, 0u, 1u, 1u, 0u}) writer.writeUInt32(field);
    MonsterCfg row{.MonsterID = kMonster, .Type = 1, .Hp = 1000, .HpCount = 1};
    row.pack(writer);
    bytes.resize(writer.getUsedSize());
    return bytes;
  }
  std::shared_ptr<SkillDispData> LoadSkillDispData(const std::string&) override { return nullptr; }
  std::shared_ptr<LevelData> LoadLevelData(const std::string&) override { return nullptr; }
  float GetEngineTime() override { return 0; }
  float GetEngineRealTime() override { return 0; }
  int32_t GetEngineFrameCount() override { return 0; }
  int32_t NameToLayer(const std::string&) override { return 0; }
  void ReportException(const std::string&, const std::string&) override {}
  void OnFatalError(const std::string&) override {}
};

void LoadMonsterTable() {
  static MonsterTableDriver driver;
  IBattleCoreDriver* previous = BattleContext::Driver();
  BattleContext::Driver(&driver);
  MonsterCfgMgr::Instance().GetMonsterCfg(kMonster);
  BattleContext::Driver(previous);
}

// A shooter firing through-bullets in every direction among 100 scattered monsters; bullets that end are replaced,
// so 100 stay in flight.
struct BulletField {
  static constexpr size_t kBullets = 100;

  BulletField() {
    LoadMonsterTable();
    context = BattleCoreMgr::CreateContext(30, 1);
    battle = BattleCoreMgr::CreateBattle(*context);
    // The shooter is a monster of the players' side: its row is all the tables this needs.
    caster = context->actorMgr->CreateActorEntity(
        ActorEntityCreateData::CreateMonsterCreateData(*context, kMonster, ActorEntitySide::SideAtk), false);
    TSRandom random(7u);
    for (int32_t i = 0; i < 100; ++i) {
      ActorEntity* monster = context->actorMgr->CreateActorEntity(
          ActorEntityCreateData::CreateMonsterCreateData(*context, kMonster, ActorEntitySide::SideDef), false);
      monster->SetPosition(TSVector(random.Next(FP(-20), FP(20)), FP::Zero, random.Next(FP(-20), FP(20))));
      monster->ConfigData().RuntimeCapusRadius = FP::Half;
      monster->ConfigData().RuntimeCapusHegiht = FP::One;
      monster->transform->EnableGridRecord(TSVector2(FP::One, FP::One), FP::Zero, BattleLayer::ActorDefLayer(), 0);
    }
    elem = std::make_shared<SkillElemBullet>();
    elem->m_bulletData->m_initMoveSpeed = FP(8);
    elem->m_bulletData->m_shootFlyTime = FP(3);
    elem->m_bulletData->m_hitActorType = SkillBulletHitActorType::HitThrough;
    elem->m_bulletData->m_hitThroughCount = -1;
    elem->m_impactData->m_ImpactType = SkillImpactType::IMPACT_NONE;
    damage.resize(1);
  }
  ~BulletField() { BattleCoreMgr::DestroyBattle(battle); }

  void Refill() {
    BulletMgr& mgr = *context->bulletMgr;
    for (size_t tries = 0; mgr.m_listBullet.size() < kBullets && tries < 2 * kBullets; ++tries) {
      CreatFlyBulletParam fly = CreatFlyBulletParam::CreateParam(elem, nullptr);
      fly.initPos = TSVector::zero;
      fly.initForward = TSVector(FP::Cos(FP(m_fired)), FP::Zero, FP::Sin(FP(m_fired)));
      ++m_fired;
      mgr.CreateFlyBullet(mgr.CreateBaseParam(caster, 1, damage), fly);
    }
  }
  void Frame() {
    Refill();
    ++m_frame;
    context->time = context->deltaTime * FP(static_cast<int32_t>(m_frame));
    battle->FixedUpdate(m_frame);
  }

  std::unique_ptr<BattleContext> context;
  Battle* battle = nullptr;
  ActorEntity* caster = nullptr;
  std::shared_ptr<SkillElemBullet> elem;
  std::vector<SkillAttrDamageData> damage;
  uint32_t m_frame = 0;
  int32_t m_fired = 0;
};

// One battle frame with 100 fly bullets among 100 monsters.
void BattleBullets(benchmark::State& state) {
  // The monster table loads once a process: after a benchmark that read the content's, this row is not in it.
  LoadMonsterTable();
  if (MonsterCfgMgr::Instance().GetMonsterCfg(kMonster) == nullptr) {
    state.SkipWithError("the monster table came from the content, without the field's monster: run it on its own");
    return;
  }
  BulletField field;
  for (int32_t i = 0; i < 30; ++i) field.Frame();  // warm the pools
  if (field.context->bulletMgr->m_listBullet.empty()) {
    state.SkipWithError("no bullet could be fired");
    return;
  }
  for (auto _ : state) field.Frame();
  state.counters["bullets"] = static_cast<double>(field.context->bulletMgr->m_listBullet.size());
}
BENCHMARK(BattleBullets)->Name("Battle/Bullets");

}  // namespace
