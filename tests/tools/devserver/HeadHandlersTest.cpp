// The photo route and the head answers on the veteran's stored role: an upload is stored under its digest
// whatever its name, only PNG and JPEG pass, and the game connection registers only an uploaded picture; unlocks
// are paid the row's way, and a refusal changes nothing.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include "Engine/image/Image.h"
#include "GameProto/net/Head.h"
#include "GameProto/net/Title.h"
#include "HandlerFixture.h"
#include "devserver/AccountStore.h"
#include "devserver/GameService.h"
#include "devserver/PhotoService.h"

namespace {

using devserver::PhotoService;

// The engine's own encoder makes the picture, so it is a whole PNG that decodes. std::get throws
// if the encoder returned anything but bytes.
std::string PngOf(int w, int h) {
  const auto bytes = std::get<std::vector<uint8_t>>(engine::EncodePng(engine::Texture(w, h)));
  return {bytes.begin(), bytes.end()};
}

const std::string kPng = PngOf(6, 4);

// A multipart body with a single part. The defaults are the field and type the service takes, so a
// test changes only what it wants refused.
std::string Form(const std::string& fileName, const std::string& bytes, const std::string& field = "upload_img",
                 const std::string& type = "image/png") {
  return "--b0undary\r\nContent-Disposition: form-data; name=\"" + field + "\"; filename=\"" + fileName +
         "\"\r\nContent-Type: " + type + "\r\n\r\n" + bytes + "\r\n--b0undary--\r\n";
}

// The size fields of a PNG's header set to w x h.
std::string Claiming(std::string png, uint32_t w, uint32_t h) {
  // PNG stores the width at byte 16 and the height at byte 20, highest byte first: 2048 is written
  // as 00 00 08 00. The pixels stay those of the small picture, so only the claim is large.
  for (int i = 0; i < 4; ++i) {
    png[16 + static_cast<size_t>(i)] = static_cast<char>(w >> (24 - 8 * i));
    png[20 + static_cast<size_t>(i)] = static_cast<char>(h >> (24 - 8 * i));
  }
  return png;
}

// Calls the route's function directly, without a server or a connection.
devserver::Response Upload(const std::string& body) {
  devserver::Request request;
  request.method = "POST";
  request.path = PhotoService::kUploadRoute;
  request.body = body;
  return PhotoService::Upload(request);
}

// The file an upload's answer names.
std::string FileOf(const devserver::Response& answer) {
  // The marker is 8 characters long and the name after it 32. Use it only on a successful answer:
  // without the marker, find returns npos and the offset wraps round to 7.
  return answer.body.substr(answer.body.find("\"file\":\"") + 8, 32);
}

TEST(PhotoServiceTest, AnUploadIsStoredUnderItsDigestWhateverItsName) {
  // The name tries to climb out of the folder; the stored name must take nothing from it.
  const devserver::Response answer = Upload(Form("../x.png", kPng));
  ASSERT_EQ(answer.status, 200);
  const auto file = FileOf(answer);
  EXPECT_EQ(answer.body, "{\"data\":{\"file\":\"" + file + "\"},\"ret\":0}");
  EXPECT_EQ(file.find_first_not_of("0123456789abcdef"), std::string::npos);
  EXPECT_LE(file.size(), 59u);
  EXPECT_TRUE(PhotoService::IsStored(file));
  EXPECT_FALSE(PhotoService::IsStored("../x.png"));
  EXPECT_EQ(Upload(Form("other-name.png", kPng)).body, answer.body) << "the same bytes, the same name";

  devserver::Request get;
  // The two path parts before the file don't choose the picture: another test fetches its file
  // under 1/2.
  get.path = std::string(PhotoService::kImageRoute) + "123/45/" + file;
  const devserver::Response image = PhotoService::Image(get);
  EXPECT_EQ(image.contentType, "image/png");
  EXPECT_EQ(image.body, kPng);
}

TEST(PhotoServiceTest, OnlyAPictureInTheNamedFieldAndUnderTheCapIsTaken) {
  struct Case {
    std::string body;
    std::string ret;
  };
  // Starts as a JPEG does and goes on with noise, so a check of the first bytes alone would let it
  // pass. The product wraps at 32 bits, which gives the same noise on every run.
  std::string jpegNoise = "\xff\xd8\xff";
  for (uint32_t i = 0; i < 4000; ++i) jpegNoise += static_cast<char>(i * 2654435761u >> 13);
  // Overwrites bytes 40 to 59 and keeps the length. The signature and the size header end at byte
  // 33, so the file still looks like a PNG until its data is read.
  const std::string damaged = kPng.substr(0, 40) + std::string(20, 'x') + kPng.substr(60);
  // The answers fall into four groups: 1 when the named field holds no file, 2 when the file or
  // its claimed size is too large, 3 when the bytes are no readable picture, 4 when the declared
  // type differs from the real one. A claim of 2048 x 2049, or 4,196,352 pixels, is already
  // refused, however small the file; a side of 0 counts as unreadable.
  const Case cases[] = {
      {Form("a.png", kPng, "other"), "\"ret\":1"},
      {"not a form", "\"ret\":1"},
      {Form("a.png", kPng + std::string(PhotoService::kMostPhotoBytes, 'x')), "\"ret\":2"},
      {Form("a.png", "plain text"), "\"ret\":3"},
      {Form("a.png", Claiming(kPng, 60000, 60000)), "\"ret\":2"},
      {Form("a.png", Claiming(kPng, 11000, 11000)), "\"ret\":2"},
      {Form("a.png", Claiming(kPng, 2048, 2049)), "\"ret\":2"},
      {Form("a.png", Claiming(kPng, 0, 0)), "\"ret\":3"},
      {Form("a.png", Claiming(kPng, 0, 4)), "\"ret\":3"},
      {Form("a.png", std::string("\x89PNG\r\n\x1a\n<html><script>x()</script></html>")), "\"ret\":3"},
      {Form("a.jpg", jpegNoise, "upload_img", "image/jpeg"), "\"ret\":3"},
      {Form("a.png", damaged), "\"ret\":3"},
      {Form("a.png", kPng, "upload_img", "text/html"), "\"ret\":4"},
      {Form("a.jpg", kPng, "upload_img", "image/jpeg"), "\"ret\":4"},
  };
  for (const Case& c : cases) {
    // Only the start of the body is printed, since one case is larger than the upload cap.
    EXPECT_NE(Upload(c.body).body.find(c.ret), std::string::npos) << c.ret << " " << c.body.substr(0, 200);
  }
  // PictureType goes by the leading bytes only, so it names a type even for text that Upload would
  // refuse.
  EXPECT_EQ(PhotoService::PictureType("\xff\xd8\xff\xe0 jpeg"), "image/jpeg");
}

// Photos are files of the data folder, read when asked: they survive a restart and take no memory.
TEST(PhotoServiceTest, PhotosAreFilesOfTheDataFolderReadWhenAsked) {
  const auto folder = std::filesystem::temp_directory_path() / ("lumo-photos-" + std::to_string(::getpid()));
  std::string file;
  {
    // Upload, Image and IsStored are static, yet they use this folder while the object lives. The
    // variable looks idle, but without it the picture would not land here.
    PhotoService photos(folder);
    file = FileOf(Upload(Form("a.png", kPng)));
    ASSERT_TRUE(std::filesystem::exists(folder / "photos" / file));
  }
  devserver::Request get;
  get.path = std::string(PhotoService::kImageRoute) + "1/2/" + file;
  {
    PhotoService restarted(folder);
    EXPECT_EQ(PhotoService::Image(get).body, kPng);
    EXPECT_TRUE(PhotoService::IsStored(file));
    // The picture was served just before, so a 404 after the file is removed shows that no copy is
    // held in memory.
    std::filesystem::remove(folder / "photos" / file);
    EXPECT_EQ(PhotoService::Image(get).status, 404);
    EXPECT_FALSE(PhotoService::IsStored(file));
  }
  // Its server and data folder gone, an upload is kept in the process's own folder.
  std::filesystem::remove_all(folder);
  EXPECT_TRUE(PhotoService::IsStored(FileOf(Upload(Form("a.png", kPng)))));
}

class HeadHandlersTest : public devserver::testing::HandlerTest {
 public:
  // The defaults are given through Change, so they are in the store before the first request reads
  // the role.
  HeadHandlersTest() {
    Change([](devserver::StoredRole& role) { devserver::GiveDefaultHeads(role); });
  }
};

TEST_F(HeadHandlersTest, ANewRoleWearsTheFreeDefaultsAndTwoTitles) {
  const devserver::StoredHeads heads = Role().heads;
  EXPECT_EQ(heads.headId, 1001u);  // the veteran is a swordsman
  EXPECT_EQ(heads.frame, 10u);
  EXPECT_EQ(heads.chatFrame, 20u);
  EXPECT_EQ(heads.titles.count(31), 1u);
  // Titles map to the time they expire; at throws if the role lacks the title.
  EXPECT_GT(heads.titles.at(35), 0u) << "the week's title expires";
}

TEST_F(HeadHandlersTest, UnlocksArePaidTheRowsWayAndAnOwnedRowIsRefused) {
  // Both amounts are read before any purchase, so the later checks measure all that was spent
  // since.
  const uint32_t gold = Role().gold;
  const uint32_t tokens = devserver::ItemCount(Role(), 1002);
  Send(net::CSUnlockHeadFrameReq{.HeadFrameID = 11});
  EXPECT_EQ(devserver::ItemCount(Role(), 1002), tokens - 1);
  EXPECT_EQ(Role().heads.frames.count(11), 1u);
  Send(net::CSUnlockHeadFrameReq{.HeadFrameID = 11});
  EXPECT_EQ(devserver::ItemCount(Role(), 1002), tokens - 1) << "owned already: nothing paid";

  Send(net::CSUnlockHeadReq{.HeadID = 4, .Sex = 0});
  // The frame was bought in between, so a difference of exactly 500 also shows that it cost an
  // item and no gold.
  EXPECT_EQ(Role().gold, gold - 500);
  Send(net::CSSetHeadReq{.HeadID = 4, .Sex = 0});
  EXPECT_EQ(Role().heads.headId, 4u);

  Send(net::CSSetHeadFrameReq{.HeadFrameID = 12});
  EXPECT_EQ(Role().heads.frame, 10u) << "the moon frame is not owned";
  Send(net::CSUnlockChatFrameReq{.ChatFrameID = 22});
  EXPECT_EQ(Role().heads.chatFrames.count(22), 1u);  // three of the veteran's iron ore
}

TEST_F(HeadHandlersTest, OnlyAnUploadedPictureBecomesAPhotoAndDeletingTheWornOneRestoresTheDefault) {
  // Has the form of a stored name, 32 hex digits, so it is refused for not being uploaded and not
  // for its shape.
  Send(net::CSUploadPhotoReq{.URL = "0123456789abcdef0123456789abcdef"});
  EXPECT_TRUE(Role().heads.photos.empty()) << "never uploaded";
  // The extra byte after the picture's end changes the digest but not the picture, so this file's
  // name differs from that of the plain kPng other tests upload.
  const std::string answer = Upload(Form("mine.png", kPng + "2")).body;
  const std::string file = answer.substr(answer.find("\"file\":\"") + 8, 32);
  Send(net::CSUploadPhotoReq{.URL = file});
  ASSERT_EQ(Role().heads.photos.size(), 1u);
  const devserver::StoredPhoto photo = Role().heads.photos.front();
  EXPECT_EQ(photo.verified, 1);
  // A photo is worn by its GID, while the built-in heads are worn by HeadID.
  Send(net::CSSetHeadReq{.GID = photo.gid});
  EXPECT_EQ(Role().heads.photoGid, photo.gid);
  Send(net::CSDeletePhotoReq{.GID = photo.gid});
  EXPECT_TRUE(Role().heads.photos.empty());
  // Deleting the worn photo has to clear the reference too, or the role would go on wearing a
  // picture it no longer has.
  EXPECT_EQ(Role().heads.photoGid, 0u);
  EXPECT_EQ(Role().heads.headId, 1001u);
}

TEST_F(HeadHandlersTest, AnItemTitleIsUnlockedForItsItemsThenWornAndTakenOff) {
  // The role holds title 31 from the start; the checks below follow 32, which it has to unlock.
  Send(net::CSTitleUnlockReq{.TitleID = 31});
  Send(net::CSTitleUnlockReq{.TitleID = 32});
  EXPECT_EQ(Role().heads.titles.count(32), 1u);
  Send(net::CSTitleWearReq{.TitleID = 32});
  EXPECT_EQ(Role().heads.title, 32u);
  Send(net::CSTitleUnwearReq{.TitleID = 32});
  EXPECT_EQ(Role().heads.title, 0u);
  // The title was taken off just before, so a value still at 0 shows that the refused request set
  // nothing.
  Send(net::CSTitleWearReq{.TitleID = 33});
  EXPECT_EQ(Role().heads.title, 0u) << "not owned";
}

}  // namespace
