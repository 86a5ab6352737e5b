#pragma once
// Windows. A window class derives from Window and overrides the hooks; Constructor() runs them:
// Layout, CreateControls, AddMenuHandlers, then Event_Open. Sizes and positions are whole points; Width and
// Height are the content area's (below the menu bar).
// Implicit instances: one window per class, held by the layer's registry under the class's name;
// NewImplicitWindow registers the window before its hooks run, so during Event_Open the class's implicit
// instance is already that window.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/Controls.h"
#include "framework/Menu.h"
#include "framework/PropertyList.h"
#include "framework/Types.h"

class QMainWindow;
class QMenu;
class QWidget;

namespace fw {

class Window : public PropertyTarget {
  public:
    explicit Window(std::string className);
    ~Window() override;
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    const std::string& ClassName() const { return className_; }
    QMainWindow* Widget() const;

    /// Runs Layout, CreateControls, AddMenuHandlers and Event_Open, in this order.
    void Constructor();

    // Hooks and events a window class overrides.
    virtual void Layout() {}
    virtual void CreateControls() {}
    virtual void AddMenuHandlers() {}
    virtual void Event_Open() {}
    /// The user closed the window (close box); the window is hidden afterwards and kept.
    virtual void Event_Close() {}

    int Width() const;
    int Height() const;
    void SetWidth(int v);
    void SetHeight(int v);
    int MinWidth() const;
    int MinHeight() const;
    void SetMinWidth(int v);
    void SetMinHeight(int v);
    int MaxWidth() const;
    int MaxHeight() const;
    void SetMaxWidth(int v);
    void SetMaxHeight(int v);
    /// Position of the window's frame on the screen.
    int Left() const;
    int Top() const;
    void SetLeft(int v);
    void SetTop(int v);
    std::string Title() const;
    void SetTitle(std::string_view title);
    Color BackColor() const;
    void SetBackColor(Color c);

    /// Shows the window without making it modal.
    void Show();
    /// Hides the window; the object, its size, position and controls are kept.
    void Hide();
    bool Visible() const;
    /// Closes the window as its close box does: Event_Close runs, then the window is hidden.
    void Close();

    fw::MenuBar* MenuBar() const { return menuBar_.get(); }
    void SetMenuBar(std::shared_ptr<fw::MenuBar> bar);
    /// Binds a menu entry, by name, to a handler of this window; it runs when the entry is chosen.
    void _AddMenuHandler(std::string itemName, std::function<bool()> handler);
    /// Chooses a menu entry as the user does (handler, quit or text editing); false when nothing handled it.
    bool ChooseMenuItem(std::string_view itemName);

    /// Registers a control under its name; it is placed from its design properties once applied.
    Control& _AddControl(std::string name, std::unique_ptr<Control> control);
    /// The control of that name, or nullptr.
    Control* _ControlByName(std::string_view name) const;
    /// The control of that name as its class; NilObjectException when missing or of another class.
    template <class C>
    const C& ControlAs(std::string_view name) const {
        auto* c = dynamic_cast<const C*>(_ControlByName(name));
        if (!c) ThrowMissingControl(name);
        return *c;
    }
    template <class C>
    C& ControlAs(std::string_view name) {
        return const_cast<C&>(std::as_const(*this).ControlAs<C>(name));
    }
    const std::vector<Control*>& Controls() const { return order_; }

    const PropertySchema& Schema() const override;
    void ApplyProperty(const Property& property) override;

    /// Re-applies anchoring for the current content size (the layer calls it on every resize).
    void Relayout();
    /// A design property the layer accepts without a visible effect, as it was applied; nullptr if never.
    const PropertyValue* KeptProperty(std::string_view name) const;

  private:
    [[noreturn]] static void ThrowMissingControl(std::string_view name);
    /// Gives the content area this size, the frame around it following.
    void Resize(int width, int height);
    /// Orders keyboard focus by page, then TabIndex.
    void ApplyTabOrder();
    void AddMenuEntries(QMenu& menu, const MenuItem& parent);
    void AddMenuAction(QWidget& menu, const MenuItem& item);
    struct Impl;
    std::unique_ptr<Impl> impl_;
    std::string className_;
    std::shared_ptr<fw::MenuBar> menuBar_;
    std::map<std::string, std::unique_ptr<Control>, std::less<>> controls_;
    std::vector<Control*> order_;
    std::map<std::string, std::function<bool()>, std::less<>> menuHandlers_;
};

/// The implicit instance registered under a class name, or nullptr.
Window* _GetImplicitWindow(std::string_view className);

/// Creates a window of class W, registers it as its class's implicit instance and runs its Constructor.
/// W must have a static `kClassName`.
void RegisterImplicitWindow(std::unique_ptr<Window> window);
template <class W>
W& NewImplicitWindow() {
    auto owned = std::make_unique<W>();
    W& window = *owned;
    RegisterImplicitWindow(std::move(owned));
    window.Constructor();
    return window;
}

/// The implicit instance of window class W: created, built and opened on the first call.
/// NilObjectException when a window of another class holds W's class name.
template <class W>
W& ImplicitInstanceOf() {
    if (Window* existing = _GetImplicitWindow(W::kClassName)) {
        if (auto* window = dynamic_cast<W*>(existing)) return *window;
        throw NilObjectException(std::string("the implicit window of ") + W::kClassName +
                                 " is of another class");
    }
    return NewImplicitWindow<W>();
}

/// Destroys every implicit window (for tests, and at the end of the run).
void DestroyImplicitWindows();

}  // namespace fw
