/*
 * Declares the store behind the head settings pages: entry maps and page lists, the last head
 * message and the worn title id. OnLoginData fills it from the tables, the two Updata methods
 * merge server messages, and OnRoleLogout empties it. Entries are shared pointers, while the
 * lookups hand out raw pointers that callers do not own and that may be null.
 */
#pragma once

// The role's heads, photos, head frames, chat frames and titles: one entry for each that the settings pages list,
// what the server last said the role owns and wears, and the red points of what can be unlocked.

#include <cstdint>
#include <optional>
#include <vector>

#include "GameLogic/framework/core/ILogicSys.h"
#include "GameLogic/social/head/PlayerHeadItemParam.h"
#include "Support/OrderedMap.h"

namespace LumoGame {

class HeadDataMgr : public BaseLogicSys<HeadDataMgr> {
 public:
  std::string SystemName() const override { return "HeadDataMgr"; }
  void OnRoleLogout() override;

  void OnLoginData();
  void UpdateHeadCfg() { LoadHeadCfg(); }
  // Stores a copy of the message, so the caller's object need not outlive the call.
  void UpdataPlayerHeadInfo(const net::CSGetHeadInfoRes& info);
  // A null message is ignored.
  void UpdataPlayerTitleInfo(const net::CSTitleDataNotify* info);

  // The list getters return the live lists by reference: later messages change them, and a
  // caller's reordering stays.
  std::vector<PlayerHeadItemParamPtr>& GetPlayerIconList() { return m_headIconList; }
  std::vector<PlayerHeadItemParamPtr>& ListHeadFrame() { return m_LstPlayerHeadFrames; }
  std::vector<PlayerHeadItemParamPtr>& ListChatFrame() { return m_LstPlayerChatFrames; }
  std::vector<PlayerHeadItemParamPtr>& ListTitleFrame() { return m_ListPlayerTitleFrames; }
  uint32_t GetWearTitleID() const { return m_wearTitleID; }
  // The photo worn as the head, 0 while a configured head is worn.
  uint64_t CurrPhotoGID() const;

  // For titles this may return one that is not worn, and it may sort the title list, hence no
  // const.
  PlayerHeadItemParam* GetCurUseHeadParamByType(HeadUIType type);
  bool IsCurUseHeadIcon(const PlayerHeadItemParam* param) const;
  PlayerHeadItemParam* GetHeadFrameParamById(int32_t id) const { return Entry(m_DicPlayerHeadFrames, id); }
  PlayerHeadItemParam* GetChatFrameParamById(int32_t id) const { return Entry(m_DicPlayerChatFrames, id); }
  PlayerHeadItemParam* GetTitleParamById(uint32_t id) const { return Entry(m_DicPlayerTitleFrames, id); }

  bool HaveCanActiveIcon() const;
  bool HaveCanActiveFrame() const;
  bool HaveCanActiveChatIcon() const;
  bool HaveCanActiveTitleIcon() const;

  // The costume id that a head is bound to, or 0 for none.
  static int32_t TryGetIconFashionID(const PlayerHeadItemParam* param);
  static int32_t TryGetIconFashionID(const ResDef::HeadConfig* config);
  static bool FashionIsActive(int32_t fashionId);
  static bool CheckIconFashionIsActvie(const PlayerHeadItemParam* param);

 private:
  using EntryMap = lumo::OrderedMap<uint64_t, PlayerHeadItemParamPtr>;

  static PlayerHeadItemParam* Entry(const EntryMap& map, uint64_t id);
  static bool AnyCanActive(const std::vector<PlayerHeadItemParamPtr>& list);
  static void AddShown(EntryMap& map, std::vector<PlayerHeadItemParamPtr>& list, PlayerHeadItemParamPtr entry);
  void LoadHeadCfg();
  void LoadHeadFrameCfg();
  void LoadChatIconCfg();
  void LoadTitleIconCfg();
  void ApplyHeads(const net::CSGetHeadInfoRes& info);
  void ApplyPhotos(const net::CSGetHeadInfoRes& info);
  void ApplyFrames(const net::CSGetHeadInfoRes& info);
  PlayerHeadItemParam* CurrentTitle();

  EntryMap m_DicPlayerHeadIcons;
  EntryMap m_DicPlayerCustomHeadIcons;
  // Configured heads followed by photos, as of the last head message.
  std::vector<PlayerHeadItemParamPtr> m_headIconList;
  EntryMap m_DicPlayerHeadFrames;
  std::vector<PlayerHeadItemParamPtr> m_LstPlayerHeadFrames;
  EntryMap m_DicPlayerChatFrames;
  std::vector<PlayerHeadItemParamPtr> m_LstPlayerChatFrames;
  EntryMap m_DicPlayerTitleFrames;
  std::vector<PlayerHeadItemParamPtr> m_ListPlayerTitleFrames;
  // Empty until the first head message, which tells "not yet known" apart from "nothing worn".
  std::optional<net::CSGetHeadInfoRes> m_headInfoRes;
  // Kept apart from m_headInfoRes because titles arrive in their own message; 0 after logout.
  uint32_t m_wearTitleID = 0;
};

}  // namespace LumoGame
