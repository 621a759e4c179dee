/*
 * Works out the states of a selectable entry from its table row and the server's entry, with the
 * page type choosing which pair is read. IsActive is the base: IsCanActive excludes what is
 * already owned, CanShow accepts either state before looking at the row, and OutTime applies to
 * owned entries alone. Nothing is stored, so a change in items, server entry or server time shows
 * at the next call.
 */
#include "GameLogic/social/head/PlayerHeadItemParam.h"

#include "GameLogic/framework/core/TimeUtil.h"
#include "GameLogic/framework/player/ActorHelper.h"
#include "GameLogic/social/head/HeadConfigMgr.h"
#include "GameLogic/social/head/HeadDataMgr.h"

namespace LumoGame {

namespace {

constexpr uint32_t kTitleCanUnlock = 2;

bool Holds(int64_t itemId, int64_t count) {
  // An item id of 0 or below fails outright, whatever the count.
  return itemId > 0 && ActorHelper::GetItemNum(static_cast<uint32_t>(itemId)) >= count;
}

// Whether a timed entry activated at `activeTime` has expired; a validity below 1 never does.
bool Expired(uint32_t activeTime, int32_t validTime) {
  // Activated at 1000 with validity 60, an entry is still valid at 1060 and expired at 1061. The
  // sum is made in 64 bits because 32 would wrap: 4294967290 + 10 would become 4.
  return validTime >= 1 && static_cast<int64_t>(activeTime) + validTime < TimeUtil::GetServerSeconds();
}

}  // namespace

bool PlayerHeadItemParam::IsActive() const {
  // Tested before the page type, so a photo is not judged by head data.
  if (m_isCustom) return false;
  switch (m_headImgSelectPageType) {
    case HeadUIType::Head_IconPage:
      return m_headEntry && m_headEntry->IsActive == 1;
    case HeadUIType::head_BorderPage:
      return m_headFrameEntry && m_headFrameEntry->IsActive == 1;
    case HeadUIType::Chat_IconPage:
      return m_chatFrameEntry && m_chatFrameEntry->IsActive == 1;
    case HeadUIType::Title_IconPage:
      // Titles carry a state rather than a flag: 1 is owned, and kTitleCanUnlock is not yet.
      return m_titleEntry && m_titleEntry->IsUnlock == 1;
  }
  return false;
}

// True when the entry is not owned but its condition is met. Owned entries are ruled out first, so
// this and IsActive are never both true.
bool PlayerHeadItemParam::IsCanActive() const {
  if (m_isCustom || IsActive()) return false;
  switch (m_headImgSelectPageType) {
    case HeadUIType::Head_IconPage:
      if (m_headConfig == nullptr) return false;
      if (m_headConfig->ActiveType == kHeadActiveItem) {
        // The first parameter is the item id and the second the count needed: {5001, 3} holds once
        // the role has three of item 5001.
        return Holds(m_headConfig->ActiveCondition.ArrConditionParam[0],
                     m_headConfig->ActiveCondition.ArrConditionParam[1]);
      }
      return m_headConfig->ActiveType == kHeadActiveFashion &&
             HeadDataMgr::FashionIsActive(m_headConfig->ActiveCondition.ArrConditionParam[0]);
    case HeadUIType::head_BorderPage:
      return m_headFrameConfig != nullptr && m_headFrameConfig->ActiveType == kHeadActiveItem &&
             Holds(m_headFrameConfig->ActiveCondition.ArrConditionParam[0],
                   m_headFrameConfig->ActiveCondition.ArrConditionParam[1]);
    case HeadUIType::Chat_IconPage:
      return m_chatFrameConfig != nullptr && m_chatFrameConfig->ActiveType == kHeadActiveItem &&
             Holds(m_chatFrameConfig->ActiveCondition.ArrConditionParam[0],
                   m_chatFrameConfig->ActiveCondition.ArrConditionParam[1]);
    case HeadUIType::Title_IconPage:
      if (m_titleConfig == nullptr) return false;
      if (m_titleConfig->ActiveType == kTitleActiveByItem) {
        return Holds(m_titleConfig->ActiveParam[0], m_titleConfig->ActiveParam[1]);
      }
      // For a title not gained by item, the server's state decides; without an entry the answer is
      // false.
      return m_titleEntry && m_titleEntry->IsUnlock == kTitleCanUnlock;
  }
  return false;
}

// Owned or obtainable entries show whatever their row says. Of the rest, a frame, chat frame or
// title is hidden when its show type is 1, and heads and photos on the head page are never hidden.
// A missing row counts as shown.
bool PlayerHeadItemParam::CanShow() const {
  if (IsActive() || IsCanActive()) return true;
  switch (m_headImgSelectPageType) {
    case HeadUIType::Head_IconPage:
      return true;
    case HeadUIType::head_BorderPage:
      return m_headFrameConfig == nullptr || m_headFrameConfig->ShowType != 1;
    case HeadUIType::Chat_IconPage:
      return m_chatFrameConfig == nullptr || m_chatFrameConfig->ShowType != 1;
    case HeadUIType::Title_IconPage:
      return m_titleConfig == nullptr || m_titleConfig->DisplayType != 1;
  }
  return true;
}

bool PlayerHeadItemParam::OutTime() const {
  // This guard also guarantees that the page's optional entry holds a value, which the cases below
  // rely on when they read it unchecked.
  if (!IsActive()) return false;
  switch (m_headImgSelectPageType) {
    case HeadUIType::Head_IconPage:
      return m_headConfig != nullptr && Expired(m_headEntry->ActiveTime, m_headConfig->ValidTime);
    case HeadUIType::head_BorderPage:
      return m_headFrameConfig != nullptr && Expired(m_headFrameEntry->ActiveTime, m_headFrameConfig->ValidTime);
    case HeadUIType::Chat_IconPage:
      return m_chatFrameConfig != nullptr && Expired(m_chatFrameEntry->ActiveTime, m_chatFrameConfig->ValidTime);
    case HeadUIType::Title_IconPage:
      // A title brings its own end time, so no row is needed; 0 means it does not expire.
      return m_titleEntry->ExpireTimestamp != 0 &&
             static_cast<int64_t>(m_titleEntry->ExpireTimestamp) < TimeUtil::GetServerSeconds();
  }
  return false;
}

}  // namespace LumoGame
