/*
 * Takes a list of table forms through both halves of the tool: ParseTableForms reads the lines
 * against a set of known tables, and EmitTableForms turns the forms into a header of extern
 * template declarations and a source with the matching instantiations. The first test hands the
 * parser's result straight to the emitter. The second gives the parser one wrong line at a time
 * and compares the whole error text.
 */
#include <gtest/gtest.h>

#include <string>

#include "tables/TableForms.h"

using namespace lumo::tables;

namespace {

// The family the parser accepts as records; a name outside it, such as ItemConfig below, is
// refused.
const std::set<std::string> kTables = {"MenPaiBaseConfig", "MenPaiNpcConfig", "MenPaiParamConfig"};

// Resumes one character past each hit, so overlapping matches would count too.
size_t Count(const std::string& text, const std::string& what) {
  size_t n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

TEST(TableFormsTest, AListMakesEachFormAndEachBaseOnce) {
  const auto forms = ParseTableForms("Sect.list",
                                     "# the sect tables\n"
                                     "ResDictionary<uint32_t, MenPaiBaseConfig>\n"
                                     "\n"
                                     "ResDictionary< uint32_t ,MenPaiNpcConfig >  # by NPC\n"
                                     "ResDictionaryList<uint32_t, MenPaiNpcConfig>\n"
                                     "ResDictionary2<uint32_t, uint8_t, MenPaiBaseConfig>\n"
                                     "ResList<MenPaiParamConfig>\n",
                                     kTables);
  ASSERT_EQ(forms.size(), 5u);
  EXPECT_EQ(forms[1].form, "ResDictionary");
  EXPECT_EQ(forms[1].keys, std::vector<std::string>{"uint32_t"});
  EXPECT_EQ(forms[1].record, "MenPaiNpcConfig");
  // Comment and blank lines make no form but still count as lines: the comment is 1, the first
  // form 2, the blank 3, this one 4.
  EXPECT_EQ(forms[1].line, 4);
  EXPECT_EQ(forms[3].keys, (std::vector<std::string>{"uint32_t", "uint8_t"}));
  EXPECT_TRUE(forms[4].keys.empty());

  const auto code = EmitTableForms({"Sect", "res", "ResDef", "src/GameLogic/framework/tables/Sect.list", forms});
  EXPECT_NE(code.header.find("#include \"GameProto/res/Sect.h\""), std::string::npos);
  EXPECT_NE(code.source.find("#include \"GameLogic/framework/tables/Sect.h\""), std::string::npos);
  for (const std::string spelled :
       {"ResDataBase<ResDef::MenPaiBaseConfig>", "ResDataBase<ResDef::MenPaiNpcConfig>",
        "ResDataBase<ResDef::MenPaiParamConfig>", "ResDictionary<uint32_t, ResDef::MenPaiNpcConfig>",
        "ResDictionary2<uint32_t, uint8_t, ResDef::MenPaiBaseConfig>", "ResList<ResDef::MenPaiParamConfig>"}) {
    EXPECT_EQ(Count(code.header, "extern template class " + spelled + ";"), 1u) << spelled;
    // The newline in front pins the match to the start of a line, so an extern declaration could
    // not pass for the instantiation.
    EXPECT_EQ(Count(code.source, "\ntemplate class " + spelled + ";"), 1u) << spelled;
  }
  // Five forms and three bases. Two forms share MenPaiBaseConfig and two share MenPaiNpcConfig, so
  // a base made per form would give ten.
  EXPECT_EQ(Count(code.source, "template class"), 8u);
  EXPECT_EQ(Count(code.header, "extern template class"), 8u);
}

TEST(TableFormsTest, AWrongLineStopsTheListNamingItsLine) {
  struct Case {
    std::string line;
    std::string error;
  };
  const Case cases[] = {
      {"ResDictionary<uint32_t, MenPaiBaseConfig", "not a table form: 'ResDictionary<uint32_t, MenPaiBaseConfig'"},
      {"ResMap<uint32_t, MenPaiBaseConfig>", "no table form ResMap"},
      {"ResDictionary<MenPaiBaseConfig>", "ResDictionary takes 2 arguments"},
      {"ResDictionary2<uint32_t, MenPaiBaseConfig>", "ResDictionary2 takes 3 arguments"},
      {"ResList<uint32_t, MenPaiParamConfig>", "ResList takes 1 arguments"},
      {"ResDictionary<unsigned, MenPaiBaseConfig>", "not a key type: unsigned"},
      {"ResDictionary<uint32_t, ItemConfig>", "ItemConfig is not a table of this family"},
      {"ResDictionary<uint32_t,  MenPaiNpcConfig>", "listed already on line 1"},
  };
  for (const auto& c : cases) {
    try {
      ParseTableForms("Sect.list", "ResDictionary<uint32_t, MenPaiNpcConfig>\n" + c.line + "\n", kTables);
      ADD_FAILURE() << "accepted " << c.line;
    } catch (const TableListError& e) {
      EXPECT_EQ(std::string(e.what()), "Sect.list:2: " + c.error) << c.line;
    }
  }
}

}  // namespace
