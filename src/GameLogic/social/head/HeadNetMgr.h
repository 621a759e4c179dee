#pragma once

// The head requests: heads, photos, head frames, chat frames and titles. It holds nothing: replies show their
// tips, and the state arrives only in the head information (18124) and title (11800) pushes, which it hands to
// HeadDataMgr.

#include <cstdint>
#include <string>

#include "GameLogic/framework/model/DataCenterModule.h"
#include "GameLogic/framework/session/NetMgrBase.h"
#include "GameProto/net/Head.h"
#include "GameProto/net/Title.h"

namespace LumoGame {

class HeadNetMgr : public DataCenterModule<HeadNetMgr>, public NetMgrBase {
 public:
  // The photo location the upload request can carry: its field holds 60 bytes with the terminating zero.
  static constexpr size_t kMostPhotoUrlBytes = 59;

  void Init() override;

  void SendHeadInfoReq();
  void SendSetHeadReq(uint32_t id, uint32_t sex, uint64_t gid);
  void SendSetHeadFrameReq(uint32_t id);
  void SendUnlockHeadReq(uint32_t id, uint32_t sex);
  void SendUnlockHeadFrameReq(uint32_t id);
  // False, after tip 20340003, for a location the request cannot carry.
  bool SendUploadPhotoReq(const std::string& url, uint32_t isWeChat);
  void SendDeletePhotoReq(uint64_t gid);
  void SetChatFrameReq(uint32_t id);
  void UnlockChatFrameReq(uint32_t id);
  void TitleUnlockReq(uint32_t titleId);
  void TitleWearReq(uint32_t titleId);
  void TitleUnwearReq(uint32_t titleId);

 private:
  void HandHeadInfoRes(const net::CSGetHeadInfoRes& res);
  void HandSetHeadRes(const net::CSSetHeadRes& res);
  void NotifyPlayerLingChiData(const net::CSTitleDataNotify& push);
};

}  // namespace LumoGame
