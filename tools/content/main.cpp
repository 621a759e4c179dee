// lumo-content: builds the content folder (sprites, atlases, sounds, tables, battle data) into the build's content
// folder, and packs what it built into bundles.
//
// Run by the build before the programs and tests that read content. Only groups whose sources changed are
// built again; a mistake is reported as "file:line: reason" and leaves the last good output in place.

#include <CLI/CLI.hpp>

#include <chrono>
#include <filesystem>
#include <iostream>
#include <optional>
#include <vector>

#include "Engine/content/ContentBuilder.h"
#include "Engine/content/ContentError.h"
#include "Package.h"
#include "Support/GeneratorRun.h"
#include "steps/BattleStep.h"
#include "steps/BundlePacker.h"
#include "steps/CopyStep.h"
#include "steps/PhotoStep.h"
#include "steps/TableStep.h"

namespace {

// What the build takes for the whole output: the files that every run writes.
std::vector<std::filesystem::path> PackageStamps(const std::filesystem::path& package,
                                                 const std::filesystem::path& publish) {
  std::vector<std::filesystem::path> stamps{package / "Config.bytes"};
  if (!publish.empty()) {
    stamps.push_back(publish / "root.bytes");
  }
  return stamps;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Builds the game's content from its text recipes."};
  std::string source;
  std::string out;
  bool verbose = false;
  app.add_option("source", source, "The content folder")->required();
  app.add_option("out", out, "The output folder")->required();
  app.add_flag("-v,--verbose", verbose, "List every group built or skipped");
  std::string package;
  std::string publish;
  lumo::content::PackageOptions packageOptions;
  app.add_option("--package", package, "Then pack the built content into this package folder");
  app.add_option("--publish", publish,
                 "Then publish the package for download into this folder (needs --package): its content index and "
                 "one 7z archive for each file");
  app.add_option("--content-version", packageOptions.contentVersion, "The content version of the package")
      ->capture_default_str();
  app.add_option("--app-version", packageOptions.appVersion, "The program version in Config.bytes")
      ->capture_default_str();
  app.add_option("--ver-url", packageOptions.verUrl, "The version check address in Config.bytes")
      ->capture_default_str();
  CLI11_PARSE(app, argc, argv);
  if (!publish.empty() && package.empty()) {
    std::cerr << "lumo-content: --publish needs --package\n";
    return 1;
  }

  auto start = std::chrono::steady_clock::now();
  try {
    // The package's configuration and the published index stand for the whole build; they take the time the
    // run began, so that a source saved while it ran is newer and the next build runs it again.
    std::optional<lumo::GeneratorRun> run;
    if (!package.empty()) {
      run.emplace(package);
    }
    auto builder = engine::content::MakeContentBuilder(source, out);
    builder.AddStep(std::make_unique<lumo::tables::TableStep>());
    builder.AddStep(std::make_unique<lumo::content::CopyStep>());
    builder.AddStep(std::make_unique<lumo::content::BattleStep>());
    builder.AddStep(std::make_unique<lumo::content::PhotoStep>());
    engine::content::BuildReport report = builder.Build();
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
    for (const auto& label : report.built) {
      std::cout << "lumo-content: built " << label << "\n";
    }
    if (verbose) {
      for (const auto& label : report.skipped) {
        std::cout << "lumo-content: up to date " << label << "\n";
      }
    }
    for (const auto& label : report.removed) {
      std::cout << "lumo-content: removed " << label << "\n";
    }
    lumo::content::PackReport packed = lumo::content::PackBundles(source, out);
    if (verbose || packed.written > 0 || packed.removed > 0) {
      std::cout << "lumo-content: " << packed.bundles << " bundles, " << packed.written << " files written, "
                << packed.removed << " removed\n";
    }
    std::cout << "lumo-content: " << report.built.size() << " built, " << report.skipped.size() << " up to date in "
              << ms.count() << " ms\n";
    if (!package.empty()) {
      lumo::content::WritePackage(out, package, packageOptions);
      std::cout << "lumo-content: packed version " << packageOptions.contentVersion << " into " << package << "\n";
    }
    if (!publish.empty()) {
      lumo::content::PublishPackage(package, publish);
      std::cout << "lumo-content: published into " << publish << "\n";
    }
    if (run) {
      run->DateBack(PackageStamps(package, publish));
    }
    return 0;
  } catch (const engine::content::ContentError& e) {
    // Paths as the source folder was given, so that editors can jump to the line.
    std::cerr << (std::filesystem::path(source) / e.File()).generic_string();
    if (e.Line() > 0) {
      std::cerr << ":" << e.Line();
    }
    std::cerr << ": error: " << e.Reason() << "\n";
  } catch (const std::exception& e) {
    std::cerr << "lumo-content: " << e.what() << "\n";
  }
  return 1;
}
