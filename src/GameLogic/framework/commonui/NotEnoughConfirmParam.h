#pragma once

// The request of the price confirmation: a title, a body, the price on the confirm button and an optional
// widget that the caller puts into the body.

#include <functional>
#include <optional>
#include <string>

#include "GameProto/res/Currency.h"

namespace engine {
class Transform;
}

namespace LumoGame {

class NotEnoughConfirmUI;

class NotEnoughConfirmParam {
 public:
  std::string m_title;
  std::string m_content;
  std::function<void()> m_cancelCallback;
  std::function<void()> m_confirmCallback;
  int32_t m_titleId = 0;
  int32_t m_contenId = 0;
  int32_t m_cost = 0;
  ResDef::CurrencyType m_currencyType{};
  std::optional<std::string> BtnText;
  std::function<void(NotEnoughConfirmUI&, engine::Transform&)> CreateExtraAction;
  bool CloseWhenClickConfirm = true;
  bool NeedCommonEffect = true;
};

}  // namespace LumoGame
