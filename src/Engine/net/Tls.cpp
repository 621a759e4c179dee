/*
 * Builds client TLS contexts that trust the system's certificates plus those of an optional PEM
 * file, whose process-wide path is read anew for each context, so a change reaches only contexts
 * made later.
 */
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>

#include <boost/asio/ssl/context.hpp>
#include <cstdio>
#include <memory>

#include "Engine/core/Log.h"
#include "Engine/net/Poll.h"
#include "Engine/net/detail/Io.h"
#include "Engine/net/detail/Tls.h"

namespace engine::net {
namespace {

std::string& CaFile() {
  static std::string path;
  return path;
}

}  // namespace

void SetExtraCaFile(const std::string& path) { CaFile() = path; }
const std::string& ExtraCaFile() { return CaFile(); }

namespace detail {

bool AddExtraCa(SSL_CTX* context) {
  if (CaFile().empty()) {
    return true;
  }
  std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(CaFile().c_str(), "r"), &std::fclose);
  if (!file) {
    Log::Warning("cannot open the CA file " + CaFile());
    return false;
  }
  X509_STORE* store = SSL_CTX_get_cert_store(context);
  int added = 0;
  // The loop ends at the first read that yields no certificate, and one that the store refuses
  // does not stop it. The store takes its own reference, so the local one is freed either way.
  while (X509* cert = PEM_read_X509(file.get(), nullptr, nullptr, nullptr)) {
    added += X509_STORE_add_cert(store, cert) == 1 ? 1 : 0;
    X509_free(cert);
  }
  if (added == 0) {
    Log::Warning("no certificate in the CA file " + CaFile());
  }
  return added > 0;
}

boost::asio::ssl::context MakeClientTlsContext() {
  boost::asio::ssl::context context(boost::asio::ssl::context::tls_client);
  context.set_default_verify_paths();
  context.set_verify_mode(boost::asio::ssl::verify_peer);
  AddExtraCa(context.native_handle());
  return context;
}

}  // namespace detail
}  // namespace engine::net
