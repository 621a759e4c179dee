#pragma once

// A package: the 18-byte head and the one message record that its command selects.

#include <cstdint>
#include <memory>

#include "GameProto/AnyMessage.h"
#include "ZavProtoBase/PbBuf.h"

namespace net {

struct CSPkgHead {
  static constexpr uint16_t kMagic = 12867;
  static constexpr int32_t kSize = 18;

  uint16_t Magic = 0;
  uint16_t Cmd = 0;
  uint32_t PkgLen = 0;
  uint16_t Ver = 0;
  uint32_t Echo = 0;
  uint32_t SvrTime = 0;

  void create() { Magic = kMagic; }
  int pack(PbWriteBuf& buf) const;
  int unpack(PbReadBuf& buf);
};

struct CSMiniPkgHead {
  static constexpr uint16_t kMagic = 12868;
  static constexpr int32_t kSize = 10;

  uint16_t Magic = 0;
  uint16_t Cmd = 0;
  uint32_t PkgLen = 0;
  uint16_t Ver = 0;

  int pack(PbWriteBuf& buf) const;
  int unpack(PbReadBuf& buf);
};

// The command union. It holds one record, reached by type; the command id passed in picks which. A record that
// matches the id is reused, so a steady stream of one command allocates nothing after its first package.
class CSPkgBody {
 public:
  // Makes sure the record of the command exists and prepares it; an unknown id does nothing.
  void create(int select);
  // -22 when the record held is not the command's; an unknown id writes nothing and gives 0.
  int pack(int select, PbWriteBuf& buf) const;
  // Decodes into the command's record, making it first; an unknown id reads nothing and gives 0.
  int unpack(int select, PbReadBuf& buf);
  void Reset() { held_.reset(); }

  template <class T>
  T* Get() {
    auto* m = dynamic_cast<MessageOf<T>*>(held_.get());
    return m ? &m->Record : nullptr;
  }
  template <class T>
  const T* Get() const {
    auto* m = dynamic_cast<const MessageOf<T>*>(held_.get());
    return m ? &m->Record : nullptr;
  }
  // Holds the record as the body of its command.
  template <class T>
  T& Set(T record) {
    auto m = std::make_unique<MessageOf<T>>(std::move(record));
    T& r = m->Record;
    held_ = std::move(m);
    return r;
  }
  const AnyMessage* Held() const { return held_.get(); }

 private:
  bool Holds(int select) const { return held_ && held_->Cmd() == select; }

  std::unique_ptr<AnyMessage> held_;
};

template <class H>
struct BasicPkg {
  H Head;
  CSPkgBody Body;

  int pack(PbWriteBuf& buf) const;
  // A package that is not all there yet gives 0 and decodes nothing; Complete() then tells it apart.
  int unpack(PbReadBuf& buf);
  // True when the last unpack decoded a whole package. Only such a package may reach a handler.
  bool Complete() const { return complete_; }

 private:
  bool complete_ = false;
};

using CSPkg = BasicPkg<CSPkgHead>;
using CSMiniPkg = BasicPkg<CSMiniPkgHead>;

// A package for sending: head made with its magic, command and echo, and the command's record prepared.
template <class T>
CSPkg BuildCSMsg(T record, uint32_t echo) {
  CSPkg pkg;
  pkg.Head.create();
  pkg.Head.Cmd = T::kCmd;
  pkg.Head.Echo = echo;
  pkg.Body.Set(std::move(record)).create();
  return pkg;
}

}  // namespace net
