// The sample content's skills as the content build left them: every skill a table names has a row, every row's
// timeline reads, and every timeline is used by a row; the random skills' levels run without a gap to their last,
// and an offered skill's level applies the buffs its row names.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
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
  std::shared_ptr<SkillDispData> Timeline(uint32_t dispId) {
    std::ifstream in(ContentDir() / "battle/SkillDisp" / (std::to_string(dispId) + ".json"), std::ios::binary);
    const std::string json((std::istreambuf_iterator<char>(in)), {});
    std::string error;
    return SkillDispReader::TryRead(json, error);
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

// Every library skill's levels run 1, 2, ... without a gap and only the last is marked the last, as the level-up
// offers raise a held skill one level at a time; an attached skill's levels strike no softer as they rise, and each
// buff its row names is one its timeline applies.
TEST_F(ContentSkillsTest, ARandomSkillsLevelsRunToItsLastAndApplyTheBuffsTheirRowsName) {
  std::map<uint32_t, const SkillBaseConfg*> skills;
  const std::vector<SkillBaseConfg> skillRows = Rows<SkillBaseConfg>();
  for (const auto& row : skillRows) skills[row.SkillID] = &row;
  std::map<uint32_t, std::vector<RandomSkillLibraryConfig>> levels;
  for (const auto& row : Rows<RandomSkillLibraryConfig>()) levels[row.ID].push_back(row);
  ASSERT_TRUE(levels.count(11));
  EXPECT_EQ(levels.at(11).size(), 3u) << "the frost ring's three levels";
  for (const auto& [id, rows] : levels) {
    FP lastRatio;
    for (size_t i = 0; i < rows.size(); ++i) {
      const RandomSkillLibraryConfig& row = rows[i];
      EXPECT_EQ(row.Level, static_cast<int32_t>(i + 1)) << "library " << id;
      EXPECT_EQ(row.IsMaxLevel == 1, i + 1 == rows.size()) << "library " << id << " level " << row.Level;
      if (row.FuncType != 1 || row.SkillID == 0) continue;  // the statistics window's sample rows play nothing
      const auto found = skills.find(static_cast<uint32_t>(row.SkillID));
      ASSERT_NE(found, skills.end()) << "library " << id << " level " << row.Level;
      const SkillBaseConfg& skill = *found->second;
      EXPECT_GE(skill.AttrDamageData[0].Param1, lastRatio) << "skill " << skill.SkillID << " strikes softer";
      lastRatio = skill.AttrDamageData[0].Param1;
      const std::shared_ptr<SkillDispData> timeline = Timeline(skill.SkillDispID);
      ASSERT_NE(timeline, nullptr) << "skill " << skill.SkillID;
      for (size_t k = 0; k < skill.BuffID.size(); ++k) {
        if (skill.BuffID[k] == 0) continue;
        const bool applied = std::ranges::any_of(timeline->m_allElemBuff, [k](const auto& elem) {
          return elem->m_buffIdSourceType == SKillBuffIdSourceType::FromSkillConfig &&
                 elem->m_buffIndex == static_cast<int32_t>(k);
        });
        EXPECT_TRUE(applied) << "skill " << skill.SkillID << " names buff " << skill.BuffID[k] << " it never applies";
      }
    }
  }
}

}  // namespace
}  // namespace BattleCore::test
