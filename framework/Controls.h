#pragma once
// The eight control classes. Each wraps one Qt widget whose objectName is the control's name.
// Positions are in window coordinates (points, top-left of the window's content area); the layer keeps
// each control's design rectangle with the window size it belongs to, and re-applies anchoring on every
// resize of its window.
// Handlers are attached after the design properties are applied, so applying a design list runs none.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/PropertyList.h"
#include "framework/StyledText.h"
#include "framework/Types.h"

class QSyntaxHighlighter;
class QWidget;

namespace fw {

class Graphics;
class Picture;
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
    void _Attach(fw::Window& window, std::string name, QWidget* parent);
    /// Places the widget from the design rectangle and anchoring for the window's content size, given the
    /// content size the design rectangle belongs to.
    void _ApplyAnchoring(int designWindowWidth, int designWindowHeight, int windowWidth, int windowHeight);
    /// Shows or hides the widget for the tab panel's page (and the control's own Visible).
    void _SetPageShown(bool shown);
    /// The window content size the design rectangle belongs to (-1 before the control joins a window).
    int _DesignWindowWidth() const { return designWindowWidth_; }
    int _DesignWindowHeight() const { return designWindowHeight_; }
    /// A design property the layer accepts without a visible effect, as it was applied; nullptr if never.
    const PropertyValue* _KeptProperty(std::string_view name) const;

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

class Canvas : public Control {
  public:
    using PaintHandler = std::function<void(Canvas&, Graphics&)>;
    using MouseDownHandler = std::function<bool(Canvas&, int x, int y)>;
    Canvas();
    void SetPaintHandler(PaintHandler h) { paint_ = std::move(h); }
    void SetMouseDownHandler(MouseDownHandler h) { mouseDown_ = std::move(h); }
    /// Picture drawn at the canvas's top-left at its own size, under what Paint draws; may be null.
    std::shared_ptr<Picture> Backdrop() const { return backdrop_; }
    void SetBackdrop(std::shared_ptr<Picture> picture);
    bool AcceptFocus() const;
    void SetAcceptFocus(bool v);
    /// Runs the Paint handler into g (what the widget's paint does), for renderers and tests.
    void _Paint(Graphics& g);
    /// Runs the MouseDown handler as a click at (x, y) does; returns its result (False without handler).
    bool _MouseDown(int x, int y);
    /// Number of Paint events the widget has had.
    int _PaintCount() const { return paintCount_; }
    /// Promises that the Paint handler covers every pixel of the canvas with opaque colour, so that nothing
    /// behind the canvas is painted before it. False by default.
    void _SetPaintCoversCanvas(bool covers);

    const PropertySchema& Schema() const override;
    void ApplyProperty(const Property& property) override;

  private:
    PaintHandler paint_;
    MouseDownHandler mouseDown_;
    std::shared_ptr<Picture> backdrop_;
    int paintCount_ = 0;
    friend class CanvasWidget;
};

class TabPanel : public Control {
  public:
    using ChangeHandler = std::function<void(TabPanel&)>;
    TabPanel();
    /// The selected page, 0-based. Assigning another page shows it and raises Change before it paints; a
    /// page outside 0..PanelCount-1 throws OutOfBoundsException.
    int Value() const;
    void SetValue(int page);
    int PanelCount() const;
    std::string Caption(int page) const;
    void SetChangeHandler(ChangeHandler h) { change_ = std::move(h); }

    const PropertySchema& Schema() const override;  ///< "Panels": captions separated by '\n'; "Value"
    void ApplyProperty(const Property& property) override;

  private:
    /// Shows the controls standing on the selected page and hides those on the others.
    void ShowSelectedPage();
    void OnCurrentChanged();
    ChangeHandler change_;
    int designValue_ = 0;  // applied once the pages exist
};

class PopupMenu : public Control {
  public:
    using ChangeHandler = std::function<void(PopupMenu&)>;
    PopupMenu();
    /// The selected row, -1 for none. Assigning another row raises Change; a row outside -1..ListCount-1
    /// throws OutOfBoundsException.
    int ListIndex() const;
    void SetListIndex(int row);
    int ListCount() const;
    std::string List(int row) const;  ///< throws OutOfBoundsException outside 0..ListCount-1
    /// Adds rows at the end; the selection does not change.
    void AddRow(std::string_view text);
    void AddRows(const std::vector<std::string>& rows);
    /// Removes every row; ListIndex becomes -1 without raising Change.
    void DeleteAllRows();
    void SetChangeHandler(ChangeHandler h) { change_ = std::move(h); }

    const PropertySchema& Schema() const override;  ///< "InitialValue": rows separated by '\n'; "ListIndex"
    void ApplyProperty(const Property& property) override;

  private:
    void SetRows(const std::string& rowsText);
    ChangeHandler change_;
    int designListIndex_ = -1;  // applied once the rows exist
};

class ScrollBar : public Control {
  public:
    using ValueChangedHandler = std::function<void(ScrollBar&)>;
    ScrollBar();
    int Value() const;
    /// Assigning a different value raises ValueChanged exactly as a move by the user does (values are
    /// kept within Minimum..Maximum).
    void SetValue(int v);
    int Minimum() const;
    void SetMinimum(int v);
    int Maximum() const;
    void SetMaximum(int v);
    int LineStep() const;
    void SetLineStep(int v);
    int PageStep() const;
    void SetPageStep(int v);
    /// ValueChanged while the thumb is dragged (True) or only when it is released (False).
    bool LiveScroll() const;
    void SetLiveScroll(bool v);
    bool AcceptFocus() const;
    void SetAcceptFocus(bool v);
    void SetValueChangedHandler(ValueChangedHandler h) { valueChanged_ = std::move(h); }

    const PropertySchema& Schema() const override;
    void ApplyProperty(const Property& property) override;

  private:
    ValueChangedHandler valueChanged_;
    std::optional<int> designValue_;  // re-applied when the design range arrives after the value
};

class CheckBox : public Control {
  public:
    using ActionHandler = std::function<void(CheckBox&)>;
    CheckBox();
    bool Value() const;
    /// Assigning a different value raises Action, as a click does.
    void SetValue(bool checked);
    std::string Caption() const;
    void SetCaption(std::string_view text);
    void SetActionHandler(ActionHandler h) { action_ = std::move(h); }

    const PropertySchema& Schema() const override;  ///< "Caption", "State", "Value", ...
    void ApplyProperty(const Property& property) override;

  private:
    ActionHandler action_;
};

class Label : public Control {
  public:
    Label();
    std::string Text() const;
    void SetText(std::string_view text);
    /// 0 left, 1 centre, 2 right.
    int TextAlign() const;
    void SetTextAlign(int align);
    Color TextColor() const;
    void SetTextColor(Color c);

    const PropertySchema& Schema() const override;
    void ApplyProperty(const Property& property) override;
};

class TextArea : public Control {
  public:
    TextArea();
    ~TextArea() override;
    /// Plain text of the whole area.
    std::string Text() const;
    void SetText(std::string_view text);
    fw::StyledText& StyledText();
    bool ReadOnly() const;
    void SetReadOnly(bool v);
    Color BackColor() const;
    void SetBackColor(Color c);

    const PropertySchema& Schema() const override;
    void ApplyProperty(const Property& property) override;

  private:
    /// Underlines misspelt words on screen while True.
    void SetCheckSpelling(bool v);
    std::unique_ptr<fw::StyledText> styled_;
    QSyntaxHighlighter* spelling_ = nullptr;  // owned by the edit's document
};

class PushButton : public Control {
  public:
    using ActionHandler = std::function<void(PushButton&)>;
    PushButton();
    std::string Caption() const;
    void SetCaption(std::string_view text);
    /// Presses the button as a click does.
    void Push();
    void SetActionHandler(ActionHandler h) { action_ = std::move(h); }

    const PropertySchema& Schema() const override;  ///< "Caption", "Default", "Cancel", "ButtonStyle", ...
    void ApplyProperty(const Property& property) override;

  private:
    ActionHandler action_;
};

}  // namespace fw
