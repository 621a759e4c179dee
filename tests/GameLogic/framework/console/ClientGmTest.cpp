// The console's client command registry, its history walk, the battle words' lines and the pickers' search.

#include <gtest/gtest.h>

#include "GameLogic/framework/console/BattleCoreGmWrap.h"
#include "GameLogic/framework/console/ClientGm.h"
#include "GameLogic/framework/console/GMPickerUI.h"

namespace LumoGame {
namespace {

// The first word picks the handler and the rest become its parameters. Runs of blanks count as one
// separator, so "tp  7" hands over {"7"} with no empty entry in between.
TEST(ClientGm, SplitsOnBlanksAndRunsOnlyRegisteredWords) {
  ClientGm gm;
  std::vector<std::vector<std::string>> runs;
  gm.RegGmCmd("tp", [&](const std::vector<std::string>& params) { runs.push_back(params); });
  // A word that is already registered keeps its first handler. Were this one to take over, the
  // next line would reach FAIL.
  gm.RegGmCmd("tp", [](const std::vector<std::string>&) { FAIL() << "a second registration replaced the first"; });
  gm.HandleClientGM("tp  7");
  gm.HandleClientGM("  tp 1 2 ");
  gm.HandleClientGM("");
  gm.HandleClientGM("TP 3");  // words are case-sensitive
  gm.HandleClientGM("unknown 3");
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_EQ(runs[0], std::vector<std::string>{"7"});
  EXPECT_EQ(runs[1], (std::vector<std::string>{"1", "2"}));
}

TEST(ClientGm, HistoryWalksFromTheNewestToTheOldestAndStartsAgain) {
  ClientGm gm;
  // The caller holds the place in the walk, and each call shows one line and moves the index on.
  // With three lines the fourth press comes round to the newest and leaves 1, the place of
  // "middle".
  int32_t index = 0;
  std::string text;
  EXPECT_FALSE(gm.GetCommendByIndex(index, text));
  EXPECT_EQ(text, "");
  for (const char* line : {"oldest", "middle", "newest"}) gm.AddCommend(line);
  std::vector<std::string> shown;
  for (int press = 0; press < 4; ++press) {
    gm.GetCommendByIndex(index, text);
    shown.push_back(text);
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"newest", "middle", "oldest", "newest"}));
  EXPECT_EQ(index, 1);
}

TEST(BattleCoreGmWrap, ConvertsOnlyTheMarkedParameterTimesAHundred) {
  const struct {
    std::vector<std::string> params;
    std::optional<std::string> line;
  } cases[] = {
      {{"1.5"}, "setskillspeed 150"}, {{"-0.019"}, "setskillspeed -1"}, {{"2", "1.5"}, "setskillspeed 200 1.5"},
      {{}, "setskillspeed"},          {{"fast"}, std::nullopt},         {{"1e12"}, std::nullopt},
  };
  // The set holds the zero-based places of the parameters to convert. With {0}, "2" becomes 200
  // while the 1.5 behind it passes through untouched. The product is cut towards zero, so -0.019
  // gives -1.9 and then -1. A word that is no number, or 1e12 with its product of 1e14, yields no
  // line at all.
  BattleCoreGmWrap wrap("setskillspeed", {0});
  for (const auto& c : cases) EXPECT_EQ(wrap.BuildLine(c.params), c.line) << c.params.size();
  EXPECT_EQ(BattleCoreGmWrap("addbuff").BuildLine({"1", "2"}), "addbuff 1 2");
}

TEST(GMPickerUI, KeepsIdPrefixesForNumbersAndNamesForOtherKeys) {
  const std::vector<GMPickerRow> rows = {
      {1001, "Stamina bun", ""}, {10011, "Iron bun", ""}, {21001, "Iron ore", ""}, {3001, "Robe fragment", ""}};
  auto ids = [&](const std::string& key) {
    std::vector<uint32_t> kept;
    for (const GMPickerRow* row : GMPickerUI::Filter(rows, key)) kept.push_back(row->id);
    return kept;
  };
  EXPECT_EQ(ids(""), (std::vector<uint32_t>{1001, 10011, 21001, 3001}));
  // 21001 contains 1001 but does not begin with it, so it is left out.
  EXPECT_EQ(ids("1001"), (std::vector<uint32_t>{1001, 10011}));
  EXPECT_EQ(ids("-1"), std::vector<uint32_t>{});
  EXPECT_EQ(ids("Iron"), (std::vector<uint32_t>{10011, 21001}));
  EXPECT_EQ(ids("iron"), std::vector<uint32_t>{});
}

}  // namespace
}  // namespace LumoGame
