/*
 * Demangles a type's runtime name. The ABI call returns malloc'd memory, hence the free deleter,
 * and on failure the raw name is returned.
 */
#include "Support/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace lumo {

std::string TypeName(const std::type_info& type) {
  int status = 0;
  std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                   &std::free);
  return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

}  // namespace lumo
