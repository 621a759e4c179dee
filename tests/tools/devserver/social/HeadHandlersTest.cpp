// The photo route and the head answers on the veteran's stored role: an upload needs the account's login and is
// stored under its digest whatever its name, only PNG and JPEG pass, a role keeps a bounded number, and the game
// connection registers only the role's own upload; unlocks are paid the row's way, and a refusal changes nothing.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Engine/image/Image.h"
#include "GameProto/net/Head.h"
#include "GameProto/net/Title.h"
#include "devserver/frame/GameService.h"
#include "devserver/store/AccountStore.h"
#include "devserver/web/PhotoService.h"
#include "tools/devserver/HandlerFixture.h"

namespace {

using devserver::PhotoService;

std::string PngOf(int w, int h) {
  const auto bytes = std::get<std::vector<uint8_t>>(engine::EncodePng(engine::Texture(w, h)));
  return {bytes.begin(), bytes.end()};
}

const std::string kPng = PngOf(6, 4);

std::string Form(const std::string& fileName, const std::string& bytes, const std::string& field = "upload_img",
                 const std::string& type = "image/png") {
  return "--b0undary\r\nContent-Disposition: form-data; name=\"" + field + "\"; filename=\"" + fileName +
         "\"\r\nContent-Type: " + type + "\r\n\r\n" + bytes + "\r\n--b0undary--\r\n";
}

// The size fields of a PNG's header set to w x h.
std::string Claiming(std::string png, uint32_t w, uint32_t h) {
  for (int i = 0; i < 4; ++i) {
    png[16 + static_cast<size_t>(i)] = static_cast<char>(w >> (24 - 8 * i));
    png[20 + static_cast<size_t>(i)] = static_cast<char>(h >> (24 - 8 * i));
  }
  return png;
}

// The file an upload's answer names.
std::string FileOf(const devserver::Response& answer) {
  return answer.body.substr(answer.body.find("\"file\":\"") + 8, 32);
}

// The veteran's stored role and a photo service over a data folder of the test's own.
class PhotoServiceTest : public devserver::testing::HandlerTest {
 protected:
  PhotoServiceTest() {
    Change([](devserver::StoredRole& role) { devserver::GiveDefaultHeads(role); });
    key_ = accounts_.Authenticate("veteran", "veteran")->loginKey;
  }
  ~PhotoServiceTest() override {
    photos_.reset();
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }
  devserver::Response Upload(const std::string& body, const std::string& key, const std::string& uin,
                             const std::string& world = "1") const {
    devserver::Request request;
    request.method = "POST";
    request.path = PhotoService::kUploadRoute;
    request.query = {{"uin", uin}, {"worldid", world}, {"loginkey", key}};
    request.body = body;
    return photos_->Upload(request);
  }
  devserver::Response Upload(const std::string& body) const { return Upload(body, key_, std::to_string(uin_)); }
  static devserver::Response Get(const std::string& file) {
    devserver::Request get;
    get.path = std::string(PhotoService::kImageRoute) + "123/45/" + file;
    return PhotoService::Image(get);
  }
  // The pictures kept in the role's folder.
  size_t FilesOfRole() const {
    size_t count = 0;
    std::error_code error;
    for ([[maybe_unused]] const auto& entry :
         std::filesystem::directory_iterator(PhotoService::FolderOf(Role().roleId), error))
      ++count;
    return count;
  }

  std::filesystem::path folder_ =
      std::filesystem::temp_directory_path() / ("lumo-photos-" + std::to_string(::getpid()));
  std::unique_ptr<PhotoService> photos_ = std::make_unique<PhotoService>(accounts_, folder_);
  std::string key_;
};

TEST_F(PhotoServiceTest, AnUploadIsStoredUnderItsDigestWhateverItsName) {
  const devserver::Response answer = Upload(Form("../x.png", kPng));
  ASSERT_EQ(answer.status, 200);
  const auto file = FileOf(answer);
  EXPECT_EQ(answer.body, "{\"data\":{\"file\":\"" + file + "\"},\"ret\":0}");
  EXPECT_EQ(file.find_first_not_of("0123456789abcdef"), std::string::npos);
  EXPECT_LE(file.size(), 59u);
  EXPECT_TRUE(PhotoService::IsStored(Role().roleId, file));
  EXPECT_FALSE(PhotoService::IsStored(Role().roleId + 1, file)) << "another role uploaded nothing";
  EXPECT_FALSE(PhotoService::IsStored(Role().roleId, "../x.png"));
  EXPECT_EQ(Upload(Form("other-name.png", kPng)).body, answer.body) << "the same bytes, the same name";

  const devserver::Response image = Get(file);
  EXPECT_EQ(image.contentType, "image/png");
  EXPECT_EQ(image.body, kPng);
}

// An upload is taken only with the login key of the account of a role on the world it names.
TEST_F(PhotoServiceTest, AnUploadWithoutTheAccountsLoginIsRefusedAndKeepsNothing) {
  const std::string uin = std::to_string(uin_);
  const std::string other = std::to_string(accounts_.Authenticate("stranger", "pw")->uin);
  struct Case {
    const char* what;
    std::string key, uin, world;
  };
  const Case cases[] = {
      {"no login at all", "", "", ""},
      {"no key", "", uin, "1"},
      {"a wrong key", key_ + "x", uin, "1"},
      {"the key of another account", key_, other, "1"},
      {"a world without a role", key_, uin, "7"},
  };
  for (const Case& c : cases) {
    const auto answer = nlohmann::json::parse(Upload(Form("a.png", kPng), c.key, c.uin, c.world).body);
    EXPECT_EQ(answer["ret"], PhotoService::kNotTheAccountsKey) << c.what;
    EXPECT_EQ(answer["msg"], "the upload does not carry the login key of a role's account") << c.what;
  }
  EXPECT_EQ(FilesOfRole(), 0u);
  std::error_code error;
  EXPECT_EQ(std::distance(std::filesystem::recursive_directory_iterator(folder_ / "photos", error), {}), 0);
}

TEST_F(PhotoServiceTest, OnlyAPictureInTheNamedFieldAndUnderTheCapIsTaken) {
  struct Case {
    std::string body;
    std::string ret;
  };
  std::string jpegNoise = "\xff\xd8\xff";
  for (uint32_t i = 0; i < 4000; ++i) jpegNoise += static_cast<char>(i * 2654435761u >> 13);
  const std::string damaged = kPng.substr(0, 40) + std::string(20, 'x') + kPng.substr(60);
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
    EXPECT_NE(Upload(c.body).body.find(c.ret), std::string::npos) << c.ret << " " << c.body.substr(0, 200);
  }
  EXPECT_EQ(PhotoService::PictureType("\xff\xd8\xff\xe0 jpeg"), "image/jpeg");
}

// Photos are files of the data folder, read when asked: they survive a restart and take no memory.
TEST_F(PhotoServiceTest, PhotosAreFilesOfTheDataFolderReadWhenAsked) {
  const std::string file = FileOf(Upload(Form("a.png", kPng)));
  const auto stored = folder_ / "photos" / std::to_string(Role().roleId) / file;
  ASSERT_TRUE(std::filesystem::exists(stored));
  photos_.reset();  // a restart
  photos_ = std::make_unique<PhotoService>(accounts_, folder_);
  EXPECT_EQ(Get(file).body, kPng);
  EXPECT_TRUE(PhotoService::IsStored(Role().roleId, file));
  std::filesystem::remove(stored);
  EXPECT_EQ(Get(file).status, 404);
  EXPECT_FALSE(PhotoService::IsStored(Role().roleId, file));
  // Its server and data folder gone, an upload is kept in the process's own folder.
  photos_.reset();
  std::filesystem::remove_all(folder_);
  photos_ = std::make_unique<PhotoService>(accounts_);
  EXPECT_TRUE(PhotoService::IsStored(Role().roleId, FileOf(Upload(Form("a.png", kPng)))));
}

// A role keeps the photos it registered, at most five, and its newest upload not registered yet; each upload
// replaces the one before it that was never registered, and a deleted photo goes from the disk.
TEST_F(PhotoServiceTest, ARoleKeepsItsPhotosAndOneUploadMoreAndADeletedOneGoes) {
  std::vector<std::string> files;
  for (int i = 0; i < 8; ++i) {
    files.push_back(FileOf(Upload(Form("a.png", kPng + std::to_string(i)))));
    Send(net::CSUploadPhotoReq{.URL = files.back()});
  }
  ASSERT_EQ(Role().heads.photos.size(), PhotoService::kMostPhotos) << "the sixth is refused as one too many";
  EXPECT_EQ(FilesOfRole(), PhotoService::kMostPhotos + 1);
  for (size_t i = 0; i < files.size(); ++i) {
    const bool kept = i < PhotoService::kMostPhotos || i + 1 == files.size();
    EXPECT_EQ(PhotoService::IsStored(Role().roleId, files[i]), kept) << i;
    EXPECT_EQ(Get(files[i]).status, kept ? 200 : 404) << i;
  }

  const devserver::StoredPhoto worn = Role().heads.photos.front();
  Send(net::CSSetHeadReq{.GID = worn.gid});
  Send(net::CSDeletePhotoReq{.GID = worn.gid});
  EXPECT_EQ(Role().heads.photos.size(), PhotoService::kMostPhotos - 1);
  EXPECT_FALSE(PhotoService::IsStored(Role().roleId, worn.file));
  EXPECT_EQ(Get(worn.file).status, 404);
  EXPECT_EQ(FilesOfRole(), PhotoService::kMostPhotos);
  Send(net::CSUploadPhotoReq{.URL = files.back()});  // the upload that waited takes the free place
  EXPECT_EQ(Role().heads.photos.size(), PhotoService::kMostPhotos);
}

// The game connection registers only a picture the role itself uploaded; deleting the worn photo puts the
// default head back.
TEST_F(PhotoServiceTest, OnlyTheRolesOwnUploadBecomesAPhotoAndDeletingTheWornOneRestoresTheDefault) {
  Send(net::CSUploadPhotoReq{.URL = "0123456789abcdef0123456789abcdef"});
  EXPECT_TRUE(Role().heads.photos.empty()) << "never uploaded";
  ASSERT_TRUE(accounts_.CreateRole(uin_, 2, "Second", 1));
  const std::string theirs = FileOf(Upload(Form("theirs.png", kPng + "1"), key_, std::to_string(uin_), "2"));
  ASSERT_EQ(theirs.size(), 32u) << "uploaded by the role of the second world";
  Send(net::CSUploadPhotoReq{.URL = theirs});
  EXPECT_TRUE(Role().heads.photos.empty()) << "another role's upload";
  const std::string file = FileOf(Upload(Form("mine.png", kPng + "2")));
  Send(net::CSUploadPhotoReq{.URL = file});
  ASSERT_EQ(Role().heads.photos.size(), 1u);
  const devserver::StoredPhoto photo = Role().heads.photos.front();
  EXPECT_EQ(photo.verified, 1);
  Send(net::CSSetHeadReq{.GID = photo.gid});
  EXPECT_EQ(Role().heads.photoGid, photo.gid);
  Send(net::CSDeletePhotoReq{.GID = photo.gid});
  EXPECT_TRUE(Role().heads.photos.empty());
  EXPECT_EQ(Role().heads.photoGid, 0u);
  EXPECT_EQ(Role().heads.headId, 1001u);
}

class HeadHandlersTest : public devserver::testing::HandlerTest {
 public:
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
  EXPECT_GT(heads.titles.at(35), 0u) << "the week's title expires";
}

TEST_F(HeadHandlersTest, UnlocksArePaidTheRowsWayAndAnOwnedRowIsRefused) {
  const uint32_t gold = Role().gold;
  const uint32_t tokens = devserver::ItemCount(Role(), 1002);
  Send(net::CSUnlockHeadFrameReq{.HeadFrameID = 11});
  EXPECT_EQ(devserver::ItemCount(Role(), 1002), tokens - 1);
  EXPECT_EQ(Role().heads.frames.count(11), 1u);
  Send(net::CSUnlockHeadFrameReq{.HeadFrameID = 11});
  EXPECT_EQ(devserver::ItemCount(Role(), 1002), tokens - 1) << "owned already: nothing paid";

  Send(net::CSUnlockHeadReq{.HeadID = 4, .Sex = 0});
  EXPECT_EQ(Role().gold, gold - 500);
  Send(net::CSSetHeadReq{.HeadID = 4, .Sex = 0});
  EXPECT_EQ(Role().heads.headId, 4u);

  Send(net::CSSetHeadFrameReq{.HeadFrameID = 12});
  EXPECT_EQ(Role().heads.frame, 10u) << "the moon frame is not owned";
  Send(net::CSUnlockChatFrameReq{.ChatFrameID = 22});
  EXPECT_EQ(Role().heads.chatFrames.count(22), 1u);  // three of the veteran's iron ore
}

TEST_F(HeadHandlersTest, AnItemTitleIsUnlockedForItsItemsThenWornAndTakenOff) {
  Send(net::CSTitleUnlockReq{.TitleID = 31});
  Send(net::CSTitleUnlockReq{.TitleID = 32});
  EXPECT_EQ(Role().heads.titles.count(32), 1u);
  Send(net::CSTitleWearReq{.TitleID = 32});
  EXPECT_EQ(Role().heads.title, 32u);
  Send(net::CSTitleUnwearReq{.TitleID = 32});
  EXPECT_EQ(Role().heads.title, 0u);
  Send(net::CSTitleWearReq{.TitleID = 33});
  EXPECT_EQ(Role().heads.title, 0u) << "not owned";
}

}  // namespace
