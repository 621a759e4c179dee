// What the development server keeps of a role across a restart: a server is started over a data folder, the
// veteran logs in and plays, the server stops, a new one starts over the same folder and the veteran logs in again.
// The features' own states must come back as they were left, and what was claimed before must not pay again.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "BattleCore/kernel/BattleContext.h"
#include "GameProto/net/Account.h"
#include "GameProto/net/ActivityCumulative.h"
#include "GameProto/net/ActivityLevelGift.h"
#include "GameProto/net/ActivitySuperMonthCard.h"
#include "GameProto/net/ActivityVipService.h"
#include "GameProto/net/EndlessWave.h"
#include "GameProto/net/EventDailySign.h"
#include "GameProto/net/Heartbeat.h"
#include "GameProto/net/Level.h"
#include "GameProto/net/LevelFlow.h"
#include "GameProto/net/Pvp.h"
#include "GameProto/net/Sect.h"
#include "devserver/frame/GameService.h"
#include "devserver/frame/HandlerKit.h"
#include "devserver/frame/KeptState.h"
#include "devserver/rules/StageProgress.h"
#include "devserver/store/AccountStore.h"
#include "tools/devserver/RecordingConnection.h"
#include "tools/devserver/StoreFile.h"

namespace {

namespace fs = std::filesystem;
using devserver::AccountStore;
using devserver::GameService;
using devserver::testing::RecordingConnection;

constexpr uint32_t kValueCardGoods = 88004;    // the first super month card's goods
constexpr uint32_t kHellLevel = 8611;          // a hell level: its battle opens with an offer of skills
constexpr uint32_t kEndlessWavesLevel = 2001;  // the endless waves, whose start skills are re-rolled on a ladder

// A state with a field that its JSON form leaves out, as a field added to a state and not written would be.
struct TrialState {
  uint32_t written = 0;
  std::vector<uint32_t> unwritten;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(TrialState, written)
std::mutex g_trialMutex;
std::map<uint64_t, TrialState> g_trials;  // kept for the process, as the features' states are

class KeptStateTest : public ::testing::Test {
 protected:
  KeptStateTest() { Start(); }
  ~KeptStateTest() override {
    server_.reset();
    fs::remove_all(folder_);
    BattleCore::BattleContext::ThreadDriver(nullptr);  // a battle started here gave this thread the server's host
  }

  // A server over the data folder, with the veteran logged in on a new connection.
  void Start() {
    server_.reset();
    server_ = std::make_unique<Server>(folder_);
    Login();
  }
  void Login() {
    auto& connection = *server_->connection;
    uin_ = server_->accounts.Authenticate(AccountStore::kVeteran, "veteran")->uin;
    connection.uin = uin_;
    connection.Clear();
    Send(net::CSRoleLoginReq{.RoleID = Role().roleId});
  }
  // A server started anew over the data folder, as a new process: what the features held of the veteran's role in
  // memory is gone, and nobody has logged in yet.
  void Restart() {
    const uint64_t roleId = Role().roleId;
    server_.reset();
    server_ = std::make_unique<Server>(folder_);
    for (const auto& keeper : server_->service.RoleStateKeepers()) keeper.load(roleId, nullptr);
  }
  // The veteran's client logs its account in on the connection, as a reconnect when `reconnect` is set.
  net::CSActLoginRes AccountLogin(bool reconnect) {
    const auto session = server_->accounts.Authenticate(AccountStore::kVeteran, "veteran");
    server_->connection->Clear();
    Send(net::CSActLoginReq{
        .Uin = session->uin, .SvrID = 1, .LoginKey = session->loginKey, .Reconnect = static_cast<uint8_t>(reconnect)});
    const auto replies = Received<net::CSActLoginRes>();
    return replies.empty() ? net::CSActLoginRes{} : replies.back();
  }
  // Signs sign-in day 1; answers the reply's result.
  int32_t SignDayOne() {
    Send(net::CSDailySignActSignReq{.SignDay = 1});
    const auto replies = Received<net::CSDailySignActSignRes>();
    return replies.empty() ? -1 : replies.back().Result.Ret;
  }

  devserver::StoredRole Role() const { return *server_->accounts.RoleOf(uin_, 1); }
  template <class Req>
  void Send(Req req) {
    net::CSPkg pkg = net::BuildCSMsg(std::move(req), 1);
    devserver::GameContext context{*server_->connection, server_->accounts, pkg};
    server_->service.HandlerOf(Req::kCmd)(context);
  }
  template <class T>
  std::vector<T> Received() const {
    return server_->connection->Received<T>();
  }
  // A charge of the goods through the pay route, which reaches the role's connection on the service's loop.
  void Charge(uint32_t goodsId, uint32_t amount) {
    auto& connection = *server_->connection;
    server_->service.Attach(connection);
    ASSERT_TRUE(server_->service.WithRoleConnection(connection.uin, connection.roleId, [&](auto& on) {
      const net::CSPkg none;
      devserver::GameContext context{on, server_->accounts, none};
      devserver::OnWelfareCharge(context, amount);
      devserver::OnWelfareGoodsBought(context, goodsId);
    }));
  }
  nlohmann::json StoredStates() const {
    const std::string text = storefile::RoleRowText(folder_, Role().roleId);
    if (text.empty()) return {};
    return nlohmann::json::parse(text).value("states", nlohmann::json::object());
  }

  // Gives the veteran the diamonds its re-rolls pay and starts the level.
  void StartWithDiamonds(uint32_t levelId, uint32_t diamonds) {
    devserver::StoredRole role = Role();
    role.diamond = diamonds;
    server_->accounts.UpdateRole(uin_, role);
    Send(net::CSStartLevelReq{.LevelID = static_cast<int32_t>(levelId), .LevelDiffclut = 1});
  }
  // The stored state of a feature, read as JSON; null when the store holds none.
  nlohmann::json StoredState(const std::string& name) const {
    const nlohmann::json states = StoredStates();
    if (!states.contains(name)) return nullptr;
    const nlohmann::json& state = states.at(name);
    return state.is_string() ? nlohmann::json::parse(state.get<std::string>()) : state;
  }

  struct Server {
    explicit Server(const fs::path& folder) : accounts(folder, "veteran") {}
    AccountStore accounts;
    GameService service{accounts, "LumoDevFrameKey!", [](const std::string&) {}};
    std::shared_ptr<RecordingConnection> connection = std::make_shared<RecordingConnection>(service);
  };

  uint32_t uin_ = 0;
  fs::path folder_ = fs::temp_directory_path() /
                     ("lumo-kept-" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
  std::unique_ptr<Server> server_;
};

TEST_F(KeptStateTest, EveryFeaturesStateComesBackAsItWasLeft) {
  // The role login and a charge give most features a state of their own; the next login moves some of them on
  // (an offer made from the login after a first charge).
  Charge(kValueCardGoods, 30);
  Login();
  const uint64_t roleId = Role().roleId;
  std::map<std::string, std::string> before;
  for (const auto& keeper : server_->service.RoleStateKeepers()) {
    if (auto state = keeper.save(roleId)) before[keeper.name] = *state;
  }
  EXPECT_GT(before.size(), 10u);
  for (const auto& [name, state] : before) EXPECT_TRUE(StoredStates().contains(name)) << name;

  // Another server's memory held these roles' states; the new one reads the store's, however the memory was left.
  for (const auto& keeper : server_->service.RoleStateKeepers()) keeper.load(roleId, nullptr);
  Start();
  for (const auto& keeper : server_->service.RoleStateKeepers()) {
    auto state = keeper.save(roleId);
    if (!before.contains(keeper.name)) continue;
    ASSERT_TRUE(state) << keeper.name;
    EXPECT_EQ(*state, before[keeper.name]) << keeper.name;
  }
}

// Every feature's state, the server's whole registry of them, is given a value other than its default in every field
// and kept as a change from outside the role's requests keeps it; a new server over the data folder reads them as
// the role's login does, and each comes back field by field. A state added later is walked without this test being
// edited, and a field that its state's JSON form leaves out is named, as the trial state's is.
TEST_F(KeptStateTest, EveryFieldOfEveryFeaturesStateIsKeptAcrossARestart) {
  server_->service.KeepRoleState(devserver::KeepStates("trial", g_trialMutex, g_trials));
  const uint64_t roleId = Role().roleId;
  std::vector<std::string> names;
  server_->service.Attach(*server_->connection);
  bool kept = false;
  ASSERT_TRUE(server_->service.WithRoleConnection(
      uin_, roleId,
      [&](auto&) {
        for (const auto& keeper : server_->service.RoleStateKeepers()) {
          names.push_back(keeper.name);
          ASSERT_TRUE(keeper.fill && keeper.unlikeFilled) << keeper.name << " has no field walk";
          keeper.fill(roleId);
        }
      },
      &kept));
  ASSERT_TRUE(kept);
  EXPECT_GE(names.size(), 17u) << "the features' states and the trial one";
  for (const std::string& name : names) EXPECT_TRUE(StoredStates().contains(name)) << name;

  Restart();
  g_trials.clear();
  server_->service.KeepRoleState(devserver::KeepStates("trial", g_trialMutex, g_trials));
  server_->service.LoadRoleStates(Role());
  std::vector<std::string> walked;
  for (const auto& keeper : server_->service.RoleStateKeepers()) {
    walked.push_back(keeper.name);
    const std::string unlike = keeper.unlikeFilled ? keeper.unlikeFilled(roleId) : keeper.name + " has no field walk";
    EXPECT_EQ(unlike, keeper.name == "trial" ? "trial.unwritten holds 1 against 0" : "") << keeper.name;
  }
  EXPECT_EQ(walked, names);
  for (const auto& keeper : server_->service.RoleStateKeepers()) keeper.load(roleId, nullptr);
}

TEST_F(KeptStateTest, ABoughtMonthCardIsStillOwnedAfterARestart) {
  Charge(kValueCardGoods, 30);
  Start();
  const auto pushes = Received<net::CSNotifySuperMonthCardData>();
  ASSERT_FALSE(pushes.empty());
  ASSERT_EQ(pushes.back().MonthCardList.size(), 1u);
  EXPECT_EQ(pushes.back().MonthCardList[0].MonthCardType, 1u);
  EXPECT_GT(pushes.back().MonthCardList[0].BuyMonthCardTime, 0u);
}

TEST_F(KeptStateTest, AFestivalTierClaimedBeforeARestartIsNotPaidAgain) {
  Send(net::CSFestLevelLimitGiftBuyReq{.DangWei = 2});
  Send(net::CSFestLevelLimitGiftBuyReq{.DangWei = 2});
  const uint32_t gold = Role().gold;
  Send(net::CSGetFestCumuConsumeAwardReq{.CumuMoneyLevel = 1});
  ASSERT_EQ(Role().gold, gold + 20000);

  Start();
  const auto consumed = Received<net::CSGetFestCumuConsumeDataRes>();
  ASSERT_FALSE(consumed.empty());
  EXPECT_FALSE(consumed.back().FestCumuConsumeMoneyRecord.empty()) << "the spending is still counted";
  ASSERT_EQ(consumed.back().FestCumuConsumeActAwardRecord.size(), 1u);
  EXPECT_EQ(consumed.back().FestCumuConsumeActAwardRecord[0].CumuMoneyLevel, 1);
  Send(net::CSGetFestCumuConsumeAwardReq{.CumuMoneyLevel = 1});
  EXPECT_EQ(Role().gold, gold + 20000);
}

TEST_F(KeptStateTest, ArenaRewardsClaimedBeforeARestartAreNotPaidAgain) {
  const net::CSPvpAllAwardReq claimAll{.AwardTypeList = {1, 2, 3}};
  Send(claimAll);
  const uint32_t gold = Role().gold;
  const uint32_t diamonds = Role().diamond;
  ASSERT_FALSE(Received<net::CSPvpAllAwardRes>().back().BootyList.AwardItem.empty()) << "the sample standing pays";

  Start();
  Send(claimAll);
  EXPECT_NE(Received<net::CSPvpAllAwardRes>().back().Result.Ret, 0);
  EXPECT_EQ(Role().gold, gold);
  EXPECT_EQ(Role().diamond, diamonds);
}

TEST_F(KeptStateTest, ABeginnerTaskClaimedBeforeARestartIsNotPaidAgain) {
  const int32_t first = Received<net::CSNotifyNewGuidTaskData>().back().TaskID;
  const uint64_t wallet = uint64_t{Role().gold} + Role().diamond;
  Send(net::CSRecvNewGuideTaskAwardReq{.TaskID = first});
  const uint64_t paid = uint64_t{Role().gold} + Role().diamond;
  ASSERT_GT(paid, wallet);

  Start();
  EXPECT_NE(Received<net::CSNotifyNewGuidTaskData>().back().TaskID, first) << "the next task is the current one";
  Send(net::CSRecvNewGuideTaskAwardReq{.TaskID = first});
  EXPECT_EQ(uint64_t{Role().gold} + Role().diamond, paid);
}

TEST_F(KeptStateTest, TheSectJoinedIsStillTheRolesAfterARestart) {
  if (Role().sect.menPaiId != 0) Send(net::CSLeaveMenPaiReq{});
  Send(net::CSJoinMenPaiReq{.MenPaiID = 1});
  ASSERT_EQ(Role().sect.menPaiId, 1u);

  Start();
  EXPECT_EQ(Role().sect.menPaiId, 1u);
  const auto pushes = Received<net::CSNotifyMenPaiData>();
  ASSERT_FALSE(pushes.empty());
  ASSERT_TRUE(pushes.back().MenPaiBaseData);
  EXPECT_EQ(pushes.back().MenPaiBaseData->MenPaiID, 1u);
}

// The team battles a role was paid for teaching today count toward the day's limit after a restart too, so that a
// restart pays no more of them than the day allows.
TEST_F(KeptStateTest, TheDaysTaughtBattlesCountedBeforeARestartCountAfterIt) {
  server_->service.Attach(*server_->connection);
  bool kept = false;
  ASSERT_TRUE(
      server_->service.WithRoleConnection(uin_, Role().roleId, [&](auto&) { devserver::CountTaught(Role()); }, &kept));
  ASSERT_TRUE(kept);
  ASSERT_EQ(devserver::TaughtToday(Role()), 1u);

  Restart();
  devserver::SetTaughtToday(Role(), 0, 0);  // a new process has counted nothing
  Login();
  EXPECT_EQ(devserver::TaughtToday(Role()), 1u);
}

TEST_F(KeptStateTest, AStateThatDoesNotReadStartsAnew) {
  const uint64_t roleId = Role().roleId;
  server_.reset();
  // A role's welfare state that does not read.
  nlohmann::json role = nlohmann::json::parse(storefile::RoleRowText(folder_, roleId));
  role["states"] = {{"welfare", {{"monthCards", "not a list"}}}};
  storefile::SetRoleRowText(folder_, roleId, role.dump());

  std::vector<std::string> log;
  {
    AccountStore accounts(folder_, "veteran");
    GameService service(accounts, "LumoDevFrameKey!", [&log](const std::string& line) { log.push_back(line); });
    auto role = accounts.RoleOf(accounts.Authenticate(AccountStore::kVeteran, "veteran")->uin, 1);
    ASSERT_TRUE(role);
    service.LoadRoleStates(*role);
  }
  std::erase_if(log, [](const std::string& line) { return line.find("does not read") == std::string::npos; });
  ASSERT_EQ(log.size(), 1u);
  EXPECT_NE(log[0].find("welfare"), std::string::npos);
  EXPECT_NE(log[0].find(std::to_string(roleId)), std::string::npos);
  server_ = std::make_unique<Server>(folder_);
  Login();
  EXPECT_TRUE(Received<net::CSNotifySuperMonthCardData>().back().MonthCardList.empty());
}

// A reconnect goes on with the role in play only on the server that logged it in. A server started since has not read
// the role's kept states: its reply asks the client to log the role in, which reads them, and until then nothing of
// the role is played or written.
TEST_F(KeptStateTest, AReconnectResumesTheRoleOnlyWhereTheServerHasReadItsStates) {
  const net::CSActLoginRes resumed = AccountLogin(true);
  EXPECT_EQ(resumed.Result.Ret, 0);
  EXPECT_EQ(resumed.Reconnect, 1);
  EXPECT_EQ(server_->connection->roleId, Role().roleId);
  ASSERT_EQ(SignDayOne(), 0);
  const uint32_t gold = Role().gold;
  const nlohmann::json states = StoredStates();

  Restart();
  const net::CSActLoginRes plain = AccountLogin(true);
  EXPECT_EQ(plain.Result.Ret, 0);
  EXPECT_EQ(plain.Reconnect, 0) << "the client is to log the role in again";
  EXPECT_EQ(plain.UinInfo.RoleID, Role().roleId);
  EXPECT_EQ(server_->connection->roleId, 0u);
  Send(net::CSHeatBeatReq{});
  EXPECT_EQ(StoredStates(), states);
  Send(net::CSRoleLoginReq{.RoleID = Role().roleId});
  EXPECT_NE(SignDayOne(), 0) << "day 1 was signed before the restart";
  EXPECT_EQ(Role().gold, gold);
  EXPECT_EQ(StoredStates(), states);
}

// However a connection came to play a role whose kept states its server never read, its requests change nothing:
// written, the states memory lacks would replace the stored ones, and a claim that memory does not know was made
// would pay again.
TEST_F(KeptStateTest, ARequestOfARoleWhoseStatesTheServerNeverReadIsRefusedWhole) {
  ASSERT_EQ(SignDayOne(), 0);
  const uint32_t gold = Role().gold;
  const nlohmann::json states = StoredStates();

  Restart();
  server_->connection->uin = uin_;
  server_->connection->roleId = Role().roleId;
  EXPECT_EQ(SignDayOne(), devserver::kResultNotKept);
  Send(net::CSHeatBeatReq{});
  EXPECT_EQ(Role().gold, gold);
  EXPECT_EQ(StoredStates(), states);
}

// A battle started before a restart is kept in the change that spent its stamina: after the restart it is the role's
// unfinished level, enters again as it started (its id and seed, which the re-run of its report starts from), and
// what its mode holds of it goes on: the hell level's offer is re-rolled at the next step of its ladder and confirmed
// once. Nothing of its start is spent again.
TEST_F(KeptStateTest, ABattleStartedBeforeARestartIsStillTheRolesAfterIt) {
  const devserver::StoredRole role = Role();
  StartWithDiamonds(kHellLevel, 100);
  ASSERT_EQ(Received<net::CSStartLevelRes>().back().Result.Ret, 0);
  const net::CSNotifyEnterLevel enter = Received<net::CSNotifyEnterLevel>().back();
  const uint32_t gid = Received<net::CSHellLevelReRandSkillRes>().back().EventData.EventGID;
  const uint32_t stamina = Role().stamina;
  EXPECT_EQ(role.stamina - stamina, devserver::StageStaminaCost(kHellLevel));
  Send(net::CSHellLevelReRandSkillReq{.EventGID = gid});
  ASSERT_EQ(Received<net::CSHellLevelReRandSkillRes>().back().ReRandNum, 1);
  EXPECT_EQ(Role().diamond, 90u) << "the ladder's first step";
  EXPECT_EQ(StoredState("battle")["battle"]["battleGid"], enter.BattleGID);
  // Kept by battle: the offer of this battle, re-rolled once.
  const nlohmann::json offers = StoredState("hellOffers");
  ASSERT_TRUE(offers.is_array() && offers.size() == 1) << offers.dump();
  EXPECT_EQ(offers[0][0], enter.BattleGID);
  EXPECT_EQ(offers[0][1]["reRolls"], 1);

  Restart();
  Login();
  server_->connection->Clear();
  Send(net::CSQueryUnFinishLevelData{});
  const auto unfinished = Received<net::CSNotifyUnFinishLevelData>();
  ASSERT_EQ(unfinished.size(), 1u) << "the level left unfinished";
  EXPECT_EQ(unfinished[0].LevelID, static_cast<int32_t>(kHellLevel));
  Send(net::CSForceEnterLevelReq{});
  const auto again = Received<net::CSNotifyEnterLevel>();
  ASSERT_EQ(again.size(), 1u);
  EXPECT_EQ(again[0].BattleGID, enter.BattleGID);
  EXPECT_EQ(again[0].RandSeed, enter.RandSeed);
  EXPECT_EQ(again[0].PlayerData.size(), enter.PlayerData.size());

  Send(net::CSHellLevelReRandSkillReq{.EventGID = gid});
  const net::CSHellLevelReRandSkillRes reRolled = Received<net::CSHellLevelReRandSkillRes>().back();
  ASSERT_EQ(reRolled.Result.Ret, 0);
  EXPECT_EQ(reRolled.ReRandNum, 2);
  EXPECT_EQ(Role().diamond, 70u) << "the ladder's second step";
  Send(net::CSHellLevelConfirmSkillReq{.EventGID = gid});
  EXPECT_EQ(Received<net::CSHellLevelConfirmSkillRes>().back().Result.Ret, 0);
  Send(net::CSHellLevelConfirmSkillReq{.EventGID = gid});
  EXPECT_NE(Received<net::CSHellLevelConfirmSkillRes>().back().Result.Ret, 0) << "confirmed once";
  EXPECT_EQ(Role().stamina, stamina);
}

// The re-rolls of an endless battle's start skills paid before a restart count after it: the next one is the
// ladder's next step, in the same battle.
TEST_F(KeptStateTest, AnEndlessBattlesReRollsBeforeARestartCountAfterIt) {
  StartWithDiamonds(kEndlessWavesLevel, 1000);
  ASSERT_EQ(Received<net::CSStartLevelRes>().back().Result.Ret, 0);
  Send(net::CSWjReRandQuickLearnedSkillReq{});
  ASSERT_EQ(Received<net::CSWjReRandQuickLearnedSkillRes>().back().Result.Ret, 0);
  ASSERT_EQ(Received<net::CSWjReRandQuickLearnedSkillRes>().back().ReRandNum, 1);
  const uint32_t firstStep = 1000 - Role().diamond;
  const nlohmann::json rolls = StoredState("modeReRolls");
  ASSERT_TRUE(rolls.is_array() && rolls.size() == 1) << rolls.dump();
  EXPECT_EQ(rolls[0][1]["count"], 1);

  Restart();
  Login();
  Send(net::CSWjReRandQuickLearnedSkillReq{});
  const net::CSWjReRandQuickLearnedSkillRes again = Received<net::CSWjReRandQuickLearnedSkillRes>().back();
  ASSERT_EQ(again.Result.Ret, 0) << "the battle and its re-rolls are the role's still";
  EXPECT_EQ(again.ReRandNum, 2);
  EXPECT_GE(1000 - firstStep - Role().diamond, firstStep) << "the ladder's second step";
}

}  // namespace
