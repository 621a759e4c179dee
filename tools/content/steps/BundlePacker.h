#pragma once

// Packs the built content into bundles with their index, by the packing rules of the content folder
// (Config/AbEditorConfig): each rule's directory becomes one bundle, or one per folder `deep` levels below it;
// any other top-level folder is one bundle. Three lists of the rules pack finer, the first that applies winning:
//
//   SharedDependAsset           a file or folder used by many bundles goes into a bundle of its own, named after
//                               the line, on which every bundle that uses it depends: it loads once for all.
//   PackToDirNumExt             in a listed folder, files whose names end in a number ("hit_01", "7101") go into
//                               one bundle per folder and name head ("<folder>/hit_", or "<folder>" itself), so that
//                               the numbered variants load together without the rest of the folder.
//   PackToDirFileNameHeadWebGL  (web edition) in any folder, files whose names begin with a listed head go into
//                               one bundle per folder and head ("<folder>/<head>").
//
// An atlas's pages go with its index. The game then loads every asset through the bundle loader:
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

struct PackOptions {
  // Packs by the web edition's rules and writes its start-up preload list ("preload_webgl.bytes").
  bool webGL = false;
};

// The bundles go to `<outRoot>/bundles/`. Throws engine::content::ContentError for content that cannot be
// packed (two assets of one name and kind in a bundle).
PackReport PackBundles(const std::filesystem::path& sourceRoot, const std::filesystem::path& outRoot,
                       const PackOptions& options = {});

}  // namespace lumo::content
