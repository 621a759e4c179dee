// Chat: a message has its texts made valid UTF-8 and is checked (channel, length, the channel's level, the
// cross-server level, interval and free count or horn, the partner), answered, echoed back to its sender and
// delivered to every other player online in its channel: the world's players, every world's for the cross-server
// channel, the partner of a private message. Private conversations are kept for both parties, with their read
// marks, and pushed at each role login (not again at a new day, which the client's lists already hold), so that a
// message to a role away reaches it when it comes back; they are marked read and deleted on request. The
// cross-server settings and count are pushed at role login. Role details and item links answer with the asked
// role's own stored data: the role itself, another role of the world, or a sample player.

#include <algorithm>
#include <ctime>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "GameProto/net/Bag.h"
#include "GameProto/net/Chat.h"
#include "GameProto/net/RoleDetail.h"
#include "GameProto/res/Chat.h"
#include "GameProto/res/TextDefine.h"
#include "devserver/frame/ClientTables.h"
#include "devserver/frame/ClientText.h"
#include "devserver/frame/GameService.h"
#include "devserver/frame/KeptState.h"
#include "devserver/frame/LivePlayers.h"
#include "devserver/frame/ServerClock.h"
#include "devserver/growth/PetRecords.h"
#include "devserver/rules/RoleFight.h"
#include "devserver/rules/StageProgress.h"
#include "devserver/store/SampleData.h"

namespace devserver {

namespace {

// The refusals, as texts of the chat feature (block 2024 from serial 80).
enum : int32_t {
  kBadChannel = 20240080,
  kEmpty = 20240081,
  kLevel = 20240082,
  kNoHorn = 20240083,
  kNoSuchRole = 20240084,
  kNoSuchItem = 20240085,
  kTooSoon = 20240086,
};

// The rooms of a message's texts, in bytes, their terminators left out.
constexpr size_t kMostTextBytes = 255;
constexpr size_t kMostVoiceIdBytes = 63;
constexpr size_t kMostVoiceUrlBytes = 499;
constexpr int32_t kFreeGlobalChats = 3;
constexpr uint32_t kGlobalChatHorn = 6391;
constexpr int32_t kGlobalChatLevel = 10;
constexpr uint32_t kGlobalChatSeconds = 10;  // between two cross-server messages of a role
// Beside the veteran's bat, the sample players keep a stripe tiger of a higher grade and a lower level.
const StoredPet kSamplePlayersTiger{.id = 2, .step = 2, .level = 12};

net::CSNotifyGlobalChatCfg GlobalChatCfg() {
  return net::CSNotifyGlobalChatCfg{.FreeGlobalChatCnt = kFreeGlobalChats,
                                    .GlobalChatCostItemID = static_cast<int32_t>(kGlobalChatHorn),
                                    .GlobalChatLevelLimit = kGlobalChatLevel,
                                    .GlobalChatTimeInterval = static_cast<int32_t>(kGlobalChatSeconds)};
}

// When each role last spoke on the cross-server channel, in server seconds.
std::map<uint64_t, uint32_t>& LastGlobalChat() {
  static std::map<uint64_t, uint32_t> last;
  return last;
}

bool GlobalChatTooSoon(const StoredRole& role) {
  auto found = LastGlobalChat().find(role.roleId);
  return found != LastGlobalChat().end() && Now() < found->second + kGlobalChatSeconds;
}

// Starts the role's wait before its next cross-server message. A message that the store refuses starts none: the
// wait is put back as it was.
void StartGlobalChatWait(uint64_t roleId) {
  std::map<uint64_t, uint32_t>& last = LastGlobalChat();
  const auto found = last.find(roleId);
  const std::optional<uint32_t> before = found == last.end() ? std::nullopt : std::optional(found->second);
  last[roleId] = Now();
  WhenNotKept([roleId, before] {
    if (before) {
      LastGlobalChat()[roleId] = *before;
    } else {
      LastGlobalChat().erase(roleId);
    }
  });
}

bool FreeGlobalChatLeft(const StoredRole& role) { return role.freeGlobalChats < kFreeGlobalChats; }

// A channel's level refusal names the level the channel opens at.
net::ProtoResult LevelRefusal(int32_t openLevel) { return {.Ret = kLevel, .Params = {std::to_string(openLevel)}}; }

net::ProtoResult CheckSpeak(const StoredRole& role, const net::CSChatSpeakReq& req) {
  if (req.ChatType < 2 || req.ChatType > 5) return AsResult(kBadChannel);
  if (req.Text.empty()) return AsResult(kEmpty);
  if (req.Text.size() > kMostTextBytes || req.VoiceID.size() > kMostVoiceIdBytes ||
      req.VoiceUrl.size() > kMostVoiceUrlBytes) {
    return AsResult(static_cast<int32_t>(ResDef::TextDefine::ID_CHAT_MSG_TOO_LONG));
  }
  const auto* channel =
      FindRow<ResDef::ChatChannelConfig>([&](const auto& row) { return row.ChannelId == req.ChatType; });
  if (channel != nullptr && role.level < static_cast<uint32_t>(channel->OpenLv)) {
    return LevelRefusal(channel->OpenLv);
  }
  if (req.ChatType != 4) return {};
  if (role.level < static_cast<uint32_t>(kGlobalChatLevel)) return LevelRefusal(kGlobalChatLevel);
  if (GlobalChatTooSoon(role)) return AsResult(kTooSoon);
  if (!FreeGlobalChatLeft(role) && ItemCount(role, kGlobalChatHorn) == 0) return AsResult(kNoHorn);
  return {};
}

void PaySpeak(StoredRole& role, const net::CSChatSpeakReq& req) {
  if (req.ChatType != 4) return;
  if (FreeGlobalChatLeft(role)) {
    ++role.freeGlobalChats;
  } else {
    TakeItems(role, kGlobalChatHorn, 1);
  }
}

// A role's private conversations as it receives them: the messages it sent (the partner in RoleBaseData) and those
// sent to it, oldest first, the newest kKeptPrivateMessages of them.
struct PrivateChats {
  std::vector<net::CSChatItemData> messages;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(PrivateChats, messages)

constexpr size_t kKeptPrivateMessages = 60;
constexpr const char* kPrivateChatsState = "privateChats";  // the kept state's name
constexpr size_t kMessagesPerPush = 10;                     // the most one speak push carries

std::mutex g_privateMutex;
std::map<uint64_t, PrivateChats> g_privateChats;

void AddMessage(PrivateChats& chats, net::CSChatItemData item) {
  std::vector<net::CSChatItemData>& messages = chats.messages;
  messages.push_back(std::move(item));
  if (messages.size() > kKeptPrivateMessages) {
    messages.erase(messages.begin(), messages.end() - static_cast<std::ptrdiff_t>(kKeptPrivateMessages));
  }
}

void KeepPrivate(uint64_t roleId, net::CSChatItemData item) {
  std::lock_guard lock(g_privateMutex);
  AddMessage(g_privateChats[roleId], std::move(item));
}

// A role's conversations in their stored form, as the keeper writes them.
std::string StoredForm(const PrivateChats& chats) {
  return nlohmann::json(chats).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// The conversations the store holds for the role; none when it holds none, or none that read.
PrivateChats StoredChats(const StoredRole& role) {
  const auto stored = role.states.find(kPrivateChatsState);
  if (stored == role.states.end()) return {};
  try {
    return nlohmann::json::parse(stored->second).get<PrivateChats>();
  } catch (const nlohmann::json::exception&) {
    return {};
  }
}

// Changes the kept messages of the role whose other party is `partnerId`.
template <class Change>
void ChangeConversation(uint64_t roleId, uint64_t partnerId, Change change) {
  std::lock_guard lock(g_privateMutex);
  auto found = g_privateChats.find(roleId);
  if (found == g_privateChats.end()) return;
  change(found->second.messages,
         [partnerId](const net::CSChatItemData& item) { return item.RoleBaseData.RoleID == partnerId; });
}

bool SameMessage(const net::CSChatItemData& a, const net::CSChatItemData& b) {
  return a.Time == b.Time && a.SenderRoleNO == b.SenderRoleNO && a.IsSender == b.IsSender &&
         a.RoleBaseData.RoleID == b.RoleBaseData.RoleID && a.Text == b.Text;
}

// The stored conversations of a role, read at its first login of the server's run, come before the messages that
// reached it since the run began (it was away), which the reading would otherwise drop; those that the store holds
// already are kept once.
RoleStateKeeper KeepPrivateChats() {
  RoleStateKeeper keeper = KeepStates(kPrivateChatsState, g_privateMutex, g_privateChats);
  // The messages that reached the role in this run outlive a load, not the run.
  keeper.forget = [load = keeper.load](uint64_t roleId) { load(roleId, nullptr); };
  keeper.load = [load = keeper.load](uint64_t roleId, const std::string* stored) {
    std::vector<net::CSChatItemData> arrived;
    {
      std::lock_guard lock(g_privateMutex);
      auto found = g_privateChats.find(roleId);
      if (found != g_privateChats.end()) arrived = std::move(found->second.messages);
    }
    std::string unread = load(roleId, stored);
    for (net::CSChatItemData& item : arrived) {
      bool kept = false;
      {
        std::lock_guard lock(g_privateMutex);
        const auto& messages = g_privateChats[roleId].messages;
        kept = std::ranges::any_of(messages, [&](const auto& old) { return SameMessage(old, item); });
      }
      if (!kept) KeepPrivate(roleId, std::move(item));
    }
    return unread;
  };
  return keeper;
}

void PushKeptPrivateChats(GameContext& context, uint64_t roleId) {
  std::vector<net::CSChatItemData> messages;
  {
    std::lock_guard lock(g_privateMutex);
    auto found = g_privateChats.find(roleId);
    if (found != g_privateChats.end()) messages = found->second.messages;
  }
  for (size_t from = 0; from < messages.size(); from += kMessagesPerPush) {
    const auto first = messages.begin() + static_cast<std::ptrdiff_t>(from);
    const auto last =
        messages.begin() + static_cast<std::ptrdiff_t>(std::min(messages.size(), from + kMessagesPerPush));
    context.Push(net::CSChatNotifySpeak{.SendFinish = last == messages.end() ? uint8_t{1} : uint8_t{0},
                                        .ChatItemData = {first, last}});
  }
}

// The sample player's row of the rankings, or null when the id names none.
const RankPlayer* SamplePlayerRow(uint64_t roleId) {
  const auto& players = Samples().rankPlayers;
  if (roleId < kFirstSamplePlayerId || roleId - kFirstSamplePlayerId >= players.size()) return nullptr;
  return &players[roleId - kFirstSamplePlayerId];
}

// A sample player as a role of the asking role's world, with the veteran's gear and pets and a tiger.
// The road stages a sample player of `level` has won: those the veteran has won from the veteran's level on, else
// the road's first stages, one for each five levels.
std::map<uint32_t, uint32_t> SampleRoadWins(uint32_t level) {
  const StoredRole& veteran = Samples().veteran;
  if (level >= veteran.level) return veteran.stageWins;
  constexpr uint32_t kLevelsAStage = 5;
  std::map<uint32_t, uint32_t> wins;
  for (uint32_t stage : MainRoadStages()) {
    if (wins.size() >= level / kLevelsAStage) break;
    wins.emplace(stage, 1);
  }
  return wins;
}

// The sword a sample player wears: the jade sword, of a quality that grows with its level.
StoredEquip SampleSword(uint32_t level) {
  constexpr uint32_t kJadeSword = 5202;
  constexpr int32_t kLevelsAQuality = 10;
  constexpr int32_t kBestQuality = 5;
  StoredEquip sword;
  sword.gid = 1;
  sword.itemId = kJadeSword;
  sword.quality = std::clamp(static_cast<int32_t>(level) / kLevelsAQuality + 1, 1, kBestQuality);
  sword.position = 1;
  sword.isNew = false;
  return sword;
}

// A sample player as its detail and its messages show it: a role of the row's body, level and sect, named as a
// sample as its rows are, from what a new role starts with, with the road won as far as its level goes, a sword of its
// level, the veteran's moves and a tiger.
std::optional<StoredRole> SampleRole(uint64_t roleId, int32_t worldId) {
  const RankPlayer* row = SamplePlayerRow(roleId);
  if (row == nullptr) return std::nullopt;
  const RankPlayer& player = *row;
  StoredRole role = Samples().newRole;
  role.roleId = roleId;
  role.worldId = worldId;
  role.name = SampleFeedName(player);
  role.bodyType = player.bodyType;
  role.level = player.level;
  role.sect.menPaiId = player.menPai;
  role.stageWins = SampleRoadWins(player.level);
  role.equips = {SampleSword(player.level)};
  role.arts = Samples().veteran.arts;
  std::copy(std::begin(Samples().veteran.artSlots), std::end(Samples().veteran.artSlots), std::begin(role.artSlots));
  role.pets = {kSamplePlayersTiger};
  return role;
}

// The other party of a message or a detail: the role itself, another role of its world, or a sample player.
std::optional<StoredRole> Partner(const GameContext& context, const StoredRole& self, uint64_t roleId) {
  if (roleId == self.roleId) return self;
  if (std::optional<WorldRole> other = OtherWorldRole(context, roleId)) return std::move(other->role);
  return SampleRole(roleId, self.worldId);
}

void PushGlobalChat(GameContext& context, const StoredRole& role) {
  context.Push(GlobalChatCfg());
  context.Push(net::CSNotifyGlobalChatData{.TotalFreeChatCnt = role.freeGlobalChats});
}

net::ProtoResult Speak(const GameContext& context, StoredRole& role, const net::CSChatSpeakReq& req,
                       net::CSChatItemData& item) {
  net::ProtoResult refusal = CheckSpeak(role, req);
  if (refusal.Ret != 0) return refusal;
  item.ChatType = req.ChatType;
  item.Time = Now();
  item.IsSender = 1;
  item.Text = req.Text;
  item.VoiceID = req.VoiceID;
  item.VoiceUrl = req.VoiceUrl;
  item.VoiceTime = req.VoiceTime;
  // A message just sent is news to its sender's own list too: not marked read, its echo scrolls the sender's open
  // list to it, as the read mark of a conversation's history would not.
  item.IsRead = 0;
  const bool isPrivate = req.ChatType == 3 || req.ChatType == 5;
  if (isPrivate) {
    std::optional<StoredRole> partner = Partner(context, role, req.ToRoleID);
    if (!partner) return AsResult(kNoSuchRole);
    item.RoleBaseData = RoleShowData(*partner);
  } else {
    item.RoleBaseData = RoleShowData(role);
  }
  item.SenderRoleNO = static_cast<uint32_t>(role.roleId);
  PaySpeak(role, req);
  return {};
}

// The players online who receive a message of the channel besides its sender.
std::vector<GameConnection*> Listeners(const GameContext& context, const net::CSChatSpeakReq& req) {
  switch (req.ChatType) {
    case 2:
      return OtherLiveRoles(context);
    case 4:
      return OtherLiveRolesEverywhere(context);
    default:
      break;
  }
  for (GameConnection* other : OtherLiveRolesEverywhere(context)) {
    if (other->roleId == req.ToRoleID) return {other};
  }
  return {};
}

// Keeps a private message for its partner, a role of the world, within the sender's change: in memory, for a login
// of this server's run, and in the partner's stored conversations, so that a restart before its next login loses
// none. A server that has not read those conversations yet adds the message to the stored ones, which it holds
// none of. A change that the store refuses leaves the partner's conversations as they were.
void KeepForPartner(const GameContext& context, const WorldRole& partner, const net::CSChatItemData& item) {
  const uint64_t roleId = partner.role.roleId;
  const bool read = context.connection.Service().RoleStatesLoaded(roleId);
  std::optional<PrivateChats> before;
  PrivateChats kept = read ? PrivateChats{} : StoredChats(partner.role);
  {
    std::lock_guard lock(g_privateMutex);
    if (auto held = g_privateChats.find(roleId); held != g_privateChats.end()) before = held->second;
    PrivateChats& held = g_privateChats[roleId];
    AddMessage(held, item);
    if (read) kept = held;
  }
  if (!read) AddMessage(kept, item);
  WhenNotKept([roleId, before = std::move(before)] {
    std::lock_guard lock(g_privateMutex);
    if (before) {
      g_privateChats[roleId] = *before;
    } else {
      g_privateChats.erase(roleId);
    }
  });
  context.accounts.KeepRoleStates(partner.uin, roleId, {{kPrivateChatsState, StoredForm(kept)}});
}

// Delivers the sender's message to the other players of its channel, as from the sender. A private message is kept
// for both parties, read by its sender; its partner, if a role of the world, reads it now or at its next login.
void Deliver(const GameContext& context, const net::CSChatSpeakReq& req, net::CSChatItemData item,
             const StoredRole& sender) {
  const bool isPrivate = req.ChatType == 3 || req.ChatType == 5;
  if (isPrivate) {
    net::CSChatItemData sent = item;
    sent.IsRead = 1;
    KeepPrivate(sender.roleId, std::move(sent));
  }
  item.IsSender = 0;
  item.RoleBaseData = RoleShowData(sender);
  if (isPrivate) {
    if (std::optional<WorldRole> partner = OtherWorldRole(context, req.ToRoleID))
      KeepForPartner(context, *partner, item);
  }
  for (GameConnection* other : Listeners(context, req)) {
    PushTo(*other, net::CSChatNotifySpeak{.SendFinish = 1, .ChatItemData = {item}});
  }
}

// The message with its texts made valid, as they are checked, kept and delivered: what reaches the other players
// is never text that their clients cannot read.
net::CSChatSpeakReq ValidSpeech(net::CSChatSpeakReq req) {
  for (std::string* text : {&req.Text, &req.VoiceID, &req.VoiceUrl}) *text = ValidText(*text);
  return req;
}

void ChatSpeak(GameContext& context) {
  const auto* body = context.request.Body.Get<net::CSChatSpeakReq>();
  if (body == nullptr) {
    context.Reply(net::CSChatSpeakRes{.Result = {.Ret = 1}});
    return;
  }
  const net::CSChatSpeakReq valid = ValidSpeech(*body);
  const net::CSChatSpeakReq* req = &valid;
  net::CSChatItemData item;
  ChangeRole(
      context, net::CSChatSpeakRes{}, [&](StoredRole& role) { return Speak(context, role, *req, item); },
      [&](const StoredRole& role) {
        context.Push(net::CSChatNotifySpeak{.SendFinish = 1, .ChatItemData = {item}});
        Deliver(context, *req, item, role);
        if (req->ChatType != 4) return;
        StartGlobalChatWait(role.roleId);
        PushGlobalChat(context, role);
      });
}

void ChatDelete(GameContext& context) {
  if (const auto* req = context.request.Body.Get<net::CSChatDelReq>()) {
    ChangeConversation(context.connection.roleId, req->RoleID,
                       [](auto& messages, auto withPartner) { std::erase_if(messages, withPartner); });
  }
  context.Reply(net::CSChatDelRes{});
}

void ChatIsRead(GameContext& context) {
  const auto* req = context.request.Body.Get<net::CSChatIsRead>();
  if (req == nullptr) return;
  ChangeConversation(context.connection.roleId, req->RoleID, [](auto& messages, auto withPartner) {
    for (net::CSChatItemData& item : messages) {
      if (withPartner(item)) item.IsRead = 1;
    }
  });
}

// The role's attributes in the record's fields, by the attribute ids that name them.
net::CSActorAttrData AttrData(const StoredRole& role) {
  net::CSActorAttrData data;
  for (const auto& [id, value] : RoleAttributes(role)) {
    const auto v = static_cast<float>(value);
    switch (id) {
      case 1:
        data.MaxHP = static_cast<int32_t>(value);
        break;
      case 2:
        data.Damage = v;
        break;
      case 4:
        data.JianDamage = v;
        break;
      case 5:
        data.NuDamage = v;
        break;
      case 6:
        data.ShanDamage = v;
        break;
      case 7:
        data.FeiBiaoDamage = v;
        break;
      case 8:
        data.CollisionDamageReduce = v;
        break;
      case 9:
        data.BulletDamageReduce = v;
        break;
      case 11:
        data.RecoveryHpVal = v;
        break;
      case 12:
        data.CritAtkRatio = v;
        break;
      case 13:
        data.DodgeRatio = v;
        break;
      case 14:
        data.HitRatio = v;
        break;
      case 15:
        data.CritAtkMulti = v;
        break;
      case 16:
        data.HeadShotRatio = v;
        break;
      case 17:
        data.CollisionDamageReduceRatio = v;
        break;
      case 18:
        data.BulletDamageReduceRatio = v;
        break;
      case 21:
        data.RecoveryHpPercent = v;
        break;
      case 29:
        data.MoveSpeed = v;
        break;
      default:
        break;
    }
  }
  return data;
}

void RoleDetail(GameContext& context) {
  const auto* req = context.request.Body.Get<net::CSRoleDetailReq>();
  auto self = context.accounts.RoleOf(context.connection.uin, context.connection.worldId);
  net::CSRoleDetailRes res;
  std::optional<StoredRole> role = self && req != nullptr ? Partner(context, *self, req->RoleID) : std::nullopt;
  if (!role) {
    res.Result.Ret = kNoSuchRole;
    context.Reply(std::move(res));
    return;
  }
  net::CSRoleData data = RoleData(*role);
  res.RoleData.BaseData = data.BaseData.value_or(net::CSRoleBaseData{});
  // A sample player's fighting value is the one its rows in the rankings and the friends list show.
  if (const RankPlayer* row = SamplePlayerRow(role->roleId)) res.RoleData.BaseData.FightVal = row->fight;
  res.RoleData.EquipData = data.EquipData.value_or(net::CSEquipData{});
  res.RoleData.LevelData = data.LevelData.value_or(net::CSLevelData{});
  res.RoleData.AttrData = AttrData(*role);
  res.RoleData.FashionData = data.FashionData.value_or(net::CSFashionData{});
  res.RoleData.WuXueData = MartialArtsData(*role);
  res.RoleData.MenPaieData = {.MenPaiID = role->sect.menPaiId, .OfficeLevel = role->sect.office};
  res.RoleData.PetData = PetsData(*role);
  res.RoleData.WingData.WingID = WornWingFashion(*role);
  context.Reply(std::move(res));
}

void ItemDetail(GameContext& context) {
  const auto* req = context.request.Body.Get<net::CSItemDetailReq>();
  auto self = context.accounts.RoleOf(context.connection.uin, context.connection.worldId);
  net::CSItemDetailRes res;
  std::optional<StoredRole> role = self && req != nullptr ? Partner(context, *self, req->RoleID) : std::nullopt;
  std::optional<net::CSItemData> found;
  if (role) {
    net::CSRoleData data = RoleData(*role);
    const net::CSBagData bag = data.BagData.value_or(net::CSBagData{});
    const net::CSEquipData worn = data.EquipData.value_or(net::CSEquipData{});
    for (const auto& list : {bag.ItemData, worn.EquipList}) {
      for (const net::CSItemData& entry : list) {
        if (entry.ItemGID == req->ItemGID) found = entry;
      }
    }
  }
  if (found) {
    res.ItemDetail = *found;
  } else {
    res.Result.Ret = kNoSuchItem;
  }
  context.Reply(std::move(res));
}

}  // namespace

void PushChatAtLogin(GameContext& context, const StoredRole& role) { PushGlobalChat(context, role); }

void PushPrivateChatsAtLogin(GameContext& context, const StoredRole& role) {
  PushKeptPrivateChats(context, role.roleId);
}

void AddChatHandlers(GameService& service) {
  service.KeepRoleState(KeepPrivateChats());
  service.Handle(net::CSChatSpeakReq::kCmd, ChatSpeak);
  service.Handle(net::CSChatDelReq::kCmd, ChatDelete);
  service.Handle(net::CSChatIsRead::kCmd, ChatIsRead);
  service.Handle(net::CSRoleDetailReq::kCmd, RoleDetail);
  service.Handle(net::CSItemDetailReq::kCmd, ItemDetail);
}

}  // namespace devserver
