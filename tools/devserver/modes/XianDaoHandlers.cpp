// The rotating levels (function 115): the rotation of the day from the client's rotation table, each role's
// challenges of the day and the purchases of more at the parameter table's price, a battle started only on a
// level of the current rotation with a challenge left, and the rotation's reward paid for a verified win.

#include <algorithm>
#include <ctime>
#include <vector>

#include "GameProto/net/Account.h"
#include "GameProto/net/RotatingLevel.h"
#include "GameProto/res/Chapter.h"
#include "GameProto/res/Level.h"
#include "GameProto/res/TextDefine.h"
#include "GameProto/res/XianDao.h"
#include "devserver/frame/BattleRerun.h"
#include "devserver/frame/ClientTables.h"
#include "devserver/frame/GameService.h"
#include "devserver/frame/HandlerKit.h"
#include "devserver/modes/RoadModes.h"
#include "devserver/rules/EquipRules.h"
#include "devserver/rules/ShopRules.h"
#include "devserver/rules/Shortage.h"

namespace devserver {

namespace {

using ResDef::TextDefine;

constexpr int32_t kErrNoChallenge = Refusal(TextDefine::LabelId21180175);
constexpr int32_t kErrBuyLimit = Refusal(TextDefine::ID_LABEL_WORLD_BOSS_BUY_LIMIT);
constexpr int32_t kErrNotRotation = Refusal(TextDefine::ID_TIPS_NOT_OPEN);

constexpr int32_t kChapterXianDao = 7;

constexpr uint32_t kParamDailyChallenges = 1;
constexpr uint32_t kParamDailyPurchases = 2;
constexpr uint32_t kParamCurrency = 3;
constexpr uint32_t kParamPrice = 4;

int32_t XianDaoParam(uint32_t id) {
  const auto* row = FindRow<ResDef::XianDaoParamConfig>([id](const auto& r) { return r.FuncID == id; });
  return row ? static_cast<int32_t>(row->FuncParam) : 0;
}

StoredXianDao& XianDaoToday(StoredRole& role) {
  const uint32_t today = DayOf(Now());
  if (IsLaterDay(role.xianDao.day, today)) role.xianDao = {.day = today};
  return role.xianDao;
}

int32_t ChallengesLeft(const StoredXianDao& x) {
  return std::max(0, XianDaoParam(kParamDailyChallenges) + x.bought - x.used);
}

// The rotation of the day: the table's rows in turn, one a day.
const ResDef::XianDaoLevelRotateConfig* Rotation() {
  const std::vector<ResDef::XianDaoLevelRotateConfig>& rows = ClientTable<ResDef::XianDaoLevelRotateConfig>();
  if (rows.empty()) return nullptr;
  return &rows[DayOf(Now()) % rows.size()];
}

const ResDef::RotateLevelEntry* RotationEntry(uint32_t levelId) {
  const ResDef::XianDaoLevelRotateConfig* rotation = Rotation();
  if (rotation == nullptr) return nullptr;
  for (const ResDef::RotateLevelEntry& entry : rotation->LevelData) {
    if (static_cast<uint32_t>(entry.LevelID) == levelId) return &entry;
  }
  return nullptr;
}

net::CSNotifyXianDaoData XianDaoPush(StoredRole role) {
  const StoredXianDao& x = XianDaoToday(role);
  const uint32_t dayStart = DayStartOf(Now());
  const ResDef::XianDaoLevelRotateConfig* rotation = Rotation();
  return {.StartTime = dayStart,
          .EndTime = dayStart + kDaySeconds - 1,
          .RotateID = rotation ? static_cast<int32_t>(rotation->RotateID) : 0,
          .TodayCanChallengeCnt = ChallengesLeft(x),
          .TodayPurchasedCnt = x.bought};
}

// A count the client could not have chosen (none, or more than today's purchases left) is refused like a sold-out
// ladder; the price is the parameter table's, for each challenge bought.
net::ProtoResult BuyChallenges(StoredRole& role, int32_t count) {
  StoredXianDao& x = XianDaoToday(role);
  if (count < 1 || x.bought + count > XianDaoParam(kParamDailyPurchases)) return {kErrBuyLimit};
  const int32_t currency = XianDaoParam(kParamCurrency);
  const int64_t price = static_cast<int64_t>(XianDaoParam(kParamPrice)) * count;
  if (price > INT32_MAX) return ShortOfCurrency(static_cast<uint32_t>(currency));
  net::ProtoResult paid = PayOrShort(role, currency, static_cast<int32_t>(price));
  if (paid.Ret == 0) x.bought += count;
  return paid;
}

void BuyXianDaoChallenges(GameContext& context) {
  const auto* req = context.request.Body.Get<net::CSXianDaoBuyChallengeCntReq>();
  const int32_t count = req ? req->BuyCnt : 0;
  auto role = context.accounts.RoleOf(context.connection.uin, context.connection.worldId);
  net::CSXianDaoBuyChallengeCntRes res;
  res.Result = !role ? net::ProtoResult{kResultNoRole} : BuyChallenges(*role, count);
  if (res.Result.Ret == 0) {
    context.accounts.UpdateRole(context.connection.uin, *role);
    res.TodayCanChallengeCnt = ChallengesLeft(role->xianDao);
  }
  const bool paid = res.Result.Ret == 0;
  context.Reply(std::move(res));
  if (!paid) return;
  context.Push(net::CSNotifyRoleDataDirty{.RoleData = RoleData(*role)});
  context.Push(XianDaoPush(*role));
}

// The highest stage among the level's waves up to `wave` (all of them for 0).
int32_t StageOf(uint32_t levelId, int32_t wave) {
  int32_t stage = 0;
  for (const auto& row : ClientTable<ResDef::LevelWaveConfig>()) {
    if (row.LevelID != levelId || (wave > 0 && static_cast<int32_t>(row.WaveID) > wave)) continue;
    stage = std::max(stage, static_cast<int32_t>(row.StageID));
  }
  return stage;
}

}  // namespace

bool IsXianDaoLevel(uint32_t levelId) {
  const auto* level = FindRow<ResDef::LevelBaseConfig>([levelId](const auto& r) { return r.LevelID == levelId; });
  if (level == nullptr) return false;
  const int32_t chapterId = level->ChapterID;
  const auto* chapter = FindRow<ResDef::ChapterConfig>([chapterId](const auto& r) { return r.ChapterID == chapterId; });
  return chapter != nullptr && chapter->ChapterType == kChapterXianDao;
}

int32_t StartXianDaoBattle(GameContext& context, StoredRole& role, uint32_t levelId) {
  if (RotationEntry(levelId) == nullptr) return kErrNotRotation;
  StoredXianDao& x = XianDaoToday(role);
  if (ChallengesLeft(x) < 1) return kErrNoChallenge;
  ++x.used;
  context.Push(XianDaoPush(role));
  return 0;
}

// A verified win pays the reward of its level's kind in the rotation and reaches the level's last stage; a lost
// battle reports the stage of the wave it came to.
void SettleXianDaoBattle(StoredRole& role, const ServerBattle& battle, const net::CSBattlePlayerRunData& own,
                         net::CSFinLevelRes& res) {
  const bool win = res.IsWin != 0;
  res.XianDaoResult.StageID = StageOf(battle.levelId, win ? 0 : std::max(own.WuJingData.CurBattleWaveCnt, 1));
  const ResDef::XianDaoLevelRotateConfig* rotation = Rotation();
  const ResDef::RotateLevelEntry* entry = RotationEntry(battle.levelId);
  if (!win || rotation == nullptr || entry == nullptr) return;
  const bool adventure = entry->LevelType == static_cast<uint8_t>(ResDef::XianDaoLevelType::XIANDAO_TYPE_ADVANCE);
  const net::CSBootyAwardList reward =
      BootyAwards(static_cast<int32_t>(adventure ? rotation->AdventureRewardID : rotation->NormalRewardID));
  GrantAwards(role, reward);
  for (const auto& item : reward.AwardItem) res.BootyList.AwardItem.push_back(item);
}

void AddXianDaoHandlers(GameService& service) {
  service.Handle(net::CSXianDaoBuyChallengeCntReq::kCmd, BuyXianDaoChallenges);
}

void PushXianDaoAtLogin(GameContext& context, const StoredRole& role) { context.Push(XianDaoPush(role)); }

}  // namespace devserver
