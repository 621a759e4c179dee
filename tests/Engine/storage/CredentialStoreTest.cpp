/*
 * Pins down two promises of the credential store: with no session bus address in the environment,
 * none of the backends claims to be persistent, and an in-memory store keys a secret by its name
 * and account together and forgets it with the object.
 */
#include "Engine/storage/CredentialStore.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace engine::storage {
namespace {

TEST(CredentialStoreTest, WithoutASecretServiceSecretsStayInMemory) {
  const char* bus = std::getenv("DBUS_SESSION_BUS_ADDRESS");
  // Copied before the unset, because the pointer from getenv may no longer be valid once the
  // variable is gone.
  std::optional<std::string> saved = bus != nullptr ? std::optional<std::string>(bus) : std::nullopt;
  unsetenv("DBUS_SESSION_BUS_ADDRESS");
  for (CredentialBackend backend :
       {CredentialBackend::Automatic, CredentialBackend::SecretService, CredentialBackend::Memory}) {
    CredentialStore store(backend);
    EXPECT_FALSE(store.IsPersistent());
  }
  // The environment belongs to the whole process, so later tests get back the address they started
  // with; if none was set, it stays unset.
  if (saved) {
    setenv("DBUS_SESSION_BUS_ADDRESS", saved->c_str(), 1);
  }
}

TEST(CredentialStoreTest, StoresLooksUpAndRemovesBySecretAndAccount) {
  CredentialStore store(CredentialBackend::Memory);
  EXPECT_TRUE(store.Set("login", "ann", "s3cret"));
  EXPECT_TRUE(store.Set("login", "bob", "other"));
  EXPECT_TRUE(store.Set("login", "ann", "changed"));
  EXPECT_EQ(store.Get("login", "ann"), "changed");
  EXPECT_EQ(store.Get("login", "bob"), "other");
  EXPECT_EQ(store.Get("pay", "ann"), std::nullopt);
  EXPECT_TRUE(store.Remove("login", "ann"));
  EXPECT_FALSE(store.Remove("login", "ann"));
  EXPECT_EQ(store.Get("login", "ann"), std::nullopt);
  // Another store does not see them: nothing outlives the object.
  EXPECT_EQ(CredentialStore(CredentialBackend::Memory).Get("login", "bob"), std::nullopt);
}

}  // namespace
}  // namespace engine::storage
