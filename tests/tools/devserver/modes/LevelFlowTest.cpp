// A level over real loopback: the server starts it, the kernel plays it on the client's side, the level manager
// reports it with the recorded input, and the server re-runs the report before it pays. A stand-in for the
// battle system drives the kernel with a simple bot, as the battle system's level-start task does.

#include <gtest/gtest.h>

#include "tools/devserver/LoopbackClient.h"

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <thread>

#include "../../../GameLogic/framework/testing/BuiltTables.h"
#include "BattleCore/actors/ActorEntityMgr.h"
#include "BattleCore/actors/kinds/PlayerEntity.h"
#include "BattleCore/kernel/Battle.h"
#include "BattleCore/kernel/BattleContext.h"
#include "BattleCore/kernel/BattleInput.h"
#include "BattleCore/kernel/BattleStep.h"
#include "BattleCore/kernel/InputCmdDataSet.h"
#include "BattleCore/levels/BattleLevelLogic.h"
#include "BattleCore/levels/config/LevelCfgMgr.h"
#include "BattleCore/skills/SkillConfigMgr.h"
#include "Engine/content/ContentLibrary.h"
#include "Engine/net/Poll.h"
#include "Engine/scene/World.h"
#include "Engine/storage/CredentialStore.h"
#include "Engine/storage/KeyValueStore.h"
#include "GameBase/transport/GameClient.h"
#include "GameLogic/combat/battle/core/BattleParam.h"
#include "GameLogic/combat/battle/level/BattleCheck.h"
#include "GameLogic/combat/battle/level/BattleRunData.h"
#include "GameLogic/combat/battle/level/LevelBattleHost.h"
#include "GameLogic/combat/battle/level/LevelMgr.h"
#include "GameLogic/combat/battle/level/LevelNetMsgMgr.h"
#include "GameLogic/framework/config/ResBinUtil.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/ClientSaveData.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/core/GameTime.h"
#include "GameLogic/framework/core/ZLogger.h"
#include "GameLogic/framework/events/IBattleUI.h"
#include "GameLogic/framework/events/ICommUI.h"
#include "GameLogic/framework/events/ILoginUI.h"
#include "GameLogic/framework/model/DataCenterSys.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/session/LoginSaveData.h"
#include "GameLogic/framework/session/PlatformConfigMgr.h"
#include "GameNative/transport/GameClientImp.h"
#include "GameNative/transport/HttpConnection.h"
#include "GameProto/net/Account.h"
#include "GameProto/net/Level.h"
#include "GameProto/net/LevelFlow.h"
#include "devserver/frame/BattleRerun.h"
#include "devserver/modes/LevelHandlers.h"
#include "devserver/start/DevServer.h"
#include "replay/ReplayHost.h"

namespace {

namespace fs = std::filesystem;
using namespace LumoGame;

using lumo::loopback::kKey;
using lumo::loopback::TempFolder;
using lumo::loopback::UseClientServices;
using lumo::loopback::UseDataCenter;
using lumo::loopback::UseGameEvents;
constexpr uint32_t kLevel = 1011;
constexpr uint32_t kFrames = 240;

// Plays the battle the server starts: run data from the enter push, the kernel with recording on, a bot that
// walks and strikes, and the finish report filled from the kernel.
class BotBattleHost : public ILevelBattleHost {
 public:
  LevelMgr& GetLevelMgr() override { return levelMgr; }
  BattleRunDataList& RunDatas() override { return runs; }
  bool HasMainPlayerEntity() const override { return battle != nullptr; }
  bool IsInBattle() const override { return inBattle; }
  bool IsMultiPlayer() const override { return false; }
  uint64_t GID() const override { return enter ? enter->BattleGID : 0; }
  bool CanRelive() const override { return runs.CanRelive(levelMgr.CurrLevelBase()); }
  void StopBattle(int32_t) override {}
  void LeaveBattle(bool) override {
    levelMgr.LeaveLevel();
    inBattle = false;
  }
  void OnFinLevelFailed(const net::ProtoResult& result) override {
    failures.push_back(result.Ret);
    LeaveBattle(true);
  }
  const std::vector<std::string>& BattleGmList() const override { return gmList; }
  engine::Transform* TransBattleRoot() override { return nullptr; }
  int32_t GetPackageMapResIndex() const override { return 0; }
  void CheckServerStatusMatch(const net::CSNotifyLevelRoomStatus&) override {}
  void SyncPlayerAttr(uint64_t, const BattleRunData&) override {}
  void SyncPlayerData(uint64_t, int32_t, int32_t, int32_t, int32_t) override {}
  void SyncPlayerSkill(uint64_t, uint32_t) override {}
  void TeammateFinLevel(uint64_t) override {}
  bool IsCurrBattleFinish() const override { return !battle || context->IsBattleFinish; }
  void SendBattleGm(const std::string&) override {}
  float GetBattleTime() const override { return battle ? battle->TimeFloat() : 0; }
  uint32_t TakePauseTime() override { return 0; }
  uint32_t GetRemainTime() const override { return 0; }
  std::vector<std::pair<uint32_t, uint32_t>> GetPlayerSkillParams() const override { return {}; }
  void SaveRecordFile(const net::CSLevelFinStageClientData&) override {}

  void StartLevel(const net::CSNotifyEnterLevel& data) override {
    enter = data;
    inBattle = true;
    runs.Clear();
    runs.m_ownRoleId = DataCenterSys::Instance().CurPlayerData()->m_roleID;
    for (const auto& player : data.PlayerData) {
      auto run = std::make_unique<BattleRunData>();
      run->InitData(kLevel, player, runs.m_ownRoleId, devserver::KernelPlayerOf(player.PlayerData));
      runs.Add(std::move(run));
    }
    levelMgr.SetStatus(LevelStatus::StatusLoading);
    const auto* row = BattleCore::LevelCfgMgr::Instance().GetLevelBaseCfg(static_cast<uint32_t>(data.LevelID));
    BattleParam param(data.RandSeed, row ? row->LogicType : 1);
    started = levelMgr.PrepareStartLevel(static_cast<uint32_t>(data.LevelID), param, false, {}) &&
              levelMgr.StartLevel(static_cast<uint32_t>(data.LevelID), param);
  }

  bool InitBattle(const BattleCore::StartLevelParam& startParam, const BattleParam& battleParam) override {
    context = BattleCore::BattleCoreMgr::CreateContext(30, battleParam.randSeed);
    battle = BattleCore::BattleCoreMgr::CreateBattle(*context);
    kernelParam = startParam;
    kernelParam.m_needRecordInputSet = true;
    return battle && battle->StartLevel(kernelParam, input, step);
  }

  // The bot: walks back and forth and strikes with its weapon's skill every `strikeEvery` frames.
  void Play(uint32_t frames) {
    const auto* weapon = BattleCore::SkillConfigMgr::Instance().GetWeaponSkillConfig(60);
    for (uint32_t i = 0; i < frames && !context->IsBattleFinish; ++i) {
      const uint32_t frame = step.CurrFrameId() + 1;
      for (BattleCore::PlayerEntity* player : context->actorMgr->GetPlayerEntityList()) {
        input.SetInputMoveCmd(player, frame % 90 < 45, static_cast<uint16_t>(frame % 180 < 90 ? 0 : 18000));
        if (weapon && frame % strikeEvery == 0) input.SendSkillCmd(player, weapon->AttackSkillID);
      }
      step.StepNext();
      step.SchedureFrameJob(true);
      while (step.IsNeedWaitPrevFrameJob()) std::this_thread::yield();
    }
  }

  bool FillCSLevelStartParam(net::CSBattleLevelStartParam& start, net::CSBattlePackData& pack,
                             net::CSBattlePlayerRunCheckData& check) override {
    if (!battle || !enter) return false;
    start.LevelID = static_cast<uint32_t>(enter->LevelID);
    start.Fps = 30;
    start.RandomSeed = enter->RandSeed;
    start.BattleType = static_cast<int32_t>(kernelParam.LevelType);
    for (const auto& player : enter->PlayerData) start.PlayerData.push_back(player.PlayerData);
    PbWriteBuf writer(1 << 20);
    int32_t moves = 0;
    if (!battle->InputSet().ToSerilizeData(writer, moves)) return false;
    auto used = writer.used();
    pack.Data.assign(used.begin(), used.end());
    const BattleCore::BattleRuntimeCheckSnap& snap = battle->GetCurrSnap();
    check.MonsterCount = snap.m_monsterCount;
    for (int32_t i = 0; i < snap.m_playerCount; ++i) {
      const auto& run = snap.m_playerData[i];
      net::CSBattlePlayerRunData row;
      row.RoleID = run.m_roleID;
      row.HP = run.m_HP;
      row.MP = run.m_MP.RawValue();
      BattleCheck::SetStageBootyList(run, row.BootyAwardList);
      row.AutoReliveNum = run.m_autoReliveNum;
      row.TotalReliveNum = run.m_totalReliveNum;
      row.MaxDamageCount = run.m_maxDamageCount;
      row.Damage = run.m_damage + (alterDamage ? 1 : 0);
      row.KillMonsterNum = run.m_killMonsterNum;
      check.PlayerRunData.push_back(row);
    }
    return true;
  }

  void EndBattle() {
    if (battle) BattleCore::BattleCoreMgr::DestroyBattle(battle);
    battle = nullptr;
    context.reset();
  }

  LevelMgr levelMgr;
  BattleRunDataList runs;
  std::optional<net::CSNotifyEnterLevel> enter;
  bool inBattle = false;
  bool started = false;
  bool alterDamage = false;
  uint32_t strikeEvery = 10;
  std::vector<int32_t> failures;
  std::vector<std::string> gmList;
  std::unique_ptr<BattleCore::BattleContext> context;
  BattleCore::Battle* battle = nullptr;
  BattleCore::StartLevelParam kernelParam;
  BattleCore::BattleRuntimeInput input;
  BattleCore::BattleStep step;
};

struct Probe : lumo::Tracked {
  void OnAccountLoginOK(bool have, uint64_t role) {
    logins++;
    roleId = role;
  }
  void OnShowLoading(const lumo::Callback<void()>& onLoaded) {
    if (onLoaded) onLoaded();
  }
  void OnResult(const net::CSFinLevelRes& res) { results.push_back(res); }
  void OnHellOffer(uint32_t gid, int32_t count, const std::vector<int32_t>& skills, int32_t rerand) {
    EXPECT_EQ(static_cast<size_t>(count), skills.size());
    hellOffers.push_back({gid, skills, rerand});
  }
  void OnHellClosed() { ++hellClosed; }
  struct HellOffer {
    uint32_t gid;
    std::vector<int32_t> skills;
    int32_t rerand;
  };
  std::vector<HellOffer> hellOffers;
  int hellClosed = 0;
  int logins = 0;
  uint64_t roleId = 0;
  std::vector<net::CSFinLevelRes> results;
};

// The packages of one command that reach the client while this lives, those that `keep` takes. Its handler goes
// with it, as the session outlives the test: a package after the test's end finds no list that is gone.
template <class Rec>
struct PackagesHeard : lumo::Tracked {
  explicit PackagesHeard(std::function<bool(const net::CSPkg&)> keep = {}) {
    GameClient::Instance().RegCmdHandle(
        Rec::kCmd, CSMsgDelegate(this, [this, keep = std::move(keep)](int32_t, net::CSPkg* pkg) {
          const Rec* record = pkg && (!keep || keep(*pkg)) ? pkg->Body.Get<Rec>() : nullptr;
          if (record) list.push_back(*record);
        }));
  }
  std::vector<Rec> list;
};

// The session lives for the process: each test logs out at its end, so that the tests also run one after another.
class LevelFlowTest : public ::testing::Test {
 protected:
  LevelFlowTest() : server_(Options(), [](const std::string&) {}) {
    UseGameEvents();
    world_ = std::make_unique<engine::World>();
    pump_ = std::make_unique<engine::net::NetPump>(*world_);
    ResBinUtil::SetSource(std::make_shared<LumoGame::testing::BuiltGameTables>());
    static lumo::replay::ReplayHost kernelHost(lumo::replay::DefaultContentDir());
    BattleCore::BattleCoreMgr::RegDriver(&kernelHost);
    server_.Http().Start();
    ZLogger::SetLevel(0xC);
    factory_ = UseClientServices(client_, server_.Http().BaseUrl());
    UseDataCenter();
    SetLevelBattleHost(&host_);
    AddEventListener(ILoginUI_Event::OnAccountLoginOK, &probe_, &Probe::OnAccountLoginOK);
    AddEventListener(ICommUI_Event::ShowLoadingUI, &probe_, &Probe::OnShowLoading);
    AddEventListener(IBattleUI_Event::ShowBattleResultUI, &probe_, &Probe::OnResult);
    AddEventListener(IBattleUI_Event::RefreshHellLevelLearnSkill, &probe_, &Probe::OnHellOffer);
    AddEventListener(IBattleUI_Event::CloseHellLevelLearnSkillUI, &probe_, &Probe::OnHellClosed);
    // Lives with the probe: the session outlives this test.
    GameClient::Instance().RegCmdHandle(net::CSNotifyRoleDataDirty::kCmd,
                                        CSMsgDelegate(&probe_, [this](int32_t, net::CSPkg*) { ++roleDataPushes_; }));
  }

  ~LevelFlowTest() override {
    // The next test in this process starts logged out, with the connection to this test's server closed.
    if (Data().AuthMgr().IsAuthSuccess()) Data().AuthMgr().OnLogoutSuccess(true);
    StepUntil([] { return !GameClient::Instance().IsEntered(); }, 300);
    Step(3);
    host_.EndBattle();
    SetLevelBattleHost(nullptr);
    ClientSaveData::SetStore(nullptr);
    fs::remove_all(client_);
    fs::remove_all(publish_);
  }

  devserver::DevServerOptions Options() {
    devserver::DevServerOptions options;
    options.publishFolder = publish_;
    // Accounts stay in memory: the server's thread may still save while the test ends.
    options.encKey = kKey;
    return options;
  }

  DataCenterSys& Data() { return DataCenterSys::Instance(); }

  void Frame(float seconds = 0.05f) {
    world_->Step();
    GameTime::unscaledTime += seconds;
    Data().OnUpdate();
    host_.levelMgr.OnUpdate();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // A frame whose clock stands still while the client awaits an answer.
  bool WaitingFrame() {
    const bool awaiting = LumoGame::testing::AwaitingAnAnswer();
    Frame(awaiting ? 0 : 0.05f);
    return awaiting;
  }
  // Frames until done, at most the given count; while the client awaits an answer the clock stands still and the
  // frames do not count, so that a busy machine's slow answer is waited for (the wall clock still bounds the wait).
  // The battle's finish report awaits no answer of the session: its resends run on the clock.
  bool StepUntil(const std::function<bool()>& done, int frames = 3000) {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    for (int i = 0; i < frames && !done() && std::chrono::steady_clock::now() < giveUp;) {
      if (!WaitingFrame()) ++i;
    }
    return done();
  }
  void Step(int frames) {
    for (int i = 0; i < frames; ++i) WaitingFrame();
  }
  // Frames on a running clock, for a test of the client's own time-outs and resends, which an awaited answer must
  // not hold up. While an answer is awaited (a heartbeat's), a frame lasts as long as it does on the clock: the
  // client's time-outs on the server then mean the real time they stand for, and a loaded machine's slow answer is
  // not counted as lost, which would close the connection under the test.
  bool StepUntilOnTheClock(const std::function<bool()>& done, int frames = 3000) {
    constexpr float kSeconds = 0.05f;
    for (int i = 0; i < frames && !done(); ++i) {
      const auto start = std::chrono::steady_clock::now();
      const bool awaiting = LumoGame::testing::AwaitingAnAnswer();
      Frame(kSeconds);
      if (awaiting) std::this_thread::sleep_until(start + std::chrono::duration<float>(kSeconds));
    }
    return done();
  }
  // Waits for the server on a stopped game clock: a re-run takes its own time, which must not count as the
  // client's time-outs and resend intervals.
  bool WaitForServer(const std::function<bool()>& done) {
    while (!done()) Frame(0);
    return true;
  }

  // The veteran logs in and plays the level (1011 unless named) for a while; true once the level runs.
  bool PlayLevel(uint32_t levelId = kLevel, uint32_t frames = kFrames) {
    Data().AuthMgr().RequestAuth("veteran", "veteran");
    if (!StepUntil([&] { return Data().AuthMgr().IsAuthSuccess(); })) return false;
    Data().DirMgr().LoadDir(true);
    if (!StepUntil([&] { return Data().DirMgr().State() == WorldDirMgr::DirState::LOADED; })) return false;
    Data().StartLoginGame();
    if (!StepUntil([&] { return probe_.logins > 0; })) return false;
    Data().ReconnectRoleLogin(probe_.roleId);
    if (!StepUntil([&] { return Data().IsActLoginOver(); })) return false;
    LevelNetMsgMgr::Instance().StartLevelReq(static_cast<int32_t>(levelId), 1);
    if (!StepUntil([&] { return host_.enter.has_value(); })) return false;
    if (!host_.started || host_.levelMgr.Status() != LevelStatus::StatusLoaded) return false;
    host_.Play(frames);
    return true;
  }

  // Holds the server's re-run worker busy until the promise is kept, so that a report waits for its check as long as
  // the test likes.
  std::promise<void> HoldTheWorker() {
    std::promise<void> release;
    server_.Game().Offload([held = release.get_future().share()] { held.wait(); }, [] {});
    return release;
  }

  uint32_t ServerGold() { return server_.Accounts().RoleOf(Data().CurrAccount().m_uin, 1)->gold; }

  // The battle ended unpaid with the tip: left, no result, no gold and no role push from the server.
  void ExpectLeftUnpaidWith(std::string_view tip, uint32_t goldBefore) {
    ASSERT_FALSE(host_.failures.empty());
    EXPECT_EQ(TextConfigMgr::Instance().GetText(host_.failures[0]), tip);
    EXPECT_FALSE(host_.inBattle);
    EXPECT_EQ(host_.levelMgr.Status(), LevelStatus::StatusInit);
    Step(50);
    EXPECT_EQ(ServerGold(), goldBefore);
    EXPECT_EQ(roleDataPushes_, 0);
    EXPECT_TRUE(probe_.results.empty());
  }

  fs::path publish_ = TempFolder("lumo-publish");
  fs::path client_ = TempFolder("lumo-client");
  devserver::DevServer server_;
  std::unique_ptr<engine::World> world_;
  std::unique_ptr<engine::net::NetPump> pump_;
  GameClientFactoryImp* factory_ = nullptr;
  BotBattleHost host_;
  Probe probe_;
  int roleDataPushes_ = 0;
};

TEST_F(LevelFlowTest, AnHonestBattleIsPaidOnceAndAResentReportPaysNothingMore) {
  ASSERT_TRUE(PlayLevel());
  EXPECT_EQ(host_.step.CurrFrameId(), kFrames);
  EXPECT_EQ(host_.enter->PlayerData.at(0).PlayerData.BaseData.ScreenData.Width,
            server_.Accounts().RoleOf(Data().CurrAccount().m_uin, 1)->screenWidth);
  const uint32_t goldBefore = ServerGold();
  const std::map<uint32_t, uint32_t> winsBefore = server_.Accounts().RoleOf(Data().CurrAccount().m_uin, 1)->stageWins;

  host_.levelMgr.OnLevelEnd(static_cast<int32_t>(BattleCore::BattleEndReason::Reason_TimeOver));
  ASSERT_EQ(host_.levelMgr.Status(), LevelStatus::StatusWaitFinLevel);
  ASSERT_NE(host_.levelMgr.WaitReqPkg(), nullptr);
  ASSERT_TRUE(WaitForServer([&] { return !probe_.results.empty(); }));
  EXPECT_EQ(host_.levelMgr.Status(), LevelStatus::StatusWaitExitHome);
  EXPECT_TRUE(host_.failures.empty());
  const uint32_t paid = ServerGold() - goldBefore;
  EXPECT_GT(paid, 0u);
  ASSERT_EQ(probe_.results[0].PlayerStatDataList.size(), 1u);
  const net::CSFinLevelStatDataEntry& own = probe_.results[0].PlayerStatDataList[0];
  EXPECT_EQ(own.RoleID, probe_.roleId);
  // The kill row and the battle's start data carry the worn head, so that the result draws it.
  const devserver::StoredHeads worn = server_.Accounts().RoleOf(Data().CurrAccount().m_uin, 1)->heads;
  EXPECT_NE(worn.headId, 0u);
  EXPECT_EQ(own.Head, static_cast<int32_t>(worn.headId));
  EXPECT_EQ(own.HeadSex, worn.headSex);
  EXPECT_EQ(host_.enter->PlayerData.at(0).PlayerData.BaseData.Head, static_cast<int32_t>(worn.headId));
  ASSERT_TRUE(StepUntil([&] { return roleDataPushes_ == 1; }));
  EXPECT_EQ(CurPlayerData()->Gold, goldBefore + paid);
  // Time ran out: the battle is lost, so the road stays where it was and no experience is paid.
  EXPECT_EQ(probe_.results[0].IsWin, 0);
  const devserver::StoredRole role = *server_.Accounts().RoleOf(Data().CurrAccount().m_uin, 1);
  EXPECT_EQ(role.stageWins, winsBefore);
  EXPECT_EQ(CurPlayerData()->Exp, role.exp);
  for (const auto& award : probe_.results[0].BootyList.AwardItem)
    EXPECT_NE(award.AwardItemType, static_cast<int32_t>(net::BootyItemType::BOOTY_ITEM_TYPE_EXP));

  // The same report again, as a resend after a lost answer would send it: the same answer, no second payment,
  // and, since no answer is awaited any more, no second result.
  GameClient::Instance().SendCSMsg(*host_.levelMgr.WaitReqPkg());
  Step(100);
  EXPECT_EQ(ServerGold(), goldBefore + paid);
  EXPECT_EQ(roleDataPushes_, 1);
  EXPECT_EQ(probe_.results.size(), 1u);
  EXPECT_EQ(host_.levelMgr.Status(), LevelStatus::StatusWaitExitHome);
}

// The leave questions say a battle left counts as lost and keeps only the gold gathered: the server pays that, and
// not the sum for a battle played to its end.
TEST_F(LevelFlowTest, ABattleLeftIsLostAndPaysOnlyTheGoldItGathered) {
  ASSERT_TRUE(PlayLevel());
  const uint32_t goldBefore = ServerGold();
  net::CSBootyAwardList gathered;
  BattleCheck::SetStageBootyList(host_.battle->GetCurrSnap().m_playerData[0], gathered);
  uint32_t gatheredGold = 0;
  for (const auto& item : gathered.AwardItem) {
    if (item.AwardItemType == static_cast<int32_t>(net::BootyItemType::BOOTY_ITEM_TYPE_GOLD))
      gatheredGold += static_cast<uint32_t>(item.AwardItemCnt);
  }
  host_.levelMgr.OnLevelEnd(static_cast<int32_t>(BattleCore::BattleEndReason::Reason_Player_Quit));
  ASSERT_TRUE(WaitForServer([&] { return !probe_.results.empty(); }));
  EXPECT_EQ(probe_.results[0].IsWin, 0);
  EXPECT_EQ(ServerGold(), goldBefore + gatheredGold);
  uint32_t shown = 0;
  for (const auto& award : probe_.results[0].BootyList.AwardItem) {
    if (award.AwardItemType == static_cast<int32_t>(net::BootyItemType::BOOTY_ITEM_TYPE_GOLD))
      shown += static_cast<uint32_t>(award.AwardItemCnt);
  }
  EXPECT_EQ(shown, gatheredGold) << "the report shows what was paid";
}

// An expression open to the role comes back over its sender while the battle runs, and not once it is paid. A level of
// another difficulty makes no hell offer: its re-roll and confirm are refused.
TEST_F(LevelFlowTest, TheBattlesSideRequestsAreAnsweredOnlyWhileItRuns) {
  const PackagesHeard<net::CSLevelNotifyGif> heard;
  const std::vector<net::CSLevelNotifyGif>& gifs = heard.list;
  ASSERT_TRUE(PlayLevel());
  auto& level = LevelNetMsgMgr::Instance();
  level.HellLevelReRandSkillReq(1);
  level.HellLevelConfirmSkillReq(1);
  level.SendLevelEmjioReq(3);  // to be unlocked first: refused
  level.SendLevelEmjioReq(1);
  ASSERT_TRUE(StepUntil([&] { return gifs.size() == 1; }));
  EXPECT_EQ(gifs[0].GifID, 1);
  EXPECT_EQ(gifs[0].RoleID, probe_.roleId);

  host_.levelMgr.OnLevelEnd(static_cast<int32_t>(BattleCore::BattleEndReason::Reason_TimeOver));
  ASSERT_TRUE(WaitForServer([&] { return !probe_.results.empty(); }));
  level.SendLevelEmjioReq(1);
  Step(100);
  EXPECT_TRUE(probe_.hellOffers.empty());
  EXPECT_EQ(probe_.hellClosed, 0);
  EXPECT_EQ(gifs.size(), 1u);
}

// The hell level's offer comes unasked as the level is entered. Only that event is re-rolled, each re-roll paid at
// the next step of the ladder; the offer is confirmed once, and the battle played with its skills from the first
// frame is re-run with them and paid.
TEST_F(LevelFlowTest, AHellLevelsOfferIsPaidForConfirmedOnceAndReRunWithTheBattle) {
  constexpr uint32_t kHellLevel = 8611;
  constexpr uint32_t kVeteranUin = 10001;
  auto stored = server_.Accounts().RoleOf(kVeteranUin, 1);
  ASSERT_TRUE(stored.has_value());
  stored->diamond = 100;
  server_.Accounts().UpdateRole(kVeteranUin, *stored);
  // The offer pushed unasked, not the answers to the re-rolls.
  const PackagesHeard<net::CSHellLevelReRandSkillRes> offers([](const net::CSPkg& pkg) { return pkg.Head.Echo == 0; });
  const auto diamonds = [&] { return server_.Accounts().RoleOf(kVeteranUin, 1)->diamond; };
  ASSERT_TRUE(PlayLevel(kHellLevel, 1));
  ASSERT_TRUE(StepUntil([&] { return offers.list.size() == 1; }));
  const uint32_t gid = offers.list[0].EventData.EventGID;
  EXPECT_EQ(offers.list[0].EventData.SkillList.size(), 3u);

  auto& level = LevelNetMsgMgr::Instance();
  level.HellLevelReRandSkillReq(gid + 1);  // no such event
  level.HellLevelReRandSkillReq(gid);
  ASSERT_TRUE(StepUntil([&] { return probe_.hellOffers.size() == 1; }));
  level.HellLevelReRandSkillReq(gid);
  ASSERT_TRUE(StepUntil([&] { return probe_.hellOffers.size() == 2; }));
  for (size_t i = 0; i < 2; ++i) {
    const Probe::HellOffer& offer = probe_.hellOffers[i];
    EXPECT_EQ(offer.gid, gid);
    EXPECT_EQ(offer.rerand, static_cast<int32_t>(i + 1)) << "the refused request counted no re-roll";
    EXPECT_EQ(std::set<int32_t>(offer.skills.begin(), offer.skills.end()).size(), 3u);
  }
  EXPECT_EQ(diamonds(), 100u - 10 - 20) << "steps 1 and 2 of the ladder";

  level.HellLevelConfirmSkillReq(gid);
  ASSERT_TRUE(StepUntil([&] { return probe_.hellClosed == 1; }));
  level.HellLevelConfirmSkillReq(gid);
  level.HellLevelReRandSkillReq(gid);
  Step(100);
  EXPECT_EQ(probe_.hellClosed, 1) << "a second confirm is refused";
  EXPECT_EQ(probe_.hellOffers.size(), 2u) << "a re-roll after the confirm is refused";
  EXPECT_EQ(diamonds(), 70u);

  // The bot takes the confirmed skills after the first frame, as the game does while the pick holds the battle.
  for (int32_t skill : probe_.hellOffers.back().skills)
    host_.battle->Logic()->SyncPlayerSkillImpl(probe_.roleId, static_cast<uint32_t>(skill));
  host_.Play(kFrames - 1);
  host_.levelMgr.OnLevelEnd(static_cast<int32_t>(BattleCore::BattleEndReason::Reason_TimeOver));
  ASSERT_TRUE(WaitForServer([&] { return !probe_.results.empty() || !host_.failures.empty(); }));
  EXPECT_TRUE(host_.failures.empty()) << "the re-run with the offer's skills agrees";
  ASSERT_EQ(probe_.results.size(), 1u);
  EXPECT_EQ(probe_.results[0].Result.Ret, 0);
}

TEST_F(LevelFlowTest, AnAlteredReportIsRefusedAndLeavesTheBattleUnpaid) {
  ASSERT_TRUE(PlayLevel());
  const uint32_t goldBefore = ServerGold();
  host_.alterDamage = true;
  host_.levelMgr.OnLevelEnd(static_cast<int32_t>(BattleCore::BattleEndReason::Reason_TimeOver));
  ASSERT_TRUE(WaitForServer([&] { return !host_.failures.empty(); }));
  // The refusal's tip is the text table's own line, not a bare id.
  ExpectLeftUnpaidWith("The server could not confirm this battle: its result was not counted.", goldBefore);
}

// A record past its format's bound of commands (a strike each frame for longer than it holds) cannot be written: the
// server never hears of the battle's end, and the player is told so and leaves it, rather than leaving unpaid with
// no word.
TEST_F(LevelFlowTest, ABattleWhoseRecordCannotBeWrittenSaysSoAndLeaves) {
  host_.strikeEvery = 1;
  const auto frames = static_cast<uint32_t>(BattleCore::InputCmdDataSet::GetMaxFrameCmdCnt() + 40);
  ASSERT_TRUE(PlayLevel(kLevel, frames));
  ASSERT_GT(host_.battle->InputSet().GetFrameDataCnt().at(0), BattleCore::InputCmdDataSet::GetMaxFrameCmdCnt());
  const uint32_t goldBefore = ServerGold();
  host_.levelMgr.OnLevelEnd(static_cast<int32_t>(BattleCore::BattleEndReason::Reason_TimeOver));
  ASSERT_EQ(host_.failures.size(), 1u) << "the battle was left with no word";
  ExpectLeftUnpaidWith("This battle's record could not be written: its result was not counted.", goldBefore);
}

TEST_F(LevelFlowTest, ALostAnswerGivesOneResendOnePaymentAndOneResult) {
  // Shared with the server's thread, which may still take a report after a failed check has ended the test.
  auto seen = std::make_shared<std::atomic<int>>(0);
  std::atomic<int>& reports = *seen;
  server_.Game().Script(net::CSFinLevelReq::kCmd, [seen](devserver::GameContext& context) {
    net::CSFinLevelRes res = devserver::SettleFinLevel(context);
    if (*seen > 0) context.Reply(std::move(res));
    ++*seen;  // the first answer is lost on the way
  });
  ASSERT_TRUE(PlayLevel());
  const uint32_t goldBefore = ServerGold();
  host_.levelMgr.OnLevelEnd(static_cast<int32_t>(BattleCore::BattleEndReason::Reason_TimeOver));
  ASSERT_TRUE(WaitForServer([&] { return reports == 1; }));
  // The resend goes out on the clock; its answer is then waited for on a stopped clock, so that a loaded machine's
  // slow answer does not give the client the time for another resend.
  const float reportedAt = host_.levelMgr.StatusTime();
  ASSERT_TRUE(StepUntilOnTheClock([&] { return host_.levelMgr.StatusTime() != reportedAt; }));
  ASSERT_TRUE(WaitForServer([&] { return !probe_.results.empty(); }));
  StepUntilOnTheClock([] { return false; }, 200);  // long enough for two more resends, were the answer not taken
  EXPECT_EQ(reports, 2);
  EXPECT_EQ(probe_.results.size(), 1u);
  EXPECT_EQ(roleDataPushes_, 1);
  EXPECT_GT(ServerGold(), goldBefore);
  EXPECT_EQ(host_.levelMgr.Status(), LevelStatus::StatusWaitExitHome);
}

TEST_F(LevelFlowTest, AReportResentWhileItIsCheckedIsAnsweredAsOneAndTheConnectionGoesOnMeanwhile) {
  ASSERT_TRUE(PlayLevel());
  const uint32_t goldBefore = ServerGold();
  std::promise<void> release = HoldTheWorker();
  host_.levelMgr.OnLevelEnd(static_cast<int32_t>(BattleCore::BattleEndReason::Reason_TimeOver));
  GameClient::Instance().SendCSMsg(*host_.levelMgr.WaitReqPkg());

  // Meanwhile the connection is still served.
  server_.Game().PushToAll(devserver::MakePackage(net::CSNotifyRoleDataDirty{}, 0));
  ASSERT_TRUE(StepUntil([&] { return roleDataPushes_ == 1; }));
  EXPECT_TRUE(probe_.results.empty());
  EXPECT_EQ(host_.levelMgr.Status(), LevelStatus::StatusWaitFinLevel);

  release.set_value();
  ASSERT_TRUE(WaitForServer([&] { return !probe_.results.empty(); }));
  Step(100);
  EXPECT_EQ(probe_.results.size(), 1u);
  EXPECT_TRUE(host_.failures.empty());
  EXPECT_EQ(roleDataPushes_, 2) << "one payment";
  EXPECT_EQ(ServerGold(), goldBefore + static_cast<uint32_t>(probe_.results[0].BootyList.AwardItem.at(0).AwardItemCnt));
  EXPECT_EQ(host_.levelMgr.Status(), LevelStatus::StatusWaitExitHome);
}

// A report whose connection goes on to another role while the report is checked (an account login of another account
// on it, and that account's role login) pays neither role: it is refused as sent without its role, and the battle
// waits for its own role's report.
TEST_F(LevelFlowTest, AReportCheckedAfterItsConnectionTookAnotherRolePaysThatRoleNothing) {
  ASSERT_TRUE(PlayLevel());
  const uint32_t goldBefore = ServerGold();
  std::promise<void> release = HoldTheWorker();
  host_.levelMgr.OnLevelEnd(static_cast<int32_t>(BattleCore::BattleEndReason::Reason_TimeOver));

  devserver::AccountStore& accounts = server_.Accounts();
  const auto other = accounts.Authenticate("another-account", "pw");
  ASSERT_TRUE(other);
  const auto role = accounts.CreateRole(other->uin, 1, "another-account", 1);
  ASSERT_TRUE(role);
  auto roleLogins = std::make_shared<int>(0);
  GameClient::Instance().RegCmdHandle(net::CSRoleLoginRes::kCmd,
                                      CSMsgDelegate(&probe_, [roleLogins](int32_t, net::CSPkg*) { ++*roleLogins; }));
  GameClient::Instance().SendCSMsg(
      net::BuildCSMsg(net::CSActLoginReq{.Uin = other->uin, .SvrID = 1, .LoginKey = other->loginKey}, 0));
  GameClient::Instance().SendCSMsg(net::BuildCSMsg(net::CSRoleLoginReq{.RoleID = role->roleId}, 0));
  ASSERT_TRUE(StepUntil([&] { return *roleLogins > 0; }));

  release.set_value();
  ASSERT_TRUE(WaitForServer([&] { return !probe_.results.empty() || !host_.failures.empty(); }));
  EXPECT_TRUE(probe_.results.empty()) << "no result";
  EXPECT_EQ(accounts.RoleOf(other->uin, 1)->gold, role->gold) << "the role now on the connection is paid nothing";
  EXPECT_EQ(ServerGold(), goldBefore) << "nor the battle's role, which is not on it";
}

TEST_F(LevelFlowTest, AFinishAnswerOutsideAWaitOpensNoResult) {
  ASSERT_TRUE(PlayLevel());
  // A stray answer while the battle still runs, and again after the battle was left.
  server_.Game().PushToAll(devserver::MakePackage(net::CSFinLevelRes{.LevelID = kLevel}, 0));
  Step(20);
  EXPECT_TRUE(probe_.results.empty());
  EXPECT_EQ(host_.levelMgr.Status(), LevelStatus::StatusLoaded);
  host_.LeaveBattle(true);
  server_.Game().PushToAll(devserver::MakePackage(net::CSFinLevelRes{.LevelID = kLevel}, 0));
  Step(20);
  EXPECT_TRUE(probe_.results.empty());
  EXPECT_EQ(host_.levelMgr.Status(), LevelStatus::StatusInit);
}

}  // namespace
