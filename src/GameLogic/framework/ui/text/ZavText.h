#pragma once

// The text component that every window uses, and the link label of rich texts.
//
// A `ZavText` with a `TextId` fills itself from the binding table when it is enabled, until code assigns a
// text: from then on the binding never overwrites what code set.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "Engine/ui/EventSystem.h"
#include "Engine/ui/Text.h"

namespace LumoGame {

class IZavLinkParam;

enum class EGameTextType : int32_t { None = 0, UiText = 1, CodeText = 2 };

class ZavText : public engine::ui::Text {
 public:
  int32_t TextId = 0;
  EGameTextType GameTextType = EGameTextType::None;

  const std::string& text() const { return GetText(); }
  // Counts as an assignment even when nothing changes, so that the binding no longer applies.
  void SetText(std::string value);
  bool TextAssigned() const { return m_assTextValue; }
  void SetActive(bool value);
  void BindText();

  static void LoadConfig();
  static void ForceLoadTextContains();
  static void LoadTextContains();
  static const std::map<std::string, int32_t, std::less<>>& GetAllTextData();
  static size_t GetTextContainsCnt() { return m_textContains.size(); }
  static bool TryGetDefineId(std::string_view str, int32_t& id);
  // Forgets both tables, for tests and for a content reload.
  static void ResetTables();

 protected:
  void OnEnable() override;

 private:
  bool m_assTextValue = false;
  static inline std::map<int32_t, std::string> m_dicText;
  static inline bool m_dicTextLoaded = false;
  static inline std::map<std::string, int32_t, std::less<>> m_textContains;
  static inline bool m_textContainsLoaded = false;
};

// A `ZavText` that hands its clicks to a link parameter.
class ZavLinkText : public ZavText, public engine::ui::IPointerDownHandler, public engine::ui::IPointerClickHandler {
 public:
  void SetLinkInfo(std::string linkText, std::shared_ptr<IZavLinkParam> linkParam);
  const std::shared_ptr<IZavLinkParam>& Param() const { return m_param; }
  // Makes the label a press target, so that the click comes here.
  void OnPointerDown(engine::ui::PointerEventData&) override {}
  void OnPointerClick(engine::ui::PointerEventData&) override;

 private:
  std::shared_ptr<IZavLinkParam> m_param;
};

}  // namespace LumoGame
