#pragma once

// The handlers of one record type, made from its generated code: a message's `visit` walks its fields by declared
// name for JSON; a table record's `visitStored` gives its layout once, through which its rows are filled by column
// name and dumped.

#include <array>
#include <charconv>
#include <concepts>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include "FixedMath/FP.h"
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

// After a row's decoding: throws TableFileError where it failed or ran past the end of the file.
void CheckDecodedRow(const PbReadBuf& buf, uint32_t row, int code);
// After the last row: throws TableFileError where bytes are left over.
void CheckTableEnd(const PbReadBuf& buf, uint32_t rows);

// The rows of a table file, failing where the bytes run out, a record does not decode or bytes are left over.
template <class T>
std::vector<T> DecodeTable(std::span<const uint8_t> bytes) {
  PbReadBuf buf(bytes);
  const uint32_t count = ReadTableHead(buf);
  std::vector<T> rows;
  for (uint32_t i = 0; i < count; ++i) {
    T row{};
    CheckDecodedRow(buf, i, row.unpack(buf));
    rows.push_back(std::move(row));
  }
  CheckTableEnd(buf, count);
  return rows;
}

// ---- Table records by layout ----
// A table record holds numbers, strings, fixed-point numbers, fixed arrays of these and records of the same. Its
// layout, each field's kind and place found once from a zeroed record, lets one reader fill, show and dump the rows
// of every table: what each record type adds is the making of its layout.

enum class FieldKind : uint8_t { U8, I16, U16, I32, U32, I64, U64, F32, Fp, Str, Rec };

struct RecordLayout;

struct FieldLayout {
  std::string_view name;
  FieldKind kind = FieldKind::U8;
  size_t offset = 0;                     // of the value, or an array's first, from the start of the record
  size_t count = 0;                      // the length of a fixed array; 0 for a single value
  size_t stride = 0;                     // from one of an array's values to the next
  const RecordLayout* record = nullptr;  // the layout of a FieldKind::Rec value
};

struct RecordLayout {
  std::string_view fullName;  // "ResDef.TextConfig"
  std::vector<FieldLayout> fields;
};

template <class R>
const RecordLayout& LayoutOf();

// The type of a value of each kind, in the order of FieldKind; a record's is any other.
using FieldValueTypes =
    std::tuple<uint8_t, int16_t, uint16_t, int32_t, uint32_t, int64_t, uint64_t, float, ::BattleCore::FP, std::string>;
static_assert(std::tuple_size_v<FieldValueTypes> == static_cast<size_t>(FieldKind::Rec));

template <class V, size_t I = 0>
constexpr FieldKind KindOfValue() {
  if constexpr (I == std::tuple_size_v<FieldValueTypes>) {
    return FieldKind::Rec;
  } else if constexpr (std::is_same_v<V, std::tuple_element_t<I, FieldValueTypes>>) {
    return static_cast<FieldKind>(I);
  } else {
    return KindOfValue<V, I + 1>();
  }
}

template <class E>
void SetFieldKind(FieldLayout& f) {
  f.kind = KindOfValue<E>();
  if constexpr (KindOfValue<E>() == FieldKind::Rec) {
    static_assert(Record<E>, "a table record holds numbers, strings, fixed arrays and records only");
    f.record = &LayoutOf<E>();
  }
}

template <class V>
FieldLayout DescribeField(std::string_view name, const V& value, const void* record) {
  FieldLayout f{name};
  f.offset = static_cast<size_t>(reinterpret_cast<const char*>(&value) - static_cast<const char*>(record));
  if constexpr (IsArray<V>::value) {
    f.count = value.size();
    f.stride = sizeof(typename V::value_type);
    SetFieldKind<typename V::value_type>(f);
  } else {
    SetFieldKind<V>(f);
  }
  return f;
}

template <class R>
const RecordLayout& LayoutOf() {
  static const RecordLayout layout = [] {
    RecordLayout l{R::kFullName, {}};
    R probe{};
    probe.visitStored(
        [&](std::string_view name, auto& value) { l.fields.push_back(DescribeField(name, value, &probe)); });
    return l;
  }();
  return layout;
}

// A record laid out as one JSON object, its arrays as arrays, in wire order.
void AppendLaidOutJson(std::string& out, const RecordLayout& layout, const void* record);

// ---- Filling rows from text ----

long long ParseInteger(std::string_view cell, long long min, unsigned long long max);
float ParseFloat(std::string_view cell);
long long ParseTextId(std::string_view cell, const RecordIndex& index);
void CheckString(std::string_view cell, int bound);

long long CheckTextId(long long id, long long min, unsigned long long max);

// One column: a leaf of the record, an array's element apart ("ID", "Attr.Type", "CostItemID[1]").
struct Column {
  std::string path;
  FieldKind kind = FieldKind::U8;
  size_t offset = 0;
  int bound = 0;        // a string's string(N)
  bool textId = false;  // a number whose cells name texts
};

// The columns of a layout, in wire order; the facts the generated code does not carry (string bounds, text ids)
// come from the index.
std::vector<Column> ColumnsOf(const RecordLayout& layout, const RecordIndex& index);
// Sets the column of the row from its text; throws CellError.
void SetColumn(const Column& column, void* row, std::string_view cell, const RecordIndex& index);
std::string ShowColumn(const Column& column, const void* row);

// How many arguments a text takes: one more than its highest placeholder "{N}" or "{N:format}".
int16_t CountArguments(std::string_view text);

// Packs a record after the bytes; throws CellError naming the codec's error.
using RecordPacker = int (*)(const void* record, PbWriteBuf& buf);
void PackAfter(std::vector<uint8_t>& bytes, RecordPacker pack, const void* record);

// The rows of a table, filled column by column through the record's layout; a finished row is packed at once, so
// only the newest is held.
class LaidOutRows : public TableRows {
 public:
  LaidOutRows(const RecordLayout& layout, const RecordIndex& index, RecordPacker pack);

  const std::vector<std::string>& Columns() const override { return names_; }
  void Set(const std::string& column, std::string_view cell) override;
  std::string Show(const std::string& column) const override;
  std::vector<uint8_t> File() const override;

 protected:
  // The newest row; null before the first.
  virtual void* Newest() = 0;
  virtual const void* Newest() const = 0;
  void Packed(const void* row);

 private:
  const Column& Find(const std::string& column) const;

  const RecordLayout& layout_;
  const RecordIndex& index_;
  RecordPacker pack_;
  std::vector<Column> columns_;
  std::vector<std::string> names_;
  std::map<std::string, size_t, std::less<>> byName_;
  std::vector<uint8_t> packed_;
  uint32_t rows_ = 0;
};

template <class T>
int PackRecord(const void* record, PbWriteBuf& buf) {
  return static_cast<const T*>(record)->pack(buf);
}

template <class T>
class RowsOf final : public LaidOutRows {
 public:
  explicit RowsOf(const RecordIndex& index) : LaidOutRows(LayoutOf<T>(), index, &PackRecord<T>) {}

  void AddRow() override { row_.emplace(); }

  void FinishRow() override {
    if constexpr (requires(T& r) {
                    r.ArgNum = int16_t{};
                    r.Content.size();
                  }) {
      if (T::kName == "TextConfig") row_->ArgNum = CountArguments(row_->Content);
    }
    Packed(&*row_);
  }

 private:
  void* Newest() override { return row_ ? &*row_ : nullptr; }
  const void* Newest() const override { return row_ ? &*row_ : nullptr; }

  std::optional<T> row_;
};

// Decodes a row and appends it as JSON; answers the codec's result (the JSON is left out where it fails).
using RowDumper = int (*)(PbReadBuf& buf, std::string& out);
// The rows of a table file as one JSON array; throws TableFileError.
std::string DumpTableFile(std::span<const uint8_t> bytes, RowDumper dumpRow);

template <class T>
int DumpRecord(PbReadBuf& buf, std::string& out) {
  T row{};
  const int code = row.unpack(buf);
  if (code == 0 && !buf.ranShort()) AppendLaidOutJson(out, LayoutOf<T>(), &row);
  return code;
}

template <class T>
std::unique_ptr<TableRows> MakeRows(const RecordIndex& index) {
  return std::make_unique<RowsOf<T>>(index);
}

template <class T>
std::string DumpRows(std::span<const uint8_t> bytes) {
  return DumpTableFile(bytes, &DumpRecord<T>);
}

// A table type of the record named `fullName` ("ResDef.TextConfig").
TableType MakeTableType(std::string_view fullName, decltype(TableType::rows) rows, decltype(TableType::dump) dump);

template <class T>
TableType TableTypeOf() {
  return MakeTableType(T::kFullName, &MakeRows<T>, &DumpRows<T>);
}

template <class T>
MessageType MessageTypeOf() {
  return {T::kCmd, std::string(T::kName), [](const net::CSPkgBody& body) {
            const T* record = body.Get<T>();
            return record ? RecordJson(*record) : std::string("{}");
          }};
}

}  // namespace lumo::tables
