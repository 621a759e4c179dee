// Whole battles of the sample content through lumo-replay: the bot plays a level in one process, a second process
// re-runs the recording. The tool is built with the sanitizers in the test preset, so these runs also check that
// casters dying with bullets in flight, drops, level-ups and battles cut off mid-fight stay clean.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "ScratchFolder.h"
#include "TestPaths.h"

namespace {

struct ToolRun {
  int status = 0;
  std::string out;
};

ToolRun Replay(const std::string& args) {
  ToolRun run;
  FILE* pipe = popen((testpaths::BuiltProgram("lumo-replay") + " " + args + " 2>&1").c_str(), "r");
  char buf[4096];
  for (size_t n; (n = fread(buf, 1, sizeof buf, pipe)) > 0;) run.out.append(buf, n);
  run.status = pclose(pipe);
  return run;
}

// The key=value words of the output's lines.
std::map<std::string, std::string> Words(const std::string& out) {
  std::map<std::string, std::string> words;
  std::istringstream in(out);
  for (std::string word; in >> word;) {
    const auto eq = word.find('=');
    if (eq != std::string::npos) words[word.substr(0, eq)] = word.substr(eq + 1);
  }
  return words;
}

std::string LastLine(const std::string& out) {
  std::string trimmed = out.substr(0, out.find_last_not_of('\n') + 1);
  return trimmed.substr(trimmed.find_last_of('\n') + 1);
}

// Named per process: other checkouts may run this suite at the same time.
std::string TempFile(const std::string& name) { return (LumoTools::testing::ScratchFolder() / name).string(); }

int Number(const std::map<std::string, std::string>& words, const std::string& key) {
  auto it = words.find(key);
  return it == words.end() ? -1 : std::stoi(it->second);
}

// Records a level and checks the recording in a fresh process; returns the recording's words.
std::map<std::string, std::string> RecordAndCheck(const std::string& args, const std::string& file) {
  const ToolRun record = Replay("record " + args + " " + file);
  EXPECT_EQ(record.status, 0) << record.out;
  const ToolRun check = Replay("check " + file);
  EXPECT_EQ(check.status, 0) << check.out;
  EXPECT_EQ(LastLine(check.out), LastLine(record.out));
  return Words(record.out);
}

TEST(ReplayToolTest, TheBotWinsTheFirstBattleWithKillsDropsLevelUpsPicksAndTheBoss) {
  const auto words = RecordAndCheck("--level 1011 --seed 7", TempFile("first.rec"));
  EXPECT_EQ(words.at("win"), "1");
  EXPECT_GT(Number(words, "kills"), 10);
  EXPECT_GE(Number(words, "bosses"), 1);
  EXPECT_GT(Number(words, "dropped"), 0);
  EXPECT_GT(Number(words, "collected"), 0);
  EXPECT_GT(Number(words, "level"), 1);
  EXPECT_GT(Number(words, "picks"), 0);
  // Under 5 minutes of battle, the level's time limit.
  EXPECT_LT(Number(words, "frames"), 9000);
}

TEST(ReplayToolTest, EveryLevelTypeEndsByItsOwnRuleAndItsRecordingChecks) {
  struct Case {
    const char* args;
    bool win;
    int maxFrames;  // the frame that ends it at the latest
  } cases[] = {
      {"--level 1013 --seed 2", true, 9000},              // chapter 101's last level
      {"--level 1021 --seed 2", true, 10800},             // chapter 102, a wave that puts the player back
      {"--level 1031 --players 2 --seed 2", true, 9000},  // co-op
      {"--level 2001 --type 3 --seed 2", true, 18000},    // endless: four freed waves win
      {"--level 3001 --type 4 --seed 2", false, 2702},    // world boss: 30 s to pick skills, then the 60-s fight
      {"--level 4001 --type 5 --seed 2", true, 3600},     // martial hall: the master's wave wins
      {"--level 5001 --type 6 --seed 2", true, 5400},     // grotto
      {"--level 6001 --type 7 --seed 2", false, 2702},    // XianDao: the 90-second limit
      {"--level 7001 --type 8 --seed 2", true, 9000},     // god tree, with a rest wave
  };
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args);
    const auto words = RecordAndCheck(c.args, TempFile("level" + std::to_string(n++) + ".rec"));
    EXPECT_EQ(words.at("win"), c.win ? "1" : "0");
    EXPECT_LE(Number(words, "frames"), c.maxFrames);
    EXPECT_GT(Number(words, "kills") + (c.win ? 0 : 1), 0);
  }
}

// The ids of a "skills=" or "buffs=" word.
std::set<int> Ids(const std::map<std::string, std::string>& words, const std::string& key) {
  std::set<int> ids;
  std::istringstream in(words.at(key));
  for (std::string id; std::getline(in, id, ',');)
    if (id != "none") ids.insert(std::stoi(id));
  return ids;
}

TEST(ReplayToolTest, ThePetsTheSummonTheFormAndTheEquipmentBuffsAllAct) {
  std::set<int> skills, buffs;
  // The road's stages are won too soon for the form to meet a far monster and use all its moves; the endless waves,
  // spread wider beside her, give it one.
  for (const char* args : {"--level 2001 --type 3 --seed 11", "--level 7001 --type 8 --seed 11"}) {
    SCOPED_TRACE(args);
    const auto words = RecordAndCheck(args, TempFile("companions.rec"));
    EXPECT_EQ(words.at("win"), "1");
    skills.merge(Ids(words, "skills"));
    buffs.merge(Ids(words, "buffs"));
  }
  // The pet at two qualities, the summon's two skills, the form's strike, blast, roar and the skill it brings in.
  for (int id : {7001, 7002, 7101, 7102, 8001, 8002, 8003, 8004}) EXPECT_TRUE(skills.count(id)) << "skill " << id;
  // The roar's shield and every equipment buff.
  for (int id = 2205; id <= 2225; ++id) EXPECT_TRUE(buffs.count(id)) << "buff " << id;
}

TEST(ReplayToolTest, EveryAttachedSkillTheBotLearnsBooksDamage) {
  // The library skill of each attached skill's levels: the sword wave, the frost ring and the whirlwind.
  const std::map<int, int> libraryOf = {{6201, 10}, {6202, 10}, {6203, 10}, {6211, 11},
                                        {6212, 11}, {6213, 11}, {6241, 18}};
  const auto words = RecordAndCheck("--level 1011 --seed 5", TempFile("learnt.rec"));
  const std::set<int> struck = Ids(words, "struck");
  std::set<int> learnt;
  for (int id : Ids(words, "skills"))
    if (libraryOf.count(id)) learnt.insert(libraryOf.at(id));
  // The run learns all three, the frost ring to its third level; each then hits something in a battle of a minute
  // and more, and the ring chills what it strikes.
  EXPECT_EQ(learnt, (std::set<int>{10, 11, 18}));
  EXPECT_TRUE(Ids(words, "skills").count(6213));
  EXPECT_TRUE(Ids(words, "buffs").count(2001));
  for (int id : learnt) EXPECT_TRUE(struck.count(id)) << "library skill " << id << " booked no damage";
}

TEST(ReplayToolTest, TheEliteGuardsFanTempestDashesAndStunsWhatItStrikes) {
  // The first stage's elite guards cast it: a dash, then a storm around where it ends, which stuns.
  const auto words = RecordAndCheck("--level 1011 --seed 14", TempFile("tempest.rec"));
  EXPECT_TRUE(Ids(words, "skills").count(4401));
  EXPECT_TRUE(Ids(words, "buffs").count(2003));
}

TEST(ReplayToolTest, TheSkillEditorNeverEndsAndABattleCutOffMidFightIsClean) {
  const auto editor = RecordAndCheck("--level 0 --type 99 --frames 300", TempFile("editor.rec"));
  EXPECT_EQ(Number(editor, "frames"), 300);
  EXPECT_EQ(editor.at("win"), "0");
  // Stopped in the middle of the first wave, with monsters, bullets and drops about, and destroyed.
  const auto cut = RecordAndCheck("--level 1013 --seed 4 --frames 240", TempFile("cut.rec"));
  EXPECT_EQ(Number(cut, "frames"), 240);
  EXPECT_EQ(cut.at("win"), "0");
}

TEST(ReplayToolTest, DamagedOrForeignFilesAndBadStartsGetAClearError) {
  const std::string good = TempFile("good.rec");
  ASSERT_EQ(Replay("record --level 1011 --seed 1 --frames 120 " + good).status, 0);
  std::ifstream in(good, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), {});
  struct Case {
    const char* name;
    std::string bytes;
    const char* error;
  } cases[] = {
      {"foreign", "plain text, not a recording", "not a battle recording"},
      {"cut", bytes.substr(0, bytes.size() / 2), "checksum does not match"},
      {"flipped", bytes.substr(0, 40) + static_cast<char>(bytes[40] ^ 0x5A) + bytes.substr(41),
       "checksum does not match"},
      {"empty", "", "not a battle recording"},
  };
  for (const auto& c : cases) {
    const std::string path = TempFile(std::string(c.name) + ".rec");
    std::ofstream(path, std::ios::binary) << c.bytes;
    const ToolRun run = Replay("check " + path);
    EXPECT_NE(run.status, 0) << c.name;
    EXPECT_NE(run.out.find(c.error), std::string::npos) << c.name << ": " << run.out;
  }
  const ToolRun missing = Replay("check " + TempFile("missing.rec"));
  EXPECT_NE(missing.status, 0);
  EXPECT_NE(missing.out.find("cannot open"), std::string::npos) << missing.out;
  const ToolRun noLevel = Replay("record --level 4242 " + TempFile("nolevel.rec"));
  EXPECT_NE(noLevel.status, 0);
  EXPECT_NE(noLevel.out.find("level 4242 does not start"), std::string::npos) << noLevel.out;
}

}  // namespace
