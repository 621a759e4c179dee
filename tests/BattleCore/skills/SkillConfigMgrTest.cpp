/*
 * Serves skill tables and display JSON from memory and checks how SkillConfigMgr and
 * SkillDispConfigMgr look them up. Table rows are packed into the fake driver's file map, display
 * texts go into a second map, and the managers reach both through the driver the fixture
 * registers. A test has to fill the tables before it constructs a SkillConfigMgr, because a
 * missing table is already logged when the constructor returns. The captured log lines and
 * requested paths show what the managers did besides returning rows.
 */
#include <gtest/gtest.h>

#include "BattleCore/FakeDriver.h"
#include "BattleCore/kernel/Battle.h"
#include "BattleCore/skills/SkillConfigMgr.h"
#include "BattleCore/skills/SkillDispReader.h"
#include "ZavProtoBase/BLogger.h"

namespace BattleCore {
namespace {

// Builds a table as a five-word header followed by the packed rows; the fourth word is the row
// count, so five rows give 11759, 0, 1, 5, 0. The used bytes are copied into the returned vector,
// so they outlive the local writer.
template <class T>
std::vector<uint8_t> TableFile(const std::vector<T>& rows) {
  PbWriteBuf writer(4096);
  for (uint32_t v : {11759u, 0u, 1u, static_cast<uint32_t>(rows.size()), 0u}) writer.writeUInt32(v);
  for (const auto& row : rows) row.pack(writer);
  auto used = writer.used();
  return {used.begin(), used.end()};
}

template <class T>
void AddTable(test::FakeDriver& driver, const std::vector<T>& rows) {
  // The row type's kName is the file name, so a second call with the same type replaces the first
  // table instead of adding to it.
  driver.files[std::string(T::kName)] = TableFile(rows);
}

// Notes the path before looking it up, so misses are recorded too. A hit is parsed anew on every
// call, which means that two equal pointers can only come from a cache in the caller.
class SkillHost : public test::FakeDriver {
 public:
  std::shared_ptr<SkillDispData> LoadSkillDispData(const std::string& path) override {
    requests.push_back(path);
    auto it = displays.find(path);
    return it == displays.end() ? nullptr : SkillDispReader::Read(it->second);
  }
  std::map<std::string, std::string> displays;
  std::vector<std::string> requests;
};

class LogCapture : public BIZLogHandler {
 public:
  // Keeps the text after the level and time stamp.
  void Log(const BLogEvent& event) override {
    // Finds the second bar: in "E|12:00|text" the bars sit at 1 and 7, so the text starts at 8.
    // With fewer than two bars find gives npos, npos + 1 wraps to 0, and the whole message is
    // kept.
    size_t stamp = event.Message.find('|', event.Message.find('|') + 1);
    lines.push_back(event.Message.substr(stamp + 1));
  }
  std::vector<std::string> lines;
};

SubSkillAttrConfig AttrRow(uint32_t skill, int32_t stack, int32_t add) {
  return SubSkillAttrConfig{.SkillID = skill, .StackNum = stack, .AddCount = add};
}

SkillBaseConfg SkillRow(uint32_t id, uint32_t dispId) {
  SkillBaseConfg row{};
  row.SkillID = id;
  row.SkillDispID = dispId;
  return row;
}

class SkillConfigMgrTest : public ::testing::Test {
 protected:
  SkillConfigMgrTest() {
    // The driver gets a plain pointer to a member, so the destructor has to unregister it while
    // the host still exists.
    BattleCoreMgr::RegDriver(&host);
    BLogger::SetLogHandler(log);
  }
  ~SkillConfigMgrTest() override {
    BLogger::SetLogHandler(std::make_shared<LogCapture>());  // a handler cannot be removed; leave a quiet one
    BattleCoreMgr::RegDriver(nullptr);
  }

  SkillHost host;
  std::shared_ptr<LogCapture> log = std::make_shared<LogCapture>();
};

TEST_F(SkillConfigMgrTest, SubSkillAttrRowsMatchByStackAndRepeatsAreDropped) {
  AddTable(host,
           std::vector{AttrRow(7, 1, 10), AttrRow(7, 3, 30), AttrRow(7, 5, 50), AttrRow(8, 3, 1), AttrRow(8, 3, 2)});
  SkillConfigMgr mgr;
  struct Case {
    uint32_t skill;
    int32_t stack;
    int32_t add;
  };
  // A stack without its own row takes the nearest lower one, so 4 gives the row of stack 3 and 9
  // gives that of 5. Stack 0 lies below them all and gets the row of stack 1. Of the two rows for
  // 8/3 the first is kept.
  for (auto c : {Case{7, 0, 10}, Case{7, 1, 10}, Case{7, 4, 30}, Case{7, 9, 50}, Case{8, 3, 1}}) {
    const auto* row = mgr.GetSubSkillAttrConfig(c.skill, c.stack);
    ASSERT_NE(row, nullptr) << c.skill << "/" << c.stack;
    EXPECT_EQ(row->AddCount, c.add) << c.skill << "/" << c.stack;
  }
  EXPECT_EQ(mgr.GetSubSkillAttrConfig(9, 1), nullptr);
  ASSERT_EQ(log->lines.size(), 1u);
  EXPECT_EQ(log->lines[0], "invalid sub skill attr config, 重复SubSkillId[8] 叠加次数[3]");
}

TEST_F(SkillConfigMgrTest, MissingAttrTableIsReportedAndRowsAreNull) {
  SkillConfigMgr mgr;
  ASSERT_EQ(log->lines.size(), 1u);
  EXPECT_EQ(log->lines[0], "subskill attr config failed");
  EXPECT_EQ(mgr.GetSkillBaseConfig(1), nullptr);
  EXPECT_EQ(mgr.GetSkillDispIdBySkillId(1), 0u);
  EXPECT_EQ(mgr.GetSkillBaseDurTime(1), FP(0));
}

TEST_F(SkillConfigMgrTest, SkillRowsReadAllFieldsAndDisplayDurationSkipsPrepareAnimations) {
  SkillBaseConfg fire = SkillRow(101, 9101);
  fire.BuffID = {5, 6, 7, 8};
  fire.AttrDamageData[1].Param1 = FP::Half;
  fire.NotAffectByAttr = 1;
  AddTable(host, std::vector{fire, SkillRow(102, 9102), SkillRow(103, 9103), SkillRow(104, 0)});
  // Durations by display: 101 has one prepare and one main animation and counts only the main one,
  // 1.2. 102 has a lone prepare animation and still yields its 0.5, while 103 has two of them and
  // yields zero. Skill 104 names display 0, which the host does not hold, and yields zero too.
  host.displays["SkillDisp/9101"] = R"({"m_allElemAnimation": [
      {"m_prepareAnim": true, "m_animatorTime": {"m_durTime": 0.5}},
      {"m_animatorTime": {"m_durTime": 1.2}}]})";
  host.displays["SkillDisp/9102"] = R"({"m_allElemAnimation": [
      {"m_prepareAnim": true, "m_animatorTime": {"m_durTime": 0.5}}]})";
  host.displays["SkillDisp/9103"] = R"({"m_allElemAnimation": [
      {"m_prepareAnim": true, "m_animatorTime": {"m_durTime": 0.5}},
      {"m_prepareAnim": true, "m_animatorTime": {"m_durTime": 0.7}}]})";
  SkillConfigMgr mgr;
  const auto* row = mgr.GetSkillBaseConfig(101);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->BuffID[3], 8);
  EXPECT_EQ(row->AttrDamageData[1].Param1, FP::Half);
  EXPECT_EQ(row->NotAffectByAttr, 1);
  EXPECT_EQ(mgr.GetSkillDispIdBySkillId(101), 9101u);
  EXPECT_EQ(mgr.GetSkillBaseDurTime(101).RawValue(), 5153960755);  // floor(1.2 × 2^32)
  EXPECT_EQ(mgr.GetSkillBaseDurTime(102), FP::Half);
  EXPECT_EQ(mgr.GetSkillBaseDurTime(103), FP(0));
  EXPECT_EQ(mgr.GetSkillBaseDurTime(104), FP(0));
}

TEST_F(SkillConfigMgrTest, RandomSkillGroupsListEachLevelWithTheDependenciesItNames) {
  auto lib = [](uint32_t id, int32_t level, std::array<RandomSkillDependEntry, 2> depends) {
    return RandomSkillLibraryConfig{.ID = id, .Level = level, .DependSkills = depends};
  };
  // The ids are interleaved on purpose: 20 comes first in the file, so both its levels precede
  // those of 10.
  AddTable(host, std::vector{lib(20, 1, {}), lib(10, 1, {{{5, 2, 1}, {}}}), lib(20, 2, {{{}, {10, 1, 0}}}),
                             lib(10, 2, {{{5, 2, 1}, {6, 1, 0}}})});
  SkillConfigMgr mgr;
  const auto& groups = mgr.RandomSkillGroups();
  ASSERT_EQ(groups.size(), 4u);
  // By id in the order the ids first appear, each id's levels in file order.
  const std::pair<uint32_t, int32_t> order[] = {{20, 1}, {20, 2}, {10, 1}, {10, 2}};
  const size_t dependCounts[] = {0, 1, 1, 2};
  for (size_t i = 0; i < groups.size(); ++i) {
    EXPECT_EQ(groups[i].Library->ID, order[i].first) << i;
    EXPECT_EQ(groups[i].Library->Level, order[i].second) << i;
    EXPECT_EQ(groups[i].DependSkills.size(), dependCounts[i]) << i;
  }
  EXPECT_EQ(groups[1].DependSkills[0].ID, 10u);  // the empty first entry is skipped
  EXPECT_EQ(groups[3].DependSkills[1].ID, 6u);
  // The same address on a second call shows that the groups are held by the manager, so the
  // reference taken above stays usable.
  EXPECT_EQ(&mgr.RandomSkillGroups(), &groups);
}

TEST_F(SkillConfigMgrTest, DisplayCacheKeepsLoadsAndRetriesMisses) {
  host.displays["SkillDisp/1203"] = R"({"m_allElemClear": [{}]})";
  SkillDispConfigMgr cache;
  auto first = cache.GetSkillDispData(1203);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(cache.GetSkillDispData(1203), first);
  EXPECT_EQ(cache.GetSkillDispData(77), nullptr);
  EXPECT_EQ(cache.GetSkillDispData(77), nullptr);
  // 1203 is requested once for two lookups, but 77 twice: a null result is not cached, so a
  // display that turns up later can still be found.
  EXPECT_EQ(host.requests, (std::vector<std::string>{"SkillDisp/1203", "SkillDisp/77", "SkillDisp/77"}));
}

}  // namespace
}  // namespace BattleCore
