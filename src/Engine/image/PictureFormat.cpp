/*
 * Reads a picture's kind and size straight from its bytes and decodes PNG through libpng.
 * DecodePng takes the size from the header, tests it against the limit, and only then allocates
 * the pixels and the row pointers that ReadPng fills. A Reader carries the input position and the
 * error text through libpng's callbacks. Errors leave libpng by a long jump back into ReadPng, so
 * the buffers are owned by its caller.
 */
#include "Engine/image/PictureFormat.h"

#include <png.h>

#include <csetjmp>
#include <cstring>

namespace engine {
namespace {

// Does no bounds check: the caller makes sure that `at + bytes` lies within the span. The bytes 00
// 00 01 00 give 256.
uint32_t BigEndian(std::span<const uint8_t> b, size_t at, int bytes) {
  uint32_t v = 0;
  for (int i = 0; i < bytes; ++i) v = (v << 8) | b[at + static_cast<size_t>(i)];
  return v;
}

std::optional<PictureSize> PngSize(std::span<const uint8_t> b) {
  // Signature, chunk length, chunk type, 13 bytes of IHDR data and checksum: 33 bytes. Width and
  // height are the first two data fields, at 16 and 20.
  constexpr size_t kIhdrEnd = 8 + 4 + 4 + 13 + 4;
  if (b.size() < kIhdrEnd || BigEndian(b, 8, 4) != 13 || std::memcmp(b.data() + 12, "IHDR", 4) != 0) {
    return std::nullopt;
  }
  return PictureSize{BigEndian(b, 16, 4), BigEndian(b, 20, 4)};
}

std::optional<PictureSize> JpegSize(std::span<const uint8_t> b) {
  // Starts past the two-byte start-of-image marker.
  size_t at = 2;
  while (at + 9 < b.size()) {
    if (b[at] != 0xFF) return std::nullopt;
    const uint8_t marker = b[at + 1];
    if (marker == 0xFF) {  // a fill byte before the marker
      ++at;
      continue;
    }
    if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {  // markers without a length
      at += 2;
      continue;
    }
    // C4, C8 and CC lie in the same range but do not start a frame. In a frame header the height
    // comes before the width, after the length and a precision byte.
    const bool startOfFrame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (startOfFrame) return PictureSize{BigEndian(b, at + 7, 2), BigEndian(b, at + 5, 2)};
    if (marker == 0xD9 || marker == 0xDA) return std::nullopt;  // the image ends or its data starts first
    // The length counts its own two bytes but not the marker: a segment at 2 with length 16 leads
    // to 20. Even a length of 0 moves on by 2, so the loop ends.
    at += 2 + BigEndian(b, at + 2, 2);
  }
  return std::nullopt;
}

struct Reader {
  std::span<const uint8_t> bytes;
  size_t at = 0;
  std::string error;
};

// A chunk that claims more bytes than the picture has is an error, never a read of bytes that are not there.
void ReadBytes(png_structp png, png_bytep out, size_t n) {
  auto* reader = static_cast<Reader*>(png_get_io_ptr(png));
  // `at` never passes the end, so the subtraction cannot wrap. png_error does not return, so the
  // copy below runs only when the bytes are there.
  if (n > reader->bytes.size() - reader->at) png_error(png, "the picture ends inside a chunk");
  std::memcpy(out, reader->bytes.data() + reader->at, n);
  reader->at += n;
}

void OnError(png_structp png, png_const_charp message) {
  // The text is copied before the jump, for DecodePng to report.
  static_cast<Reader*>(png_get_error_ptr(png))->error = message;
  png_longjmp(png, 1);
}

void OnWarning(png_structp, png_const_charp) {}

// Holds no object with a destructor, since an error jumps out of it.
bool ReadPng(png_structp png, png_infop info, Reader* reader, png_bytep* rows, const ImageLimit& limit,
             PictureSize size) {
  // Returns zero when first called; a later libpng error lands here again with a nonzero value.
  if (setjmp(png_jmpbuf(png))) return false;
  png_set_read_fn(png, reader, ReadBytes);
  png_set_user_limits(png, limit.maxSide, limit.maxSide);
  png_set_chunk_cache_max(png, 128);
  png_set_chunk_malloc_max(png, 8 << 20);
  // Damaged optional chunks fail the picture too, not just the critical ones.
  png_set_crc_action(png, PNG_CRC_ERROR_QUIT, PNG_CRC_ERROR_QUIT);
  png_read_info(png, info);
  // The rows were allocated for `size`, so libpng must agree with it before it writes into them.
  if (png_get_image_width(png, info) != size.width || png_get_image_height(png, info) != size.height) {
    png_error(png, "the header does not read");
  }
  // These steps bring palette, gray, 16-bit and alpha-less pictures to four 8-bit channels, with
  // missing alpha set to opaque. A row 100 pixels wide must then take 400 bytes, which is checked
  // before reading.
  png_set_expand(png);
  png_set_strip_16(png);
  png_set_gray_to_rgb(png);
  png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
  png_set_interlace_handling(png);
  png_read_update_info(png, info);
  if (png_get_rowbytes(png, info) != size_t{size.width} * 4) png_error(png, "the rows are not 8-bit RGBA");
  png_read_image(png, rows);
  return true;
}

}  // namespace

std::optional<PictureKind> KindOfPicture(std::span<const uint8_t> b) {
  static constexpr uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (b.size() >= 8 && std::memcmp(b.data(), kPngSignature, 8) == 0) return PictureKind::Png;
  if (b.size() >= 3 && b[0] == 0xFF && b[1] == 0xD8 && b[2] == 0xFF) return PictureKind::Jpeg;
  return std::nullopt;
}

std::optional<PictureSize> DeclaredSize(std::span<const uint8_t> bytes) {
  const auto kind = KindOfPicture(bytes);
  if (!kind) return std::nullopt;
  return *kind == PictureKind::Png ? PngSize(bytes) : JpegSize(bytes);
}

std::variant<DecodedPng, std::string> DecodePng(std::span<const uint8_t> bytes, const ImageLimit& limit) {
  const auto size = KindOfPicture(bytes) == PictureKind::Png ? PngSize(bytes) : std::nullopt;
  if (!size) return std::string("bad PNG: the header does not read");
  if (!limit.Allows(*size)) return std::string("image size is out of range");
  DecodedPng decoded{*size, std::vector<uint8_t>(size_t{size->width} * size->height * 4)};
  std::vector<png_bytep> rows(size->height);
  // The pointers lead into `decoded.rgba`, which must not be resized until reading is done. At
  // width 100, row 3 starts at byte 1200.
  for (size_t y = 0; y < rows.size(); ++y) rows[y] = decoded.rgba.data() + y * size->width * 4;
  Reader reader{bytes};
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &reader, OnError, OnWarning);
  if (png == nullptr) return std::string("cannot start the PNG decoder");
  png_infop info = png_create_info_struct(png);
  const bool read = info != nullptr && ReadPng(png, info, &reader, rows.data(), limit, *size);
  png_destroy_read_struct(&png, &info, nullptr);
  if (!read) return "bad PNG: " + reader.error;
  return decoded;
}

}  // namespace engine
