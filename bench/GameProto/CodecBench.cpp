// Packing and unpacking records into reused records, against copying the same bytes out and back.

#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "GameProto/net/Account.h"
#include "GameProto/net/Bag.h"
#include "GameProto/net/Common.h"

namespace {

net::CSBootyAwardList Awards() {
  net::CSBootyAwardList list;
  for (int i = 0; i < 64; ++i) list.AwardItem.push_back({1, 1000 + i, i, {i, 0, 0}, {0, 0}});
  return list;
}

// A bag as the server sends it at login: mostly goods, every tenth item a piece of equipment with a gem.
net::CSBagData Bag(int items) {
  net::CSBagData bag;
  bag.IsAll = 1;
  for (int i = 0; i < items; ++i) {
    net::CSItemData item{.ItemGID = static_cast<uint32_t>(i + 1),
                         .ItemID = static_cast<uint32_t>(10000 + i % 300),
                         .StackCnt = static_cast<uint32_t>(1 + i % 99),
                         .CreateTime = 1700000000u + i};
    if (i % 10 == 9) {
      item.ItemType = 2;
      net::CSEquipDetail equip{.Level = static_cast<uint32_t>(i % 20), .Quality = 3, .StarLv = 1};
      equip.EquipHoleStone.push_back({1, 50001});
      item.Detail.Member = equip;
    } else {
      item.ItemType = 1;
      item.Detail.Member = net::CSGoodsDetail{.LastUseTime = 1700000000u};
    }
    bag.ItemData.push_back(std::move(item));
  }
  return bag;
}

template <class T>
void PackUnpack(benchmark::State& state, const T& record, size_t capacity) {
  std::vector<uint8_t> bytes(capacity);
  T back;
  for (auto _ : state) {
    PbWriteBuf w(bytes.data(), static_cast<int32_t>(bytes.size()));
    record.pack(w);
    PbReadBuf r(bytes.data(), w.getUsedSize());
    back.unpack(r);
    benchmark::DoNotOptimize(back);
  }
}

void CodecAwards64(benchmark::State& state) { PackUnpack(state, Awards(), 4096); }

void CodecBag1000(benchmark::State& state) {
  const auto bag = Bag(1000);
  PackUnpack(state, bag, 1 << 17);
  PbWriteBuf w(1 << 17);
  bag.pack(w);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * w.getUsedSize());
}

// The packed bag's bytes, copied out and back: the floor that Codec/Bag1000 is measured against.
void CodecMemcpy(benchmark::State& state) {
  PbWriteBuf w(1 << 17);
  Bag(1000).pack(w);
  const std::vector<uint8_t> src(w.used().begin(), w.used().end());
  std::vector<uint8_t> bytes(src.size()), back(src.size());
  for (auto _ : state) {
    std::memcpy(bytes.data(), src.data(), src.size());
    std::memcpy(back.data(), bytes.data(), src.size());
    benchmark::DoNotOptimize(back.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(src.size()));
}

}  // namespace

BENCHMARK(CodecAwards64)->Name("Codec/Awards64");
BENCHMARK(CodecBag1000)->Name("Codec/Bag1000");
BENCHMARK(CodecMemcpy)->Name("Codec/Memcpy");
