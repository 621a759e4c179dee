/*
 * Packs records into bytes and reads them back to pin the wire rules: big-endian numbers, counts,
 * presence bytes, fixed arrays, unions and strings. Pack checks the result code and hands over the
 * bytes, Unpack decodes over a record the caller supplies, and RoundTrip joins packing with
 * decoding into a fresh one. Failing cases compare the code and sometimes the bytes already
 * written. The last test walks fields with a visitor instead of coding them.
 */
#include <gtest/gtest.h>

#include <vector>

#include "GameProto/net/Common.h"
#include "GameProtoTest/schema/Quirks.h"

namespace {

// A wrong result code is reported without stopping, and the bytes written so far are returned even
// when packing fails, so a test can see how far it got.
template <class T>
std::vector<uint8_t> Pack(const T& rec, int expect = 0) {
  PbWriteBuf w(4096);
  EXPECT_EQ(rec.pack(w), expect);
  return {w.used().begin(), w.used().end()};
}

// Demands that decoding uses up every byte, which catches a field that is written but not read.
// Comparing the result with the original is left to the caller.
template <class T>
T RoundTrip(const T& rec) {
  auto bytes = Pack(rec);
  PbReadBuf r(bytes);
  T back;
  EXPECT_EQ(back.unpack(r), 0);
  EXPECT_EQ(r.getLeftSize(), 0);
  return back;
}

// The record keeps its earlier contents until decoding replaces them, which lets a test check that
// nothing old survives.
template <class T>
int Unpack(const std::vector<uint8_t>& bytes, T& into) {
  PbReadBuf r(bytes);
  return into.unpack(r);
}

}  // namespace

TEST(SchemaRecord, CountAwayFromItsArray) {
  quirks::FarCount rec{.Mode = 3, .Players = {{1, "a"}, {2, "b"}}};
  EXPECT_EQ(rec.PlayerCount(), 2);
  auto bytes = Pack(rec);
  // The four-byte count of 2 comes first, then Mode, and only then the players.
  EXPECT_EQ(std::vector(bytes.begin(), bytes.begin() + 5), (std::vector<uint8_t>{0, 0, 0, 2, 3}));
  EXPECT_EQ(RoundTrip(rec), rec);
}

TEST(SchemaRecord, FixedArrayTravelsWholeAfterItsCount) {
  quirks::FixedAfterCount rec{.ItemNum = 1, .Items = {7, 8, 9}};
  // ItemNum is 1, yet all three items are sent: 4 bytes of count and 3 * 4 of items.
  EXPECT_EQ(Pack(rec).size(), 16u);
  EXPECT_EQ(RoundTrip(rec), rec);
}

TEST(SchemaRecord, PresenceByteAwayFromItsRecord) {
  // HaveAttach is not set here because it follows from Attach holding a value. HasExtra is an
  // ordinary field, so it can be 0 beside a filled Extra, and the round trip must keep both.
  quirks::Gates with{.AttachFetched = 1, .Attach = quirks::Inner{5, "x"}, .HasExtra = 0, .Extra = {9, ""}};
  auto bytes = Pack(with);
  EXPECT_EQ(bytes[0], 1);  // HaveAttach
  EXPECT_EQ(bytes[1], 1);  // AttachFetched stands between the byte and its record
  EXPECT_EQ(RoundTrip(with), with);

  quirks::Gates without{.AttachFetched = 0, .HasExtra = 1, .Extra = {4, "e"}};
  EXPECT_EQ(without.HaveAttach(), 0);
  auto back = RoundTrip(without);
  EXPECT_FALSE(back.Attach.has_value());
  EXPECT_EQ(back.Extra.Value, 4);  // a "Has" byte of 1 or 0 gates nothing: Extra is always coded

  // Decoding an absent record over a present one drops it: nothing of the earlier message stays.
  quirks::Gates reused = with;
  EXPECT_EQ(Unpack(Pack(without), reused), 0);
  EXPECT_FALSE(reused.Attach.has_value());
}

TEST(SchemaRecord, PresenceByteAboveOneFails) {
  quirks::Gates rec;
  // A presence byte is held to a limit of 1, so 2 gives the same error as a count above its
  // capacity.
  EXPECT_EQ(Unpack({2, 0}, rec), PbError::PB_ERR_REF_LEN_TOO_BIG);
}

TEST(SchemaRecord, UnionFollowsItsSelector) {
  // The selector must be set before create(), which makes the member that ItemType names; here 2
  // gives an EquipDetail.
  quirks::Item equip{.ItemType = 2};
  equip.create();
  ASSERT_NE(equip.Detail.EquipDetail(), nullptr);
  equip.Detail.EquipDetail()->EquipID = 77;
  auto back = RoundTrip(equip);
  ASSERT_NE(back.Detail.EquipDetail(), nullptr);
  EXPECT_EQ(back.Detail.EquipDetail()->EquipID, 77u);

  quirks::Item none{.ItemType = 3};
  EXPECT_EQ(Pack(none).size(), 1u);  // a selector without a member codes nothing
  // Selector 1 does have a member, but without create() it is null and packing refuses it.
  quirks::Item missing{.ItemType = 1};
  Pack(missing, PbError::PB_ERR_ARG_IS_NULL);
}

TEST(SchemaRecord, StringArraysSharedCountsAndFieldsNamedAsTheirType) {
  // PairCnt serves both Keys and Values, so the two must have equal lengths. NameCnt counts the
  // empty string too.
  quirks::Mixed rec{
      .Inner = {1, "in"}, .Names = {"ab", ""}, .Keys = {1, 2}, .Values = {0.5f, -1}, .Wide = -9, .Small = -2};
  EXPECT_EQ(rec.NameCnt(), 2);
  EXPECT_EQ(rec.PairCnt(), 2);
  EXPECT_EQ(RoundTrip(rec), rec);
  rec.Values.pop_back();  // one count cannot tell two lengths
  Pack(rec, PbError::PB_ERR_REF_LEN_TOO_BIG);
}

TEST(SchemaRecord, CountRangeErrors) {
  struct Case {
    std::vector<uint8_t> bytes;
    int result;
  };
  const std::vector<Case> cases = {
      {{0xFF, 0xFF, 0xFF, 0xFF, 0}, PbError::PB_ERR_REF_LEN_TOO_SMALL},  // signed count -1
      {{0, 0, 0, 5, 0}, PbError::PB_ERR_REF_LEN_TOO_BIG},                // capacity + 1
      {{0, 0, 0, 4, 0}, 0},                                              // at capacity: short numbers read as 0
  };
  for (const auto& c : cases) {
    quirks::FarCount rec;
    PbReadBuf r(c.bytes);
    int got = rec.unpack(r);
    // A count of 4 passes the limit, but no bytes follow for the players' strings, so decoding can
    // still fail for that reason. Only the count error is ruled out.
    if (c.result == 0)
      EXPECT_NE(got, PbError::PB_ERR_REF_LEN_TOO_BIG);
    else
      EXPECT_EQ(got, c.result);
  }
  quirks::Mixed unsignedCount;
  // The packed Inner fills the start of the record so that 255 lands on the count after it. Read
  // as unsigned it is too big; read as signed it would be -1 and give the other error.
  std::vector<uint8_t> bytes = Pack(quirks::Inner{});
  bytes.push_back(255);
  EXPECT_EQ(Unpack(bytes, unsignedCount), PbError::PB_ERR_REF_LEN_TOO_BIG);

  // Five players exceed the capacity of 4. The 5 bytes left are the count and Mode, with no player
  // among them.
  quirks::FarCount tooMany{.Players = std::vector<quirks::Inner>(5)};
  auto written = Pack(tooMany, PbError::PB_ERR_REF_LEN_TOO_BIG);
  EXPECT_EQ(written.size(), 5u);  // the count goes out before the check
}

TEST(SchemaRecord, ReadingPastTheCountGivesAZeroedElement) {
  quirks::FarCount rec{.Players = {{3, "p"}}};
  EXPECT_EQ(AtOrEmpty(rec.Players, 0).Value, 3);
  EXPECT_EQ(AtOrEmpty(rec.Players, 1).Value, 0);
  EXPECT_EQ(AtOrEmpty(rec.Players, 1).Name, "");
}

TEST(SchemaRecord, TruncatedRecordIsSeen) {
  auto bytes = Pack(quirks::FixedAfterCount{.ItemNum = 1, .Items = {7, 8, 9}});
  // Leaves 14 of the 16 bytes, so the last item has only half its bytes.
  bytes.resize(bytes.size() - 2);
  PbReadBuf r(bytes);
  quirks::FixedAfterCount rec;
  EXPECT_EQ(rec.unpack(r), 0);  // a short number reads as 0, as peers expect of messages
  EXPECT_EQ(rec.Items[2], 0u);
  EXPECT_TRUE(r.ranShort());  // and readers of whole files refuse it
  // The four bytes fill Value and leave none for the string's length, which then reads as 0, below
  // the smallest length allowed.
  quirks::Inner cut;
  EXPECT_EQ(Unpack({0, 0, 0, 1}, cut), PbError::PB_ERR_STR_LEN_TOO_SMALL);  // a missing string fails
}

TEST(SchemaRecord, ProtoResultImages) {
  EXPECT_EQ(Pack(net::ProtoResult{}), (std::vector<uint8_t>{0, 0, 0, 0, 0}));
  // Eight parameters are the most a result can carry, so eight come back whole and nine are
  // refused.
  net::ProtoResult full{.Ret = 7, .Params = std::vector<std::string>(8, "p")};
  EXPECT_EQ(full.ParamCnt(), 8);
  EXPECT_EQ(RoundTrip(full), full);
  net::ProtoResult nine{.Ret = 1, .Params = std::vector<std::string>(9)};
  Pack(nine, PbError::PB_ERR_REF_LEN_TOO_BIG);
  net::ProtoResult longParam{.Params = {std::string(64, 'x')}};
  Pack(longParam, PbError::PB_ERR_STR_LEN_TOO_BIG);

  net::ProtoResult three{.Ret = 1, .Params = {"a", "b", "c"}};
  net::ProtoResult one{.Ret = 2, .Params = {"z"}};
  EXPECT_EQ(Unpack(Pack(one), three), 0);
  EXPECT_EQ(three, one);  // no parameter of the earlier result is left behind
}

TEST(SchemaRecord, BootyAwardListRoundTrip) {
  net::CSBootyAwardList list{
      .AwardItem = {{.AwardItemType = static_cast<int32_t>(net::BootyItemType::BOOTY_ITEM_TYPE_EQUIP),
                     .AwardItemID = 1001,
                     .AwardItemCnt = 2,
                     .AwardItemParam = {5, 0, 0},
                     .AwardItemRunParam = {4, 9}}}};
  // The count takes 4 bytes and the one item eight 4-byte numbers: type, id, count, three
  // parameters and two run parameters.
  EXPECT_EQ(Pack(list).size(), 4u + 8 * 4);
  EXPECT_EQ(RoundTrip(list), list);
}

namespace {

// Collects field names and integer values, as a dump tool would.
struct Names {
  std::vector<std::string> seen;
  // Nested records are visited with this same object, so their fields join one flat list in order,
  // with no closing mark. A value that is neither an integer nor visitable, such as a string or an
  // optional, leaves just its name.
  template <class T>
  void operator()(std::string_view name, const T& value) {
    if constexpr (std::is_integral_v<T>) {
      seen.push_back(std::string(name) + "=" + std::to_string(value));
    } else if constexpr (requires { value.visit(*this); }) {
      seen.push_back(std::string(name) + "{");
      value.visit(*this);
    } else {
      seen.push_back(std::string(name));
    }
  }
};

}  // namespace

TEST(SchemaRecord, VisitGivesEveryDeclaredField) {
  quirks::Gates gates{.AttachFetched = 1, .Attach = quirks::Inner{5, "x"}, .HasExtra = 0};
  Names names;
  gates.visit(names);
  // Attach is an optional, so its inner fields are not listed, while the plain record Extra is
  // opened. The derived HaveAttach is reported like a stored field.
  EXPECT_EQ(names.seen, (std::vector<std::string>{"HaveAttach=1", "AttachFetched=1", "Attach", "HasExtra=0", "Extra{",
                                                  "Value=0", "Name"}));
  quirks::Item item{.ItemType = 1};
  item.create();
  Names inItem;
  // Visiting the union reaches only the member that create() made for selector 1.
  item.Detail.visit(inItem);
  EXPECT_EQ(inItem.seen, (std::vector<std::string>{"GoodsDetail{", "GoodsID=0"}));
}
