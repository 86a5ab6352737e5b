// The standard controls over Qt's widgets, and the widgets that draw their captions raised alike.
#include "framework/StandardControls.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionFocusRect>
#include <QStyleOptionFrame>
#include <QStylePainter>
#include <QSyntaxHighlighter>
#include <QTabWidget>
#include <QTextDocument>
#include <QTextEdit>

#include "framework/ControlSchema.h"
#include "framework/DevicePixels.h"
#include "framework/QtSupport.h"
#include "framework/Spelling.h"
#include "framework/Window.h"

namespace fw {

namespace {

// Rows or captions of a design list: one per line; a final line end adds no empty row.
std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::string line;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            lines.push_back(line);
            line.clear();
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            line += c;
        }
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

void SetPaletteColor(QWidget& widget, QPalette::ColorRole role, Color color) {
    QPalette palette = widget.palette();
    palette.setColor(role, ToQColor(color));
    widget.setPalette(palette);
}

// How far the controls draw a line of text above where the font's line box puts it. Many fonts keep far
// more room above their capitals than below their descenders (a common Helvetica substitute at 16 pixels:
// a 23-pixel line with 6 pixels over the capitals and 1 under the descenders), so in a control 20 points
// high a line placed by the font's ascent sits low and loses the bottoms of "g", "j", "p" and "y". Raised
// by half the room above the capitals, the letters stand in the middle of their line.
int TextRaise(const QFontMetrics& metrics) {
    return std::max(0, (metrics.ascent() - metrics.capHeight()) / 2);
}

// The rectangle to centre a line of text in so that it stands TextRaise higher than centred in `box`. The
// box grows upwards rather than moving: a painter clips a line taller than its rectangle to that rectangle.
QRect RaisedLineBox(const QRect& box, const QFontMetrics& metrics) {
    return box.adjusted(0, -2 * TextRaise(metrics), 0, 0);
}

}  // namespace

// ---- TabPanel ----------------------------------------------------------------------------------------

TabPanel::TabPanel() : Control("TabPanel", new QTabWidget) {
    QObject::connect(static_cast<QTabWidget*>(Widget()), &QTabWidget::currentChanged,
                     [this] { OnCurrentChanged(); });
}

void TabPanel::OnCurrentChanged() {
    // The page's controls are shown before Change runs; both happen before the event loop paints them.
    ShowSelectedPage();
    Dispatch([this] {
        if (change_) change_(*this);
    });
}

void TabPanel::ShowSelectedPage() {
    if (!Window()) return;
    for (Control* control : Window()->Controls()) {
        if (control != this && control->InitialParent() == Name()) {
            control->SetPageShown(control->TabPanelIndex() == Value() + 1);
        }
    }
}

int TabPanel::Value() const {
    return static_cast<const QTabWidget*>(Widget())->currentIndex();
}

void TabPanel::SetValue(int page) {
    if (page < 0 || page >= PanelCount()) {
        throw OutOfBoundsException("TabPanel.Value: page " + std::to_string(page) + " outside 0.." +
                                   std::to_string(PanelCount() - 1));
    }
    static_cast<QTabWidget*>(Widget())->setCurrentIndex(page);
}

int TabPanel::PanelCount() const {
    return static_cast<const QTabWidget*>(Widget())->count();
}

std::string TabPanel::Caption(int page) const {
    if (page < 0 || page >= PanelCount())
        throw OutOfBoundsException("TabPanel.Caption: no page " + std::to_string(page));
    return ToStdString(static_cast<const QTabWidget*>(Widget())->tabText(page));
}

const PropertySchema& TabPanel::Schema() const {
    static const PropertySchema schema = MakeSchema(true, {{"Panels", kS}, {"Value", kI}, {"SmallTabs", kB}});
    return schema;
}

void TabPanel::ApplyProperty(const Property& p) {
    auto* tabs = static_cast<QTabWidget*>(Widget());
    if (p.name == "Panels") {
        {
            const QSignalBlocker quiet(tabs);
            while (tabs->count() > 0) {
                QWidget* page = tabs->widget(0);
                tabs->removeTab(0);
                delete page;
            }
            for (const auto& caption : SplitLines(p.String())) tabs->addTab(new QWidget, ToQString(caption));
            if (designValue_ >= 0 && designValue_ < tabs->count()) tabs->setCurrentIndex(designValue_);
        }
        ShowSelectedPage();
    } else if (p.name == "Value") {
        designValue_ = ToInt(p.Integer());
        if (designValue_ >= 0 && designValue_ < PanelCount()) SetValue(designValue_);
    } else {
        Control::ApplyProperty(p);
    }
}

// ---- PopupMenu ---------------------------------------------------------------------------------------

namespace {

// A drop-down that shows its current row over its whole height. The style keeps that row to the field
// inside the frame, which in a control 20 points high is shorter than a line of 16-point text; here the
// style draws only the frame and the arrow, and the row fills the height between the frame's left edge and
// the arrow, centred and raised as every caption of the layer.
class PopupMenuWidget : public QComboBox {
  protected:
    void paintEvent(QPaintEvent* /*event*/) override {
        QStylePainter painter(this);
        QStyleOptionComboBox option;
        initStyleOption(&option);
        painter.drawComplexControl(QStyle::CC_ComboBox, option);
        const QRect field =
            style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
        const QRect line(field.left() + 1, 0, field.width() - 2, height());
        painter.drawItemText(RaisedLineBox(line, fontMetrics()),
                             QStyle::visualAlignment(option.direction, option.textAlignment), option.palette,
                             option.state & QStyle::State_Enabled, option.currentText, QPalette::ButtonText);
    }
};

}  // namespace

PopupMenu::PopupMenu() : Control("PopupMenu", new PopupMenuWidget) {
    QObject::connect(static_cast<QComboBox*>(Widget()), &QComboBox::currentIndexChanged, [this] {
        Dispatch([this] {
            if (change_) change_(*this);
        });
    });
}

int PopupMenu::ListIndex() const {
    return static_cast<const QComboBox*>(Widget())->currentIndex();
}

void PopupMenu::SetListIndex(int row) {
    if (row < -1 || row >= ListCount()) {
        throw OutOfBoundsException("PopupMenu.ListIndex: row " + std::to_string(row) + " outside -1.." +
                                   std::to_string(ListCount() - 1));
    }
    static_cast<QComboBox*>(Widget())->setCurrentIndex(row);
}

int PopupMenu::ListCount() const {
    return static_cast<const QComboBox*>(Widget())->count();
}

std::string PopupMenu::List(int row) const {
    if (row < 0 || row >= ListCount()) {
        throw OutOfBoundsException("PopupMenu.List: row " + std::to_string(row) + " outside 0.." +
                                   std::to_string(ListCount() - 1));
    }
    return ToStdString(static_cast<const QComboBox*>(Widget())->itemText(row));
}

void PopupMenu::AddRow(std::string_view text) {
    auto* combo = static_cast<QComboBox*>(Widget());
    const QSignalBlocker quiet(combo);
    const int selected = combo->currentIndex();
    combo->addItem(ToQString(text));
    combo->setCurrentIndex(selected);  // the first row added would otherwise become selected
}

void PopupMenu::AddRows(const std::vector<std::string>& rows) {
    for (const auto& row : rows) AddRow(row);
}

void PopupMenu::DeleteAllRows() {
    auto* combo = static_cast<QComboBox*>(Widget());
    const QSignalBlocker quiet(combo);
    combo->clear();
}

void PopupMenu::SetRows(const std::string& rowsText) {
    DeleteAllRows();
    AddRows(SplitLines(rowsText));
    if (designListIndex_ >= 0 && designListIndex_ < ListCount()) SetListIndex(designListIndex_);
}

const PropertySchema& PopupMenu::Schema() const {
    static const PropertySchema schema =
        MakeSchema(true, {{"InitialValue", kS}, {"ListIndex", kI}, {"DataField", kS}, {"DataSource", kS}});
    return schema;
}

void PopupMenu::ApplyProperty(const Property& p) {
    if (p.name == "InitialValue") {
        SetRows(p.String());
    } else if (p.name == "ListIndex") {
        designListIndex_ = ToInt(p.Integer());
        if (designListIndex_ >= -1 && designListIndex_ < ListCount()) SetListIndex(designListIndex_);
    } else {
        Control::ApplyProperty(p);
    }
}

// ---- ScrollBar ---------------------------------------------------------------------------------------

namespace {

// A scroll bar for a value, not a view: Right, Up and PageUp (and the wheel turned up) move toward the
// larger value, the side where the larger values lie. While it has the keyboard focus it draws the
// style's focus frame; without the focus it looks as the style draws it.
class ScrollBarWidget : public QScrollBar {
  public:
    ScrollBarWidget() : QScrollBar(Qt::Horizontal) { setInvertedControls(false); }

  protected:
    void paintEvent(QPaintEvent* event) override {
        QScrollBar::paintEvent(event);
        if (!hasFocus()) return;
        QStylePainter painter(this);
        QStyleOptionFocusRect option;
        option.initFrom(this);
        option.state |= QStyle::State_KeyboardFocusChange;  // a click gives the focus too
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, option);
    }
};

QScrollBar& Bar(QWidget* widget) {
    return *static_cast<QScrollBar*>(widget);
}

}  // namespace

ScrollBar::ScrollBar() : Control("ScrollBar", new ScrollBarWidget) {
    Widget()->setFocusPolicy(Qt::NoFocus);
    QObject::connect(&Bar(Widget()), &QScrollBar::valueChanged, [this] {
        Dispatch([this] {
            if (valueChanged_) valueChanged_(*this);
        });
    });
}

int ScrollBar::Value() const {
    return Bar(Widget()).value();
}
void ScrollBar::SetValue(int v) {
    Bar(Widget()).setValue(v);
}
int ScrollBar::Minimum() const {
    return Bar(Widget()).minimum();
}
void ScrollBar::SetMinimum(int v) {
    Bar(Widget()).setMinimum(v);
}
int ScrollBar::Maximum() const {
    return Bar(Widget()).maximum();
}
void ScrollBar::SetMaximum(int v) {
    Bar(Widget()).setMaximum(v);
}
int ScrollBar::LineStep() const {
    return Bar(Widget()).singleStep();
}
void ScrollBar::SetLineStep(int v) {
    Bar(Widget()).setSingleStep(v);
}
int ScrollBar::PageStep() const {
    return Bar(Widget()).pageStep();
}
void ScrollBar::SetPageStep(int v) {
    Bar(Widget()).setPageStep(v);
}
bool ScrollBar::LiveScroll() const {
    return Bar(Widget()).hasTracking();
}
void ScrollBar::SetLiveScroll(bool v) {
    Bar(Widget()).setTracking(v);
}
bool ScrollBar::AcceptFocus() const {
    return Widget()->focusPolicy() != Qt::NoFocus;
}
void ScrollBar::SetAcceptFocus(bool v) {
    Widget()->setFocusPolicy(v ? Qt::StrongFocus : Qt::NoFocus);
}

const PropertySchema& ScrollBar::Schema() const {
    // clang-format off
    static const PropertySchema schema = MakeSchema(false, {
        {"Minimum", kI}, {"Maximum", kI}, {"Value", kI}, {"LineStep", kI}, {"PageStep", kI},
        {"LiveScroll", kB}, {"AcceptFocus", kB},
    });
    // clang-format on
    return schema;
}

void ScrollBar::ApplyProperty(const Property& p) {
    const std::string& n = p.name;
    if (n == "Minimum" || n == "Maximum") {
        n == "Minimum" ? SetMinimum(ToInt(p.Integer())) : SetMaximum(ToInt(p.Integer()));
        if (designValue_) SetValue(*designValue_);  // the value may have come before its range
    } else if (n == "Value") {
        designValue_ = ToInt(p.Integer());
        SetValue(*designValue_);
    } else if (n == "LineStep") {
        SetLineStep(ToInt(p.Integer()));
    } else if (n == "PageStep") {
        SetPageStep(ToInt(p.Integer()));
    } else if (n == "LiveScroll") {
        SetLiveScroll(p.Boolean());
    } else if (n == "AcceptFocus") {
        SetAcceptFocus(p.Boolean());
    } else {
        Control::ApplyProperty(p);
    }
}

// ---- CheckBox ----------------------------------------------------------------------------------------

namespace {

// A check box whose caption is centred and raised as every caption of the layer; the box and the focus
// frame stay where the style puts them.
class CheckBoxWidget : public QCheckBox {
  protected:
    void paintEvent(QPaintEvent* /*event*/) override {
        QStylePainter painter(this);
        QStyleOptionButton option;
        initStyleOption(&option);
        QStyleOptionButton box = option;
        box.text.clear();
        box.state &= ~QStyle::State_HasFocus;
        painter.drawControl(QStyle::CE_CheckBox, box);
        QStyleOptionButton caption = option;
        caption.rect =
            RaisedLineBox(style()->subElementRect(QStyle::SE_CheckBoxContents, &option, this), fontMetrics());
        painter.drawControl(QStyle::CE_CheckBoxLabel, caption);
        if (option.state & QStyle::State_HasFocus) {
            QStyleOptionFocusRect focus;
            focus.QStyleOption::operator=(option);
            focus.rect = style()->subElementRect(QStyle::SE_CheckBoxFocusRect, &option, this);
            painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
        }
    }
};

}  // namespace

CheckBox::CheckBox() : Control("CheckBox", new CheckBoxWidget) {
    QObject::connect(static_cast<QCheckBox*>(Widget()), &QCheckBox::toggled, [this] {
        Dispatch([this] {
            if (action_) action_(*this);
        });
    });
}

bool CheckBox::Value() const {
    return static_cast<const QCheckBox*>(Widget())->isChecked();
}
void CheckBox::SetValue(bool checked) {
    static_cast<QCheckBox*>(Widget())->setChecked(checked);
}
std::string CheckBox::Caption() const {
    return ToStdString(static_cast<const QCheckBox*>(Widget())->text());
}
void CheckBox::SetCaption(std::string_view text) {
    static_cast<QCheckBox*>(Widget())->setText(ToQString(text));
}

const PropertySchema& CheckBox::Schema() const {
    static const PropertySchema schema = MakeSchema(
        true, {{"Caption", kS}, {"DataField", kS}, {"DataSource", kS}, {"State", kI}, {"Value", kB}});
    return schema;
}

void CheckBox::ApplyProperty(const Property& p) {
    auto* box = static_cast<QCheckBox*>(Widget());
    if (p.name == "Caption") {
        SetCaption(p.String());
    } else if (p.name == "Value") {
        SetValue(p.Boolean());
    } else if (p.name == "State") {
        // 0 unchecked, 1 checked, 2 neither (indeterminate)
        const auto state = p.Integer();
        box->setTristate(state == 2);
        box->setCheckState(state == 2 ? Qt::PartiallyChecked : state == 1 ? Qt::Checked : Qt::Unchecked);
    } else {
        Control::ApplyProperty(p);
    }
}

// ---- Label -------------------------------------------------------------------------------------------

namespace {

QLabel& LabelWidget(QWidget* widget) {
    return *static_cast<QLabel*>(widget);
}

// A label whose text is raised as every caption of the layer. Labels keep their text to the top, so the
// text is laid out in the contents rectangle grown upwards by the raise. Selectable text is left to the
// label's own text control, which paints the selection.
class RaisedTextLabel : public QLabel {
  protected:
    void paintEvent(QPaintEvent* event) override {
        if (textInteractionFlags() & Qt::TextSelectableByMouse) {
            QLabel::paintEvent(event);
            return;
        }
        QStylePainter painter(this);
        const int flags = static_cast<int>(QStyle::visualAlignment(layoutDirection(), alignment())) |
                          (wordWrap() ? Qt::TextWordWrap : 0);
        painter.drawItemText(contentsRect().adjusted(0, -TextRaise(fontMetrics()), 0, 0), flags, palette(),
                             isEnabled(), text(), foregroundRole());
    }
};

}  // namespace

Label::Label() : Control("Label", new RaisedTextLabel) {
    LabelWidget(Widget()).setTextFormat(Qt::PlainText);
    SetTextAlign(0);
}

std::string Label::Text() const {
    return ToStdString(LabelWidget(Widget()).text());
}
void Label::SetText(std::string_view text) {
    LabelWidget(Widget()).setText(ToQString(text));
}

int Label::TextAlign() const {
    const Qt::Alignment a = LabelWidget(Widget()).alignment();
    if (a & Qt::AlignHCenter) return 1;
    if (a & Qt::AlignRight) return 2;
    return 0;
}

void Label::SetTextAlign(int align) {
    const Qt::Alignment horizontal = align == 1   ? Qt::AlignHCenter
                                     : align == 2 ? Qt::AlignRight
                                                  : Qt::AlignLeft;
    LabelWidget(Widget()).setAlignment(horizontal | Qt::AlignTop);
}

Color Label::TextColor() const {
    return FromQColor(Widget()->palette().color(QPalette::WindowText));
}
void Label::SetTextColor(Color c) {
    SetPaletteColor(*Widget(), QPalette::WindowText, c);
}

const PropertySchema& Label::Schema() const {
    // clang-format off
    static const PropertySchema schema = MakeSchema(true, {
        {"Text", kS}, {"DataField", kS}, {"DataSource", kS},
        {"TextColor", kC},
        {"TextAlign", kI},
        {"Multiline", kB}, {"Selectable", kB},
    });
    // clang-format on
    return schema;
}

void Label::ApplyProperty(const Property& p) {
    QLabel& label = LabelWidget(Widget());
    if (p.name == "Text") {
        SetText(p.String());
    } else if (p.name == "TextColor") {
        SetTextColor(p.Color());
    } else if (p.name == "TextAlign") {
        SetTextAlign(ToInt(p.Integer()));
    } else if (p.name == "Multiline") {
        label.setWordWrap(p.Boolean());
    } else if (p.name == "Selectable") {
        label.setTextInteractionFlags(p.Boolean() ? Qt::TextSelectableByMouse : Qt::NoTextInteraction);
    } else {
        Control::ApplyProperty(p);
    }
}

// ---- TextArea ----------------------------------------------------------------------------------------

namespace {

// A document that loads nothing its HTML names: no file, URL, image or style sheet.
class NoResourceDocument : public QTextDocument {
  public:
    NoResourceDocument() {
        setResourceProvider([](const QUrl&) { return QVariant(); });
    }

  protected:
    QVariant loadResource(int /*type*/, const QUrl& /*name*/) override { return {}; }
};

// The text a browser shows of an HTML fragment, without its markup and without its images.
QString TextOfHtml(const QString& html) {
    NoResourceDocument document;
    document.setHtml(html);
    return document.toPlainText().remove(QChar::ObjectReplacementCharacter);
}

// Pasted and dropped content arrives as its plain text only: rich content may name files, URLs or images,
// which the document would load, however large, on the user-interface thread. Content that comes as HTML
// alone arrives as the HTML's text.
class TextAreaEdit : public QTextEdit {
  protected:
    bool event(QEvent* event) override {
        const bool handled = QTextEdit::event(event);
        if (event->type() == QEvent::Paint && frameShape() != QFrame::NoFrame) DrawFrameOnDevicePixels();
        return handled;
    }
    bool canInsertFromMimeData(const QMimeData* source) const override {
        return source->hasText() || source->hasHtml();
    }
    void insertFromMimeData(const QMimeData* source) override {
        if (!canInsertFromMimeData(source)) return;
        insertPlainText(source->hasText() ? source->text() : TextOfHtml(source->html()));
        ensureCursorVisible();
    }

  private:
    /// The style strokes the frame with an aliased pen one point wide through the frame's outer pixels. At a
    /// fractional device pixel ratio that stroke misses the device pixels the frame is given: some sides
    /// fall under the contents, others outside the widget. So the frame is drawn again on whole device
    /// pixels where the style draws it at whole ratios: each side's line on the first device column or
    /// row of that side's frame, as wide as the inner half of the style's pen (one device pixel up to 2).
    void DrawFrameOnDevicePixels() {
        const QColor colour = StyleFrameColour();
        if (colour.alpha() == 0) return;
        QPainter painter(this);
        const int frame = frameWidth();
        const QRect outer = DevicePixelsGiven(painter, rect());
        const int right = DevicePixelsGiven(painter, rect().adjusted(width() - frame, 0, 0, 0)).left();
        const int bottom = DevicePixelsGiven(painter, rect().adjusted(0, height() - frame, 0, 0)).top();
        const int line = std::max(1, static_cast<int>(std::ceil(painter.deviceTransform().m11() / 2)));
        const QRect lines(outer.topLeft(), QPoint(right + line - 1, bottom + line - 1));
        for (const QRect& side : {QRect(lines.left(), lines.top(), lines.width(), line),
                                  QRect(lines.left(), bottom, lines.width(), line),
                                  QRect(lines.left(), lines.top(), line, lines.height()),
                                  QRect(right, lines.top(), line, lines.height())}) {
            FillDevicePixels(painter, side, colour);
        }
    }

    /// The colour the style strokes this frame with, where it draws it at a ratio of 1.
    QColor StyleFrameColour() {
        QStyleOptionFrame option;
        initStyleOption(&option);
        option.rect = QRect(0, 0, 3, 3);
        QImage probe(option.rect.size(), QImage::Format_ARGB32_Premultiplied);
        probe.fill(Qt::transparent);
        QPainter painter(&probe);
        style()->drawPrimitive(QStyle::PE_Frame, &option, &painter, this);
        painter.end();
        return probe.pixelColor(0, 1);
    }
};

QTextEdit& Edit(QWidget* widget) {
    return *static_cast<QTextEdit*>(widget);
}

// The edit paints its selection with the Inactive colours while it lacks the focus; no brush paints none.
void HideSelectionWithoutFocus(QTextEdit& edit, bool hide) {
    QPalette palette = edit.palette();
    const QPalette standard = QApplication::palette(&edit);
    for (const QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText}) {
        palette.setBrush(QPalette::Inactive, role,
                         hide ? QBrush() : standard.brush(QPalette::Inactive, role));
    }
    edit.setPalette(palette);
}

}  // namespace

TextArea::TextArea() : Control("TextArea", new TextAreaEdit) {
    styled_ = std::make_unique<fw::StyledText>(Edit(Widget()));
    Edit(Widget()).setTabChangesFocus(true);
}

TextArea::~TextArea() = default;

std::string TextArea::Text() const {
    return styled_->Text();
}
void TextArea::SetText(std::string_view text) {
    styled_->SetText(text);
}
fw::StyledText& TextArea::StyledText() {
    return *styled_;
}
bool TextArea::ReadOnly() const {
    return Edit(Widget()).isReadOnly();
}
void TextArea::SetReadOnly(bool v) {
    Edit(Widget()).setReadOnly(v);
}
Color TextArea::BackColor() const {
    return FromQColor(Widget()->palette().color(QPalette::Base));
}
void TextArea::SetBackColor(Color c) {
    SetPaletteColor(*Widget(), QPalette::Base, c);
}
void TextArea::SetCheckSpelling(bool v) {
    if (v && !spelling_) spelling_ = NewSpellingHighlighter(*Edit(Widget()).document());
    if (!v) {
        delete spelling_;
        spelling_ = nullptr;
    }
}

const PropertySchema& TextArea::Schema() const {
    // clang-format off
    static const PropertySchema schema = MakeSchema(true, {
        {"Text", kS}, {"Mask", kS}, {"Format", kS}, {"DataField", kS}, {"DataSource", kS},
        {"Styled", kB}, {"Multiline", kB}, {"ScrollbarVertical", kB}, {"ScrollbarHorizontal", kB}, {"Border", kB},
        {"ReadOnly", kB}, {"AcceptTabs", kB}, {"AutomaticallyCheckSpelling", kB}, {"HideSelection", kB},
        {"UseFocusRing", kB},
        {"LimitText", kI}, {"Alignment", kI},
        {"LineSpacing", kD}, {"LineHeight", kD},
        {"TextColor", kC}, {"BackColor", kC},
    });
    // clang-format on
    return schema;
}

void TextArea::ApplyProperty(const Property& p) {
    QTextEdit& edit = Edit(Widget());
    const std::string& n = p.name;
    if (n == "Text") {
        SetText(p.String());
    } else if (n == "ReadOnly") {
        SetReadOnly(p.Boolean());
    } else if (n == "BackColor") {
        SetBackColor(p.Color());
    } else if (n == "TextColor") {
        SetPaletteColor(edit, QPalette::Text, p.Color());
    } else if (n == "Multiline") {
        edit.setLineWrapMode(p.Boolean() ? QTextEdit::WidgetWidth : QTextEdit::NoWrap);
    } else if (n == "ScrollbarVertical") {
        edit.setVerticalScrollBarPolicy(p.Boolean() ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    } else if (n == "ScrollbarHorizontal") {
        edit.setHorizontalScrollBarPolicy(p.Boolean() ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    } else if (n == "Border") {
        edit.setFrameShape(p.Boolean() ? QFrame::StyledPanel : QFrame::NoFrame);
    } else if (n == "AcceptTabs") {
        edit.setTabChangesFocus(!p.Boolean());
    } else if (n == "HideSelection") {
        HideSelectionWithoutFocus(edit, p.Boolean());
    } else if (n == "AutomaticallyCheckSpelling") {
        SetCheckSpelling(p.Boolean());
    } else if (n == "Alignment") {
        // 0 default (left), 1 left, 2 centre, 3 right
        const auto a = p.Integer();
        QTextOption option = edit.document()->defaultTextOption();
        option.setAlignment(a == 2 ? Qt::AlignHCenter : a == 3 ? Qt::AlignRight : Qt::AlignLeft);
        edit.document()->setDefaultTextOption(option);
        KeepProperty(p);
    } else {
        if (n == "Styled") edit.setAcceptRichText(p.Boolean());
        Control::ApplyProperty(p);
    }
}

// ---- PushButton --------------------------------------------------------------------------------------

PushButton::PushButton() : Control("PushButton", new QPushButton) {
    QObject::connect(static_cast<QPushButton*>(Widget()), &QPushButton::clicked, [this] {
        Dispatch([this] {
            if (action_) action_(*this);
        });
    });
}

std::string PushButton::Caption() const {
    return ToStdString(static_cast<const QPushButton*>(Widget())->text());
}
void PushButton::SetCaption(std::string_view text) {
    static_cast<QPushButton*>(Widget())->setText(ToQString(text));
}
void PushButton::Push() {
    static_cast<QPushButton*>(Widget())->click();
}

const PropertySchema& PushButton::Schema() const {
    static const PropertySchema schema =
        MakeSchema(true, {{"Caption", kS}, {"Default", kB}, {"Cancel", kB}, {"ButtonStyle", kI}});
    return schema;
}

void PushButton::ApplyProperty(const Property& p) {
    if (p.name == "Caption") {
        SetCaption(p.String());
    } else if (p.name == "Default") {
        static_cast<QPushButton*>(Widget())->setDefault(p.Boolean());
        KeepProperty(p);
    } else {
        Control::ApplyProperty(p);
    }
}

}  // namespace fw
