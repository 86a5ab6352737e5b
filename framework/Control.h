#pragma once
// Control, the base of every control: position and anchoring in its window, visibility on the pages of a
// tab panel, font, tooltip and the design properties every control has.
// Positions are in window coordinates (points, top-left of the window's content area); the layer keeps
// each control's design rectangle with the window size it belongs to, and re-applies anchoring on every
// resize of its window.
// Handlers are attached after the design properties are applied, so applying a design list runs none.

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "framework/PropertyList.h"

class QWidget;

namespace fw {

class Window;

/// RectControl: what every control has.
class Control : public PropertyTarget {
  public:
    ~Control() override;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    const std::string& ClassName() const { return className_; }
    const std::string& Name() const { return name_; }
    QWidget* Widget() const { return widget_; }
    fw::Window* Window() const { return window_; }

    /// The control's rectangle in window coordinates, as it stands now: the design rectangle moved and
    /// stretched by the anchoring for the window's current size. Assigning a part makes the current
    /// rectangle, with that part changed, the new design rectangle for the current window size.
    int Left() const;
    int Top() const;
    int Width() const;
    int Height() const;
    void SetLeft(int v);
    void SetTop(int v);
    void SetWidth(int v);
    void SetHeight(int v);
    bool LockLeft() const { return lockLeft_; }
    bool LockTop() const { return lockTop_; }
    bool LockRight() const { return lockRight_; }
    bool LockBottom() const { return lockBottom_; }
    void SetLockLeft(bool v) { lockLeft_ = v; }
    void SetLockTop(bool v) { lockTop_ = v; }
    void SetLockRight(bool v) { lockRight_ = v; }
    void SetLockBottom(bool v) { lockBottom_ = v; }

    bool Visible() const { return visible_; }
    void SetVisible(bool v);
    bool Enabled() const;
    void SetEnabled(bool v);
    std::string HelpTag() const;  ///< tooltip
    void SetHelpTag(std::string_view text);
    int TabIndex() const { return tabIndex_; }
    void SetTabIndex(int v) { tabIndex_ = v; }
    bool TabStop() const { return tabStop_; }
    void SetTabStop(bool v);
    /// Page of the parent tab panel the control stands on, page + 1; 0 for a control on the window itself.
    int TabPanelIndex() const { return tabPanelIndex_; }
    const std::string& InitialParent() const { return initialParent_; }

    /// Font of the controls that show text; "System" means the desktop's default font.
    std::string TextFont() const;
    void SetTextFont(std::string_view family);
    double TextSize() const;
    void SetTextSize(double points);
    bool Bold() const;
    void SetBold(bool v);
    bool Italic() const;
    void SetItalic(bool v);
    bool Underline() const;
    void SetUnderline(bool v);

    /// Asks for a repaint; the Paint event follows from the event loop. The argument is always True here.
    void Refresh(bool eraseBackground = true);

    const PropertySchema& Schema() const override;
    void ApplyProperty(const Property& property) override;

    /// Called by the window: the control joins it under its name.
    void Attach(fw::Window& window, std::string name, QWidget* parent);
    /// Places the widget from the design rectangle and anchoring for the window's content size, given the
    /// content size the design rectangle belongs to.
    void ApplyAnchoring(int designWindowWidth, int designWindowHeight, int windowWidth, int windowHeight);
    /// Shows or hides the widget for the tab panel's page (and the control's own Visible).
    void SetPageShown(bool shown);
    /// The window content size the design rectangle belongs to (-1 before the control joins a window).
    int DesignWindowWidth() const { return designWindowWidth_; }
    int DesignWindowHeight() const { return designWindowHeight_; }
    /// A design property the layer accepts without a visible effect, as it was applied; nullptr if never.
    const PropertyValue* KeptProperty(std::string_view name) const;

  protected:
    Control(std::string className, QWidget* widget);

    /// Applies the properties every control with text has (TextFont, TextSize, Bold, ...); false for others.
    bool ApplyFontProperty(const Property& property);
    /// Keeps a property that has no visible effect here.
    void KeepProperty(const Property& property);

  private:
    struct Rect {
        int left, top, width, height;
    };
    Rect AnchoredRect(int designWindowWidth, int designWindowHeight, int windowWidth, int windowHeight) const;
    Rect CurrentRect() const;
    /// Makes the current rectangle the design rectangle for the window's current size.
    void Rebase();
    void Place();
    void UpdatePageShown();
    void ApplyShown();
    std::string className_;
    std::string name_;
    QWidget* widget_;  // owned through Qt's parent once attached, by the control before
    fw::Window* window_ = nullptr;
    int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    bool lockLeft_ = true, lockTop_ = true, lockRight_ = false, lockBottom_ = false;
    bool visible_ = true, pageShown_ = true, tabStop_ = true;
    int tabIndex_ = 0;
    int tabPanelIndex_ = 0;
    std::string initialParent_;
    int designWindowWidth_ = -1, designWindowHeight_ = -1;
    std::string textFont_ = "System";
    double textSize_ = 0;
    std::map<std::string, PropertyValue, std::less<>> kept_;
};

}  // namespace fw
