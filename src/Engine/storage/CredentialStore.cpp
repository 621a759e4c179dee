/*
 * Keeps each secret under a service and account pair by passing every call to one backend, picked
 * in the constructor and kept for the store's life. The backend is either the desktop's secret
 * service, reached through libsecret's blocking calls, or a map that goes when the store does. The
 * service is probed once; if it fails later, calls warn and return false or nothing, and do not
 * fall back to memory.
 */
#include "Engine/storage/CredentialStore.h"

#include <libsecret/secret.h>

#include <cstdlib>
#include <map>
#include <utility>

#include "Engine/core/Log.h"

namespace engine::storage {

class CredentialStore::Backend {
 public:
  virtual ~Backend() = default;
  virtual bool Set(const std::string& service, const std::string& account, const std::string& secret) = 0;
  virtual std::optional<std::string> Get(const std::string& service, const std::string& account) const = 0;
  virtual bool Remove(const std::string& service, const std::string& account) = 0;
  virtual bool IsPersistent() const = 0;
};

namespace {

class MemoryBackend final : public CredentialStore::Backend {
 public:
  bool Set(const std::string& service, const std::string& account, const std::string& secret) override {
    secrets_[{service, account}] = secret;
    return true;
  }
  std::optional<std::string> Get(const std::string& service, const std::string& account) const override {
    auto found = secrets_.find({service, account});
    return found == secrets_.end() ? std::nullopt : std::optional(found->second);
  }
  bool Remove(const std::string& service, const std::string& account) override {
    // The erased count is 0 or 1, so removing an unknown pair gives false.
    return secrets_.erase({service, account}) > 0;
  }
  bool IsPersistent() const override { return false; }

 private:
  std::map<std::pair<std::string, std::string>, std::string> secrets_;
};

// Items are matched by the schema name and both attributes, so changing any of these names makes
// secrets saved earlier unfindable. The attribute list ends at the null name.
const SecretSchema* Schema() {
  static const SecretSchema schema = {
      "org.lumo.Credential",
      SECRET_SCHEMA_NONE,
      {{"service", SECRET_SCHEMA_ATTRIBUTE_STRING}, {"account", SECRET_SCHEMA_ATTRIBUTE_STRING}, {nullptr, {}}},
      0,
      nullptr,
      nullptr,
      nullptr,
      nullptr,
      nullptr,
      nullptr,
      nullptr};
  return &schema;
}

// Logs a failure without the secret; true when there was none.
bool Report(GError* error, const char* what) {
  if (error == nullptr) {
    return true;
  }
  Log::Warning(std::string("secret service: cannot ") + what + ": " + error->message);
  // The error belongs to this function from the call on; a caller must not read or free it
  // afterwards.
  g_error_free(error);
  return false;
}

class SecretServiceBackend final : public CredentialStore::Backend {
 public:
  bool Set(const std::string& service, const std::string& account, const std::string& secret) override {
    GError* error = nullptr;
    // The label is only for display in a keyring manager; lookups go by the two attributes.
    // Storing again for the same pair updates the existing item.
    std::string label = "Lumo: " + service + " (" + account + ")";
    secret_password_store_sync(Schema(), SECRET_COLLECTION_DEFAULT, label.c_str(), secret.c_str(), nullptr, &error,
                               "service", service.c_str(), "account", account.c_str(), nullptr);
    return Report(error, "store a secret");
  }
  std::optional<std::string> Get(const std::string& service, const std::string& account) const override {
    GError* error = nullptr;
    gchar* secret = secret_password_lookup_sync(Schema(), nullptr, &error, "service", service.c_str(), "account",
                                                account.c_str(), nullptr);
    // A null secret without an error means that no item matched, which gives nullopt and no
    // warning.
    if (!Report(error, "look up a secret") || secret == nullptr) {
      return std::nullopt;
    }
    std::string result = secret;
    // The buffer comes from libsecret's own allocator, so it is copied out first and then released
    // with the matching function.
    secret_password_free(secret);
    return result;
  }
  bool Remove(const std::string& service, const std::string& account) override {
    GError* error = nullptr;
    gboolean removed = secret_password_clear_sync(Schema(), nullptr, &error, "service", service.c_str(), "account",
                                                  account.c_str(), nullptr);
    // False both when the call failed, which is logged, and when nothing matched, which is not.
    return Report(error, "remove a secret") && removed;
  }
  bool IsPersistent() const override { return true; }
};

// A session bus must exist before libsecret is asked, or it may try to start one.
bool SecretServiceRuns() {
  const char* bus = std::getenv("DBUS_SESSION_BUS_ADDRESS");
  if (bus == nullptr || *bus == '\0') {
    return false;
  }
  GError* error = nullptr;
  // This reference serves only as a probe and is released below; the backend's calls find the
  // service for themselves.
  SecretService* service = secret_service_get_sync(SECRET_SERVICE_NONE, nullptr, &error);
  if (error != nullptr) {
    g_error_free(error);
    return false;
  }
  g_object_unref(service);
  return true;
}

std::unique_ptr<CredentialStore::Backend> Choose(CredentialBackend backend) {
  // Automatic and SecretService take the same path and both end in memory when the probe fails.
  // Memory skips the probe altogether.
  if (backend != CredentialBackend::Memory && SecretServiceRuns()) {
    return std::make_unique<SecretServiceBackend>();
  }
  return std::make_unique<MemoryBackend>();
}

}  // namespace

CredentialStore::CredentialStore(CredentialBackend backend) : backend_(Choose(backend)) {}
// Defined here because the unique_ptr needs the complete Backend to delete it, and the header only
// declares that class.
CredentialStore::~CredentialStore() = default;

bool CredentialStore::Set(const std::string& service, const std::string& account, const std::string& secret) {
  return backend_->Set(service, account, secret);
}

std::optional<std::string> CredentialStore::Get(const std::string& service, const std::string& account) const {
  return backend_->Get(service, account);
}

bool CredentialStore::Remove(const std::string& service, const std::string& account) {
  return backend_->Remove(service, account);
}

bool CredentialStore::IsPersistent() const { return backend_->IsPersistent(); }

}  // namespace engine::storage
