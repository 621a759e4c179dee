/*
 * Feeds CSV text to CompileTables and checks the binary tables that come out, first with small
 * sources written in the tests and at the end with the sample content's own files. A test gives a
 * record index and a list of sources, each a path and its text; Output picks one compiled table by
 * its relative path, and Load or DecodeTable turns the bytes back into rows to compare. Most tests
 * use the full RecordIndex, while those about kernel twins and string bounds use the small one
 * from TwinIndex. Sources with mistakes must throw a TableSourceError, whose file, line and reason
 * are checked.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "GameLogic/framework/config/ResBinUtil.h"
#include "GameProto/res/BianShen.h"
#include "GameProto/res/Text.h"
#include "GameProto/res/TextDefine.h"
#include "ToolsTest/battle/Twin.h"
#include "ToolsTest/res/Twin.h"
#include "tables/RecordTypes.h"
#include "tables/TableCompiler.h"

using namespace lumo::tables;

namespace {

// Matches the whole relative path, so tests do not depend on the order of the outputs. A missing
// table is recorded as a failure and yields empty bytes; the caller carries on.
std::vector<uint8_t> Output(const std::vector<TableOutput>& outputs, const std::string& relative) {
  for (const auto& out : outputs) {
    if (out.relative == relative) return out.bytes;
  }
  ADD_FAILURE() << "no output " << relative;
  return {};
}

// Through the game's own table reader, which refuses short and over-long files.
template <class T>
std::vector<T> Load(const std::vector<uint8_t>& bytes) {
  BLogger::SetLevel(20);
  auto rows = LumoGame::ResBinUtil::ReadFromBytes<T>(T::kName, bytes);
  // EXPECT, because gtest's ASSERT macros need a function returning void. A refused table becomes
  // an empty vector, so callers must assert the row count before they index into it.
  EXPECT_TRUE(rows.has_value());
  return rows.value_or(std::vector<T>{});
}

// Built once, on the first call, and kept until the program ends, so the mistake cases can hold a
// pointer to it.
const RecordIndex& TwinIndex() {
  static const RecordIndex index = [] {
    RecordIndex i;
    i.AddTable(TableTypeOf<ResDef::TwinConfig>());
    i.AddTable(TableTypeOf<BattleCore::TwinConfig>());
    // A bound of 8 leaves room for 7 bytes of text: the mistake case with the name 12345678 is
    // refused as 8 bytes long, at most 7.
    i.AddStringBound("ResDef.TwinConfig", "Name", 8);
    return i;
  }();
  return index;
}

uint32_t Text(ResDef::TextDefine id) { return static_cast<uint32_t>(id); }

}  // namespace

// Both sources feed one table. Between them they cover a blank line, a comment line before the
// header, CRLF line ends, columns in another order and a quoted cell that keeps its line break. In
// the second row {1:D2} is the highest placeholder and {{2}} is an escaped brace, so the count is
// 2.
TEST(TableCompiler, TextsByNameFromSeveralFeaturesCountTheirArguments) {
  const auto outputs =
      CompileTables(RecordIndex::All(),
                    {{"ui/tables/TextConfig.csv",
                      "ID,Content\nID_LABEL_COMM_CONFIRM,OK\n\nID_LABEL_COMM_MONEY_WAN,\"{0}, {1:D2} and {{2}}\"\n"},
                     {"bag/tables/TextConfig.csv",
                      "# written by number: no name exists\r\nContent,ID\r\n\"two\nlines\",99990001\r\n"}});
  ASSERT_EQ(outputs.size(), 1u);  // the text table has no kernel twin
  const auto rows = Load<ResDef::TextConfig>(Output(outputs, "ResBin/TextConfig.bytes"));
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0], (ResDef::TextConfig{Text(ResDef::TextDefine::ID_LABEL_COMM_CONFIRM), 0, "OK"}));
  EXPECT_EQ(rows[1],
            (ResDef::TextConfig{Text(ResDef::TextDefine::ID_LABEL_COMM_MONEY_WAN), 2, "{0}, {1:D2} and {{2}}"}));
  EXPECT_EQ(rows[2], (ResDef::TextConfig{99990001u, 0, "two\nlines"}));
}

TEST(TableCompiler, CountsArgumentsByTheHighestPlaceholder) {
  // The count is the highest index plus one, so {2} alone gives 3. Escaped, unnumbered or unclosed
  // braces count nothing.
  const std::vector<std::pair<std::string, int>> cases = {{"", 0},       {"{0}", 1},   {"{1} then {0}", 2}, {"{2}", 3},
                                                          {"{0:D2}", 1}, {"{{0}}", 0}, {"{x} {", 0},        {"{0", 0}};
  for (const auto& [text, count] : cases) EXPECT_EQ(CountArguments(text), count) << text;
}

// The two rows share BianShenType 7, so they are distinct only because the #key line makes StarLv
// part of the key. Array indexes in column names start at zero. Empty cells in the second row end
// up the same as columns left out.
TEST(TableCompiler, NestedRecordsAndFixedArraysByPathAbsentColumnsZero) {
  const auto outputs = CompileTables(RecordIndex::All(), {{"mount/tables/BianShenUpStarLvConfig.csv",
                                                           "#key BianShenType StarLv\n"
                                                           "BianShenType,StarLv,StarName,UpStarCostList[1].ItemCnt,"
                                                           "AttrList[3].Value,AttrList[0].DataType\n"
                                                           "7,1,\"a, b\",5,0.25,-3\n"
                                                           "7,2,,,,\n"}});
  const auto rows = Load<ResDef::BianShenUpStarLvConfig>(Output(outputs, "ResBin/BianShenUpStarLvConfig.bytes"));
  ASSERT_EQ(rows.size(), 2u);
  ResDef::BianShenUpStarLvConfig first{.BianShenType = 7, .StarLv = 1, .StarName = "a, b"};
  first.UpStarCostList[1].ItemCnt = 5;
  // 0.25 has an exact binary form, so comparing the rows for equality is sound.
  first.AttrList[3].Value = 0.25f;
  first.AttrList[0].DataType = -3;
  EXPECT_EQ(rows[0], first);
  EXPECT_EQ(rows[1], (ResDef::BianShenUpStarLvConfig{.BianShenType = 7, .StarLv = 2}));
}

// Each twin takes the columns it has: Name reaches only the game table and Rate only the kernel
// one. 9000000000 does not fit in 32 bits, so the kernel's Rate must be wider, and its empty cell
// reads as 0.
TEST(TableCompiler, GameTableAndKernelTwinFromOneSource) {
  const auto outputs = CompileTables(
      TwinIndex(), {{"pet/tables/TwinConfig.csv", "ID,Name,Shared,Rate\n1,first,-5,9000000000\n2,,7,\n"}});
  ASSERT_EQ(outputs.size(), 2u);
  EXPECT_EQ(DecodeTable<ResDef::TwinConfig>(Output(outputs, "ResBin/TwinConfig.bytes")),
            (std::vector<ResDef::TwinConfig>{{1, "first", -5}, {2, "", 7}}));
  EXPECT_EQ(DecodeTable<BattleCore::TwinConfig>(Output(outputs, "ResBin_fp/TwinConfig.bytes")),
            (std::vector<BattleCore::TwinConfig>{{1, -5, 9000000000}, {2, 7, 0}}));
}

TEST(TableCompiler, MistakesNameFileLineAndColumn) {
  struct Case {
    const char* what;
    std::vector<TableSource> sources;
    std::string file;
    int line;
    std::string reason;  // a part of it
    // A default, so that only the cases about twins need to name another index.
    const RecordIndex* index = &RecordIndex::All();
  };
  const std::string text = "ui/tables/TextConfig.csv";
  const std::string star = "mount/tables/BianShenUpStarLvConfig.csv";
  const std::string twin = "pet/tables/TwinConfig.csv";
  const std::vector<Case> cases = {
      {"unknown column", {{text, "ID,Contents\n"}}, text, 1, "column 2 (Contents): no field"},
      {"column twice", {{text, "ID,ID\n"}}, text, 1, "column 2 (ID): the column is given twice"},
      {"argument count given", {{text, "ID,ArgNum\n"}}, text, 1, "column 2 (ArgNum): the argument count"},
      {"u8 too big",
       {{star, "BianShenType,AttrList[0].AddType\n1,256\n"}},
       star,
       2,
       "column 2 (AttrList[0].AddType): '256' is out of range (0 to 255)"},
      {"negative unsigned", {{star, "BianShenType\n-1\n"}}, star, 2, "column 1 (BianShenType): '-1' is out of range"},
      {"i16 too small", {{star, "BianShenType,AttrList[2].DataType\n1,-32769\n"}}, star, 2, "out of range (-32768"},
      {"not a number",
       {{star, "BianShenType,StarLv\n1,2x\n"}},
       star,
       2,
       "column 2 (StarLv): '2x' is not a whole number"},
      {"float too big", {{star, "BianShenType,BianShenAddTime\n1,1e99\n"}}, star, 2, "out of range for a float"},
      {"too many cells", {{star, "BianShenType\n1,2\n"}}, star, 2, "column 2: the row has 2 cells, the header 1"},
      {"unknown text name", {{text, "ID\nID_NOT_A_TEXT\n"}}, text, 2, "no text id is named 'ID_NOT_A_TEXT'"},
      {"named text by number", {{text, "ID\n20010001\n"}}, text, 2, "write it as ID_LABEL_COMM_CONFIRM"},
      {"duplicate key across features",
       {{"a/tables/TextConfig.csv", "ID\nID_LABEL_COMM_CANCEL\n"}, {text, "Content,ID\nx,ID_LABEL_COMM_CANCEL\n"}},
       text,
       2,
       "column 2 (ID): the key 20010002 is already used at a/tables/TextConfig.csv:2"},
      {"duplicate pair key",
       {{star, "#key BianShenType StarLv\nBianShenType,StarLv\n1,1\n1,2\n1,1\n"}},
       star,
       5,
       "the key 1, 1 is already used"},
      {"unknown key column", {{star, "#key Nope\nBianShenType\n"}}, star, 1, "unknown column 'Nope'"},
      {"unclosed quote", {{text, "ID,Content\nID_LABEL_COMM_CANCEL,\"open\n\n"}}, text, 2, "not closed"},
      {"unknown table", {{"ui/tables/NoSuchConfig.csv", "ID\n"}}, "ui/tables/NoSuchConfig.csv", 0, "no table record"},
      {"string too long",
       {{twin, "ID,Name\n1,12345678\n"}},
       twin,
       2,
       "column 2 (Name): the text is 8 bytes long; at most 7",
       &TwinIndex()},
      {"column of neither twin", {{twin, "ID,Other\n"}}, twin, 1, "column 2 (Other)", &TwinIndex()},
  };
  for (const auto& c : cases) {
    try {
      CompileTables(*c.index, c.sources);
      // Reached only if nothing was thrown. The checks here don't stop the loop, so one wrong case
      // does not hide the rest.
      ADD_FAILURE() << c.what << ": compiled";
    } catch (const TableSourceError& e) {
      EXPECT_EQ(e.File(), c.file) << c.what;
      EXPECT_EQ(e.Line(), c.line) << c.what << ": " << e.what();
      EXPECT_NE(e.Reason().find(c.reason), std::string::npos) << c.what << ": " << e.what();
    }
  }
}

TEST(TableCompiler, SampleContentTablesLoadThroughTheReader) {
  const char* root = std::getenv("LUMO_SOURCE_DIR");
  // Must come before the path is built, since a path cannot be made from a null pointer.
  ASSERT_NE(root, nullptr);
  std::vector<TableSource> sources;
  // Takes every entry of the folder without looking at its extension, in an order the standard
  // leaves open.
  for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(root) / "content/tables")) {
    std::ifstream in(entry.path(), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    sources.push_back({"tables/" + entry.path().filename().string(), text.str()});
  }
  const auto outputs = CompileTables(RecordIndex::All(), sources);
  const auto texts = Load<ResDef::TextConfig>(Output(outputs, "ResBin/TextConfig.bytes"));
  ASSERT_FALSE(texts.empty());
  EXPECT_EQ(texts.front().ID, Text(ResDef::TextDefine::ID_LABEL_COMM_CONFIRM));
  for (const auto& out : outputs) EXPECT_GT(out.bytes.size(), 20u) << out.relative;
}
