/*
 * Checks what the game needs before its own content is available: start-up pictures, the web
 * configuration and the mini-game facade. Pictures and configuration come from a temporary
 * streaming folder or, once a mini-game host is registered, from the development server and the
 * host's text. Downloads and coroutines advance only while the world is stepped, so those tests
 * step until a condition holds. The facade tests at the end need neither folder nor server and
 * register their own host or none.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "Engine/EngineTest.h"
#include "Engine/image/Image.h"
#include "Engine/net/Poll.h"
#include "Engine/tasks/TaskHost.h"
#include "Engine/ui/Image.h"
#include "GameLogic/framework/boot/BaseConfigInfo.h"
#include "GameLogic/framework/boot/ReleaseUtil.h"
#include "GameLogic/framework/platform/MiniGameLib.h"
#include "GameLogic/framework/platform/WebGLPrepare.h"
#include "GameLogic/framework/platform/ZPlatform.h"
#include "GameLogic/framework/resources/ResourcesImp.h"
#include "GameLogic/framework/resources/ZResources.h"
#include "devserver/start/DevServer.h"

namespace LumoGame {
namespace {

namespace fs = std::filesystem;

class MiniGameHost : public IMiniGameLib {
 public:
  bool IsMiniGame() override { return true; }
  std::string GetConfigText() override { return config; }
  std::string config;
};

// Creates the parent folders and replaces an existing file. The stream is a temporary that closes
// at the end of the statement, so the file is complete when the next line reads it.
void WriteFile(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

std::string Png(int width, int height) {
  auto png = engine::EncodePng(engine::Texture(width, height));
  // std::get throws if encoding gave its other alternative, so a failed picture stops the test at
  // once.
  const auto& bytes = std::get<std::vector<uint8_t>>(png);
  return std::string(bytes.begin(), bytes.end());
}

// The start-up pictures and the web edition's configuration, over the development server on loopback.
class WebStartupTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    folder = fs::temp_directory_path() / ("lumo-webstart-" + std::to_string(::getpid()));
    // Clears what an earlier run with the same process id may have left.
    fs::remove_all(folder);
    // The sizes tell the pictures apart later: a width of 4 means the published logo, a width of 3
    // the streamed start picture.
    WriteFile(folder / "publish" / "logo.png", Png(4, 2));
    WriteFile(folder / "streaming" / "start.png", Png(3, 3));
    WriteFile(folder / "streaming" / "broken.png", "not a picture");
    WriteFile(folder / "streaming" / "Config.bytes", R"({"platform_name": "guanwang"})");
    devserver::DevServerOptions options;
    options.publishFolder = folder / "publish";
    server = std::make_unique<devserver::DevServer>(options, [](const std::string&) {});
    server->Http().Start();
    net = std::make_unique<engine::net::NetPump>(world);
    savedStreaming = ReleaseUtil::GetStreamingAssetsDir();
    // One setter gets the folder with a closing slash, the other without.
    ReleaseUtil::SetStreamingAssetsDir((folder / "streaming").string() + "/");
    StreamingAssets::SetPath((folder / "streaming").string());
    ZResources::RegistImp(std::make_shared<ResourcesImp>());
  }
  void TearDown() override {
    MiniGameLib::RegistImp(nullptr);
    ZResources::RegistImp(nullptr);
    ZPlatform::RegistImp(nullptr);
    ReleaseUtil::SetStreamingAssetsDir(savedStreaming);
    // The network pump goes before the server, and the folder is removed last, when the server no
    // longer uses it.
    net.reset();
    server.reset();
    fs::remove_all(folder);
  }
  engine::ui::Image& NewImage(const std::string& name) {
    return world.CreateNode(name).AddComponent<engine::ui::Image>();
  }
  // There is no time limit, so the condition must be one that will come true. The short sleep
  // gives the server time to work between frames.
  void StepUntil(const std::function<bool()>& done) {
    while (!done()) {
      world.Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
  // Files of the publish folder are served below /content/, so "logo.png" there is fetched as
  // /content/logo.png.
  std::string Url(const std::string& file) const { return server->Http().BaseUrl() + "/content/" + file; }

  fs::path folder;
  std::string savedStreaming;
  std::unique_ptr<devserver::DevServer> server;
  std::unique_ptr<engine::net::NetPump> net;
};

TEST_F(WebStartupTest, StreamPicturesAreDecodedOnceAndAFailedNameIsNeverReadAgain) {
  engine::ui::Image& image = NewImage("start");
  EXPECT_TRUE(UIReleaseTextureHelper::SetReleaseLogo(&image, "start", true));
  ASSERT_TRUE(image.GetSprite());
  EXPECT_EQ(image.GetSprite()->texture->Width(), 3);
  EXPECT_EQ(image.GetSprite()->pivot.x, 0.5f);
  EXPECT_FALSE(UIReleaseTextureHelper::SetReleaseLogo(&image, "broken", false));
  EXPECT_FALSE(UIReleaseTextureHelper::SetReleaseLogo(&image, "missing", false));
  // The file now exists and is a proper picture, yet the name still fails: the earlier miss is
  // remembered by name. A picture has to be in place before it is first asked for.
  WriteFile(folder / "streaming" / "missing.png", Png(1, 1));
  EXPECT_FALSE(UIReleaseTextureHelper::SetReleaseLogo(&image, "missing", false));
  // The picture is already decoded, so the answer is true even with no image to put it on.
  EXPECT_TRUE(UIReleaseTextureHelper::SetReleaseLogo(nullptr, "start", false));
}

TEST_F(WebStartupTest, MiniGamePicturesDownloadAndACancelledImageStaysOut) {
  // Being a mini-game switches the source from the streaming folder to the registered addresses.
  MiniGameLib::RegistImp(std::make_shared<MiniGameHost>());
  UIReleaseTextureHelper::AddTextureUrl("logo", Url("logo.png"));
  UIReleaseTextureHelper::AddTextureUrl("logo", Url("other.png"));  // the first address wins
  engine::ui::Image& shown = NewImage("shown");
  engine::ui::Image& closed = NewImage("closed");
  EXPECT_TRUE(UIReleaseTextureHelper::SetReleaseLogo(&shown, "logo", true));
  EXPECT_TRUE(UIReleaseTextureHelper::SetReleaseLogo(&closed, "logo", true));
  // An image waiting for its download is disabled, and is enabled again once its sprite is set.
  EXPECT_FALSE(shown.Enabled());
  // Cancelled while the download is still under way. The picture is loaded for the other image all
  // the same, but this one must not receive it.
  UIReleaseTextureHelper::CancelSetTexture(&closed);
  StepUntil([&] { return ReleaseSpriteLoader::Instance()->Cached("logo") != nullptr; });
  ASSERT_TRUE(shown.GetSprite());
  EXPECT_TRUE(shown.Enabled());
  EXPECT_EQ(shown.GetSprite()->texture->Width(), 4);
  EXPECT_FALSE(closed.GetSprite());
  // With no address registered the request is refused at once.
  EXPECT_FALSE(UIReleaseTextureHelper::SetReleaseLogo(&closed, "loading", true));  // no address
}

TEST_F(WebStartupTest, TheConfigurationComesFromTheFolderOrTheHost) {
  ZPlatform::RegistImp(std::make_shared<EnginePlatformImp>());
  WebGLPrepare* prepare = WebGLPrepare::Instance();
  auto run = [&] {
    bool done = false;
    // The coroutine takes its pointers as parameters, which are copied into its frame, instead of
    // capturing them in a lambda that might be gone when it resumes. The flag it points to stays
    // alive because run waits for it.
    auto task = [](WebGLPrepare* p, bool* flag) -> engine::Task {
      co_await p->StartPrepare();
      *flag = true;
    };
    prepare->GetNode().GetOrAddComponent<engine::TaskHost>().StartTask("prepare", task(prepare, &done));
    StepUntil([&] { return done; });
  };
  run();
  // The error is dereferenced only if the expectation fails, which is when there is one.
  EXPECT_FALSE(prepare->error()) << *prepare->error();
  auto host = std::make_shared<MiniGameHost>();
  // The streaming folder still holds a good configuration, so the parse error proves that the
  // host's text was used instead.
  host->config = "{ not json";
  MiniGameLib::RegistImp(host);
  run();
  ASSERT_TRUE(prepare->error());
  EXPECT_TRUE(prepare->error()->starts_with("parse config.bytes failed: "));
}

}  // namespace
}  // namespace LumoGame

namespace LumoGame {
namespace {

TEST(MiniGameLibTest, WithoutAHostEverythingAnswersItsDefault) {
  MiniGameLib::RegistImp(nullptr);
  EXPECT_FALSE(MiniGameLib::IsMiniGame() || MiniGameLib::IsIosPlatform() || MiniGameLib::IsAndroidPlatform());
  // Joined, the three texts are empty only if each of them is.
  EXPECT_EQ(MiniGameLib::GetConfigText() + MiniGameLib::GetWXVersion() + MiniGameLib::GetStorageSync("k"), "");
  EXPECT_EQ(MiniGameLib::GetIntStorageSync("k") + MiniGameLib::GetAxisHorizontal(), 0);
  EXPECT_EQ(MiniGameLib::GetWXMenuButtonBoundingClientRect(), 0);
  bool called = false;
  MiniGameLib::GetUserInfo([&](const std::string&, const std::string&) { called = true; });
  // Without a host the callback is dropped, not called with empty values, so a caller must not
  // rely on an answer.
  EXPECT_FALSE(called);
}

TEST(MiniGameLibTest, ThePlatformTextIsComparedExactly) {
  struct Host : IMiniGameLib {
    std::string GetPlatform() override { return platform; }
    std::string platform;
  };
  auto host = std::make_shared<Host>();
  MiniGameLib::RegistImp(host);
  host->platform = "iOS";
  // The comparison minds the case: "iOS" is not taken for "ios".
  EXPECT_FALSE(MiniGameLib::IsIosPlatform());
  host->platform = "ios";
  EXPECT_TRUE(MiniGameLib::IsIosPlatform());
  MiniGameLib::RegistImp(nullptr);
}

// The first query sets the server id and leaves the role as it was, and a null query changes
// nothing. The inviter's type is read from the key "type", without the prefix that "inviter_svrid"
// has, so "5" replaces "2".
TEST(MiniGameLibTest, AShareQueryOverwritesOnlyTheKeysItHas) {
  MiniGameShareInfo::m_inviter_roleid = "role";
  MiniGameShareInfo::m_inviter_type = "2";
  const std::map<std::string, std::string> query{{"inviter_svrid", "12"}};
  MiniGameLib::OnShowShareResult(&query);
  MiniGameLib::OnShowShareResult(nullptr);
  EXPECT_EQ(MiniGameShareInfo::m_inviter_svrid, "12");
  EXPECT_EQ(MiniGameShareInfo::m_inviter_roleid, "role");
  const std::map<std::string, std::string> typed{{"type", "5"}};
  MiniGameLib::OnShowShareResult(&typed);
  EXPECT_EQ(MiniGameShareInfo::m_inviter_type, "5");
}

}  // namespace
}  // namespace LumoGame
