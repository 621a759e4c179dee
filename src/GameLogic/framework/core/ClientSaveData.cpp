/*
 * Keeps small records as JSON object texts, one per key, in the mini-game host's storage or in a
 * key-value store. A first request builds the key and loads the text into the record through
 * Deserialize; Save goes the other way through Serialize and rewrites the whole record. Changed
 * fields stay in memory until Save is called. SetStore exchanges the store beneath live records,
 * which are reset in place so that references to them stay valid. The role id must be set before a
 * per-role record is asked for.
 */
#include "GameLogic/framework/core/ClientSaveData.h"

#include "GameBase/util/ZEngineUtil.h"

#include <charconv>
#include <nlohmann/json.hpp>

#include "Engine/platform/Platform.h"
#include "Engine/storage/KeyValueStore.h"
#include "GameLogic/framework/platform/MiniGameLib.h"
#include "GameLogic/framework/platform/ZPlatform.h"
#include "Support/Utf8.h"

namespace LumoGame {

// --- ClientDataJson ---

struct ClientDataJson::Impl {
  nlohmann::ordered_json object = nlohmann::ordered_json::object();
};

// The constructor, destructor and moves are defined here because unique_ptr needs the complete
// Impl. A moved-from object has no Impl left, so it may only be destroyed or assigned to.
ClientDataJson::ClientDataJson() : impl_(std::make_unique<Impl>()) {}
ClientDataJson::~ClientDataJson() = default;
ClientDataJson::ClientDataJson(ClientDataJson&&) noexcept = default;
ClientDataJson& ClientDataJson::operator=(ClientDataJson&&) noexcept = default;

std::optional<ClientDataJson> ClientDataJson::Parse(const std::string& text) {
  // The last argument turns exceptions off: malformed text comes back as a discarded value
  // instead.
  auto parsed = nlohmann::ordered_json::parse(text, nullptr, false);
  // Valid JSON such as "[1,2]" or "5" is refused too, because the accessors look members up by
  // name.
  if (parsed.is_discarded() || !parsed.is_object()) {
    return std::nullopt;
  }
  ClientDataJson json;
  json.impl_->object = std::move(parsed);
  return json;
}

// An object without members gives "{}", so the text is not empty even then.
std::string ClientDataJson::ToText() const { return impl_->object.dump(); }

void ClientDataJson::SetInt(const std::string& key, int32_t value) { impl_->object[key] = value; }

// The value must be valid UTF-8, since dump in ToText throws on other bytes.
void ClientDataJson::SetString(const std::string& key, const std::string& value) { impl_->object[key] = value; }

int32_t ClientDataJson::GetInt(const std::string& key, int32_t current) const {
  auto found = impl_->object.find(key);
  // An absent or null member gives 0 and not `current`, so a default of -1 does not survive
  // loading an object that lacks the member.
  if (found == impl_->object.end() || found->is_null()) {
    return 0;
  }
  if (found->is_number_integer()) {  // signed and unsigned alike
    // Going through uint32_t keeps the low 32 bits: 4294967297 gives 1, and 4294967295 gives -1.
    return static_cast<int32_t>(static_cast<uint32_t>(found->get<int64_t>()));
  }
  ZLogger::Warning("save data member {0} is not an integer; its default stays", key);
  return current;
}

void ClientDataJson::SetInt64(const std::string& key, int64_t value) { impl_->object[key] = value; }

int64_t ClientDataJson::GetInt64(const std::string& key, int64_t current) const {
  auto found = impl_->object.find(key);
  if (found == impl_->object.end() || found->is_null()) {
    return 0;
  }
  if (found->is_number_integer()) {
    return found->get<int64_t>();
  }
  ZLogger::Warning("save data member {0} is not an integer; its default stays", key);
  return current;
}

std::optional<std::string> ClientDataJson::GetString(const std::string& key) const {
  auto found = impl_->object.find(key);
  // Absence is silent, while a member of another kind is reported below; the caller gets the same
  // empty result for both.
  if (found == impl_->object.end() || found->is_null()) {
    return std::nullopt;
  }
  if (!found->is_string()) {
    ZLogger::Warning("save data member {0} is not a text; its default stays", key);
    return std::nullopt;
  }
  return found->get<std::string>();
}

std::vector<std::string> ClientDataJson::Keys() const {
  std::vector<std::string> keys;
  for (const auto& item : impl_->object.items()) {
    keys.push_back(item.key());
  }
  return keys;
}

// --- BaseClientData ---

void BaseClientData::Init(std::string key) {
  // The key has to be in place first, as Load and every later Save find the text by it.
  m_configName = std::move(key);
  Load();
}

void BaseClientData::Load() {
  std::string text = MiniGameLib::IsMiniGame() ? MiniGameLib::GetStorageSync(m_configName)
                                               : ClientSaveData::Store().GetString(m_configName);
  // With nothing stored, or with text that does not parse, the fields keep what they held. On a
  // new record those are the class defaults.
  if (text.empty()) {
    return;
  }
  if (auto json = ClientDataJson::Parse(text)) {
    Deserialize(*json);
  }
}

void BaseClientData::Save() {
  ClientDataJson json;
  Serialize(json);
  std::string text = json.ToText();
  if (text.empty()) {
    return;
  }
  if (MiniGameLib::IsMiniGame()) {
    MiniGameLib::SetStorageSync(m_configName, text);
    return;
  }
  ClientSaveData::Store().SetString(m_configName, text);
  ClientSaveData::Store().Flush();
}

// --- ClientSaveData ---

namespace {

// The one slot that Store and SetStore share. As a function-local static it is created on first
// use, whatever the order of static initialisation.
std::shared_ptr<engine::storage::KeyValueStore>& StoreSlot() {
  static std::shared_ptr<engine::storage::KeyValueStore> store;
  return store;
}

}  // namespace

engine::storage::KeyValueStore& ClientSaveData::Store() {
  auto& store = StoreSlot();
  // Opens the default file only when a store is needed and none is set, which is also the case
  // after SetStore was given null.
  if (!store) {
    store = std::make_shared<engine::storage::KeyValueStore>(engine::platform::DataFolder() / "prefs.sqlite");
  }
  return *store;
}

void ClientSaveData::SetStore(std::shared_ptr<engine::storage::KeyValueStore> store) {
  // Must be read before the move below, which leaves the parameter null.
  bool storeGiven = store != nullptr;
  StoreSlot() = std::move(store);
  // Without an instance there are no records to refresh, and none is created just for this.
  if (HasInstance()) {
    Instance().ReloadRecords(storeGiven);
  }
}

void ClientSaveData::ReloadRecords(bool storeGiven) {
  for (auto& [key, record] : m_dictSaveData) {
    // Load leaves fields alone when the new store has no text for the key, so without this reset
    // the old store's values would show through.
    record.reset(*record.data);
    // Without a given store, loading waits for the next GetSaveData, so the default store is not
    // opened here.
    record.stale = !storeGiven;
    if (storeGiven) {
      record.data->Load();
    }
  }
}

// The data folder as one text whatever its spelling: "D", "D/", "./D" and a link to it are one install.
std::string ClientSaveData::InstallPath() {
  const std::filesystem::path folder = engine::platform::DataFolder();
  std::error_code error;
  std::filesystem::path canonical = std::filesystem::weakly_canonical(folder, error);
  // When links cannot be resolved, the path is only made absolute and tidied as text.
  if (error) canonical = std::filesystem::absolute(folder, error).lexically_normal();
  std::string text = canonical.string();
  while (text.size() > 1 && text.back() == '/') text.pop_back();
  return text;
}

// The parts are joined without separators, ending in for example "ActorSaveData42" for role 42 and
// "CommFlagSaveData" for a per-device class. A change to any part makes the stored text
// unreachable under the new key. GetSaveData builds the key on each call, so a new role id selects
// another record while the earlier one stays in the map.
std::string ClientSaveData::DataKey(std::string_view className, bool perRole) const {
  std::string key = std::to_string(ZEngineUtil::GetHashCodeByString(InstallPath()));
  key += engine::platform::DeviceId();
  key += className;
  if (perRole) {
    ZLogger::Assert(m_roleId.has_value(), "per-role save data {0} asked for without a role", className);
    key += std::to_string(m_roleId.value_or(0));
  }
  return key;
}

// --- records ---

void CommFlagSaveData::Serialize(ClientDataJson& json) const {
  json.SetInt("Login_IsFirstOpenUserPrivacy", Login_IsFirstOpenUserPrivacy);
  json.SetInt("Login_SetAgreeUserPrivacy", Login_SetAgreeUserPrivacy);
  json.SetInt("Equip_DecomposePinJie", Equip_DecomposePinJie);
  json.SetInt("Equip_DecomposeQuality", Equip_DecomposeQuality);
  json.SetInt("Select_Language_Type", Select_Language_Type);
  json.SetInt("ZLogger_IsCloseLog2", ZLogger_IsCloseLog2);
  json.SetInt("HideBattleGm", HideBattleGm);
}

void CommFlagSaveData::Deserialize(const ClientDataJson& json) {
  Login_IsFirstOpenUserPrivacy = json.GetInt("Login_IsFirstOpenUserPrivacy", Login_IsFirstOpenUserPrivacy);
  Login_SetAgreeUserPrivacy = json.GetInt("Login_SetAgreeUserPrivacy", Login_SetAgreeUserPrivacy);
  Equip_DecomposePinJie = json.GetInt("Equip_DecomposePinJie", Equip_DecomposePinJie);
  Equip_DecomposeQuality = json.GetInt("Equip_DecomposeQuality", Equip_DecomposeQuality);
  Select_Language_Type = json.GetInt("Select_Language_Type", Select_Language_Type);
  ZLogger_IsCloseLog2 = json.GetInt("ZLogger_IsCloseLog2", ZLogger_IsCloseLog2);
  HideBattleGm = json.GetInt("HideBattleGm", HideBattleGm);
}

namespace {

// The fixed members of ActorSaveData in the order they are written, with their stored names.
template <class F>
void ActorMembers(F&& member, auto& data) {
  // Writing and reading both walk this list, so their names cannot drift apart. The stored name
  // may differ from the field, as here; renaming a stored one makes existing texts read as 0 for
  // it.
  member("LastSelectChapterID", data.LastSelectLevelID);
  member("LastSelectDifficult", data.LastSelectDifficult);
  member("HavePassGuide", data.HavePassGuide);
  member("IsNeedShowFirstCharge", data.IsNeedShowFirstCharge);
  member("CurCustomBossID", data.CurCustomBossID);
  member("LastClickXiaKeRoadTime", data.LastClickXiaKeRoadTime);
  member("LastSelectHellLevelID", data.LastSelectHellLevelID);
  member("SkipHellTips", data.SkipHellTips);
  member("LastPopUpPlayTipsTime", data.LastPopUpPlayTipsTime);
  member("LastDailyAutoShowTime", data.LastDailyAutoShowTime);
  member("StoreComment_LastClickTime", data.LastStoreCommentClickTime);
  member("StoreComment_HasTanChuang", data.StoreCommentHasTanChuang);
  member("LastClickTimeLimitBootyNotTipTime", data.LastClickTimeLimitBootyNotTipTime);
  member("ZhenFaDecomposeDropDown", data.ZhenFaDecomposeDropDown);
  member("LastMysticalGrottoReSet", data.LastMysticalGrottoReSet);
}

}  // namespace

void ActorSaveData::Serialize(ClientDataJson& json) const {
  ActorMembers([&](const char* key, const int32_t& value) { json.SetInt(key, value); }, *this);
  // The counters sit beside the fixed members in the same object. Their keys must contain
  // "PopPlayTips", or Deserialize will not pick them up again.
  for (const auto& [key, count] : PopPlayTipsNumDic) {
    json.SetInt(key, count);
  }
}

void ActorSaveData::Deserialize(const ClientDataJson& json) {
  ActorMembers([&](const char* key, int32_t& value) { value = json.GetInt(key, value); }, *this);
  for (const std::string& key : json.Keys()) {
    // No fixed member matches: "LastPopUpPlayTipsTime" has "Up" inside the phrase.
    if (key.find("PopPlayTips") != std::string::npos) {
      PopPlayTipsNumDic[key] = json.GetInt(key, PopPlayTipsNumDic[key]);
    }
  }
}

// Stores the list as one text member; the defaults give "1,1,1,50,50,1,0,1,1".
void SystemSaveData::Serialize(ClientDataJson& json) const {
  std::string text;
  for (size_t i = 0; i < settingParams.size(); ++i) {
    text += (i == 0 ? "" : ",") + std::to_string(settingParams[i]);
  }
  json.SetString("settingParams", text);
}

std::optional<std::vector<int32_t>> SystemSaveData::LoadIntArray(std::string_view text) {
  std::vector<int32_t> values;
  while (true) {
    size_t comma = text.find(',');
    std::string_view piece = text.substr(0, comma);
    int32_t value = 0;
    auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
    // The whole piece must be consumed, so "5x" and " 5" fail, as do the empty pieces in "1,,2"
    // and "1,2,". A number beyond 32 bits, such as 3000000000, fails through the error code.
    if (error != std::errc() || end != piece.data() + piece.size()) {
      return std::nullopt;
    }
    values.push_back(value);
    if (comma == std::string_view::npos) {
      return values;
    }
    text.remove_prefix(comma + 1);
  }
}

// A stored text with a piece that is not a number is reported and leaves the defaults.
void SystemSaveData::Deserialize(const ClientDataJson& json) {
  std::optional<std::string> text = json.GetString("settingParams");
  if (!text || text->empty()) {
    return;
  }
  std::optional<std::vector<int32_t>> values = LoadIntArray(*text);
  if (!values) {
    ZLogger::Warning("unreadable settingParams \"{0}\"; the defaults stay", *text);
    return;
  }
  // Replaced only after every piece was read, so a bad text never leaves a half-filled list.
  settingParams = std::move(*values);
  CheckParams();
}

// Pads a short list with zeros, not with the defaults: "1,0,1" becomes 1,0,1,0,0,0,0,0,0. Entries
// beyond the ninth are kept.
void SystemSaveData::CheckParams() {
  if (settingParams.size() <= 9) {
    settingParams.resize(9, 0);
  }
}

// The stored member bears the class's name, not the field's.
void SystemSaveJueJiData::Serialize(ClientDataJson& json) const { json.SetInt("SystemSaveJueJiData", JueJiVibrateOff); }

void SystemSaveJueJiData::Deserialize(const ClientDataJson& json) {
  JueJiVibrateOff = json.GetInt("SystemSaveJueJiData", JueJiVibrateOff);
}

// --- the close-log switch of ZLogger ---

bool ZLogger::IsCloseLog() {
  return ClientSaveData::Instance().GetSaveData<CommFlagSaveData>().ZLogger_IsCloseLog2 > 0;
}

// Saves the switch at once but leaves the current level alone; UpdateLogLevel applies it.
void ZLogger::SetIsCloseLog(bool close) {
  auto& flags = ClientSaveData::Instance().GetSaveData<CommFlagSaveData>();
  flags.ZLogger_IsCloseLog2 = close ? 1 : 0;
  flags.Save();
}

void ZLogger::UpdateLogLevel() {
  if (!ZPlatform::IsPcOrEditorPlatform()) {
    return;
  }
  uint32_t level = IsCloseLog() ? 20 : 31;
  // Logged before SetLevel, while the previous level is still in force.
  Log(ZLogLevel::NONE, "UpdateLogLevel to {0}", {level});
  SetLevel(level);
  ZEngineUtil::SetBLogLevel(level);
}

}  // namespace LumoGame
