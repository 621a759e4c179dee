#pragma once

// The table forms the game holds of one family of table records, read from the family's list
// (src/GameLogic/framework/tables/<Family>.list), and the code made from them: a header that declares each form
// `extern template` beside the family's records, and a source that instantiates each form once. A manager then
// includes the header and says nothing about instantiation.
//
// A list has one form a line, as the game names it, with the record's name unqualified:
//
//   ResDictionary<uint32_t, MenPaiBaseConfig>
//   ResDictionaryList<uint32_t, MenPaiNpcConfig>
//   ResDictionary2<uint32_t, uint8_t, FaBaoNewUpStarConfig>
//   ResList<MenPaiParamConfig>
//
// Blank lines and text after '#' are skipped. Each record's ResDataBase comes with its first form.

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace lumo::tables {

class TableListError : public std::runtime_error {
 public:
  TableListError(const std::string& path, int line, const std::string& what)
      : std::runtime_error(path + ":" + std::to_string(line) + ": " + what) {}
};

struct TableForm {
  std::string form;               // "ResDictionary"
  std::vector<std::string> keys;  // "uint32_t"
  std::string record;             // "MenPaiBaseConfig"
  int line = 0;
};

// The forms of a list, in its order. Throws TableListError at an unknown form or key type, a wrong count of
// keys, a record that is not one of `tables`, or a form listed twice.
std::vector<TableForm> ParseTableForms(const std::string& path, const std::string& text,
                                       const std::set<std::string>& tables);

struct FamilyTables {
  std::string family;  // "Sect"
  std::string folder;  // "res": the records are in GameProto/<folder>/<family>.h
  std::string ns;      // "ResDef"
  std::string list;    // the list's path from the checkout's root, for the generated files' first line
  std::vector<TableForm> forms;
};

struct TableFormsCode {
  std::string header;  // GameLogic/framework/tables/<Family>.h
  std::string source;  // GameLogic/framework/tables/<Family>.cpp
};

TableFormsCode EmitTableForms(const FamilyTables& family);

}  // namespace lumo::tables
