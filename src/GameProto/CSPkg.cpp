/*
 * Converts packages between records and bytes: a head of fixed-width fields, then the body record
 * chosen by the head's command id. Packing writes both and then fills in version and length, which
 * are known or fixed only at that point. Unpacking peeks at those two fields first, and parses
 * only when the whole package has arrived. Codes other than 0 are errors, traced with the part or
 * command they came from.
 */
#include "GameProto/CSPkg.h"

#include "ZavProtoBase/PbStack.h"

namespace net {
namespace {

// Runs the steps left to right and skips the rest after the first non-zero code, so the argument
// order is the byte order.
template <class... F>
int Chain(F&&... steps) {
  int r = 0;
  ((r == 0 ? (r = steps()) : 0), ...);
  return r;
}

// A failure notes the part of the package it came from.
int Traced(std::string_view part, int code) { return code != 0 ? PbTrace(part, code) : 0; }

}  // namespace

int CSPkgHead::pack(PbWriteBuf& b) const {
  // The widths put the length at offset 4 and the version at offset 8. The mini head starts with
  // the same four fields, so `BasicPkg` can use these offsets for both.
  return Chain([&] { return b.writeUInt16(Magic); }, [&] { return b.writeUInt16(Cmd); },
               [&] { return b.writeUInt32(PkgLen); }, [&] { return b.writeUInt16(Ver); },
               [&] { return b.writeUInt32(Echo); }, [&] { return b.writeUInt32(SvrTime); });
}

int CSPkgHead::unpack(PbReadBuf& b) {
  return Chain([&] { return b.readUInt16(Magic); }, [&] { return b.readUInt16(Cmd); },
               [&] { return b.readUInt32(PkgLen); }, [&] { return b.readUInt16(Ver); },
               [&] { return b.readUInt32(Echo); }, [&] { return b.readUInt32(SvrTime); });
}

int CSMiniPkgHead::pack(PbWriteBuf& b) const {
  return Chain([&] { return b.writeUInt16(Magic); }, [&] { return b.writeUInt16(Cmd); },
               [&] { return b.writeUInt32(PkgLen); }, [&] { return b.writeUInt16(Ver); });
}

int CSMiniPkgHead::unpack(PbReadBuf& b) {
  return Chain([&] { return b.readUInt16(Magic); }, [&] { return b.readUInt16(Cmd); },
               [&] { return b.readUInt32(PkgLen); }, [&] { return b.readUInt16(Ver); });
}

void CSPkgBody::create(int select) {
  if (!Holds(select)) {
    auto made = select >= 0 && select <= 0xFFFF ? MakeMessage(static_cast<uint16_t>(select)) : nullptr;
    // An unknown id leaves the record held so far untouched.
    if (!made) return;
    held_ = std::move(made);
  }
  held_->create();
}

int CSPkgBody::pack(int select, PbWriteBuf& buf) const {
  if (select < 0 || select > 0xFFFF) return 0;
  const std::string_view name = CommandName(static_cast<uint16_t>(select));
  // An unknown command packs as an empty body without error, whereas a known one whose record is
  // not held is an error.
  if (name.empty()) return 0;
  if (!Holds(select)) return PbTrace(name, PbError::PB_ERR_ARG_IS_NULL);
  if (int r = held_->pack(buf); r != 0) return PbTrace(name, r);
  return 0;
}

int CSPkgBody::unpack(int select, PbReadBuf& buf) {
  if (!Holds(select)) {
    auto made = select >= 0 && select <= 0xFFFF ? MakeMessage(static_cast<uint16_t>(select)) : nullptr;
    if (!made) return 0;
    held_ = std::move(made);
  }
  if (int r = held_->unpack(buf); r != 0) return PbTrace(CommandName(static_cast<uint16_t>(select)), r);
  return 0;
}

template <class H>
int BasicPkg<H>::pack(PbWriteBuf& buf) const {
  const int32_t start = buf.getUsedSize();
  // The length goes in last, since it covers head and body: a 10-byte head and a 30-byte body
  // store 40.
  return Chain([&] { return Traced("Head", Head.pack(buf)); }, [&] { return Traced("Body", Body.pack(Head.Cmd, buf)); },
               [&] { return buf.writeUInt16(1, start + 8); },
               [&] { return buf.writeUInt32(static_cast<uint32_t>(buf.getUsedSize() - start), start + 4); });
}

template <class H>
int BasicPkg<H>::unpack(PbReadBuf& buf) {
  complete_ = false;
  const int32_t start = buf.getUsedSize();
  uint32_t len = 0;
  if (int r = buf.readUInt32(len, start + 4); r != 0) return r;
  // The peer's length is checked in 64 bits against the bytes really there.
  if (static_cast<int64_t>(buf.getLeftSize()) < static_cast<int64_t>(len)) return 0;
  uint16_t ver = 0;
  if (int r = buf.readUInt16(ver, start + 8); r != 0) return r;
  if (ver != 1) return PbError::PB_ERR_NET_CUTVER_INVALID;
  if (len < static_cast<uint32_t>(H::kSize)) return PbError::PB_ERR_INVALID_FORMAT;
  // The body ends where the package says it ends, whatever follows in the buffer.
  PbReadBuf pkg(buf.getBeginPtr() + start, static_cast<int32_t>(len));
  if (int r = Head.unpack(pkg); r != 0) return PbTrace("Head", r);
  int r = Traced("Body", Body.unpack(Head.Cmd, pkg));
  buf.advance(pkg.getUsedSize());
  complete_ = r == 0;
  return r;
}

// The template bodies live in this source file, so a new head type needs its own line here to
// link.
template struct BasicPkg<CSPkgHead>;
template struct BasicPkg<CSMiniPkgHead>;

}  // namespace net
