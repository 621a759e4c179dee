#pragma once

// One-line recipes: `name : kind word... key=value...`, one a line, `#` starting a comment.
//
// A recipe may own indented lines (two spaces deeper than it), which are its parts: the voices of a music
// loop, for instance. Values may be quoted to hold spaces. The reader below checks each field as it is taken
// and refuses the fields that nobody took, so a misspelt field is an error rather than a silent default.

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/content/ContentError.h"
#include "Engine/render/Color.h"
#include "Support/OrderedMap.h"

namespace engine::content {

struct Recipe {
  std::string file;
  int line = 0;
  std::string name;  // empty for a part line
  std::string kind;
  std::vector<std::string> words;  // the plain words after the kind
  lumo::OrderedMap<std::string, std::string> fields;
  std::vector<Recipe> parts;
};

// Whether `s` is a recipe's name: letters, digits, '_' and '-'.
bool IsRecipeName(std::string_view s);

// Parses a recipe file. Throws ContentError naming the file and line of the first mistake. A part line has no
// name: its first word is its kind.
std::vector<Recipe> ParseRecipes(std::string_view text, const std::string& file);

// Typed access to a recipe's words and fields.
class RecipeReader {
 public:
  explicit RecipeReader(const Recipe& recipe) : recipe_(recipe) {}

  [[noreturn]] void Fail(const std::string& reason) const;

  size_t WordCount() const { return recipe_.words.size(); }
  const std::string& Word(size_t index, const char* what) const;
  bool Has(const std::string& key) const { return recipe_.fields.Contains(key); }

  std::string Text(const std::string& key, std::string fallback);
  double Number(const std::string& key, double fallback, double min, double max);
  int Integer(const std::string& key, int fallback, int min, int max);
  Color32 Colour(const std::string& key, Color32 fallback);
  std::optional<Color32> OptionalColour(const std::string& key);
  // Comma-separated numbers; a single number stands for all `count` of them.
  std::vector<double> Numbers(const std::string& key, std::vector<double> fallback, size_t count, double min,
                              double max);
  bool Flag(const std::string& key, bool fallback);
  // One of the given choices.
  std::string Choice(const std::string& key, const std::string& fallback, const std::vector<std::string>& choices);

  // Refuses the fields that were not read and words past `wordsUsed`.
  void Finish(size_t wordsUsed) const;

 private:
  const std::string* Take(const std::string& key);

  const Recipe& recipe_;
  std::set<std::string> taken_;
};

// "#rgb", "#rrggbb" or "#rrggbbaa".
std::optional<Color32> ParseColour(std::string_view text);
std::string ColourHex(Color32 c);  // "#rrggbb" with opacity left out

}  // namespace engine::content
