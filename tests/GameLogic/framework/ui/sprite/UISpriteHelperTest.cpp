/*
 * Checks which sprite an image ends up with when sprite sets load asynchronously. The fixture maps
 * sprite names to set paths and installs a loader that counts the request and stores its callback,
 * so a set arrives when a test calls Finish() or runs the callback itself. That lets the tests
 * finish loads in either order, make one fail, or destroy an image while it waits.
 */
#include "GameLogic/framework/ui/sprite/UISpriteHelper.h"

#include <gtest/gtest.h>

#include "Engine/ui/UiTest.h"

namespace LumoGame {
namespace {

// Sets answer only when the test says so, in any order.
class UISpriteHelperTest : public engine::ui::testing::UiTest {
 protected:
  UISpriteHelperTest() {
    // "shield" and "helm" share a set, so loading it for one makes the other available at once.
    helper.SetSpritePathMap({{"sword", "weapons"}, {"shield", "armour"}, {"helm", "armour"}});
    helper.SetSetLoader([this](const std::string& path, std::function<void(SpriteSaveInfoPtr)> done) {
      ++loads[path];
      // One callback is kept for each path. A second load of the same path would replace the first
      // callback, so images waiting for one set must share its load.
      pending[path] = std::move(done);
    });
  }
  void Finish(const std::string& path) {
    auto info = std::make_shared<SpriteSaveInfo>();
    info->name = path;
    // The set holds all three sprites whatever its path, so the right one has to be picked by
    // name.
    for (const char* name : {"sword", "shield", "helm"}) {
      auto sprite = std::make_shared<engine::Sprite>();
      sprite->name = name;
      sprite->texture = texture;
      sprite->region = {0, 0, 30, 10};
      info->Sprites.push_back(sprite);
    }
    // The callback is taken out and its entry erased before it runs, so a new load it might start
    // for the same path keeps its own entry. With no load pending, at() throws and the test fails.
    auto done = std::move(pending.at(path));
    pending.erase(path);
    done(info);
  }
  static std::string Shown(const engine::ui::Image& image) {
    return image.GetSprite() ? image.GetSprite()->name : std::string("none");
  }

  UISpriteHelper helper;
  std::map<std::string, int> loads;
  std::map<std::string, std::function<void(SpriteSaveInfoPtr)>> pending;
  std::shared_ptr<engine::Texture> texture = std::make_shared<engine::Texture>(32, 32, "set");
};

TEST_F(UISpriteHelperTest, OfTwoRequestsThatFinishOutOfOrderTheLaterWins) {
  for (bool laterFirst : {false, true}) {
    // A new helper for each round: one that had already loaded the sets would apply them at once,
    // and the second order would not be tested.
    UISpriteHelper fresh;
    fresh.SetSpritePathMap({{"sword", "weapons"}, {"shield", "armour"}});
    fresh.SetSetLoader([this](const std::string& path, std::function<void(SpriteSaveInfoPtr)> done) {
      pending[path] = std::move(done);
    });
    engine::ui::Image& image = MakeImage("icon");
    fresh.SetSprite(image, "sword");
    fresh.SetSprite(image, "shield");
    Finish(laterFirst ? "armour" : "weapons");
    // When "weapons" comes last, its sword belongs to a request already replaced and must not
    // cover the shield.
    Finish(laterFirst ? "weapons" : "armour");
    EXPECT_EQ(Shown(image), "shield") << "later set first: " << laterFirst;
    EXPECT_EQ(fresh.WaitingCount(), 0u);
  }
}

TEST_F(UISpriteHelperTest, ALoadedSetAppliesAtOnceAndSupersedesAWaitingRequest) {
  engine::ui::Image& other = MakeImage("other");
  helper.SetSprite(other, "shield");
  Finish("armour");
  engine::ui::Image& image = MakeImage("icon");
  helper.SetSprite(image, "sword");
  helper.SetSprite(image, "helm", true, true);  // set loaded: no hiding, no fade
  EXPECT_EQ(Shown(image), "helm");
  // The native size of the sprite's 30 by 10 region, asked for by the first flag.
  EXPECT_EQ(image.Rect().SizeDelta(), engine::Vec2(30, 10));
  EXPECT_TRUE(image.GetNode().ActiveSelf());
  // The sword's set arrives after the helm was applied, and its old request must not bring the
  // sword back.
  Finish("weapons");
  EXPECT_EQ(Shown(image), "helm");
}

TEST_F(UISpriteHelperTest, ManyImagesShareOneLoadAndADestroyedImageIsDropped) {
  std::vector<engine::ui::Image*> images;
  for (int i = 0; i < 20; ++i) {
    images.push_back(&MakeImage("icon" + std::to_string(i)));
    helper.SetSprite(*images.back(), "sword");
  }
  // Destroyed while its request waits, so the arriving set must skip it and still serve the other
  // 19.
  world.Destroy(images[3]->GetNode());
  world.Step();
  helper.SetSprite(*images[0], "unknown");  // not in any set: the waiting request stays
  EXPECT_EQ(loads["weapons"], 1);
  Finish("weapons");
  EXPECT_EQ(helper.WaitingCount(), 0u);
  for (size_t i = 0; i < images.size(); ++i) {
    if (i != 3) {
      EXPECT_EQ(Shown(*images[i]), "sword") << i;
    }
  }
}

TEST_F(UISpriteHelperTest, AFailedLoadLeavesImagesAndIsRetried) {
  log.ExpectErrors();
  engine::ui::Image& image = MakeImage("icon");
  helper.SetSprite(image, "sword", false, true);
  EXPECT_FALSE(image.GetNode().ActiveSelf());  // hidden until its fade
  // Taken by hand because Finish() always delivers a set, while a failed load answers with null.
  auto done = std::move(pending.at("weapons"));
  pending.clear();
  done(nullptr);
  // The failure has to clear the loading mark; otherwise the next request would wait for a load
  // that is no longer running.
  EXPECT_FALSE(helper.IsLoading("weapons"));
  helper.SetSprite(image, "sword", false, true);
  EXPECT_EQ(loads["weapons"], 2);
  Finish("weapons");
  EXPECT_EQ(Shown(image), "sword");
  // Enough steps for the fade to finish, after which the image is active and fully opaque.
  for (int i = 0; i < 30; ++i) world.Step();
  EXPECT_TRUE(image.GetNode().ActiveSelf());
  EXPECT_FLOAT_EQ(image.Alpha(), 1);
}

}  // namespace
}  // namespace LumoGame
