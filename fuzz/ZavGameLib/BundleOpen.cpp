// Opens arbitrary bytes as a bundle, plain and deciphered, and takes out every asset; and writes the bytes as the
// entries of a new bundle, which must open again to the same entries.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "ZavGameLib/bundle/AssetBundle.h"
#include "ZavProtoBase/Crc32.h"

namespace {

const auto kKey = FastXXTEA::KeyFromText("fuzz-bundle-key-0123");

void OpenAll(std::vector<uint8_t> bytes) {
  std::string error;
  std::shared_ptr<ZavGame::AssetBundle> bundle = ZavGame::AssetBundle::LoadFromMemory(std::move(bytes), error);
  if (!bundle) {
    if (error.empty()) __builtin_trap();  // a refusal always says why
    return;
  }
  for (const std::string& type : {std::string("TextAsset"), std::string("Texture2D")}) bundle->LoadAllAssets(type);
}

// Gives the bytes a valid checksum where their sizes allow it, so that the table's own checks are reached.
std::vector<uint8_t> Resealed(std::vector<uint8_t> bytes) {
  if (bytes.size() < ZavGame::BundleArchive::kHeadSize) return bytes;
  auto u32 = [&](size_t at) {
    return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 | uint32_t(bytes[at + 3]) << 24;
  };
  uint64_t body = uint64_t(u32(12)) + u32(16);
  if (body > bytes.size() - ZavGame::BundleArchive::kHeadSize) return bytes;
  uint32_t crc = Crc32::ComputeChecksum(std::span(bytes.data() + ZavGame::BundleArchive::kHeadSize, size_t(body)));
  for (int i = 0; i < 4; ++i) bytes[20 + i] = uint8_t(crc >> (8 * i));
  return bytes;
}

void RoundTrip(const uint8_t* data, size_t size) {
  ZavGame::BundleArchiveWriter writer;
  size_t half = size / 2;
  writer.Add("first", "TextAsset", std::span(data, half), true);
  writer.Add("second", "TextAsset", std::span(data + half, size - half), false);
  std::vector<uint8_t> bytes = writer.Finish();
  // Padded to whole blocks, so enciphering covers every byte and deciphering gives the container back.
  std::vector<uint8_t> sealed = bytes;
  FastXXTEA::DoxxV2(sealed.data(), 0, int32_t(sealed.size()), kKey);
  ZavGame::DecipherBundleBytes(sealed, kKey);
  std::string error;
  auto bundle = ZavGame::AssetBundle::LoadFromMemory(sealed, error);
  if (!bundle) __builtin_trap();
  auto first = bundle->LoadAsset("first", "TextAsset");
  auto second = bundle->LoadAsset("second", "TextAsset");
  if (!first || !second || !std::equal(first->bytes.begin(), first->bytes.end(), data) ||
      !std::equal(second->bytes.begin(), second->bytes.end(), data + half))
    __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<uint8_t> bytes(data, data + size);
  OpenAll(bytes);
  OpenAll(Resealed(bytes));
  std::vector<uint8_t> deciphered = bytes;
  ZavGame::DecipherBundleBytes(deciphered, kKey);
  OpenAll(std::move(deciphered));
  RoundTrip(data, size);
  return 0;
}
