#pragma once

// Compiles table sources (content/<feature>/tables/<Table>.csv) into table files. Columns are matched to the
// record's fields by declared name ("Attr.Type", "CostItemID[1]"); absent columns are zero. Every source of a
// table adds its rows, in the order given. A table whose record exists both for the game (ResDef) and for the
// battle kernel (BattleCore) is built for both from one source; a column needs to exist in one of them.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "tables/RecordIndex.h"

namespace lumo::tables {

struct TableSource {
  std::string relative;  // "ui/tables/TextConfig.csv"
  std::string text;
};

struct TableOutput {
  std::string relative;  // "ResBin/TextConfig.bytes", or "ResBin_fp/..." for the kernel's twin
  std::vector<uint8_t> bytes;
};

// A mistake in a source: the file, its line (0 for the whole file) and the reason, which names the column.
class TableSourceError : public std::runtime_error {
 public:
  TableSourceError(std::string file, int line, const std::string& reason);
  const std::string& File() const { return file_; }
  int Line() const { return line_; }
  const std::string& Reason() const { return reason_; }

 private:
  std::string file_;
  int line_;
  std::string reason_;
};

// The name of the table a source fills: its file name without ".csv".
std::string TableNameOf(const std::string& relative);

// Throws TableSourceError.
std::vector<TableOutput> CompileTables(const RecordIndex& index, const std::vector<TableSource>& sources);

}  // namespace lumo::tables
