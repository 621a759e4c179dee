// lumo-fuzz-seeds <folder>: writes seed inputs for the fuzzers whose inputs the built content does not hold, each
// into <folder>/<fuzzer>/: secure frames around packages, packages and records, pictures, zip archives, recorded
// battle input and relay datagrams. They give the fuzzers inputs past their first checks.

#include <archive.h>
#include <archive_entry.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "BattleCore/kernel/FProtoUtil.h"
#include "BattleCore/kernel/InputCmdDataSet.h"
#include "BattleCore/kernel/relay/CSRelayPkg.h"
#include "Engine/image/Image.h"
#include "GameProto/CSPkg.h"
#include "GameProto/net/Account.h"
#include "GameProto/net/Heartbeat.h"
#include "ZavProtoBase/SecureFrame.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

// Set by main before the first seed is made; Write and Jpeg build their paths from it.
fs::path g_root;

// The folder is made on demand. A second seed of the same name for one fuzzer replaces the first,
// which is why the callers number or name their seeds apart.
void Write(const std::string& fuzzer, const std::string& name, const Bytes& bytes) {
  fs::create_directories(g_root / fuzzer);
  std::ofstream(g_root / fuzzer / name, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Packs into a 64 KiB buffer. A record that does not pack is told on stderr and the run goes on.
template <class Record>
Bytes Packed(const Record& record) {
  PbWriteBuf w(1 << 16);
  if (record.pack(w) != 0) std::fprintf(stderr, "a seed did not pack\n");
  return {w.used().begin(), w.used().end()};
}

// A request and an answer of two kinds, heartbeat and role login. Frames uses the list twice, so
// an entry added here gives three more seeds: two frames and a bare package.
std::vector<Bytes> Packages() {
  return {Packed(net::BuildCSMsg(net::CSHeatBeatReq{.HeatEchoTime = 1.5f}, 3)),
          Packed(net::BuildCSMsg(net::CSHeatBeatRes{.HeatEchoTime = 2.5f, .ClientIp = "127.0.0.1"}, 4)),
          Packed(net::BuildCSMsg(net::CSRoleLoginReq{.RoleID = 1000001}, 5)),
          Packed(net::BuildCSMsg(net::CSRoleLoginRes{.LastLogoutTime = 7}, 6))};
}

void Frames() {
  const auto key = FastXXTEA::KeyFromText("fuzz-key");
  int n = 0;
  for (const Bytes& pkg : Packages()) {
    Write("framedecode", "xxtea-" + std::to_string(n), SecureFrame::BuildXxtea(pkg, 1, key));
    // The count moves on here, after both frames of a package are written, so that xxtea-0 and
    // xor-0 hold the same package.
    Write("framedecode", "xor-" + std::to_string(n++), SecureFrame::BuildXor(pkg, 2, 0x01020304));
  }
  n = 0;
  for (const Bytes& pkg : Packages()) Write("packagedecode", "package-" + std::to_string(n++), pkg);
  // This record is packed alone, without BuildCSMsg putting a package around it.
  Write("packagedecode", "role-show", Packed(net::CSRoleBaseShowData{}));
}

// A colour ramp. Without `opaque` the alpha follows the column, so a picture 4 wide has the alphas
// 0, 5, 10 and 15.
Bytes Png(int w, int h, bool opaque) {
  engine::Texture t(w, h);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      t.SetPixel(
          x, y,
          {static_cast<uint8_t>(x * 9), static_cast<uint8_t>(y * 7), 90, static_cast<uint8_t>(opaque ? 255 : x * 5)});
    }
  }
  return std::get<Bytes>(engine::EncodePng(t));
}

// The picture takes a detour through a file, seed.jpg in the root folder, which is read back and
// removed. The root must exist by then; Pictures writes its PNG seeds first, and that creates it.
Bytes Jpeg(int w, int h) {
  engine::Texture t(w, h);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) t.SetPixel(x, y, {static_cast<uint8_t>(x * 11), static_cast<uint8_t>(y * 5), 40, 255});
  }
  // The surface borrows the texture's pixels without copying them, so the texture has to outlive
  // it. A row is w * 4 bytes: 32 for a picture 8 wide.
  SDL_Surface* s =
      SDL_CreateRGBSurfaceWithFormatFrom(t.MutablePixels().data(), w, h, 32, w * 4, SDL_PIXELFORMAT_RGBA32);
  const fs::path file = g_root / "seed.jpg";
  IMG_SaveJPG(s, file.c_str(), 80);
  SDL_FreeSurface(s);
  std::ifstream in(file, std::ios::binary);
  Bytes bytes((std::istreambuf_iterator<char>(in)), {});
  fs::remove(file);
  return bytes;
}

void Pictures() {
  Write("imagedecode", "small.png", Png(4, 3, false));
  Write("imagedecode", "opaque.png", Png(16, 9, true));
  Write("imagedecode", "small.jpg", Jpeg(8, 8));
  Write("imagedecode", "wide.jpg", Jpeg(24, 6));
}

// Builds the archive in memory, in a buffer of 1 MiB that has to hold all of it. libarchive keeps
// the number of bytes written in `used`.
Bytes Zip(const std::vector<std::pair<std::string, std::string>>& entries, bool store) {
  Bytes out(1 << 20);
  size_t used = 0;
  archive* a = archive_write_new();
  archive_write_set_format_zip(a);
  if (store) archive_write_set_options(a, "zip:compression=store");
  archive_write_open_memory(a, out.data(), out.size(), &used);
  for (const auto& [name, text] : entries) {
    archive_entry* e = archive_entry_new();
    archive_entry_set_pathname(e, name.c_str());
    // The size has to be known before the header is written, since libarchive takes no more data
    // for an entry than its header declares.
    archive_entry_set_size(e, static_cast<la_int64_t>(text.size()));
    archive_entry_set_filetype(e, AE_IFREG);
    archive_entry_set_perm(e, 0644);
    archive_write_header(a, e);
    archive_write_data(a, text.data(), text.size());
    archive_entry_free(e);
  }
  // Closing writes the archive's central directory, so `used` is final after this and the buffer
  // can be cut to it.
  archive_write_close(a);
  archive_write_free(a);
  out.resize(used);
  return out;
}

void Zips() {
  Write("zipentries", "one.zip", Zip({{"notice.txt", "a notice of the content"}}, false));
  Write("zipentries", "stored.zip", Zip({{"a.bytes", "first"}, {"dir/b.bytes", std::string(300, 'b')}}, true));
  Write("zipentries", "three.zip", Zip({{"x", "1"}, {"y", "22"}, {"z", std::string(2000, 'z')}}, false));
}

// Records input for frames 1, 8, 15, 22 and 29. Odd frames carry a skill command and even ones a
// move, so the seed holds both kinds.
void RecordedInput() {
  using namespace BattleCore;
  InputCmdDataSet set;
  for (uint32_t frame = 1; frame <= 30; frame += 7) {
    set.BeginFrameInput(frame, 1);
    BattleFrameCmd cmd =
        FProtoUtil::BuildFrameCmdData(frame % 2 ? FrameCmdType::FRAME_CMD_SKILL : FrameCmdType::FRAME_CMD_MOVE);
    set.AddCmd(std::move(cmd));
    set.EndFrameInput();
  }
  // The run is longer than its input: frames 30 to 40 have no commands.
  set.TotalRunFrameCount(40);
  PbWriteBuf w(1 << 16);
  int32_t moves = 0;
  set.ToSerilizeData(w, moves);
  Write("recordedinput", "battle", {w.used().begin(), w.used().end()});
}

// A datagram seed: the fuzzer's first byte sets the datagram length to a multiple of four.
void Relay() {
  using namespace BattleCore;
  for (RelayCmd cmd : {RelayCmd::RelayLoginRoomRes, RelayCmd::ReadyBattleRes, RelayCmd::RelayBroadcastFrameData,
                       RelayCmd::RelayNotifyNeedReReady}) {
    CSRelayPkg pkg = FProtoUtil::CreateRelayPkg(static_cast<uint8_t>(cmd));
    // Null for the other commands, which are packed as CreateRelayPkg made them; the broadcast
    // gets one frame with one player's move.
    if (auto* broadcast = pkg.Body.RelayBroadcastFrameData()) {
      broadcast->SvrFrameId = 2;
      broadcast->FrameList.resize(1);
      broadcast->FrameList[0].FrameID = 1;
      broadcast->FrameList[0].PlayerFrameData.resize(1);
      broadcast->FrameList[0].PlayerFrameData[0].FrameCmd.push_back(
          FProtoUtil::BuildFrameCmdData(FrameCmdType::FRAME_CMD_MOVE));
    }
    Bytes packed = Packed(pkg);
    // The packed size in groups of four bytes, rounded up, and stored less one: 10 bytes give 13 /
    // 4 = 3 groups and a first byte of 2. One byte can thus stand for up to 256 groups, or 1024
    // bytes.
    const size_t cut = (packed.size() + 3) / 4;
    Bytes seed{static_cast<uint8_t>(cut - 1)};
    seed.insert(seed.end(), packed.begin(), packed.end());
    Write("relaydatagram", "cmd-" + std::to_string(static_cast<int>(cmd)), seed);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: lumo-fuzz-seeds <folder>\n");
    return 2;
  }
  g_root = argv[1];
  Frames();
  Pictures();
  Zips();
  RecordedInput();
  Relay();
  return 0;
}
