#pragma once

// The role page's "More" list: one line per growth feature that has no button of its own. A feature joins the
// list with one line in the entry table of RoleMoreUI.cpp: its label and the event that opens it.

#include <functional>
#include <span>
#include <vector>

#include "GameLogic/framework/ui/UIEventItem.h"
#include "GameLogic/framework/ui/UIWindow.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui
namespace ResDef {
enum class TextDefine : int32_t;
}

namespace LumoGame {

class RoleMoreUI : public UIWindow {
 public:
  static constexpr const char* kName = "RoleMoreUI";

  struct Entry {
    ResDef::TextDefine name;
    const char* icon;  // the line's own sprite
    void (*open)();
    // Null for a line always shown; otherwise the line shows while this answers true.
    bool (*shown)() = nullptr;
  };

  // One line of the list.
  class MoreItem : public UIEventItem<MoreItem> {
   public:
    void Init(const Entry& entry);
    const Entry* GetEntry() const { return m_entry; }

   protected:
    void ScriptGenerator() override;

   private:
    const Entry* m_entry = nullptr;
    engine::ui::Text* m_textName = nullptr;
    engine::ui::Image* m_imgIcon = nullptr;
  };

  ModalType GetModalType() const override { return ModalType::NormalHaveClose; }

  static std::span<const Entry> Entries();
  // Opens the list; the role page's "More" button calls it.
  static void Show();
  const std::vector<MoreItem*>& Items() const { return m_items; }

 protected:
  void ScriptGenerator() override;
  void OnCreate() override;

 private:
  void OnClickItem(MoreItem& item);

  std::vector<MoreItem*> m_items;
  engine::Node* m_tfList = nullptr;
  engine::Node* m_itemMore = nullptr;
};

}  // namespace LumoGame
