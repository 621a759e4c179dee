// The sample content's monsters against the battle's walls: a spawn that falls outside the field is moved onto the
// border line, half a unit inside the border wall's face, and a walker whose wall test starts inside a wall can
// never step again; the map's breakable props are monsters too, and must stay where their piece puts them.

#include <map>

#include "BattleCore/ContentTables.h"
#include "BattleCore/levels/items/LevelItemEntity.h"
#include "GameProto/battle/FuncParam.h"
#include "GameProto/battle/MapItem.h"
#include "GameProto/battle/Monster.h"

namespace BattleCore::test {
namespace {

// The gap between a map border and the inner face of its wall.
const FP kBorderWallGap = FP::Half;
constexpr int32_t kCheckWallDist = 100;

class ContentMonstersTest : public ContentTablesTest {
 protected:
  std::map<uint32_t, MonsterCfg> Monsters() {
    std::map<uint32_t, MonsterCfg> byId;
    for (const auto& row : Rows<MonsterCfg>()) byId[row.MonsterID] = row;
    return byId;
  }
};

TEST_F(ContentMonstersTest, EveryMonsterSetOnTheBorderLineCanStillStep) {
  FP checkWallDist;
  for (const auto& row : Rows<FuncParamConfig>())
    if (row.FuncID == kCheckWallDist) checkWallDist = row.FuncVal;
  std::map<uint32_t, FP> walkRadius;
  for (const auto& row : Rows<ModelConfig>()) walkRadius[row.ModelID] = row.WalkRadius;
  for (const auto& [id, monster] : Monsters()) {
    ASSERT_TRUE(walkRadius.count(monster.ModelID)) << "monster " << id << " names model " << monster.ModelID;
    EXPECT_LT(walkRadius[monster.ModelID] + checkWallDist, kBorderWallGap)
        << "monster " << id << " (model " << monster.ModelID << ") starts inside the wall's reach on the border";
  }
}

TEST_F(ContentMonstersTest, TheMapsBreakablePropsNeitherThinkNorWalk) {
  const auto monsters = Monsters();
  int32_t props = 0;
  for (const auto& item : Rows<MapItemCfg>()) {
    if (item.Type != static_cast<uint8_t>(MapItemType::DestructibleItem)) continue;
    ++props;
    const uint32_t monsterId = static_cast<uint32_t>(item.param[0].AsInt());
    auto it = monsters.find(monsterId);
    ASSERT_NE(it, monsters.end()) << "map item " << item.ItemID << " names monster " << monsterId;
    EXPECT_EQ(it->second.AITaskID, 0u) << "map item " << item.ItemID;
    EXPECT_EQ(it->second.MoveSpeed, FP::Zero) << "map item " << item.ItemID;
  }
  EXPECT_GT(props, 0);
}

}  // namespace
}  // namespace BattleCore::test
