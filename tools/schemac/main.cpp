// schemac: compiles the schema files into one header and one source per family.
//
//   schemac --out DIR --prefix GameProto [--commands] [--command-list FILE] [--root DIR] FILE.schema...
//
// A generated file is written only when its content changes, so a schema edit rebuilds only what it touches; a
// schema saved while it runs leaves the generated files dated before the save, so the next build compiles again.
// --commands also writes CommandIds.h and CommandTable.cpp, which know every command of the given families.
// --command-list checks every declared message against the protocol's list of commands.
// --events reads event-interface files instead: one header and source per interface, and EventProxyList.*.

#include <filesystem>
#include <iostream>

#include "EventInterfaces.h"
#include "Schema.h"
#include "Support/GeneratorRun.h"

namespace fs = std::filesystem;

namespace {

struct Options {
  fs::path out, root, commandList;
  std::string prefix = "GameProto";
  bool commands = false;
  bool events = false;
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
    else if (a == "--events")
      o.events = true;
    else
      o.files.emplace_back(a);
  }
  if (o.out.empty() || o.files.empty()) throw std::runtime_error("usage: schemac --out DIR [--prefix P] FILE...");
  return o;
}

std::string Shown(const Options& o, const fs::path& p) {
  return o.root.empty() ? p.filename().string() : fs::relative(p, o.root).generic_string();
}

// A source saved while the compiler ran is compiled again at the next build.
int Finished(const Options& o, const lumo::GeneratorRun& run) {
  for (const fs::path& path : run.Finish())
    std::cout << "schemac: " << Shown(o, path) << " changed while it was compiled; the next build compiles it again\n";
  return 0;
}

int RunEvents(const Options& o) {
  lumo::GeneratorRun run(o.out);
  schemac::events::EventSchema schema;
  for (const auto& path : o.files) schemac::events::ParseEvents(Shown(o, path), run.Read(path), schema);
  schemac::events::CheckEvents(schema);
  fs::create_directories(o.out);
  for (const auto& [name, text] : schemac::events::EmitEvents(schema, o.prefix).files) run.Write(o.out / name, text);
  return Finished(o, run);
}

// Families arrive one by one, so a listed command without a record is counted, not refused.
void CheckCommands(const Options& o, const std::vector<schemac::Family>& families, lumo::GeneratorRun& run) {
  const auto list = schemac::ParseCommandList(Shown(o, o.commandList), run.Read(o.commandList));
  const int missing = schemac::CheckAgainstList(families, list);
  if (missing > 0) std::cout << "schemac: " << missing << " listed commands have no record yet\n";
}

int Run(const Options& o) {
  if (o.events) return RunEvents(o);
  lumo::GeneratorRun run(o.out);
  std::vector<schemac::Family> families;
  for (const auto& path : o.files) {
    auto family = schemac::ParseFamily(Shown(o, path), run.Read(path));
    family.name = path.stem().string();
    // Families of different folders may share a name, so the generated files keep the folder.
    family.file = path.parent_path().filename().string() + "/" + family.name;
    families.push_back(std::move(family));
  }
  const auto index = schemac::BuildIndex(families);
  for (auto& f : families) schemac::Check(f, index);
  if (!o.commandList.empty()) CheckCommands(o, families, run);
  fs::create_directories(o.out);
  for (const auto& f : families) {
    auto out = schemac::EmitFamily(f, index, o.prefix);
    fs::create_directories((o.out / f.file).parent_path());
    run.Write(o.out / (f.file + ".h"), out.header);
    run.Write(o.out / (f.file + ".cpp"), out.source);
  }
  if (o.commands) {
    auto out = schemac::EmitCommandTable(families, o.prefix);
    run.Write(o.out / "CommandIds.h", out.header);
    run.Write(o.out / "CommandTable.cpp", out.source);
  }
  return Finished(o, run);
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
