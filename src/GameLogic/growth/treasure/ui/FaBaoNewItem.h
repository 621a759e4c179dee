#pragma once

// The square cell of one magic treasure, used wherever treasures are listed: icon with its effect, battle mark,
// stars, kind label, name, level, chip progress, red dot and a grey look for a treasure that is locked. The list
// that owns it calls its setters. Beside it, the small pieces the treasure windows share.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "GameLogic/framework/ui/UILoopListViewWidget.h"
#include "GameLogic/framework/ui/UIWindowWidget.h"
#include "GameProto/net/Treasure.h"

namespace engine::ui {
class Dropdown;
class Image;
class Slider;
class Text;
}  // namespace engine::ui

namespace LumoGame {

class UIEffectGo;

// The effect of a treasure's base row shown under a holder; the previous one goes when another is set.
class FaBaoEffectSlot {
 public:
  ~FaBaoEffectSlot() { Clear(); }
  void Set(uint32_t faBaoId, engine::Node& holder);
  void Clear();

 private:
  UIEffectGo* m_effectGo = nullptr;
};

class FaBaoNewItemStar : public UIWindowWidget {
 public:
  static constexpr const char* kName = "FaBaoNewItemStar";
  void SetGray(bool isGray);

 protected:
  void ScriptGenerator() override;

 private:
  engine::ui::Image* m_icon = nullptr;
};

class FaBaoNewItem : public UIWindowWidget {
 public:
  static constexpr const char* kName = "FaBaoNewItem";
  using Callback = std::function<void(uint32_t)>;

  void SetBattleActive(bool active);
  void SetEffectActive(bool active);
  void SetEffect(uint32_t faBaoId) { m_effect.Set(faBaoId, *m_goEffect); }
  void SetIconImage(const std::string& spriteName);
  void SetIconScale(float scale);
  void SetStarsActive(bool active);
  void SetStarsCount(int32_t count);
  void SetTypeActive(bool active);
  void SetType(int32_t kind);
  void SetName(const std::string& text);
  void SetLevel(uint32_t level);
  void SetProgressActive(bool active);
  void SetProgress(int32_t cur, int32_t max);
  void SetSuiPianIcon(uint32_t faBaoId);
  void SetLock(bool isLock);
  void SetRedPointActive(bool active);
  void SetCallback(Callback callback, uint32_t faBaoId);
  uint32_t FaBaoId() const { return m_faBaoId; }
  // Every look a list sets for an owned or placeholder entry: battle mark, effect, icon, stars, kind and name.
  void ShowEntry(const net::CSFaBaoNewEntry& entry);

 protected:
  void ScriptGenerator() override;
  void OnDestroy() override { m_effect.Clear(); }

 private:
  void OnClickBtn();

  Callback m_callback;
  uint32_t m_faBaoId = 0;
  std::vector<FaBaoNewItemStar*> m_stars;
  FaBaoEffectSlot m_effect;
  engine::ui::Image* m_imgBg = nullptr;
  engine::Node* m_goEffect = nullptr;
  engine::ui::Image* m_imgIcon = nullptr;
  engine::Node* m_goBattle = nullptr;
  engine::Node* m_goStars = nullptr;
  engine::Node* m_itemStar = nullptr;
  engine::ui::Image* m_imgType = nullptr;
  engine::ui::Text* m_textType = nullptr;
  engine::ui::Text* m_textName = nullptr;
  engine::Node* m_sliderProgress = nullptr;
  engine::ui::Image* m_imgProgress = nullptr;
  engine::ui::Image* m_imgFill = nullptr;
  engine::ui::Text* m_textProgress = nullptr;
  engine::ui::Image* m_imgSuiPian = nullptr;
  engine::ui::Text* m_textLevel = nullptr;
  engine::Node* m_goRedPoint = nullptr;
};

// A list cell that shows one treasure entry on its "FaBaoNewItem" child; a click opens the develop window.
class FaBaoNewEntryCell : public UILoopItemWidget {
 public:
  void Init(const net::CSFaBaoNewEntry& entry);
  virtual void RefreshView() = 0;
  FaBaoNewItem* Item() const { return m_item; }

 protected:
  void ScriptGenerator() override;
  void OnCellClick(uint32_t faBaoId);

  bool m_hasInfo = false;
  net::CSFaBaoNewEntry m_info;
  FaBaoNewItem* m_item = nullptr;
};

// A cell of the my-treasures rows: an owned treasure, with a red dot when it can level or star up.
class FaBaoGePageUIItem : public FaBaoNewEntryCell {
 public:
  static constexpr const char* kName = "FaBaoGePageUIItem";
  void RefreshView() override;
};

// One star of the develop window and the tips: a lit part over the unlit one.
class FaBaoNewDevelopStar : public UIWindowWidget {
 public:
  static constexpr const char* kName = "FaBaoNewDevelopStar";
  void SetActive(bool isActive);

 protected:
  void ScriptGenerator() override;

 private:
  engine::Node* m_goActive = nullptr;
};

// One skill or resonance line.
class FaBaoNewBattleAttrTextContent : public UIWindowWidget {
 public:
  static constexpr const char* kName = "FaBaoNewBattleAttrTextContent";
  void SetText(const std::string& text);

 protected:
  void ScriptGenerator() override;

 private:
  engine::ui::Text* m_text = nullptr;
};

namespace FaBaoNewText {
// The kind label of a treasure kind; empty for an unknown kind.
std::string KindName(int32_t kind);
// The star skill and resonance lines: a line per text found, else the "no effect" line.
std::vector<std::string> PropertyLines(uint32_t faBaoId, uint32_t star, const std::optional<std::string>& gongMing);
// "{0}/{1}" as held against needed, coloured by whether it is enough.
std::string HeldNeeded(uint32_t held, uint32_t needed);
// The kind filter at `path` of `owner` (its caption at "Label"), with the three options and All chosen.
engine::ui::Dropdown* MakeFilterDropdown(UIWindowBase& owner, const std::string& path);
// The option text of a filter value.
std::string FilterName(int32_t filterType);
// Offers the quick-buy window for an item that is short and has a quick-buy entry; true when it opened. The count
// offered is what the limit leaves (never below 0), or the limit itself when there is none.
bool OfferQuickBuy(uint32_t itemId, uint32_t held, uint32_t needed);
}  // namespace FaBaoNewText

}  // namespace LumoGame
