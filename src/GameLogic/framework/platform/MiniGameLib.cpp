/*
 * Copies the inviter's details from a share query into the static fields of MiniGameShareInfo, one
 * key at a time; a null query changes nothing.
 */
#include "GameLogic/framework/platform/MiniGameLib.h"

namespace LumoGame {

void MiniGameLib::OnShowShareResult(const std::map<std::string, std::string>* queryDic) {
  if (!queryDic) return;
  auto take = [&](const char* key, std::string& field) {
    // A key that is present with an empty value still overwrites its field, so it clears what an
    // earlier query left.
    auto found = queryDic->find(key);
    if (found != queryDic->end()) field = found->second;
  };
  take("inviter_svrid", MiniGameShareInfo::m_inviter_svrid);
  take("inviter_roleid", MiniGameShareInfo::m_inviter_roleid);
  // The share manager writes the share type under "type".
  take("type", MiniGameShareInfo::m_inviter_type);
  take("inviter_chapterId", MiniGameShareInfo::m_inviter_chapterId);
}

}  // namespace LumoGame
