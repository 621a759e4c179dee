// Every command of the command table makes its record, and the record's bytes read back into the same bytes.

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "../WireBytes.h"
#include "GameProto/AnyMessage.h"

// Commands whose union member is not named after their record: the protocol spells these differently.
bool NamedApart(uint16_t cmd) {
  static const std::set<uint16_t> kIrregular = {8402, 10308, 10309, 10312, 10313, 10590, 10591};
  return kIrregular.contains(cmd);
}

TEST(EveryCommand, MakesItsRecordAndRoundTrips) {
  int commands = 0;
  for (int id = 1; id <= 0xFFFF; ++id) {
    const auto cmd = static_cast<uint16_t>(id);
    auto out = net::MakeMessage(cmd);
    if (!out) {
      EXPECT_TRUE(net::CommandName(cmd).empty()) << id;
      continue;
    }
    ++commands;
    EXPECT_EQ(out->Cmd(), cmd);
    if (!NamedApart(cmd)) {
      EXPECT_EQ("CS" + std::string(net::CommandName(cmd)), out->Name()) << id;
    }
    out->create();
    PbWriteBuf w(1 << 20);
    ASSERT_EQ(out->pack(w), 0) << out->Name();
    wire::Bytes bytes(w.used().begin(), w.used().end());

    auto in = net::MakeMessage(cmd);
    PbReadBuf r(bytes);
    ASSERT_EQ(in->unpack(r), 0) << out->Name();
    EXPECT_EQ(r.getLeftSize(), 0) << out->Name();
    PbWriteBuf again(1 << 20);
    ASSERT_EQ(in->pack(again), 0) << out->Name();
    EXPECT_EQ(wire::Bytes(again.used().begin(), again.used().end()), bytes) << out->Name();
  }
  EXPECT_GT(commands, 0);
}
