// The kernel's tables hold fixed-point fields: compiled straight from decimals, dumped as the raw value.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "FixedMath/FP.h"
#include "tables/RecordTypes.h"
#include "tables/TableCompiler.h"

namespace {

// Shaped as the schema compiler writes a kernel table with an `fp` field.
struct KernelParamConfig {
  [[maybe_unused]] static constexpr std::string_view kName = "KernelParamConfig";
  static constexpr std::string_view kFullName = "BattleCore.KernelParamConfig";

  // The braces start both fields at zero.
  int32_t FuncID{};
  BattleCore::FP FuncVal{};

  template <class V>
  void visit(V&& v) const {
    v("FuncID", FuncID);
    v("FuncVal", FuncVal);
  }
  // Not const, unlike visit, so the visitor gets references it can write through. Both name the
  // same fields in the same order here.
  template <class V>
  void visitStored(V&& v) {
    v("FuncID", FuncID);
    v("FuncVal", FuncVal);
  }
  // Writes the ID, then the fixed-point value as its raw 64-bit integer. unpack must read in this
  // same order, and the first nonzero code ends the work and is returned.
  int pack(PbWriteBuf& buf) const {
    if (int r = buf.writeInt32(FuncID); r != 0) return r;
    return buf.writeInt64(FuncVal.RawValue());
  }
  int unpack(PbReadBuf& buf) {
    int64_t raw = 0;
    if (int r = buf.readInt32(FuncID); r != 0) return r;
    int r = buf.readInt64(raw);
    FuncVal = BattleCore::FP::FromRaw(raw);
    return r;
  }
};

}  // namespace

TEST(FixedPointField, DecimalsCompileExactlyAndDumpAsRawValues) {
  lumo::tables::RecordIndex index;
  index.AddTable(lumo::tables::TableTypeOf<KernelParamConfig>());
  const auto outputs = lumo::tables::CompileTables(
      index, {{"battle/tables/KernelParamConfig.csv", "FuncID,FuncVal\n1,0.1\n2,-2.5\n3,\n"}});
  ASSERT_EQ(outputs.size(), 1u);
  EXPECT_EQ(outputs[0].relative, "ResBin_fp/KernelParamConfig.bytes");
  const auto rows = lumo::tables::DecodeTable<KernelParamConfig>(outputs[0].bytes);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].FuncVal.RawValue(), BattleCore::FP::Parse("0.1")->RawValue());
  // FP has 32 fraction bits, so 2.5 is 2.5 * 2^32 = 5 * 2^31 = 10737418240, an exact value. 0.1
  // has no exact binary form, so the row above is compared with what Parse gives.
  EXPECT_EQ(rows[1].FuncVal.RawValue(), -(int64_t{5} << 31));
  EXPECT_EQ(rows[2].FuncVal.RawValue(), 0);

  const auto json =
      nlohmann::ordered_json::parse(index.FindTable("BattleCore.KernelParamConfig")->dump(outputs[0].bytes));
  // The dump shows the raw integer, not -2.5.
  EXPECT_EQ(json[1]["FuncVal"], -(int64_t{5} << 31));

  try {
    lumo::tables::CompileTables(index, {{"battle/tables/KernelParamConfig.csv", "FuncID,FuncVal\n1,1.2.3\n"}});
    // Reached only when CompileTables does not throw.
    ADD_FAILURE() << "a bad decimal compiled";
  } catch (const lumo::tables::TableSourceError& e) {
    EXPECT_EQ(e.Line(), 2);
    EXPECT_NE(e.Reason().find("column 2 (FuncVal): '1.2.3' is not a decimal number"), std::string::npos) << e.what();
  }
}
