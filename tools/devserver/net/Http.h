#pragma once

// What a service sees of a request and gives back, kept apart from the wire so that services stay plain functions.

#include <charconv>
#include <map>
#include <string>

namespace devserver {

struct Request {
  std::string method;                        // "GET", "HEAD", ...
  std::string path;                          // percent-decoded, without the query
  std::map<std::string, std::string> query;  // percent-decoded; a repeated key keeps its last value
  std::string body;
  std::string baseUrl;  // "http://127.0.0.1:PORT" as the client reached us, for addresses in replies
};

struct Response {
  int status = 200;
  std::string contentType = "text/plain";
  std::string body;

  static Response Text(int status, std::string text);
  static Response Json(std::string text);
  static Response NotFound();
};

// The query's value of `key`, or empty when the query has none.
std::string QueryText(const Request& request, const std::string& key);

// Reads a whole decimal number of T; gives false for empty text, other characters or a value out of T's range.
template <class T>
bool ParseNumber(const std::string& text, T& value) {
  const char* end = text.data() + text.size();
  auto [last, error] = std::from_chars(text.data(), end, value);
  return error == std::errc() && last == end && !text.empty();
}

// Decodes %XX escapes ("+" stays as it is, since paths and our clients' queries never use it for a space).
// Gives false on a malformed escape or an encoded NUL.
bool PercentDecode(const std::string& text, std::string& out);

// Splits a request target into its decoded path and query. Gives false when either is malformed.
bool ParseTarget(const std::string& target, std::string& path, std::map<std::string, std::string>& query);

}  // namespace devserver
