#pragma once

// A message record behind one interface, so the command union can hold whichever record a command selects.

#include <cstdint>
#include <memory>
#include <string_view>

#include "ZavProtoBase/PbBuf.h"

namespace net {

class AnyMessage {
 public:
  virtual ~AnyMessage() = default;
  virtual uint16_t Cmd() const = 0;
  virtual std::string_view Name() const = 0;
  virtual void create() = 0;
  virtual int pack(PbWriteBuf& buf) const = 0;
  virtual int unpack(PbReadBuf& buf) = 0;
};

template <class T>
class MessageOf final : public AnyMessage {
 public:
  MessageOf() = default;
  explicit MessageOf(T record) : Record(std::move(record)) {}

  uint16_t Cmd() const override { return T::kCmd; }
  std::string_view Name() const override { return T::kName; }
  void create() override { Record.create(); }
  int pack(PbWriteBuf& buf) const override { return Record.pack(buf); }
  int unpack(PbReadBuf& buf) override { return Record.unpack(buf); }

  T Record;
};

// The record of a command id, or null for an id the protocol does not know.
std::unique_ptr<AnyMessage> MakeMessage(uint16_t cmd);
// The name of a command id ("HeatBeatReq"), empty for an unknown id.
std::string_view CommandName(uint16_t cmd);

}  // namespace net
