// Packing and unpacking a list of awards into reused records, against copying the same bytes out and back.

#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "GameProto/net/Common.h"

namespace {

net::CSBootyAwardList Awards() {
  net::CSBootyAwardList list;
  for (int i = 0; i < 64; ++i) list.AwardItem.push_back({1, 1000 + i, i, {i, 0, 0}, {0, 0}});
  return list;
}

void CodecAwards64(benchmark::State& state) {
  const auto list = Awards();
  std::vector<uint8_t> bytes(4096);
  net::CSBootyAwardList back;
  for (auto _ : state) {
    PbWriteBuf w(bytes.data(), static_cast<int32_t>(bytes.size()));
    list.pack(w);
    PbReadBuf r(bytes.data(), w.getUsedSize());
    back.unpack(r);
    benchmark::DoNotOptimize(back);
  }
}

void CodecMemcpy(benchmark::State& state) {
  std::vector<uint8_t> src(4 + 64 * 32, 7), bytes(4096), back(src.size());
  for (auto _ : state) {
    std::memcpy(bytes.data(), src.data(), src.size());
    std::memcpy(back.data(), bytes.data(), src.size());
    benchmark::DoNotOptimize(back.data());
    benchmark::ClobberMemory();
  }
}

}  // namespace

BENCHMARK(CodecAwards64)->Name("Codec/Awards64");
BENCHMARK(CodecMemcpy)->Name("Codec/Memcpy");
