#pragma once

#include <openssl/ssl.h>

namespace engine::net::detail {

// Adds the certificates of the extra CA file, if one is set, to a context's trust store.
bool AddExtraCa(SSL_CTX* context);

}  // namespace engine::net::detail
