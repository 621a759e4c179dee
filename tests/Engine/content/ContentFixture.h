/*
 * Derived tests put recipe files below source with Write, turn them into built content with Build,
 * and look at the results below out. Every test object gets its own root and deletes it at the
 * end, so tests share no files.
 */
#pragma once

// A content folder and an output folder in a fresh temporary folder, and small file helpers.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "Engine/EngineTest.h"
#include "Engine/content/ContentBuilder.h"
#include "Engine/platform/TempFolder.h"

namespace engine::testing {

class ContentTest : public EngineTest {
 protected:
  ContentTest() : root(MakeTempFolder("lumo-content")), source(root / "content"), out(root / "out") {
    std::filesystem::create_directories(source);
  }
  ~ContentTest() override { std::filesystem::remove_all(root); }

  void Write(const std::string& relative, const std::string& text) {
    std::filesystem::path path = source / relative;
    // An ofstream creates no folders, so those in a relative path such as ui/art are made first.
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
  }
  static std::string Read(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  content::BuildReport Build() { return content::MakeContentBuilder(source, out).Build(); }

  // Must stay declared before source and out: members are initialised in declaration order, and
  // both are derived from root.
  std::filesystem::path root;
  std::filesystem::path source;
  std::filesystem::path out;
};

}  // namespace engine::testing
