#include <benchmark/benchmark.h>

#include <random>

#include "ZavGameLib/bundle/AssetBundle.h"

namespace ZavGame {
namespace {

// 64 entries of 16 KiB each, half of them compressible text and half noise that stays stored.
std::vector<uint8_t> SampleBundle() {
  BundleArchiveWriter writer;
  std::mt19937 random(7);
  for (int i = 0; i < 64; ++i) {
    std::vector<uint8_t> bytes(16 << 10);
    for (size_t at = 0; at < bytes.size(); ++at)
      bytes[at] = i % 2 ? uint8_t(random()) : uint8_t("lumo bundle "[at % 12]);
    writer.Add("Asset/" + std::to_string(i), "TextAsset", bytes);
  }
  return writer.Finish();
}

const FastXXTEA::Key kKey = FastXXTEA::KeyFromText("bench-key-0123456789");

// Opening checks the whole checksum and table; taking every asset out inflates the compressed half.
void BM_BundleOpenAndExtractAll(benchmark::State& state) {
  std::vector<uint8_t> bytes = SampleBundle();
  for (auto _ : state) {
    std::string error;
    auto bundle = AssetBundle::LoadFromMemory(bytes, error);
    benchmark::DoNotOptimize(bundle->LoadAllAssets("TextAsset"));
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes.size()));
}
BENCHMARK(BM_BundleOpenAndExtractAll)->Name("Bundle/OpenAndExtractAll")->Unit(benchmark::kMillisecond);

void BM_BundleDecipher(benchmark::State& state) {
  std::vector<uint8_t> bytes = SampleBundle();
  for (auto _ : state) {
    DecipherBundleBytes(bytes, kKey);
    benchmark::DoNotOptimize(bytes.data());
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes.size()));
}
BENCHMARK(BM_BundleDecipher)->Name("Bundle/Decipher")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ZavGame
