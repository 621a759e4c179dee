#include "GameLogic/commerce/storecomment/StoreCommentNetMgr.h"

#include "GameLogic/commerce/storecomment/StoreCommentDataMgr.h"

namespace LumoGame {

void StoreCommentNetMgr::Init() {
  OnPush<net::CSStoreCommentGuideConfigNotify>(&StoreCommentNetMgr::OnConfig);
  OnPush<net::CSStoreCommentGuideDataNotify>(&StoreCommentNetMgr::OnData);
}

void StoreCommentNetMgr::OnConfig(const net::CSStoreCommentGuideConfigNotify& push) {
  StoreCommentDataMgr::Instance().UpdateStoreCommentConfig(push);
}

void StoreCommentNetMgr::OnData(const net::CSStoreCommentGuideDataNotify& push) {
  StoreCommentDataMgr::Instance().UpdateStoreCommentData(push);
}

void StoreCommentNetMgr::ReqStoreCommented() {
  Request<net::CSStoreCommentGuideCommentedRes>(net::CSStoreCommentGuideCommentedReq{});
}

void StoreCommentNetMgr::ReqStoreCommentGetAward() {
  Request<net::CSStoreCommentGuideGetAwardRes>(net::CSStoreCommentGuideGetAwardReq{});
}

}  // namespace LumoGame
