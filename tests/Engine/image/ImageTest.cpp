/*
 * Checks image encoding and decoding in memory and through files: PNG must come back exactly, JPEG
 * nearly so, and damaged or oversized input must give an error value with a telling message.
 * Results are variants of a texture or an error, so each test asserts which one it holds before
 * reading it. The bad PNGs are made by patching a valid one at fixed byte offsets.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "Engine/image/Image.h"
#include "Engine/platform/TempFolder.h"

namespace engine {
namespace {

// Red and alpha change with x and green with y, so swapped axes or lost alpha would show. Values
// past a byte wrap: at x = 7 red is 280, stored as 24.
Texture Pattern(int w, int h) {
  Texture t(w, h);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      t.SetPixel(
          x, y,
          Color32{static_cast<uint8_t>(x * 40), static_cast<uint8_t>(y * 30), 200, static_cast<uint8_t>(255 - x * 10)});
    }
  }
  return t;
}

std::vector<uint8_t> Png(const Texture& t) { return std::get<std::vector<uint8_t>>(EncodePng(t)); }

TEST(ImageTest, PngRoundTripKeepsEveryPixel) {
  Texture original = Pattern(5, 7);
  auto decoded = DecodeImage(Png(original), "pattern");
  // The message after << is evaluated only when the assertion fails, so reading the error
  // alternative there does not throw on success.
  ASSERT_TRUE(std::holds_alternative<std::shared_ptr<Texture>>(decoded)) << std::get<ImageError>(decoded).message;
  const Texture& t = *std::get<std::shared_ptr<Texture>>(decoded);
  EXPECT_EQ(t.Width(), 5);
  EXPECT_EQ(t.Height(), 7);
  EXPECT_EQ(t.Name(), "pattern");
  EXPECT_EQ(t.Pixels(), original.Pixels());
}

TEST(ImageTest, JpegDecodesToNearlyTheSameColours) {
  Texture solid(16, 16, std::vector<Color32>(256, Color32{200, 40, 60, 255}));
  // The surface borrows the texture's pixels, so the texture must outlive it. A row is 16 pixels
  // of 4 bytes, hence the pitch of 64.
  SDL_Surface* s =
      SDL_CreateRGBSurfaceWithFormatFrom(solid.MutablePixels().data(), 16, 16, 32, 64, SDL_PIXELFORMAT_RGBA32);
  // In a folder of its own: another run of the suite beside this one writes and removes its own file.
  const std::filesystem::path folder = engine::testing::MakeTempFolder("lumo-image-test");
  const std::string path = (folder / "solid.jpg").string();
  ASSERT_EQ(IMG_SaveJPG(s, path.c_str(), 95), 0) << SDL_GetError();
  SDL_FreeSurface(s);
  std::ifstream file(path, std::ios::binary);
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), {});
  std::filesystem::remove_all(folder);
  auto decoded = DecodeImage(bytes);
  ASSERT_TRUE(std::holds_alternative<std::shared_ptr<Texture>>(decoded)) << std::get<ImageError>(decoded).message;
  Color32 c = std::get<std::shared_ptr<Texture>>(decoded)->Pixel(8, 8);
  // JPEG is lossy, so colours get a tolerance; it stores no alpha, so that must come out fully
  // opaque.
  EXPECT_NEAR(c.r, 200, 6);
  EXPECT_NEAR(c.g, 40, 6);
  EXPECT_NEAR(c.b, 60, 6);
  EXPECT_EQ(c.a, 255);
}

// A chunk put after the IHDR, whose length field claims `claimed` bytes while `sent` follow.
std::vector<uint8_t> WithChunk(std::vector<uint8_t> png, const char* type, uint32_t claimed, size_t sent) {
  // PNG lengths are big-endian: 524289 becomes the bytes 00 08 00 01.
  std::vector<uint8_t> chunk = {uint8_t(claimed >> 24), uint8_t(claimed >> 16), uint8_t(claimed >> 8),
                                uint8_t(claimed)};
  chunk.insert(chunk.end(), type, type + 4);
  // The 4 extra bytes stand where the checksum belongs. They are filler too, so even a chunk with
  // an honest length fails its check.
  chunk.resize(chunk.size() + sent + 4, 0x7F);
  // The first 33 bytes are the 8-byte signature and the 25-byte IHDR: length 4, type 4, data 13,
  // checksum 4.
  png.insert(png.begin() + 33, chunk.begin(), chunk.end());
  return png;
}

// The size fields of a PNG's header set to w x h.
std::vector<uint8_t> Claiming(std::vector<uint8_t> png, uint32_t w, uint32_t h) {
  // Width is at byte 16, after the signature and the IHDR's length and type, and height follows at
  // 20. The IHDR checksum is not recomputed, so the size error expected below has to win over a
  // checksum error.
  for (auto [at, v] : {std::pair<size_t, uint32_t>{16, w}, {20, h}}) {
    for (int i = 0; i < 4; ++i) png[at + static_cast<size_t>(i)] = static_cast<uint8_t>(v >> (24 - 8 * i));
  }
  return png;
}

TEST(ImageTest, BadBytesGiveAClearError) {
  std::vector<uint8_t> png = Png(Pattern(8, 8));
  std::vector<uint8_t> truncated(png.begin(), png.begin() + static_cast<ptrdiff_t>(png.size() / 2));
  std::vector<uint8_t> corrupt = png;
  // Damage starts beyond the signature and IHDR and spares the last 12 bytes, the IEND chunk, so
  // the fault lies in the middle of the data.
  for (size_t i = 40; i < corrupt.size() - 12; i += 3) {
    corrupt[i] ^= 0x5A;
  }
  const std::string html = "\x89PNG\r\n\x1a\n<html><body>not a picture</body></html>";
  std::vector<uint8_t> jpegNoise = {0xFF, 0xD8, 0xFF};
  // The product wraps at 32 bits and its low byte after the shift is kept, which gives the same
  // noise on every run.
  for (uint32_t i = 0; i < 4000; ++i) jpegNoise.push_back(static_cast<uint8_t>(i * 2654435761u >> 13));
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
    const char* message;
  };
  const Case cases[] = {
      {"empty", {}, "image is empty"},
      {"text", {'h', 'e', 'l', 'l', 'o'}, "neither PNG nor JPEG"},
      {"truncated png", truncated, "bad PNG"},
      {"corrupt png", corrupt, "bad PNG"},
      {"huge png", Claiming(png, 100000, 100000), "size is out of range"},
      {"a gigabyte to decode", Claiming(png, 11000, 11000), "size is out of range"},
      // The background chunk claims half a megabyte of a picture of 1 KB: the decoder once read on forever.
      {"chunk past the end", WithChunk(png, "bKGD", 524289, 900), "bad PNG"},
      {"ancillary chunk checksum", WithChunk(png, "tEXt", 4, 4), "bad PNG"},
      {"html after the signature", {html.begin(), html.end()}, "bad PNG"},
      {"jpeg header only", {0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x10}, "bad JPEG"},
      {"jpeg signature then noise", jpegNoise, "bad JPEG"},
  };
  for (const Case& c : cases) {
    auto result = DecodeImage(c.bytes);
    ASSERT_TRUE(std::holds_alternative<ImageError>(result)) << c.name;
    EXPECT_NE(std::get<ImageError>(result).message.find(c.message), std::string::npos)
        << c.name << ": " << std::get<ImageError>(result).message;
  }
}

TEST(ImageTest, APictureLargerThanTheCallersLimitIsRefused) {
  const auto png = Png(Pattern(40, 30));
  // The picture is 40 x 30, or 1200 pixels. The first limit fails on the side (40 > 32), the
  // second on the pixel count (1200 > 1000), and the third equals both and passes, so limits are
  // inclusive.
  EXPECT_TRUE(std::holds_alternative<ImageError>(DecodeImage(png, "head", ImageLimit{32, 1 << 20})));
  EXPECT_TRUE(std::holds_alternative<ImageError>(DecodeImage(png, "head", ImageLimit{64, 1000})));
  EXPECT_TRUE(std::holds_alternative<std::shared_ptr<Texture>>(DecodeImage(png, "head", ImageLimit{40, 1200})));
}

TEST(ImageTest, SavingToAMissingFolderNamesThePath) {
  auto error = SavePng(Pattern(2, 2), "/no/such/folder/shot.png");
  ASSERT_TRUE(error);
  EXPECT_NE(error->message.find("/no/such/folder/shot.png"), std::string::npos);
}

}  // namespace
}  // namespace engine
