#pragma once

// What the generic up-star window shows of one star step, and how it asks for it again: the feature that opens the
// window fills these, and the window keeps no rule of its own.

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>

#include "GameProto/res/SharedSub.h"

namespace LumoGame {

class FashionInfo;

class UpStarParam {
 public:
  int32_t m_defaultStarCnt = 0;
  int32_t m_curStarCnt = 0;
  const FashionInfo* m_fashionInfo = nullptr;
  std::string m_textTitleName;
  std::string m_textProTitle;
  std::string m_textDesTitle;
  std::string m_textDes;
  std::string m_textMaterialTitle;
  // Table rows live as long as the process, so the window may keep these.
  std::span<const ResDef::ResAttrImpactData> m_attrImpactDatas;
  std::span<const ResDef::ResAttrImpactData> m_nextAttrImpactDatas;
  uint32_t m_materialItemID = 0;
  uint32_t m_materialNeedItemCnt = 0;
  uint32_t m_materialItemID2 = 0;
  uint32_t m_materialNeedItemCnt2 = 0;
  int32_t m_materialBootyItemType = 0;
  std::function<void()> BtnCB;
  std::string m_textMaxStar;
  bool m_isMaxStar = false;
};

// A live binding: the window calls `GetDataFunc` again whenever the event `RefrshEventType` (0: none) arrives.
class UpStarDataHanlde {
 public:
  std::function<UpStarParam()> GetDataFunc;
  int32_t RefrshEventType = 0;
};

}  // namespace LumoGame
