// Chat: a message is checked (channel, length, partner, the cross-server free count or horn), answered and echoed
// back to its sender as the game server delivers it; conversations are deleted on request; the cross-server
// settings and count are pushed at role login. Role details answer for the role itself and for the sample
// players, and an item link answers with the role's own item.

#include <ctime>
#include <optional>
#include <string>

#include "GameProto/net/Bag.h"
#include "GameProto/net/Chat.h"
#include "GameProto/net/RoleDetail.h"
#include "GameProto/res/Chat.h"
#include "GameProto/res/TextDefine.h"
#include "devserver/ClientTables.h"
#include "devserver/GameService.h"
#include "devserver/PetRecords.h"
#include "devserver/SampleData.h"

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
};

// Compared with the string's size, so it counts bytes, not characters: 85 characters of three
// bytes each just fit, an 86th is refused.
constexpr size_t kMostTextBytes = 255;
constexpr int32_t kFreeGlobalChats = 3;
constexpr uint32_t kGlobalChatHorn = 6391;
// Beside the veteran's bat, the sample players keep a stripe tiger of a higher grade and a lower level.
const StoredPet kSamplePlayersTiger{.id = 2, .step = 2, .level = 12};

net::CSNotifyGlobalChatCfg GlobalChatCfg() {
  return net::CSNotifyGlobalChatCfg{.FreeGlobalChatCnt = kFreeGlobalChats,
                                    .GlobalChatCostItemID = static_cast<int32_t>(kGlobalChatHorn)};
}

// The role's counter holds the free messages used, not those left: at 0, 1 and 2 another is free,
// at 3 a horn is needed.
bool FreeGlobalChatLeft(const StoredRole& role) { return role.freeGlobalChats < kFreeGlobalChats; }

// Gives the first refusal that applies, or 0. It only reads the role; the price is taken later by
// PaySpeak, so a refused message costs nothing. The partner of a private message is not checked
// here but in Speak.
int32_t CheckSpeak(const StoredRole& role, const net::CSChatSpeakReq& req) {
  if (req.ChatType < 2 || req.ChatType > 5) return kBadChannel;
  if (req.Text.empty()) return kEmpty;
  if (req.Text.size() > kMostTextBytes) return static_cast<int32_t>(ResDef::TextDefine::ID_CHAT_MSG_TOO_LONG);
  const auto* channel =
      FindRow<ResDef::ChatChannelConfig>([&](const auto& row) { return row.ChannelId == req.ChatType; });
  // A channel without a row in the table has no level limit. The null test also guards the read of
  // OpenLv.
  if (channel != nullptr && role.level < static_cast<uint32_t>(channel->OpenLv)) {
    return kLevel;
  }
  if (req.ChatType == 4 && !FreeGlobalChatLeft(role) && ItemCount(role, kGlobalChatHorn) == 0) {
    return kNoHorn;
  }
  return 0;
}

// Call it only after CheckSpeak has passed on the same role: it takes the horn without looking
// whether there is one. Free messages go first, so with the counter at 2 the message raises it to
// 3 and the next one costs a horn.
void PaySpeak(StoredRole& role, const net::CSChatSpeakReq& req) {
  if (req.ChatType != 4) return;
  if (FreeGlobalChatLeft(role)) {
    ++role.freeGlobalChats;
  } else {
    TakeItems(role, kGlobalChatHorn, 1);
  }
}

net::CSRoleBaseShowData ShowData(const StoredRole& role) {
  net::CSRoleBaseShowData base;
  base.RoleID = role.roleId;
  base.WorldID = static_cast<uint16_t>(role.worldId);
  base.RoleName = role.name;
  base.Level = role.level;
  base.BodyType = static_cast<uint8_t>(role.bodyType);
  return base;
}

// A sample player as a role of the asking role's world, with the veteran's gear and pets and a tiger.
std::optional<StoredRole> SampleRole(uint64_t roleId, int32_t worldId) {
  const auto& players = Samples().rankPlayers;
  // The first comparison must stay in front: the ids are unsigned, so subtracting from a smaller
  // one would wrap round to a huge number. With 5 players, the offsets 0 to 4 are accepted.
  if (roleId < kFirstSamplePlayerId || roleId - kFirstSamplePlayerId >= players.size()) return std::nullopt;
  const RankPlayer& player = players[roleId - kFirstSamplePlayerId];
  // A copy, so the changes below, the added pet among them, do not reach the shared veteran
  // sample. Whatever is not overwritten here stays the veteran's.
  StoredRole role = Samples().veteran;
  role.roleId = roleId;
  role.worldId = worldId;
  role.name = player.name;
  role.bodyType = player.bodyType;
  role.level = player.level;
  role.sect.menPaiId = player.menPai;
  role.pets.push_back(kSamplePlayersTiger);
  return role;
}

// The other party of a message: a sample player, or the role itself for a message to oneself.
std::optional<StoredRole> Partner(const StoredRole& self, uint64_t roleId) {
  if (roleId == self.roleId) return self;
  return SampleRole(roleId, self.worldId);
}

void PushGlobalChat(GameContext& context, const StoredRole& role) {
  context.Push(GlobalChatCfg());
  context.Push(net::CSNotifyGlobalChatData{.TotalFreeChatCnt = role.freeGlobalChats});
}

// Fills the item that is echoed to the sender and returns 0 or a refusal. On a refusal the item
// may be half filled, so it is of use only after 0.
int32_t Speak(StoredRole& role, const net::CSChatSpeakReq& req, net::CSChatItemData& item) {
  const int32_t refusal = CheckSpeak(role, req);
  if (refusal != 0) return refusal;
  item.ChatType = req.ChatType;
  item.Time = Now();
  item.IsSender = 1;
  item.Text = req.Text;
  item.VoiceID = req.VoiceID;
  item.VoiceUrl = req.VoiceUrl;
  item.VoiceTime = req.VoiceTime;
  item.IsRead = 1;
  // In the private channels the item shows the other party, in the others the sender, since a
  // conversation is listed under its partner.
  const bool isPrivate = req.ChatType == 3 || req.ChatType == 5;
  if (isPrivate) {
    std::optional<StoredRole> partner = Partner(role, req.ToRoleID);
    if (!partner) return kNoSuchRole;
    item.RoleBaseData = ShowData(*partner);
  } else {
    item.RoleBaseData = ShowData(role);
  }
  // Last on purpose: every refusal above returns before the counter or the horn is touched.
  PaySpeak(role, req);
  return 0;
}

void ChatSpeak(GameContext& context) {
  const auto* req = context.request.Body.Get<net::CSChatSpeakReq>();
  if (req == nullptr) {
    context.Reply(net::CSChatSpeakRes{.Result = {.Ret = 1}});
    return;
  }
  net::CSChatItemData item;
  // The item is shared by both callbacks: the first fills it through Speak while it changes the
  // role, the second pushes it.
  ChangeRole(
      context, net::CSChatSpeakRes{}, [&](StoredRole& role) { return Speak(role, *req, item); },
      [&](const StoredRole& role) {
        context.Push(net::CSChatNotifySpeak{.SendFinish = 1, .ChatItemData = {item}});
        // Only channel 4 moves the free count, so only then does the client need it again.
        if (req->ChatType == 4) PushGlobalChat(context, role);
      });
}

void ChatDelete(GameContext& context) { context.Reply(net::CSChatDelRes{}); }

void ChatIsRead(GameContext&) {}

void RoleDetail(GameContext& context) {
  const auto* req = context.request.Body.Get<net::CSRoleDetailReq>();
  auto self = context.accounts.RoleOf(context.connection.uin, context.connection.worldId);
  net::CSRoleDetailRes res;
  // A missing role of one's own, a body of another type and an unknown id all end in an empty
  // role, and so in the same refusal.
  std::optional<StoredRole> role = self && req != nullptr ? Partner(*self, req->RoleID) : std::nullopt;
  if (!role) {
    res.Result.Ret = kNoSuchRole;
    context.Reply(std::move(res));
    return;
  }
  net::CSRoleData data = RoleData(*role);
  // The parts of the role data are optional, and one that is absent goes out as an empty record.
  res.RoleData.BaseData = data.BaseData.value_or(net::CSRoleBaseData{});
  res.RoleData.EquipData = data.EquipData.value_or(net::CSEquipData{});
  res.RoleData.LevelData = data.LevelData.value_or(net::CSLevelData{});
  res.RoleData.FashionData = data.FashionData.value_or(net::CSFashionData{});
  res.RoleData.WuXueData = MartialArtsData(*role);
  res.RoleData.MenPaieData = {.MenPaiID = role->sect.menPaiId, .OfficeLevel = role->sect.office};
  res.RoleData.PetData = PetsData(*role);
  context.Reply(std::move(res));
}

void ItemDetail(GameContext& context) {
  const auto* req = context.request.Body.Get<net::CSItemDetailReq>();
  auto self = context.accounts.RoleOf(context.connection.uin, context.connection.worldId);
  net::CSItemDetailRes res;
  std::optional<StoredRole> role = self && req != nullptr ? Partner(*self, req->RoleID) : std::nullopt;
  std::optional<net::CSItemData> found;
  if (role) {
    net::CSRoleData data = RoleData(*role);
    const net::CSBagData bag = data.BagData.value_or(net::CSBagData{});
    const net::CSEquipData worn = data.EquipData.value_or(net::CSEquipData{});
    // Looks through the bag first and the worn gear second without stopping at a match, so if both
    // held the same id the worn item would be the answer.
    for (const auto& list : {bag.ItemData, worn.EquipList}) {
      for (const net::CSItemData& entry : list) {
        if (entry.ItemGID == req->ItemGID) found = entry;
      }
    }
  }
  if (found) {
    res.ItemDetail = *found;
  } else {
    // Also the answer when the role itself was not found, as the search is then skipped.
    res.Result.Ret = kNoSuchItem;
  }
  context.Reply(std::move(res));
}

}  // namespace

// The login code's way in to PushGlobalChat, which is local to this unit: it sends the settings
// first, then the count used.
void PushChatAtLogin(GameContext& context, const StoredRole& role) { PushGlobalChat(context, role); }

void AddChatHandlers(GameService& service) {
  service.Handle(net::CSChatSpeakReq::kCmd, ChatSpeak);
  service.Handle(net::CSChatDelReq::kCmd, ChatDelete);
  service.Handle(net::CSChatIsRead::kCmd, ChatIsRead);
  service.Handle(net::CSRoleDetailReq::kCmd, RoleDetail);
  service.Handle(net::CSItemDetailReq::kCmd, ItemDetail);
}

}  // namespace devserver
