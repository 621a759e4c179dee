/*
 * Turns two login records into JSON fields and back, with the quick-login password going to a
 * credential store shared by the whole process.
 */
#include "GameLogic/framework/session/LoginSaveData.h"

#include "Engine/storage/CredentialStore.h"

namespace LumoGame {

namespace {
std::shared_ptr<engine::storage::CredentialStore>& CredentialSlot() {
  static std::shared_ptr<engine::storage::CredentialStore> store;
  return store;
}
}  // namespace

// The unsigned values pass through int32_t and back without loss: a uin of 3000000000 is written
// as -1294967296 and read as 3000000000.
void LoginSaveData::Serialize(ClientDataJson& json) const {
  json.SetInt("uin", static_cast<int32_t>(m_uin));
  json.SetInt("last_login_svr", m_lastLoginSvrId);
  json.SetInt("last_login_time", static_cast<int32_t>(m_lastLoginTime));
  json.SetInt("switch_login_svr", m_switchLoginSvrId);
}

// A missing key leaves its field as it was.
void LoginSaveData::Deserialize(const ClientDataJson& json) {
  m_uin = static_cast<uint32_t>(json.GetInt("uin", static_cast<int32_t>(m_uin)));
  m_lastLoginSvrId = json.GetInt("last_login_svr", m_lastLoginSvrId);
  m_lastLoginTime = static_cast<uint32_t>(json.GetInt("last_login_time", static_cast<int32_t>(m_lastLoginTime)));
  m_switchLoginSvrId = json.GetInt("switch_login_svr", m_switchLoginSvrId);
}

// The reference holds only until SetCredentials replaces the store.
engine::storage::CredentialStore& QuickAuthSaveData::Credentials() {
  auto& store = CredentialSlot();
  if (!store) {
    store = std::make_shared<engine::storage::CredentialStore>();
  }
  return *store;
}

void QuickAuthSaveData::SetCredentials(std::shared_ptr<engine::storage::CredentialStore> store) {
  CredentialSlot() = std::move(store);
}

void QuickAuthSaveData::Serialize(ClientDataJson& json) const {
  json.SetString("uuid", m_uuid);
  // The JSON gets no "pwd", so a password read from there must reach the store now or be lost with
  // the rewritten record.
  if (m_legacyPwd) {
    Credentials().Set(kCredentialService, ConfigName(), *m_legacyPwd);
  }
}

void QuickAuthSaveData::Deserialize(const ClientDataJson& json) {
  m_uuid = json.GetString("uuid").value_or("");
  m_legacyPwd = json.GetString("pwd");
}

std::string QuickAuthSaveData::Password() const {
  if (m_legacyPwd) {
    return *m_legacyPwd;
  }
  return Credentials().Get(kCredentialService, ConfigName()).value_or("");
}

// Without the reset, Password would still return the old password and the next Serialize would
// overwrite the new one.
void QuickAuthSaveData::SetPassword(const std::string& pwd) {
  m_legacyPwd.reset();
  Credentials().Set(kCredentialService, ConfigName(), pwd);
}

}  // namespace LumoGame
