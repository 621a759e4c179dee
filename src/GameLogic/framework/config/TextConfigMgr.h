#pragma once

// Display text by text id, with argument formatting, response error texts and numbers in words.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "GameLogic/framework/tables/Text.h"
#include "GameProto/net/Common.h"
#include "GameProto/res/TextDefine.h"
#include "Support/Format.h"

namespace LumoGame {

class TextConfigMgr {
 public:
  TextConfigMgr();
  static TextConfigMgr& Instance();

  // The text without its colour mark-up; "id:" and the id when the table has no such text.
  std::string GetText(int32_t id);
  std::string GetText(ResDef::TextDefine id) { return GetText(static_cast<int32_t>(id)); }
  // Formatted only when the number of arguments is the text's ArgNum; otherwise placeholders and all.
  std::string GetText(int32_t id, const std::vector<lumo::FormatArg>& args);
  std::string GetText(ResDef::TextDefine id, const std::vector<lumo::FormatArg>& args) {
    return GetText(static_cast<int32_t>(id), args);
  }
  // The error text of a response; empty for success. Colour mark-up stays in this form.
  std::string GetText(const net::ProtoResult& result);

  std::string NumberToChinese(int32_t number);
  std::string GetNumChinese(std::string_view str);
  std::string NumToChineseLikeYear(int32_t num);
  std::string OneNumToChinese(int32_t singleNum);
  std::string GetThousandFormatStr(uint64_t val);
  std::string GetMillionFormatStr(uint64_t val);
  std::string GetThousandFormatStr(uint64_t val, uint64_t compareVal, int32_t decimals);

  static std::string RemoveColorMarkup(const std::string& text);

 private:
  // Out of line, like every use of the dictionary, so that the files that include this header do not
  // instantiate it.
  const ResDef::TextConfig* Find(int32_t id);

  ResDictionary<int32_t, ResDef::TextConfig> m_allText;
};

// The short forms of text lookup.
class G {
 public:
  static std::string R(std::string_view source) { return std::string(source); }
  template <class A0, class... A>
  static std::string R(std::string_view source, A0&& a0, A&&... args) {
    return lumo::Format(source, std::forward<A0>(a0), std::forward<A>(args)...);
  }
  static std::string R(ResDef::TextDefine source) { return TextConfigMgr::Instance().GetText(source); }
  template <class A0, class... A>
  static std::string R(ResDef::TextDefine source, A0&& a0, A&&... args) {
    return TextConfigMgr::Instance().GetText(
        source, {lumo::FormatArg(std::forward<A0>(a0)), lumo::FormatArg(std::forward<A>(args))...});
  }
};

}  // namespace LumoGame
