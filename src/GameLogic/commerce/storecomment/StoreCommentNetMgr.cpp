/*
 * Passes the server's pushes on to StoreCommentDataMgr and sends the guide's requests, one of them
 * after a wait that belongs to this manager and not to a window.
 */
#include "GameLogic/commerce/storecomment/StoreCommentNetMgr.h"

#include "Engine/tasks/Task.h"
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

namespace {

engine::Task WaitThenTellCommented(float seconds) {
  co_await engine::WaitSeconds(seconds);
  StoreCommentNetMgr::Instance().ReqStoreCommented();
}

}  // namespace

void StoreCommentNetMgr::ReqStoreCommentedAfter(float seconds) {
  // Drops the waits that have finished, so the list does not grow with every press.
  std::erase_if(m_commentedWaits, [](const GameCoroutine& wait) { return !wait.IsRunning(); });
  m_commentedWaits.push_back(
      CoroutineMgr::Instance().StartGlobalCoroutine("ReqStoreCommented", WaitThenTellCommented(seconds)));
}

void StoreCommentNetMgr::StopCommentedWaits() {
  // Each wait is stopped before its handle is dropped; one left running would report a review
  // after the logout, when another role may be in.
  for (GameCoroutine& wait : m_commentedWaits) CoroutineMgr::Instance().StopCoroutine(wait);
  m_commentedWaits.clear();
}

void StoreCommentNetMgr::ReqStoreCommentGetAward() {
  Request<net::CSStoreCommentGuideGetAwardRes>(net::CSStoreCommentGuideGetAwardReq{});
}

}  // namespace LumoGame
