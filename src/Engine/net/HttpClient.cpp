/*
 * Runs HTTP requests on one curl multi handle, without a thread of its own. SendHttp checks a
 * request and queues it, and nothing moves until PollHttp drives curl, collects what has finished
 * and calls back. A Transfer waits in transfers_, or in ready_ if it was refused, then passes into
 * the poll's list of finished ones and is destroyed once the poll that reported it ends. While
 * curl performs, it calls OnHeader and OnBody, which fill the response through a raw Transfer
 * pointer. Nothing here locks, so starting, cancelling and polling belong on one thread.
 */
#include "Engine/net/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

#include "Engine/net/Poll.h"
#include "Engine/net/Url.h"
#include "Engine/net/detail/Io.h"
#include "Engine/net/detail/Tls.h"

namespace engine::net {
namespace {

// One request from start to callback. It stays at one heap address while its unique_ptr moves
// between containers, because curl keeps raw pointers to the struct, to errorText and to the
// request body.
struct Transfer {
  HttpRequestId id = 0;
  HttpRequest request;
  HttpDone done;
  HttpResponse response;
  CURL* easy = nullptr;
  curl_slist* headerList = nullptr;
  // Set by OnBody: curl reports a chunk turned down there as a plain write error, and FromCurl
  // needs to tell the size cap from other causes.
  bool tooLarge = false;
  char errorText[CURL_ERROR_SIZE] = {};

  // A refused request has a null handle. Any other handle must have left the multi handle by now,
  // which Take, Cancel and ~HttpEngine see to.
  ~Transfer() {
    curl_slist_free_all(headerList);
    if (easy != nullptr) {
      curl_easy_cleanup(easy);
    }
  }
};

class HttpEngine {
 public:
  HttpEngine() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi_ = curl_multi_init();
  }
  ~HttpEngine() {
    // Easy handles have to leave the multi handle before it is cleaned up. The maps are cleared by
    // hand because members are destroyed only after this body, which would be after
    // curl_multi_cleanup.
    for (auto& [id, transfer] : transfers_) {
      curl_multi_remove_handle(multi_, transfer->easy);
    }
    transfers_.clear();
    ready_.clear();
    curl_multi_cleanup(multi_);
  }

  HttpRequestId Start(HttpRequest request, HttpDone done);
  void Cancel(HttpRequestId id);
  std::size_t Poll();
  // A refused request counts until a poll picks it up. Requests whose callbacks are running are in
  // neither map and no longer count.
  std::size_t InFlight() const { return transfers_.size() + ready_.size(); }

 private:
  void Configure(Transfer& transfer);
  std::unique_ptr<Transfer> Take(CURL* easy);
  void Deliver(std::vector<std::unique_ptr<Transfer>>& finished);

  CURLM* multi_ = nullptr;
  // Starts at 1, so the 0 of a fresh Transfer is not the id of a started request.
  HttpRequestId nextId_ = 1;
  std::map<HttpRequestId, std::unique_ptr<Transfer>> transfers_;
  // Finished requests still to report: refused before they started, or left over when a callback threw.
  std::map<HttpRequestId, std::unique_ptr<Transfer>> ready_;
  // Finished requests whose callbacks are running; a cancel among them still takes effect.
  std::vector<std::unique_ptr<Transfer>>* delivering_ = nullptr;
};

HttpEngine& Engine() {
  static HttpEngine engine;
  return engine;
}

// Appends a chunk if the total stays within the cap. With a cap of 12 and 10 bytes held, 2 more
// are taken (12 is not above 12), while 3 more are turned down whole. Returning fewer bytes than
// were offered makes curl abort the transfer with CURLE_WRITE_ERROR.
std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* user) {
  auto& transfer = *static_cast<Transfer*>(user);
  std::size_t bytes = size * count;
  if (transfer.response.body.size() + bytes > transfer.request.maxResponseBytes) {
    transfer.tooLarge = true;
    return 0;
  }
  transfer.response.body.append(data, bytes);
  return bytes;
}

// curl passes one header line at a time, line end included and without a terminating zero, hence
// the copy by length. A line without a colon, such as "HTTP/1.1 200 OK", adds no header.
std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* user) {
  auto& transfer = *static_cast<Transfer*>(user);
  std::string line(data, size * count);
  if (line.rfind("HTTP/", 0) == 0) {
    transfer.response.headers.clear();  // a new response after a redirect
  }
  std::size_t colon = line.find(':');
  if (colon != std::string::npos) {
    std::size_t begin = line.find_first_not_of(" \t", colon + 1);
    std::size_t end = line.find_last_not_of("\r\n \t");
    // For "Content-Type: text/html\r\n" the colon is at 12, begin is 14 and end is 22, giving the
    // 9 characters "text/html". For "X-A:\r\n" the backward search stops at the colon, so end (3)
    // lies before begin (4) and the value is empty.
    std::string value = begin == std::string::npos || end < begin ? "" : line.substr(begin, end - begin + 1);
    transfer.response.headers.emplace_back(line.substr(0, colon), value);
  }
  return size * count;
}

// An error returned here makes curl give up the connection with that code, which FromCurl reports
// as Tls.
CURLcode OnTlsContext(CURL*, void* context, void*) {
  return detail::AddExtraCa(static_cast<SSL_CTX*>(context)) ? CURLE_OK : CURLE_SSL_CACERT_BADFILE;
}

NetError FromCurl(CURLcode code, const Transfer& transfer) {
  // curl's error buffer describes the particular failure; the generic text for the code stands in
  // when curl wrote nothing there.
  std::string detailText = transfer.errorText[0] != '\0' ? transfer.errorText : curl_easy_strerror(code);
  NetErrorKind kind = NetErrorKind::Other;
  switch (code) {
    case CURLE_OK:
      return {};
    case CURLE_COULDNT_CONNECT:
      kind = NetErrorKind::Refused;
      break;
    case CURLE_OPERATION_TIMEDOUT:
      kind = NetErrorKind::TimedOut;
      break;
    case CURLE_COULDNT_RESOLVE_HOST:
      kind = NetErrorKind::Resolve;
      break;
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_SSL_CACERT_BADFILE:
      kind = NetErrorKind::Tls;
      break;
    // CheckUrl sees only the first address, so a redirect to another scheme is stopped by curl and
    // arrives here.
    case CURLE_UNSUPPORTED_PROTOCOL:
      kind = NetErrorKind::BadUrl;
      break;
    case CURLE_TOO_MANY_REDIRECTS:
      kind = NetErrorKind::TooManyRedirects;
      break;
    case CURLE_FILESIZE_EXCEEDED:
      kind = NetErrorKind::TooLarge;
      break;
    case CURLE_WRITE_ERROR:
      kind = transfer.tooLarge ? NetErrorKind::TooLarge : NetErrorKind::Other;
      break;
    case CURLE_GOT_NOTHING:
    case CURLE_RECV_ERROR:
      kind = NetErrorKind::Closed;
      break;
    default:
      break;
  }
  if (kind == NetErrorKind::TooLarge) {
    detailText = "the response is larger than " + std::to_string(transfer.request.maxResponseBytes) + " bytes";
  }
  return {kind, static_cast<int>(code), detailText};
}

// Only http and https may be fetched; the refusal names the scheme.
NetError CheckUrl(const HttpRequest& request) {
  std::optional<Url> url = ParseUrl(request.url);
  if (!url) {
    return {NetErrorKind::BadUrl, 0, "not an absolute URL: " + request.url};
  }
  if (url->scheme != "http" && url->scheme != "https") {
    return {NetErrorKind::BadUrl, 0, "the scheme \"" + url->scheme + "\" is not allowed; only http and https are"};
  }
  // The comparison is exact, so "get" is refused too. The error kind is BadUrl here as well,
  // although the address is fine.
  if (request.method != "GET" && request.method != "POST") {
    return {NetErrorKind::BadUrl, 0, "unsupported HTTP method " + request.method};
  }
  return {};
}

void HttpEngine::Configure(Transfer& transfer) {
  CURL* easy = transfer.easy;
  const HttpRequest& request = transfer.request;
  curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
  curl_easy_setopt(easy, CURLOPT_PRIVATE, &transfer);
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer.errorText);
  // Keeps curl from using signals for its time-outs.
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  // With maxRedirects at 0 the redirect answer itself becomes the response, rather than a
  // TooManyRedirects error.
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, request.maxRedirects > 0 ? 1L : 0L);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, static_cast<long>(request.maxRedirects));
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(easy, CURLOPT_SSL_CTX_FUNCTION, OnTlsContext);
  // Lets curl stop early when the announced length is over the cap; OnBody covers bodies whose
  // length is not announced. A cap of 0 switches this check off in curl, and OnBody then turns
  // down any body that is not empty.
  curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.maxResponseBytes));
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, OnBody);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);
  curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, OnHeader);
  curl_easy_setopt(easy, CURLOPT_HEADERDATA, &transfer);
  if (request.timeoutSeconds > 0) {
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeoutSeconds * 1000));
  }
  if (request.connectTimeoutSeconds > 0) {
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(request.connectTimeoutSeconds * 1000));
  }
  if (request.idleTimeoutSeconds > 0) {
    // Less than one byte per second over the idle time ends the transfer as timed out. curl takes
    // whole seconds here, so 2.5 becomes 3, and 0.3 rounds to 0 and is raised to 1, since 0 would
    // switch the check off.
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, std::max(1L, std::lround(request.idleTimeoutSeconds)));
  }
  if (request.method == "POST") {
    curl_easy_setopt(easy, CURLOPT_POST, 1L);
    // The explicit size lets the body contain zero bytes. curl does not copy POSTFIELDS, so
    // request.body must stay unchanged until the transfer is over.
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.body.c_str());
  }
  for (const auto& [name, value] : request.headers) {
    transfer.headerList = curl_slist_append(transfer.headerList, (name + ": " + value).c_str());
  }
  curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer.headerList);
}

// Does not call back from inside: a refusal is stored in ready_ and reported by a later poll, so
// the caller has the id before its callback can run.
HttpRequestId HttpEngine::Start(HttpRequest request, HttpDone done) {
  auto transfer = std::make_unique<Transfer>();
  transfer->id = nextId_++;
  transfer->request = std::move(request);
  transfer->done = std::move(done);
  HttpRequestId id = transfer->id;
  NetError refused = CheckUrl(transfer->request);
  transfer->easy = refused ? nullptr : curl_easy_init();
  if (!refused && transfer->easy == nullptr) {
    refused = {NetErrorKind::Other, 0, "cannot start an HTTP transfer"};
  }
  if (refused) {
    transfer->response.error = refused;
    ready_.emplace(id, std::move(transfer));
    return id;
  }
  Configure(*transfer);
  curl_multi_add_handle(multi_, transfer->easy);
  transfers_.emplace(id, std::move(transfer));
  return id;
}

// An id may be waiting in ready_, finished but not yet called back, or still in transfers_, so all
// three places are tried; an unknown id changes nothing.
void HttpEngine::Cancel(HttpRequestId id) {
  ready_.erase(id);
  if (delivering_ != nullptr) {
    for (auto& transfer : *delivering_) {
      if (transfer->id == id) {
        // The entry is only emptied, not erased, because Deliver is walking this list by index.
        transfer->done = {};
      }
    }
  }
  auto found = transfers_.find(id);
  if (found != transfers_.end()) {
    curl_multi_remove_handle(multi_, found->second->easy);
    transfers_.erase(found);
  }
}

// Takes ownership of a finished transfer out of transfers_. The handle's private pointer, set in
// Configure, leads back to the Transfer and its id to the map entry, which must still exist.
std::unique_ptr<Transfer> HttpEngine::Take(CURL* easy) {
  Transfer* raw = nullptr;
  curl_easy_getinfo(easy, CURLINFO_PRIVATE, &raw);
  auto found = transfers_.find(raw->id);
  std::unique_ptr<Transfer> transfer = std::move(found->second);
  transfers_.erase(found);
  curl_multi_remove_handle(multi_, easy);
  return transfer;
}

std::size_t HttpEngine::Poll() {
  std::vector<std::unique_ptr<Transfer>> finished;
  // ready_ is emptied before callbacks run, so a request refused inside a callback waits for the
  // next poll instead of joining the list being walked.
  for (auto& [id, transfer] : ready_) {
    finished.push_back(std::move(transfer));
  }
  ready_.clear();
  int running = 0;
  curl_multi_perform(multi_, &running);
  int left = 0;
  while (CURLMsg* message = curl_multi_info_read(multi_, &left)) {
    if (message->msg != CURLMSG_DONE) {
      continue;
    }
    std::unique_ptr<Transfer> transfer = Take(message->easy_handle);
    HttpResponse& response = transfer->response;
    response.error = FromCurl(message->data.result, *transfer);
    long status = 0;
    curl_easy_getinfo(transfer->easy, CURLINFO_RESPONSE_CODE, &status);
    response.status = static_cast<int>(status);
    char* effective = nullptr;
    curl_easy_getinfo(transfer->easy, CURLINFO_EFFECTIVE_URL, &effective);
    response.finalUrl = effective != nullptr ? effective : transfer->request.url;
    finished.push_back(std::move(transfer));
  }
  // Callbacks run last, so that one that starts or cancels requests finds the engine in order.
  Deliver(finished);
  return finished.size();
}

// A callback that throws ends only itself: the exception leaves the poll, and the requests that finished with it
// report at the next poll.
void HttpEngine::Deliver(std::vector<std::unique_ptr<Transfer>>& finished) {
  delivering_ = &finished;
  // Declared outside the try block so that the handler knows which callback threw.
  std::size_t next = 0;
  try {
    for (; next < finished.size(); ++next) {
      Transfer& transfer = *finished[next];
      // A failed request may have received part of its body, which is not passed on.
      if (transfer.response.error) {
        transfer.response.body.clear();
      }
      // The callback is moved out before the call, so cancelling its own id from inside does not
      // destroy it while it runs.
      HttpDone done = std::move(transfer.done);
      done(transfer.response);
    }
  } catch (...) {
    // The list belongs to the running Poll and is gone once the exception leaves, so Cancel must
    // not find it any more.
    delivering_ = nullptr;
    // If the second of three throws, next is 1 and only index 2 goes back to ready_. Entries
    // emptied by Cancel are dropped.
    for (std::size_t i = next + 1; i < finished.size(); ++i) {
      if (finished[i]->done) {
        ready_.emplace(finished[i]->id, std::move(finished[i]));
      }
    }
    throw;
  }
  delivering_ = nullptr;
}

}  // namespace

namespace detail {
std::size_t PollHttp() { return Engine().Poll(); }
}  // namespace detail

HttpRequestId SendHttp(HttpRequest request, HttpDone done) {
  return Engine().Start(std::move(request), std::move(done));
}

void CancelHttp(HttpRequestId id) { Engine().Cancel(id); }

std::size_t HttpRequestsInFlight() { return Engine().InFlight(); }

std::string EncodeForm(const HttpHeaders& fields) {
  std::string body;
  for (const auto& [name, value] : fields) {
    // Each pair adds at least "=", so only the first goes without "&", even if its name and value
    // are empty.
    body += (body.empty() ? "" : "&") + UrlEscape(name) + "=" + UrlEscape(value);
  }
  return body;
}

}  // namespace engine::net
