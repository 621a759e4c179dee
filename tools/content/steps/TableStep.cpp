/*
 * Hands all table sources to the compiler in one call and writes the outputs it returns, passing
 * its errors on as content errors.
 */
#include "TableStep.h"

#include "Engine/content/ContentError.h"
#include "tables/TableCompiler.h"

namespace lumo::tables {

// The mask keeps 31 bits of the hash, so the version is never negative.
int TableStep::Version() const { return static_cast<int>(RecordIndex::TableSchemaHash() & 0x7fffffff); }

// Takes a .csv only directly inside a "tables" folder: in "hero/tables/Skill.csv" the slashes are
// at 4 and 11, so the folder is characters 5 to 10.
bool TableStep::Accepts(const std::string& relative) const {
  const std::string suffix = ".csv";
  if (relative.size() <= suffix.size() || relative.compare(relative.size() - suffix.size(), suffix.size(), suffix)) {
    return false;
  }
  const size_t slash = relative.rfind('/');
  if (slash == std::string::npos) return false;
  const size_t before = relative.rfind('/', slash - 1);
  const std::string folder = relative.substr(before == std::string::npos ? 0 : before + 1, slash - before - 1);
  return folder == "tables";
}

void TableStep::Run(const engine::content::StepJob& job) const {
  std::vector<TableSource> sources;
  for (const auto& input : job.inputs) sources.push_back({input.relative, engine::content::ReadSource(input)});
  std::vector<TableOutput> outputs;
  try {
    outputs = CompileTables(RecordIndex::All(), sources);
  } catch (const TableSourceError& e) {
    throw engine::content::ContentError(e.File(), e.Line(), e.Reason());
  }
  for (const auto& out : outputs) {
    engine::content::WriteOutput(job.outDir / out.relative, out.bytes.data(), out.bytes.size());
  }
}

}  // namespace lumo::tables
