// The zip reader and driver, and the 7z unpacking of downloaded content.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "GameNative/zip/ArchiveTestFiles.h"
#include "GameNative/zip/XZipFile.h"
#include "GameNative/zip/ZipUtil.h"

namespace {
namespace fs = std::filesystem;
using testfiles::Make7z;
using testfiles::MakeZip;

// A view over the string's own bytes; nothing is copied here.
std::span<const uint8_t> Bytes(const std::string& text) {
  return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

std::string AsText(const std::optional<std::vector<uint8_t>>& bytes) {
  return bytes ? std::string(bytes->begin(), bytes->end()) : "<none>";
}

// A directory of its own for one test, removed with all its contents at scope end. The process id
// keeps parallel test runs apart, and the counter keeps apart two instances in one process.
class TempDir {
 public:
  TempDir()
      : path_(fs::temp_directory_path() / ("lumo-zip-" + std::to_string(::getpid()) + "-" + std::to_string(++n_))) {
    fs::create_directories(path_);
  }
  ~TempDir() { fs::remove_all(path_); }
  std::string operator/(const std::string& name) const { return (path_ / name).string(); }
  // Ends with a slash because callers append "out/" to it directly.
  std::string Dir() const { return path_.string() + "/"; }

 private:
  fs::path path_;
  static inline int n_ = 0;
};

// The temporary stream is closed at the end of the statement, so the file is complete before the
// next line opens it.
void Write(const std::string& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

// An entry below assets/ab/ is known only by the rest of its name, while other names stay as
// stored. Names with a leading slash or a ".." part can be found neither as stored nor in a
// shortened form.
TEST(XMiniZipFileTest, MapsNormalisedNamesAndRefusesUnsafeOnes) {
  std::string zip = MakeZip({{"assets/ab/a.ab", "alpha"},
                             {"b.ab", "beta"},
                             {"../escape.ab", "x"},
                             {"/abs.ab", "x"},
                             {"dir/../up.ab", "x"},
                             {"dir/c.ab", "gamma"}});
  XMiniZipFile file("package", Bytes(zip));
  EXPECT_TRUE(file.IsFileExist("a.ab"));
  EXPECT_FALSE(file.IsFileExist("assets/ab/a.ab"));
  EXPECT_TRUE(file.IsFileExist("dir/c.ab"));
  for (const char* refused : {"../escape.ab", "/abs.ab", "dir/../up.ab", "escape.ab", "up.ab"}) {
    EXPECT_FALSE(file.IsFileExist(refused)) << refused;
  }
  EXPECT_EQ(AsText(file.FindFileEntry("a.ab")->Read()), "alpha");
  EXPECT_EQ(AsText(file.FindFileEntry("dir/c.ab")->Read()), "gamma");
  EXPECT_EQ(file.FindFileEntry("missing.ab"), nullptr);
  // Valid indexes end at EntryCount() - 1, and the count itself already gives null. Index 1 is
  // b.ab, the second member written.
  EXPECT_EQ(file.GetFileEntryByIdx(file.EntryCount()), nullptr);
  EXPECT_EQ(AsText(file.GetFileEntryByIdx(1)->Read()), "beta");
}

TEST(XMiniZipFileTest, ReadsEntriesWholeAcrossTheReadBuffer) {
  // One size ends exactly on a buffer boundary; the other needs two full buffers and a last one of
  // 17 bytes.
  std::string exact(XMiniZipEntry::kReadBufferSize, 'x');
  std::string larger(XMiniZipEntry::kReadBufferSize * 2 + 17, 'y');
  XMiniZipFile file("package", Bytes(MakeZip({{"exact", exact}, {"larger", larger}, {"empty", ""}})));
  auto entry = file.FindFileEntry("exact");
  EXPECT_EQ(entry->Read()->size(), exact.size());
  // kNoBytes is also the state after a complete read, so lastError alone doesn't tell a full entry
  // from an empty one; the returned optional does.
  EXPECT_EQ(entry->lastError(), XMiniZipEntry::kNoBytes);
  EXPECT_EQ(file.FindFileEntry("larger")->Read()->size(), larger.size());
  auto empty = file.FindFileEntry("empty");
  EXPECT_FALSE(empty->Read());
  EXPECT_EQ(empty->lastError(), XMiniZipEntry::kNoBytes);
}

// The entry is still listed after the damage, so the failure has to come from Read, which gives no
// bytes at all and leaves a negative code.
TEST(XMiniZipFileTest, ABrokenEntryGivesNothingRatherThanPartOfIt) {
  std::string big;
  for (int i = 0; i < 300000; ++i) big += std::to_string(i * 7919 % 104729);
  std::string zip = MakeZip({{"big.ab", big}});
  // Corrupt the compressed data in the middle; the head and the central directory stay readable.
  zip[zip.size() / 2] ^= 0x5A;
  zip[zip.size() / 2 + 1] ^= 0x5A;
  XMiniZipFile file("package", Bytes(zip));
  ASSERT_TRUE(file.IsFileExist("big.ab"));
  auto entry = file.FindFileEntry("big.ab");
  EXPECT_FALSE(entry->Read());
  EXPECT_LT(entry->lastError(), 0);
}

TEST(ZipVfsDriverTest, ServesEntriesAndNamesTheArchiveInItsAddress) {
  TempDir dir;
  Write(dir / "split_init_pack.apk", MakeZip({{"assets/ab/a.ab", "alpha"}}));
  ZipVfsDriver driver(dir / "split_init_pack.apk");
  std::string error;
  EXPECT_TRUE(driver.IsFileExist("a.ab", error));
  EXPECT_FALSE(driver.IsFileExist("b.ab", error));
  auto reader = driver.OpenReader("a.ab", error);
  ASSERT_TRUE(reader);
  EXPECT_EQ(AsText(reader->Read(error)), "alpha");
  std::string hash;
  // Lookups use the short name a.ab, but the address carries the name stored in the archive,
  // assets/ab/a.ab.
  EXPECT_EQ(*driver.GetWWWPath("a.ab", hash), "jar:file://" + (dir / "split_init_pack.apk") + "!/assets/ab/a.ab");
  // A driver on an absent archive can still be constructed; it just reports no entry as existing.
  ZipVfsDriver missing(dir / "nothing.apk");
  EXPECT_FALSE(missing.IsFileExist("a.ab", error));
}

TEST(Decompress7zipFileTest, UnpacksOnlyTheExpectedFile) {
  TempDir dir;
  Write(dir / "boot.ab.7z",
        Make7z({{"../../evil.ab", "evil"}, {"inner/boot.ab", "the bundle"}, {"extra.ab", "extra"}}));
  // The result 1 means success. The member is matched by its last name part, so inner/boot.ab is
  // written as out/boot.ab, without its folder.
  ASSERT_EQ(Decompress7zipFile(dir / "boot.ab.7z", dir.Dir() + "out/", "boot.ab", 1 << 20), 1);
  std::ifstream in(dir / "out/boot.ab");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "the bundle");
  EXPECT_FALSE(fs::exists(dir / "out/extra.ab"));
  EXPECT_FALSE(fs::exists(dir / "evil.ab"));
  // Dir() ends with a slash, so the first parent_path() only drops that slash and the second goes
  // up. This is where ../../evil.ab would land when resolved from out/.
  EXPECT_FALSE(fs::exists(fs::path(dir.Dir()).parent_path().parent_path() / "evil.ab"));
}

// Each refusal has its own code: -3 for 4 MiB of content against a limit of 1 MiB (1 << 20), -2
// for an archive without the wanted member, -5 for a name with a path in it, and -1 for an archive
// file that doesn't exist.
TEST(Decompress7zipFileTest, RefusesBombsMissingMembersBadNamesAndBrokenArchives) {
  TempDir dir;
  Write(dir / "bomb.7z", Make7z({{"boot.ab", std::string(4 << 20, '\0')}}));
  Write(dir / "other.7z", Make7z({{"other.ab", "x"}}));
  // 200000 bytes are well below the limit, so only the cut can make this archive fail.
  std::string good = Make7z({{"boot.ab", std::string(200000, 'q')}});
  Write(dir / "cut.7z", good.substr(0, good.size() / 2));
  struct Case {
    const char* archive;
    const char* name;
    int32_t result;
  } cases[] = {{"bomb.7z", "boot.ab", -3},
               {"other.7z", "boot.ab", -2},
               {"other.7z", "../other.ab", -5},
               {"none.7z", "boot.ab", -1}};
  for (const Case& c : cases) {
    EXPECT_EQ(Decompress7zipFile(dir / c.archive, dir.Dir() + "out/", c.name, 1 << 20), c.result) << c.archive;
  }
  // A cut archive fails wherever the cut falls.
  EXPECT_NE(Decompress7zipFile(dir / "cut.7z", dir.Dir() + "out/", "boot.ab", 1 << 20), 1);
  // All the calls share out/, so these two checks cover every refusal: neither a finished file nor
  // a .part file may stay behind.
  EXPECT_FALSE(fs::exists(dir / "out/boot.ab"));
  EXPECT_FALSE(fs::exists(dir / "out/boot.ab.part"));
}

}  // namespace
