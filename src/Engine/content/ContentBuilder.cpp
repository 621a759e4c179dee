/*
 * Turns the sources into jobs, one for each pair of step and group, and runs the jobs whose stamp
 * no longer matches. Build drives it in a fixed order: PlanJobs reads and hashes everything,
 * RemoveStale clears groups that have no job any more, then BuildJob handles the jobs in step
 * order. The only state kept between runs is the stamp files under the output folder, each holding
 * a job's hash and the list of files it produced. That list decides both whether a group is
 * complete and which files may be deleted later.
 */
#include "Engine/content/ContentBuilder.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>

#include "Engine/content/ContentError.h"
#include "Support/Format.h"

namespace engine::content {

namespace fs = std::filesystem;

struct ContentBuilder::Job {
  const ContentStep* step = nullptr;
  std::string group;
  std::vector<SourceFile> inputs;
  uint64_t hash = 0;

  std::string Label() const { return step->Name() + " " + (group.empty() ? "." : group); }
  // Gives "sprites/ui.stamp" for group "ui" and "sprites/_root.stamp" for the root group.
  // RemoveStale takes this name apart again, so the two must change together.
  std::string StampName() const { return step->Name() + "/" + (group.empty() ? "_root" : group) + ".stamp"; }
};

namespace {

// Changing either constant changes the hashes, so groups built before are built again.
constexpr uint64_t kFnvOffset = 1469598103934665603ull;
constexpr uint64_t kFnvPrime = 1099511628211ull;

void Mix(uint64_t& h, std::string_view bytes) {
  for (unsigned char c : bytes) {
    h = (h ^ c) * kFnvPrime;
  }
  // Without this, "ab" then "c" would hash the same as "a" then "bc", and moving text from a
  // file's name to its content could go unnoticed.
  h = (h ^ 0xff) * kFnvPrime;  // separates consecutive pieces
}

struct Stamp {
  uint64_t hash = 0;
  std::vector<std::string> outputs;  // relative to the group's output folder
};

// Gives nothing for a stamp that is missing, empty or does not start with a hexadecimal number;
// BuildJob then treats the group as never built.
std::optional<Stamp> ReadStamp(const fs::path& path) {
  std::ifstream in(path);
  Stamp s;
  std::string hex;
  if (!(in >> hex)) {
    return std::nullopt;
  }
  // A damaged stamp only means that the group is built again.
  auto [end, ec] = std::from_chars(hex.data(), hex.data() + hex.size(), s.hash, 16);
  // The whole word must be consumed: "12zz" parses as 12 but stops early, so it is refused.
  if (ec != std::errc() || end != hex.data() + hex.size()) {
    return std::nullopt;
  }
  std::string line;
  // Drops the rest of the hash line, so that the loop starts at the first output.
  std::getline(in, line);
  while (std::getline(in, line)) {
    // Outputs lie inside their group's folder; anything else is damage, and is never deleted.
    if (!line.empty() && !fs::path(line).is_absolute() && line.find("..") == std::string::npos) {
      s.outputs.push_back(line);
    }
  }
  return s;
}

// Written beside and renamed over, so that a stamp is never half there.
void WriteStamp(const fs::path& path, const Stamp& s) {
  std::ostringstream text;
  text << std::hex << s.hash << "\n";
  for (const auto& o : s.outputs) {
    text << o << "\n";
  }
  // The temporary file lies in the same folder, so the rename stays on one file system.
  // RemoveStale ignores a leftover one because its name does not end in ".stamp".
  fs::path temp = path;
  temp += ".new";
  std::string bytes = text.str();
  WriteOutput(temp, bytes.data(), bytes.size());
  fs::rename(temp, path);
}

std::vector<std::string> FilesUnder(const fs::path& root) {
  std::vector<std::string> out;
  if (!fs::exists(root)) {
    return out;
  }
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    if (entry.is_regular_file()) {
      out.push_back(fs::relative(entry.path(), root).generic_string());
    }
  }
  // Directory iteration has no fixed order, and the hashes mix files in the order given here;
  // unsorted, unchanged sources could look changed.
  std::sort(out.begin(), out.end());
  return out;
}

// True for an empty list, so a step that wrote nothing still counts as up to date.
bool AllExist(const fs::path& folder, const std::vector<std::string>& files) {
  return std::all_of(files.begin(), files.end(), [&](const std::string& f) { return fs::exists(folder / f); });
}

// Errors are ignored, so a file that is already gone does not stop the build. Folders left empty
// stay.
void RemoveOutputs(const fs::path& folder, const std::vector<std::string>& files) {
  for (const auto& f : files) {
    std::error_code ec;
    fs::remove(folder / f, ec);
  }
}

std::vector<SourceFile> Sources(const fs::path& root) {
  std::vector<SourceFile> out;
  for (const auto& relative : FilesUnder(root)) {
    // Only the file's own name is tested; a plain file inside a folder whose name starts with a
    // dot is still a source.
    if (!fs::path(relative).filename().string().starts_with(".")) {
      out.push_back({root / relative, relative});
    }
  }
  return out;
}

}  // namespace

ContentBuilder::ContentBuilder(fs::path source, fs::path out) : source_(std::move(source)), out_(std::move(out)) {}

void ContentBuilder::AddStep(std::unique_ptr<ContentStep> step) { steps_.push_back(std::move(step)); }

std::vector<ContentBuilder::Job> ContentBuilder::PlanJobs() const {
  // FilesUnder returns an empty list for a missing folder, so without this check a mistyped path
  // would plan no jobs and RemoveStale would delete the built outputs.
  if (!fs::is_directory(source_)) {
    throw ContentError(source_.string(), 0, "is not a folder");
  }
  // Ordered by the step's index first, so jobs run in the order the steps were added and a step's
  // hash is complete before a later step reads it.
  std::map<std::pair<size_t, std::string>, Job> jobs;
  for (SourceFile& file : Sources(source_)) {
    for (size_t i = 0; i < steps_.size(); ++i) {
      if (steps_[i]->Accepts(file.relative)) {
        // Read once, for the hash and for every step that builds from it.
        if (!file.bytes) {
          file.bytes = std::make_shared<const std::string>(ReadSource(file));
        }
        std::string group = steps_[i]->GroupOf(file.relative);
        Job& job = jobs[{i, group}];
        job.step = steps_[i].get();
        job.group = group;
        // Copies the entry but shares its bytes, so two steps accepting one file hold a single
        // copy of the content.
        job.inputs.push_back(file);
      }
    }
  }
  std::vector<Job> out;
  std::map<std::string, uint64_t> stepHashes;  // all groups of a step together
  for (auto& [key, job] : jobs) {
    job.hash = kFnvOffset;
    Mix(job.hash, job.step->Name() + "#" + std::to_string(job.step->Version()));
    for (const std::string& read : job.step->Reads()) {
      auto found = stepHashes.find(read);
      // A step that has no groups, or that was added later than this one, counts as 0.
      Mix(job.hash, read + "#" + std::to_string(found == stepHashes.end() ? 0 : found->second));
    }
    for (const SourceFile& f : job.inputs) {
      Mix(job.hash, f.relative);
      Mix(job.hash, *f.bytes);
    }
    // The job's finished hash goes into its step's hash, so a change to one group, or its removal,
    // reaches the jobs of later steps that read this step, and through them their own readers.
    Mix(stepHashes.try_emplace(job.step->Name(), kFnvOffset).first->second, std::to_string(job.hash));
    out.push_back(std::move(job));
  }
  return out;
}

// Builds into a staging folder, then moves the outputs into place; returns false when it was up to date.
bool ContentBuilder::BuildJob(const Job& job) {
  fs::path stampPath = out_ / ".stamps" / job.StampName();
  fs::path target = out_ / job.group;
  std::optional<Stamp> old = ReadStamp(stampPath);
  // The outputs are checked too, so deleting a built file by hand brings the group back even
  // though its hash still matches.
  if (old && old->hash == job.hash && AllExist(target, old->outputs)) {
    return false;
  }
  fs::path staging = out_ / ".staging" / job.step->Name() / (job.group.empty() ? "_root" : job.group);
  // An interrupted run may have left files here, which would otherwise be taken for this run's
  // outputs.
  fs::remove_all(staging);
  fs::create_directories(staging);
  try {
    job.step->Run(StepJob{.group = job.group, .inputs = job.inputs, .outDir = staging, .outRoot = out_});
  } catch (...) {
    fs::remove_all(out_ / ".staging");
    throw;
  }

  Stamp stamp{.hash = job.hash, .outputs = FilesUnder(staging)};
  for (const auto& f : stamp.outputs) {
    fs::create_directories((target / f).parent_path());
    // Staging lies under the output folder, so this can be a rename instead of a copy; a file of
    // the same name is replaced.
    fs::rename(staging / f, target / f);
  }
  fs::remove_all(out_ / ".staging");
  if (old) {
    std::vector<std::string> gone;
    for (const auto& f : old->outputs) {
      // If the last build wrote a.png and b.png and this one only a.png, b.png goes. Several steps
      // can share the target folder, so it is cleaned by list and never emptied as a whole.
      if (std::find(stamp.outputs.begin(), stamp.outputs.end(), f) == stamp.outputs.end()) {
        gone.push_back(f);
      }
    }
    RemoveOutputs(target, gone);
  }
  fs::create_directories(stampPath.parent_path());
  // Comes last, so that a new hash is recorded only after the outputs it stands for are in place.
  WriteStamp(stampPath, stamp);
  return true;
}

// Groups built before whose sources are all gone lose their outputs.
void ContentBuilder::RemoveStale(const std::vector<Job>& jobs, BuildReport& report) {
  fs::path stamps = out_ / ".stamps";
  std::set<std::string> live;
  for (const Job& job : jobs) {
    live.insert(job.StampName());
  }
  for (const auto& name : FilesUnder(stamps)) {
    if (!name.ends_with(".stamp") || live.contains(name)) {
      continue;
    }
    // The first slash ends the step's name, since groups may contain more: "sprites/ui/menu.stamp"
    // gives step "sprites" and group "ui/menu". A step's name therefore must not contain a slash.
    size_t slash = name.find('/');
    std::string group = name.substr(slash + 1, name.size() - slash - 1 - std::string_view(".stamp").size());
    if (std::optional<Stamp> old = ReadStamp(stamps / name)) {
      RemoveOutputs(out_ / (group == "_root" ? "" : group), old->outputs);
    }
    fs::remove(stamps / name);
    report.removed.push_back(name.substr(0, slash) + " " + group);
  }
}

BuildReport ContentBuilder::Build() {
  BuildReport report;
  std::vector<Job> jobs = PlanJobs();
  // First, so that a later step never checks against what a removed group once built.
  RemoveStale(jobs, report);
  for (const Job& job : jobs) {
    (BuildJob(job) ? report.built : report.skipped).push_back(job.Label());
  }
  return report;
}

}  // namespace engine::content
