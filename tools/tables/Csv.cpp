/*
 * Walks the text once with pos_, which each helper leaves on the first character it did not take.
 * Run looks at the character that starts a line and picks a comment, a blank line or a row; a row
 * is read cell by cell. line_ moves only at line ends, including those inside quoted cells, so
 * rows and errors carry the line of the source.
 */
#include "tables/Csv.h"

#include <cctype>
#include <sstream>

namespace lumo::tables {

namespace {

class CsvParser {
 public:
  explicit CsvParser(std::string_view text) : text_(text) {
    if (text_.substr(0, 3) == "\xEF\xBB\xBF") text_.remove_prefix(3);  // a byte-order mark from a spreadsheet
  }

  CsvFile Run() {
    while (pos_ < text_.size()) {
      if (AtLineStart('#')) {
        Comment();
      } else if (AtLineStart('\n') || AtLineStart('\r')) {
        EndOfLine();
      } else {
        Row();
      }
    }
    return std::move(file_);
  }

 private:
  // Tests just the current character; it is a line's start because Run asks only between lines.
  // After a comment pos_ rests on the line end, which then goes through the blank-line branch and
  // is counted there.
  bool AtLineStart(char c) const { return text_[pos_] == c; }

  void Comment() {
    const int line = line_;
    const size_t end = text_.find('\n', pos_);
    std::string body(text_.substr(pos_ + 1, end == std::string_view::npos ? std::string_view::npos : end - pos_ - 1));
    if (!body.empty() && body.back() == '\r') body.pop_back();
    pos_ = end == std::string_view::npos ? text_.size() : end;
    std::istringstream words(body);
    std::string first;
    // The word must touch the '#': "#key A B" becomes a directive with the words A and B, while "#
    // key A B" stays a comment.
    if (!(body.empty() || body.front() == ' ') && words >> first && first == "key") {
      CsvDirective d{line, first, {}};
      for (std::string w; words >> w;) d.words.push_back(w);
      file_.directives.push_back(std::move(d));
    }
  }

  void EndOfLine() {
    // "\r\n" counts as one line end, as does either character alone.
    if (text_[pos_] == '\r') ++pos_;
    if (pos_ < text_.size() && text_[pos_] == '\n') ++pos_;
    ++line_;
  }

  void Row() {
    // The line is taken before the cells are read, since a quoted cell may move line_ on.
    CsvRow row{line_, {}};
    for (;;) {
      // Each comma promises another cell, so "a,,b" gives three cells and "a," two, the last one
      // empty.
      row.cells.push_back(Cell());
      if (pos_ < text_.size() && text_[pos_] == ',') {
        ++pos_;
        continue;
      }
      break;
    }
    file_.rows.push_back(std::move(row));
    if (pos_ < text_.size()) EndOfLine();
  }

  std::string Cell() {
    if (pos_ < text_.size() && text_[pos_] == '"') return Quoted();
    const size_t end = text_.find_first_of(",\r\n", pos_);
    std::string cell(text_.substr(pos_, end == std::string_view::npos ? std::string_view::npos : end - pos_));
    pos_ = end == std::string_view::npos ? text_.size() : end;
    if (cell.find('"') != std::string::npos) throw CsvError(line_, "a quote inside an unquoted cell; quote the cell");
    return cell;
  }

  std::string Quoted() {
    const int start = line_;
    std::string cell;
    for (++pos_;; ++pos_) {
      // Reports the line of the opening quote, as line_ has by now run to the end of the text.
      if (pos_ >= text_.size()) throw CsvError(start, "a quoted cell is not closed");
      const char c = text_[pos_];
      if (c == '"') {
        if (pos_ + 1 < text_.size() && text_[pos_ + 1] == '"') {
          cell += '"';
          // Together with the loop's own step this passes both quotes: "a ""b""" in quotes reads
          // as a "b".
          ++pos_;
          continue;
        }
        ++pos_;
        break;
      }
      if (c == '\n') ++line_;
      cell += c;
    }
    // Only a comma, a line end or the end of the text may follow; even a blank is refused.
    if (pos_ < text_.size() && text_.find_first_of(",\r\n", pos_) != pos_) {
      throw CsvError(line_, "text after the closing quote of a cell");
    }
    return cell;
  }

  // A view, so the caller's text must outlive the parser; the cells are copies and do not depend
  // on it.
  std::string_view text_;
  size_t pos_ = 0;
  int line_ = 1;
  CsvFile file_;
};

}  // namespace

CsvFile ParseCsv(std::string_view text) { return CsvParser(text).Run(); }

// Returns a part of s without copying, valid only as long as the text behind s.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}

}  // namespace lumo::tables
