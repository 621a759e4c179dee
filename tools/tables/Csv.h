#pragma once

// Comma-separated table sources: a header of column names, then one row a line. A cell may be quoted ("a, b"),
// with "" for a quote inside, and may then span lines. Blank lines are skipped; a line starting with '#' is a
// comment, and "#key A B" names the key columns of the table.

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace lumo::tables {

struct CsvRow {
  int line = 0;
  std::vector<std::string> cells;
};

struct CsvDirective {
  int line = 0;
  std::string name;                // "key"
  std::vector<std::string> words;  // its arguments
};

struct CsvFile {
  std::vector<CsvRow> rows;  // the header first
  std::vector<CsvDirective> directives;
};

class CsvError : public std::runtime_error {
 public:
  CsvError(int line, const std::string& reason) : std::runtime_error(reason), line_(line) {}
  int Line() const { return line_; }

 private:
  int line_;
};

CsvFile ParseCsv(std::string_view text);

// Without the blanks around it.
std::string_view Trim(std::string_view s);

}  // namespace lumo::tables
