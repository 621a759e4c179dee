#pragma once

// Every table record, message record and text id of the schema, found by name or command, behind type-erased
// handlers: the table compiler fills table rows from text through them, the dump tool prints records as JSON.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace net {
class CSPkgBody;
}

namespace lumo::tables {

class RecordIndex;

// A cell whose text does not fit its field; the reason alone, the caller adds file, line and column.
class CellError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A table file that does not decode as rows of its record type.
class TableFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The rows of one table while they are compiled from text.
class TableRows {
 public:
  virtual ~TableRows() = default;
  // Every column of the record by path ("ID", "Attr.Type", "CostItemID[1]"), in wire order.
  virtual const std::vector<std::string>& Columns() const = 0;
  bool HasColumn(const std::string& column) const;
  // Starts a row of zeros.
  virtual void AddRow() = 0;
  // Sets a column of the newest row from its text; throws CellError.
  virtual void Set(const std::string& column, std::string_view cell) = 0;
  // The value of a column of the newest row, as text.
  virtual std::string Show(const std::string& column) const = 0;
  // Fills what is derived from other columns (a text's argument count).
  virtual void FinishRow() = 0;
  // The table file: the head, then the rows.
  virtual std::vector<uint8_t> File() const = 0;
};

struct TableType {
  std::string ns;    // "ResDef", "BattleCore"
  std::string name;  // "TextConfig"
  std::unique_ptr<TableRows> (*rows)(const RecordIndex&) = nullptr;
  // The rows of a table file as one JSON array; throws TableFileError.
  std::string (*dump)(std::span<const uint8_t>) = nullptr;
};

// What the index holds of a leaf field beyond the generated code, as the generated index lists it.
struct FieldFact {
  const char* record = "";  // "ResDef.TextConfig"
  const char* field = "";   // "Content"
  int stringBound = 0;      // a string(N) field's N; 0 for any other field
  bool textId = false;      // a number whose values are text ids
};

// One text id of an enumeration of texts.
struct TextEntry {
  const char* name = "";
  long long value = 0;
};

struct MessageType {
  uint16_t cmd = 0;
  std::string name;
  // The fields of the record that a package body holds for this command, as a JSON object.
  std::function<std::string(const net::CSPkgBody&)> fields;
};

class RecordIndex {
 public:
  // The index of the whole schema.
  static const RecordIndex& All();
  // Changes whenever a table family of the schema changes, so that built tables can tell they are stale.
  static uint32_t TableSchemaHash();

  void AddTable(TableType type);
  void AddMessage(MessageType type);
  void AddTexts(const std::string& enumName, std::span<const TextEntry> entries);
  void AddFieldFacts(std::span<const FieldFact> facts);
  void AddStringBound(const std::string& record, const std::string& field, int bound);
  void AddTextField(const std::string& record, const std::string& field);

  // By namespace-qualified name: "ResDef.TextConfig", "BattleCore.FuncParamConfig".
  const TableType* FindTable(const std::string& fullName) const;
  const MessageType* FindMessage(uint16_t cmd) const;
  const std::map<std::string, TableType>& Tables() const { return tables_; }

  // Text ids of TextDefine, both ways.
  std::optional<long long> TextId(std::string_view name) const;
  std::optional<std::string> TextName(long long id) const;
  // The bound N of a string(N) field, 0 when the field is not known.
  int StringBound(std::string_view record, std::string_view field) const;
  // Whether a field holds a text id, so that its cells name texts.
  bool IsTextField(std::string_view record, std::string_view field) const;

 private:
  static std::string Key(std::string_view record, std::string_view field);

  std::map<std::string, TableType> tables_;
  std::map<uint16_t, MessageType> messages_;
  std::map<std::string, long long, std::less<>> textIds_;
  std::map<long long, std::string> textNames_;
  std::map<std::string, int, std::less<>> stringBounds_;
  std::map<std::string, bool, std::less<>> textFields_;
};

}  // namespace lumo::tables
