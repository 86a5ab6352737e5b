/*
 * Builds each window on a QMainWindow whose central widget is the content area the controls stand
 * on, so Width, Height and all anchoring refer to that area and the menu bar sits above it.
 * Constructor drives the hooks, then fixes the tab order and shows the window when the design asks
 * for it and no hook has already shown or hidden it. SetMenuBar turns the menu entries into Qt
 * menus and actions, and a chosen entry reaches ChooseMenuItem, which tries the window's handlers
 * first, then the quit entry, then the standard Edit commands. Implicit instances live in a
 * process-wide registry keyed by class name and are torn down before the QApplication goes.
 */
#include "framework/Window.h"

#include <algorithm>

#include <QApplication>
#include <QCloseEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTextEdit>

#include "framework/Application.h"
#include "framework/QtSupport.h"

namespace fw {

namespace {

// The content area: controls stand on it at window coordinates; every resize re-applies anchoring.
class ContentWidget : public QWidget {
  public:
    explicit ContentWidget(Window& owner) : owner_(owner) {}

  protected:
    void resizeEvent(QResizeEvent* event) override {
        QWidget::resizeEvent(event);
        // Anchoring runs after the base class has handled the resize, so controls follow each size
        // change made while the window is shown; Qt delivers a hidden widget's resize only once it
        // is shown, which is why Resize also calls Relayout itself.
        Dispatch([this] { owner_.Relayout(); });
    }

  private:
    Window& owner_;
};

// Closing runs the window's Close event and then only hides it: the window object stays.
class MainWindowWidget : public QMainWindow {
  public:
    explicit MainWindowWidget(Window& owner) : owner_(owner) {}

  protected:
    void closeEvent(QCloseEvent* event) override {
        // Event_Close runs first, then the frame is hidden; ignoring the event stops Qt from
        // finishing the close itself, so the widget, its controls and the Window stay and Show can
        // bring them back.
        Dispatch([this] { owner_.Event_Close(); });
        hide();
        event->ignore();
    }

  private:
    Window& owner_;
};

// Short names that keep the property table below on few lines; any table entry that ApplyProperty
// does not handle by name is only kept, without effect.
constexpr auto kI = PropertyType::Integer;
constexpr auto kB = PropertyType::Boolean;
constexpr auto kS = PropertyType::String;
constexpr auto kC = PropertyType::Color;

// clang-format off
constexpr std::pair<const char*, PropertyType> kWindowProperties[] = {
    {"Width", kI}, {"Height", kI}, {"MinWidth", kI}, {"MinHeight", kI}, {"MaxWidth", kI}, {"MaxHeight", kI},
    {"Frame", kI}, {"MacProcID", kI}, {"Placement", kI},
    {"Title", kS},
    {"CloseButton", kB}, {"Resizeable", kB}, {"MaximizeButton", kB}, {"MinimizeButton", kB},
    {"FullScreenButton", kB}, {"Composite", kB}, {"Visible", kB}, {"LiveResize", kB}, {"FullScreen", kB},
    {"HasBackColor", kB}, {"MenuBarVisible", kB},
    {"BackColor", kC},
};
// clang-format on

int ToInt(std::int64_t v) {
    // Design integers arrive as 64-bit values and are clamped into the range Qt sizes accept: -20
    // gives 0, anything above QWIDGETSIZE_MAX gives QWIDGETSIZE_MAX, and 640 stays 640.
    return static_cast<int>(std::clamp<std::int64_t>(v, 0, QWIDGETSIZE_MAX));
}

// The standard text editing behind the Edit menu, on the focused text area.
struct EditCommand {
    // Compared exactly with the chosen entry's name in ChooseMenuItem.
    const char* itemName;
    // A captureless lambda converts to this plain function pointer, which lets the table stay
    // constexpr; it acts on the text area FocusedTextEdit found.
    void (*run)(QTextEdit&);
};
// EditClear deletes the selection through a cursor taken from the area, so it does nothing when
// nothing is selected.
constexpr EditCommand kEditCommands[] = {
    {"EditUndo", [](QTextEdit& e) { e.undo(); }},
    {"EditCut", [](QTextEdit& e) { e.cut(); }},
    {"EditCopy", [](QTextEdit& e) { e.copy(); }},
    {"EditPaste", [](QTextEdit& e) { e.paste(); }},
    {"EditClear", [](QTextEdit& e) { e.textCursor().removeSelectedText(); }},
    {"EditSelectAll", [](QTextEdit& e) { e.selectAll(); }},
};

QTextEdit* FocusedTextEdit() {
    // Walks from the focus widget up through its parents, so focus on a widget inside a text area
    // still finds that area; no focus, or no text area above it, gives nullptr.
    for (QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget()) {
        if (auto* edit = qobject_cast<QTextEdit*>(w)) return edit;
    }
    return nullptr;
}

}  // namespace

struct Window::Impl {
    // Owns the frame; content is its central widget and is destroyed with it.
    std::unique_ptr<MainWindowWidget> main;
    ContentWidget* content = nullptr;  // owned by main
    bool designVisible = false;        // the design says: show once constructed
    bool shownOrHidden = false;        // Show or Hide was asked for while constructing
    Color backColor = RGB(255, 255, 255);
    // Design properties ApplyProperty has no use for, by name; a later value of the same name
    // replaces the earlier one.
    std::map<std::string, PropertyValue, std::less<>> kept;

    // Height the menu bar takes above the content at this width: 0 before any bar exists or while
    // it is hidden, else its height for that width when it can wrap, or its preferred height.
    int MenuBarHeight(int width) const {
        const QWidget* bar = main->menuWidget();
        if (!bar || bar->isHidden()) return 0;
        return bar->hasHeightForWidth() ? bar->heightForWidth(width) : bar->sizeHint().height();
    }
};

Window::Window(std::string className) : impl_(std::make_unique<Impl>()), className_(std::move(className)) {
    // The frame is created first, then takes the new content area as its central widget and owns
    // it from then on.
    impl_->main = std::make_unique<MainWindowWidget>(*this);
    impl_->content = new ContentWidget(*this);
    impl_->main->setCentralWidget(impl_->content);
}

Window::~Window() {
    // Controls release their widgets before the window's widgets go.
    order_.clear();
    // order_ is emptied first, so it never holds a pointer to a control already destroyed.
    controls_.clear();
}

QMainWindow* Window::Widget() const {
    return impl_->main.get();
}

void Window::Constructor() {
    // Tab order is fixed once all controls exist and before Event_Open runs; the final Show
    // happens only when the Visible property was true and no hook called Show or Hide, so a hook's
    // own choice wins.
    Layout();
    CreateControls();
    ApplyTabOrder();
    AddMenuHandlers();
    Event_Open();
    if (impl_->designVisible && !impl_->shownOrHidden) Show();
}

int Window::Width() const {
    // The content area's size, so the menu bar's height never counts in Width or Height.
    return impl_->content->width();
}
int Window::Height() const {
    return impl_->content->height();
}
void Window::SetWidth(int v) {
    Resize(v, Height());
}
void Window::SetHeight(int v) {
    Resize(Width(), v);
}

void Window::Resize(int width, int height) {
    // The content area gets its size at once (even while hidden, when Qt would only lay it out on show);
    // the frame around it follows.
    impl_->content->resize(width, height);
    // The size is read back because Qt keeps a widget within its minimum and maximum: asking for
    // 300 wide with MinWidth 400 gives 400. With a 20-point menu bar, content of 400 x 300 makes
    // the frame 400 x 320.
    const QSize content = impl_->content->size();
    impl_->main->resize(content.width(), content.height() + impl_->MenuBarHeight(content.width()));
    // Anchoring is applied here directly, since Qt holds back resize events of a hidden widget
    // until it is shown.
    Relayout();
}

int Window::MinWidth() const {
    return impl_->content->minimumWidth();
}
int Window::MinHeight() const {
    return impl_->content->minimumHeight();
}
void Window::SetMinWidth(int v) {
    impl_->content->setMinimumWidth(v);
    // Raising the minimum grows a narrower window at once; its height is kept.
    if (Width() < v) Resize(v, Height());
}
void Window::SetMinHeight(int v) {
    impl_->content->setMinimumHeight(v);
    if (Height() < v) Resize(Width(), v);
}
int Window::MaxWidth() const {
    return impl_->content->maximumWidth();
}
int Window::MaxHeight() const {
    return impl_->content->maximumHeight();
}
void Window::SetMaxWidth(int v) {
    // The limit is capped at Qt's largest widget size; a window wider than the new limit shrinks
    // to it at once.
    impl_->content->setMaximumWidth(std::min(v, QWIDGETSIZE_MAX));
    if (Width() > v) Resize(v, Height());
}
void Window::SetMaxHeight(int v) {
    impl_->content->setMaximumHeight(std::min(v, QWIDGETSIZE_MAX));
    if (Height() > v) Resize(Width(), v);
}

int Window::Left() const {
    return impl_->main->x();
}
int Window::Top() const {
    return impl_->main->y();
}
void Window::SetLeft(int v) {
    // Moves the frame, not the content area: Left and Top are the frame's position on the screen.
    impl_->main->move(v, Top());
}
void Window::SetTop(int v) {
    impl_->main->move(Left(), v);
}

std::string Window::Title() const {
    return ToStdString(impl_->main->windowTitle());
}
void Window::SetTitle(std::string_view title) {
    impl_->main->setWindowTitle(ToQString(title));
}

Color Window::BackColor() const {
    return impl_->backColor;
}
void Window::SetBackColor(Color c) {
    // The colour is kept apart from the palette so BackColor reads it back unchanged; background
    // filling is switched on here, so a HasBackColor of false only holds when it is applied after
    // BackColor.
    impl_->backColor = c;
    QPalette palette = impl_->content->palette();
    palette.setColor(QPalette::Window, ToQColor(c));
    impl_->content->setPalette(palette);
    impl_->content->setAutoFillBackground(true);
}

void Window::Show() {
    // Marks the showing as the program's own choice, so the end of Constructor does not show the
    // window again; raising and activating also bring an already visible window to the front with
    // keyboard focus.
    impl_->shownOrHidden = true;
    impl_->main->show();
    impl_->main->raise();
    impl_->main->activateWindow();
}

void Window::Hide() {
    // Like Show, this counts as a choice the end of Constructor must not override.
    impl_->shownOrHidden = true;
    impl_->main->hide();
}

bool Window::Visible() const {
    return impl_->main->isVisible();
}

void Window::Close() {
    // Goes through Qt's close, so closeEvent above runs Event_Close and hides the window as the
    // close box does.
    impl_->main->close();
}

// ---- Menus -------------------------------------------------------------------------------------------

void Window::SetMenuBar(std::shared_ptr<fw::MenuBar> bar) {
    menuBar_ = std::move(bar);
    // menuBar() creates a bar when the window has none; the old entries are removed before the new
    // bar's are added, and a null bar leaves it empty.
    QMenuBar* qbar = impl_->main->menuBar();
    qbar->clear();
    if (menuBar_) {
        for (int i = 0; i < menuBar_->Count(); ++i) {
            const MenuItem& item = menuBar_->Item(i);
            // Top-level entries with children become menus, childless ones become actions right on
            // the bar, and top-level separators are dropped.
            if (item.Count() > 0) {
                AddMenuEntries(*qbar->addMenu(ToQString(item.Text())), item);
            } else if (!item.IsSeparator()) {
                AddMenuAction(*qbar, item);
            }
        }
    }
    Resize(Width(), Height());  // the content area keeps its size under the menu bar
}

void Window::AddMenuEntries(QMenu& menu, const MenuItem& parent) {
    // The submenu's visibility follows its parent entry; entries nest to any depth through this
    // recursion.
    menu.menuAction()->setVisible(parent.Visible());
    for (int i = 0; i < parent.Count(); ++i) {
        const MenuItem& item = parent.Item(i);
        if (item.IsSeparator()) {
            menu.addSeparator();
        } else if (item.Count() > 0) {
            AddMenuEntries(*menu.addMenu(ToQString(item.Text())), item);
        } else {
            AddMenuAction(menu, item);
        }
    }
}

void Window::AddMenuAction(QWidget& menu, const MenuItem& item) {
    // The action is parented to the menu widget it is added to.
    auto* action = new QAction(ToQString(item.Text()), &menu);
    // A shortcut is set only when the entry has one; its text is parsed by QKeySequence.
    if (!item.KeyboardShortcut().empty())
        action->setShortcut(QKeySequence(ToQString(item.KeyboardShortcut())));
    action->setVisible(item.Visible());
    // The entry's name is copied into the connection, so a later choice does not depend on the
    // MenuItem; the choice goes through Dispatch to ChooseMenuItem, and its result is dropped.
    QObject::connect(action, &QAction::triggered,
                     [this, name = item.Name()] { Dispatch([this, &name] { ChooseMenuItem(name); }); });
    menu.addAction(action);
}

void Window::_AddMenuHandler(std::string itemName, std::function<bool()> handler) {
    // A second handler under the same name replaces the first.
    menuHandlers_[std::move(itemName)] = std::move(handler);
}

bool Window::ChooseMenuItem(std::string_view itemName) {
    // A window handler wins over everything else and its result is returned as is; an empty
    // handler is skipped, so the defaults below still apply to its entry.
    if (const auto handler = menuHandlers_.find(itemName);
        handler != menuHandlers_.end() && handler->second) {
        return handler->second();
    }
    // The entry is looked up in the window's bar first, then in the application's, only to learn
    // whether it is the quit entry.
    const MenuItem* item = menuBar_ ? menuBar_->_Lookup(itemName) : nullptr;
    if (!item && Application::Instance() && Application::Instance()->MenuBar()) {
        item = Application::Instance()->MenuBar()->_Lookup(itemName);
    }
    if (item && item->IsQuit()) {
        Quit(0);
        return true;
    }
    // Edit entries are recognised by name alone: EditCopy with focus in a text area copies and
    // returns true, and with no text area focused it returns false.
    for (const auto& command : kEditCommands) {
        if (itemName != command.itemName) continue;
        QTextEdit* edit = FocusedTextEdit();
        if (!edit) return false;
        command.run(*edit);
        return true;
    }
    return false;
}

// ---- Controls ----------------------------------------------------------------------------------------

Control& Window::_AddControl(std::string name, std::unique_ptr<Control> control) {
    // A null control or a name already taken throws before anything is stored.
    if (!control) throw NilObjectException("Window._AddControl: no control given for \"" + name + "\"");
    if (controls_.count(name))
        throw RuntimeException("Window._AddControl: a control named \"" + name + "\" exists");
    // The reference is taken before the pointer moves into the map; order_ keeps the adding order
    // that Relayout and ApplyTabOrder follow.
    Control& added = *control;
    order_.push_back(&added);
    controls_.emplace(name, std::move(control));
    // The control is attached to the content area only after it is registered, and its name is
    // moved in last, once the map holds its own copy.
    added.Attach(*this, std::move(name), impl_->content);
    return added;
}

Control* Window::_ControlByName(std::string_view name) const {
    // The transparent comparator lets the lookup run on the string_view without building a string;
    // a missing name gives nullptr.
    const auto found = controls_.find(name);
    return found == controls_.end() ? nullptr : found->second.get();
}

void Window::ThrowMissingControl(std::string_view name) {
    throw NilObjectException("no control named \"" + std::string(name) + "\" of the asked class");
}

void Window::Relayout() {
    // Each control, in adding order, gets its design window's size and the current content size;
    // how it moves between them is up to ApplyAnchoring.
    for (Control* control : order_) {
        control->ApplyAnchoring(control->DesignWindowWidth(), control->DesignWindowHeight(), Width(),
                                Height());
    }
}

void Window::ApplyTabOrder() {
    // The keyboard goes through the controls page by page, on each page by TabIndex.
    std::vector<Control*> focusable;
    for (Control* control : order_) {
        // Only widgets whose focus policy takes Tab join the chain.
        if (control->Widget()->focusPolicy() & Qt::TabFocus) focusable.push_back(control);
    }
    // The sort is stable, so controls with equal page and TabIndex keep adding order: A (page 0,
    // index 2), B (0, 1) and C (1, 0) give B, A, C.
    std::stable_sort(focusable.begin(), focusable.end(), [](const Control* a, const Control* b) {
        return std::pair(a->TabPanelIndex(), a->TabIndex()) < std::pair(b->TabPanelIndex(), b->TabIndex());
    });
    // Each widget is chained after the one before it; with fewer than two focusable controls
    // nothing changes.
    for (std::size_t i = 1; i < focusable.size(); ++i) {
        QWidget::setTabOrder(focusable[i - 1]->Widget(), focusable[i]->Widget());
    }
}

// ---- Design properties -------------------------------------------------------------------------------

const PropertySchema& Window::Schema() const {
    // Built once from the table on the first call and shared by every window.
    static const PropertySchema schema = [] {
        PropertySchema s;
        for (const auto& [name, type] : kWindowProperties) s.emplace(name, type);
        return s;
    }();
    return schema;
}

void Window::ApplyProperty(const Property& p) {
    const std::string& n = p.name;
    // Integers pass through ToInt first, so a negative design size becomes 0.
    if (n == "Width") {
        SetWidth(ToInt(p.Integer()));
    } else if (n == "Height") {
        SetHeight(ToInt(p.Integer()));
    } else if (n == "MinWidth") {
        SetMinWidth(ToInt(p.Integer()));
    } else if (n == "MinHeight") {
        SetMinHeight(ToInt(p.Integer()));
    } else if (n == "MaxWidth") {
        SetMaxWidth(ToInt(p.Integer()));
    } else if (n == "MaxHeight") {
        SetMaxHeight(ToInt(p.Integer()));
    } else if (n == "Title") {
        SetTitle(p.String());
    } else if (n == "BackColor") {
        SetBackColor(p.Color());
    } else if (n == "HasBackColor") {
        // Only switches filling; the colour stays whatever SetBackColor last set, white by
        // default.
        impl_->content->setAutoFillBackground(p.Boolean());
    } else if (n == "Visible") {
        // Only recorded here: Constructor acts on it after the hooks have run.
        impl_->designVisible = p.Boolean();
    } else {
        // Any other name, in the table or not, is stored as given.
        impl_->kept[n] = p.value;
    }
}

const PropertyValue* Window::KeptProperty(std::string_view name) const {
    const auto found = impl_->kept.find(name);
    // The pointer stays valid while the window lives, since entries are never erased and a later
    // value of that name is written into the same entry.
    return found == impl_->kept.end() ? nullptr : &found->second;
}

// ---- Implicit instances ------------------------------------------------------------------------------

namespace {
// Never destroyed by the process's exit handlers: the toolkit ends the process with exit() when the
// display goes away, and a window torn down after that would reach for the display. A normal end of the
// run destroys the windows in RuntimeExit, while the application still exists.
std::map<std::string, std::unique_ptr<Window>, std::less<>>& Registry() {
    // The map is made on first use and only its reference is kept.
    static auto& registry = *new std::map<std::string, std::unique_ptr<Window>, std::less<>>;
    return registry;
}
}  // namespace

Window* _GetImplicitWindow(std::string_view className) {
    const auto found = Registry().find(className);
    // nullptr when nothing was registered under that name.
    return found == Registry().end() ? nullptr : found->second.get();
}

void RegisterImplicitWindow(std::unique_ptr<Window> window) {
    if (!window) throw NilObjectException("RegisterImplicitWindow: no window given");
    // Windows must go before the QApplication does, whoever ends the run.
    static const bool cleanupRegistered = [] {
        qAddPostRoutine(DestroyImplicitWindows);
        return true;
    }();
    (void)cleanupRegistered;
    // The name is copied before the window moves; a window already under that name is replaced and
    // destroyed.
    const std::string name = window->ClassName();
    Registry()[name] = std::move(window);
}

void DestroyImplicitWindows() {
    // The map is moved out and the registry emptied before any window is destroyed, so code run by
    // a window's destructor finds the registry empty rather than half torn down; clear() puts the
    // moved-from map into a known empty state.
    auto windows = std::move(Registry());
    Registry().clear();
    windows.clear();
}

}  // namespace fw
