#pragma once

// Packs the built content into bundles with their index, by the packing rules of the content folder
// (Config/AbEditorConfig): each rule's directory becomes one bundle, or one per folder `deep` levels below it;
// any other top-level folder is one bundle. The game then loads every asset through the bundle loader:
//
//   sprites    "<group>/<sprite>"        (an atlas's index and pages go with its sprites)
//   sounds     "<group>/sounds/<name>"   and animation files "<group>/anim/<name>"
//   templates  "UI/<template>"           (a bundle of templates depends on the bundles of its stock parts and
//                                          on the sprite bundles)
//   tables     "Config/<folder>/<table>"
//
// A bundle file is rewritten only when its bytes change; bundles that are no longer made are removed.

#include <filesystem>

namespace lumo::content {

struct PackReport {
  int bundles = 0;
  int written = 0;
  int removed = 0;
};

// The bundles go to `<outRoot>/bundles/`. Throws engine::content::ContentError for content that cannot be
// packed (two assets of one name and kind in a bundle).
PackReport PackBundles(const std::filesystem::path& sourceRoot, const std::filesystem::path& outRoot);

}  // namespace lumo::content
