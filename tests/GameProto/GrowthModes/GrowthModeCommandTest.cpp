/*
 * Expands kRanges into a list of command ids, pins its size, looks up sample ids with and without
 * a message, and hands the whole list to the shared repack check, so an id gained or lost shows up
 * as a changed count.
 */
#include <gtest/gtest.h>

#include "../CommandChecks.h"

#include <cstdint>
#include <memory>
#include <random>
#include <utility>
#include <vector>

#include "GameProto/AnyMessage.h"

namespace {

using Bytes = std::vector<uint8_t>;

// The command ids of the growth systems and the game modes.
const wire::CommandRanges kRanges = {
    {4258, 4274},   {4276, 4281},   {4800, 4838},   {4900, 4910},   {5000, 5008},   {5101, 5209},   {5401, 5421},
    {5500, 5505},   {5529, 5556},   {5601, 5612},   {5700, 5706},   {5800, 5805},   {6114, 6122},   {6201, 6205},
    {6300, 6317},   {6400, 6439},   {6500, 6516},   {6600, 6613},   {6700, 6705},   {6800, 6827},   {7300, 7315},
    {7400, 7403},   {7500, 7523},   {7600, 7602},   {7700, 7721},   {8100, 8112},   {8200, 8212},   {8500, 8512},
    {8800, 8811},   {8900, 8920},   {9000, 9009},   {9020, 9027},   {9097, 9099},   {9100, 9119},   {9120, 9129},
    {9130, 9147},   {9160, 9174},   {9200, 9204},   {9300, 9306},   {9500, 9508},   {11800, 11806}, {12320, 12324},
    {12330, 12332}, {12400, 12417}, {12701, 12710}, {13300, 13304}, {14010, 14011},
};

// Both ends of a range belong to it, so kRanges spans 704 ids; the 581 expected below mean that
// ids inside a range can be left out of the list.
std::vector<uint16_t> KnownCommands() { return wire::CommandsIn(kRanges); }

}  // namespace

TEST(GrowthModeCommands, EveryCommandHasItsRecord) {
  EXPECT_EQ(KnownCommands().size(), 581u);
  for (uint16_t id : {4803, 5102, 6613, 9097, 9098, 13302, 14010}) EXPECT_NE(net::MakeMessage(id), nullptr) << id;
  // 6614 lies one past the range that ends at 6613, while the other four fall inside ranges.
  for (uint16_t id : {5203, 5205, 6614, 9303, 4260}) {  // ids the protocol leaves out
    EXPECT_EQ(net::MakeMessage(id), nullptr) << id;
    EXPECT_TRUE(net::CommandName(id).empty()) << id;
  }
}

// Whatever a record decodes it can send again, and what it sends decodes whole.
TEST(GrowthModeCommands, DecodedRecordsRepackStably) { wire::ExpectDecodedRecordsRepackStably(KnownCommands()); }
