/*
 * Compiles CSV sources into packed table files. CompileTables groups the sources by file name and
 * runs one TableJob per table, which looks up the record types of that name and feeds each CSV row
 * to all it found. Add settles the key and the header before it fills rows. Rows and used keys
 * live in the job across its sources, so a key repeated in another file of the same table is
 * caught.
 */
#include "tables/TableCompiler.h"

#include <map>
#include <memory>
#include <set>

#include "tables/Csv.h"

namespace lumo::tables {

TableSourceError::TableSourceError(std::string file, int line, const std::string& reason)
    : std::runtime_error(file + ":" + std::to_string(line) + ": " + reason),
      file_(std::move(file)),
      line_(line),
      reason_(reason) {}

// ui/TextConfig.csv gives TextConfig. Folders are dropped, so files of one name in different
// folders feed the same table; a.b.csv keeps a.b.
std::string TableNameOf(const std::string& relative) {
  const size_t slash = relative.rfind('/');
  std::string name = relative.substr(slash == std::string::npos ? 0 : slash + 1);
  const size_t dot = name.rfind('.');
  return dot == std::string::npos ? name : name.substr(0, dot);
}

namespace {

std::string ColumnText(size_t index, const std::string& name) {
  return "column " + std::to_string(index + 1) + " (" + name + ")";
}

struct Target {
  std::string output;
  std::unique_ptr<TableRows> rows;
};

// One table and all the sources that add rows to it.
class TableJob {
 public:
  TableJob(const RecordIndex& index, const std::string& name, const std::string& firstFile) : name_(name) {
    // TextConfig is tried as ResDef.TextConfig for ResBin/TextConfig.bytes and as
    // BattleCore.TextConfig for ResBin_fp/TextConfig.bytes. One match is enough; with none the
    // constructor throws, so other methods can rely on targets_.front().
    for (const auto& [ns, folder] : {std::pair{"ResDef", "ResBin/"}, std::pair{"BattleCore", "ResBin_fp/"}}) {
      if (const TableType* type = index.FindTable(std::string(ns) + "." + name)) {
        targets_.push_back({folder + name + ".bytes", type->rows(index)});
      }
    }
    if (targets_.empty()) throw TableSourceError(firstFile, 0, "no table record is named '" + name + "'");
  }

  void Add(const TableSource& source) {
    CsvFile csv;
    try {
      csv = ParseCsv(source.text);
    } catch (const CsvError& e) {
      throw TableSourceError(source.relative, e.Line(), e.what());
    }
    // Must come before the first AddRow, whose CheckKey settles on the default key if no directive
    // has set one.
    TakeKey(source, csv);
    if (csv.rows.empty()) throw TableSourceError(source.relative, 0, "no header line of column names");
    const std::vector<std::string> header = CheckHeader(source, csv.rows.front());
    for (size_t r = 1; r < csv.rows.size(); ++r) AddRow(source, header, csv.rows[r]);
  }

  std::vector<TableOutput> Outputs() const {
    std::vector<TableOutput> out;
    for (const auto& t : targets_) out.push_back({t.output, t.rows->File()});
    return out;
  }

 private:
  // One target with the column is enough, as the two records may differ in fields; AddRow skips it
  // for the other.
  bool Known(const std::string& column) const {
    for (const auto& t : targets_) {
      if (t.rows->HasColumn(column)) return true;
    }
    return false;
  }

  // The key columns: "#key A B" in a source, or else the record's first field; "#key none" for a table that
  // keeps several rows per key.
  void TakeKey(const TableSource& source, const CsvFile& csv) {
    for (const auto& d : csv.directives) {
      if (d.words.empty()) throw TableSourceError(source.relative, d.line, "#key needs column names, or 'none'");
      std::vector<std::string> key = d.words == std::vector<std::string>{"none"} ? std::vector<std::string>{} : d.words;
      for (const auto& column : key) {
        if (!Known(column))
          throw TableSourceError(source.relative, d.line, "the key names an unknown column '" + column + "'");
      }
      // keyFrom_, not key_, tells whether a key is set, since "#key none" leaves key_ empty. Later
      // directives must repeat the same columns in the same order, even after a default was taken.
      if (keyFrom_.empty()) {
        key_ = key;
        keyFrom_ = source.relative + ":" + std::to_string(d.line);
      } else if (key != key_) {
        throw TableSourceError(source.relative, d.line, "the key differs from the one given at " + keyFrom_);
      }
    }
  }

  const std::vector<std::string>& Key() {
    if (keyFrom_.empty()) {
      // Columns() lists leaves, so a first field that is an array gives its element [0] as the
      // key.
      key_ = {targets_.front().rows->Columns().front()};
      keyFrom_ = "the record's first field";
    }
    return key_;
  }

  std::vector<std::string> CheckHeader(const TableSource& source, const CsvRow& row) {
    std::set<std::string> seen;
    std::vector<std::string> header;
    for (size_t i = 0; i < row.cells.size(); ++i) {
      const std::string column(Trim(row.cells[i]));
      auto fail = [&](const std::string& why) {
        throw TableSourceError(source.relative, row.line, ColumnText(i, column) + ": " + why);
      };
      if (column.empty()) fail("a column needs a name");
      // RowsOf::FinishRow overwrites ArgNum for this table, so a value given here would be lost.
      if (name_ == "TextConfig" && column == "ArgNum")
        fail("the argument count is counted from Content's placeholders");
      if (!Known(column)) fail("no field of " + name_ + " has this name");
      if (!seen.insert(column).second) fail("the column is given twice");
      header.push_back(column);
    }
    return header;
  }

  void AddRow(const TableSource& source, const std::vector<std::string>& header, const CsvRow& row) {
    // Fewer cells are accepted: the columns left out keep the values of a fresh row.
    if (row.cells.size() > header.size()) {
      throw TableSourceError(source.relative, row.line,
                             "column " + std::to_string(header.size() + 1) + ": the row has " +
                                 std::to_string(row.cells.size()) + " cells, the header " +
                                 std::to_string(header.size()));
    }
    for (auto& target : targets_) {
      target.rows->AddRow();
      for (size_t i = 0; i < row.cells.size(); ++i) {
        if (!target.rows->HasColumn(header[i])) continue;
        try {
          target.rows->Set(header[i], row.cells[i]);
        } catch (const CellError& e) {
          throw TableSourceError(source.relative, row.line, ColumnText(i, header[i]) + ": " + e.what());
        }
      }
      target.rows->FinishRow();
    }
    // Show still reads the finished row here; the next AddRow replaces it.
    CheckKey(source, header, row);
  }

  void CheckKey(const TableSource& source, const std::vector<std::string>& header, const CsvRow& row) {
    const auto& key = Key();
    if (key.empty()) return;
    std::string value;
    // Parts are joined in key order, so 3 and 7 give "3, 7". The break takes each column from the
    // first target that has it, not from both.
    for (const auto& column : key) {
      for (const auto& target : targets_) {
        if (target.rows->HasColumn(column)) {
          value += (value.empty() ? "" : ", ") + target.rows->Show(column);
          break;
        }
      }
    }
    const std::string here = source.relative + ":" + std::to_string(row.line);
    // emplace leaves an existing entry alone, so it->second still names the first use.
    auto [it, added] = keys_.emplace(value, here);
    if (added) return;
    size_t at = 0;
    while (at < header.size() && header[at] != key.front()) ++at;
    throw TableSourceError(source.relative, row.line,
                           ColumnText(at, key.front()) + ": the key " + value + " is already used at " + it->second);
  }

  std::string name_;
  std::vector<Target> targets_;
  std::vector<std::string> key_;
  std::string keyFrom_;
  std::map<std::string, std::string> keys_;  // key value -> where it was first used
};

}  // namespace

std::vector<TableOutput> CompileTables(const RecordIndex& index, const std::vector<TableSource>& sources) {
  std::map<std::string, std::vector<const TableSource*>> byTable;
  // Tables come out sorted by name, while each list keeps the order of sources, which becomes the
  // order of rows in the output.
  for (const auto& s : sources) byTable[TableNameOf(s.relative)].push_back(&s);
  std::vector<TableOutput> outputs;
  for (const auto& [name, list] : byTable) {
    TableJob job(index, name, list.front()->relative);
    for (const TableSource* s : list) job.Add(*s);
    try {
      for (auto& out : job.Outputs()) outputs.push_back(std::move(out));
    } catch (const CellError& e) {
      throw TableSourceError(list.front()->relative, 0, e.what());
    }
  }
  return outputs;
}

}  // namespace lumo::tables
