#pragma once

// The tables of the sample content as the content build left them, read through the battle's own table reader.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "BattleCore/FakeDriver.h"
#include "BattleCore/kernel/BattleContext.h"
#include "BattleCore/kernel/ResBinUtil.h"

namespace BattleCore::test {

namespace fs = std::filesystem;

inline fs::path ContentDir() { return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "content"; }

class BuiltTablesDriver : public FakeDriver {
 public:
  std::optional<std::vector<uint8_t>> LoadBinAsset(const std::string& fileName) override {
    std::ifstream in(ContentDir() / "tables/ResBin_fp" / (fileName + ".bytes"), std::ios::binary);
    if (!in) return std::nullopt;
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
  }
};

// Installs the built tables as the battle's driver for the test's life.
class ContentTablesTest : public testing::Test {
 protected:
  ContentTablesTest() : m_previous(BattleContext::Driver()) { BattleContext::Driver(&m_driver); }
  ~ContentTablesTest() override { BattleContext::Driver(m_previous); }

  template <class T>
  std::vector<T> Rows() {
    auto rows = ResBinUtil::ReadResBin<T>();
    EXPECT_TRUE(rows.has_value()) << T::kName;
    return rows.value_or(std::vector<T>{});
  }

 private:
  BuiltTablesDriver m_driver;
  IBattleCoreDriver* m_previous;
};

}  // namespace BattleCore::test
