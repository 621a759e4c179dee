// lumo-dump: prints what the client's records hold, through the generated code.
//
//   lumo-dump packages [FILE]     one package in hex a line (stdin by default); one JSON line each
//   lumo-dump table TYPE FILE     the rows of a table file as one JSON array; BattleCore.TYPE for a kernel table

#include <CLI/CLI.hpp>

#include <fstream>
#include <iostream>
#include <iterator>
#include <vector>

#include "Packages.h"

namespace {

int DumpPackages(const std::string& file) {
  std::ifstream opened;
  if (!file.empty()) {
    opened.open(file);
    if (!opened) {
      std::cerr << "lumo-dump: cannot read " << file << "\n";
      return 1;
    }
  }
  std::istream& in = file.empty() ? std::cin : opened;
  const auto& index = lumo::tables::RecordIndex::All();
  for (std::string line; std::getline(in, line);) {
    if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
    std::cout << lumo::dump::DumpPackageLine(index, line) << "\n";
  }
  return 0;
}

int DumpTable(const std::string& typeName, const std::string& file) {
  const std::string fullName = typeName.find('.') == std::string::npos ? "ResDef." + typeName : typeName;
  const auto* type = lumo::tables::RecordIndex::All().FindTable(fullName);
  if (!type) {
    std::cerr << "lumo-dump: no table record is named " << typeName << "\n";
    return 1;
  }
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    std::cerr << "lumo-dump: cannot read " << file << "\n";
    return 1;
  }
  const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  try {
    std::cout << type->dump(bytes) << "\n";
  } catch (const lumo::tables::TableFileError& e) {
    std::cerr << "lumo-dump: " << file << ": " << e.what() << "\n";
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Prints packages and table files as JSON."};
  app.require_subcommand(1);
  std::string packageFile, typeName, tableFile;
  auto* packages = app.add_subcommand("packages", "One hex package a line in, one JSON line each out");
  packages->add_option("file", packageFile, "The lines; standard input when left out");
  auto* table = app.add_subcommand("table", "The rows of a table file as one JSON array");
  table->add_option("type", typeName, "The record type: TextConfig, or BattleCore.TYPE for a kernel table")->required();
  table->add_option("file", tableFile, "The table file")->required();
  CLI11_PARSE(app, argc, argv);
  if (*packages) return DumpPackages(packageFile);
  return DumpTable(typeName, tableFile);
}
