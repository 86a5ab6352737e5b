// Control: anchoring, page visibility, fonts and the design properties every control shares.
#include "framework/Control.h"

#include <algorithm>
#include <limits>
#include <utility>

#include <QApplication>
#include <QScrollBar>
#include <QTabWidget>

#include "framework/ControlSchema.h"
#include "framework/QtSupport.h"
#include "framework/StandardControls.h"
#include "framework/Window.h"

namespace fw {

// ---- Schemas -----------------------------------------------------------------------------------------

namespace {

// clang-format off
constexpr Entries kEveryControl = {
    {"Left", kI}, {"Top", kI}, {"Width", kI}, {"Height", kI}, {"TabIndex", kI}, {"TabPanelIndex", kI},
    {"Index", kI},
    {"LockLeft", kB}, {"LockTop", kB}, {"LockRight", kB}, {"LockBottom", kB}, {"TabStop", kB}, {"Visible", kB},
    {"Enabled", kB}, {"AutoDeactivate", kB}, {"Transparent", kB},
    {"HelpTag", kS}, {"InitialParent", kS},
};
// The controls that show text.
constexpr Entries kFontGroup = {
    {"TextFont", kS}, {"TextSize", kF}, {"TextUnit", kI}, {"Bold", kB}, {"Italic", kB}, {"Underline", kB},
};
// clang-format on

}  // namespace

PropertySchema MakeSchema(bool withFont, Entries own) {
    PropertySchema schema;
    for (const auto& [name, type] : kEveryControl) schema.emplace(name, type);
    if (withFont) {
        for (const auto& [name, type] : kFontGroup) schema.emplace(name, type);
    }
    for (const auto& [name, type] : own) schema.emplace(name, type);
    return schema;
}

// Each schema starts with the entries every control has, then the font group only when withFont is
// set, then the control's own entries.
int ToInt(std::int64_t v) {
    // Clamps instead of truncating, so an out-of-range design value keeps its sign. For example,
    // 3000000000 becomes 2147483647 and -5000000000 becomes the lowest int.
    return static_cast<int>(
        std::clamp<std::int64_t>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// ---- Control -----------------------------------------------------------------------------------------

Control::Control(std::string className, QWidget* widget)
    : className_(std::move(className)), widget_(widget) {}

Control::~Control() {
    // The widget goes first, quietly: none of its signals may reach a handler of this half-destroyed control.
    widget_->blockSignals(true);
    QObject::disconnect(widget_, nullptr, nullptr, nullptr);
    // Deleting a QWidget removes it from its parent's children, so a parent set in Attach will not
    // delete it a second time.
    delete widget_;
}

// Moves or stretches the design rectangle by the window's size change. For example, with a design
// window of 400×300 now at 500×350, dx is 100. With LockLeft and LockRight, a width of 80 becomes
// 180. With only LockRight, a left of 10 becomes 110. With neither, the rectangle stays put.
Control::Rect Control::AnchoredRect(int designWindowWidth, int designWindowHeight, int windowWidth,
                                    int windowHeight) const {
    const int dx = windowWidth - designWindowWidth;
    const int dy = windowHeight - designWindowHeight;
    Rect r{left_, top_, width_, height_};
    if (lockLeft_ && lockRight_) {
        r.width += dx;
    } else if (lockRight_) {
        r.left += dx;
    }
    if (lockTop_ && lockBottom_) {
        r.height += dy;
    } else if (lockBottom_) {
        r.top += dy;
    }
    // A window shrunk below its design size can push the width or height negative: 80 stretched by
    // −100 gives −20, which becomes 0.
    r.width = std::max(r.width, 0);
    r.height = std::max(r.height, 0);
    return r;
}

Control::Rect Control::CurrentRect() const {
    // Before the control joins a window, the stored rectangle is the current one as it stands.
    if (!window_ || designWindowWidth_ < 0) return Rect{left_, top_, width_, height_};
    return AnchoredRect(designWindowWidth_, designWindowHeight_, window_->Width(), window_->Height());
}

// Folds the anchoring offset into the stored values so that one setter changes only its own part.
// For example, if LockRight had moved the control from 10 to 110, a later SetTop keeps it at 110
// instead of letting it jump back to 10.
void Control::Rebase() {
    if (!window_) return;
    const Rect r = CurrentRect();
    left_ = r.left;
    top_ = r.top;
    width_ = r.width;
    height_ = r.height;
    designWindowWidth_ = window_->Width();
    designWindowHeight_ = window_->Height();
}

// These getters are computed from the design rectangle and the window's size, not read from the
// widget's geometry.
int Control::Left() const {
    return CurrentRect().left;
}
int Control::Top() const {
    return CurrentRect().top;
}
int Control::Width() const {
    return CurrentRect().width;
}
int Control::Height() const {
    return CurrentRect().height;
}

void Control::SetLeft(int v) {
    Rebase();
    left_ = v;
    Place();
}
void Control::SetTop(int v) {
    Rebase();
    top_ = v;
    Place();
}
void Control::SetWidth(int v) {
    Rebase();
    width_ = v;
    Place();
}
void Control::SetHeight(int v) {
    Rebase();
    height_ = v;
    Place();
}

void Control::Place() {
    const Rect r = CurrentRect();
    widget_->setGeometry(r.left, r.top, r.width, r.height);
    // A scroll bar lies along its longer side.
    if (auto* bar = qobject_cast<QScrollBar*>(widget_)) {
        // A square control gets the horizontal orientation.
        bar->setOrientation(r.width >= r.height ? Qt::Horizontal : Qt::Vertical);
    }
}

void Control::ApplyAnchoring(int designWindowWidth, int designWindowHeight, int windowWidth,
                             int windowHeight) {
    // A negative design width means the control has not joined a window, so its widget is left
    // where it is.
    if (designWindowWidth < 0) return;
    // Unlike Rebase, this leaves the stored rectangle unchanged. Each resize is computed from the
    // same design base, so repeated resizes do not build up.
    const Rect r = AnchoredRect(designWindowWidth, designWindowHeight, windowWidth, windowHeight);
    widget_->setGeometry(r.left, r.top, r.width, r.height);
}

void Control::SetVisible(bool v) {
    visible_ = v;
    ApplyShown();
}

void Control::SetPageShown(bool shown) {
    pageShown_ = shown;
    ApplyShown();
}

void Control::ApplyShown() {
    // A widget without a parent would show as a window of its own: it shows once it joins a window.
    if (window_) widget_->setVisible(visible_ && pageShown_);
}

void Control::UpdatePageShown() {
    if (!window_ || initialParent_.empty()) {
        SetPageShown(true);
        return;
    }
    const auto* panel = dynamic_cast<const TabPanel*>(window_->_ControlByName(initialParent_));
    // TabPanelIndex is the page number plus one, so a control with 2 shows while the panel's
    // Value() is 1. A parent name that is not found, or that is not a TabPanel, leaves the control
    // shown.
    SetPageShown(!panel || tabPanelIndex_ == panel->Value() + 1);
}

bool Control::Enabled() const {
    // WA_ForceDisabled reflects the control's own SetEnabled(false), so a control that is disabled
    // only through a disabled parent still reports True.
    return !widget_->testAttribute(Qt::WA_ForceDisabled);
}
void Control::SetEnabled(bool v) {
    widget_->setEnabled(v);
}

std::string Control::HelpTag() const {
    return ToStdString(widget_->toolTip());
}
void Control::SetHelpTag(std::string_view text) {
    widget_->setToolTip(ToQString(text));
}

void Control::SetTabStop(bool v) {
    tabStop_ = v;
    const Qt::FocusPolicy policy = widget_->focusPolicy();
    // Turning the tab stop off keeps click focus. Turning it on upgrades only ClickFocus, so a
    // widget at NoFocus, such as a Canvas by default, stays unfocusable.
    if (!v && (policy & Qt::TabFocus)) widget_->setFocusPolicy(Qt::ClickFocus);
    if (v && policy == Qt::ClickFocus) widget_->setFocusPolicy(Qt::StrongFocus);
}

std::string Control::TextFont() const {
    return textFont_;
}

void Control::SetTextFont(std::string_view family) {
    // The name is kept as given, so TextFont returns it rather than the family FontFamily resolved
    // it to.
    textFont_ = std::string(family);
    QFont font = widget_->font();
    font.setFamilies({FontFamily(family)});
    widget_->setFont(font);
}

double Control::TextSize() const {
    return textSize_;
}

void Control::SetTextSize(double points) {
    textSize_ = points;
    QFont font = widget_->font();
    // A size of 0 or less means the default: the application font's point size.
    if (points > 0) {
        font.setPixelSize(PixelSize(points));
    } else {
        font.setPointSizeF(QApplication::font().pointSizeF());
    }
    widget_->setFont(font);
}

bool Control::Bold() const {
    return widget_->font().bold();
}
bool Control::Italic() const {
    return widget_->font().italic();
}
bool Control::Underline() const {
    return widget_->font().underline();
}

// Each style setter copies the current font and changes one attribute, so family, size and the
// other styles are kept. The getters read the widget's font back.
void Control::SetBold(bool v) {
    QFont font = widget_->font();
    font.setBold(v);
    widget_->setFont(font);
}
void Control::SetItalic(bool v) {
    QFont font = widget_->font();
    font.setItalic(v);
    widget_->setFont(font);
}
void Control::SetUnderline(bool v) {
    QFont font = widget_->font();
    font.setUnderline(v);
    widget_->setFont(font);
}

void Control::Refresh(bool /*eraseBackground*/) {
    // This only schedules a repaint, which the event loop delivers later. The argument has no
    // effect.
    widget_->update();
}

const PropertySchema& Control::Schema() const {
    static const PropertySchema schema = MakeSchema(false, {});
    return schema;
}

void Control::KeepProperty(const Property& property) {
    // Applying the same name again replaces the kept value.
    kept_[property.name] = property.value;
}

const PropertyValue* Control::KeptProperty(std::string_view name) const {
    // The transparent comparator lets the string_view be looked up without building a std::string.
    const auto found = kept_.find(name);
    return found == kept_.end() ? nullptr : &found->second;
}

bool Control::ApplyFontProperty(const Property& p) {
    if (p.name == "TextFont") {
        SetTextFont(p.String());
    } else if (p.name == "TextSize") {
        SetTextSize(p.Single());
    } else if (p.name == "Bold") {
        SetBold(p.Boolean());
    } else if (p.name == "Italic") {
        SetItalic(p.Boolean());
    } else if (p.name == "Underline") {
        SetUnderline(p.Boolean());
    } else {
        // False lets ApplyProperty fall through to keeping the property.
        return false;
    }
    return true;
}

void Control::ApplyProperty(const Property& p) {
    const std::string& n = p.name;
    if (n == "Left") {
        SetLeft(ToInt(p.Integer()));
    } else if (n == "Top") {
        SetTop(ToInt(p.Integer()));
    } else if (n == "Width") {
        SetWidth(ToInt(p.Integer()));
    } else if (n == "Height") {
        SetHeight(ToInt(p.Integer()));
    } else if (n == "LockLeft") {
        SetLockLeft(p.Boolean());
    } else if (n == "LockTop") {
        SetLockTop(p.Boolean());
    } else if (n == "LockRight") {
        SetLockRight(p.Boolean());
    } else if (n == "LockBottom") {
        SetLockBottom(p.Boolean());
    } else if (n == "TabIndex") {
        SetTabIndex(ToInt(p.Integer()));
    } else if (n == "TabPanelIndex") {
        tabPanelIndex_ = ToInt(p.Integer());
        // TabPanelIndex and InitialParent each re-evaluate page visibility, so either may be
        // applied first.
        UpdatePageShown();
    } else if (n == "InitialParent") {
        initialParent_ = p.String();
        UpdatePageShown();
    } else if (n == "TabStop") {
        SetTabStop(p.Boolean());
    } else if (n == "Visible") {
        SetVisible(p.Boolean());
    } else if (n == "Enabled") {
        SetEnabled(p.Boolean());
    } else if (n == "HelpTag") {
        SetHelpTag(p.String());
    } else if (!ApplyFontProperty(p)) {
        // Names with no setter here, such as Index or AutoDeactivate, are kept so they can still
        // be read back.
        KeepProperty(p);
    }
}

void Control::Attach(fw::Window& window, std::string name, QWidget* parent) {
    window_ = &window;
    name_ = std::move(name);
    widget_->setObjectName(ToQString(name_));
    widget_->setParent(parent);
    // The design size is recorded only on the first join, so setters applied before it keep the
    // rectangle as designed for the window's size at joining.
    if (designWindowWidth_ < 0) {
        designWindowWidth_ = window.Width();
        designWindowHeight_ = window.Height();
    }
    Place();
    // The tab panel lies under every control; the controls of its pages stand on it.
    if (qobject_cast<QTabWidget*>(widget_)) {
        widget_->lower();
    } else {
        widget_->raise();
    }
    // This comes last because ApplyShown does nothing until window_ is set. Until now, the
    // widget's visibility has not been applied.
    UpdatePageShown();
}

}  // namespace fw
