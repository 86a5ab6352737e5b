#pragma once
// The standard controls, each over the Qt widget of its kind: TabPanel, PopupMenu, ScrollBar, CheckBox,
// Label, TextArea and PushButton.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/Control.h"
#include "framework/StyledText.h"
#include "framework/Types.h"

class QSyntaxHighlighter;

namespace fw {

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
