#pragma once

// The client's own tables as the server reads them: the packed rows of one table from the battle content folder.
// Each table is read once and kept for the process.

#include <functional>
#include <string_view>
#include <vector>

#include "ZavProtoBase/PbBuf.h"

namespace devserver {

// Reads the packed rows of the client's table `name` (a file of the battle content folder), handing the reader to
// `readRow` once per row that the table's head announces. False when the file is missing, its head does not
// decode, or `readRow` answers false (its row did not decode).
bool ReadClientTable(std::string_view name, const std::function<bool(::PbReadBuf& reader)>& readRow);

template <class T>
const std::vector<T>& ClientTable() {
  static const std::vector<T> rows = [] {
    std::vector<T> read;
    const bool whole = ReadClientTable(T::kName, [&read](::PbReadBuf& reader) {
      T row{};
      if (row.unpack(reader) != 0 || reader.ranShort()) return false;
      read.push_back(std::move(row));
      return true;
    });
    if (!whole) read.clear();  // a table that does not decode is no table
    return read;
  }();
  return rows;
}

// The first row that passes the test, or null.
template <class T, class Pred>
const T* FindRow(Pred pred) {
  for (const T& row : ClientTable<T>()) {
    if (pred(row)) return &row;
  }
  return nullptr;
}

}  // namespace devserver
