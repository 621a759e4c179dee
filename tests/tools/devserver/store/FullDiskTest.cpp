// On a full disk the server answers every request, and what it could not keep is answered as refused, with a text
// the client shows: the console's clock move and its role changes, an ordinary role change, a photo and a voice
// clip. A heartbeat is answered all the while. A restart finds nothing of what was refused, and nothing left half
// written.

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Engine/image/Image.h"
#include "GameProto/net/Account.h"
#include "GameProto/net/Heartbeat.h"
#include "GameProto/net/Tour.h"
#include "devserver/frame/GameService.h"
#include "devserver/frame/ServerClock.h"
#include "devserver/store/AccountStore.h"
#include "devserver/store/DiskWrites.h"
#include "devserver/web/PhotoService.h"
#include "devserver/web/VoiceClipService.h"
#include "tools/devserver/RecordingConnection.h"

namespace {

namespace fs = std::filesystem;
using devserver::AccountStore;
using devserver::FullDiskForTests;
using devserver::GameService;
using devserver::StoredRole;
using devserver::testing::RecordingConnection;
using json = nlohmann::json;

constexpr const char* kNoSpace = "No space left on device";

// A game service over the data folder's store, and a connection that plays the veteran's role, each request's
// handler run on the caller's thread.
struct ServerOnTheFolder {
  explicit ServerOnTheFolder(const fs::path& folder) : accounts(folder, "veteran") {
    service.SetGmAllowed(true);
    const devserver::Session session = *accounts.Authenticate(AccountStore::kVeteran, "veteran");
    connection->uin = session.uin;
    connection->worldId = 1;
    connection->roleId = Role().roleId;
    service.LoadRoleStates(Role());
    Send(net::CSGMReq{.input = "seetime"});  // the role's kept states reach the store with its first request
  }
  StoredRole Role() const { return *accounts.RoleOf(connection->uin, 1); }
  template <class Req>
  void Send(Req req) {
    connection->Clear();
    const net::CSPkg pkg = net::BuildCSMsg(std::move(req), 7);
    devserver::GameContext context{*connection, accounts, pkg};
    service.HandlerOf(Req::kCmd)(context);
  }
  // The console's answers to the line.
  std::vector<std::string> Console(const std::string& line) {
    Send(net::CSGMReq{.input = line});
    std::vector<std::string> answers;
    for (const net::CSGMRes& res : connection->Received<net::CSGMRes>()) answers.push_back(res.msg);
    return answers;
  }
  std::vector<std::string> LogLines() {
    std::lock_guard lock(logMutex);
    return log;
  }

  AccountStore accounts;
  std::mutex logMutex;
  std::vector<std::string> log;
  GameService service{accounts, std::string(16, 'k'), [this](const std::string& line) {
                        std::lock_guard lock(logMutex);
                        log.push_back(line);
                      }};
  std::shared_ptr<RecordingConnection> connection = std::make_shared<RecordingConnection>(service);
};

class FullDiskTest : public ::testing::Test {
 protected:
  ~FullDiskTest() override {
    server_.reset();
    clock_.reset();
    devserver::SetClockOffset(0);
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
  }
  // A start anew over the data folder: the clock and the store read back from it.
  void Restart() {
    server_.reset();
    clock_.reset();
    devserver::SetClockOffset(-123);  // what the process held is gone with it
    clock_ = std::make_unique<devserver::KeptClock>(folder_);
    server_ = std::make_unique<ServerOnTheFolder>(folder_);
  }
  // Runs `act` with the disk full, the store's complaints kept off the test's output.
  template <class Act>
  void OnAFullDisk(Act act) {
    FullDiskForTests full;
    ::testing::internal::CaptureStderr();
    act();
    ::testing::internal::GetCapturedStderr();
  }
  std::vector<std::string> FilesUnder(const fs::path& folder) const {
    std::vector<std::string> files;
    std::error_code error;
    for (const auto& entry : fs::recursive_directory_iterator(folder, error)) {
      if (entry.is_regular_file()) files.push_back(entry.path().filename().string());
    }
    return files;
  }

  fs::path folder_ = fs::temp_directory_path() / ("lumo-full-disk-" + std::to_string(::getpid()));
  std::unique_ptr<devserver::KeptClock> clock_ = std::make_unique<devserver::KeptClock>(folder_);
  std::unique_ptr<ServerOnTheFolder> server_ = std::make_unique<ServerOnTheFolder>(folder_);
};

TEST_F(FullDiskTest, AClockMoveThatCannotBeKeptIsRefusedAndTheClockStays) {
  const int64_t offset = devserver::ClockOffset();
  for (const std::string line : {"nexthour", "settime", "settime 2031-05-06 07:08:09"}) {
    std::vector<std::string> answers;
    OnAFullDisk([&] { answers = server_->Console(line); });
    ASSERT_EQ(answers.size(), 1u) << line;
    EXPECT_TRUE(answers[0].starts_with("not kept: the server could not keep its clock (")) << answers[0];
    EXPECT_NE(answers[0].find(kNoSpace), std::string::npos) << answers[0];
    EXPECT_EQ(devserver::ClockOffset(), offset) << line;
    EXPECT_TRUE(server_->connection->Received<net::CSNotifySvrTime>().empty()) << "no client is told of it";
  }
  for (const std::string& file : FilesUnder(folder_)) EXPECT_FALSE(file.ends_with(".tmp")) << file;
  Restart();
  EXPECT_EQ(devserver::ClockOffset(), offset);
  // With room on the disk the move is made and kept.
  EXPECT_EQ(server_->Console("nexthour").at(0).substr(0, 13), "server time: ");
  Restart();
  EXPECT_EQ(devserver::ClockOffset(), offset + 3600);
}

// Every console line is answered once; one that changes the role says it was not kept, and a restart finds the
// role as it was.
TEST_F(FullDiskTest, EveryConsoleLineIsAnsweredAndARoleChangeIsRefusedAsNotKept) {
  const StoredRole role = server_->Role();
  const std::string notKept = "not kept: The server could not keep this change, so nothing of it was made.";
  struct Line {
    const char* line;
    bool changes;
  };
  const Line lines[] = {{"addg 1000", true},   {"addd 10", true},         {"additem 1001 3", true}, {"clearbag", true},
                        {"addexp 500", true},  {"addmoney 8 5", true},    {"unlockalllevel", true}, {"seetime", false},
                        {"nosuchword", false}, {"addg notanumber", false}};
  for (const Line& l : lines) {
    std::vector<std::string> answers;
    OnAFullDisk([&] { answers = server_->Console(l.line); });
    ASSERT_EQ(answers.size(), 1u) << l.line;
    EXPECT_EQ(answers[0] == notKept, l.changes) << l.line << ": " << answers[0];
    EXPECT_TRUE(!l.changes || server_->connection->Received<net::CSNotifyRoleDataDirty>().empty()) << l.line;
  }
  for (const std::string& line : server_->LogLines()) EXPECT_EQ(line.find("no reply"), std::string::npos) << line;
  EXPECT_EQ(server_->Role().gold, role.gold);
  Restart();
  EXPECT_EQ(server_->Role().gold, role.gold);
  EXPECT_EQ(server_->Role().items.size(), role.items.size());
  EXPECT_EQ(server_->Role().exp, role.exp);
  EXPECT_EQ(server_->Console("addg 1000").at(0), "addg ok: " + std::to_string(role.gold + 1000));
}

TEST_F(FullDiskTest, AnOrdinaryRoleChangeIsRefusedAsNotKeptAndARestartFindsNothingOfIt) {
  const std::string sign = server_->Role().sign;
  OnAFullDisk([&] { server_->Send(net::CSSetPersonalSignReq{.Sign = "lost on a full disk"}); });
  const auto answers = server_->connection->Received<net::CSSetPersonalSignRes>();
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0].Result.Ret, devserver::kResultNotKept);
  EXPECT_TRUE(server_->connection->Received<net::CSNotifyRoleDataDirty>().empty());
  Restart();
  EXPECT_EQ(server_->Role().sign, sign);
}

// The heartbeat's echo tells of the connection: it is answered on a full disk, and the tour hour it would push,
// which the disk cannot keep, is pushed once the disk has room.
TEST_F(FullDiskTest, AHeartbeatIsAnsweredAndTheTourItCouldNotKeepComesLater) {
  server_->Send(net::CSHeatBeatReq{.HeatEchoTime = 1});
  devserver::SetClockOffset(devserver::ClockOffset() + 3 * 3600);  // the tour has earned hours to push
  OnAFullDisk([&] { server_->Send(net::CSHeatBeatReq{.HeatEchoTime = 42}); });
  const auto echoes = server_->connection->Received<net::CSHeatBeatRes>();
  ASSERT_EQ(echoes.size(), 1u);
  EXPECT_EQ(echoes[0].HeatEchoTime, 42u);
  EXPECT_TRUE(server_->connection->Received<net::CSNotifyTourData>().empty());
  for (const std::string& line : server_->LogLines()) EXPECT_EQ(line.find("no reply"), std::string::npos) << line;
  server_->Send(net::CSHeatBeatReq{.HeatEchoTime = 43});
  EXPECT_EQ(server_->connection->Received<net::CSHeatBeatRes>().size(), 1u);
  EXPECT_EQ(server_->connection->Received<net::CSNotifyTourData>().size(), 1u);
}

// A photo and a voice clip that cannot be written are refused with the reason, and leave no file behind.
TEST_F(FullDiskTest, APhotoOrAVoiceClipThatCannotBeWrittenIsRefusedAndLeavesNoFile) {
  const devserver::Session session = *server_->accounts.Authenticate(AccountStore::kVeteran, "veteran");
  const std::map<std::string, std::string> login{
      {"uin", std::to_string(session.uin)}, {"worldid", "1"}, {"loginkey", session.loginKey}};
  devserver::PhotoService photos(server_->accounts, folder_);
  const auto png = std::get<std::vector<uint8_t>>(engine::EncodePng(engine::Texture(6, 4)));
  devserver::Request photo;
  photo.method = "POST";
  photo.query = login;
  photo.body =
      "--b\r\nContent-Disposition: form-data; name=\"upload_img\"; filename=\"a.png\"\r\nContent-Type: "
      "image/png\r\n\r\n" +
      std::string(png.begin(), png.end()) + "\r\n--b--\r\n";
  devserver::VoiceClipService clips(server_->accounts, folder_);
  devserver::Request clip;
  clip.method = "POST";
  clip.query = login;
  clip.body = "RIFF" + std::string(4, '\0') + "WAVEfmt " + std::string("\x10\0\0\0\x01\0\x01\0\x80\x3e\0\0", 12) +
              std::string("\0\x7d\0\0\x02\0\x10\0", 8) + "data" + std::string(4, '\0') + std::string(3200, '\x05');
  json photoAnswer;
  json clipAnswer;
  OnAFullDisk([&] {
    photoAnswer = json::parse(photos.Upload(photo).body);
    clipAnswer = json::parse(clips.Upload(clip).body);
  });
  EXPECT_EQ(photoAnswer["ret"], devserver::PhotoService::kNotStored);
  EXPECT_EQ(photoAnswer["msg"], std::string("the picture could not be stored: ") + kNoSpace);
  EXPECT_EQ(clipAnswer["ret"], devserver::VoiceClipService::kNotStored);
  EXPECT_EQ(clipAnswer["msg"], std::string("the clip could not be stored: ") + kNoSpace);
  EXPECT_TRUE(FilesUnder(folder_ / "photos").empty());
  EXPECT_TRUE(FilesUnder(folder_ / "voice").empty());
  // With room they are kept.
  EXPECT_EQ(json::parse(photos.Upload(photo).body)["ret"], 0);
  EXPECT_EQ(json::parse(clips.Upload(clip).body)["ret"], 0);
  EXPECT_EQ(FilesUnder(folder_ / "photos").size(), 1u);
  EXPECT_EQ(FilesUnder(folder_ / "voice").size(), 1u);
}

}  // namespace
