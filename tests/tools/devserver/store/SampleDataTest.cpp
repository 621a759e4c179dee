// The server's sample data names real items, of the type their table gives them, and prices its goods sensibly.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "GameProto/res/Goods.h"
#include "GameProto/res/MartialArt.h"
#include "devserver/frame/ClientTables.h"
#include "devserver/rules/ShopRules.h"
#include "devserver/store/SampleData.h"

namespace {

namespace fs = std::filesystem;

fs::path ContentDir() {
  const char* source = std::getenv("LUMO_SOURCE_DIR");
  fs::path root = source ? fs::path(source) : fs::canonical("/proc/self/exe").parent_path() / "../../..";
  return root / "content";
}

// The ids of a table's first column over every feature folder that has rows of it, skipping comments and the
// header.
std::set<uint32_t> IdsOf(const std::string& table) {
  std::set<uint32_t> ids;
  for (const auto& feature : fs::directory_iterator(ContentDir())) {
    std::ifstream in(feature.path() / "tables" / table);
    for (std::string line; std::getline(in, line);) {
      if (line.empty() || line[0] == '#' || !std::isdigit(static_cast<unsigned char>(line[0]))) continue;
      ids.insert(static_cast<uint32_t>(std::stoul(line.substr(0, line.find(',')))));
    }
  }
  return ids;
}

TEST(SampleDataTest, TheVeteransItemsAreInTheTableOfTheirType) {
  const std::set<uint32_t> goods = IdsOf("GoodsConfig.csv");
  const std::set<uint32_t> equipment = IdsOf("EquipConfig.csv");
  ASSERT_FALSE(goods.empty());
  ASSERT_FALSE(equipment.empty());
  const devserver::StoredRole& veteran = devserver::Samples().veteran;
  ASSERT_FALSE(veteran.items.empty());
  for (const devserver::StoredItem& item : veteran.items) {
    const auto& table = item.type == devserver::kItemEquip ? equipment : goods;
    EXPECT_TRUE(table.contains(item.itemId)) << item.itemId << " of type " << int(item.type);
    EXPECT_GT(item.count, 0u) << item.itemId;
  }
  // Equipment pieces are kept apart, each with its own instance id.
  ASSERT_FALSE(veteran.equips.empty());
  for (const devserver::StoredEquip& piece : veteran.equips) {
    EXPECT_TRUE(equipment.contains(piece.itemId)) << piece.itemId;
  }
  EXPECT_GT(veteran.diamond, 0u);
  EXPECT_GT(veteran.level, 1u);
}

// What the client offers to buy at once has a quick-buy entry: an item whose tip names the quick buy among its ways
// to get it, and the material of a formation's enhance step, whose button opens the quick buy when it is short.
// Without an entry such a tap opens nothing.
TEST(SampleDataTest, EveryItemTheClientOffersToBuyAtOnceHasAQuickBuyEntry) {
  constexpr uint8_t kQuickBuyWay = 2;
  std::set<uint32_t> offered;
  const auto& ways = devserver::ClientTable<ResDef::GetGoodsWayConfig>();
  ASSERT_FALSE(ways.empty());
  for (const ResDef::GoodsConfig& goods : devserver::ClientTable<ResDef::GoodsConfig>()) {
    for (uint32_t wayId : goods.GetWayList) {
      const auto way = std::ranges::find(ways, wayId, &ResDef::GetGoodsWayConfig::WayId);
      if (wayId != 0 && way != ways.end() && way->EventType == kQuickBuyWay) offered.insert(goods.ItemID);
    }
  }
  for (const ResDef::ZhenFaEnhanceConfig& step : devserver::ClientTable<ResDef::ZhenFaEnhanceConfig>()) {
    if (step.ItemID != 0) offered.insert(step.ItemID);
  }
  ASSERT_TRUE(offered.contains(2001)) << "the iron ore's tip offers the quick buy";
  const auto& entries = devserver::ShopSample().quickBuy;
  for (uint32_t item : offered) {
    EXPECT_TRUE(std::ranges::any_of(entries, [item](const auto& entry) { return entry.ItemID == item; }))
        << "no quick-buy entry for item " << item;
  }
}

// The charge route takes a pack's own price, so two packs of one price would sell different diamonds for it.
TEST(SampleDataTest, ALargerDiamondPackCostsMore) {
  std::vector<net::CSGoodsInfoEntry> packs;
  for (const auto& goods : devserver::ShopSample().goods) {
    if (goods.GoodType == 1) packs.push_back(goods);
  }
  ASSERT_GE(packs.size(), 2u);
  std::sort(packs.begin(), packs.end(), [](const auto& a, const auto& b) { return a.Param1 < b.Param1; });
  for (size_t i = 1; i < packs.size(); ++i) {
    EXPECT_LT(packs[i - 1].Param1, packs[i].Param1) << packs[i].Name;
    EXPECT_LT(packs[i - 1].Price, packs[i].Price) << packs[i - 1].Name << " and " << packs[i].Name;
  }
}

// A discounted value pack or festival gift shows the price its discount was taken from as its first display price,
// a bare figure its page shows struck through beside the price paid; other goods show their dollar price there.
TEST(SampleDataTest, ADiscountedGiftsFirstDisplayPriceIsThePriceBeforeItsDiscount) {
  const struct {
    uint32_t goods;
    const char* first;
  } cases[] = {{83011, "20"}, {83012, "27"}, {83013, "50"}, {31, "20"}, {32, "86"}, {41, "$6"}, {11, "$6"}};
  for (const auto& c : cases) {
    const net::CSGoodsInfoEntry* goods = devserver::SampleGoods(c.goods);
    ASSERT_NE(goods, nullptr) << c.goods;
    EXPECT_EQ(goods->ShowPrice1, c.first) << goods->Name;
    EXPECT_EQ(goods->ShowPrice2, "\u00a5" + std::to_string(goods->Price)) << goods->Name;
  }
}

TEST(SampleDataTest, AnItemWithoutATypeIsRefused) {
  const char* text = R"({"veteran": {"items": [{"id": 1001, "count": 1, "type": 0}]}, "newRole": {},
                         "randomNames": {}})";
  EXPECT_THROW(devserver::ParseSampleData(text), std::runtime_error);
  EXPECT_THROW(devserver::ParseSampleData("not json"), std::runtime_error);
}

}  // namespace
