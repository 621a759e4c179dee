/*
 * Checks how a package, an 18-byte head and the body its command selects, is packed and unpacked.
 * Packages built by BuildCSMsg or filled by hand go through Pack into bytes, which the tests
 * compare, cut short or alter by index and then feed to unpack through a PbReadBuf. A result of 0
 * from unpack is not enough to go on: Complete() tells whether the package was all there, and an
 * unknown command leaves no body. The last test reads the path that a failure leaves in a PbStack
 * while a PbTraceScope is open.
 */
#include <gtest/gtest.h>

#include <vector>

#include "GameProto/CSPkg.h"
#include "GameProto/CommandIds.h"
#include "GameProto/net/Account.h"
#include "GameProto/net/Heartbeat.h"
#include "ZavProtoBase/PbStack.h"

namespace {

// Returns what was written even when packing fails, so that a test can look at the partial bytes.
std::vector<uint8_t> Pack(const net::CSPkg& pkg, int expect = 0) {
  PbWriteBuf w(1024);
  EXPECT_EQ(pkg.pack(w), expect);
  return {w.used().begin(), w.used().end()};
}

}  // namespace

TEST(CSPkg, HeartbeatImage) {
  auto pkg = net::BuildCSMsg(net::CSHeatBeatReq{.HeatEchoTime = 1.0f}, 5);
  auto bytes = Pack(pkg);
  // Numbers are big-endian: bytes 2 and 3 are the command, 0x07D9 = 2009; 4 to 7 the length, 18 +
  // 4 = 22; 8 and 9 the version; 10 to 13 the echo, 5. The body, from byte 18, is 1.0f.
  EXPECT_EQ(bytes, (std::vector<uint8_t>{0x32, 0x43, 0x07, 0xD9, 0, 0, 0, 22,   0,    1, 0,
                                         0,    0,    5,    0,    0, 0, 0, 0x3F, 0x80, 0, 0}));
  EXPECT_EQ(pkg.Head.Ver, 0);  // the head object keeps its own values
  EXPECT_EQ(pkg.Head.PkgLen, 0u);
  EXPECT_EQ(static_cast<int>(net::CmdId::HeatBeatRes), 2010);
  EXPECT_EQ(net::CommandName(2009), "HeatBeatReq");
}

TEST(CSPkg, RoundTripReusesTheRecord) {
  net::CSPkg out;
  out.Head.create();
  out.Head.Cmd = net::CSHeatBeatRes::kCmd;
  out.Body.Set(net::CSHeatBeatRes{.HeatEchoTime = 2.5f, .ClientIp = "10.0.0.1"});
  auto bytes = Pack(out);

  net::CSPkg in;
  PbReadBuf r(bytes);
  ASSERT_EQ(in.unpack(r), 0);
  EXPECT_TRUE(in.Complete());
  // This pointer is used again after the second unpack, which works because the same command is
  // decoded into the record already held.
  const auto* res = in.Body.Get<net::CSHeatBeatRes>();
  ASSERT_NE(res, nullptr);
  EXPECT_EQ(res->ClientIp, "10.0.0.1");
  EXPECT_EQ(r.getLeftSize(), 0);

  out.Body.Get<net::CSHeatBeatRes>()->ClientIp = "";
  auto second = Pack(out);
  PbReadBuf r2(second);
  ASSERT_EQ(in.unpack(r2), 0);
  EXPECT_EQ(in.Body.Get<net::CSHeatBeatRes>(), res);  // the same record object, overwritten
  EXPECT_EQ(res->ClientIp, "");
}

TEST(CSPkg, PackEdgeCases) {
  net::CSPkg missing;
  // 2009 has a record but no body is set, so packing fails once the head is out. 2011 below has no
  // record, and there the head alone is a complete package.
  missing.Head.Cmd = 2009;
  auto partial = Pack(missing, PbError::PB_ERR_ARG_IS_NULL);
  EXPECT_EQ(partial.size(), 18u);
  EXPECT_EQ(partial[7], 0);  // PkgLen not patched

  net::CSPkg unknown;
  unknown.Head.Cmd = 2011;
  auto headOnly = Pack(unknown);
  EXPECT_EQ(headOnly.size(), 18u);
  EXPECT_EQ(headOnly[7], 18);
  EXPECT_EQ(headOnly[9], 1);
}

TEST(CSPkg, UnpackEdgeCases) {
  auto bytes = Pack(net::BuildCSMsg(net::CSHeatBeatReq{.HeatEchoTime = 3}, 1));

  net::CSPkg pkg;
  std::vector<uint8_t> cut(bytes.begin(), bytes.end() - 1);
  PbReadBuf r(cut);
  EXPECT_EQ(pkg.unpack(r), 0);  // not all there: nothing is read
  EXPECT_FALSE(pkg.Complete());
  EXPECT_EQ(r.getUsedSize(), 0);
  EXPECT_EQ(pkg.Body.Held(), nullptr);

  // Six bytes end inside the length at bytes 4 to 7, so this is an error and not a wait for more
  // data.
  std::vector<uint8_t> tiny(bytes.begin(), bytes.begin() + 6);
  PbReadBuf rt(tiny);
  EXPECT_EQ(pkg.unpack(rt), PbError::PB_ERR_NET_CUTVER_INVALID);

  auto v2 = bytes;
  v2[9] = 2;
  PbReadBuf r2(v2);
  EXPECT_EQ(pkg.unpack(r2), PbError::PB_ERR_NET_CUTVER_INVALID);

  auto shortHead = bytes;
  shortHead[7] = 12;  // a length that cannot hold the head
  PbReadBuf rs(shortHead);
  EXPECT_EQ(pkg.unpack(rs), PbError::PB_ERR_INVALID_FORMAT);

  // The length still says 22, but only the 18 bytes of the head are consumed; the 4 body bytes
  // stay in the reader.
  auto unknown = bytes;
  unknown[3] = 0xDB;  // command 2011
  PbReadBuf ru(unknown);
  EXPECT_EQ(pkg.unpack(ru), 0);
  EXPECT_EQ(ru.getUsedSize(), 18);
  EXPECT_EQ(pkg.Body.Held(), nullptr);
}

TEST(CSPkg, BodyEndsAtThePackageLength) {
  // Two packages back to back: the first one's string may not run into the second.
  auto a = Pack(net::BuildCSMsg(net::CSHeatBeatReq{.HeatEchoTime = 1}, 1));
  auto b = Pack(net::BuildCSMsg(net::CSHeatBeatReq{.HeatEchoTime = 2}, 2));
  a.insert(a.end(), b.begin(), b.end());
  PbReadBuf r(a);
  net::CSPkg pkg;
  ASSERT_EQ(pkg.unpack(r), 0);
  EXPECT_EQ(pkg.Body.Get<net::CSHeatBeatReq>()->HeatEchoTime, 1);
  // Goes on with the same reader, which the first call must have left at byte 22, where the second
  // head starts.
  ASSERT_EQ(pkg.unpack(r), 0);
  EXPECT_EQ(pkg.Head.Echo, 2u);
  EXPECT_EQ(pkg.Body.Get<net::CSHeatBeatReq>()->HeatEchoTime, 2);
}

// A failure names the fields it came through, outermost first, with the index of an array's element; a call
// that succeeds, or one made with no scope open, notes nothing.
TEST(CSPkg, AFailureNamesThePathOfFieldsItCameThrough) {
  PbStack stack;
  auto packFails = [&](const net::CSPkg& pkg) {
    stack.clear();
    const PbTraceScope scope(stack);
    PbWriteBuf w(1 << 16);
    EXPECT_NE(pkg.pack(w), 0);
    return stack.TrackStack();
  };
  EXPECT_EQ(packFails(net::BuildCSMsg(net::CSRoleCreateReq{.RoleName = std::string(80, 'x')}, 1)),
            "Body.RoleCreateReq.RoleName");
  net::CSNotifyRoleDataDirty dirty;
  dirty.RoleData.LevelData.emplace().UnlockList.resize(3);
  dirty.RoleData.LevelData->UnlockList[2].UnlockLevelList.resize(51);
  EXPECT_EQ(packFails(net::BuildCSMsg(dirty, 1)),
            "Body.NotifyRoleDataDirty.RoleData.LevelData.UnlockList[2].UnlockLevelList");

  // A name whose length reaches past the package's end cannot be read.
  auto bytes = Pack(net::BuildCSMsg(net::CSRoleCreateReq{.RoleName = "Kai"}, 1));
  bytes[bytes.size() - 5] = 9;  // the Int32 length before "Kai\0"
  stack.clear();
  {
    const PbTraceScope scope(stack);
    net::CSPkg in;
    PbReadBuf r(bytes);
    EXPECT_NE(in.unpack(r), 0);
  }
  EXPECT_EQ(stack.TrackStack(), "Body.RoleCreateReq.RoleName");

  stack.clear();
  {
    const PbTraceScope scope(stack);
    Pack(net::BuildCSMsg(net::CSRoleCreateReq{.RoleName = "Kai"}, 1));
  }
  PbWriteBuf w(1024);
  EXPECT_NE(net::BuildCSMsg(net::CSRoleCreateReq{.RoleName = std::string(80, 'x')}, 1).pack(w), 0);
  EXPECT_TRUE(stack.empty());
}
