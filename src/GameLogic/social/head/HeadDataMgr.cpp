/*
 * Joins the configured decorations with the server's records into one shared entry per item. Login
 * builds entries from the tables; later messages fill in what the role owns, and the settings
 * window is told to refresh once the entries are up to date. Each kind has a map for lookup by id
 * and a list for its page, both sharing the same entry objects, so they must be filled and cleared
 * together. Configured heads and photos have separate maps but share one list. What is worn is
 * read from the last head message, except the title, which has its own message and field.
 */
#include "GameLogic/social/head/HeadDataMgr.h"

#include <algorithm>

#include "GameLogic/framework/config/ResBinUtil.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/IHeadSettingUI.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/FuncOpenMgr.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/player/PlayerFashionData.h"
#include "GameLogic/social/head/HeadConfigMgr.h"
#include "GameProto/res/FuncOpen.h"

namespace LumoGame {

namespace {

PlayerHeadItemParamPtr NewEntry(uint64_t id, HeadUIType type) {
  auto entry = std::make_shared<PlayerHeadItemParam>();
  entry->m_id = id;
  entry->m_headImgSelectPageType = type;
  return entry;
}

// Must give the same key as the DicHeadCfg dictionary, or server heads would not find their
// entries.
uint64_t HeadKey(uint32_t headId, uint8_t sex) { return ResBinUtil::Make64Key(headId, sex); }

void RaiseUpdate() {
  if (auto* ui = GameEvent::Get<IHeadSettingUI>()) ui->UpdateHeadInfo();
}

bool FeatureOpen(ResDef::FuncType type) { return FuncOpenMgr::Instance().CheckFuncOpen(type, false); }

}  // namespace

// ---- building the entries ----

void HeadDataMgr::OnLoginData() {
  // These need only the tables, so the pages have entries before any server record arrives. The
  // list of heads is the exception: ApplyHeads fills it.
  LoadHeadCfg();
  LoadHeadFrameCfg();
  LoadChatIconCfg();
  LoadTitleIconCfg();
}

void HeadDataMgr::LoadHeadCfg() {
  const PlayerData* player = CurPlayerData();
  // Without a player the body type is 0, so only heads with Sex 0 get through the filter below.
  int32_t bodyType = player != nullptr ? CurrentPlayerBodyType() : 0;
  m_DicPlayerHeadIcons.Clear();
  for (const auto& [key, row] : HeadConfigMgr::Instance().DicHeadCfg().Data()) {
    // Sex 0 fits every body type. For body type 1, rows with Sex 0 and 1 stay and a row with Sex 2
    // is skipped.
    if (row->Sex != 0 && row->Sex != bodyType) continue;
    auto entry = NewEntry(key, HeadUIType::Head_IconPage);
    entry->m_headConfig = row;
    m_DicPlayerHeadIcons.Set(key, std::move(entry));
  }
}

// Adds an entry to both the map and the list, or refreshes the one already there. An entry that
// fails CanShow changes nothing, even when its id is already listed. The Load methods skip known
// ids first, so the refresh is reached only with entries built from server records, and reloading
// the tables cannot wipe a record.
void HeadDataMgr::AddShown(EntryMap& map, std::vector<PlayerHeadItemParamPtr>& list, PlayerHeadItemParamPtr entry) {
  if (!entry->CanShow()) return;
  if (PlayerHeadItemParamPtr* known = map.Find(entry->m_id)) {
    // The listed object stays, so that the pages keep it; only its server entry is new.
    (*known)->m_headFrameEntry = entry->m_headFrameEntry;
    (*known)->m_chatFrameEntry = entry->m_chatFrameEntry;
    (*known)->m_titleEntry = entry->m_titleEntry;
    return;
  }
  // The map takes a copy of the pointer before the list takes the original by move; in the other
  // order the map would store null.
  map.Set(entry->m_id, entry);
  list.push_back(std::move(entry));
}

void HeadDataMgr::LoadHeadFrameCfg() {
  for (const auto& row : HeadConfigMgr::Instance().DicHeadFrameCfg().RawList()) {
    // Going through uint32_t stops sign extension: an id of -1 becomes 4294967295, not a key with
    // all 64 bits set.
    auto id = static_cast<uint64_t>(static_cast<uint32_t>(row.HeadFrameID));
    if (m_DicPlayerHeadFrames.Contains(id)) continue;
    auto entry = NewEntry(id, HeadUIType::head_BorderPage);
    // The entry keeps a raw pointer to the table's row, so the table must stay loaded and unmoved
    // while entries exist.
    entry->m_headFrameConfig = &row;
    AddShown(m_DicPlayerHeadFrames, m_LstPlayerHeadFrames, std::move(entry));
  }
}

void HeadDataMgr::LoadChatIconCfg() {
  for (const auto& row : HeadConfigMgr::Instance().DicChatFrameCfg().RawList()) {
    auto id = static_cast<uint64_t>(static_cast<uint32_t>(row.ChatFrameID));
    if (m_DicPlayerChatFrames.Contains(id)) continue;
    auto entry = NewEntry(id, HeadUIType::Chat_IconPage);
    entry->m_chatFrameConfig = &row;
    AddShown(m_DicPlayerChatFrames, m_LstPlayerChatFrames, std::move(entry));
  }
}

void HeadDataMgr::LoadTitleIconCfg() {
  for (const auto& row : HeadConfigMgr::Instance().DicTitleFrameCfg().RawList()) {
    if (m_DicPlayerTitleFrames.Contains(row.TitleID)) continue;
    auto entry = NewEntry(row.TitleID, HeadUIType::Title_IconPage);
    entry->m_titleConfig = &row;
    AddShown(m_DicPlayerTitleFrames, m_ListPlayerTitleFrames, std::move(entry));
  }
}

// ---- the server's records ----

void HeadDataMgr::UpdataPlayerHeadInfo(const net::CSGetHeadInfoRes& info) {
  // The map is empty after a logout or when no login load has run, and ApplyHeads can only update
  // entries that exist.
  if (m_DicPlayerHeadIcons.Empty()) LoadHeadCfg();
  m_headInfoRes = info;
  // ApplyHeads must run before ApplyPhotos: it empties and refills the list that ApplyPhotos then
  // appends to.
  ApplyHeads(info);
  ApplyPhotos(info);
  ApplyFrames(info);
  RaiseUpdate();
}

void HeadDataMgr::ApplyHeads(const net::CSGetHeadInfoRes& info) {
  for (const auto& head : info.HeadList) {
    // A head missing from the map, such as one for the other body type, is ignored.
    if (PlayerHeadItemParamPtr* entry = m_DicPlayerHeadIcons.Find(HeadKey(head.HeadID, head.Sex))) {
      (*entry)->m_headEntry = head;
    }
  }
  // The list is rebuilt from the map each time, which also drops the photos of the previous
  // message.
  m_headIconList.clear();
  for (const auto& [key, entry] : m_DicPlayerHeadIcons) m_headIconList.push_back(entry);
}

void HeadDataMgr::ApplyPhotos(const net::CSGetHeadInfoRes& info) {
  // Photos have no table behind them, so the message is the whole truth and a photo it no longer
  // names disappears.
  m_DicPlayerCustomHeadIcons.Clear();
  for (const auto& photo : info.PhotoList) {
    PlayerHeadItemParamPtr* known = m_DicPlayerCustomHeadIcons.Find(photo.GID);
    PlayerHeadItemParamPtr entry = known != nullptr ? *known : NewEntry(photo.GID, HeadUIType::Head_IconPage);
    entry->m_isCustom = true;
    entry->m_photoEntry = photo;
    m_DicPlayerCustomHeadIcons.Set(photo.GID, entry);
    m_headIconList.push_back(std::move(entry));
  }
}

void HeadDataMgr::ApplyFrames(const net::CSGetHeadInfoRes& info) {
  auto& config = HeadConfigMgr::Instance();
  for (const auto& frame : info.HeadFrameList) {
    const auto* row = config.GetHeadFrameCfg(static_cast<int32_t>(frame.HeadFrameID));
    // A record whose id has no row in the table is dropped, since there would be nothing to draw.
    if (row == nullptr) continue;
    auto entry = NewEntry(frame.HeadFrameID, HeadUIType::head_BorderPage);
    entry->m_headFrameConfig = row;
    entry->m_headFrameEntry = frame;
    AddShown(m_DicPlayerHeadFrames, m_LstPlayerHeadFrames, std::move(entry));
  }
  // Runs after the server's frames, so it adds just the rows still absent. If the map was empty,
  // the recorded frames therefore come first in the list. The chat frames below follow the same
  // order.
  LoadHeadFrameCfg();
  for (const auto& frame : info.ChatFrameList) {
    const auto* row = config.GetChatFrameCfg(static_cast<int32_t>(frame.ChatFrameID));
    if (row == nullptr) continue;
    auto entry = NewEntry(frame.ChatFrameID, HeadUIType::Chat_IconPage);
    entry->m_chatFrameConfig = row;
    entry->m_chatFrameEntry = frame;
    AddShown(m_DicPlayerChatFrames, m_LstPlayerChatFrames, std::move(entry));
  }
  LoadChatIconCfg();
}

void HeadDataMgr::UpdataPlayerTitleInfo(const net::CSTitleDataNotify* info) {
  if (info == nullptr) return;
  // The window hears of a title change only when the id differs, and before the title entries
  // below are updated.
  if (info->WearTitleID != m_wearTitleID) {
    m_wearTitleID = info->WearTitleID;
    if (auto* ui = GameEvent::Get<IHeadSettingUI>()) ui->TitleIdChange(m_wearTitleID);
  }
  // IsAll 1 means the message replaces everything. Fresh entries are built from the table, so a
  // title absent from TitleList loses its old record. Any other value merges: titles not named
  // keep what they had.
  if (info->IsAll == 1) {
    m_DicPlayerTitleFrames.Clear();
    m_ListPlayerTitleFrames.clear();
    LoadTitleIconCfg();
  }
  for (const auto& title : info->TitleList) {
    const auto* row = HeadConfigMgr::Instance().GetTitleFrameCfg(title.TitleID);
    if (row == nullptr) continue;
    auto entry = NewEntry(title.TitleID, HeadUIType::Title_IconPage);
    entry->m_titleConfig = row;
    entry->m_titleEntry = title;
    AddShown(m_DicPlayerTitleFrames, m_ListPlayerTitleFrames, std::move(entry));
  }
  RaiseUpdate();
}

// ---- what is worn ----

PlayerHeadItemParam* HeadDataMgr::Entry(const EntryMap& map, uint64_t id) {
  const PlayerHeadItemParamPtr* entry = map.Find(id);
  return entry != nullptr ? entry->get() : nullptr;
}

uint64_t HeadDataMgr::CurrPhotoGID() const {
  // The && binds tighter than the ?:, so a missing head message and a nonzero HeadID both give 0.
  return m_headInfoRes && m_headInfoRes->HeadID == 0 ? m_headInfoRes->CurrPhotoGID : 0;
}

PlayerHeadItemParam* HeadDataMgr::GetCurUseHeadParamByType(HeadUIType type) {
  // Before the first head message the answer is null for every type, titles included.
  if (!m_headInfoRes) return nullptr;
  const net::CSGetHeadInfoRes& info = *m_headInfoRes;
  switch (type) {
    case HeadUIType::Head_IconPage:
      // A nonzero HeadID wins over a photo; CurrPhotoGID counts only when HeadID is 0.
      if (info.HeadID != 0) return Entry(m_DicPlayerHeadIcons, HeadKey(info.HeadID, info.Sex));
      return info.CurrPhotoGID != 0 ? Entry(m_DicPlayerCustomHeadIcons, info.CurrPhotoGID) : nullptr;
    case HeadUIType::head_BorderPage:
      return Entry(m_DicPlayerHeadFrames, info.HeadFrameID);
    case HeadUIType::Chat_IconPage:
      return Entry(m_DicPlayerChatFrames, info.ChatFrameID);
    case HeadUIType::Title_IconPage:
      return CurrentTitle();
  }
  return nullptr;
}

// Without a worn title, the first owned title by id stands in, or the lowest title id.
PlayerHeadItemParam* HeadDataMgr::CurrentTitle() {
  if (PlayerHeadItemParam* worn = Entry(m_DicPlayerTitleFrames, m_wearTitleID)) return worn;
  auto& list = m_ListPlayerTitleFrames;
  // This sorts the list that ListTitleFrame hands out, so asking for the current title can reorder
  // the title page. The order is worn, then active, then lowest id: with none worn, inactive 5 and
  // active 9 and 7 become 7, 9, 5.
  std::stable_sort(list.begin(), list.end(), [this](const auto& a, const auto& b) {
    bool wornA = a->m_id == m_wearTitleID, wornB = b->m_id == m_wearTitleID;
    if (wornA != wornB) return wornA;
    if (a->IsActive() != b->IsActive()) return a->IsActive();
    return a->m_id < b->m_id;
  });
  return list.empty() ? nullptr : list.front().get();
}

bool HeadDataMgr::IsCurUseHeadIcon(const PlayerHeadItemParam* param) const {
  if (param == nullptr || !m_headInfoRes) return false;
  const net::CSGetHeadInfoRes& info = *m_headInfoRes;
  switch (param->m_headImgSelectPageType) {
    case HeadUIType::Head_IconPage:
      // Photos are matched by GID and configured heads by the joined key, because the two id
      // spaces are separate.
      return param->m_isCustom ? param->m_id == info.CurrPhotoGID : param->m_id == HeadKey(info.HeadID, info.Sex);
    case HeadUIType::head_BorderPage:
      return param->m_id == info.HeadFrameID;
    case HeadUIType::Chat_IconPage:
      return param->m_id == info.ChatFrameID;
    case HeadUIType::Title_IconPage:
      // Compares with the worn id itself, so a title that CurrentTitle merely puts forward does
      // not count as worn.
      return param->m_id == m_wearTitleID;
  }
  return false;
}

// ---- red points ----

bool HeadDataMgr::AnyCanActive(const std::vector<PlayerHeadItemParamPtr>& list) {
  return std::any_of(list.begin(), list.end(), [](const auto& entry) { return entry->IsCanActive(); });
}

// Covers photos as well as configured heads, and unlike the other three checks it does not depend
// on a feature being open.
bool HeadDataMgr::HaveCanActiveIcon() const { return AnyCanActive(m_headIconList); }

bool HeadDataMgr::HaveCanActiveFrame() const {
  // The feature test comes first, so a closed feature shows no red point and its list is not
  // scanned.
  return FeatureOpen(ResDef::FuncType::FUNC_TYPE_HEAD_CHAT_BOX) && AnyCanActive(m_LstPlayerHeadFrames);
}

bool HeadDataMgr::HaveCanActiveChatIcon() const {
  return FeatureOpen(ResDef::FuncType::FUNC_TYPE_HEAD_CHAT_BOX) && AnyCanActive(m_LstPlayerChatFrames);
}

bool HeadDataMgr::HaveCanActiveTitleIcon() const {
  return FeatureOpen(ResDef::FuncType::FUNC_TYPE_TITLE) && AnyCanActive(m_ListPlayerTitleFrames);
}

// ---- costume-bound heads ----

int32_t HeadDataMgr::TryGetIconFashionID(const ResDef::HeadConfig* config) {
  if (config == nullptr || config->ActiveType != kHeadActiveFashion) return 0;
  return config->ActiveCondition.ArrConditionParam[0];
}

int32_t HeadDataMgr::TryGetIconFashionID(const PlayerHeadItemParam* param) {
  return param != nullptr ? TryGetIconFashionID(param->m_headConfig) : 0;
}

bool HeadDataMgr::FashionIsActive(int32_t fashionId) {
  PlayerData* player = CurPlayerData();
  // Ids of 0 or below are refused before the cast; otherwise -1 would be looked up as 4294967295.
  return fashionId > 0 && player != nullptr &&
         player->FashionData().CheckFashionActive(static_cast<uint32_t>(fashionId));
}

bool HeadDataMgr::CheckIconFashionIsActvie(const PlayerHeadItemParam* param) {
  int32_t fashionId = TryGetIconFashionID(param);
  return fashionId != 0 && FashionIsActive(fashionId);
}

// The next role must not be shown this one's worn head, so the head information goes too.
void HeadDataMgr::OnRoleLogout() {
  m_DicPlayerHeadIcons.Clear();
  m_DicPlayerCustomHeadIcons.Clear();
  m_headIconList.clear();
  m_DicPlayerHeadFrames.Clear();
  m_LstPlayerHeadFrames.clear();
  m_DicPlayerChatFrames.Clear();
  m_LstPlayerChatFrames.clear();
  m_DicPlayerTitleFrames.Clear();
  m_ListPlayerTitleFrames.clear();
  m_headInfoRes.reset();
  // With the id back at 0, the next role's first nonzero title raises TitleIdChange again, even if
  // it is the same title.
  m_wearTitleID = 0;
}

}  // namespace LumoGame
