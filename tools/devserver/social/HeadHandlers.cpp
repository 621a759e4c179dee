// Heads, photos, head frames, chat frames and titles. A set or an unlock is checked against the client's four
// tables (the row exists, is owned or can be unlocked the row's way, and is paid for); every change answers, then
// pushes the whole head information (18124) or the titles (11800), and the role data, whose base carries the worn
// head. A photo must name a picture uploaded to the photo route; the development server's review passes it at
// once.

#include <algorithm>
#include <ctime>

#include "GameProto/net/Account.h"
#include "GameProto/net/Head.h"
#include "GameProto/net/Title.h"
#include "GameProto/res/Chat.h"
#include "GameProto/res/Head.h"
#include "GameProto/res/TextDefine.h"
#include "GameProto/res/Wing.h"
#include "devserver/frame/ClientTables.h"
#include "devserver/frame/GameService.h"
#include "devserver/frame/HandlerKit.h"
#include "devserver/rules/EquipRules.h"
#include "devserver/rules/GrowthAttrs.h"
#include "devserver/web/PhotoService.h"

namespace devserver {

namespace {

using ResDef::TextDefine;

// The refusals, as texts of the head feature (block 2034 from serial 80).
enum : int32_t {
  kUnknown = 20340080,
  kNotOwned = 20340081,
  kOwned = 20340082,
  kCannotPay = 20340083,
  kBadPhoto = 20340084,
  kNotVerified = 20340085,
  kCannotUnlock = 20340086,
};

// Activation kinds compared with ActiveType in the head, head frame and chat frame tables.
// PayUnlock chooses the payment by them, while Owns treats kFree as owned by every role.
constexpr uint8_t kFree = 0;
constexpr uint8_t kMoney = 1;
constexpr uint8_t kItem = 2;
constexpr uint8_t kCostume = 3;
// Title rows count their activation kinds separately: 1 means paid by item here, while the same 1
// is kMoney for heads and frames, so the two sets must not be mixed.
constexpr int32_t kTitleByItem = 1;
constexpr size_t kMostPhotos = PhotoService::kMostPhotos;
constexpr size_t kMostUrlBytes = 59;
constexpr uint32_t kSecondsPerDay = 86400;
// The sample titles every role starts with: one for good, one for a week.
constexpr uint32_t kStartTitle = 31;
constexpr uint32_t kWeekTitle = 35;

// A head is identified by id and sex together, so both go into one map key: the id in the upper 32
// bits, the sex below. Id 3 with sex 1 gives 3 * 4294967296 + 1 = 12884901889. Frames and titles
// have no sex and use the bare id as their key.
uint64_t HeadKey(uint32_t id, uint8_t sex) { return (static_cast<uint64_t>(id) << 32) | sex; }

const ResDef::HeadConfig* HeadRow(uint32_t id, uint8_t sex) {
  return FindRow<ResDef::HeadConfig>(
      [&](const auto& r) { return r.HeadID == static_cast<int32_t>(id) && r.Sex == sex; });
}
const ResDef::HeadFrameConfig* FrameRow(uint32_t id) {
  return FindRow<ResDef::HeadFrameConfig>([&](const auto& r) { return r.HeadFrameID == static_cast<int32_t>(id); });
}
const ResDef::ChatFrameConfig* ChatRow(uint32_t id) {
  return FindRow<ResDef::ChatFrameConfig>([&](const auto& r) { return r.ChatFrameID == static_cast<int32_t>(id); });
}
const ResDef::TitleConfig* TitleRow(uint32_t id) {
  return FindRow<ResDef::TitleConfig>([&](const auto& r) { return r.TitleID == id; });
}

// Whether an unlocked entry of a timed row has run out; a validity below 1 never does.
bool Expired(uint32_t unlockedAt, int32_t validTime) {
  // The sum is made in 64 bits so that a late unlock time plus a long validity cannot wrap round
  // to a small number. The last second still counts: unlocked at 1000 with a validity of 60, an
  // entry holds at 1060 and has run out at 1061.
  return validTime >= 1 && static_cast<int64_t>(unlockedAt) + validTime < static_cast<int64_t>(Now());
}

// Decides ownership for heads, head frames and chat frames alike. The map holds unlock times, not
// expiry times. An entry that has run out stays in the map but counts as not owned, which lets the
// unlock handlers sell the row again.
template <class Row>
bool Owns(const std::map<uint64_t, uint32_t>& unlocked, uint64_t key, const Row& row) {
  // Free rows need no map entry, so code that looks up an unlock time after this check must be
  // ready to find none.
  if (row.ActiveType == kFree) return true;
  auto found = unlocked.find(key);
  return found != unlocked.end() && !Expired(found->second, row.ValidTime);
}

// Pays what a row's unlock asks, by its activation kind; 0 or a refusal.
int32_t PayUnlock(StoredRole& role, uint8_t kind, std::span<const int32_t> param) {
  // A parameter the row does not carry reads as 0 instead of running past the end of the span.
  auto raw = [&](size_t i) { return i < param.size() ? param[i] : 0; };
  // Negative values become 0 before the cast; otherwise -1 would turn into 4294967295 as an item
  // id or count.
  auto at = [&](size_t i) { return static_cast<uint32_t>(std::max(raw(i), 0)); };
  switch (kind) {
    case kMoney:
      return equip::PayCurrency(role, raw(0), raw(1)) ? 0 : kCannotPay;
    case kItem:
      // A count of 0 or a missing one still costs one item.
      return TakeItems(role, at(0), std::max(at(1), 1u)) ? 0 : kCannotPay;
    case kCostume: {
      // The first parameter is the fashion the role must have in its list; the price follows in
      // the second and third. The fashion is checked before the payment, so a refusal for lacking
      // it costs nothing.
      const bool worn = std::any_of(role.fashions.begin(), role.fashions.end(),
                                    [&](const StoredFashion& f) { return f.id == at(0); });
      if (!worn) return Refusal(TextDefine::ID_LABEL_HEAD_NEED_FASHION_UNLOCK);
      return equip::PayCurrency(role, raw(1), raw(2)) ? 0 : kCannotPay;
    }
    default:
      // A free row would end here too, but the unlock handlers answer kOwned for it before they
      // ask for payment.
      return kCannotUnlock;
  }
}

// The pointer leads into the role's photo list and is good only until that list is changed.
StoredPhoto* Photo(StoredHeads& heads, uint64_t gid) {
  auto found = std::find_if(heads.photos.begin(), heads.photos.end(), [&](const auto& p) { return p.gid == gid; });
  return found == heads.photos.end() ? nullptr : &*found;
}

// The first row of a body type that costs nothing, as the client's default head.
void WearDefaultHead(const StoredRole& role, StoredHeads& heads) {
  // The photo has to be cleared first, because a photo GID other than 0 takes precedence over the
  // head id in HeadInfo.
  heads.photoGid = 0;
  const auto* row = FindRow<ResDef::HeadConfig>(
      [&](const auto& r) { return r.ActiveType == kFree && r.Sex == static_cast<uint8_t>(role.bodyType); });
  // With no free head for the role's body type, any free head will do; with none at all, head and
  // sex become 0.
  if (row == nullptr) row = FindRow<ResDef::HeadConfig>([](const auto& r) { return r.ActiveType == kFree; });
  heads.headId = row != nullptr ? static_cast<uint32_t>(row->HeadID) : 0;
  heads.headSex = row != nullptr ? row->Sex : 0;
}

// Walks the client's tables rather than the stored maps: free rows are listed though they have no
// entry, and a stored id without a table row is left out. Entries that have run out are dropped by
// Owns.
net::CSGetHeadInfoRes HeadInfo(const StoredRole& role) {
  const StoredHeads& h = role.heads;
  net::CSGetHeadInfoRes info;
  for (const StoredPhoto& p : h.photos)
    info.PhotoList.push_back({.URL = p.file, .GID = p.gid, .IsVerified = p.verified});
  info.CurrPhotoGID = h.photoGid;
  for (const auto& row : ClientTable<ResDef::HeadConfig>()) {
    const uint64_t key = HeadKey(static_cast<uint32_t>(row.HeadID), row.Sex);
    if (!Owns(h.heads, key, row)) continue;
    // A free row without an unlock entry reports the role's creation time as its activation time.
    auto found = h.heads.find(key);
    info.HeadList.push_back({.HeadID = static_cast<uint32_t>(row.HeadID),
                             .Sex = row.Sex,
                             .IsActive = 1,
                             .ActiveTime = found != h.heads.end() ? found->second : role.createTime});
  }
  // While a photo is worn, head and sex go out as 0 and CurrPhotoGID alone tells what is shown;
  // the stored head id is kept unchanged.
  info.HeadID = h.photoGid != 0 ? 0 : h.headId;
  info.Sex = h.photoGid != 0 ? 0 : h.headSex;
  for (const auto& row : ClientTable<ResDef::HeadFrameConfig>()) {
    const auto id = static_cast<uint32_t>(row.HeadFrameID);
    if (!Owns(h.frames, id, row)) continue;
    auto found = h.frames.find(id);
    info.HeadFrameList.push_back(
        {.HeadFrameID = id, .IsActive = 1, .ActiveTime = found != h.frames.end() ? found->second : role.createTime});
  }
  info.HeadFrameID = h.frame;
  for (const auto& row : ClientTable<ResDef::ChatFrameConfig>()) {
    const auto id = static_cast<uint32_t>(row.ChatFrameID);
    if (!Owns(h.chatFrames, id, row)) continue;
    auto found = h.chatFrames.find(id);
    info.ChatFrameList.push_back({.ChatFrameID = id,
                                  .IsActive = 1,
                                  .ActiveTime = found != h.chatFrames.end() ? found->second : role.createTime});
  }
  info.ChatFrameID = h.chatFrame;
  return info;
}

net::CSTitleDataNotify Titles(const StoredRole& role) {
  net::CSTitleDataNotify push{.IsAll = 1, .WearTitleID = role.heads.title};
  for (const auto& [id, expire] : role.heads.titles) {
    // Titles store their expiry time, with 0 for good. The comparison mirrors OwnsTitle, so a
    // title is still listed during the very second it expires.
    if (expire != 0 && expire < Now()) continue;
    push.TitleList.push_back({.TitleID = static_cast<uint32_t>(id), .ExpireTimestamp = expire, .IsUnlock = 1});
  }
  return push;
}

void PushHeadsAndRole(GameContext& context, const StoredRole& role) {
  context.Push(HeadInfo(role));
  context.Push(net::CSNotifyRoleDataDirty{.RoleData = RoleData(role)});
}

// Runs a head change on the connection's role: `change` answers 0 or a refusal.
template <class Res, class Change>
void ChangeHeads(GameContext& context, Change change) {
  ChangeRole(context, Res{}, change, [&](const StoredRole& role) { PushHeadsAndRole(context, role); });
}

template <class Req>
const Req* BodyOrNull(GameContext& context) {
  return context.request.Body.Get<Req>();
}

void GetHeadInfo(GameContext& context) {
  auto role = context.accounts.RoleOf(context.connection.uin, context.connection.worldId);
  // A connection without a role gets no reply at all.
  if (role) context.Reply(HeadInfo(*role));
}

void SetHead(GameContext& context) {
  const auto* req = BodyOrNull<net::CSSetHeadReq>(context);
  ChangeHeads<net::CSSetHeadRes>(context, [&](StoredRole& role) -> int32_t {
    if (req == nullptr) return kUnknown;
    StoredHeads& h = role.heads;
    // A GID other than 0 selects a photo, and HeadID and Sex are then ignored. Only photoGid
    // changes, so the last chosen head stays stored beneath the photo.
    if (req->GID != 0) {
      const StoredPhoto* photo = Photo(h, req->GID);
      if (photo == nullptr) return kBadPhoto;
      if (photo->verified != 1) return kNotVerified;
      h.photoGid = req->GID;
      return 0;
    }
    const auto* row = HeadRow(req->HeadID, req->Sex);
    if (row == nullptr) return kUnknown;
    if (!Owns(h.heads, HeadKey(req->HeadID, req->Sex), *row)) return kNotOwned;
    // Choosing a table head must drop the photo, or the photo would go on hiding it.
    h.photoGid = 0;
    h.headId = req->HeadID;
    h.headSex = req->Sex;
    return 0;
  });
}

void UnlockHead(GameContext& context) {
  const auto* req = BodyOrNull<net::CSUnlockHeadReq>(context);
  ChangeHeads<net::CSUnlockHeadRes>(context, [&](StoredRole& role) -> int32_t {
    const auto id = req != nullptr ? static_cast<uint32_t>(req->HeadID) : 0;
    const auto* row = req != nullptr ? HeadRow(id, req->Sex) : nullptr;
    if (row == nullptr) return kUnknown;
    const uint64_t key = HeadKey(id, req->Sex);
    // Ownership comes before payment, so nobody pays for a free head or one still valid. A timed
    // head that has run out passes, and the new time written below restarts its validity.
    if (Owns(role.heads.heads, key, *row)) return kOwned;
    // Any refusal leaves before the entry is written, so an unpaid head is never recorded.
    if (const int32_t refusal = PayUnlock(role, row->ActiveType, row->ActiveCondition.ArrConditionParam))
      return refusal;
    role.heads.heads[key] = Now();
    return 0;
  });
}

// Shared by head frames and chat frames: the member pointers name the map to check and the field
// to set. The caller looks up the row and passes null both for an unknown id and for a missing
// request; either is answered with kUnknown.
template <class Res, class Row>
void SetFrameOf(GameContext& context, uint32_t id, const Row* row,
                const std::map<uint64_t, uint32_t> StoredHeads::* unlocked, uint32_t StoredHeads::* worn) {
  ChangeHeads<Res>(context, [&](StoredRole& role) -> int32_t {
    if (row == nullptr) return kUnknown;
    if (!Owns(role.heads.*unlocked, id, *row)) return kNotOwned;
    role.heads.*worn = id;
    return 0;
  });
}

// The unlocking counterpart of SetFrameOf, with the same order as UnlockHead: row, ownership,
// payment, then the entry. The map is not const here because the unlock time is written into it.
template <class Res, class Row>
void UnlockFrameOf(GameContext& context, uint32_t id, const Row* row,
                   std::map<uint64_t, uint32_t> StoredHeads::* unlocked) {
  ChangeHeads<Res>(context, [&](StoredRole& role) -> int32_t {
    if (row == nullptr) return kUnknown;
    if (Owns(role.heads.*unlocked, id, *row)) return kOwned;
    if (const int32_t refusal = PayUnlock(role, row->ActiveType, row->ActiveCondition.ArrConditionParam))
      return refusal;
    (role.heads.*unlocked)[id] = Now();
    return 0;
  });
}

void SetHeadFrame(GameContext& context) {
  const auto* req = BodyOrNull<net::CSSetHeadFrameReq>(context);
  const uint32_t id = req != nullptr ? req->HeadFrameID : 0;
  // Without a request the row is passed as null instead of looking up id 0, so the refusal does
  // not depend on whether the table has such a row.
  SetFrameOf<net::CSSetHeadFrameRes>(context, id, req != nullptr ? FrameRow(id) : nullptr, &StoredHeads::frames,
                                     &StoredHeads::frame);
}

void UnlockHeadFrame(GameContext& context) {
  const auto* req = BodyOrNull<net::CSUnlockHeadFrameReq>(context);
  const auto id = req != nullptr ? static_cast<uint32_t>(req->HeadFrameID) : 0;
  UnlockFrameOf<net::CSUnlockHeadFrameRes>(context, id, req != nullptr ? FrameRow(id) : nullptr, &StoredHeads::frames);
}

void SetChatFrame(GameContext& context) {
  const auto* req = BodyOrNull<net::CSSetChatFrameReq>(context);
  const uint32_t id = req != nullptr ? req->ChatFrameID : 0;
  SetFrameOf<net::CSSetChatFrameRes>(context, id, req != nullptr ? ChatRow(id) : nullptr, &StoredHeads::chatFrames,
                                     &StoredHeads::chatFrame);
}

void UnlockChatFrame(GameContext& context) {
  const auto* req = BodyOrNull<net::CSUnlockChatFrameReq>(context);
  const auto id = req != nullptr ? static_cast<uint32_t>(req->ChatFrameID) : 0;
  UnlockFrameOf<net::CSUnlockChatFrameRes>(context, id, req != nullptr ? ChatRow(id) : nullptr,
                                           &StoredHeads::chatFrames);
}

void UploadPhoto(GameContext& context) {
  const auto* req = BodyOrNull<net::CSUploadPhotoReq>(context);
  ChangeHeads<net::CSUploadPhotoRes>(context, [&](StoredRole& role) -> int32_t {
    // The cheap checks on the name run first; only a name of 1 to 59 bytes is looked up among the
    // role's stored pictures.
    if (req == nullptr || req->URL.empty() || req->URL.size() > kMostUrlBytes ||
        !PhotoService::IsStored(role.roleId, req->URL)) {
      return kBadPhoto;
    }
    StoredHeads& h = role.heads;
    const bool known = std::any_of(h.photos.begin(), h.photos.end(), [&](const auto& p) { return p.file == req->URL; });
    // One file may back only one photo. DeletePhoto removes the file from disk, so a second entry
    // for it would be left without its picture.
    if (known) return kOwned;
    if (h.photos.size() >= kMostPhotos) return Refusal(TextDefine::ID_LABEL_HEAD_CUSTOM_MAX_IMG_COUNT);
    // The GID comes from a counter kept with the role and not from the list's size, so deleting a
    // photo does not free its number for the next. A GID of 0 stands for no photo everywhere here.
    h.photos.push_back({.gid = h.nextPhotoGid++, .file = req->URL, .verified = 1});
    return 0;
  });
}

// A deleted photo goes from the disk too, once the role without it is kept.
void DeletePhoto(GameContext& context) {
  const auto* req = BodyOrNull<net::CSDeletePhotoReq>(context);
  // Declared outside the change because the step after it needs the name when the photo's entry is
  // already gone.
  std::string file;
  auto change = [&](StoredRole& role) -> int32_t {
    StoredHeads& h = role.heads;
    const StoredPhoto* photo = req != nullptr ? Photo(h, req->GID) : nullptr;
    if (photo == nullptr) return kBadPhoto;
    // Copied before the erase below, which leaves `photo` pointing at a removed or shifted
    // element.
    file = photo->file;
    std::erase_if(h.photos, [&](const StoredPhoto& p) { return p.gid == req->GID; });
    // If the deleted photo was the worn one, the role falls back to a default head; otherwise
    // photoGid would name a photo that no longer exists.
    if (h.photoGid == req->GID) WearDefaultHead(role, h);
    return 0;
  };
  // Calls ChangeRole directly instead of through ChangeHeads, as the file has to be removed in the
  // follow-up step as well as the pushes made.
  ChangeRole(context, net::CSDeletePhotoRes{}, change, [&](const StoredRole& role) {
    PhotoService::Remove(role.roleId, file);
    PushHeadsAndRole(context, role);
  });
}

// Titles answer, then push the titles and the role data, whose base names the worn title.
template <class Res, class Change>
void ChangeTitles(GameContext& context, Change change) {
  ChangeRole(context, Res{}, change, [&](const StoredRole& role) {
    context.Push(Titles(role));
    context.Push(net::CSNotifyRoleDataDirty{.RoleData = RoleData(role)});
  });
}

// Unlike Owns, this reads the stored value as the expiry itself, and 0 as no expiry. Titles have
// no free kind here: one without an entry is not owned.
bool OwnsTitle(const StoredHeads& h, uint32_t id) {
  auto found = h.titles.find(id);
  return found != h.titles.end() && (found->second == 0 || found->second >= Now());
}

void UnlockTitle(GameContext& context) {
  const auto* req = BodyOrNull<net::CSTitleUnlockReq>(context);
  ChangeTitles<net::CSTitleUnlockRes>(context, [&](StoredRole& role) -> int32_t {
    const auto* row = req != nullptr ? TitleRow(req->TitleID) : nullptr;
    if (row == nullptr) return kUnknown;
    if (OwnsTitle(role.heads, row->TitleID)) return kOwned;
    if (row->ActiveType != kTitleByItem) return kCannotUnlock;
    if (!TakeItems(role, row->ActiveParam[0], std::max(row->ActiveParam[1], 1u))) {
      return kCannotPay;
    }
    // Stores when the title ends, not when it was unlocked: a duration of 3600 unlocked at 1000
    // gives 4600, and a duration of 0 gives 0, for good. A title that had expired is overwritten
    // with the new time.
    role.heads.titles[row->TitleID] = row->Duration > 0 ? Now() + row->Duration : 0;
    return 0;
  });
}

void WearTitle(GameContext& context) {
  const auto* req = BodyOrNull<net::CSTitleWearReq>(context);
  ChangeTitles<net::CSTitleWearRes>(context, [&](StoredRole& role) -> int32_t {
    if (req == nullptr || TitleRow(req->TitleID) == nullptr) return kUnknown;
    if (!OwnsTitle(role.heads, req->TitleID)) return kNotOwned;
    role.heads.title = req->TitleID;
    return 0;
  });
}

void UnwearTitle(GameContext& context) {
  const auto* req = BodyOrNull<net::CSTitleUnwearReq>(context);
  ChangeTitles<net::CSTitleUnwearRes>(context, [&](StoredRole& role) -> int32_t {
    // The request must name the title now worn. Ownership is not asked for, so a title that has
    // expired meanwhile can still be taken off.
    if (req == nullptr || role.heads.title != req->TitleID) return kNotOwned;
    role.heads.title = 0;
    return 0;
  });
}

}  // namespace

// Every owned frame, chat frame and title adds its attributes, worn or not; heads add none. Frames
// are walked by table because free ones have no entry, titles by the stored map because each owned
// one has an entry.
void AddHeadAttrs(const StoredRole& role, AttrImpacts& impacts) {
  const StoredHeads& h = role.heads;
  for (const auto& row : ClientTable<ResDef::HeadFrameConfig>()) {
    if (Owns(h.frames, static_cast<uint64_t>(row.HeadFrameID), row)) impacts.AddList(row.ImpactData);
  }
  for (const auto& row : ClientTable<ResDef::ChatFrameConfig>()) {
    if (Owns(h.chatFrames, static_cast<uint64_t>(row.ChatFrameID), row)) impacts.AddList(row.ImpactData);
  }
  for (const auto& [id, expiry] : h.titles) {
    const auto* row = TitleRow(static_cast<uint32_t>(id));
    // A stored title may lack a table row, so the row is tested before its id and attributes are
    // read.
    if (row != nullptr && OwnsTitle(h, row->TitleID)) impacts.AddList(row->AttrList);
  }
}

void GiveDefaultHeads(StoredRole& role) {
  StoredHeads& h = role.heads;
  // The flag makes this a one-time gift: a repeated call would otherwise reset the role's chosen
  // head and frames and restart the week title.
  if (h.set) return;
  h.set = true;
  WearDefaultHead(role, h);
  const auto* frame = FindRow<ResDef::HeadFrameConfig>([](const auto& r) { return r.ActiveType == kFree; });
  h.frame = frame != nullptr ? static_cast<uint32_t>(frame->HeadFrameID) : 0;
  // For chat frames being free is not enough; the row must also be marked as the default. Without
  // such a row the role wears 0.
  const auto* chat =
      FindRow<ResDef::ChatFrameConfig>([](const auto& r) { return r.ActiveType == kFree && r.SelfDefaultFrame == 1; });
  h.chatFrame = chat != nullptr ? static_cast<uint32_t>(chat->ChatFrameID) : 0;
  if (TitleRow(kStartTitle) != nullptr) h.titles[kStartTitle] = 0;
  // Seven days are 7 * 86400 = 604800 seconds from now, stored as an expiry time.
  if (TitleRow(kWeekTitle) != nullptr) h.titles[kWeekTitle] = Now() + 7 * kSecondsPerDay;
}

// Looks for the worn photo in the list rather than trusting photoGid: if no photo has that GID,
// the stored head is shown. With a photo, head and sex are 0 and the url carries the file.
WornHead WornHeadOf(const StoredRole& role) {
  const StoredHeads& h = role.heads;
  const StoredPhoto* photo = nullptr;
  for (const StoredPhoto& p : h.photos) {
    if (p.gid == h.photoGid) photo = &p;
  }
  return {.head = photo != nullptr ? 0 : static_cast<int32_t>(h.headId),
          .sex = photo != nullptr ? uint8_t{0} : h.headSex,
          .url = photo != nullptr ? photo->file : std::string(),
          .frame = static_cast<int32_t>(h.frame)};
}

void AddHeadsTo(net::CSRoleBaseData& base, const StoredRole& role) {
  const StoredHeads& h = role.heads;
  SetWornHead(base, role);
  base.ChatFrame = static_cast<int32_t>(h.chatFrame);
  // An expired title is shown as 0 here while the stored choice stays as it is.
  base.TitleID = OwnsTitle(h, h.title) ? h.title : 0;
}

void PushHeadsAtLogin(GameContext& context, const StoredRole& role) {
  context.Push(HeadInfo(role));
  context.Push(Titles(role));
}

void AddHeadHandlers(GameService& service) {
  service.Handle(net::CSGetHeadInfoReq::kCmd, GetHeadInfo);
  service.Handle(net::CSSetHeadReq::kCmd, SetHead);
  service.Handle(net::CSSetHeadFrameReq::kCmd, SetHeadFrame);
  service.Handle(net::CSUnlockHeadReq::kCmd, UnlockHead);
  service.Handle(net::CSUnlockHeadFrameReq::kCmd, UnlockHeadFrame);
  service.Handle(net::CSUploadPhotoReq::kCmd, UploadPhoto);
  service.Handle(net::CSDeletePhotoReq::kCmd, DeletePhoto);
  service.Handle(net::CSSetChatFrameReq::kCmd, SetChatFrame);
  service.Handle(net::CSUnlockChatFrameReq::kCmd, UnlockChatFrame);
  service.Handle(net::CSTitleUnlockReq::kCmd, UnlockTitle);
  service.Handle(net::CSTitleWearReq::kCmd, WearTitle);
  service.Handle(net::CSTitleUnwearReq::kCmd, UnwearTitle);
}

}  // namespace devserver
