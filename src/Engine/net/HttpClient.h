#pragma once

// HTTP and HTTPS requests whose callbacks run inside `engine::net::Poll`.
//
// Only http and https addresses are fetched, redirects included; anything else is refused with a clear error.
// Certificates are verified. Each request has its own time-out and response size cap, and any number run at once;
// their callbacks run in the order in which they finish.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "Engine/net/NetTypes.h"
#include "Support/Callback.h"

namespace engine::net {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
  std::string method = "GET";  // "GET" or "POST"
  std::string url;
  HttpHeaders headers;
  std::string body;              // sent with a POST
  double timeoutSeconds = 10.0;  // the whole transfer; 0 or less means no limit
  // Reaching the server, and a transfer that receives nothing for this long (whole seconds, at least one);
  // 0 or less means no limit.
  double connectTimeoutSeconds = 0;
  double idleTimeoutSeconds = 0;
  std::size_t maxResponseBytes = 16 * 1024 * 1024;
  int maxRedirects = 5;
};

struct HttpResponse {
  NetError error;
  int status = 0;  // the last response's status; 0 when none arrived
  HttpHeaders headers;
  // The raw bytes of the body, as text or, for an image, to be decoded.
  // The image loader decodes these bytes into a texture.
  std::string body;
  std::string finalUrl;  // after redirects
};

using HttpRequestId = std::uint64_t;
using HttpDone = lumo::Callback<void(const HttpResponse& response)>;

// Starts a request; the callback runs once, unless the request is cancelled first or its owner is gone.
HttpRequestId SendHttp(HttpRequest request, HttpDone done);
// Stops a request; its callback does not run. Unknown or finished ids are ignored.
void CancelHttp(HttpRequestId id);
std::size_t HttpRequestsInFlight();

// A url-encoded form body ("a=1&b=x%20y"), for a POST with "Content-Type: application/x-www-form-urlencoded".
std::string EncodeForm(const HttpHeaders& fields);

}  // namespace engine::net
