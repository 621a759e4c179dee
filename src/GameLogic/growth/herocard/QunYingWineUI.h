#pragma once

// The hero cards' draw page: the tavern (the normal draw) and the hall of legends (the high draw), each a single
// draw and a multi draw, paid by a free draw, then by tokens, then by currency; the chips and tokens held.

#include <cstdint>
#include <optional>

#include "GameLogic/framework/ui/ChildPageBase.h"
#include "GameProto/net/HeroCard.h"

namespace engine::ui {
class Image;
class Text;
class Toggle;
}  // namespace engine::ui

namespace ResDef {
struct TakeCardConfig;
}

namespace LumoGame {

class QunYingWineUI : public ChildPageBase {
 public:
  static constexpr const char* kName = "QunYingWineUI";
  static constexpr uint32_t kNormalToken = 200029;
  static constexpr uint32_t kHighToken = 200030;

  // One draw type's widgets: the tavern's (_Normal) or the hall's (_High).
  struct DrawSide {
    engine::ui::Text* m_textTip = nullptr;
    engine::ui::Text* m_textDrinkTipFive = nullptr;
    engine::ui::Image* m_imgQuanOne = nullptr;
    engine::ui::Text* m_textQuanOne = nullptr;
    engine::ui::Image* m_imgCostIconOne = nullptr;
    engine::ui::Text* m_textCostNumOne = nullptr;
    engine::Node* m_textFree = nullptr;
    engine::Node* m_itemRedPoint = nullptr;
    engine::ui::Image* m_imgQuanFive = nullptr;
    engine::ui::Text* m_textQuanFive = nullptr;
    engine::ui::Image* m_imgCostIconFive = nullptr;
    engine::ui::Text* m_textCostNumFive = nullptr;
    engine::Node* m_itemRedPointFive = nullptr;
    std::optional<net::CSTakeCardBaseData> state;
    uint32_t tokens = 0;
    bool useTokens = false;
    int32_t costType = 0;
    int32_t oneCost = 0;
    int32_t fiveCost = 0;
  };

  void Refrsh();
  void UpdateTakeCardData(const net::CSTakeCardDataRes& res);
  void UpdateTakeCardDataByType(const net::CSTakeCardBaseData& data);
  void OnClickDrinkOne_NormalBtn() { DrawOne(m_normal, 1); }
  void OnClickDrinkFive_NormalBtn() { DrawMany(m_normal, 1); }
  void OnClickDrinkOne_HighBtn() { DrawOne(m_high, 2); }
  void OnClickDrinkFive_HighBtn() { DrawMany(m_high, 2); }
  const DrawSide& Normal() const { return m_normal; }
  const DrawSide& High() const { return m_high; }

 protected:
  void ScriptGenerator() override;
  void BindMemberProperty() override;
  void RegisterEvent() override;
  void OnCreate() override;

 private:
  void BindSide(DrawSide& side, const std::string& suffix, const std::string& redOne, const std::string& redFive);
  void SetInfo();
  void SetSide(DrawSide& side, uint8_t type);
  void DrawOne(DrawSide& side, uint8_t type);
  void DrawMany(DrawSide& side, uint8_t type);
  void Store(const net::CSTakeCardBaseData& data);
  void OnToggleJumpAnimChange(bool on);
  void OnClickHelpBtn();
  void OnClickBuyXiakeLingBtn();

  DrawSide m_normal;
  DrawSide m_high;
  engine::ui::Toggle* m_toggleJumpAnim = nullptr;
  engine::ui::Text* m_textbuyXiakeling = nullptr;
  engine::ui::Text* m_textCurSuipian = nullptr;
  engine::ui::Text* m_textCurXiake = nullptr;
  engine::ui::Text* m_textCurYingxiong = nullptr;
};

}  // namespace LumoGame
