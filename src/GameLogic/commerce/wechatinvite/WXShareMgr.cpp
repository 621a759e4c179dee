/*
 * Turns a share kind into one call to the mini-game host. ShareByType draws a configured card and
 * hands its fields to Share, which fills the gaps with defaults and attaches the launch query that
 * Query builds at that moment.
 */
#include "GameLogic/commerce/wechatinvite/WXShareMgr.h"

#include "GameLogic/commerce/groupbuy/WeChatGroupBuyDataMgr.h"
#include "GameLogic/framework/core/TimeUtil.h"
#include "GameLogic/framework/model/DataCenterSys.h"
#include "GameLogic/framework/platform/MiniGameLib.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"

namespace LumoGame {

// A group-buy card names the captain once more under the same key, after the inviter.
std::string WXShareMgr::Query(WXShellType type) {
  const PlayerData* player = CurPlayerData();
  const uint64_t roleId = player != nullptr ? player->roleid : 0;
  // The kind travels as its number, so TYPE_TEAM gives "type=7".
  std::string query = "type=" + std::to_string(static_cast<uint32_t>(type));
  query += "&timer=" + std::to_string(TimeUtil::GetServerSeconds());
  query += "&inviter_svrid=" + std::to_string(DataCenterSys::Instance().DirMgr().SelectWorldId());
  query += "&inviter_roleid=" + std::to_string(roleId);
  if (type == WXShellType::TYPE_GROUP_BUY) {
    const uint64_t captain = WeChatGroupBuyDataMgr::Instance().CaptainRoleId();
    query += "&inviter_svrid=" + std::to_string(captain != 0 ? captain : roleId);
  }
  return query;
}

void WXShareMgr::Share(WXShellType type, std::string title, std::string imageUrl, std::string imageUrlId,
                       bool toCurrentGroup) {
  // Each field falls back on its own: a card with a title but no picture keeps its title and takes
  // the default picture.
  if (title.empty()) title = kDefaultTitle;
  if (imageUrl.empty()) imageUrl = kDefaultImageUrl;
  if (imageUrlId.empty()) imageUrlId = kDefaultImageUrlId;
  MiniGameLib::ShareToWXList(title, imageUrl, imageUrlId, Query(type), toCurrentGroup);
}

void WXShareMgr::ShareByType(WXShellType type) {
  if (auto card = WechatInviteDataMgr::Instance().GetRandomInviteShowCfg(type)) {
    Share(type, card->Desc, card->Url, card->UrlID, false);
  } else {
    // The kind changes along with the card, so the query then carries type=1 and not the requested
    // kind. The empty strings make Share use its defaults.
    Share(WXShellType::TYPE_ACTIVITYSHELL, "", "", "", false);
  }
}

}  // namespace LumoGame
