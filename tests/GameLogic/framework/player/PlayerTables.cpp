/*
 * Builds the bag entries that the player tests push, and makes the configuration managers read
 * their tables from the built content. An environment object registered during static
 * initialisation does the loading in its SetUp, which gtest runs ahead of the tests. The content
 * source is set only for the length of that call, so the order inside it matters: source first,
 * then the lookups, then the reset.
 */
#include "PlayerTables.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "Engine/content/ContentLibrary.h"
#include "GameLogic/framework/commonui/reward/BootyConfigMgr.h"
#include "GameLogic/framework/config/ParamConfigMgr.h"
#include "GameLogic/framework/config/ResBinUtil.h"
#include "GameLogic/framework/player/ItemConfigMgr.h"
#include "GameLogic/framework/player/PlayerEquipData.h"
#include "GameLogic/framework/player/PlayerExpConfigMgr.h"
#include "GameLogic/framework/player/PlayerLevelData.h"
#include "GameLogic/framework/testing/BuiltTables.h"

namespace lumo::test {

net::CSItemData Goods(uint32_t gid, uint32_t itemId, uint32_t count) {
  net::CSItemData item{.ItemGID = gid, .ItemID = itemId, .StackCnt = count, .ItemType = 1};
  // The member chosen here goes with the item type: type 1 carries a goods detail and type 2, in
  // Equip, an equipment detail.
  item.Detail.Member = net::CSGoodsDetail{};
  return item;
}

net::CSItemData Equip(uint32_t gid, uint32_t itemId, const net::CSEquipDetail& detail) {
  net::CSItemData item{.ItemGID = gid, .ItemID = itemId, .StackCnt = 1, .ItemType = 2};
  item.Detail.Member = detail;
  return item;
}

namespace {

// Tables load on their first lookup, so each is touched while the built content is the source.
class PlayerTables : public ::testing::Environment {
 public:
  void SetUp() override {
    LumoGame::ResBinUtil::SetSource(std::make_shared<LumoGame::testing::BuiltGameTables>());
    LumoGame::ParamConfigMgr::Instance();
    auto& cfg = LumoGame::ItemConfigMgr::Instance();
    // The zero keys and the ignored results are deliberate, as these calls are made only for the
    // loading they trigger.
    cfg.GetEquipCfg(0);
    cfg.GetGoodsConfig(0);
    cfg.GetCurrencyTypeCfg(0);
    cfg.GetEquipReforgeCfg(0, 0, 0);
    cfg.GetEquipBootyCfg(0);
    cfg.GetStoneCfg(0);
    cfg.GetEquipSuitCfg(0);
    cfg.GetEquipUpLevelCfg(0, 0);
    cfg.GetEquipUpStarLvConfig(0, 0);
    cfg.GetEquipStarLvSuitConfig(0);
    cfg.GetEquipMaxUpLevelConfig(0);
    cfg.GetEquipPrefixParamCfg(0, 0);
    cfg.GetItemComposCfg(0);
    LumoGame::GoodsInfo piece;  // reads the attribute weights
    piece.UpdateData(5201, 1, 1);
    LumoGame::PlayerEquipData::GetFightByGoodsInfo(piece, 0, false);
    cfg.GetFashionRangeCfg(0);
    cfg.GetFashionShowConfig(0);
    cfg.GetFashionYuanfenConfig(0, 0);
    LumoGame::PlayerExpConfigMgr::Instance().GetPlayerExpConfig(0);
    LumoGame::PlayerLevelData::GetChapterCfg(0);
    LumoGame::BootyConfigMgr::Instance().GetBootyConfigByBootyID(0);
    // A table first looked up after this point no longer finds the built content, so a test that
    // needs another table needs its lookup added above.
    LumoGame::ResBinUtil::SetSource(nullptr);
  }
};

// gtest takes ownership of the environment and deletes it. The variable exists so that the
// registration runs before main.
[[maybe_unused]] ::testing::Environment* const kPlayerTables = ::testing::AddGlobalTestEnvironment(new PlayerTables);

}  // namespace
}  // namespace lumo::test
