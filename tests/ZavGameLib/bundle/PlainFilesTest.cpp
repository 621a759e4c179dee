/*
 * Covers the plain file helpers and the parsers for the root description and the content index.
 * The first test works on real files in a temporary folder; the others feed JSON text straight to
 * the parsers and check which fields may be missing and how refusals are worded.
 */
#include <gtest/gtest.h>

#include "BundleTestSupport.h"
#include "ZavGameLib/bundle/AssetBundleUtil.h"

using namespace ZavGame;

TEST(PlainFilesTest, WritesIntoMissingFoldersAndReadsBack) {
  bundletest::ContentDir dir;
  std::string deep = dir.root.string() + "/a/b/c";
  std::vector<std::string> made;
  // The hook is told of each folder as it is made. The root already exists, so a, a/b and a/b/c
  // give three calls. It refers to a local vector, so it is removed once the write is done.
  XFileUtil::m_setImpFunc = [&made](const std::string& d) { made.push_back(d); };
  ASSERT_TRUE(AssetBundleUtil::WriteToFile(deep, "f.bytes", bundletest::Bytes("hello")));
  XFileUtil::m_setImpFunc = nullptr;
  EXPECT_EQ(made.size(), 3u);
  EXPECT_EQ(AssetBundleUtil::ReadTextFile(deep + "/f.bytes"), "hello");
  EXPECT_EQ(AssetBundleUtil::ReadFileLen(deep + "/f.bytes"), 5);
  // A missing file has length 0 and raises no error, so a length alone cannot tell it from an
  // empty one.
  EXPECT_EQ(AssetBundleUtil::ReadFileLen(deep + "/none"), 0);

  dir.Write("empty.bytes", "");
  std::string err;
  // An empty file counts as a failed read: no value is returned and the reason goes into err.
  EXPECT_EQ(AssetBundleUtil::ReadFile(dir.root.string() + "/empty.bytes", err), std::nullopt);
  EXPECT_EQ(err, "read file failed, empty: " + dir.root.string() + "/empty.bytes, expect size: 0");
  AssetBundleUtil::DeleteFile(deep + "/f.bytes");
  EXPECT_FALSE(AssetBundleUtil::IsFileExist(deep + "/f.bytes"));
  // Removes the folder together with the b/c folders still nested in it.
  EXPECT_TRUE(XFileUtil::DeleteDir(dir.root.string() + "/a"));
  EXPECT_FALSE(std::filesystem::exists(deep));
}

TEST(PlainFilesTest, RootMeta) {
  AssetRootMetaInfo meta = AssetBundleUtil::ParseRootMeta(R"({"ver":"1.2.3","plat":"android","lua":1})");
  EXPECT_EQ(meta.m_version, "1.2.3");
  EXPECT_EQ(meta.m_platform, "android");
  EXPECT_TRUE(meta.m_isScript);
  // Text that is not JSON yields an object with its fields unset instead of an error.
  AssetRootMetaInfo junk = AssetBundleUtil::ParseRootMeta("not json");
  EXPECT_EQ(junk.m_version, std::nullopt);
  EXPECT_FALSE(junk.m_isScript);
}

TEST(PlainFilesTest, FileListOfTheContentIndex) {
  std::string err;
  auto list = AssetBundleUtil::ParseAssetMd5List(
      "u", R"({"list":[{"path":"a.ab","md5":"m","size":4294967297,"crc":7,"com":2,"down":1,"hash128":"h"},
                       {"path":"b.ab","size":3}]})",
      err);
  ASSERT_TRUE(list) << err;
  ASSERT_EQ(list->size(), 2u);
  // 4294967297 is 2^32 + 1, so keeping 32 bits leaves 1.
  EXPECT_EQ((*list)[0].m_contentSize, 1);  // the low 32 bits
  EXPECT_EQ((*list)[0].m_crc, 7u);
  // Flags are numbers and nonzero means true: com is 2 here and still counts as set.
  EXPECT_TRUE((*list)[0].m_compress && (*list)[0].m_downLoad);
  // The second entry has just a path and a size. The absent crc becomes 0, the absent flag false,
  // and the absent md5 stays without a value.
  EXPECT_EQ((*list)[1].m_crc, 0u);
  EXPECT_FALSE((*list)[1].m_compress);
  EXPECT_EQ((*list)[1].m_md5Content, std::nullopt);

  struct Bad {
    const char* content;
    const char* error;
  };
  // In turn: an entry without a size, an entry with no path and a text where a number belongs, and
  // a top level that is an array. One bad entry refuses the whole list.
  for (const Bad& bad : {Bad{R"({"list":[{"path":"a.ab"}]})", "parse list error, url[u] content[{\"path\":\"a.ab\"}]"},
                         Bad{R"({"list":[{"size":1,"down":"yes"}]})", "parse list error, url[u]"},
                         Bad{"[1]", "parse md5 file failed[u] Content[[1]]"}}) {
    EXPECT_EQ(AssetBundleUtil::ParseAssetMd5List("u", bad.content, err), std::nullopt) << bad.content;
    // Compares the beginning alone, leaving the rest of the message open. It also shows that err
    // is replaced on each round, since the same string is reused.
    EXPECT_TRUE(err.starts_with(bad.error)) << err;
  }
}
