/*
 * Writes a small bundle, reads it back, then damages its bytes in one place at a time. Each test
 * starts from the same sample. Damage must be refused with a reason or, where the checksum is
 * written anew, caught by the checks behind it. The offsets used here assume a 24-byte header with
 * the table size at 12, the data size at 16 and the checksum at 20, lowest byte first, and the
 * table right after it.
 */
#include <gtest/gtest.h>

#include "ZavGameLib/bundle/AssetBundle.h"
#include "ZavGameLib/bundle/BundleArchive.h"
#include "ZavProtoBase/Crc32.h"

using namespace ZavGame;

namespace {

std::vector<uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

// Name and type together form the key, so three entries are stored; the repeated pair and the
// empty name are turned down, and the writer can still finish.
std::vector<uint8_t> Sample() {
  BundleArchiveWriter writer;
  EXPECT_TRUE(writer.Add("UI/Main/Icon", "Texture2D", std::vector<uint8_t>(4000, 7)));  // deflates
  EXPECT_TRUE(writer.Add("UI/Main/Icon", "TextAsset", Bytes("xyz")));                   // same name, other type
  EXPECT_TRUE(writer.Add("UI/Main/Title", "TextAsset", Bytes("Lumo")));
  EXPECT_FALSE(writer.Add("UI/Main/Title", "TextAsset", Bytes("again")));
  EXPECT_FALSE(writer.Add("", "TextAsset", Bytes("nameless")));
  return writer.Finish();
}

// Rewrites the checksum, as a forger would, so that only the table's own checks stand.
void Reseal(std::vector<uint8_t>& bytes) {
  // The top byte is widened before its shift because 128 or more, shifted by 24, does not fit a
  // signed int.
  uint32_t table = bytes[12] | bytes[13] << 8 | bytes[14] << 16 | uint32_t(bytes[15]) << 24;
  uint32_t data = bytes[16] | bytes[17] << 8 | bytes[18] << 16 | uint32_t(bytes[19]) << 24;
  // The sum starts after the header and runs for the table and data sizes, so both must be read
  // first.
  uint32_t crc = Crc32::ComputeChecksum(std::span(bytes.data() + 24, table + data));
  for (int i = 0; i < 4; ++i) bytes[20 + i] = uint8_t(crc >> (8 * i));
}

std::string ParseError(std::vector<uint8_t> bytes) {
  std::string error;
  EXPECT_FALSE(BundleArchive::Parse(std::move(bytes), error).has_value());
  return error;
}

}  // namespace

TEST(BundleArchiveTest, RoundTripsNamedTypedEntriesPaddedForTheCipher) {
  std::vector<uint8_t> bytes = Sample();
  EXPECT_EQ(bytes.size() % 16, 0u);
  std::string error;
  auto bundle = AssetBundle::LoadFromMemory(bytes, error);
  ASSERT_TRUE(bundle) << error;
  EXPECT_EQ(bundle->LoadAsset("UI/Main/Icon", "Texture2D")->bytes, std::vector<uint8_t>(4000, 7));
  EXPECT_EQ(bundle->LoadAsset("UI/Main/Icon", "TextAsset")->bytes, Bytes("xyz"));
  // Compares pointers: a repeated load gives the same object, not a second copy.
  EXPECT_EQ(bundle->LoadAsset("UI/Main/Icon", "TextAsset"), bundle->LoadAsset("UI/Main/Icon", "TextAsset"));
  EXPECT_EQ(bundle->LoadAsset("UI/Main/Missing", "TextAsset"), nullptr);
  auto texts = bundle->LoadAllAssets("TextAsset");
  ASSERT_EQ(texts.size(), 2u);
  // Entries come back in the order they were added, Icon's text before Title.
  EXPECT_EQ(texts[1]->name, "UI/Main/Title");

  auto icon = bundle->LoadAsset("UI/Main/Icon", "Texture2D");
  bundle->Unload();
  EXPECT_EQ(bundle->LoadAsset("UI/Main/Title", "TextAsset"), nullptr);
  EXPECT_EQ(icon->bytes.size(), 4000u);  // taken out before the unload: still usable
}

TEST(BundleArchiveTest, AReaderTakesItsEntryOutOnEachCallEvenAfterTheUnload) {
  std::string error;
  auto bundle = AssetBundle::LoadFromMemory(Sample(), error);
  ASSERT_TRUE(bundle) << error;
  EXPECT_FALSE(bundle->AssetReader("UI/Main/Missing", "Texture2D"));
  BundleArchive::EntryReader icon = bundle->AssetReader("UI/Main/Icon", "Texture2D");
  ASSERT_TRUE(icon);
  EXPECT_EQ(icon(error), std::vector<uint8_t>(4000, 7));
  bundle->Unload();
  EXPECT_EQ(icon(error), std::vector<uint8_t>(4000, 7)) << "the reader holds the container's bytes";
  EXPECT_FALSE(bundle->AssetReader("UI/Main/Icon", "Texture2D")) << "an unloaded bundle hands out no reader";
}

TEST(BundleArchiveTest, RefusesEveryTruncation) {
  std::vector<uint8_t> bytes = Sample();
  for (size_t size = 0; size + 16 <= bytes.size(); ++size) {  // the last block is padding
    std::string error = ParseError({bytes.begin(), bytes.begin() + size});
    EXPECT_FALSE(error.empty()) << size;
  }
  EXPECT_EQ(ParseError({bytes.begin(), bytes.begin() + 10}), "bundle truncated: 10 bytes");
}

TEST(BundleArchiveTest, RefusesDamageWithAClearReason) {
  std::vector<uint8_t> flipped = Sample();
  // Byte 40 is the first letter of the first entry's type: the header ends at 24, the name's
  // length and text at 38, and the type's length at 40.
  flipped[40] ^= 1;
  EXPECT_EQ(ParseError(flipped), "bundle damaged: checksum mismatch");

  std::vector<uint8_t> magic = Sample();
  magic[0] = 'X';
  EXPECT_EQ(ParseError(magic), "not a bundle (bad magic)");

  std::vector<uint8_t> count = Sample();
  // Claims 200 entries in the header where the table holds three.
  count[8] = 200;
  EXPECT_NE(ParseError(count).find("bundle damaged"), std::string::npos);

  // The first entry claims 1 GiB once inflated: refused before anything is allocated.
  std::vector<uint8_t> bomb = Sample();
  // Steps over the header, the name and the type, each with a 2-byte length, and two 4-byte
  // fields: 24 + 14 + 11 + 8 = 57, where the inflated size starts.
  size_t sizeAt = 24 + 2 + 12 + 2 + 9 + 4 + 4;
  // This is the size's highest byte, so 0x40 adds 0x40000000, or 1 GiB. Without the Reseal after
  // it, the checksum would refuse the bundle first and the size check would go untested.
  bomb[sizeAt + 3] = 0x40;
  Reseal(bomb);
  EXPECT_NE(ParseError(bomb).find("bad entry 0 'UI/Main/Icon'"), std::string::npos);
}

TEST(BundleArchiveTest, AnEntryThatDoesNotInflateToItsSizeGivesNothing) {
  std::vector<uint8_t> bytes = Sample();
  size_t sizeAt = 24 + 2 + 12 + 2 + 9 + 4 + 4;
  // The size 4000 is even, so the flip makes it 4001. The bundle still loads, since the mismatch
  // shows only when the entry is inflated, and its other entries stay usable.
  bytes[sizeAt] ^= 1;  // one byte more or less than the deflated data holds
  Reseal(bytes);
  std::string error;
  auto bundle = AssetBundle::LoadFromMemory(bytes, error);
  ASSERT_TRUE(bundle) << error;
  EXPECT_EQ(bundle->LoadAsset("UI/Main/Icon", "Texture2D"), nullptr);
  EXPECT_NE(bundle->LoadAsset("UI/Main/Title", "TextAsset"), nullptr);
}
