// The battle session in the game's world, headless: a battle played live is recorded as the server would re-run
// it and replayed from that file through the level-load task to the same end state; the start paths that
// cannot go on leave the battle and free what they took; the pause counter and the time scale.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>

#include "BattleCore/actors/ActorAttr.h"
#include "BattleCore/actors/ActorData.h"
#include "BattleCore/actors/ActorEntity.h"
#include "BattleCore/actors/ActorEntityMgr.h"
#include "BattleCore/actors/PlayerCreateParam.h"
#include "BattleCore/kernel/Battle.h"
#include "BattleCore/kernel/BattleContext.h"
#include "BattleTestSupport.h"
#include "Engine/EngineTest.h"
#include "Engine/ui/UiCommon.h"
#include "GameLogic/combat/battle/actor/ActorManager.h"
#include "GameLogic/combat/battle/core/BattleHelper.h"
#include "GameLogic/combat/battle/core/BattleParam.h"
#include "GameLogic/combat/battle/core/BattleSys.h"
#include "GameLogic/combat/battle/effect/EffectSys.h"
#include "GameLogic/combat/battle/level/BattleRunData.h"
#include "GameLogic/combat/battle/level/LevelMgr.h"
#include "GameLogic/combat/battle/relay/RelayBattleMgr.h"
#include "GameLogic/framework/config/ParamConfigMgr.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/core/GameTime.h"
#include "GameLogic/framework/core/GameTimer.h"
#include "GameLogic/framework/resources/ZFileUtil.h"
#include "GameLogic/framework/resources/ZResources.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameProto/net/Level.h"
#include "replay/ReplayRun.h"

namespace LumoGame {
namespace {

using namespace BattleCore;

constexpr uint32_t kLevel = 1011;
constexpr uint32_t kLiveFrames = 240;

class BattleSysTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    log.ExpectErrors();
    // The game's windows in this world: the loading window runs the level load once it is up.
    if (GameEvent::Mgr().EntryCount() == 0) GameEvent::Init();
    engine::ui::UiScreen::SetSize({750, 1334});
    ZResources::RegistImp(nullptr);
    UISys::Instance().OnInit();
    ResBinUtil::SetSource(std::make_shared<testing::BuiltGameTables>());
    ZFileUtil::RegistImp(std::make_shared<FileUtilImp>());
    core = &testing::ContentBattleCore();
    session = &BattleSys::Instance();
    session->OnInit();
    EffectSys::Instance().OnInit();
    // The systems in the game's order: the actors' components and the effects run beside the battle.
    world.AddHook(engine::Phase::Update, [this] {
      GameTime::StartFrame();
      GameTimerMgr::Instance().Update();
      UISys::Instance().OnUpdate();
      ActorManager::Instance().OnUpdate();
      session->OnUpdate();
      core->OnUpdate();
    });
    world.AddHook(engine::Phase::LateUpdate, [this] {
      GameTimerMgr::Instance().LateUpdate();
      EffectSys::Instance().OnLateUpdate();
      ActorManager::Instance().OnLateUpdate();
      session->OnLateUpdate();
      core->OnLateUpdate();
      peakEffects = std::max(peakEffects, EffectSys::Instance().LiveEffectCount());
    });
    folder = std::filesystem::temp_directory_path() / ("battle-sys-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
  }
  void TearDown() override {
    if (session->IsInBattle()) session->LeaveBattle(false);
    UISys::Instance().OnDestroy();
    std::filesystem::remove_all(folder);
    ResBinUtil::SetSource(nullptr);
    ZFileUtil::RegistImp(nullptr);
    // Windows that an earlier test's systems opened in this test's world go with it.
    if (UISys::HasInstance()) UISys::Instance().OnDestroy();
  }

  // The replay tool's bot build as the server's start data brings it: through the record of a player.
  StartLevelParam LiveStart() const {
    const StartLevelParam bot = lumo::replay::StartParam(lumo::replay::BotStart(kLevel, 1, 11, 0), true);
    net::CSBattleLevelStartParam cs;
    EXPECT_TRUE(core->ConvertInputParamToCsParam(bot, cs));
    return *BattleHelper::CreateBattleParam(cs);
  }

  // Plays the level live for a while and writes its record the way the server re-runs it.
  std::string PlayAndRecord(net::CSBattlePlayerRunCheckData& liveCheck, uint64_t& liveHash) {
    const StartLevelParam start = LiveStart();
    EXPECT_TRUE(core->InitBattle(start, BattleParam(11, 1), false, nullptr, nullptr));
    while (core->GetCurrBattle() && core->GetBattleStep()->CurrFrameId() < kLiveFrames) world.Step();
    net::CSLevelVerifyBattleReq record;
    int32_t moves = 0;
    EXPECT_TRUE(core->FillCSLevelStartParam(record.StartParam, record.InputData, record.PlayerRunCheckData, moves));
    record.BattleVersion = BattleCoreMgr::GetBattleVersion();
    record.LevelID = static_cast<int32_t>(kLevel);
    liveCheck = record.PlayerRunCheckData;
    liveHash = lumo::replay::StateHash(lumo::replay::kFirstHash, *core->Context());
    core->DestroyBattle();
    return Write(record, "live.bin");
  }

  std::string Write(const net::CSLevelVerifyBattleReq& record, const std::string& name) {
    PbWriteBuf writer(1 << 20);
    EXPECT_EQ(record.pack(writer), 0);
    auto used = writer.used();
    EXPECT_TRUE(ZFileUtil::WriteToFile(folder.string(), name, used.data(), used.size()));
    return (folder / name).string();
  }

  template <class Condition>
  void StepWhile(Condition condition) {
    for (int32_t i = 0; i < 600 && condition(); ++i) world.Step();
  }

  void StepUntilReplayed() {
    for (int32_t i = 0; i < 20000 && session->IsInBattle() && !core->HasCheckVisitResult(); ++i) world.Step();
  }

  BattleCoreSys* core = nullptr;
  BattleSys* session = nullptr;
  std::filesystem::path folder;
  size_t peakEffects = 0;
};

TEST_F(BattleSysTest, ALiveBattlesRecordReplaysThroughTheLevelLoadToTheSameEnd) {
  net::CSBattlePlayerRunCheckData liveCheck;
  uint64_t liveHash = 0;
  const std::string file = PlayAndRecord(liveCheck, liveHash);

  session->StartVisitLevel(file);
  EXPECT_TRUE(session->IsInBattle());
  EXPECT_TRUE(session->IsVisitMode());
  EXPECT_EQ(session->ClearType(), BattleClearType::Visit);
  StepUntilReplayed();
  ASSERT_NE(core->GetCurrBattle(), nullptr);
  EXPECT_EQ(session->GetLevelMgr().Status(), LevelStatus::StatusLoaded);
  EXPECT_EQ(session->CurLevelID(), kLevel);
  EXPECT_EQ(core->GetBattleStep()->CurrFrameId(), kLiveFrames);
  EXPECT_EQ(lumo::replay::StateHash(lumo::replay::kFirstHash, *core->Context()), liveHash);
  net::CSBattleLevelStartParam start;
  net::CSBattlePackData input;
  net::CSBattlePlayerRunCheckData check;
  int32_t moves = 0;
  ASSERT_TRUE(core->FillCSLevelStartParam(start, input, check, moves));
  EXPECT_EQ(check, liveCheck);

  session->LeaveBattle(false);
  EXPECT_FALSE(session->IsInBattle());
  EXPECT_EQ(core->GetCurrBattle(), nullptr);
  EXPECT_EQ(session->ClearType(), BattleClearType::Leave);
  EXPECT_EQ(session->CurLevelID(), 0u);
}

TEST_F(BattleSysTest, RecordsThatCannotBeReplayedAreRefusedAndTouchNothing) {
  net::CSBattlePlayerRunCheckData liveCheck;
  uint64_t liveHash = 0;
  PlayAndRecord(liveCheck, liveHash);
  net::CSLevelVerifyBattleReq good;
  {
    const auto bytes = ZFileUtil::ReadFile((folder / "live.bin").string());
    PbReadBuf reader(bytes->data(), static_cast<int32_t>(bytes->size()));
    ASSERT_EQ(good.unpack(reader), 0);
  }
  using R = net::CSBattleCheckResult;
  struct Case {
    const char* name;
    void (*spoil)(net::CSLevelVerifyBattleReq&);
    R expected;
  };
  const Case cases[] = {
      {"no player", [](net::CSLevelVerifyBattleReq& r) { r.StartParam.PlayerData.clear(); },
       R::CS_BATTLE_CHECK_PLAYER_COUNT},
      {"other version", [](net::CSLevelVerifyBattleReq& r) { ++r.BattleVersion; },
       R::CS_BATTLE_CHECK_BATTLE_VERSION_FAIL},
      {"cut input", [](net::CSLevelVerifyBattleReq& r) { r.InputData.Data.resize(r.InputData.Data.size() / 2); },
       R::CS_BATTLE_CHECK_INPUT_INVALID},
  };
  for (const Case& c : cases) {
    net::CSLevelVerifyBattleReq record = good;
    c.spoil(record);
    EXPECT_EQ(session->PrepareVisitLevel(record), static_cast<int32_t>(c.expected)) << c.name;
    EXPECT_FALSE(session->IsInBattle()) << c.name;
    EXPECT_EQ(session->RunDatas().GetPlayerCnt(), 0) << c.name;
  }
  session->StartVisitLevel((folder / "missing.bin").string());
  EXPECT_FALSE(session->IsInBattle());
}

// Three battles: one whose level cannot be prepared, one left while it loads, one played and left. Each is left,
// and the battle's timers, actors, effects and kernel objects are back to where they started.
TEST_F(BattleSysTest, EveryWayOutOfABattleFreesWhatItTook) {
  net::CSBattlePlayerRunCheckData liveCheck;
  uint64_t liveHash = 0;
  const std::string file = PlayAndRecord(liveCheck, liveHash);
  net::CSLevelVerifyBattleReq unknown;
  {
    const auto bytes = ZFileUtil::ReadFile(file);
    PbReadBuf reader(bytes->data(), static_cast<int32_t>(bytes->size()));
    ASSERT_EQ(unknown.unpack(reader), 0);
  }
  unknown.StartParam.LevelID = 999999;
  const std::string unknownFile = Write(unknown, "unknown.bin");
  // The recorded battle's last effects play out, however long the skill they belong to lasts.
  StepWhile([] { return EffectSys::Instance().LiveEffectCount() > 0; });
  const int32_t timers = GameTimerMgr::Instance().GetAllLoopTimerCount();
  const size_t actors = ActorManager::Instance().ActorCount();
  const size_t effects = EffectSys::Instance().LiveEffectCount();

  // A level without its rows does not start: nothing is entered, so nothing waits for ever.
  session->StartVisitLevel(unknownFile);
  EXPECT_FALSE(session->IsInBattle());
  StepWhile([this] { return session->IsInBattle(); });
  EXPECT_EQ(core->GetCurrBattle(), nullptr);
  EXPECT_FALSE(session->IsLoading());

  // Left while loading: the load task stops and no battle appears later.
  session->StartVisitLevel(file);
  StepWhile([this] { return !session->IsLoading(); });
  EXPECT_TRUE(session->IsLoading());
  session->LeaveBattle(false);
  EXPECT_FALSE(session->IsLoading());
  world.Step(10);
  EXPECT_EQ(core->GetCurrBattle(), nullptr);

  // Played to its end and left.
  peakEffects = effects;
  session->StartVisitLevel(file);
  StepUntilReplayed();
  EXPECT_NE(core->GetCurrBattle(), nullptr);
  EXPECT_GT(peakEffects, effects) << "the battle showed effects";
  session->LeaveBattle(false);
  world.Step(30);  // the loading window closes; effects left playing end within their delayed destruction

  EXPECT_FALSE(session->IsInBattle());
  EXPECT_EQ(core->GetCurrBattle(), nullptr);
  EXPECT_EQ(BattleCoreUtil::CurrBattle, nullptr);
  EXPECT_EQ(GameTimerMgr::Instance().GetAllLoopTimerCount(), timers);
  EXPECT_EQ(ActorManager::Instance().ActorCount(), actors);
  EXPECT_EQ(EffectSys::Instance().LiveEffectCount(), effects);
  EXPECT_EQ(session->GetLevelMgr().Status(), LevelStatus::StatusInit);
}

TEST_F(BattleSysTest, ARelayLevelWhoseRelayCannotBeReachedIsGivenUpAndLeft) {
  net::CSNotifyEnterLevel push;
  push.LevelID = static_cast<int32_t>(kLevel);
  push.RandSeed = 3;
  push.PlayerData.resize(2);
  push.RelayRoomInfo = net::CSRoomInfo{.RoomID = 4, .RoomSeq = 1, .RelaySvrHost = "", .RelaySvrPort = 0};
  const uint32_t seq = session->CurrBattleSeq();
  session->StartLevel(push);
  EXPECT_FALSE(session->IsInBattle());
  EXPECT_FALSE(session->GetRelayMgr().IsInRelayBattle());
  EXPECT_GT(session->CurrBattleSeq(), seq + 1);  // advanced for the start and again for the give-up
  world.Step(5);
  EXPECT_EQ(core->GetCurrBattle(), nullptr);
}

TEST_F(BattleSysTest, PauseRequestsCountAndOnlyASinglePlayerBattlePauses) {
  // Outside battle the counter moves and the time scale stays.
  session->SetIsPause(true);
  session->SetIsPause(true);
  session->SetIsPause(false);
  EXPECT_TRUE(session->IsPause());
  session->SetIsPause(false);
  session->SetIsPause(false);
  EXPECT_EQ(session->PauseCount(), -1);
  session->SetIsPause(true);
  EXPECT_FALSE(session->IsPause());
  session->SetIsPause(false);

  // In a single-player replay, pausing stops time and double speed doubles it.
  net::CSBattlePlayerRunCheckData liveCheck;
  uint64_t liveHash = 0;
  session->StartVisitLevel(PlayAndRecord(liveCheck, liveHash));
  ASSERT_TRUE(session->IsSingle());
  const int32_t before = session->PauseCount();
  for (int32_t i = before; i <= 0; ++i) session->SetIsPause(true);
  EXPECT_TRUE(session->IsPause());
  EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
  for (int32_t i = session->PauseCount(); i > 0; --i) session->SetIsPause(false);
  EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
  session->SetTwiceSpeed(true);
  EXPECT_EQ(engine::Time::TimeScale(), 2.0f);
  session->LeaveBattle(false);
  EXPECT_FALSE(session->TwiceSpeed());
  EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
}

TEST_F(BattleSysTest, TheBossAttributeTextShowsEachAttributeInItsOwnForm) {
  ASSERT_TRUE(core->InitBattle(LiveStart(), BattleParam(11, 1), false, nullptr, nullptr));
  ActorEntity* monster = nullptr;
  StepWhile([&] {
    const ActorList* monsters = core->Context()->actorMgr->GetAllActorsBySide(ActorEntitySide::SideDef);
    monster = monsters && !monsters->empty() ? monsters->front() : nullptr;
    return monster == nullptr;
  });
  ASSERT_NE(monster, nullptr);
  auto& attrs = const_cast<ActorAttrData&>(monster->Data().AttrData());
  attrs.SetAttr(ActorAttrDataType::MaxHp, FP(1500));
  attrs.SetAttr(ActorAttrDataType::MaxMp, FP::ParseOrThrow("2.5"));
  attrs.SetAttr(ActorAttrDataType::Damage, FP::ParseOrThrow("0.15"));
  attrs.SetAttr(ActorAttrDataType::FeiBiaoDamage, FP(9));
  struct Case {
    int32_t type;
    const char* text;
  };
  for (const Case& c : {Case{1, "1500"}, Case{32, "2.5"}, Case{2, "0.15"}, Case{7, ""}, Case{0, ""}, Case{43, ""}})
    EXPECT_EQ(BattleSys::GetCurBossAttrDataByAttrID(monster, c.type), c.text) << c.type;
  EXPECT_EQ(BattleSys::GetCurBossAttrDataByAttrID(nullptr, 1), "");
  // Without a controlled actor there is no target to show.
  EXPECT_EQ(session->GetCurBossAttrData(), "");
  core->DestroyBattle();
}

}  // namespace
}  // namespace LumoGame
