#pragma once

// The base of every authored skill record, the enumerations they share and the helpers their Clone operations use.

#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <string_view>

#include "Support/TypeName.h"

namespace ZEditorUIRuntime {

// The editor framework's property base: Clone copies the source's values into this record.
class ZDataPropertyBase {
 public:
  virtual ~ZDataPropertyBase() = default;
  virtual void Clone(const ZDataPropertyBase& source) = 0;

 protected:
  ZDataPropertyBase() = default;
  ZDataPropertyBase(const ZDataPropertyBase&) = default;
  ZDataPropertyBase& operator=(const ZDataPropertyBase&) = default;
};

}  // namespace ZEditorUIRuntime

namespace BattleCore {

using ZEditorUIRuntime::ZDataPropertyBase;

// The name a record's enumerator has in authored data.
template <class E>
struct EnumName {
  std::string_view name;
  E value;
};

// The source of a Clone, which must be a record of the same class.
template <class T>
const T& CloneSource(const ZDataPropertyBase& source) {
  auto* typed = dynamic_cast<const T*>(&source);
  if (typed == nullptr) throw std::invalid_argument("Clone: the source is not a " + lumo::TypeName<T>());
  return *typed;
}

// Copies a sub-record by its own Clone into the one the record already has (making one if it has none).
template <class R>
void CloneInto(std::shared_ptr<R>& mine, const std::shared_ptr<R>& theirs) {
  if (theirs == nullptr) {
    mine = nullptr;
    return;
  }
  if (mine == nullptr || mine == theirs) mine = std::make_shared<R>();
  mine->Clone(*theirs);
}

}  // namespace BattleCore
