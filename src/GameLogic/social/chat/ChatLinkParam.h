#pragma once

// Item links inside chat texts. The wire form is "[type|display text|p1|p2|p3|p4]"; the rich text turns it into a
// coloured, tappable item name, and a tap asks the server for the linked item and opens its tip.

#include <any>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "GameLogic/framework/ui/text/RichTextCfgHelper.h"

namespace LumoGame {

enum class LinkType : uint8_t { Goods = 1 };

// The parts of a link between its "[", "|" and "]" marks, empty parts dropped; a link has exactly six.
std::vector<std::string> SplitLinkParts(const std::string& markup);
// True for a text that is one whole link.
bool IsLinkMarkup(const std::string& text);

class ChatLinkParam : public IZavLinkParam {
 public:
  void InitParam(const std::string& strFormat, const std::any& parmValue) override;
  std::string GetText() override;
  void LinkOnClick() override;

  static void LinkItemDetialReq(uint64_t roleId, uint32_t itemGid);
  static std::string BuildLinkChatInfo(LinkType type, const std::string& desc, int64_t p1, int64_t p2, int64_t p3,
                                       int64_t p4);

  uint8_t m_linkType = 0;
  std::string m_desc;
  int64_t m_param1 = 0, m_param2 = 0, m_param3 = 0, m_param4 = 0;
  std::any m_exData;
};

class ChatLinkParamCreator : public IZavLinkParamCreator {
 public:
  std::shared_ptr<IZavLinkParam> CreateParam() override { return std::make_shared<ChatLinkParam>(); }
};

}  // namespace LumoGame
