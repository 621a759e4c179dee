#pragma once

// The template format: windows, widgets, scenes, models and effects as indented text, one node a line.
//
//   template MenPaiTaskUI : Dialog "Sect tasks"
//     m_goScrollRect : LoopList grow
//       m_itemTask : Card proto
//         col grow
//           m_textName h2
//
// A line is `[name] [: Stock] ["text"] [word | key=value | *count]... [+Component field=value...]...`. A line
// that starts with a layout word (`col grow`) is an unnamed wrapper, which path look-up looks through. A name
// with slashes (`a/b/m_x`) makes or reuses its intermediate nodes. Fields after a `+Component` belong to that
// component. This file holds the parsed form; the library turns it into nodes.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Support/OrderedMap.h"

namespace engine::tpl {

struct TemplateComponent {
  std::string type;
  lumo::OrderedMap<std::string, std::string> fields;
  int line = 0;
};

struct TemplateNode {
  std::string name;  // empty for an unnamed wrapper
  std::string base;  // the stock part it inherits, or empty
  std::string text;
  bool hasText = false;
  int repeat = 1;
  std::vector<std::string> words;                   // row, col, grow, hidden, proto, h2, wrap ...
  lumo::OrderedMap<std::string, std::string> keys;  // w= h= gap= pad= at= grid= sprite= ...
  std::vector<TemplateComponent> components;
  std::vector<TemplateNode> children;
  std::string file;
  int line = 0;

  bool Has(std::string_view word) const;
  const std::string* Key(std::string_view key) const;
};

struct Template {
  std::string name;
  TemplateNode root;  // its name is the template's name
};

// Parses a template file. Throws content::ContentError naming the file and line of the first mistake: bad
// indentation, a stray token, an unclosed quote, a bad count.
std::vector<Template> ParseTemplates(std::string_view text, const std::string& file);

// The kinds of node a name's prefix gives, with the stock part or component that gives its look.
struct NamePrefix {
  const char* prefix;
  const char* stock;      // the stock part a node of this kind inherits unless it names one; may be null
  const char* component;  // the component it gets when it inherits none; may be null
};
const std::vector<NamePrefix>& NamePrefixes();
// The prefix entry for a node name (its last path segment), or null for a plain node.
const NamePrefix* PrefixOf(std::string_view name);

// Words a node line may carry, and keys it may set.
bool IsLayoutWord(std::string_view word);
bool IsNodeWord(std::string_view word);
bool IsNodeKey(std::string_view key);

}  // namespace engine::tpl
