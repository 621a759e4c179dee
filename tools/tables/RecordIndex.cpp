/*
 * Keeps the schema's facts in maps that the Add methods fill and the lookups read. Fields are
 * filed under one joined key of record and field, built by Key on both sides. A lookup that finds
 * nothing answers with null, nullopt, 0 or false and does not throw.
 */
#include "tables/RecordIndex.h"

#include <algorithm>

namespace lumo::tables {

bool TableRows::HasColumn(const std::string& column) const {
  const auto& columns = Columns();
  return std::find(columns.begin(), columns.end(), column) != columns.end();
}

void RecordIndex::AddTable(TableType type) {
  // Gives the form FindTable expects, such as "ResDef.TextConfig"; adding the same name again
  // replaces the earlier entry.
  const std::string key = type.ns + "." + type.name;
  tables_[key] = std::move(type);
}

void RecordIndex::AddMessage(MessageType type) { messages_[type.cmd] = std::move(type); }

void RecordIndex::AddTexts(const std::string& enumName, std::span<const TextEntry> entries) {
  // Other enumerations are ignored without an error, so their names never resolve as text ids.
  if (enumName != "TextDefine") return;
  for (const auto& [name, id] : entries) {
    textIds_[name] = id;
    // emplace keeps the first name of an id: if A and B both have 7, TextId finds 7 for either,
    // but TextName(7) gives A.
    textNames_.emplace(id, name);
  }
}

void RecordIndex::AddFieldFacts(std::span<const FieldFact> facts) {
  for (const auto& f : facts) {
    // A bound of 0 is not stored, as StringBound answers 0 for a missing field anyway.
    if (f.stringBound > 0) AddStringBound(f.record, f.field, f.stringBound);
    if (f.textId) AddTextField(f.record, f.field);
  }
}

void RecordIndex::AddStringBound(const std::string& record, const std::string& field, int bound) {
  stringBounds_[Key(record, field)] = bound;
}

void RecordIndex::AddTextField(const std::string& record, const std::string& field) {
  // Being present is what counts: IsTextField looks for the key and does not read the value.
  textFields_[Key(record, field)] = true;
}

const TableType* RecordIndex::FindTable(const std::string& fullName) const {
  auto it = tables_.find(fullName);
  // Points into the map, whose nodes stay in place when other tables are added.
  return it == tables_.end() ? nullptr : &it->second;
}

const MessageType* RecordIndex::FindMessage(uint16_t cmd) const {
  auto it = messages_.find(cmd);
  return it == messages_.end() ? nullptr : &it->second;
}

std::optional<long long> RecordIndex::TextId(std::string_view name) const {
  // The map's std::less<> lets a string_view be looked up without building a string.
  auto it = textIds_.find(name);
  if (it == textIds_.end()) return std::nullopt;
  return it->second;
}

std::optional<std::string> RecordIndex::TextName(long long id) const {
  auto it = textNames_.find(id);
  if (it == textNames_.end()) return std::nullopt;
  return it->second;
}

int RecordIndex::StringBound(std::string_view record, std::string_view field) const {
  auto it = stringBounds_.find(Key(record, field));
  return it == stringBounds_.end() ? 0 : it->second;
}

bool RecordIndex::IsTextField(std::string_view record, std::string_view field) const {
  // The text table's own key is a text id, though its field is a plain number.
  if (record == "ResDef.TextConfig" && field == "ID") return true;
  return textFields_.find(Key(record, field)) != textFields_.end();
}

std::string RecordIndex::Key(std::string_view record, std::string_view field) {
  return std::string(record) + "/" + std::string(field);
}

}  // namespace lumo::tables
