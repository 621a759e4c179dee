#pragma once

// The fields of a plain struct (an aggregate without base classes, as the stored records and the kept states are),
// for the tests that must reach every field without naming it: how many it has, references to them in order and
// their names. A field added to a record is then filled, compared and named by such a test without the test being
// edited. The kept states' keepers carry the walk of their state's type, which only its feature's code knows.

#include <array>
#include <cstddef>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace plainfields {

namespace detail {

// Stands for any field's value in a brace initialisation that is only checked, never run.
struct AnyValue {
  template <class T>
  operator T() const;
};

template <class T, class... Values>
constexpr size_t CountFrom() {
  if constexpr (requires { T{Values{}..., AnyValue{}}; }) {
    return CountFrom<T, Values..., AnyValue>();
  } else {
    return sizeof...(Values);
  }
}

// The names of the bindings of the first N fields.
#define LUMO_F1 f1
#define LUMO_F2 LUMO_F1, f2
#define LUMO_F3 LUMO_F2, f3
#define LUMO_F4 LUMO_F3, f4
#define LUMO_F5 LUMO_F4, f5
#define LUMO_F6 LUMO_F5, f6
#define LUMO_F7 LUMO_F6, f7
#define LUMO_F8 LUMO_F7, f8
#define LUMO_F9 LUMO_F8, f9
#define LUMO_F10 LUMO_F9, f10
#define LUMO_F11 LUMO_F10, f11
#define LUMO_F12 LUMO_F11, f12
#define LUMO_F13 LUMO_F12, f13
#define LUMO_F14 LUMO_F13, f14
#define LUMO_F15 LUMO_F14, f15
#define LUMO_F16 LUMO_F15, f16
#define LUMO_F17 LUMO_F16, f17
#define LUMO_F18 LUMO_F17, f18
#define LUMO_F19 LUMO_F18, f19
#define LUMO_F20 LUMO_F19, f20
#define LUMO_F21 LUMO_F20, f21
#define LUMO_F22 LUMO_F21, f22
#define LUMO_F23 LUMO_F22, f23
#define LUMO_F24 LUMO_F23, f24
#define LUMO_F25 LUMO_F24, f25
#define LUMO_F26 LUMO_F25, f26
#define LUMO_F27 LUMO_F26, f27
#define LUMO_F28 LUMO_F27, f28
#define LUMO_F29 LUMO_F28, f29
#define LUMO_F30 LUMO_F29, f30
#define LUMO_F31 LUMO_F30, f31
#define LUMO_F32 LUMO_F31, f32
#define LUMO_F33 LUMO_F32, f33
#define LUMO_F34 LUMO_F33, f34
#define LUMO_F35 LUMO_F34, f35
#define LUMO_F36 LUMO_F35, f36
#define LUMO_F37 LUMO_F36, f37
#define LUMO_F38 LUMO_F37, f38
#define LUMO_F39 LUMO_F38, f39
#define LUMO_F40 LUMO_F39, f40
#define LUMO_F41 LUMO_F40, f41
#define LUMO_F42 LUMO_F41, f42
#define LUMO_F43 LUMO_F42, f43
#define LUMO_F44 LUMO_F43, f44
#define LUMO_F45 LUMO_F44, f45
#define LUMO_F46 LUMO_F45, f46
#define LUMO_F47 LUMO_F46, f47
#define LUMO_F48 LUMO_F47, f48
#define LUMO_F49 LUMO_F48, f49
#define LUMO_F50 LUMO_F49, f50
#define LUMO_F51 LUMO_F50, f51
#define LUMO_F52 LUMO_F51, f52
#define LUMO_F53 LUMO_F52, f53
#define LUMO_F54 LUMO_F53, f54
#define LUMO_F55 LUMO_F54, f55
#define LUMO_F56 LUMO_F55, f56
#define LUMO_F57 LUMO_F56, f57
#define LUMO_F58 LUMO_F57, f58
#define LUMO_F59 LUMO_F58, f59
#define LUMO_F60 LUMO_F59, f60
#define LUMO_F61 LUMO_F60, f61
#define LUMO_F62 LUMO_F61, f62
#define LUMO_F63 LUMO_F62, f63
#define LUMO_F64 LUMO_F63, f64
#define LUMO_F65 LUMO_F64, f65
#define LUMO_F66 LUMO_F65, f66
#define LUMO_F67 LUMO_F66, f67
#define LUMO_F68 LUMO_F67, f68
#define LUMO_F69 LUMO_F68, f69
#define LUMO_F70 LUMO_F69, f70
#define LUMO_F71 LUMO_F70, f71
#define LUMO_F72 LUMO_F71, f72
#define LUMO_F73 LUMO_F72, f73
#define LUMO_F74 LUMO_F73, f74
#define LUMO_F75 LUMO_F74, f75
#define LUMO_F76 LUMO_F75, f76
#define LUMO_F77 LUMO_F76, f77
#define LUMO_F78 LUMO_F77, f78
#define LUMO_F79 LUMO_F78, f79
#define LUMO_F80 LUMO_F79, f80
#define LUMO_F81 LUMO_F80, f81
#define LUMO_F82 LUMO_F81, f82
#define LUMO_F83 LUMO_F82, f83
#define LUMO_F84 LUMO_F83, f84
#define LUMO_F85 LUMO_F84, f85
#define LUMO_F86 LUMO_F85, f86
#define LUMO_F87 LUMO_F86, f87
#define LUMO_F88 LUMO_F87, f88
#define LUMO_F89 LUMO_F88, f89
#define LUMO_F90 LUMO_F89, f90
#define LUMO_F91 LUMO_F90, f91
#define LUMO_F92 LUMO_F91, f92
#define LUMO_F93 LUMO_F92, f93
#define LUMO_F94 LUMO_F93, f94
#define LUMO_F95 LUMO_F94, f95
#define LUMO_F96 LUMO_F95, f96
#define LUMO_F97 LUMO_F96, f97
#define LUMO_F98 LUMO_F97, f98
#define LUMO_F99 LUMO_F98, f99
#define LUMO_F100 LUMO_F99, f100
#define LUMO_TIE(n)                \
  else if constexpr (count == n) { \
    auto& [LUMO_F##n] = value;     \
    return std::tie(LUMO_F##n);    \
  }

}  // namespace detail

// The number of fields of the plain struct T.
template <class T>
constexpr size_t Count() {
  static_assert(std::is_aggregate_v<T> && std::is_class_v<T>, "not a plain struct");
  return detail::CountFrom<T>();
}

constexpr size_t kMaxFields = 100;

// References to the fields of a plain struct, in order: a tuple of references.
template <class T>
constexpr auto Tie(T& value) {
  constexpr size_t count = Count<std::remove_cv_t<T>>();
  static_assert(count >= 1 && count <= kMaxFields, "a plain struct of 1 to kMaxFields fields");
  if constexpr (false) {
  }
  // clang-format off
  LUMO_TIE(1) LUMO_TIE(2) LUMO_TIE(3) LUMO_TIE(4) LUMO_TIE(5) LUMO_TIE(6) LUMO_TIE(7) LUMO_TIE(8)
  LUMO_TIE(9) LUMO_TIE(10) LUMO_TIE(11) LUMO_TIE(12) LUMO_TIE(13) LUMO_TIE(14) LUMO_TIE(15) LUMO_TIE(16)
  LUMO_TIE(17) LUMO_TIE(18) LUMO_TIE(19) LUMO_TIE(20) LUMO_TIE(21) LUMO_TIE(22) LUMO_TIE(23) LUMO_TIE(24)
  LUMO_TIE(25) LUMO_TIE(26) LUMO_TIE(27) LUMO_TIE(28) LUMO_TIE(29) LUMO_TIE(30) LUMO_TIE(31) LUMO_TIE(32)
  LUMO_TIE(33) LUMO_TIE(34) LUMO_TIE(35) LUMO_TIE(36) LUMO_TIE(37) LUMO_TIE(38) LUMO_TIE(39) LUMO_TIE(40)
  LUMO_TIE(41) LUMO_TIE(42) LUMO_TIE(43) LUMO_TIE(44) LUMO_TIE(45) LUMO_TIE(46) LUMO_TIE(47) LUMO_TIE(48)
  LUMO_TIE(49) LUMO_TIE(50) LUMO_TIE(51) LUMO_TIE(52) LUMO_TIE(53) LUMO_TIE(54) LUMO_TIE(55) LUMO_TIE(56)
  LUMO_TIE(57) LUMO_TIE(58) LUMO_TIE(59) LUMO_TIE(60) LUMO_TIE(61) LUMO_TIE(62) LUMO_TIE(63) LUMO_TIE(64)
  LUMO_TIE(65) LUMO_TIE(66) LUMO_TIE(67) LUMO_TIE(68) LUMO_TIE(69) LUMO_TIE(70) LUMO_TIE(71) LUMO_TIE(72)
  LUMO_TIE(73) LUMO_TIE(74) LUMO_TIE(75) LUMO_TIE(76) LUMO_TIE(77) LUMO_TIE(78) LUMO_TIE(79) LUMO_TIE(80)
  LUMO_TIE(81) LUMO_TIE(82) LUMO_TIE(83) LUMO_TIE(84) LUMO_TIE(85) LUMO_TIE(86) LUMO_TIE(87) LUMO_TIE(88)
  LUMO_TIE(89) LUMO_TIE(90) LUMO_TIE(91) LUMO_TIE(92) LUMO_TIE(93) LUMO_TIE(94) LUMO_TIE(95) LUMO_TIE(96)
  LUMO_TIE(97) LUMO_TIE(98) LUMO_TIE(99) LUMO_TIE(100)
  // clang-format on
}

#undef LUMO_TIE

namespace detail {

// An object whose fields' addresses name them: the compiler spells a pointer to a field, given as a template
// argument, with the field's name.
template <class T>
inline const T kSample{};

template <class P>
struct Address {
  const P* pointer;
};

template <class T, size_t I>
constexpr auto FieldAddress() {
  return Address{&std::get<I>(Tie(kSample<T>))};
}

template <auto A>
constexpr std::string_view Spelled() {
  return __PRETTY_FUNCTION__;
}

}  // namespace detail

// The name of field I of the plain struct T, or "#I" where the compiler does not spell it: the last word of the
// address as the compiler spells it ("&kSample.name", or "(& ...kSample<T>.T::name)").
template <class T, size_t I>
std::string Name() {
  std::string_view spelled = detail::Spelled<detail::FieldAddress<T, I>()>();
  spelled = spelled.substr(0, spelled.rfind('}'));
  while (!spelled.empty() && (spelled.back() == ')' || spelled.back() == ' ')) spelled.remove_suffix(1);
  const size_t start = spelled.find_last_of(".:");
  if (start == std::string_view::npos || start + 1 == spelled.size()) return "#" + std::to_string(I);
  return std::string(spelled.substr(start + 1));
}

// Filling every field with a value other than its default, and comparing two values field by field, over plain
// structs and what they hold: numbers, texts, vectors, deques, sets, maps, optionals, arrays and pairs; a shared
// pointer, what a struct shares rather than holds, is left as it is and compared only by whether it is set. A field of
// another kind stops the build here, to be taught to both.
namespace detail {

template <class T>
struct Kind {
  static constexpr bool vector = false, set = false, map = false, optional = false, shared = false, array = false,
                        pair = false;
};
template <class E, class A>
struct Kind<std::vector<E, A>> : Kind<void> {
  static constexpr bool vector = true;
};
template <class E, class A>
struct Kind<std::deque<E, A>> : Kind<std::vector<E>> {};  // walked as a vector
template <class E, class C, class A>
struct Kind<std::set<E, C, A>> : Kind<void> {
  static constexpr bool set = true;
};
template <class K, class V, class C, class A>
struct Kind<std::map<K, V, C, A>> : Kind<void> {
  static constexpr bool map = true;
};
template <class E>
struct Kind<std::optional<E>> : Kind<void> {
  static constexpr bool optional = true;
};
template <class E>
struct Kind<std::shared_ptr<E>> : Kind<void> {
  static constexpr bool shared = true;
};
template <class E, size_t N>
struct Kind<std::array<E, N>> : Kind<void> {
  static constexpr bool array = true;
};
template <class A, class B>
struct Kind<std::pair<A, B>> : Kind<void> {
  static constexpr bool pair = true;
};

template <class T>
constexpr bool kLeaf = std::is_arithmetic_v<T> || std::is_same_v<T, std::string>;

template <class T>
constexpr bool kPlain = std::is_class_v<T> && std::is_aggregate_v<T> && !kLeaf<T> && !Kind<T>::array;

template <class T>
void Fill(T& value);

template <class T>
T Filled() {
  T value{};
  Fill(value);
  return value;
}

template <class T, size_t... I>
void FillFields(T& value, std::index_sequence<I...>) {
  auto fields = Tie(value);
  (Fill(std::get<I>(fields)), ...);
}

template <class T>
void Fill(T& value) {
  if constexpr (std::is_same_v<T, bool>) {
    value = !value;
  } else if constexpr (std::is_arithmetic_v<T>) {
    value = static_cast<T>(value + 1);
  } else if constexpr (std::is_same_v<T, std::string>) {
    value += "filled";
  } else if constexpr (Kind<T>::vector) {
    value.push_back(Filled<typename T::value_type>());
  } else if constexpr (Kind<T>::set) {
    value.insert(Filled<typename T::value_type>());
  } else if constexpr (Kind<T>::map) {
    value.emplace(Filled<typename T::key_type>(), Filled<typename T::mapped_type>());
  } else if constexpr (Kind<T>::optional) {
    value = Filled<typename T::value_type>();
  } else if constexpr (Kind<T>::shared) {
    // What the struct shares with others rather than holds: left as it is.
  } else if constexpr (Kind<T>::array) {
    for (auto& element : value) Fill(element);
  } else if constexpr (Kind<T>::pair) {
    Fill(value.first);
    Fill(value.second);
  } else {
    static_assert(kPlain<T>, "a field of a kind that Fill does not know");
    FillFields(value, std::make_index_sequence<Count<T>()>{});
  }
}

template <class T>
std::string Shown(const T& value) {
  if constexpr (std::is_same_v<T, std::string>) {
    return "\"" + value + "\"";
  } else if constexpr (std::is_same_v<T, bool>) {
    return value ? "true" : "false";
  } else if constexpr (std::is_arithmetic_v<T>) {
    return std::to_string(+value);
  } else {
    return "a value";
  }
}

template <class T>
std::string Difference(const T& a, const T& b, const std::string& path);

template <class T, size_t... I>
std::string FieldsDifference(const T& a, const T& b, const std::string& path, std::index_sequence<I...>) {
  const auto left = Tie(a);
  const auto right = Tie(b);
  std::string found;
  ((found.empty() ? (found = Difference(std::get<I>(left), std::get<I>(right), path + "." + Name<T, I>())) : found),
   ...);
  return found;
}

template <class T>
std::string ElementsDifference(const T& a, const T& b, const std::string& path) {
  if (a.size() != b.size()) {
    return path + " holds " + std::to_string(a.size()) + " against " + std::to_string(b.size());
  }
  auto left = a.begin();
  auto right = b.begin();
  for (size_t i = 0; left != a.end(); ++i, ++left, ++right) {
    std::string found;
    if constexpr (Kind<T>::map) {
      found = Difference(left->first, right->first, path + "[" + std::to_string(i) + "].key");
      if (found.empty()) found = Difference(left->second, right->second, path + "[" + Shown(left->first) + "]");
    } else {
      found = Difference(*left, *right, path + "[" + std::to_string(i) + "]");
    }
    if (!found.empty()) return found;
  }
  return {};
}

template <class T>
std::string Difference(const T& a, const T& b, const std::string& path) {
  if constexpr (kLeaf<T>) {
    return a == b ? std::string() : path + ": " + Shown(a) + " against " + Shown(b);
  } else if constexpr (Kind<T>::vector || Kind<T>::set || Kind<T>::map || Kind<T>::array) {
    return ElementsDifference(a, b, path);
  } else if constexpr (Kind<T>::optional) {
    if (a.has_value() != b.has_value()) return path + (a ? " is set against unset" : " is unset against set");
    return a ? Difference(*a, *b, path) : std::string();
  } else if constexpr (Kind<T>::shared) {
    return (a == nullptr) == (b == nullptr) ? std::string()
                                            : path + (a ? " is set against unset" : " is unset against set");
  } else if constexpr (Kind<T>::pair) {
    const std::string first = Difference(a.first, b.first, path + ".first");
    return first.empty() ? Difference(a.second, b.second, path + ".second") : first;
  } else {
    static_assert(kPlain<T>, "a field of a kind that Difference does not know");
    return FieldsDifference(a, b, path, std::make_index_sequence<Count<T>()>{});
  }
}

}  // namespace detail

// Sets every field of the plain struct, and of what it holds, to a value other than its default: a number one
// more, a flag flipped, a text longer, one more element in every list, set and map, every optional set.
template <class T>
void FillEveryField(T& value) {
  detail::Fill(value);
}

// The first field, by its path under `name`, where the two differ, with the two values; empty when they are equal.
template <class T>
std::string FirstDifference(const T& a, const T& b, const std::string& name) {
  return detail::Difference(a, b, name);
}

}  // namespace plainfields
