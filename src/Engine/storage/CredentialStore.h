#pragma once

// Secrets (passwords, login tokens) by service and account.
//
// Where a desktop secret service runs, secrets are kept there; elsewhere they live in this process's memory only
// and are never written to disk in the clear. The choice is made when the store is created.

#include <memory>
#include <optional>
#include <string>

namespace engine::storage {

enum class CredentialBackend {
  Automatic,      // the secret service when one answers, else memory
  SecretService,  // the secret service, or memory when none answers
  Memory,
};

class CredentialStore {
 public:
  explicit CredentialStore(CredentialBackend backend = CredentialBackend::Automatic);
  ~CredentialStore();
  CredentialStore(const CredentialStore&) = delete;
  CredentialStore& operator=(const CredentialStore&) = delete;

  bool Set(const std::string& service, const std::string& account, const std::string& secret);
  std::optional<std::string> Get(const std::string& service, const std::string& account) const;
  bool Remove(const std::string& service, const std::string& account);

  // Whether secrets outlive the process.
  bool IsPersistent() const;

  class Backend;

 private:
  std::unique_ptr<Backend> backend_;
};

}  // namespace engine::storage
