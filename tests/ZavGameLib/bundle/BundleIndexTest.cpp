/*
 * Checks how bundle index files become look-ups and how bundle files are found on disk. The index
 * tests feed texts, keyed by file name, into the one AssetBundleDepend instance and query it; the
 * VFS tests write real files and read them through drivers or the shared file manager. The index,
 * the m_abHashMd5 switch and the file manager's existence cache are process-wide, so they outlive
 * a single look-up and have to be set or cleared at the right point.
 */
#include <gtest/gtest.h>

#include "BundleTestSupport.h"
#include "ZavGameLib/bundle/AssetBundleDepend.h"
#include "ZavGameLib/bundle/AssetBundleEncMgr.h"
#include "ZavGameLib/bundle/AssetBundleJson.h"
#include "ZavGameLib/bundle/AssetBundleUtil.h"

using namespace ZavGame;

namespace {

using Strings = std::vector<std::string>;

// The result refers to the shared instance, so a later call changes what an earlier reference
// shows.
AssetBundleDepend& ParseIndex(std::map<std::string, std::string> files) {
  AsyncTextFileSet set;
  for (auto& [name, text] : files) set.Set(name, text);
  AssetBundleDepend::Instance().Parse(set);
  return AssetBundleDepend::Instance();
}

}  // namespace

TEST(BundleIndexTest, PathKeys) {
  AssetBundleUtil::m_abHashMd5 = false;
  // With hashing off, a path with separators is lowercased and its slashes of either kind become
  // underscores. A name without a separator passes unchanged, capitals included.
  EXPECT_EQ(AssetBundleUtil::GetPathHash("ui_main"), "ui_main");
  EXPECT_EQ(AssetBundleUtil::GetPathHash("UI\\Main/Icon"), "ui_main_icon");
  EXPECT_EQ(AssetBundleUtil::GetPathHash("UIMain"), "UIMain");
  // With hashing on, a path with a separator becomes the MD5 of its text, while a bare name is
  // still returned as it is. The switch is static, so the test turns it off again at the end.
  AssetBundleUtil::m_abHashMd5 = true;
  EXPECT_EQ(AssetBundleUtil::GetPathHash("ui/main"), AssetBundleUtil::Md5Sum(std::string_view("ui/main")));
  EXPECT_EQ(AssetBundleUtil::Md5Sum(std::string_view("abc")), "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_EQ(AssetBundleUtil::GetPathHash("UIMain"), "UIMain");
  AssetBundleUtil::m_abHashMd5 = false;
}

TEST(BundleIndexTest, PlainFileNamesOnly) {
  // Two dots inside a name are fine; they are refused only as the whole name or where a separator
  // makes the name a path.
  for (const char* name : {"ui_main.ab", "deps.bytes", "a..b"}) EXPECT_TRUE(AssetBundleUtil::IsPlainFileName(name));
  for (const char* name : {"", ".", "..", "../x.ab", "a/b", "a\\b", "/etc/passwd", "a\nb"}) {
    EXPECT_FALSE(AssetBundleUtil::IsPlainFileName(name)) << name;
  }
}

TEST(BundleIndexTest, LinesEndAtTheFirstEmptyLine) {
  // A line may end in \r\n, \r or \n, and d is dropped because it follows the blank line.
  EXPECT_EQ(AssetBundleUtil::ReadTextStringList("a\r\nb\rc\n\nd\n"), (Strings{"a", "b", "c"}));
  // The leading UTF-8 byte order mark must not become part of the first line.
  std::vector<uint8_t> bom = {0xEF, 0xBB, 0xBF, 'x', '\n', 'y'};
  EXPECT_EQ(AssetBundleUtil::ReadTextStringList(std::span<const uint8_t>(bom)), (Strings{"x", "y"}));
}

TEST(BundleIndexTest, JsonMembersReadAsTheirKindOrTheDefault) {
  using Json = nlohmann::json;
  // A missing member or one of another kind reads as 0 for an integer and as a null pointer for a
  // string, array or object. The value 5000000000 does not fit 32 bits, and 1.5 is not cut to 1
  // but counts as another kind.
  Json object = Json::parse(R"({"n": 7, "big": 5000000000, "f": 1.5, "s": "x", "a": [1], "o": {}})");
  EXPECT_EQ(ReadJsonKey<int64_t>(object, "n"), 7);
  EXPECT_EQ(ReadJsonKey<int64_t>(object, "big"), 5000000000);
  for (const char* key : {"f", "s", "missing"}) EXPECT_EQ(ReadJsonKey<int64_t>(object, key), 0) << key;
  ASSERT_NE(ReadJsonKey<std::string>(object, "s"), nullptr);
  EXPECT_EQ(*ReadJsonKey<std::string>(object, "s"), "x");
  EXPECT_EQ(ReadJsonKey<std::string>(object, "n"), nullptr);
  EXPECT_NE(ReadJsonKey<Json::array_t>(object, "a"), nullptr);
  EXPECT_EQ(ReadJsonKey<Json::array_t>(object, "o"), nullptr);
  EXPECT_NE(ReadJsonKey<Json::object_t>(object, "o"), nullptr);
  EXPECT_EQ(ReadJsonKey<int64_t>(Json::array({1}), "n"), 0);  // not an object: no members
  EXPECT_EQ(ReadJsonKey<std::string>(Json("s"), "s"), nullptr);
  // The index keeps file order: its own JSON type is read in place, never through a copy.
  auto ordered = nlohmann::ordered_json::parse(R"({"s": "x"})");
  const std::string* text = ReadJsonKey<std::string>(ordered, "s");
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(*text, "x");
}

TEST(BundleIndexTest, FullDependencyListsAreBreadthFirstAndEndCycles) {
  // From a come b and c, then b's d; b's a and c's d are already listed, which is what ends the
  // cycle. From b come d and a, then a's c. The value of x is a string, not a list, so x gets no
  // entry.
  AssetBundleDepend& index = ParseIndex({{"deps.bytes", R"({"a":["b","c"],"b":["d","a"],"c":["d"],"x":"no"})"}});
  EXPECT_EQ(index.CalcAssetAllDeps("a"), (Strings{"a", "b", "c", "d"}));
  EXPECT_EQ(index.GetAssetAllDeps("b"), (Strings{"b", "d", "a", "c"}));
  EXPECT_EQ(index.GetAssetAllDeps("lone"), (Strings{"lone"}));
  EXPECT_EQ(index.GetAssetDeps("x"), nullptr);
}

TEST(BundleIndexTest, ReadsEachIndexFile) {
  AssetBundleDepend& index = ParseIndex({
      {"resources.bytes", R"({"z_first":["ui_icon", 3, ""],"a_second":["ui_icon","ui_bg"]})"},
      {"resources_dir.bytes", R"({"dir":["one","",2,"two"]})"},
      {"never_expire.bytes", "k1\nk2\r\nk3\n\nk4\n"},
      {"shader_path_info.bytes", R"({"a.shader":"Lit","b.shader":"Lit","c.shader":""})"},
  });
  EXPECT_TRUE(index.IsInited());
  AssetBundleUtil::m_abHashMd5 = false;
  // z_first sorts after a_second, so this answer shows that file order decides, not key order.
  EXPECT_EQ(index.GetOwnerAbHashPathFromResourcePath("UI/Icon"), "z_first");  // the first bundle in the file wins
  EXPECT_EQ(index.GetOwnerAbHashPathFromResourcePath("UI/Bg"), "a_second");
  EXPECT_EQ(index.GetOwnerAbHashPathFromResourcePath("Map/Bg"), "a_second") << "a template by name, in any folder";
  EXPECT_EQ(index.GetOwnerAbHashPathFromResourcePath("Map/Nowhere"), std::nullopt);
  // The extension matches whatever its case, and the path gets a fixed bundle name although no
  // index file here lists it.
  EXPECT_EQ(index.GetOwnerAbHashPathFromResourcePath("Effect/Outline.SHADER"), "direv_shader");
  EXPECT_EQ(index.GetOwnerAbHashPathFromResourcePath(""), std::nullopt);
  // The empty string and the number are dropped and the rest keep their order.
  EXPECT_EQ(*index.GetIncResourceNameListInAb("dir"), (Strings{"one", "two"}));
  EXPECT_TRUE(index.IsNeverExpireAb("k3"));
  EXPECT_FALSE(index.IsNeverExpireAb("k4"));
  // Two files carry the name Lit, and the later one wins.
  EXPECT_EQ(index.GetShaderFileName("Lit"), "b.shader");
  EXPECT_EQ(index.GetShaderFileName("missing"), std::nullopt);
}

TEST(BundleIndexTest, MalformedFilesContributeNothingAndStillInitialise) {
  // The first text is cut-off JSON; the second is valid JSON but an array where an object is
  // needed.
  AssetBundleDepend& index = ParseIndex({{"deps.bytes", "{\"a\":[\"b\""}, {"resources.bytes", "[1,2]"}});
  EXPECT_TRUE(index.IsInited());
  EXPECT_EQ(index.GetAssetDeps("a"), nullptr);
}

TEST(BundleIndexTest, KeysThatAreNotPlainNamesAreRefused) {
  AssetBundleDepend& index = ParseIndex({
      {"deps.bytes", R"({"a":["../../etc/passwd","b"],"../up":["a"]})"},
      {"never_expire.bytes", "ok\n/abs\n"},
  });
  // Names are checked one by one: a keeps b although its neighbour is refused, while a refused key
  // loses its whole list.
  EXPECT_EQ(*index.GetAssetDeps("a"), (Strings{"b"}));
  EXPECT_EQ(index.GetAssetDeps("../up"), nullptr);
  EXPECT_FALSE(index.IsNeverExpireAb("/abs"));
  EXPECT_EQ(AssetBundleEncMgr::ParseList(R"(["ui.ab","../x.ab","",5,"sub/y.ab"])"), (std::set<std::string>{"ui.ab"}));
  // Only a top-level array is read, so an object gives an empty set even when its key is a plain
  // name.
  EXPECT_TRUE(AssetBundleEncMgr::ParseList(R"({"ui.ab":1})").empty());
}

class VfsTest : public bundletest::BundleTest {};

TEST_F(VfsTest, FirstDriverThatHasTheFileAnswers) {
  bundletest::ContentDir package("package");
  content.Write("both.bytes", "external");
  package.Write("both.bytes", "package");
  package.Write("only.bytes", "package only");
  VfsSystem vfs;
  // Drivers are asked in the order they are added: the content folder hides the package's
  // both.bytes, and only.bytes falls through to the package.
  vfs.AddVfsDriver(std::make_shared<VfsLocalFsDriver>(content.Folder()));
  vfs.AddVfsDriver(std::make_shared<VfsLocalFsDriver>(package.Folder()));
  std::string err;
  EXPECT_EQ(vfs.OpenReader("both.bytes", err)->Read(err), bundletest::Bytes("external"));
  // After a successful read err names the driver that answered, so text in err does not by itself
  // mean failure.
  EXPECT_EQ(err, "io-ZavGame.VfsLocalFsDriver");
  EXPECT_EQ(vfs.OpenReader("only.bytes", err)->Read(err), bundletest::Bytes("package only"));
  EXPECT_EQ(vfs.OpenReader("none.bytes", err), nullptr);
  EXPECT_TRUE(err.starts_with("file not exist: ")) << err;
}

TEST_F(VfsTest, ExistenceIsCachedUntilCleared) {
  content.Mount();
  auto& files = AssetBundleFileMgr::Instance();
  EXPECT_FALSE(files.IsFileExist("late.bytes"));
  content.Write("late.bytes", "now here");
  // A negative answer is cached too: the file is on disk by now, yet it stays unseen until the
  // cache is cleared.
  EXPECT_FALSE(files.IsFileExist("late.bytes"));
  files.ClearFileExistCache();
  EXPECT_TRUE(files.IsFileExist("late.bytes"));
}

TEST_F(VfsTest, EmptyFilesAndTraversalAreRefused) {
  content.Write("empty.bytes", "");
  std::filesystem::create_directories(content.root / "sub");
  content.Write("sub/inner.bytes", "hidden");
  content.Mount();
  auto& files = AssetBundleFileMgr::Instance();
  std::string err;
  // Existing and readable are separate answers: an empty file is found, but reading it fails.
  EXPECT_TRUE(files.IsFileExist("empty.bytes"));
  EXPECT_EQ(files.ReadNormalFile("empty.bytes", err), std::nullopt);
  EXPECT_EQ(err, "read file failed, empty: " + content.Folder() + "empty.bytes, expect size: 0");
  // The file is really there, so it is the slash in its name that gets it refused.
  EXPECT_EQ(files.ReadNormalFile("sub/inner.bytes", err), std::nullopt);
  EXPECT_EQ(err, "file not exist: invalid file name: sub/inner.bytes");
  // The path climbs out of the content folder and back to the sub folder made above, so a plain
  // look-up on disk could find it.
  EXPECT_FALSE(files.IsAbExist("../" + content.root.filename().string() + "/sub", err));
}
