/*
 * Builds small CSV tables with the content builder and the table step in a temporary folder, then
 * reads the result back through ResBinUtil as the game would. BuiltTables joins the two sides by
 * serving the build's output folder as loose files. A test writes sources, builds, and only then
 * reads. The source set in ResBinUtil is shared by the process, so the fixture has to take it out
 * again.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "Engine/content/ContentBuilder.h"
#include "Engine/content/ContentError.h"
#include "GameLogic/framework/config/ResBinUtil.h"
#include "GameProto/res/Text.h"
#include "GameProto/res/TextDefine.h"
#include "steps/TableStep.h"

namespace {

namespace fs = std::filesystem;

// The built tables as the desktop game finds them: loose files of the streaming folder.
class BuiltTables : public LumoGame::IResBinSource {
 public:
  explicit BuiltTables(fs::path folder) : folder_(std::move(folder)) {}
  // A file that can't be opened gives no value rather than empty bytes, so a missing table can be
  // told from an empty one.
  std::optional<std::vector<uint8_t>> LoadStreamAsset(const std::string& path) override {
    std::ifstream in(folder_ / path, std::ios::binary);
    if (!in) return std::nullopt;
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  // Nothing comes from here, so a table that reads well can only have come from the build's
  // output.
  std::optional<std::vector<uint8_t>> LoadResourceAsset(const std::string&) override { return std::nullopt; }
  void UnloadBinResource(const std::string&) override {}
  bool PreferLooseFiles() const override { return true; }

 private:
  fs::path folder_;
};

class TableStepTest : public ::testing::Test {
 protected:
  TableStepTest()
      : root(fs::path(::testing::TempDir()) / ("lumo-tables-" + std::to_string(getpid()))),
        source(root / "content"),
        out(root / "out") {
    BLogger::SetLevel(20);
    fs::remove_all(root);
  }
  ~TableStepTest() override {
    // Taken out before the folder goes, or the process would keep a source that points at deleted
    // files.
    LumoGame::ResBinUtil::SetSource(nullptr);
    fs::remove_all(root);
  }

  void Write(const std::string& relative, const std::string& text) {
    fs::create_directories((source / relative).parent_path());
    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // before the next build. Writing the same path again replaces the file.
    std::ofstream(source / relative, std::ios::binary) << text;
  }
  // Each call makes a new builder, so a second build can't lean on what an earlier builder object
  // held.
  engine::content::BuildReport Build() {
    engine::content::ContentBuilder builder(source, out);
    builder.AddStep(std::make_unique<lumo::tables::TableStep>());
    return builder.Build();
  }
  std::vector<ResDef::TextConfig> Texts() {
    LumoGame::ResBinUtil::SetSource(std::make_shared<BuiltTables>(out / "tables"));
    // A failed read becomes an empty list, which the size checks then catch.
    return LumoGame::ResBinUtil::ReadResBin<ResDef::TextConfig>().value_or(std::vector<ResDef::TextConfig>{});
  }

  // Members are initialised in this order, and source and out are made from root, so root has to
  // stay first.
  fs::path root, source, out;
};

}  // namespace

TEST_F(TableStepTest, FeaturesAddRowsThatTheGameReadsAndAMistakeKeepsTheLastGoodTable) {
  Write("shop/tables/TextConfig.csv", "ID,Content\nID_LABEL_COMM_CONFIRM,Buy\n");
  Write("bag/tables/TextConfig.csv", "ID,Content\nID_LABEL_COMM_CANCEL,Drop {0}\n");
  Write("bag/notes.csv", "not a table\n");  // outside a tables folder: not a source
  EXPECT_EQ(Build().built, std::vector<std::string>{"tables tables"});
  const auto texts = Texts();
  ASSERT_EQ(texts.size(), 2u);
  // The CSV gives the key by its name and has no column for the middle value; the built row holds
  // the key's number and a 1.
  EXPECT_EQ(texts[0],
            (ResDef::TextConfig{static_cast<uint32_t>(ResDef::TextDefine::ID_LABEL_COMM_CANCEL), 1, "Drop {0}"}));
  EXPECT_EQ(texts[1].Content, "Buy");
  // Nothing changed since the last build, so nothing is built again.
  EXPECT_TRUE(Build().built.empty());

  Write("shop/tables/TextConfig.csv", "ID,Content\nID_LABEL_COMM_CONFIRM,Buy\nID_LABEL_COMM_CANCEL,Sell\n");
  try {
    Build();
    ADD_FAILURE() << "a repeated key was built";
  } catch (const engine::content::ContentError& e) {
    EXPECT_EQ(e.File(), "shop/tables/TextConfig.csv");
    EXPECT_EQ(e.Line(), 3);
    EXPECT_NE(e.Reason().find("already used at bag/tables/TextConfig.csv:2"), std::string::npos) << e.what();
  }
  // The sources now hold three rows; two show that the failed build left the earlier table in
  // place.
  EXPECT_EQ(Texts().size(), 2u);
}
