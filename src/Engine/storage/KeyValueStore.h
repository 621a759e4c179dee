#pragma once

// The engine's key-value store: strings and numbers under text keys, kept in one SQLite file.
//
// Changes collect in a transaction and reach the file at `Flush` (and on destruction), all at once: a process
// killed in mid-write leaves the file as it was at the last flush. A file that is not a readable store is moved
// aside to "<file>.corrupt" with a warning, and the store starts afresh.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

struct sqlite3;

namespace engine::storage {

class KeyValueStore {
 public:
  // Opens or creates the store at `file`. Never throws for a bad file; see above.
  explicit KeyValueStore(std::filesystem::path file);
  ~KeyValueStore();
  KeyValueStore(const KeyValueStore&) = delete;
  KeyValueStore& operator=(const KeyValueStore&) = delete;

  // A value stored as another kind, or no value, gives the fallback.
  std::string GetString(const std::string& key, const std::string& fallback = "") const;
  std::int64_t GetInt(const std::string& key, std::int64_t fallback = 0) const;
  double GetFloat(const std::string& key, double fallback = 0) const;

  void SetString(const std::string& key, const std::string& value);
  void SetInt(const std::string& key, std::int64_t value);
  void SetFloat(const std::string& key, double value);

  bool Has(const std::string& key) const;
  void Delete(const std::string& key);
  void DeleteAll();

  // Writes every change since the last flush to the file, atomically. False (with a warning) when that failed.
  bool Flush();

  const std::filesystem::path& File() const { return file_; }
  // Whether the file was found corrupt and replaced when it was opened.
  bool StartedAfresh() const { return startedAfresh_; }

 private:
  enum class Kind { Text = 0, Int = 1, Float = 2 };
  struct Statements;

  bool Open();
  void MoveAside(const std::string& why);
  void Begin();
  void Put(const std::string& key, Kind kind, const void* value);
  std::optional<Kind> KindOf(const std::string& key) const;

  std::filesystem::path file_;
  sqlite3* db_ = nullptr;
  std::unique_ptr<Statements> statements_;
  bool inTransaction_ = false;
  bool startedAfresh_ = false;
};

}  // namespace engine::storage
