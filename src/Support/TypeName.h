#pragma once

#include <string>
#include <typeinfo>

namespace lumo {

// The readable name of a type, for messages: "LumoGame::SummonUI" rather than its mangled form.
std::string TypeName(const std::type_info& type);

template <class T>
std::string TypeName() {
  return TypeName(typeid(T));
}

}  // namespace lumo
