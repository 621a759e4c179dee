#include "Engine/text/Unicode.h"

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/uscript.h>
#include <unicode/uspoof.h>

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

std::string Normalized(const icu::Normalizer2* (*instance)(UErrorCode&), std::string_view text, const char* what) {
  if (!lumo::utf8::IsValid(text)) return std::string(text);
  UErrorCode status = U_ZERO_ERROR;
  const icu::Normalizer2* normalizer = instance(status);
  Require(status, what);
  const icu::UnicodeString form =
      normalizer->normalize(icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), text.size())), status);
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
  const icu::UnicodeString source = icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), text.size()));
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

}  // namespace engine::unicode
