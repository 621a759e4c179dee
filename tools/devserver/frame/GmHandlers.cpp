// The developer console's server side: command lines (2012, answered as 2013 text) and the replay check of a
// test battle (8001). Both are answered only by a server started for developers; any other server says so.

#include <algorithm>
#include <atomic>
#include <charconv>
#include <ctime>
#include <iomanip>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "GameProto/net/Account.h"
#include "GameProto/net/LevelFlow.h"
#include "GameProto/res/Equip.h"
#include "GameProto/res/Goods.h"
#include "GameProto/res/MartialArt.h"
#include "devserver/frame/BattleRerun.h"
#include "devserver/frame/ClientTables.h"
#include "devserver/frame/FeatureOpening.h"
#include "devserver/frame/GameService.h"
#include "devserver/rules/EquipRules.h"
#include "devserver/rules/StageProgress.h"

namespace devserver {

namespace {

constexpr const char* kGmOff = "GM commands are off on this server";

// The console's answer has no result: a line that failed, or whose change the store could not keep, is answered
// with a text saying so, which the console shows. The texts are the client's own for those results.
std::string FailureText(int32_t ret) {
  if (ret == kResultNotKept) return "not kept: The server could not keep this change, so nothing of it was made.";
  if (ret == kResultRoleNotLoggedIn) return "not done: Your role is not logged in on this world. Log in again.";
  return "failed: The server could not carry out this request. Try again.";
}

[[maybe_unused]] const bool kGmFailureKept = KeepFailedReply(net::CSGMRes::kName, [](int32_t ret, uint32_t echo) {
  return MakePackage(net::CSGMRes{.msg = FailureText(ret)}, echo);
});

std::vector<std::string> Words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

template <class T>
std::optional<T> Number(const std::vector<std::string>& words, size_t index) {
  if (index >= words.size()) return std::nullopt;
  const std::string& word = words[index];
  T value{};
  auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (error != std::errc{} || end != word.data() + word.size()) return std::nullopt;
  return value;
}

std::string TimeText(uint32_t seconds) {
  std::time_t t = seconds;
  std::tm local{};
  localtime_r(&t, &local);
  std::ostringstream out;
  out << std::put_time(&local, "%Y-%m-%d %H:%M:%S");
  return out.str();
}

// "yyyy-MM-dd HH:mm:ss" in local time, as the console writes it.
std::optional<int64_t> ParseTime(const std::string& text) {
  std::tm local{};
  std::istringstream in(text);
  in >> std::get_time(&local, "%Y-%m-%d %H:%M:%S");
  if (in.fail()) return std::nullopt;
  local.tm_isdst = -1;
  return static_cast<int64_t>(std::mktime(&local));
}

// The equipment table also holds the battle's own weapon rows, which have no name and are no item.
std::optional<uint8_t> ItemTypeOf(uint32_t itemId) {
  if (FindRow<ResDef::GoodsConfig>([&](const auto& row) { return row.ItemID == itemId; })) return kItemGoods;
  const ResDef::EquipConfig* piece = equip::PieceRow(itemId);
  if (piece != nullptr && !piece->Name.empty()) return kItemEquip;
  return std::nullopt;
}

std::string AddItem(StoredRole& role, const std::vector<std::string>& words) {
  auto id = Number<uint32_t>(words, 1);
  auto count = words.size() > 2 ? Number<int64_t>(words, 2) : std::optional<int64_t>(1);
  if (!id || !count) return "usage: additem itemId [count]";
  std::optional<uint8_t> type = ItemTypeOf(*id);
  if (!type) return "no item " + words[1];
  if (*count <= 0) return "nothing added";
  auto stack = std::find_if(role.items.begin(), role.items.end(), [&](const StoredItem& item) {
    return item.itemId == *id && item.type == kItemGoods && *type == kItemGoods;
  });
  // Goods stack up to a bound; equipment comes as single pieces, at most 20 a line.
  const auto added = static_cast<uint32_t>(std::min<int64_t>(*count, *type == kItemGoods ? 9999999 : 20));
  if (stack != role.items.end()) {
    stack->count += added;
  } else if (*type == kItemGoods) {
    role.items.push_back({*id, added, kItemGoods});
  } else {
    for (uint32_t i = 0; i < added; ++i) equip::AddPiece(role, *id);
  }
  return "added " + std::to_string(added) + " of " + words[1];
}

// Learns a martial art at its first level, without its cost.
std::string LearnArt(StoredRole& role, const std::vector<std::string>& words) {
  auto id = Number<uint32_t>(words, 1);
  if (!id) return "usage: addwuxue wuXueId";
  if (!FindRow<ResDef::WuXueBaseConfig>([&](const auto& row) { return static_cast<uint32_t>(row.WuXueID) == *id; })) {
    return "no martial art " + words[1];
  }
  if (std::any_of(role.arts.begin(), role.arts.end(), [&](const StoredArt& art) { return art.id == *id; })) {
    return "already learnt: " + words[1];
  }
  role.arts.push_back({*id, 1});
  return "learnt " + words[1];
}

std::string AddCurrency(uint32_t& wallet, const std::vector<std::string>& words, size_t at) {
  auto amount = Number<uint32_t>(words, at);
  if (!amount) return "usage: " + words[0] + " amount";
  wallet = static_cast<uint32_t>(std::min<uint64_t>(uint64_t{wallet} + *amount, UINT32_MAX));
  return words[0] + " ok: " + std::to_string(wallet);
}

// Pays experience as a won battle does, raising the level along the client's level table.
std::string GainExp(StoredRole& role, const std::vector<std::string>& words) {
  auto amount = Number<uint32_t>(words, 1);
  if (!amount) return "usage: addexp amount";
  AddExp(role, *amount);
  return "addexp ok: level " + std::to_string(role.level) + ", experience " + std::to_string(role.exp);
}

std::string ChangeRole(StoredRole& role, const std::vector<std::string>& words) {
  const std::string& word = words[0];
  if (word == "additem") return AddItem(role, words);
  if (word == "clearbag") {
    role.items.clear();
    std::erase_if(role.equips, [](const StoredEquip& piece) { return piece.position == 0; });
    return "bag cleared";
  }
  if (word == "addg") return AddCurrency(role.gold, words, 1);
  if (word == "addd" || word == "addbinddiamond") return AddCurrency(role.diamond, words, 1);
  if (word == "addmoney") {
    auto type = Number<uint32_t>(words, 1);
    if (type == 2u) return AddCurrency(role.gold, words, 2);
    if (type == 3u) return AddCurrency(role.diamond, words, 2);
    if (type == 8u) return AddCurrency(role.qiHun, words, 2);
  }
  if (word == "addwuxue") return LearnArt(role, words);
  if (word == "addexp") return GainExp(role, words);
  if (word == "unlockalllevel") {
    OpenAllStages(role);
    return "every stage of the main road and of the elite chapters is open";
  }
  return {};
}

// What a changed role needs pushed beside its role data: the arts and the weapon souls travel on their own, and
// stages won count for the skill book and the feats as a battle won does.
void PushBesideRoleData(GameContext& context, StoredRole& role, const std::string& word) {
  if (word == "addwuxue") PushMartialArts(context, role);
  if (word == "addmoney") PushEquipQiHun(context, role);
  if (word == "unlockalllevel") {
    PushUnlockedSkillSets(context, role);
    PushAchievementProgress(context, role);
  }
  if (word == "unlockalllevel" || word == "addexp") PushGuideTaskProgress(context, role);
}

// A moved clock moves every client's: each logged-in role is told the new time, and of the new day when a daily
// reset was passed, as at 21:00.
void TellTheClock(GameContext& context) {
  GameService& service = context.connection.Service();
  std::vector<GameConnection*> told = service.RoleConnections();
  if (std::find(told.begin(), told.end(), &context.connection) == told.end()) told.push_back(&context.connection);
  for (GameConnection* connection : told) connection->Send(MakePackage(net::CSNotifySvrTime{.SvrTime = Now()}, 0));
  service.RollDays();
}

// The clock's distance from the machine's that the line moves it to, or nothing for a line that moves nothing.
std::optional<int64_t> MovedOffset(const std::vector<std::string>& words, std::string& usage) {
  const std::string& word = words[0];
  if (word == "nexthour") return ClockOffset() + 3600;
  if (word != "settime") return std::nullopt;
  if (words.size() == 1) return 0;
  std::optional<int64_t> at = ParseTime(words[1] + " " + (words.size() > 2 ? words[2] : "00:00:00"));
  if (!at) usage = "usage: settime yyyy-MM-dd HH:mm:ss";
  return at ? *at - MachineSeconds() : ClockOffset();
}

// Lines that only read or move the server clock. A move the data folder cannot keep is refused, and the clock stays.
std::string ClockLine(GameContext& context, const std::vector<std::string>& words, bool& handled) {
  handled = true;
  if (words[0] == "seetime") return "server time: " + TimeText(Now());
  std::string usage;
  std::optional<int64_t> offset = MovedOffset(words, usage);
  if (!offset) {
    handled = false;
    return {};
  }
  if (!usage.empty()) return usage;
  if (std::optional<std::string> failure = SetClockOffset(*offset)) {
    return "not kept: the server could not keep its clock (" + *failure + "), so it stays at " + TimeText(Now());
  }
  TellTheClock(context);
  return "server time: " + TimeText(Now());
}

// The client merges the bag block into its bag, so a cleared bag goes out as every entry it held with a count of 0.
std::vector<net::CSItemData> EmptiedEntries(const StoredRole& role) {
  const net::CSRoleData held = RoleData(role);
  std::vector<net::CSItemData> emptied;
  for (const net::CSItemData& item : held.BagData->ItemData) {
    if (item.StackCnt != 0) emptied.push_back({.ItemGID = item.ItemGID, .StackCnt = 0, .ItemType = item.ItemType});
  }
  return emptied;
}

std::string RunLine(GameContext& context, const std::string& line) {
  std::vector<std::string> words = Words(line);
  if (words.empty()) return "empty command";
  bool handled = false;
  std::string answer = ClockLine(context, words, handled);
  if (handled) return answer;
  auto role = context.accounts.RoleOf(context.connection.uin, context.connection.worldId);
  if (!role) return "no role";
  // Opened stages can open functions, which the client announces.
  const std::vector<uint32_t> opened = OpenFeatures(*role, Now());
  const std::vector<net::CSItemData> emptied =
      words[0] == "clearbag" ? EmptiedEntries(*role) : std::vector<net::CSItemData>{};
  answer = ChangeRole(*role, words);
  if (answer.empty()) return "not kept by this server: " + words[0];
  context.accounts.UpdateRole(context.connection.uin, *role);
  net::CSRoleData data = RoleData(*role);
  data.BagData->ItemData.insert(data.BagData->ItemData.end(), emptied.begin(), emptied.end());
  context.Push(net::CSNotifyRoleDataDirty{.RoleData = std::move(data)});
  PushBesideRoleData(context, *role, words[0]);
  PushOpenedFeatures(context, opened, *role);
  return answer;
}

void OnGm(const GameService& service, GameContext& context) {
  const auto* req = context.request.Body.Get<net::CSGMReq>();
  if (req == nullptr) return;
  if (!service.GmAllowed()) {
    context.Reply(net::CSGMRes{.msg = kGmOff});
    return;
  }
  // A reply, so that a change the store could not keep is answered with the text that says so.
  context.Reply(net::CSGMRes{.msg = RunLine(context, req->input)});
}

// The test battle names its own level and seed: it was never started by the server.
void OnTestBattle(const GameService& service, GameContext& context) {
  const auto* req = context.request.Body.Get<net::CSGmTestBattleReq>();
  if (req == nullptr) return;
  net::CSGmTestBattleRes res{.Uin = context.connection.uin};
  if (!service.GmAllowed()) {
    res.CheckResult = static_cast<int32_t>(net::CSBattleCheckResult::CS_BATTLE_CHECK_SYS_ERROR);
    context.Reply(std::move(res));
    return;
  }
  auto role = context.accounts.RoleOf(context.connection.uin, context.connection.worldId);
  const ServerBattle battle{.levelId = req->StartParam.LevelID,
                            .seed = req->StartParam.RandomSeed,
                            .levelType = static_cast<uint8_t>(req->StartParam.BattleType),
                            .roleId = role ? role->roleId : 0};
  // Re-run on the worker, one at a time with the finish reports, while the connection goes on being served.
  auto test = std::make_shared<const net::CSGmTestBattleReq>(*req);
  auto answer = std::make_shared<net::CSGmTestBattleRes>(res);
  context.connection.Service().Offload(
      [test, answer, battle] {
        RerunResult rerun = RerunBattle(battle, test->StartParam, test->InputData, test->PlayerRunCheckData);
        answer->CheckResult = static_cast<int32_t>(rerun.code);
      },
      [connection = context.connection.shared_from_this(), echo = context.request.Head.Echo, answer] {
        connection->Send(MakePackage(*answer, echo));
      });
}

}  // namespace

void AddGmHandlers(GameService& service) {
  service.Handle(net::CSGMReq::kCmd, [&service](GameContext& context) { OnGm(service, context); });
  service.Handle(net::CSGmTestBattleReq::kCmd, [&service](GameContext& context) { OnTestBattle(service, context); });
}

}  // namespace devserver
