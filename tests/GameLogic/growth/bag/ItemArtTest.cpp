// The items' pictures, read by their pixels: two items of different names never look alike in the bag, a reward
// row or a cost, whatever sprite names their rows give.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "../../framework/ui/UITestSupport.h"
#include "../../framework/ui/sprite/SpritePixels.h"
#include "Engine/scene/Node.h"
#include "Engine/ui/Image.h"
#include "GameLogic/framework/player/ItemConfigMgr.h"
#include "GameLogic/framework/ui/UICommonCfg.h"

namespace LumoGame::testing {
namespace {

using ItemArtTest = UITest;

TEST_F(ItemArtTest, EveryItemOfItsOwnNameDrawsAPictureOfItsOwn) {
  engine::ui::Image& image = world.CreateNode("icon").AddComponent<engine::ui::Image>();
  // Rows of one name (one item at two qualities) may share their picture; rows of two names may not.
  std::map<std::vector<uint32_t>, std::string> pictures;
  const std::vector<const ResDef::GoodsConfig*> rows = ItemConfigMgr::Instance().GetAllGoosdCfg();
  ASSERT_GT(rows.size(), 100u) << "the sample goods tables";
  for (const ResDef::GoodsConfig* row : rows) {
    const std::string icon = UICommonCfg::ItemCfgIconNameBySex(row);
    ASSERT_TRUE(UICommonCfg::SetSprite(image, icon)) << row->ItemID << " " << row->Name << ": " << icon;
    ASSERT_NE(image.GetSprite(), nullptr) << row->Name;
    const auto [seen, added] = pictures.emplace(PictureOf(*image.GetSprite()), row->Name);
    EXPECT_TRUE(added || seen->second == row->Name)
        << row->ItemID << " " << row->Name << " (" << icon << ") draws the picture of " << seen->second;
  }
}

}  // namespace
}  // namespace LumoGame::testing
