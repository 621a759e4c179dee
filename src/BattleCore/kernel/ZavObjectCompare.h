/*
 * Compares two values of one type by recursion. Compare clears the error text and calls Same,
 * which picks a single branch for the type at compile time and calls itself for elements, pointees
 * and, through SameFields, record fields. The branch that finds a difference writes the reason,
 * and each caller above it returns at once, so the text describes the innermost mismatch.
 */
#pragma once

// A structural comparison of battle data, used to check that start data rebuilt from its wire form equals the
// objects it was built from. Records are walked field by field in declaration order through their generated
// `visit`; the first difference ends the walk with a one-line reason.

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "FixedMath/FP.h"
#include "FixedMath/TSVector.h"
#include "FixedMath/TSVector2.h"
#include "Support/Format.h"
#include "Support/OrderedMap.h"
#include "Support/TypeName.h"

namespace BattleCore {

class ZavObjectCompare {
 public:
  template <class T>
  static bool Compare(const T& a, const T& b, std::string& error) {
    // Without this, text from an earlier failed comparison would remain beside a true result.
    error.clear();
    return Same(a, b, error);
  }

 private:
  // These traits let Same choose a branch by the shape of a type: the primary template answers no,
  // and the specialisations answer yes whatever the element or allocator.
  template <class T>
  struct IsVector : std::false_type {};
  template <class T, class A>
  struct IsVector<std::vector<T, A>> : std::true_type {};
  template <class T>
  struct IsArray : std::false_type {};
  template <class T, size_t N>
  struct IsArray<std::array<T, N>> : std::true_type {};
  template <class T>
  struct IsMap : std::false_type {};
  template <class K, class V, class C, class A>
  struct IsMap<std::map<K, V, C, A>> : std::true_type {};
  template <class K, class V, class H, class E, class A>
  struct IsMap<std::unordered_map<K, V, H, E, A>> : std::true_type {};
  template <class K, class V, class H>
  struct IsMap<lumo::OrderedMap<K, V, H>> : std::true_type {};
  // An optional counts as a pointer because it too is tested with ! and read with *. A raw pointer
  // matches none of these and ends at the static_assert in Same.
  template <class T>
  struct IsPointer : std::false_type {};
  template <class T>
  struct IsPointer<std::shared_ptr<T>> : std::true_type {};
  template <class T>
  struct IsPointer<std::unique_ptr<T>> : std::true_type {};
  template <class T>
  struct IsPointer<std::optional<T>> : std::true_type {};

  // Words a value for the error message; it takes no part in deciding equality. Enums print as
  // their number.
  template <class T>
  static std::string Text(const T& v) {
    if constexpr (std::is_same_v<T, FP>) {
      return v.ToString();
    } else if constexpr (std::is_same_v<T, TSVector>) {
      return "(" + v.x.ToString() + ", " + v.y.ToString() + ", " + v.z.ToString() + ")";
    } else if constexpr (std::is_same_v<T, TSVector2>) {
      return "(" + v.x.ToString() + ", " + v.y.ToString() + ")";
    } else if constexpr (std::is_enum_v<T>) {
      return std::to_string(static_cast<int64_t>(v));
    } else if constexpr (std::is_same_v<T, std::string>) {
      return v;
    } else {
      return lumo::Format("{0}", v);
    }
  }

  // Types compared whole with ==. Same tests this first, so vectors and strings are not walked
  // part by part.
  template <class T>
  static constexpr bool IsValue =
      std::is_arithmetic_v<T> || std::is_enum_v<T> || std::is_same_v<T, FP> || std::is_same_v<T, TSVector> ||
      std::is_same_v<T, TSVector2> || std::is_same_v<T, std::string>;

  template <class T>
  static bool Same(const T& a, const T& b, std::string& error) {
    if constexpr (IsValue<T>) {
      if (a == b) return true;
      error = lumo::Format("value compare: {0}, {1}", Text(a), Text(b));
      return false;
    } else if constexpr (IsPointer<T>::value) {
      // Two empty pointers are equal and one empty pointer is a difference. Past both tests,
      // dereferencing either side is valid, and the pointees are compared rather than the
      // addresses.
      if (!a && !b) return true;
      if (!a || !b) {
        error = "null compare";
        return false;
      }
      return Same(*a, *b, error);
    } else if constexpr (IsArray<T>::value) {
      // The length is part of the array type, so both sides have the same number of elements.
      for (size_t i = 0; i < a.size(); ++i)
        if (!Same(a[i], b[i], error)) return false;
      return true;
    } else if constexpr (IsVector<T>::value) {
      // The counts must match before the loop, which indexes b by a's size. Lists of 2 and 3
      // elements give "list count compare: 2, 3".
      if (a.size() != b.size()) {
        error = lumo::Format("list count compare: {0}, {1}", a.size(), b.size());
        return false;
      }
      for (size_t i = 0; i < a.size(); ++i)
        if (!Same(a[i], b[i], error)) return false;
      return true;
    } else if constexpr (IsMap<T>::value) {
      return true;  // dictionaries are not looked into
    } else if constexpr (requires(const T& t) { t.Member.index(); }) {
      // This branch stands before the plain visit branch because a union is visited too; there,
      // its differing member types would be passed over without a comparison.
      if (a.Member.index() != b.Member.index()) {  // a union holding different members
        error = lumo::Format("type compare: {0},{1}", a.Member.index(), b.Member.index());
        return false;
      }
      return SameFields(a, b, error);
    } else if constexpr (requires(const T& t) { t.visit([](auto&&...) {}); }) {
      return SameFields(a, b, error);
    } else {
      // The condition depends on T, so it stops the build just when Same is instantiated for a
      // type that no branch accepts.
      static_assert(sizeof(T) == 0, "not support");
    }
  }

  // Field i of a against field i of b, in declaration order.
  template <class T>
  static bool SameFields(const T& a, const T& b, std::string& error) {
    // visit gets no stop signal from its callback, so this flag turns the remaining calls into
    // no-ops after a difference and keeps the first error text.
    bool same = true;
    size_t i = 0;
    a.visit([&](std::string_view, const auto& fieldA) {
      if (!same) return;
      size_t j = 0;
      // b is visited in full for each field of a, and j == i picks the partner. Three fields mean
      // nine inner calls but three comparisons.
      b.visit([&](std::string_view, const auto& fieldB) {
        // The lambda is instantiated for every pairing of field types, while Same takes a single
        // type, so unlike pairs must be dropped at compile time.
        if constexpr (std::is_same_v<std::decay_t<decltype(fieldA)>, std::decay_t<decltype(fieldB)>>) {
          if (j == i && !Same(fieldA, fieldB, error)) same = false;
        }
        ++j;
      });
      ++i;
    });
    return same;
  }
};

}  // namespace BattleCore
