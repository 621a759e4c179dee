// The protocol's command list and the check of the declared messages against it.

#include <fstream>
#include <sstream>

#include "Schema.h"

namespace schemac {

namespace {

// Without a '#', find gives npos and substr keeps the whole line. A blank or comment-only line
// yields no words.
std::vector<std::string> Words(const std::string& line) {
  std::istringstream in(line.substr(0, line.find('#')));
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

// stoi stops at the first character it cannot use, so "12x" parses as 12 with used at 2, and the
// length comparison rejects it. A thrown parse error sets used to 0, which no word from Words can
// match, as they are never empty.
int CommandId(const std::string& word, const std::string& path, int line) {
  std::size_t used = 0;
  int id = 0;
  try {
    id = std::stoi(word, &used);
  } catch (const std::exception&) {
    used = 0;
  }
  if (used != word.size() || id < 1 || id > 65535) throw SchemaError(path, line, "a command id lies in 1..65535");
  return id;
}

Listed ParseLine(const std::vector<std::string>& w, const std::string& path, int line) {
  if (w.size() != 2 && !(w.size() == 4 && w[2] == "member"))
    throw SchemaError(path, line, "expected 'ID Record' or 'ID Record member Name'");
  Listed c{CommandId(w[0], path, line), w[1], {}, line};
  // Without an explicit name, a leading "CS" is dropped: "7 CSLogin" gives Login, while "8
  // SCLogin" keeps SCLogin.
  c.member = w.size() == 4 ? w[3] : (c.record.rfind("CS", 0) == 0 ? c.record.substr(2) : c.record);
  return c;
}

}  // namespace

CommandList ParseCommandList(const std::string& path, const std::string& text) {
  CommandList list{path, {}};
  std::istringstream in(text);
  int number = 0;
  std::map<std::string, int> records;
  for (std::string line; std::getline(in, line);) {
    // Counted before blank lines are skipped, so errors point at the real line of the text.
    ++number;
    const auto words = Words(line);
    if (words.empty()) continue;
    Listed c = ParseLine(words, path, number);
    if (list.byId.count(c.id)) throw SchemaError(path, number, "command " + std::to_string(c.id) + " is listed twice");
    if (!records.emplace(c.record, c.id).second)
      throw SchemaError(path, number, c.record + " is also command " + std::to_string(records[c.record]));
    list.byId.emplace(c.id, std::move(c));
  }
  return list;
}

// Returns how many listed commands no message declares; those are not an error. Every id in
// declared was found in the list first, so the subtraction cannot wrap: 10 listed and 7 declared
// gives 3.
int CheckAgainstList(const std::vector<Family>& families, const CommandList& list) {
  std::set<int> declared;
  for (const Family& f : families) {
    for (const Decl& d : f.decls) {
      if (d.what != Decl::Message) continue;
      const std::string id = std::to_string(d.cmd);
      auto it = list.byId.find(d.cmd);
      if (it == list.byId.end()) throw SchemaError(f.path, d.line, "command " + id + " is not in " + list.path);
      const Listed& c = it->second;
      if (c.record != d.name)
        throw SchemaError(f.path, d.line,
                          "command " + id + " carries " + c.record + " in " + list.path + ", not " + d.name);
      if (c.member != d.member)
        throw SchemaError(f.path, d.line,
                          "command " + id + " is named " + c.member + " in " + list.path + ", not " + d.member);
      declared.insert(d.cmd);
    }
  }
  return static_cast<int>(list.byId.size() - declared.size());
}

}  // namespace schemac
