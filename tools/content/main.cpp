// lumo-content: builds the content folder (sprites, atlases, sounds, tables) into the build's content folder,
// and packs what it built into bundles.
//
// Run by the build before the programs and tests that read content. Only groups whose sources changed are
// built again; a mistake is reported as "file:line: reason" and leaves the last good output in place.

#include <CLI/CLI.hpp>

#include <chrono>
#include <filesystem>
#include <iostream>

#include "Engine/content/ContentBuilder.h"
#include "Engine/content/ContentError.h"
#include "steps/BundlePacker.h"
#include "steps/TableStep.h"

int main(int argc, char** argv) {
  CLI::App app{"Builds the game's content from its text recipes."};
  std::string source;
  std::string out;
  bool verbose = false;
  app.add_option("source", source, "The content folder")->required();
  app.add_option("out", out, "The output folder")->required();
  app.add_flag("-v,--verbose", verbose, "List every group built or skipped");
  CLI11_PARSE(app, argc, argv);

  auto start = std::chrono::steady_clock::now();
  try {
    auto builder = engine::content::MakeContentBuilder(source, out);
    builder.AddStep(std::make_unique<lumo::tables::TableStep>());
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
