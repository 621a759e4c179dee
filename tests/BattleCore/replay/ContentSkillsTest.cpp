// The sample content's skills as the content build left them: every skill a table names has a row, every row's
// timeline reads, and every timeline is used by a row.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include "BattleCore/ContentTables.h"
#include "BattleCore/skills/SkillDispReader.h"
#include "GameProto/battle/BianShen.h"
#include "GameProto/battle/Collect.h"
#include "GameProto/battle/Companion.h"
#include "GameProto/battle/Growth.h"
#include "GameProto/battle/Monster.h"
#include "GameProto/battle/RandomSkill.h"
#include "GameProto/battle/SkillConfig.h"

namespace BattleCore::test {
namespace {

class ContentSkillsTest : public ContentTablesTest {
 protected:
  // Every skill id the actor, companion, form, weapon, random-skill and collectible tables name.
  std::set<uint32_t> NamedSkills() {
    std::set<uint32_t> ids;
    auto add = [&](uint32_t id) {
      if (id != 0) ids.insert(id);
    };
    for (const auto& row : Rows<MonsterCfg>())
      for (uint32_t id : row.Skills) add(id);
    for (const auto& row : Rows<MonsterTransformConfig>())
      for (uint32_t id : row.Skills) add(id);
    for (const auto& row : Rows<WeaponSkillConfig>()) add(row.ActiveSkillID), add(row.AttackSkillID);
    for (const auto& row : Rows<PetSkillUnlockConfig>()) add(row.SkillID);
    for (const auto& row : Rows<SummonSkillConfig>()) add(row.SummonSkillID);
    for (const auto& row : Rows<BianShenSkillIDConfig>()) add(row.SkillID), add(row.ActiveSkillID);
    for (const auto& row : Rows<RandomSkillLibraryConfig>())
      if (row.FuncType == 1 || row.FuncType == 2) add(static_cast<uint32_t>(row.SkillID));
    for (const auto& row : Rows<CollectItemConfig>())
      if (row.FuncType == 3) add(static_cast<uint32_t>(row.FuncParam1));
    return ids;
  }
};

TEST_F(ContentSkillsTest, EveryNamedSkillHasARowAndEveryRowATimelineThatReads) {
  std::set<uint32_t> rows, displays;
  for (const auto& row : Rows<SkillBaseConfg>()) {
    rows.insert(row.SkillID);
    if (row.SkillDispID != 0) displays.insert(row.SkillDispID);
  }
  for (const auto& row : Rows<SubSkillConfg>()) displays.insert(static_cast<uint32_t>(row.SkillDispID));
  for (uint32_t id : NamedSkills()) EXPECT_TRUE(rows.count(id)) << "skill " << id << " is named but has no row";

  std::set<uint32_t> files;
  for (const auto& entry : fs::directory_iterator(ContentDir() / "battle/SkillDisp")) {
    const uint32_t id = static_cast<uint32_t>(std::stoul(entry.path().stem().string()));
    files.insert(id);
    std::ifstream in(entry.path(), std::ios::binary);
    const std::string json((std::istreambuf_iterator<char>(in)), {});
    std::string error;
    EXPECT_NE(SkillDispReader::TryRead(json, error), nullptr) << entry.path().filename() << ": " << error;
  }
  EXPECT_EQ(files, displays);
  EXPECT_GE(files.size(), 25u);
}

}  // namespace
}  // namespace BattleCore::test
