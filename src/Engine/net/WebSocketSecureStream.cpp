// The TLS WebSocket session's reads, writes and close, instantiated here so that they build beside its
// connecting half (WebSocketSecure.cpp), which declares them `extern template`.

#include "Engine/net/detail/WebSocketSession.h"

namespace engine::net::detail {

template void WebSocketSession<true>::Close(int code, const std::string& reason);
template void WebSocketSession<true>::ReadNext();
template void WebSocketSession<true>::WriteNext();

}  // namespace engine::net::detail
