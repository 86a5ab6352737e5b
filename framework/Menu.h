#pragma once
// Menus: a tree of MenuItems under a MenuBar. A window shows the tree of its menu bar; choosing an entry
// runs, in this order of preference, the window's handler bound to the entry's name, the quit action of a
// QuitMenuItem, or the standard text editing of the entries named EditUndo, EditCut, EditCopy, EditPaste,
// EditClear and EditSelectAll on the focused text area.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace fw {

class MenuItem {
  public:
    MenuItem() = default;
    virtual ~MenuItem() = default;
    MenuItem(const MenuItem&) = delete;
    MenuItem& operator=(const MenuItem&) = delete;
    /// Kept for the call form of menu construction; does nothing.
    virtual void Constructor() {}

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    /// "&" marks the access key; "-" makes a separator.
    const std::string& Text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    /// Such as "Ctrl+S"; empty for none.
    const std::string& KeyboardShortcut() const { return shortcut_; }
    void SetKeyboardShortcut(std::string shortcut) { shortcut_ = std::move(shortcut); }
    bool AutoEnable() const { return autoEnable_; }
    void SetAutoEnable(bool v) { autoEnable_ = v; }
    bool Visible() const { return visible_; }
    void SetVisible(bool v) { visible_ = v; }
    bool IsSeparator() const { return text_ == "-"; }
    virtual bool IsQuit() const { return false; }

    void Append(std::shared_ptr<MenuItem> item);
    int Count() const { return static_cast<int>(children_.size()); }
    MenuItem& Item(int index) const;  ///< throws OutOfBoundsException
    /// The direct child of that name, or nullptr.
    MenuItem* Child(std::string_view name) const;
    /// The item of that name anywhere below this one, or nullptr.
    MenuItem* _Lookup(std::string_view name) const;

  private:
    std::string name_, text_, shortcut_;
    bool autoEnable_ = true, visible_ = true;
    std::vector<std::shared_ptr<MenuItem>> children_;
};

/// The entry that quits the application.
class QuitMenuItem : public MenuItem {
  public:
    bool IsQuit() const override { return true; }
};

class MenuBar : public MenuItem {};

}  // namespace fw
