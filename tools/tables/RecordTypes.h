#pragma once

// The handlers of one record type, made from its generated code: `visit` walks fields by declared name for JSON,
// `visitStored` reaches every stored field for filling by column name.

#include <array>
#include <charconv>
#include <concepts>
#include <limits>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "GameProto/CSPkg.h"
#include "ZavProtoBase/PbBuf.h"
#include "ZavProtoBase/PbError.h"
#include "tables/Csv.h"
#include "tables/RecordIndex.h"

namespace lumo::tables {

template <class T>
concept Visitable = requires(const T& t) { t.visit([](std::string_view, const auto&) {}); };
template <class T>
concept Record = Visitable<T> && requires { T::kFullName; };
// The battle's fixed-point number: coded, dumped and compiled as its raw value.
template <class T>
concept FixedPoint = requires(const T& t) {
  { t.RawValue() } -> std::convertible_to<int64_t>;
  { T::Parse(std::string_view{}) };
};

template <class T>
struct IsVector : std::false_type {};
template <class E>
struct IsVector<std::vector<E>> : std::true_type {};
template <class T>
struct IsArray : std::false_type {};
template <class E, size_t N>
struct IsArray<std::array<E, N>> : std::true_type {};
template <class T>
struct IsOptional : std::false_type {};
template <class E>
struct IsOptional<std::optional<E>> : std::true_type {};

// ---- JSON ----
// Written by hand rather than through a JSON library: this header is compiled once per schema family.

// A JSON string; malformed UTF-8 shows as replacement characters.
void AppendJsonString(std::string& out, std::string_view text);
// The float's shortest decimal form, so 0.1f prints as 0.1; not-a-number and infinities print as null.
void AppendJsonFloat(std::string& out, float value);
void AppendJsonInteger(std::string& out, int64_t value);
void AppendJsonUnsigned(std::string& out, uint64_t value);

template <class T>
void AppendRecordJson(std::string& out, const T& record);

template <class T>
void AppendJson(std::string& out, const T& value) {
  if constexpr (std::is_same_v<T, float>) {
    AppendJsonFloat(out, value);
  } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
    AppendJsonInteger(out, value);
  } else if constexpr (std::is_integral_v<T>) {
    AppendJsonUnsigned(out, value);
  } else if constexpr (std::is_same_v<T, std::string>) {
    AppendJsonString(out, value);
  } else if constexpr (FixedPoint<T>) {
    AppendJsonInteger(out, value.RawValue());
  } else if constexpr (IsVector<T>::value || IsArray<T>::value) {
    out += '[';
    for (size_t i = 0; i < value.size(); ++i) {
      if (i > 0) out += ',';
      AppendJson(out, value[i]);
    }
    out += ']';
  } else {
    static_assert(Visitable<T>, "a field kind the dump does not know");
    AppendRecordJson(out, value);
  }
}

// A record, or a union as an object with its one member. Counts and presence bytes appear as their values; a
// gated record that is absent is left out.
template <class T>
void AppendRecordJson(std::string& out, const T& record) {
  out += '{';
  bool first = true;
  record.visit([&](std::string_view name, const auto& value) {
    using V = std::remove_cvref_t<decltype(value)>;
    if constexpr (IsOptional<V>::value) {
      if (!value) return;
    }
    if (!first) out += ',';
    first = false;
    AppendJsonString(out, name);
    out += ':';
    if constexpr (IsOptional<V>::value) {
      AppendJson(out, *value);
    } else {
      AppendJson(out, value);
    }
  });
  out += '}';
}

template <class T>
std::string RecordJson(const T& record) {
  std::string out;
  AppendRecordJson(out, record);
  return out;
}

// ---- Table files ----

std::vector<uint8_t> TableFileOf(uint32_t rows, std::span<const uint8_t> records);
// Checks the head and gives the record count; throws TableFileError.
uint32_t ReadTableHead(PbReadBuf& buf);

// The rows of a table file, failing where the bytes run out, a record does not decode or bytes are left over.
template <class T>
std::vector<T> DecodeTable(std::span<const uint8_t> bytes) {
  PbReadBuf buf(bytes);
  const uint32_t count = ReadTableHead(buf);
  std::vector<T> rows;
  for (uint32_t i = 0; i < count; ++i) {
    T row{};
    const int code = row.unpack(buf);
    if (code != 0) throw TableFileError("row " + std::to_string(i + 1) + ": " + PbError::getErrorString(code));
    if (buf.ranShort()) throw TableFileError("row " + std::to_string(i + 1) + " is cut short by the end of the file");
    rows.push_back(std::move(row));
  }
  if (buf.getLeftSize() != 0) {
    throw TableFileError(std::to_string(buf.getLeftSize()) + " bytes follow the last of " + std::to_string(count) +
                         " rows");
  }
  return rows;
}

// Packs records one after another, growing the buffer as needed; throws CellError naming the codec's error.
template <class T>
std::vector<uint8_t> PackAll(const std::vector<T>& rows) {
  for (int32_t size = 1 << 16;; size *= 2) {
    PbWriteBuf w(size);
    int code = 0;
    for (const auto& row : rows) {
      if ((code = row.pack(w)) != 0) break;
    }
    if (code == 0) return {w.used().begin(), w.used().end()};
    if (code != PbError::PB_ERR_WRITE_BUFF_INSUFFIX || size >= (1 << 29)) {
      throw CellError("the row does not pack: " + PbError::getErrorString(code));
    }
  }
}

// ---- Filling rows from text ----

// Where a leaf field sits, for the facts the generated code does not carry (string bounds, text ids).
struct FieldFacts {
  const RecordIndex& index;
  std::string_view record;  // "ResDef.TextConfig"
  std::string_view field;   // "Content"
};

struct Leaf {
  std::function<void(std::string_view)> set;  // throws CellError
  std::function<std::string()> show;
};
using Leaves = std::vector<std::pair<std::string, Leaf>>;

long long ParseInteger(std::string_view cell, long long min, unsigned long long max);
float ParseFloat(std::string_view cell);
long long ParseTextId(std::string_view cell, const RecordIndex& index);
void CheckString(std::string_view cell, int bound);

long long CheckTextId(long long id, long long min, unsigned long long max);

template <class N>
Leaf NumberLeaf(N& value, const FieldFacts& facts) {
  auto show = [&value] { return std::to_string(value); };
  if constexpr (std::is_floating_point_v<N>) {
    return {[&value](std::string_view cell) { value = ParseFloat(cell); }, show};
  } else {
    constexpr long long min = static_cast<long long>(std::numeric_limits<N>::min());
    constexpr unsigned long long max = static_cast<unsigned long long>(std::numeric_limits<N>::max());
    if (facts.index.IsTextField(facts.record, facts.field)) {
      const RecordIndex* index = &facts.index;
      return {[&value, index](std::string_view cell) {
                value = static_cast<N>(CheckTextId(ParseTextId(cell, *index), min, max));
              },
              show};
    }
    return {[&value](std::string_view cell) { value = static_cast<N>(ParseInteger(cell, min, max)); }, show};
  }
}

template <class R>
void CollectLeaves(R& record, const std::string& prefix, const RecordIndex& index, Leaves& out);

template <class V>
void AddLeaf(V& value, const std::string& path, const FieldFacts& facts, Leaves& out) {
  if constexpr (std::is_arithmetic_v<V>) {
    out.emplace_back(path, NumberLeaf(value, facts));
  } else if constexpr (std::is_same_v<V, std::string>) {
    const int bound = facts.index.StringBound(facts.record, facts.field);
    out.emplace_back(path, Leaf{[&value, bound](std::string_view cell) {
                                  CheckString(cell, bound);
                                  value = std::string(cell);
                                },
                                [&value] { return value; }});
  } else if constexpr (FixedPoint<V>) {
    out.emplace_back(path, Leaf{[&value](std::string_view cell) {
                                  // Decimals go straight to the fixed-point value, never through a float.
                                  const std::string_view text = Trim(cell);
                                  auto parsed = V::Parse(text.empty() ? std::string_view("0") : text);
                                  if (!parsed) throw CellError("'" + std::string(cell) + "' is not a decimal number");
                                  value = *parsed;
                                },
                                [&value] { return std::to_string(value.RawValue()); }});
  } else if constexpr (IsArray<V>::value) {
    for (size_t i = 0; i < value.size(); ++i) AddLeaf(value[i], path + "[" + std::to_string(i) + "]", facts, out);
  } else if constexpr (Record<V>) {
    CollectLeaves(value, path + ".", facts.index, out);
  }
  // Counted arrays, gated records and unions take no columns: no table record holds one.
}

template <class R>
void CollectLeaves(R& record, const std::string& prefix, const RecordIndex& index, Leaves& out) {
  record.visitStored([&](std::string_view name, auto& value) {
    AddLeaf(value, prefix + std::string(name), FieldFacts{index, R::kFullName, name}, out);
  });
}

// How many arguments a text takes: one more than its highest placeholder "{N}" or "{N:format}".
int16_t CountArguments(std::string_view text);

template <class T>
class RowsOf final : public TableRows {
 public:
  explicit RowsOf(const RecordIndex& index) : index_(index) {
    T probe{};
    Leaves leaves;
    CollectLeaves(probe, "", index_, leaves);
    for (const auto& [path, leaf] : leaves) columns_.push_back(path);
  }

  const std::vector<std::string>& Columns() const override { return columns_; }

  void AddRow() override {
    rows_.emplace_back();
    leaves_.clear();
    Leaves leaves;
    CollectLeaves(rows_.back(), "", index_, leaves);
    for (auto& [path, leaf] : leaves) leaves_.emplace(path, std::move(leaf));
  }

  void Set(const std::string& column, std::string_view cell) override { Find(column).set(cell); }
  std::string Show(const std::string& column) const override { return Find(column).show(); }

  void FinishRow() override {
    if constexpr (requires(T& r) {
                    r.ArgNum = int16_t{};
                    r.Content.size();
                  }) {
      if (T::kName == "TextConfig") rows_.back().ArgNum = CountArguments(rows_.back().Content);
    }
  }

  std::vector<uint8_t> File() const override {
    return TableFileOf(static_cast<uint32_t>(rows_.size()), PackAll(rows_));
  }

 private:
  const Leaf& Find(const std::string& column) const {
    auto it = leaves_.find(column);
    if (it == leaves_.end()) throw CellError("no column '" + column + "' in " + std::string(T::kFullName));
    return it->second;
  }

  const RecordIndex& index_;
  std::vector<std::string> columns_;
  std::vector<T> rows_;
  std::map<std::string, Leaf> leaves_;  // of the newest row
};

template <class T>
std::string NamespaceOf() {
  const std::string_view full = T::kFullName;
  return std::string(full.substr(0, full.find('.')));
}

template <class T>
TableType TableTypeOf() {
  return {NamespaceOf<T>(), std::string(T::kName),
          [](const RecordIndex& index) -> std::unique_ptr<TableRows> { return std::make_unique<RowsOf<T>>(index); },
          [](std::span<const uint8_t> bytes) {
            std::string out = "[";
            for (const auto& row : DecodeTable<T>(bytes)) {
              if (out.size() > 1) out += ',';
              AppendRecordJson(out, row);
            }
            return out + "]";
          }};
}

template <class T>
MessageType MessageTypeOf() {
  return {T::kCmd, std::string(T::kName), [](const net::CSPkgBody& body) {
            const T* record = body.Get<T>();
            return record ? RecordJson(*record) : std::string("{}");
          }};
}

}  // namespace lumo::tables
