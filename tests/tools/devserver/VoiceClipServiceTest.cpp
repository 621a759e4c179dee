// The voice clip route: a clip of the one format is stored under its digest and served from the address it
// answers; an empty, oversized or foreign upload is refused with its code, and only a digest names a clip.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "devserver/VoiceClipService.h"

namespace {

using devserver::VoiceClipService;

// Appends the lowest `bytes` bytes of the value, least significant first, as WAV numbers are
// stored: 16000 (0x3E80) in 4 bytes gives 80 3E 00 00. `bytes` must be at most 4, since a shift by
// 32 or more is undefined for a uint32_t.
void Put(std::string& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

// A WAV head of the given format and `samples` samples of silence.
std::string Wav(uint32_t rate, uint16_t channels, uint32_t samples) {
  std::string out = "RIFF";
  // The RIFF size leaves out its own first 8 bytes: 36 bytes of head follow, then 2 bytes per
  // sample and channel. One second at 16000 mono has 32000 bytes of data, so 32036 is written here
  // and the whole clip is 32044 bytes long.
  Put(out, 36 + samples * 2 * channels, 4);
  out += "WAVEfmt ";
  Put(out, 16, 4);
  Put(out, 1, 2);
  Put(out, channels, 2);
  Put(out, rate, 4);
  Put(out, rate * 2 * channels, 4);
  Put(out, 2 * channels, 2);
  Put(out, 16, 2);
  out += "data";
  Put(out, samples * 2 * channels, 4);
  out.append(samples * 2 * channels, '\0');
  return out;
}

// Calls the route's function directly, without a listening server. The base URL is only a prefix
// that the answered address must begin with.
devserver::Response Upload(std::string body) {
  devserver::Request request;
  request.method = "POST";
  request.path = VoiceClipService::kUploadRoute;
  request.body = std::move(body);
  request.baseUrl = "http://127.0.0.1:9";
  return VoiceClipService::Upload(request);
}

// The name is appended as it is, so that a path such as "../" reaches the service unchanged.
devserver::Response Get(const std::string& name) {
  devserver::Request request;
  request.method = "GET";
  request.path = std::string(VoiceClipService::kClipRoute) + name;
  return VoiceClipService::Clip(request);
}

TEST(VoiceClipServiceTest, AClipIsStoredUnderItsDigestAndServedFromTheAnsweredAddress) {
  const std::string clip = Wav(16000, 1, 16000);
  const nlohmann::json answer = nlohmann::json::parse(Upload(clip).body);
  ASSERT_EQ(answer["ret"], 0);
  const std::string id = answer["data"]["id"];
  EXPECT_TRUE(VoiceClipService::IsDigestName(id));
  EXPECT_EQ(answer["data"]["url"], "http://127.0.0.1:9/voice/clip/" + id);
  const devserver::Response served = Get(id);
  EXPECT_EQ(served.status, 200);
  EXPECT_EQ(served.contentType, "audio/wav");
  EXPECT_EQ(served.body, clip);
  // The name follows from the content alone: a repeated upload gets the same id, and a clip of
  // half the length another one.
  EXPECT_EQ(nlohmann::json::parse(Upload(clip).body)["data"]["id"], id) << "the same bytes, the same name";
  EXPECT_NE(nlohmann::json::parse(Upload(Wav(16000, 1, 8000)).body)["data"]["id"], id);
}

TEST(VoiceClipServiceTest, AnEmptyOversizedOrForeignUploadIsRefusedWithItsCode) {
  struct Case {
    std::string body;
    int ret;
  };
  // At 2 bytes a sample the data alone comes to the limit, or one byte less if the limit is odd,
  // and the 44 bytes of head take the clip over it.
  const uint32_t tooMany = VoiceClipService::kMostClipBytes / 2;
  // Each foreign case differs in one way: another rate, two channels, a PNG signature, and a head
  // that stops after its first four bytes.
  for (const Case& c :
       {Case{"", VoiceClipService::kNoClip}, Case{Wav(16000, 1, tooMany), VoiceClipService::kTooLarge},
        Case{Wav(22050, 1, 100), VoiceClipService::kNotAClip}, Case{Wav(16000, 2, 100), VoiceClipService::kNotAClip},
        Case{"\x89PNG\r\n\x1a\n" + std::string(100, 'x'), VoiceClipService::kNotAClip},
        Case{"RIFF", VoiceClipService::kNotAClip}}) {
    EXPECT_EQ(nlohmann::json::parse(Upload(c.body).body)["ret"], c.ret) << c.body.substr(0, 12);
  }
  // 60 seconds are 960000 samples, 1920044 bytes with the head, so the limit cannot be set below
  // that.
  EXPECT_EQ(nlohmann::json::parse(Upload(Wav(16000, 1, 16000 * 60)).body)["ret"], 0) << "a whole minute fits";
}

TEST(VoiceClipServiceTest, OnlyADigestNamesAClip) {
  const std::string id = nlohmann::json::parse(Upload(Wav(16000, 1, 400)).body)["data"]["id"];
  // A stored clip's own id must fail too once a path is put around it or its end is cut off. The
  // rest are a letter beyond hex, upper case and no name at all.
  for (const std::string& name : {std::string("../") + id, id + "/..", std::string("../../etc/passwd"),
                                  std::string(64, 'g'), id.substr(0, 63), std::string(64, 'A'), std::string()}) {
    EXPECT_EQ(Get(name).status, 404) << name;
  }
  EXPECT_EQ(Get(std::string(64, '0')).status, 404) << "a digest never uploaded";
}

}  // namespace
