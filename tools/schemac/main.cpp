// schemac: compiles the schema files into one header and one source per family.
//
//   schemac --out DIR --prefix GameProto [--commands] [--command-list FILE] [--root DIR] FILE.schema...
//
// A generated file is written only when its content changes, so a schema edit rebuilds only what it touches.
// --commands also writes CommandIds.h and CommandTable.cpp, which know every command of the given families.
// --command-list checks every declared message against the protocol's list of commands.

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "Schema.h"

namespace fs = std::filesystem;

namespace {

struct Options {
  fs::path out, root, commandList;
  std::string prefix = "GameProto";
  bool commands = false;
  std::vector<fs::path> files;
};

Options ParseArgs(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    auto value = [&]() -> std::string {
      if (i + 1 >= argc) throw std::runtime_error(a + " takes a value");
      return argv[++i];
    };
    if (a == "--out")
      o.out = value();
    else if (a == "--prefix")
      o.prefix = value();
    else if (a == "--root")
      o.root = value();
    else if (a == "--command-list")
      o.commandList = value();
    else if (a == "--commands")
      o.commands = true;
    else
      o.files.emplace_back(a);
  }
  if (o.out.empty() || o.files.empty()) throw std::runtime_error("usage: schemac --out DIR [--prefix P] FILE...");
  return o;
}

std::string ReadFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + p.string());
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

void WriteIfChanged(const fs::path& p, const std::string& text) {
  std::error_code ec;
  if (fs::exists(p, ec)) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    if (s.str() == text) return;
  }
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out << text;
  if (!out) throw std::runtime_error("cannot write " + p.string());
}

std::string Shown(const Options& o, const fs::path& p) {
  return o.root.empty() ? p.filename().string() : fs::relative(p, o.root).generic_string();
}

// Families arrive one by one, so a listed command without a record is counted, not refused.
void CheckCommands(const Options& o, const std::vector<schemac::Family>& families) {
  const auto list = schemac::ParseCommandList(Shown(o, o.commandList), ReadFile(o.commandList));
  const int missing = schemac::CheckAgainstList(families, list);
  if (missing > 0) std::cout << "schemac: " << missing << " listed commands have no record yet\n";
}

int Run(const Options& o) {
  std::vector<schemac::Family> families;
  for (const auto& path : o.files) {
    auto family = schemac::ParseFamily(Shown(o, path), ReadFile(path));
    family.name = path.stem().string();
    // Families of different folders may share a name, so the generated files keep the folder.
    family.file = path.parent_path().filename().string() + "/" + family.name;
    families.push_back(std::move(family));
  }
  const auto index = schemac::BuildIndex(families);
  for (auto& f : families) schemac::Check(f, index);
  if (!o.commandList.empty()) CheckCommands(o, families);
  fs::create_directories(o.out);
  for (const auto& f : families) {
    auto out = schemac::EmitFamily(f, index, o.prefix);
    fs::create_directories((o.out / f.file).parent_path());
    WriteIfChanged(o.out / (f.file + ".h"), out.header);
    WriteIfChanged(o.out / (f.file + ".cpp"), out.source);
  }
  if (o.commands) {
    auto out = schemac::EmitCommandTable(families, o.prefix);
    WriteIfChanged(o.out / "CommandIds.h", out.header);
    WriteIfChanged(o.out / "CommandTable.cpp", out.source);
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return Run(ParseArgs(argc, argv));
  } catch (const std::exception& e) {
    std::cerr << "schemac: " << e.what() << "\n";
    return 1;
  }
}
