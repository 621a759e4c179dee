/*
 * Turns text ids, server results and numbers into display strings, all through one table keyed by
 * text id that loads when the manager is constructed. Plain lookups strip colour mark-up first and
 * then fill in arguments if their count fits the row. The number helpers compose their output from
 * further lookups, so the wording of digits and units comes from the table and a missing row shows
 * up as an "id:" string inside the result.
 */
#include "GameLogic/framework/config/TextConfigMgr.h"

#include <regex>

namespace LumoGame {

namespace {

constexpr int32_t kMoneyWan = static_cast<int32_t>(ResDef::TextDefine::ID_LABEL_COMM_MONEY_WAN);
// Digit words are addressed as kZero plus the digit, so the ids of the ten digits must stay
// consecutive.
constexpr int32_t kZero = static_cast<int32_t>(ResDef::TextDefine::ID_LABEL_ZERO);
constexpr int32_t kTen = static_cast<int32_t>(ResDef::TextDefine::ID_LABEL_TEN);
// An amount in ten-thousands with decimals.
constexpr int32_t kFightingWan = 20010130;

std::string Missing(int32_t id) { return "id:" + std::to_string(id); }

// The mark after an amount shown in whole ten-thousands that had more, rounded away: it never reads as less than it
// is, and a round amount reads as exactly that.
const char* MoreMark(uint64_t val) { return val % 10000 == 0 ? "" : "+"; }

// The amount in ten-thousands, exact, in its shortest decimal form: 123456 gives "12.3456", 120000 gives "12".
// Worked in whole numbers: a single-precision quotient rounds large amounts up (199,999,999 would show 20000).
std::string TenThousandsText(uint64_t val) {
  // The remainder is padded to four places before its trailing zeros go: 10050 leaves 50, which
  // becomes "0050", then "005", giving "1.005". Without the padding it would read "1.5".
  std::string text = std::to_string(val / 10000);
  if (const uint64_t rest = val % 10000; rest != 0) {
    std::string fraction = std::to_string(rest);
    fraction.insert(0, 4 - fraction.size(), '0');
    fraction.erase(fraction.find_last_not_of('0') + 1);
    text += "." + fraction;
  }
  return text;
}

}  // namespace

TextConfigMgr::TextConfigMgr() {
  // The key converter must be bound before the first access. The table marks itself loaded even
  // when unbound, so calling RawList first would leave it empty for good.
  m_allText.Init([](const ResDef::TextConfig& row) { return static_cast<int32_t>(row.ID); });
  m_allText.RawList();  // the table is read when the manager is made
}

TextConfigMgr& TextConfigMgr::Instance() {
  static TextConfigMgr instance;
  return instance;
}

const ResDef::TextConfig* TextConfigMgr::Find(int32_t id) { return m_allText.Find(id); }

std::string TextConfigMgr::RemoveColorMarkup(const std::string& text) {
  // Text without an opening tag skips the regex. The lazy group in the pattern ends each match at
  // the nearest closing tag, so two coloured spans in a line are unwrapped separately.
  if (text.find("<cid=") == std::string::npos) return text;
  static const std::regex kTextColorRegex("<cid=([0-9]*)>(.*?)</cid>");
  return std::regex_replace(text, kTextColorRegex, "$2");
}

std::string TextConfigMgr::GetText(int32_t id) {
  const auto* row = Find(id);
  return row ? RemoveColorMarkup(row->Content) : Missing(id);
}

std::string TextConfigMgr::GetText(int32_t id, const std::vector<lumo::FormatArg>& args) {
  const auto* row = Find(id);
  if (!row) return Missing(id);
  // Mark-up is removed before formatting, so any carried by an argument stays in the result.
  std::string text = RemoveColorMarkup(row->Content);
  if (static_cast<int32_t>(args.size()) != row->ArgNum) return text;
  return lumo::FormatList(text, args);
}

std::string TextConfigMgr::GetText(const net::ProtoResult& result) {
  if (result.Ret == 0) return {};
  const auto* row = Find(result.Ret);
  if (!row) return lumo::Format("Error msg not in textConf, id:{0}", result.Ret);
  const int32_t count = result.ParamCnt();
  // A count that differs from ArgNum returns the row unformatted, placeholders included.
  if (count != row->ArgNum || count == 0) return row->Content;
  std::vector<lumo::FormatArg> args(result.Params.begin(), result.Params.end());
  return lumo::FormatList(row->Content, args);
}

std::string TextConfigMgr::OneNumToChinese(int32_t singleNum) { return GetText(kZero + singleNum); }

// Zero yields nothing, so "20" becomes the words for two and ten with no trailing zero, while "25"
// recurses once to append five.
std::string TextConfigMgr::GetNumChinese(std::string_view str) {
  if (str.empty() || str[0] < '0' || str[0] > '9') return {};
  const int d = str[0] - '0';
  if (d == 0) return {};
  std::string w = GetText(kZero + d);
  if (str.size() == 2) return w + GetText(kTen) + GetNumChinese(str.substr(1));
  return w;
}

std::string TextConfigMgr::NumberToChinese(int32_t number) {
  if (number == 0) return GetText(kZero);
  std::string words = GetNumChinese(std::to_string(number));
  // For 12 the words are one, ten, two. Cutting by the byte length of the word for one works
  // because GetNumChinese starts with that same text.
  if (number >= 10 && number <= 19) {
    // Drop the word for one before the word for ten.
    return words.substr(GetText(kZero + 1).size());
  }
  return words;
}

std::string TextConfigMgr::NumToChineseLikeYear(int32_t num) {
  if (num <= 0) return {};
  std::string out;
  // Digit by digit with zeros kept: 2024 gives the words for two, zero, two, four.
  for (char c : std::to_string(num)) out += GetText(kZero + (c - '0'));
  return out;
}

std::string TextConfigMgr::GetThousandFormatStr(uint64_t val) {
  // 100000 itself is still printed in full; 123456 passes 12 to the text and gains a "+".
  if (val <= 100000) return std::to_string(val);
  return GetText(kMoneyWan, {val / 10000}) + MoreMark(val);
}

std::string TextConfigMgr::GetMillionFormatStr(uint64_t val) {
  if (val <= 1000000) return std::to_string(val);
  return GetText(kMoneyWan, {val / 10000}) + MoreMark(val);
}

std::string TextConfigMgr::GetThousandFormatStr(uint64_t val, uint64_t compareVal, int32_t decimals) {
  if (val <= compareVal) return std::to_string(val);
  std::string text = TenThousandsText(val);
  // Decimals are cut, not rounded, and padded when short: with two decimals 123456 gives "12.34",
  // with three 125000 gives "12.500". A whole amount has no point and gets no zeros.
  if (auto point = text.find('.'); decimals >= 1 && point != std::string::npos) {
    const size_t want = point + 1 + static_cast<size_t>(decimals);
    text = text.size() < want ? text + std::string(want - text.size(), '0') : text.substr(0, want);
  }
  return GetText(kFightingWan, {text});
}

}  // namespace LumoGame
