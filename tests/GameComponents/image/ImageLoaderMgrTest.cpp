/*
 * Checks the image loader against a local HTTP server: queueing, the memory cache, the cache
 * files, failures, limits and the turning of names into addresses. A request looks in memory, then
 * in the cache file, and only then downloads; cached images are delivered inside the call,
 * downloads while the network is polled. The fixture gives each test its own data folder, a server
 * with two pictures and a receiver that records every delivered sprite. Tests tell pictures apart
 * by their size and count server hits to prove where an image came from.
 */
#include "GameComponents/image/ImageLoaderMgr.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include "Engine/EngineTest.h"
#include "Engine/image/Image.h"
#include "Engine/net/Poll.h"
#include "Engine/platform/Platform.h"
#include "ImageServer.h"

namespace LumoGame {
namespace {

namespace fs = std::filesystem;

// Makes the same bytes for the same size, which lets tests compare cache files with a fresh Png(3,
// 2). Colour values wrap at 256: pixel 7 has red 7 * 37 = 259, stored as 3. The std::get throws if
// encoding returned something other than bytes.
std::string Png(int width, int height) {
  std::vector<engine::Color32> pixels;
  for (int i = 0; i < width * height; ++i) {
    pixels.push_back(engine::Color32{uint8_t(i * 37), uint8_t(i * 11), uint8_t(i * 5), 255});
  }
  auto bytes = std::get<std::vector<uint8_t>>(engine::EncodePng(engine::Texture(width, height, pixels)));
  return std::string(bytes.begin(), bytes.end());
}

// A file that cannot be opened reads as an empty string.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Tracked, so a callback bound to it can tell when it has died.
struct Receiver : lumo::Tracked {
  void OnImage(const engine::SpritePtr& sprite) { sprites.push_back(sprite); }
  std::vector<engine::SpritePtr> sprites;
};

class ImageLoaderMgrTest : public ::testing::Test {
 protected:
  // The process id and test name keep tests that run side by side out of each other's folder. The
  // folder is set before the loader is created, so the loader works inside it from the start.
  ImageLoaderMgrTest() {
    folder = fs::temp_directory_path() / ("lumo-images-" + std::to_string(::getpid()) + "-" +
                                          ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Process ids are reused, so files from an earlier run may still lie here and would count as
    // cached images.
    fs::remove_all(folder);
    engine::platform::SetDataFolder(folder);
    loader = std::make_unique<ImageLoaderMgr>();
    server.Route("/a.png", 200, Png(3, 2));
    server.Route("/b.png", 200, Png(5, 4));
  }
  ~ImageLoaderMgrTest() override {
    engine::platform::ResetDataFolder();
    fs::remove_all(folder);
  }

  // The final true marks the path as a complete address; with false it goes through the path
  // converter.
  ImageShellPtr Request(const std::string& path) {
    return loader->AddImagePath(server.Url(path), ImageLoaded(&receiver, &Receiver::OnImage), true);
  }

  // Polls the engine's network until the loader is idle.
  void Settle() {
    // The wait has no limit of its own: a test that uses a hanging path must set a download limit
    // first.
    while (loader->IsBusy()) {
      engine::net::Poll();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_FALSE(loader->IsBusy());
  }

  // Members are destroyed in reverse order: the receiver, then the loader, and only then the
  // server it downloads from.
  engine::testing::LogCapture log;
  fs::path folder;
  testing::ImageServer server;
  std::unique_ptr<ImageLoaderMgr> loader;
  Receiver receiver;
};

TEST_F(ImageLoaderMgrTest, DownloadsOnceThenServesFromMemoryAndFromTheCacheFile) {
  Request("/a.png");
  Request("/a.png");  // queued behind the first: served from memory once it has loaded
  Settle();
  ASSERT_EQ(receiver.sprites.size(), 2u);
  EXPECT_EQ(receiver.sprites[0], receiver.sprites[1]);
  EXPECT_EQ(receiver.sprites[0]->region, (engine::RectI{0, 0, 3, 2}));
  EXPECT_EQ(receiver.sprites[0]->pivot, glm::vec2(0.5f, 0.5f));
  const int32_t key = ImageLoaderMgr::ImageKey(server.Url("/a.png"));
  EXPECT_EQ(ReadFile(loader->CacheFile(key)), Png(3, 2));

  // A new process finds the file in its cache folder and downloads nothing.
  loader = std::make_unique<ImageLoaderMgr>();
  Request("/a.png");
  EXPECT_EQ(receiver.sprites.size(), 3u) << "a cached file is delivered before AddImagePath returns";
  EXPECT_EQ(receiver.sprites[2]->region, (engine::RectI{0, 0, 3, 2}));
  // Three deliveries, one request: the second came from memory and the third from the file.
  EXPECT_EQ(server.Hits("/a.png"), 1);
}

TEST_F(ImageLoaderMgrTest, AFailedLoadLeavesNothingAndTheNextEntryStarts) {
  server.Route("/broken.png", 200, "not an image");
  // The body is a valid picture, so only the status 500 can cause the rejection.
  server.Route("/error.png", 500, Png(2, 2));
  Request("/missing.png");
  Request("/broken.png");
  Request("/error.png");
  Request("/b.png");
  Settle();
  ASSERT_EQ(receiver.sprites.size(), 1u);
  // Width 5 identifies /b.png, the only one of the four that loads.
  EXPECT_EQ(receiver.sprites[0]->region.w, 5);
  for (const char* path : {"/missing.png", "/broken.png", "/error.png"}) {
    EXPECT_FALSE(fs::exists(loader->CacheFile(ImageLoaderMgr::ImageKey(server.Url(path))))) << path;
  }
  Request("/broken.png");
  Settle();
  EXPECT_EQ(server.Hits("/broken.png"), 2) << "a failed address is fetched again when asked again";
}

TEST_F(ImageLoaderMgrTest, AHungOrOversizedDownloadEndsAndTheQueueMovesOn) {
  server.Hang("/hung.png");
  server.Route("/huge.png", 200, Png(64, 64));
  // The time limit of 0.3 ends the hung request, and the byte limit refuses the 64 by 64 picture.
  loader->SetDownloadLimits(0.3, Png(3, 2).size());  // exactly the size of /a.png
  Request("/hung.png");
  Request("/huge.png");
  Request("/a.png");
  Settle();
  ASSERT_EQ(receiver.sprites.size(), 1u);
  // Width 3 is /a.png: a download of exactly the limit is still accepted.
  EXPECT_EQ(receiver.sprites[0]->region.w, 3);
  EXPECT_EQ(server.Hits("/huge.png"), 1);
}

TEST_F(ImageLoaderMgrTest, ACorruptCacheFileIsDeletedAndFetchedAgain) {
  const std::string file = loader->CacheFile(ImageLoaderMgr::ImageKey(server.Url("/a.png")));
  fs::create_directories(loader->LocalImagePath());
  // The temporary stream closes at the end of the statement, so the bytes are in the file before
  // the request reads it.
  std::ofstream(file, std::ios::binary) << "half a pictu";
  Request("/a.png");
  Settle();
  ASSERT_EQ(receiver.sprites.size(), 1u);
  // The broken file led to one download, whose bytes then replaced it.
  EXPECT_EQ(server.Hits("/a.png"), 1);
  EXPECT_EQ(ReadFile(file), Png(3, 2));
  EXPECT_TRUE(log.Contains("does not decode"));
}

TEST_F(ImageLoaderMgrTest, ADisposedOrRefusedShellGetsNothingButTheCachesFill) {
  Request("/a.png")->Dispose();
  auto refused = Request("/b.png");
  // Set after the request was made, which is early enough: the picture is not cached, so delivery
  // waits for the polling in Settle.
  refused->condition = [](const ImageLoaderCallbackShell&) { return false; };
  Settle();
  EXPECT_TRUE(receiver.sprites.empty());
  EXPECT_EQ(loader->MemoryCacheCount(), 2u);
  // A new shell for the disposed address is served at once from memory, without a second hit.
  Request("/a.png");
  EXPECT_EQ(receiver.sprites.size(), 1u);
  EXPECT_EQ(server.Hits("/a.png"), 1);
}

TEST_F(ImageLoaderMgrTest, TheMemoryCacheKeepsTheLastFiftyAndRereadsTheFirstFromItsFile) {
  // 51 pictures, one more than memory holds, so number 0 is pushed out. Widths cycle through 1 to
  // 3: picture 5 is 1 + 5 % 3 = 3 wide.
  for (int i = 0; i <= 50; ++i) {
    server.Route("/" + std::to_string(i) + ".png", 200, Png(1 + i % 3, 1));
    Request("/" + std::to_string(i) + ".png");
  }
  Settle();
  EXPECT_EQ(receiver.sprites.size(), 51u);
  EXPECT_EQ(loader->MemoryCacheCount(), 50u);
  fs::remove(loader->CacheFile(ImageLoaderMgr::ImageKey(server.Url("/1.png"))));
  Request("/1.png");  // still in memory although its file is gone
  Request("/0.png");  // evicted: read from its file
  Settle();
  // 51 first deliveries plus the two repeats.
  EXPECT_EQ(receiver.sprites.size(), 53u);
  EXPECT_EQ(server.Hits("/0.png"), 1);
  EXPECT_EQ(server.Hits("/1.png"), 1);
}

TEST_F(ImageLoaderMgrTest, AFileNameIsTurnedIntoTheImageServersAddress) {
  Receiver other;
  EXPECT_FALSE(loader->AddImagePath("head/a.png", ImageLoaded(&other, &Receiver::OnImage), false)->callback)
      << "without an image server nothing is queued";
  // The converter receives only the file name: "C:\\photos\\a.png" arrives as "a.png" and becomes
  // "/a.png" on the server. A path without a separator yields an empty name and so no address.
  loader->SetImagePathConverter([this](const std::string& name) { return name.empty() ? "" : server.Url("/" + name); });
  loader->AddImagePath("C:\\photos\\a.png", ImageLoaded(&other, &Receiver::OnImage), false);
  loader->AddImagePath("no-slash.png", ImageLoaded(&other, &Receiver::OnImage), false);
  Settle();
  EXPECT_EQ(other.sprites.size(), 1u);
  EXPECT_EQ(server.Hits("/a.png"), 1);
}

TEST_F(ImageLoaderMgrTest, ClearDataLetsTheDownloadUnderWayDeliver) {
  Request("/a.png");
  loader->ClearData();
  Request("/b.png");  // starts at once, beside the first
  // Waits for the deliveries themselves, so the test does not depend on what IsBusy reports after
  // ClearData.
  while (receiver.sprites.size() < 2) {
    engine::net::Poll();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_EQ(receiver.sprites.size(), 2u);
}

TEST(ImageLoaderTextTest, FileNamesMimeTypesAndKeys) {
  EXPECT_EQ(ImageLoaderMgr::GetFileNameByPath("a\\b/c.png"), "c.png");
  // Without a separator the result is empty, not the whole text.
  EXPECT_EQ(ImageLoaderMgr::GetFileNameByPath("c.png"), "");
  EXPECT_EQ(ImageLoaderMgr::GetFileNameByPath("dir/"), "");
  EXPECT_EQ(ImageLoaderMgr::GetImageMineByPath("Photo.JPEG"), "image/jpeg");
  // Everything after the dot is taken, even across a slash.
  EXPECT_EQ(ImageLoaderMgr::GetImageMineByPath("a.b/photo"), "image/b/photo");
  EXPECT_EQ(ImageLoaderMgr::GetImageMineByPath("photo"), "image/jpg");
  // Keys are defined on UTF-16 units, so text outside ASCII hashes its units, not its bytes.
  EXPECT_EQ(ImageLoaderMgr::ImageKey(""), 371857150);
  // Cache files are located by these keys, so a change to the hash would leave existing files
  // unfound.
  EXPECT_EQ(ImageLoaderMgr::ImageKey("a"), 372029373);
  EXPECT_EQ(ImageLoaderMgr::ImageKey("http://img.example/head/1.png"), -2095638031);
  EXPECT_EQ(ImageLoaderMgr::ImageKey("头像.jpg"), -1215130894);
}

}  // namespace
}  // namespace LumoGame
