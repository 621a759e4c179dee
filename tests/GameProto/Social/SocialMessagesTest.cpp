// Mail, rank, friend, chat and head messages.

#include <gtest/gtest.h>

#include "../WireBytes.h"
#include "GameProto/net/Chat.h"
#include "GameProto/net/Friend.h"
#include "GameProto/net/Head.h"
#include "GameProto/net/Mail.h"
#include "GameProto/net/Rank.h"

namespace {

using wire::Bytes;
using wire::Writer;

// The 34 bytes before the attachment marker, shared by the cases below. The values must stay in
// step with the mail built in the first of these tests; the two zero words are fields it leaves
// unset.
Bytes MailHead() { return Writer().u64(77).str("gm").u32(10).u32(0).u32(0).str("hi"); }

}  // namespace

TEST(MailMessages, AttachmentByteStandsAwayFromItsRecord) {
  net::CSMailListData mail{.MailID = 77, .SenderName = "gm", .SendTime = 10, .Title = "hi", .AttachFetched = 1};
  EXPECT_EQ(wire::Pack(mail), Writer().raw(MailHead()).u8(0).u8(1).bytes());  // ends after AttachFetched

  mail.AnnexData = net::CSBootyAwardItem{.AwardItemType = 2, .AwardItemCnt = 500};
  // The marker comes first, then AttachFetched, and only then the 32-byte record: 2, 0, 500 and 20
  // zero bytes. Both single bytes are 1 here, so it is the case above, with 0 then 1, that tells
  // their order.
  Bytes with = Writer().raw(MailHead()).u8(1).u8(1).i32(2).i32(0).i32(500).zeros(20);
  EXPECT_EQ(wire::Pack(mail), with);
  net::CSMailListData back;
  // Reading starts from the hand-written bytes, so unpack is checked against the stated layout and
  // not just against pack.
  EXPECT_EQ(wire::Unpack(with, back), 0);
  EXPECT_EQ(back, mail);

  net::CSMailListData rec;
  // The marker is bounded like a count of at most one, which is why 2 gives the list-length error
  // and is not taken as "present".
  EXPECT_EQ(wire::Unpack(Writer().raw(MailHead()).u8(2).u8(0), rec), PbError::PB_ERR_REF_LEN_TOO_BIG);
}

TEST(MailMessages, ListsAndCollectAll) {
  net::CSMailQueryListRes list{.MailListData = {{.MailID = 1}, {.MailID = 2}}};
  EXPECT_EQ(wire::RoundTrip(list), list);
  // With no mail ids the request is still four bytes, the zero count.
  EXPECT_EQ(wire::Pack(net::CSMailGetAllAttachReq{}), Writer().i32(0).bytes());

  net::CSMailGetAllAttachReq all;
  // 50 ids is the largest list accepted; one more is refused while packing.
  all.AllMailID.resize(50);
  EXPECT_EQ(wire::RoundTrip(all).MailCount(), 50);
  all.AllMailID.resize(51);
  wire::Pack(all, PbError::PB_ERR_REF_LEN_TOO_BIG);

  net::CSMailGetAllAttachRes res;
  // Ret is data carried by the message, so a non-zero value does not make pack fail. 2047 bytes of
  // Content and the closing zero fill the bound of 2048.
  res.MailGetAllAttach = {{.Result = {.Ret = 20120003}, .MailData = {.MailID = 3, .Content = std::string(2047, 'c')}}};
  EXPECT_EQ(wire::RoundTrip(res), res);
  res.MailGetAllAttach[0].MailData.Content += 'c';
  // The error arises in a record inside a list entry and must come out unchanged as the result of
  // the outermost pack.
  wire::Pack(res, PbError::PB_ERR_STR_LEN_TOO_BIG);
}

TEST(RankMessages, RankListRoundTrips) {
  net::CSGetPlayerRankRes res{.RankTypeID = static_cast<int32_t>(net::CSRankIDCommonList::RANKID_PLAYER_WUGUAN)};
  // The reference points into RankList, so nothing may be appended to that list while entry is
  // still being filled.
  auto& entry = res.RankList.emplace_back();
  entry.BaseData.RoleName = "top";
  entry.BaseData.WearFaBaoList = {1, 2};
  // SpecParam has a variable length: two values here and one in SelfData below, so each record
  // must carry its own count.
  entry.SpecParam = {9000, 2};
  entry.TeamMatesData = {{.WorldID = 3, .RoleID = 4, .RoleName = "mate", .HeadSex = 1, .Head = 5}};
  res.SelfData = {.Ranking = 0, .SpecParam = {1}};
  EXPECT_EQ(wire::RoundTrip(res), res);

  net::CSGetMultiPlayerRankRes multi;
  // Three members is the most BaseData takes. The shift needs a 64-bit operand, as shifting a
  // plain int by 40 is undefined; cut to 32 bits the value would come back as 0.
  multi.RankList.push_back({.BaseData = {{}, {}, {}}, .SpecParam = {uint64_t{1} << 40}});
  EXPECT_EQ(wire::RoundTrip(multi), multi);
  multi.RankList[0].BaseData.resize(4);
  wire::Pack(multi, PbError::PB_ERR_REF_LEN_TOO_BIG);
}

TEST(FriendMessages, FriendListsRoundTrip) {
  net::CSFriendDataRes res{.IsAll = 1, .SendTotalCnt = 2, .GetTiLiVal = 3};
  res.FriendData.push_back({.RoleBaseData = {.RoleID = 8, .RoleName = "pal"}, .IsOnline = 1, .SendCnt = 1});
  Bytes bytes = wire::Pack(res);
  // Seven bytes: IsAll in one, then SendTotalCnt, GetTiLiVal and the friend count in two each. The
  // differing values 2 and 3 would show a swap of the middle fields.
  EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 7), Writer().u8(1).u16(2).u16(3).u16(1).bytes());
  EXPECT_EQ(wire::RoundTrip(res), res);
  // RoleID takes eight bytes and goes before the four-byte WorldID, after the single byte of Proc.
  EXPECT_EQ(wire::Pack(net::CSFriendApplyProcReq{.Proc = 4, .RoleID = 1, .WorldID = 2}),
            Writer().u8(4).u64(1).u32(2).bytes());
}

TEST(ChatMessages, ChatItemsAndAnnouncements) {
  net::CSChatNotifySpeak push;
  push.ChatItemData.push_back({.ChatType = 3, .Time = 100, .IsSender = 1, .Text = std::string(255, 't'), .IsRead = 1});
  EXPECT_EQ(wire::RoundTrip(push), push);  // 255 bytes of text fit a limit of 256
  push.ChatItemData[0].Text += 't';
  wire::Pack(push, PbError::PB_ERR_STR_LEN_TOO_BIG);

  // These parameters are plain strings, while the two later announcement kinds use records that
  // hold the text. The placeholders in Msg travel as ordinary text and come back unreplaced.
  net::CSBroadcastNotifyRes broad{.Type = 4, .FormatMsg = {.Params = {"a", "b"}}, .Msg = "{0} beat {1}"};
  EXPECT_EQ(wire::RoundTrip(broad), broad);
  net::CSNewBroadcastNotifyRes small{.FormatMsg = {.Params = {{.ParamsType = 1, .Params = std::string(31, 'p')}}}};
  EXPECT_EQ(wire::RoundTrip(small), small);
  // 31 characters and the zero fill the 32 bytes a small parameter may take, so the 32nd character
  // is refused.
  small.FormatMsg.Params[0].Params += 'p';
  wire::Pack(small, PbError::PB_ERR_STR_LEN_TOO_BIG);
  // A text of 1023 bytes, far beyond the small form's bound, must pass in the large one.
  net::CSLargeBroadcastNotifyRes large{.FormatMsg = {.Params = {{.Params = std::string(1023, 'p')}}}};
  EXPECT_EQ(wire::RoundTrip(large), large);
}

TEST(HeadMessages, HeadStateRoundTrips) {
  // Four lists follow one another in this record, so an entry read with the wrong size would shift
  // everything after it. Each list is given an entry for that reason.
  net::CSGetHeadInfoRes state{.CurrPhotoGID = 6, .HeadID = 0, .HeadFrameID = 3, .ChatFrameID = 4};
  state.PhotoList = {{.URL = "u", .GID = 6, .IsVerified = 2}};
  state.HeadList = {{.HeadID = 1, .Sex = 1, .IsActive = 1}};
  state.HeadFrameList = {{.HeadFrameID = 3, .IsActive = 1, .ActiveTime = 9}};
  state.ChatFrameList = {{.ChatFrameID = 4}};
  EXPECT_EQ(wire::RoundTrip(state), state);
  // HeadFrameID is eight bytes wide on the wire, even for a small id.
  EXPECT_EQ(wire::Pack(net::CSUnlockHeadFrameReq{.HeadFrameID = 5}), Writer().u64(5).bytes());
}

TEST(SocialMessages, CountLimits) {
  const int tooBig = PbError::PB_ERR_REF_LEN_TOO_BIG, tooSmall = PbError::PB_ERR_REF_LEN_TOO_SMALL;
  const Bytes ok = wire::Pack(net::ProtoResult{});
  // Each row gives only the fields before the count and a count just out of range. Count widths
  // differ between messages, from one byte to four, so the Writer call must match the field. In
  // "rank 129" the count is one byte: read as signed it would be -127 and too small, so expecting
  // too big also fixes it as unsigned. "heads 101" must first pass an empty photo list and an
  // eight-byte field.
  wire::ExpectResults({
      {"rank 129", Writer().raw(ok).i32(101).u8(129), wire::UnpackAs<net::CSGetPlayerRankRes>, tooBig},
      {"SpecParam 5", Writer().u8(0).u16(0).u16(0).u16(0).i32(5), wire::UnpackAs<net::CSSelfInfo>, tooBig},
      {"SpecParam -1", Writer().u8(0).u16(0).u16(0).u16(0).i32(-1), wire::UnpackAs<net::CSSelfInfo>, tooSmall},
      {"mails 51", Writer().i32(51), wire::UnpackAs<net::CSMailQueryListRes>, tooBig},
      {"mails -1", Writer().i32(-1), wire::UnpackAs<net::CSMailGetAllAttachRes>, tooSmall},
      {"friends 201", Writer().u8(0).u16(0).u16(0).u16(201), wire::UnpackAs<net::CSFriendDataRes>, tooBig},
      {"search 21", Writer().raw(ok).u8(21), wire::UnpackAs<net::CSFriendSearchRes>, tooBig},
      {"recommend 11", Writer().raw(ok).u8(11), wire::UnpackAs<net::CSFriendRecommendRes>, tooBig},
      {"stamina 31", Writer().u8(0).u8(31), wire::UnpackAs<net::CSFriendTiLiListRes>, tooBig},
      {"applications 51", Writer().u8(0).u8(51), wire::UnpackAs<net::CSFriendApplyListRes>, tooBig},
      {"black list 51", Writer().u32(51), wire::UnpackAs<net::CSQueryBlackListDataRes>, tooBig},
      {"online 21", Writer().raw(ok).u8(21), wire::UnpackAs<net::CSRefreshOnlineListRes>, tooBig},
      {"invite 201", Writer().raw(ok).u16(201), wire::UnpackAs<net::CSFriendInviteDataRes>, tooBig},
      {"chat items 11", Writer().raw(ok).u8(0).u8(11), wire::UnpackAs<net::CSChatNotifySpeak>, tooBig},
      {"offline 21", Writer().u32(21), wire::UnpackAs<net::CSNotifyOfflineSpeakData>, tooBig},
      {"broad params 9", Writer().u8(0).i32(0).i32(0).u8(9), wire::UnpackAs<net::CSNewBroadcastNotifyRes>, tooBig},
      {"photos 6", Writer().u32(6), wire::UnpackAs<net::CSGetHeadInfoRes>, tooBig},
      {"heads 101", Writer().u32(0).u64(0).u32(101), wire::UnpackAs<net::CSGetHeadInfoRes>, tooBig},
  });
}
