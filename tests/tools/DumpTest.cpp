
/*
 * Runs the built lumo-dump program as a child process and checks the JSON it prints. The input is
 * made here with the project's own code: packages are packed and written as lines of hex, tables
 * are compiled from CSV text. Each input goes through a scratch file, and the tool's output is
 * parsed back and compared by field. Packages are also compared with their repacked bytes, which
 * proves the round trip.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "GameProto/CSPkg.h"
#include "GameProto/net/Bag.h"
#include "GameProto/net/Heartbeat.h"
#include "ScratchFolder.h"
#include "TestPaths.h"
#include "tables/RecordIndex.h"
#include "tables/TableCompiler.h"

namespace {

using Json = nlohmann::ordered_json;

// Two digits per byte, zero padded; the buffer's third character is the terminator that snprintf
// writes.
std::string Hex(std::span<const uint8_t> bytes) {
  std::string hex;
  char two[3];
  for (uint8_t b : bytes) {
    std::snprintf(two, sizeof two, "%02x", b);
    hex += two;
  }
  return hex;
}

template <class T>
std::string PackageHex(T record) {
  // The buffer has room for 65536 bytes, and used() gives just the part that was filled.
  PbWriteBuf w(1 << 16);
  EXPECT_EQ(net::BuildCSMsg(std::move(record), 7).pack(w), 0);
  return Hex(w.used());
}

struct DumpRun {
  int status = 0;
  std::string out;
};

DumpRun Dump(const std::string& args) {
  DumpRun run;
  // Standard error is joined to standard output so that a test can look for the tool's messages in
  // one string.
  FILE* pipe = popen((testpaths::BuiltProgram("lumo-dump") + " " + args + " 2>&1").c_str(), "r");
  char buf[4096];
  for (size_t n; (n = fread(buf, 1, sizeof buf, pipe)) > 0;) run.out.append(buf, n);
  // The output is read to its end first, so the child cannot stall on a full pipe. The value is a
  // wait status and not a plain exit code, so the tests only compare it with zero.
  run.status = pclose(pipe);
  return run;
}

std::filesystem::path Write(const std::string& name, std::span<const uint8_t> bytes) {
  const auto path = LumoTools::testing::ScratchFolder() / name;
  // The temporary stream closes at the end of this statement, so the file is complete before its
  // path is handed to the tool.
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  return path;
}

std::vector<Json> Lines(const std::string& out) {
  std::vector<Json> lines;
  std::istringstream in(out);
  // Expects one JSON value per line; parse throws on anything else, so a stray message fails the
  // test.
  for (std::string line; std::getline(in, line);) lines.push_back(Json::parse(line));
  return lines;
}

net::CSItemDetailRes Equipment() {
  net::CSItemDetailRes res;
  res.ItemDetail = {.ItemGID = 5, .ItemID = 30001, .StackCnt = 1, .ItemType = 2};
  net::CSEquipDetail equip{.Level = 3};
  // One stone is added and no count is set; the test expects the dump to show a StoneCnt of 1 all
  // the same.
  equip.EquipHoleStone.push_back({1, 50001});
  res.ItemDetail.Detail.Member = equip;
  return res;
}

}  // namespace

TEST(Dump, PackagesPrintFieldsByNameAndRepack) {
  const std::string beat = PackageHex(net::CSHeatBeatReq{.HeatEchoTime = 1.5f});
  const std::string item = PackageHex(Equipment());
  std::string unknown = beat;
  // Hex digits 4 to 7 are bytes 2 and 3 of the package, which hold the command.
  unknown.replace(4, 4, "0001");  // command 1 does not exist
  // Six lines: a good package, a blank, another good one, one cut to 10 bytes, one that is not hex
  // and one with an unknown command. The blank prints nothing, so five lines come out, and the bad
  // ones do not change the exit status.
  const std::string input = beat + "\n\n" + item + "\n" + beat.substr(0, 20) + "\nzz\n" + unknown + "\n";
  const auto file = Write("packages.txt", std::vector<uint8_t>(input.begin(), input.end()));

  const DumpRun run = Dump("packages " + file.string());
  ASSERT_EQ(run.status, 0) << run.out;
  const auto lines = Lines(run.out);
  ASSERT_EQ(lines.size(), 5u) << run.out;
  EXPECT_EQ(lines[0],
            Json::parse(R"({"Record":"CSHeatBeatReq","Fields":{"HeatEchoTime":1.5},"Repacked":")" + beat + "\"}"));

  const Json& fields = lines[1]["Fields"]["ItemDetail"];
  EXPECT_EQ(lines[1]["Record"], "CSItemDetailRes");
  EXPECT_EQ(lines[1]["Repacked"], item);
  EXPECT_EQ(fields["ItemType"], 2);
  // The union is an object with its one member; the count travels as a field; the absent gated record is omitted.
  const Json& equip = fields["Detail"]["EquipDetail"];
  EXPECT_EQ(fields["Detail"].size(), 1u);
  EXPECT_EQ(equip["StoneCnt"], 1);
  EXPECT_EQ(equip["EquipHoleStone"], Json::parse(R"([{"HoleID":1,"StoneID":50001}])"));
  EXPECT_EQ(equip["HaveXiLianTmpData"], 0);
  EXPECT_FALSE(equip.contains("XiLianTmpExtraAttrData"));

  for (size_t i = 2; i < 5; ++i) EXPECT_TRUE(lines[i].contains("Error")) << lines[i];
  EXPECT_EQ(lines[4]["Error"], "unknown command 1");
}

TEST(Dump, TablePrintsRowsAsOneArray) {
  const auto outputs = lumo::tables::CompileTables(
      lumo::tables::RecordIndex::All(), {{"ui/tables/TextConfig.csv", "ID,Content\nID_LABEL_COMM_CONFIRM,\"{0}!\"\n"}});
  // The CSV gives a label and a text only; the number for the ID and the ArgNum of 1 for the
  // single {0} appear in the compiled row.
  ASSERT_EQ(outputs.size(), 1u);
  const auto file = Write("TextConfig.bytes", outputs[0].bytes);
  const DumpRun run = Dump("table TextConfig " + file.string());
  ASSERT_EQ(run.status, 0) << run.out;
  EXPECT_EQ(Json::parse(run.out), Json::parse(R"([{"ID":20010001,"ArgNum":1,"Content":"{0}!"}])"));

  auto cut = outputs[0].bytes;
  // One byte less leaves the only row incomplete, so the tool must fail and name row 1.
  cut.pop_back();
  const DumpRun bad = Dump("table TextConfig " + Write("Cut.bytes", cut).string());
  EXPECT_NE(bad.status, 0);
  EXPECT_NE(bad.out.find("row 1"), std::string::npos) << bad.out;
  // The file is the good one from above, so the failure can only come from the table's name.
  EXPECT_NE(Dump("table NoSuchConfig " + file.string()).status, 0);
}
