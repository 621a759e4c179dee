#include "Engine/text/Unicode.h"

#include <unicode/brkiter.h>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/uscript.h>
#include <unicode/uspoof.h>
#include <unicode/utext.h>

#include <memory>
#include <stdexcept>

#include "Support/Utf8.h"

namespace engine::unicode {

namespace {

// The library's own data is part of it: a form it cannot give is a broken installation, not bad input.
void Require(UErrorCode status, const char* what) {
  if (U_FAILURE(status))
    throw std::runtime_error(std::string("the Unicode library cannot give ") + what + ": " + u_errorName(status));
}

icu::UnicodeString FromUtf8(std::string_view text) {
  return icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
}

std::string Normalized(const icu::Normalizer2* (*instance)(UErrorCode&), std::string_view text, const char* what) {
  if (!lumo::utf8::IsValid(text)) return std::string(text);
  UErrorCode status = U_ZERO_ERROR;
  const icu::Normalizer2* normalizer = instance(status);
  Require(status, what);
  const icu::UnicodeString form = normalizer->normalize(FromUtf8(text), status);
  Require(status, what);
  std::string out;
  form.toUTF8String(out);
  return out;
}

struct SpoofCheckerClose {
  void operator()(USpoofChecker* checker) const { uspoof_close(checker); }
};

// One checker for the process: once opened, it gives skeletons on any thread.
const USpoofChecker& Checker() {
  static const std::unique_ptr<USpoofChecker, SpoofCheckerClose> checker = [] {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<USpoofChecker, SpoofCheckerClose> opened(uspoof_open(&status));
    Require(status, "confusable skeletons");
    return opened;
  }();
  return *checker;
}

// The general categories of what is not drawn as a character: controls, format characters, surrogates, private
// use, unassigned code points (the noncharacters among them), and the line and paragraph separators.
constexpr uint32_t kNotDrawnCategories =
    U_GC_CC_MASK | U_GC_CF_MASK | U_GC_CS_MASK | U_GC_CO_MASK | U_GC_CN_MASK | U_GC_ZL_MASK | U_GC_ZP_MASK;

// The selectors that ask for an emoji's text or emoji presentation (VS15 and VS16).
constexpr char32_t kTextPresentation = 0xFE0E;
constexpr char32_t kEmojiPresentation = 0xFE0F;

struct UTextClose {
  void operator()(UText* text) const { utext_close(text); }
};

// A break iterator is not to be shared between threads; each thread that asks keeps its own.
icu::BreakIterator& GraphemeBreaks() {
  thread_local const std::unique_ptr<icu::BreakIterator> breaks = [] {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> made(
        icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
    Require(status, "grapheme clusters");
    return made;
  }();
  return *breaks;
}

bool IsEmojiWithPresentation(const icu::UnicodeString& text) {
  if (text.countChar32() != 2) return false;
  const UChar32 selector = text.char32At(text.moveIndex32(0, 1));
  return u_hasBinaryProperty(text.char32At(0), UCHAR_EMOJI) &&
         (selector == static_cast<UChar32>(kTextPresentation) || selector == static_cast<UChar32>(kEmojiPresentation));
}

}  // namespace

std::string Composed(std::string_view text) {
  return Normalized(&icu::Normalizer2::getNFCInstance, text, "the composed form");
}

std::string Compatible(std::string_view text) {
  return Normalized(&icu::Normalizer2::getNFKCInstance, text, "the compatibility form");
}

std::string Folded(std::string_view text) {
  return Normalized(&icu::Normalizer2::getNFKCCasefoldInstance, text, "the case-folded form");
}

std::string Skeleton(std::string_view text) {
  if (!lumo::utf8::IsValid(text)) return std::string(text);
  const icu::UnicodeString source = FromUtf8(text);
  icu::UnicodeString skeleton;
  UErrorCode status = U_ZERO_ERROR;
  // The type argument is no longer read: every skeleton is the one of the standard's single table.
  uspoof_getSkeletonUnicodeString(&Checker(), 0, source, skeleton, &status);
  Require(status, "confusable skeletons");
  std::string out;
  skeleton.toUTF8String(out);
  return out;
}

bool IsPunctuation(char32_t c) { return u_ispunct(static_cast<UChar32>(c)) != 0; }

bool IsOfAnUnspacedScript(char32_t c) {
  UErrorCode status = U_ZERO_ERROR;
  const UScriptCode script = uscript_getScript(static_cast<UChar32>(c), &status);
  return U_SUCCESS(status) && (script == USCRIPT_HAN || script == USCRIPT_HIRAGANA || script == USCRIPT_KATAKANA);
}

std::string ScriptCode(char32_t c) {
  UErrorCode status = U_ZERO_ERROR;
  const UScriptCode script = uscript_getScript(static_cast<UChar32>(c), &status);
  const char* code = U_SUCCESS(status) ? uscript_getShortName(script) : nullptr;
  return code != nullptr ? code : "Zzzz";
}

bool TakesItsScriptFromItsRun(char32_t c) {
  UErrorCode status = U_ZERO_ERROR;
  const UScriptCode script = uscript_getScript(static_cast<UChar32>(c), &status);
  return U_FAILURE(status) || script == USCRIPT_COMMON || script == USCRIPT_INHERITED;
}

bool IsRightToLeft(char32_t c) {
  const UCharDirection direction = u_charDirection(static_cast<UChar32>(c));
  return direction == U_RIGHT_TO_LEFT || direction == U_RIGHT_TO_LEFT_ARABIC;
}

bool IsWhiteSpace(char32_t c) { return u_isUWhiteSpace(static_cast<UChar32>(c)) != 0; }

bool IsCombiningMark(char32_t c) { return (U_GET_GC_MASK(static_cast<UChar32>(c)) & U_GC_M_MASK) != 0; }

bool IsDrawnAsItself(char32_t c) {
  const auto code = static_cast<UChar32>(c);
  return (U_GET_GC_MASK(code) & kNotDrawnCategories) == 0 &&
         !u_hasBinaryProperty(code, UCHAR_NONCHARACTER_CODE_POINT) && !IsIgnoredByDefault(c) &&
         ublock_getCode(code) != UBLOCK_SPECIALS;
}

bool IsIgnoredByDefault(char32_t c) {
  return u_hasBinaryProperty(static_cast<UChar32>(c), UCHAR_DEFAULT_IGNORABLE_CODE_POINT) != 0;
}

bool BreaksAround(char32_t c) {
  switch (u_getIntPropertyValue(static_cast<UChar32>(c), UCHAR_LINE_BREAK)) {
    case U_LB_IDEOGRAPHIC:
    case U_LB_E_BASE:
    case U_LB_H2:
    case U_LB_H3:
      return true;
    default:
      return false;
  }
}

std::vector<std::string_view> Graphemes(std::string_view text) {
  if (text.empty()) return {};
  if (!lumo::utf8::IsValid(text)) return {text};
  UErrorCode status = U_ZERO_ERROR;
  // Over UTF-8 the boundaries are byte offsets into the text.
  const std::unique_ptr<UText, UTextClose> source(
      utext_openUTF8(nullptr, text.data(), static_cast<int64_t>(text.size()), &status));
  Require(status, "grapheme clusters");
  icu::BreakIterator& breaks = GraphemeBreaks();
  breaks.setText(source.get(), status);
  Require(status, "grapheme clusters");
  std::vector<std::string_view> graphemes;
  for (int32_t begin = breaks.first(), end = breaks.next(); end != icu::BreakIterator::DONE;
       begin = end, end = breaks.next()) {
    graphemes.push_back(text.substr(static_cast<size_t>(begin), static_cast<size_t>(end - begin)));
  }
  // The iterator keeps only a shallow copy of the text, which ends here.
  breaks.setText(icu::UnicodeString());
  return graphemes;
}

bool IsEmoji(std::string_view text) {
  if (text.empty() || !lumo::utf8::IsValid(text)) return false;
  const icu::UnicodeString source = FromUtf8(text);
  return u_stringHasBinaryProperty(source.getBuffer(), source.length(), UCHAR_RGI_EMOJI) != 0 ||
         IsEmojiWithPresentation(source);
}

}  // namespace engine::unicode
