/*
 * Builds the stock replies and turns a raw request target into a decoded path and query map.
 * ParseTarget cuts the target at its separators first and hands each piece to PercentDecode, so
 * one bad escape anywhere fails the whole target. The outputs may be partly filled by then, so
 * callers must use them only after true.
 */
#include "devserver/net/Http.h"

namespace devserver {

Response Response::Text(int status, std::string text) { return Response{status, "text/plain", std::move(text) + "\n"}; }

Response Response::Json(std::string text) { return Response{200, "application/json", std::move(text)}; }

Response Response::NotFound() { return Text(404, "not found"); }

namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

// A key that is absent and a key given with an empty value look the same here.
std::string QueryText(const Request& request, const std::string& key) {
  auto found = request.query.find(key);
  return found == request.query.end() ? std::string() : found->second;
}

bool PercentDecode(const std::string& text, std::string& out) {
  out.clear();
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%') {
      out += text[i];
      continue;
    }
    // Both digits must lie inside the text: "%4" has no second digit, so both values become -1 and
    // the text is refused. "%41" gives 4 * 16 + 1 = 65, the letter A.
    int high = i + 2 < text.size() ? HexDigit(text[i + 1]) : -1;
    int low = i + 2 < text.size() ? HexDigit(text[i + 2]) : -1;
    if (high < 0 || low < 0 || (high == 0 && low == 0)) {
      return false;
    }
    out += static_cast<char>(high * 16 + low);
    i += 2;
  }
  return true;
}

bool ParseTarget(const std::string& target, std::string& path, std::map<std::string, std::string>& query) {
  std::size_t mark = target.find('?');
  if (!PercentDecode(target.substr(0, mark), path)) {
    return false;
  }
  query.clear();
  if (mark == std::string::npos) {
    return true;
  }
  std::string rest = target.substr(mark + 1);
  std::size_t start = 0;
  // An empty piece, as in "a=1&&b=2" or after a closing "&", is skipped.
  while (start <= rest.size()) {
    std::size_t end = rest.find('&', start);
    std::string pair = rest.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (!pair.empty()) {
      std::size_t equals = pair.find('=');
      std::string key, value;
      // Splitting comes before decoding, so an escaped "&" or "=" stays part of its key or value:
      // "a=1%262" gives a the value "1&2". A pair without "=" gets an empty value.
      if (!PercentDecode(pair.substr(0, equals), key) ||
          !PercentDecode(equals == std::string::npos ? "" : pair.substr(equals + 1), value)) {
        return false;
      }
      query[key] = value;
    }
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return true;
}

}  // namespace devserver
