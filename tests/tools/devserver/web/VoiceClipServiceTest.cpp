// The voice clip route: a clip of the one format, uploaded with the login key of its role's account, is kept on
// disk under its digest in its role's folder and served from the address it answers, after a restart too; an upload
// without the account's own key, an empty, oversized or foreign one is refused with its code; a role keeps its
// newest clips up to its bound, and a clip goes once it is older than the age.

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "devserver/store/AccountStore.h"
#include "devserver/web/VoiceClipService.h"

namespace {

namespace fs = std::filesystem;
using devserver::VoiceClipService;
using json = nlohmann::json;

void Put(std::string& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

// A WAV head of the given format and `samples` samples, each the value `level`.
std::string Wav(uint32_t rate, uint16_t channels, uint32_t samples, char level = '\0') {
  std::string out = "RIFF";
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
  out.append(samples * 2 * channels, level);
  return out;
}

// The longest recording the client makes: a minute of 16 kHz 16-bit mono and its head, 1,920,044 bytes.
constexpr uint32_t kMinuteOfSamples = 16000 * 60;

struct Uploader {
  uint32_t uin = 0;
  int32_t worldId = 1;
  std::string key;
};

class VoiceClipServiceTest : public ::testing::Test {
 protected:
  VoiceClipServiceTest() {
    const devserver::Session session = *accounts_.Authenticate("voicer", "pw");
    me_ = {session.uin, 1, session.loginKey};
    roleId_ = accounts_.CreateRole(me_.uin, 1, "Voicer", 1)->roleId;
    const devserver::Session other = *accounts_.Authenticate("other", "pw");
    other_ = {other.uin, 1, other.loginKey};
    otherRoleId_ = accounts_.CreateRole(other_.uin, 1, "Other", 1)->roleId;
  }
  ~VoiceClipServiceTest() override {
    service_.reset();
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
  }

  // A service started anew over the data folder, as after a restart.
  void Restart(devserver::VoiceClipBounds bounds = {}) {
    service_.reset();
    service_ = std::make_unique<VoiceClipService>(accounts_, folder_, bounds);
  }

  json Upload(std::string body, const Uploader& by) const {
    devserver::Request request;
    request.method = "POST";
    request.path = VoiceClipService::kUploadRoute;
    request.query = {{"uin", std::to_string(by.uin)}, {"worldid", std::to_string(by.worldId)}, {"loginkey", by.key}};
    request.body = std::move(body);
    request.baseUrl = "http://127.0.0.1:9";
    return json::parse(service_->Upload(request).body);
  }
  json Upload(std::string body) const { return Upload(std::move(body), me_); }

  devserver::Response Get(const std::string& name) const {
    devserver::Request request;
    request.method = "GET";
    request.path = std::string(VoiceClipService::kClipRoute) + name;
    return service_->Clip(request);
  }
  // The clip's name under the route: its role and its digest.
  std::string Name(const json& answer, uint64_t roleId) const {
    return std::to_string(roleId) + "/" + answer["data"]["id"].get<std::string>();
  }
  size_t FilesOf(uint64_t roleId) const {
    std::error_code error;
    size_t count = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(service_->FolderOf(roleId), error)) ++count;
    return count;
  }

  devserver::AccountStore accounts_{{}, "veteran"};
  fs::path folder_ = fs::temp_directory_path() / ("lumo-voice-clips-" + std::to_string(::getpid()));
  std::unique_ptr<VoiceClipService> service_ = std::make_unique<VoiceClipService>(accounts_, folder_);
  Uploader me_;
  uint64_t roleId_ = 0;
  Uploader other_;
  uint64_t otherRoleId_ = 0;
};

TEST_F(VoiceClipServiceTest, AClipIsKeptOnDiskUnderItsDigestAndServedFromTheAnsweredAddressAfterARestart) {
  const std::string clip = Wav(16000, 1, kMinuteOfSamples, '\x11');
  ASSERT_EQ(clip.size(), 1920044u);
  const json answer = Upload(clip);
  ASSERT_EQ(answer["ret"], 0) << answer.dump();
  const std::string id = answer["data"]["id"];
  EXPECT_TRUE(VoiceClipService::IsDigestName(id));
  EXPECT_EQ(answer["data"]["url"], "http://127.0.0.1:9/voice/clip/" + Name(answer, roleId_));
  EXPECT_TRUE(fs::is_regular_file(folder_ / "voice" / std::to_string(roleId_) / id));
  Restart();
  const devserver::Response served = Get(Name(answer, roleId_));
  EXPECT_EQ(served.status, 200);
  EXPECT_EQ(served.contentType, "audio/wav");
  EXPECT_EQ(served.body, clip);
  EXPECT_EQ(Upload(clip)["data"]["id"], id) << "the same bytes, the same name";
  EXPECT_EQ(FilesOf(roleId_), 1u);
  EXPECT_NE(Upload(Wav(16000, 1, 8000))["data"]["id"], id);
  EXPECT_EQ(Get(std::to_string(otherRoleId_) + "/" + id).status, 404) << "a clip is found only under its role";
}

// The role is the one whose account's own login key the upload carries; anything else stores nothing.
TEST_F(VoiceClipServiceTest, AnUploadWithoutItsAccountsOwnKeyIsRefusedAndKeepsNothing) {
  struct Case {
    const char* name;
    Uploader by;
  };
  const Case cases[] = {
      {"no key", {me_.uin, 1, ""}},
      {"a wrong key", {me_.uin, 1, me_.key + "x"}},
      {"another account's key", {me_.uin, 1, other_.key}},
      {"a world where the account has no role", {me_.uin, 2, me_.key}},
      {"an account that does not exist", {me_.uin + 1000, 1, me_.key}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Upload(Wav(16000, 1, 400), c.by)["ret"], VoiceClipService::kNotTheAccountsKey) << c.name;
  }
  EXPECT_EQ(FilesOf(roleId_), 0u);
  EXPECT_EQ(FilesOf(otherRoleId_), 0u);
  const devserver::Session again = *accounts_.Authenticate("voicer", "pw");
  EXPECT_EQ(Upload(Wav(16000, 1, 400), me_)["ret"], VoiceClipService::kNotTheAccountsKey) << "a key handed out before";
  EXPECT_EQ(Upload(Wav(16000, 1, 400), {me_.uin, 1, again.loginKey})["ret"], 0);
}

TEST_F(VoiceClipServiceTest, AnEmptyOversizedOrForeignUploadIsRefusedWithItsCode) {
  struct Case {
    std::string body;
    int ret;
  };
  const uint32_t tooMany = VoiceClipService::kMostClipBytes / 2;
  for (const Case& c :
       {Case{"", VoiceClipService::kNoClip}, Case{Wav(16000, 1, tooMany), VoiceClipService::kTooLarge},
        Case{Wav(22050, 1, 100), VoiceClipService::kNotAClip}, Case{Wav(16000, 2, 100), VoiceClipService::kNotAClip},
        Case{"\x89PNG\r\n\x1a\n" + std::string(100, 'x'), VoiceClipService::kNotAClip},
        Case{"RIFF", VoiceClipService::kNotAClip}}) {
    EXPECT_EQ(Upload(c.body)["ret"], c.ret) << c.body.substr(0, 12);
  }
  EXPECT_EQ(FilesOf(roleId_), 0u);
}

// Past its bound a role's oldest clip goes; another role's clips stay.
TEST_F(VoiceClipServiceTest, ARoleKeepsItsNewestClipsUpToItsBound) {
  Restart({.mostClipsARole = 3});
  const std::string others = Name(Upload(Wav(16000, 1, 100), other_), otherRoleId_);
  std::vector<std::string> names;
  for (char level = 1; level <= 5; ++level) names.push_back(Name(Upload(Wav(16000, 1, 100, level)), roleId_));
  EXPECT_EQ(FilesOf(roleId_), 3u);
  for (size_t i = 0; i < names.size(); ++i) EXPECT_EQ(Get(names[i]).status, i < 2 ? 404 : 200) << i;
  EXPECT_EQ(Get(others).status, 200);
}

// A clip older than the age is not served and goes; a start removes every clip past it.
TEST_F(VoiceClipServiceTest, AClipOlderThanTheAgeGoes) {
  const std::string old = Name(Upload(Wav(16000, 1, 100, 1)), roleId_);
  const std::string older = Name(Upload(Wav(16000, 1, 100, 2), other_), otherRoleId_);
  const std::string young = Name(Upload(Wav(16000, 1, 100, 3)), roleId_);
  const auto eightDaysAgo = fs::file_time_type::clock::now() - std::chrono::hours(24 * 8);
  fs::last_write_time(folder_ / "voice" / old, eightDaysAgo);
  fs::last_write_time(folder_ / "voice" / older, eightDaysAgo);
  EXPECT_EQ(Get(old).status, 404);
  EXPECT_FALSE(fs::exists(folder_ / "voice" / old));
  EXPECT_EQ(Get(young).status, 200);
  Restart();
  EXPECT_FALSE(fs::exists(folder_ / "voice" / older)) << "swept at the start";
  EXPECT_EQ(Get(young).status, 200);
}

TEST_F(VoiceClipServiceTest, OnlyARoleAndADigestNameAClip) {
  const std::string id = Upload(Wav(16000, 1, 400))["data"]["id"];
  const std::string role = std::to_string(roleId_);
  for (const std::string& name :
       {role + "/../" + role + "/" + id, "../" + role + "/" + id, role + "/" + id + "/..", id,
        std::string("../../etc/passwd"), role + "/" + std::string(64, 'g'), role + "/" + id.substr(0, 63),
        role + "/" + std::string(64, 'A'), "x/" + id, "-1/" + id, std::string()}) {
    EXPECT_EQ(Get(name).status, 404) << name;
  }
  EXPECT_EQ(Get(role + "/" + id).status, 200);
  EXPECT_EQ(Get(role + "/" + std::string(64, '0')).status, 404) << "a digest never uploaded";
}

}  // namespace
