/*
 * Turns link markup into fields and back, and acts on a tap. InitParam has to run first, since
 * GetText and LinkOnClick read the fields it fills and do nothing for a type other than Goods. A
 * tap rebuilds the owner's role id from two of the numbers, requests the item and shows the reply
 * in a tip window.
 */
#include "GameLogic/social/chat/ChatLinkParam.h"

#include <charconv>
#include <regex>

#include "GameLogic/framework/player/GoodsInfo.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/growth/equipment/EquipPropertyTipsUI.h"
#include "GameLogic/social/chat/ChatLinkNetMgr.h"
#include "Support/Format.h"

namespace LumoGame {

namespace {

// Accepts a text only if all of it is a number that fits T: "12a" and an empty text give nothing,
// and so does "256" for uint8_t.
template <class T>
std::optional<T> ParseNumber(const std::string& text) {
  T value{};
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

// The three marks are treated alike and empty parts vanish: "[1|Sword|7|3|0|42]" gives 1, Sword,
// 7, 3, 0 and 42, while an empty display text leaves five parts, which callers reject by count.
std::vector<std::string> SplitLinkParts(const std::string& markup) {
  std::vector<std::string> parts;
  std::string current;
  for (char c : markup) {
    if (c == '[' || c == '|' || c == ']') {
      if (!current.empty()) parts.push_back(std::move(current));
      current.clear();
    } else {
      current += c;
    }
  }
  if (!current.empty()) parts.push_back(std::move(current));
  return parts;
}

bool IsLinkMarkup(const std::string& text) {
  // Static, so the pattern is compiled once, at the first call.
  static const std::regex kLink(R"(^\[\d+\|.+\|\d+\|\d+\|\d+\|\d+]$)");
  return std::regex_match(text, kLink);
}

// A link whose type or numbers do not read keeps its empty fields, so it shows nothing and does nothing.
void ChatLinkParam::InitParam(const std::string& strFormat, const std::any& parmValue) {
  m_exData = parmValue;
  std::vector<std::string> parts = SplitLinkParts(strFormat);
  if (parts.size() != 6) return;
  // All five numbers are read before any field is assigned, so a bad one cannot leave the link
  // half filled.
  auto type = ParseNumber<uint8_t>(parts[0]);
  auto p1 = ParseNumber<int64_t>(parts[2]);
  auto p2 = ParseNumber<int64_t>(parts[3]);
  auto p3 = ParseNumber<int64_t>(parts[4]);
  auto p4 = ParseNumber<int64_t>(parts[5]);
  if (!type || !p1 || !p2 || !p3 || !p4) return;
  m_linkType = *type;
  m_desc = parts[1];
  m_param1 = *p1;
  m_param2 = *p2;
  m_param3 = *p3;
  m_param4 = *p4;
}

std::string ChatLinkParam::GetText() {
  if (m_linkType != static_cast<uint8_t>(LinkType::Goods)) return {};
  std::string text = lumo::Format("[{0}]", m_desc);
  // The second number selects the colour, and values below 2 keep the text's own. For Sword with
  // 3, "[Sword]" is coloured with 3.
  if (m_param2 >= 2) text = UICommonCfg::GetColorDesc(text, static_cast<int32_t>(m_param2));
  return text;
}

void ChatLinkParam::LinkOnClick() {
  if (m_linkType != static_cast<uint8_t>(LinkType::Goods)) return;
  // The role id travels as two halves, high in the third number and low in the fourth: 1 and 5
  // give 4294967301. Cutting the low half to 32 bits keeps a negative value from spilling into the
  // high half.
  const uint64_t roleId = (static_cast<uint64_t>(m_param3) << 32) | static_cast<uint32_t>(m_param4);
  LinkItemDetialReq(roleId, static_cast<uint32_t>(m_param1));
}

void ChatLinkParam::LinkItemDetialReq(uint64_t roleId, uint32_t itemGid) {
  auto& mgr = ChatLinkNetMgr::Instance();
  mgr.ItemDetailReq(roleId, itemGid,
                    {&mgr, [](const net::CSItemDetailRes& res) {
                       // Shared ownership keeps the item alive until the window has opened, which
                       // happens after this reply handler returns.
                       auto info = std::make_shared<GoodsInfo>();
                       info->UpdateData(res.ItemDetail);
                       UISys::Mgr().ShowWindowAsync<EquipPropertyTipsUI>([info](EquipPropertyTipsUI* tips) {
                         if (tips != nullptr) tips->Init(info, false, false);
                       });
                     }});
}

// The display text must be non-empty and free of "[", "|" and "]", or the result no longer splits
// into the six parts that InitParam requires.
std::string ChatLinkParam::BuildLinkChatInfo(LinkType type, const std::string& desc, int64_t p1, int64_t p2, int64_t p3,
                                             int64_t p4) {
  return lumo::Format("[{0}|{1}|{2}|{3}|{4}|{5}]", static_cast<int32_t>(type), desc, p1, p2, p3, p4);
}

}  // namespace LumoGame
