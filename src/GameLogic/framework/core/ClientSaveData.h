#pragma once

// Small local records of the device (settings, switches, last choices, what a feature has already shown), one
// JSON object text per record class in the engine's key-value store, or in the mini-game host's storage in the
// web edition. One shared object per key and process, loaded on first request; `Save` keeps a change.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "GameLogic/framework/core/Singleton.h"

namespace engine::storage {
class KeyValueStore;
}

namespace LumoGame {

// One JSON object of a record: members in the order written, each with its exact kind.
class ClientDataJson {
 public:
  ClientDataJson();
  ~ClientDataJson();
  ClientDataJson(ClientDataJson&&) noexcept;
  ClientDataJson& operator=(ClientDataJson&&) noexcept;

  // Null for text that is not a JSON object.
  static std::optional<ClientDataJson> Parse(const std::string& text);
  std::string ToText() const;

  void SetInt(const std::string& key, int32_t value);
  void SetString(const std::string& key, const std::string& value);
  // The low 32 bits of an integer member, 0 when absent. A member of another kind is reported and `current`
  // (the record's default) is kept.
  int32_t GetInt(const std::string& key, int32_t current) const;
  // A whole 64-bit integer member, 0 when absent; a member of another kind keeps `current`.
  void SetInt64(const std::string& key, int64_t value);
  int64_t GetInt64(const std::string& key, int64_t current) const;
  std::optional<std::string> GetString(const std::string& key) const;
  std::vector<std::string> Keys() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

class BaseClientData {
 public:
  virtual ~BaseClientData() = default;
  virtual void Serialize(ClientDataJson& json) const = 0;
  virtual void Deserialize(const ClientDataJson& json) = 0;

  void Init(std::string key);
  void Load();
  void Save();
  const std::string& ConfigName() const { return m_configName; }

 private:
  friend class ClientSaveData;
  std::string m_configName;
};

class ClientSaveData : public Singleton<ClientSaveData> {
 public:
  // The record of T under T's key, created and loaded on first request.
  template <class T>
  T& GetSaveData() {
    std::string key = GetDataKey<T>();
    auto found = m_dictSaveData.find(key);
    if (found == m_dictSaveData.end()) {
      auto record = std::make_unique<T>();
      record->Init(key);
      found = m_dictSaveData.emplace(key, Record{std::move(record), &ResetToDefaults<T>}).first;
    } else if (found->second.stale) {
      found->second.stale = false;
      found->second.data->Load();
    }
    return dynamic_cast<T&>(*found->second.data);
  }

  // Hash of the data path, device id and class name, and the role id for per-role classes.
  template <class T>
  std::string GetDataKey() const {
    return DataKey(T::kName, T::kPerRole);
  }
  std::string DataKey(std::string_view className, bool perRole) const;
  // The installation's data path in the keys: the data folder's canonical path, without a trailing separator.
  static std::string InstallPath();

  // The role whose per-role records are asked for; set by the data center at role login.
  void SetRoleId(std::optional<uint64_t> roleId) { m_roleId = roleId; }

  // The engine's key-value store that holds the records; by default a file in the data folder.
  static engine::storage::KeyValueStore& Store();
  // Another store replaces what the records hold: each goes back to its defaults, keeping its object (users may
  // hold it), and reads the new store at once, or, with no store given, on its next request.
  static void SetStore(std::shared_ptr<engine::storage::KeyValueStore> store);

 private:
  struct Record {
    std::unique_ptr<BaseClientData> data;
    void (*reset)(BaseClientData&);  // back to the class's defaults, same key
    bool stale = false;              // to be loaded again on the next request
  };

  template <class T>
  static void ResetToDefaults(BaseClientData& record) {
    std::string key = std::move(record.m_configName);
    dynamic_cast<T&>(record) = T();
    record.m_configName = std::move(key);
  }
  void ReloadRecords(bool storeGiven);

  std::map<std::string, Record> m_dictSaveData;
  std::optional<uint64_t> m_roleId;
};

// Per device.
class CommFlagSaveData : public BaseClientData {
 public:
  static constexpr std::string_view kName = "CommFlagSaveData";
  static constexpr bool kPerRole = false;

  void Serialize(ClientDataJson& json) const override;
  void Deserialize(const ClientDataJson& json) override;

  int32_t Login_IsFirstOpenUserPrivacy = 0;
  int32_t Login_SetAgreeUserPrivacy = 0;
  int32_t Equip_DecomposePinJie = -1;
  int32_t Equip_DecomposeQuality = -1;
  int32_t Select_Language_Type = 0;
  int32_t ZLogger_IsCloseLog2 = 0;
  int32_t HideBattleGm = 0;
};

// Per role.
class ActorSaveData : public BaseClientData {
 public:
  static constexpr std::string_view kName = "ActorSaveData";
  static constexpr bool kPerRole = true;

  void Serialize(ClientDataJson& json) const override;
  void Deserialize(const ClientDataJson& json) override;

  int32_t LastSelectLevelID = -1;
  int32_t LastSelectDifficult = 1;
  int32_t HavePassGuide = 0;
  int32_t IsNeedShowFirstCharge = 1;
  int32_t CurCustomBossID = 0;
  int32_t LastClickXiaKeRoadTime = 0;
  int32_t LastSelectHellLevelID = -1;
  int32_t SkipHellTips = 0;
  int32_t LastPopUpPlayTipsTime = 0;
  int32_t LastDailyAutoShowTime = 0;
  int32_t LastStoreCommentClickTime = 0;
  int32_t StoreCommentHasTanChuang = 0;
  int32_t LastClickTimeLimitBootyNotTipTime = 0;
  int32_t ZhenFaDecomposeDropDown = 0;
  int32_t LastMysticalGrottoReSet = -1;
  // "PopPlayTips" followed by a challenge id, to how often its play tip popped up.
  std::map<std::string, int32_t> PopPlayTipsNumDic;
  int32_t LastSubscribeTime = 0;  // in memory only
};

// Per device: the settings window's switches and volumes.
class SystemSaveData : public BaseClientData {
 public:
  static constexpr std::string_view kName = "SystemSaveData";
  static constexpr bool kPerRole = false;

  void Serialize(ClientDataJson& json) const override;
  void Deserialize(const ClientDataJson& json) override;
  // Null when a piece is not a decimal 32-bit integer.
  static std::optional<std::vector<int32_t>> LoadIntArray(std::string_view text);
  void CheckParams();

  std::vector<int32_t> settingParams{1, 1, 1, 50, 50, 1, 0, 1, 1};
};

class SystemSaveJueJiData : public BaseClientData {
 public:
  static constexpr std::string_view kName = "SystemSaveJueJiData";
  static constexpr bool kPerRole = false;

  void Serialize(ClientDataJson& json) const override;
  void Deserialize(const ClientDataJson& json) override;

  int32_t JueJiVibrateOff = 1;
};

}  // namespace LumoGame
