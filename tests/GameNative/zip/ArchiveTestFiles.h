/*
 * Builds whole zip or 7z archives in memory with libarchive, so a test can state its members
 * inline. MakeZip and Make7z only pick the format; MakeArchive writes the members in list order
 * and returns the finished bytes as a string.
 */
#pragma once

// Zip and 7z archives made in memory for the reader's tests.

#include <archive.h>
#include <archive_entry.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace testfiles {

using Member = std::pair<std::string, std::string>;  // name, bytes

// format: ARCHIVE_FORMAT_ZIP or ARCHIVE_FORMAT_7ZIP.
inline std::string MakeArchive(int format, const std::vector<Member>& members) {
  archive* writer = archive_write_new();
  archive_write_set_format(writer, format);
  // The finished archive has to fit in these 64 MiB (64 << 20 bytes); only the first used bytes
  // are returned.
  std::vector<char> buffer(64 << 20);
  size_t used = 0;
  archive_write_open_memory(writer, buffer.data(), buffer.size(), &used);
  for (const auto& [name, bytes] : members) {
    archive_entry* entry = archive_entry_new();
    archive_entry_set_pathname(entry, name.c_str());
    archive_entry_set_filetype(entry, AE_IFREG);
    archive_entry_set_perm(entry, 0644);
    archive_entry_set_size(entry, static_cast<la_int64_t>(bytes.size()));
    archive_write_header(writer, entry);
    archive_write_data(writer, bytes.data(), bytes.size());
    archive_entry_free(entry);
  }
  // Closing writes the archive's tail, such as the zip central directory, so used is final only
  // after it.
  archive_write_close(writer);
  archive_write_free(writer);
  return std::string(buffer.data(), used);
}

inline std::string MakeZip(const std::vector<Member>& members) { return MakeArchive(ARCHIVE_FORMAT_ZIP, members); }
inline std::string Make7z(const std::vector<Member>& members) { return MakeArchive(ARCHIVE_FORMAT_7ZIP, members); }

}  // namespace testfiles
