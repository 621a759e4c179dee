/*
 * Turns head, photo, frame and title actions into server messages and routes what comes back. Init
 * registers handlers for three message types: head information and title data go on to
 * HeadDataMgr, while the set-head reply just shows a tip. The other replies are tied to their
 * request through Request, with a callback where a tip or a next step is needed. In the mini-game
 * edition, while NeedUploadHead is set, HandHeadInfoRes and SendDeletePhotoReq form a chain that
 * ends in fetching the avatar.
 */
#include "GameLogic/social/head/HeadNetMgr.h"

#include "GameLogic/framework/platform/MiniGameLib.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/social/head/HeadDataMgr.h"
#include "GameLogic/social/head/WXHeadImageMgr.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

using ResDef::TextDefine;

namespace {

void ShowChanged() { UIManager::ShowTipMsg(TextDefine::ID_LABEL_HEAD_CHANGE_SUC); }

}  // namespace

void HeadNetMgr::Init() {
  // SendHeadInfoReq and SendSetHeadReq use plain Send with no callback, so their replies reach
  // this class only through these registrations.
  OnPush<net::CSGetHeadInfoRes>(&HeadNetMgr::HandHeadInfoRes);
  OnPush<net::CSSetHeadRes>(&HeadNetMgr::HandSetHeadRes);
  OnPush<net::CSTitleDataNotify>(&HeadNetMgr::NotifyPlayerLingChiData);
}

// Both the reply to 18123 and the server's own pushes come here.
void HeadNetMgr::HandHeadInfoRes(const net::CSGetHeadInfoRes& res) {
  // In the mini-game edition, while the avatar waits to become the photo, the record is not kept: the photo in
  // use is deleted first, or the host's avatar is fetched and uploaded.
  WXHeadImageMgr& avatar = WXHeadImageMgr::Instance();
  if (MiniGameLib::IsMiniGame() && avatar.NeedUploadHead) {
    if (res.CurrPhotoGID != 0) {
      // The chain goes on in the delete reply, which fetches the avatar if the flag is still set.
      SendDeletePhotoReq(res.CurrPhotoGID);
    } else {
      avatar.FetchAvatar();
    }
    return;
  }
  HeadDataMgr::Instance().UpdataPlayerHeadInfo(res);
}

void HeadNetMgr::HandSetHeadRes(const net::CSSetHeadRes&) { ShowChanged(); }

void HeadNetMgr::NotifyPlayerLingChiData(const net::CSTitleDataNotify& push) {
  HeadDataMgr::Instance().UpdataPlayerTitleInfo(&push);
}

void HeadNetMgr::SendHeadInfoReq() { Send(net::CSGetHeadInfoReq{}); }

void HeadNetMgr::SendSetHeadReq(uint32_t id, uint32_t sex, uint64_t gid) {
  // Sex is narrowed to one byte, so values have to stay within 0 to 255.
  Send(net::CSSetHeadReq{.GID = gid, .HeadID = id, .Sex = static_cast<uint8_t>(sex)});
}

void HeadNetMgr::SendSetHeadFrameReq(uint32_t id) {
  Request<net::CSSetHeadFrameRes>(net::CSSetHeadFrameReq{.HeadFrameID = id},
                                  {this, [](const net::CSSetHeadFrameRes&) { ShowChanged(); }});
}

void HeadNetMgr::SendUnlockHeadReq(uint32_t id, uint32_t sex) {
  Request<net::CSUnlockHeadRes>(net::CSUnlockHeadReq{.HeadID = id, .Sex = static_cast<uint8_t>(sex)});
}

void HeadNetMgr::SendUnlockHeadFrameReq(uint32_t id) {
  Request<net::CSUnlockHeadFrameRes>(net::CSUnlockHeadFrameReq{.HeadFrameID = id});
}

bool HeadNetMgr::SendUploadPhotoReq(const std::string& url, uint32_t isWeChat) {
  // size() counts bytes, not characters: 59 bytes go out, 60 are refused before anything is sent.
  if (url.empty() || url.size() > kMostPhotoUrlBytes) {
    UIManager::ShowTipMsg(TextDefine::ID_LABEL_HEAD_JSON_ERROR_TIP);
    return false;
  }
  Request<net::CSUploadPhotoRes>(net::CSUploadPhotoReq{.URL = url, .IsWeChat = static_cast<uint8_t>(isWeChat)},
                                 {this, [](const net::CSUploadPhotoRes&) {
                                    if (!MiniGameLib::IsMiniGame()) {
                                      UIManager::ShowTipMsg(TextDefine::ID_LABEL_HEAD_UPLOAD_PHOTO_SUCC_TIP);
                                    }
                                  }});
  // True means the request was issued; the server's reply arrives later, in the callback above.
  return true;
}

void HeadNetMgr::SendDeletePhotoReq(uint64_t gid) {
  Request<net::CSDeletePhotoRes>(net::CSDeletePhotoReq{.GID = gid},
                                 {this, [](const net::CSDeletePhotoRes&) {
                                    // The flag is read when the reply arrives, not when the
                                    // request is made. In the mini-game edition a delete with the
                                    // flag clear ends without a tip or a fetch.
                                    if (!MiniGameLib::IsMiniGame()) {
                                      UIManager::ShowTipMsg(TextDefine::ID_LABEL_HEAD_DELETE_SUC);
                                    } else if (WXHeadImageMgr::Instance().NeedUploadHead) {
                                      WXHeadImageMgr::Instance().FetchAvatar();
                                    }
                                  }});
}

void HeadNetMgr::SetChatFrameReq(uint32_t id) {
  Request<net::CSSetChatFrameRes>(net::CSSetChatFrameReq{.ChatFrameID = id},
                                  {this, [](const net::CSSetChatFrameRes&) { ShowChanged(); }});
}

void HeadNetMgr::UnlockChatFrameReq(uint32_t id) {
  Request<net::CSUnlockChatFrameRes>(net::CSUnlockChatFrameReq{.ChatFrameID = id});
}

void HeadNetMgr::TitleUnlockReq(uint32_t titleId) {
  // The three title requests pass no callback; title changes show up through
  // NotifyPlayerLingChiData.
  Request<net::CSTitleUnlockRes>(net::CSTitleUnlockReq{.TitleID = titleId});
}

void HeadNetMgr::TitleWearReq(uint32_t titleId) {
  Request<net::CSTitleWearRes>(net::CSTitleWearReq{.TitleID = titleId});
}

void HeadNetMgr::TitleUnwearReq(uint32_t titleId) {
  Request<net::CSTitleUnwearRes>(net::CSTitleUnwearReq{.TitleID = titleId});
}

}  // namespace LumoGame
