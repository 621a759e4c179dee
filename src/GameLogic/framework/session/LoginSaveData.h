#pragma once

// The login's records of the device: the last world and logout time, and the account typed for quick login.
// The quick-login password is kept in the platform's protected credential store, never in the record's text.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "GameLogic/framework/core/ClientSaveData.h"

namespace engine::storage {
class CredentialStore;
}

namespace LumoGame {

class LoginSaveData : public BaseClientData {
 public:
  static constexpr std::string_view kName = "LoginSaveData";
  static constexpr bool kPerRole = false;

  void Serialize(ClientDataJson& json) const override;
  void Deserialize(const ClientDataJson& json) override;

  uint32_t m_uin = 0;
  int32_t m_lastLoginSvrId = -1;
  uint32_t m_lastLoginTime = 0;
  int32_t m_switchLoginSvrId = -1;
};

class QuickAuthSaveData : public BaseClientData {
 public:
  static constexpr std::string_view kName = "QuickAuthSaveData";
  static constexpr bool kPerRole = false;
  static constexpr const char* kCredentialService = "lumo.quick-login";

  void Serialize(ClientDataJson& json) const override;
  void Deserialize(const ClientDataJson& json) override;

  std::string m_uuid;
  // Read from and written to the credential store under the record's key.
  std::string Password() const;
  void SetPassword(const std::string& pwd);

  // The store of the quick-login password; by default the desktop's secret service, else process memory.
  static engine::storage::CredentialStore& Credentials();
  static void SetCredentials(std::shared_ptr<engine::storage::CredentialStore> store);

 private:
  // A password found in an older record's "pwd" member, until the next save moves it to the credential store.
  std::optional<std::string> m_legacyPwd;
};

}  // namespace LumoGame
