// Windows and controls through real widgets on the offscreen platform: events, pages, anchoring, menus,
// keyboard order, fonts, styled text, pasting and selections.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFontInfo>
#include <QImage>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include "framework/Application.h"
#include "framework/Controls.h"
#include "framework/Globals.h"
#include "framework/Graphics.h"
#include "framework/Menu.h"
#include "framework/Picture.h"
#include "framework/PropertyList.h"
#include "framework/Window.h"

namespace fw {
namespace {

// Lets queued events (paints, resizes, focus) happen; gives up after a bounded number of rounds.
bool PumpUntil(const std::function<bool()>& done) {
    // Checks the condition before every round and returns its final value so a caller can ASSERT
    // on it; 200 rounds keep a condition that never comes true from hanging the test.
    for (int round = 0; round < 200 && !done(); ++round) QCoreApplication::processEvents();
    return done();
}
// A fixed 20 rounds with nothing to wait for, used to let follow-up events settle before a value
// is read.
void Pump() {
    for (int round = 0; round < 20; ++round) QCoreApplication::processEvents();
}

// A design list placing a control, with its anchoring written as the letters of the tied edges.
PropertyListBuilder Placed(int left, int top, int width, int height, std::string_view locks) {
    // An edge is tied when its letter appears anywhere in locks: "TRB" ties top, right and bottom
    // and leaves the left edge free.
    auto has = [&](char edge) { return locks.find(edge) != std::string_view::npos; };
    return std::move(PropertyListBuilder()
                         .Integer("Left", left)
                         .Integer("Top", top)
                         .Integer("Width", width)
                         .Integer("Height", height)
                         .Boolean("LockLeft", has('L'))
                         .Boolean("LockTop", has('T'))
                         .Boolean("LockRight", has('R'))
                         .Boolean("LockBottom", has('B')));
}

template <class C>
C& Add(Window& window, const std::string& name, const PropertyListBuilder& design) {
    // _AddControl takes the new control and hands back a base reference; the cast holds because
    // the object was made as C. The control joins the window before its design list is applied.
    auto& control = static_cast<C&>(window._AddControl(name, std::make_unique<C>()));
    _SetProperties(control, design.Bytes());
    return control;
}

void SizeWindow(Window& window, int width, int height) {
    // Sets the size through a design list, the same path a window's layout takes, rather than
    // through setters.
    _SetProperties(window, PropertyListBuilder().Integer("Width", width).Integer("Height", height).Bytes());
}

// A window class whose hooks the test sets; it is registered as an implicit instance like the program's.
class ScriptedWindow : public Window {
  public:
    // The key under which _GetImplicitWindow finds the instance.
    static constexpr const char* kClassName = "ScriptedWindow.ScriptedWindow";
    ScriptedWindow() : Window(kClassName) {}
    // The hooks are static, so every ScriptedWindow shares them; each override calls its hook only
    // when one is set, and TearDown clears them so they do not carry into the next test.
    static inline std::function<void(ScriptedWindow&)> layout, createControls, open, close;
    void Layout() override {
        if (layout) layout(*this);
    }
    void CreateControls() override {
        if (createControls) createControls(*this);
    }
    void Event_Open() override {
        if (open) open(*this);
    }
    void Event_Close() override {
        if (close) close(*this);
    }
};

// Device pixel ratios of the screen scale factors the layer draws at, whole and fractional.
constexpr std::array kRatios{1.0, 1.25, 1.5, 1.75, 2.0};

// Placements whose edges fall inside device pixels on every side at one fractional ratio or another.
const std::array kOddPlacements{QRect(11, 13, 151, 57), QRect(13, 11, 150, 62)};

// A widget's children as a device pixel ratio draws them over magenta, without the widget's own background:
// a device pixel that no one paints stays magenta.
QImage RenderAt(QWidget& widget, double ratio) {
    // Rounding up keeps a fractional far edge inside the image: a width of 151 at ratio 1.25 gives
    // 188.75 device pixels and so 189.
    QImage image(static_cast<int>(std::ceil(widget.width() * ratio)),
                 static_cast<int>(std::ceil(widget.height() * ratio)), QImage::Format_ARGB32_Premultiplied);
    // With the ratio set, render takes logical coordinates and scales them as a screen at that
    // factor would.
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::magenta);
    // DrawChildren alone leaves out the widget's own background, so only what the children paint
    // covers the magenta.
    widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

class WidgetsTest : public ::testing::Test {
  protected:
    void TearDown() override {
        // Clears the shared hooks and the implicit windows so each test starts with none of
        // either.
        ScriptedWindow::layout = ScriptedWindow::createControls = ScriptedWindow::open =
            ScriptedWindow::close = nullptr;
        DestroyImplicitWindows();
    }
};

// ---- Events ------------------------------------------------------------------------------------------

TEST_F(WidgetsTest, RefreshLeadsToAPaintFromTheEventLoop) {
    Window window("W");
    SizeWindow(window, 300, 200);
    auto& canvas = Add<Canvas>(window, "Chart", Placed(10, 20, 120, 80, "LT"));
    int paints = 0;
    int paintedWidth = 0;
    canvas.SetPaintHandler([&](Canvas&, Graphics& g) {
        ++paints;
        paintedWidth = g.Width();
    });
    window.Show();
    // The first paint comes from showing; the pump after it lets further queued paints finish so
    // before is a settled count.
    ASSERT_TRUE(PumpUntil([&] { return canvas.PaintCount() > 0; }));
    Pump();
    const int before = paints;

    canvas.Refresh(true);
    EXPECT_EQ(paints, before);  // not drawn within the call
    // The paint arrives only once the event loop runs, and the handler ran once for each paint the
    // canvas counted.
    ASSERT_TRUE(PumpUntil([&] { return paints > before; }));
    EXPECT_EQ(canvas.PaintCount(), paints);
    // The Graphics handed to Paint spans the canvas, 120 wide, not the window's 300.
    EXPECT_EQ(paintedWidth, 120);
}

TEST_F(WidgetsTest, AssigningAScrollBarValueRaisesValueChangedAsTheUserDoes) {
    ScrollBar bar;
    _SetProperties(bar, Placed(0, 0, 120, 16, "TR")
                            .Integer("Value", 5000)  // before its range: kept until the range allows it
                            .Integer("Minimum", 273)
                            .Integer("Maximum", 10000)
                            .Integer("LineStep", 1)
                            .Integer("PageStep", 1000)
                            .Bytes());
    EXPECT_EQ(bar.Value(), 5000);
    std::vector<int> seen;
    bar.SetValueChangedHandler([&](ScrollBar& b) { seen.push_back(b.Value()); });

    // Trace: 6000 raises once; the repeat changes nothing and raises nothing; 20000 is clamped to
    // 10000 and raises with that; the arrow steps down by LineStep to 9999; the track click goes
    // down by PageStep to 8999.
    bar.SetValue(6000);
    bar.SetValue(6000);   // no change, no event
    bar.SetValue(20000);  // kept within the range
    auto& widget = *static_cast<QScrollBar*>(bar.Widget());
    widget.triggerAction(QAbstractSlider::SliderSingleStepSub);  // the arrow button
    widget.triggerAction(QAbstractSlider::SliderPageStepSub);    // a click on the track
    EXPECT_EQ(seen, (std::vector<int>{6000, 10000, 9999, 8999}));
    // The bar is placed 120 wide and 16 tall and comes out horizontal.
    EXPECT_EQ(widget.orientation(), Qt::Horizontal);
}

TEST_F(WidgetsTest, LiveScrollDecidesWhetherDraggingRaisesValueChanged) {
    // Each pass builds a fresh bar, so the count starts at zero for both settings.
    for (const bool live : {true, false}) {
        ScrollBar bar;
        _SetProperties(bar, PropertyListBuilder().Integer("Maximum", 90).Boolean("LiveScroll", live).Bytes());
        int events = 0;
        bar.SetValueChangedHandler([&](ScrollBar&) { ++events; });
        auto& widget = *static_cast<QScrollBar*>(bar.Widget());
        // Holding the slider down stands for a drag: live scrolling raises at each of the two
        // positions, otherwise nothing comes until release, which raises once; either way the
        // value ends at 40.
        widget.setSliderDown(true);
        widget.setSliderPosition(30);
        widget.setSliderPosition(40);
        EXPECT_EQ(events, live ? 2 : 0) << "live " << live;
        widget.setSliderDown(false);
        EXPECT_EQ(events, live ? 2 : 1) << "live " << live;
        EXPECT_EQ(bar.Value(), 40);
    }
}

TEST_F(WidgetsTest, ScrollBarKeysMoveTowardTheLargerValueRightAndUp) {
    struct Case {
        Qt::Key key;
        int value;  // after the key, from 5000
    };
    // From 5000 in a range of 273 to 10000: the arrows move by LineStep 1, the page keys by
    // PageStep 1000, Home and End jump to the range's ends; right and up both increase the value.
    for (const auto& [key, value] :
         {Case{Qt::Key_Right, 5001}, Case{Qt::Key_Up, 5001}, Case{Qt::Key_PageUp, 6000},
          Case{Qt::Key_Left, 4999}, Case{Qt::Key_Down, 4999}, Case{Qt::Key_PageDown, 4000},
          Case{Qt::Key_Home, 273}, Case{Qt::Key_End, 10000}}) {
        // Each key gets a new bar so every case starts from 5000.
        ScrollBar bar;
        _SetProperties(bar, Placed(0, 0, 120, 16, "TR")
                                .Integer("Minimum", 273)
                                .Integer("Maximum", 10000)
                                .Integer("Value", 5000)
                                .Integer("LineStep", 1)
                                .Integer("PageStep", 1000)
                                .Bytes());
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(bar.Widget(), &press);
        EXPECT_EQ(bar.Value(), value) << QKeySequence(key).toString().toStdString();
    }
}

TEST_F(WidgetsTest, AFocusedScrollBarShowsItsFocus) {
    Window window("W");
    SizeWindow(window, 300, 200);
    auto& bar = Add<ScrollBar>(window, "Bar", Placed(10, 10, 120, 16, "LT").Boolean("AcceptFocus", true));
    auto& button = Add<PushButton>(window, "Button", Placed(10, 100, 80, 20, "LT"));
    window.Show();
    window.Widget()->activateWindow();
    // Moves the focus, waits for it to arrive, then captures the scroll bar whichever control now
    // holds the focus.
    auto focus = [&](Control& control) {
        control.Widget()->setFocus();
        EXPECT_TRUE(PumpUntil([&] { return QApplication::focusWidget() == control.Widget(); }));
        return bar.Widget()->grab().toImage();
    };
    // The bar first unfocused, then focused, which must look different, then unfocused again,
    // which must look as it did at first.
    const QImage unfocused = focus(button);
    EXPECT_NE(focus(bar), unfocused);
    EXPECT_EQ(focus(button), unfocused);
}

TEST_F(WidgetsTest, PopupRowsChangeTheSelectionOnlyWhenAsked) {
    PopupMenu popup;
    _SetProperties(popup, PropertyListBuilder()
                              .Integer("ListIndex", 0)  // before its rows, as design lists may have it
                              .String("InitialValue", "Adjusting Linear Scale\nLogarithmic Scale\n")
                              .Bytes());
    EXPECT_EQ(popup.ListCount(), 2);  // a final line end adds no empty row
    EXPECT_EQ(popup.ListIndex(), 0);
    EXPECT_EQ(popup.List(1), "Logarithmic Scale");
    // Rows count from 0, so with two rows index 2 is already outside.
    EXPECT_THROW(popup.List(2), OutOfBoundsException);

    std::vector<int> changes;
    popup.SetChangeHandler([&](PopupMenu& p) { changes.push_back(p.ListIndex()); });
    // Emptying the rows drops the selection to -1 without raising Change.
    popup.DeleteAllRows();
    EXPECT_EQ(popup.ListIndex(), -1);
    popup.AddRows({"Dry Soil", "Grass"});
    EXPECT_EQ(popup.ListIndex(), -1);  // the first row added does not become selected
    EXPECT_TRUE(changes.empty());

    // The second call changes nothing and raises nothing; appending a row leaves the selection
    // where it was.
    popup.SetListIndex(1);
    popup.SetListIndex(1);
    popup.AddRow("Pavement");
    EXPECT_EQ(popup.ListIndex(), 1);
    EXPECT_EQ(changes, std::vector<int>{1});
    // With three rows the valid indexes are 0 to 2.
    EXPECT_THROW(popup.SetListIndex(3), OutOfBoundsException);

    // The user's choice raises Change in the same way.
    static_cast<QComboBox*>(popup.Widget())->setCurrentIndex(2);
    EXPECT_EQ(changes, (std::vector<int>{1, 2}));
}

TEST_F(WidgetsTest, CheckBoxesAndButtonsRaiseActionForProgramAndClick) {
    CheckBox box;
    _SetProperties(box, PropertyListBuilder().String("Caption", "Details").Integer("State", 1).Bytes());
    // A State of 1 in the design list reads back as a checked box.
    EXPECT_TRUE(box.Value());
    EXPECT_EQ(box.Caption(), "Details");
    std::vector<bool> actions;
    box.SetActionHandler([&](CheckBox& b) { actions.push_back(b.Value()); });
    // Trace: the first false raises Action, the repeat does not, and the click turns the box back
    // on and raises again, giving false then true.
    box.SetValue(false);
    box.SetValue(false);
    static_cast<QAbstractButton*>(box.Widget())->click();
    EXPECT_EQ(actions, (std::vector<bool>{false, true}));

    PushButton button;
    int pushes = 0;
    button.SetActionHandler([&](PushButton&) { ++pushes; });
    // Push from the program and a click by the user each raise Action once.
    button.Push();
    static_cast<QAbstractButton*>(button.Widget())->click();
    EXPECT_EQ(pushes, 2);
}

TEST_F(WidgetsTest, CanvasesTakeClicksDrawTheirBackdropAndTakeNoFocusUnlessAsked) {
    Window window("W");
    SizeWindow(window, 300, 200);
    auto& logo = Add<Canvas>(window, "Logo", Placed(10, 10, 150, 55, "RB").Boolean("Transparent", true));
    // A 20 by 10 red picture; only the corner it covers can show red in the capture below.
    auto backdrop = std::make_shared<Picture>(20, 10);
    backdrop->Graphics().SetForeColor(RGB(255, 0, 0));
    backdrop->Graphics().FillRect(0, 0, 20, 10);
    logo.SetBackdrop(backdrop);
    logo.SetPaintHandler([](Canvas&, Graphics& g) {
        g.SetForeColor(RGB(0, 0, 255));
        g.DrawLine(0, 30.5, 150, 30.5);
    });
    std::vector<std::pair<int, int>> clicks;
    logo.SetMouseDownHandler([&](Canvas&, int x, int y) {
        clicks.emplace_back(x, y);
        // The handler returns false, and _MouseDown below passes that result back unchanged.
        return false;
    });

    // The press position is in the canvas's own coordinates and reaches the handler as (12, 7).
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(12, 7), QPointF(12, 7), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(logo.Widget(), &press);
    EXPECT_EQ(clicks, (std::vector<std::pair<int, int>>{{12, 7}}));
    EXPECT_FALSE(logo._MouseDown(1, 2));

    const QImage shot = logo.Widget()->grab().toImage();
    EXPECT_EQ(QColor(shot.pixel(5, 5)), QColor(255, 0, 0));    // backdrop at its own size at (0, 0)
    EXPECT_EQ(QColor(shot.pixel(50, 30)), QColor(0, 0, 255));  // then what Paint draws

    // A canvas takes no focus by default; setting AcceptFocus through a design list adds tab
    // focus.
    EXPECT_FALSE(logo.AcceptFocus());
    EXPECT_EQ(logo.Widget()->focusPolicy(), Qt::NoFocus);
    _SetProperties(logo, PropertyListBuilder().Boolean("AcceptFocus", true).Bytes());
    EXPECT_TRUE(logo.Widget()->focusPolicy() & Qt::TabFocus);
}

TEST_F(WidgetsTest, ACanvasThatCoversItselfPaintsWhatItsEraseWouldGiveAtEveryPixelRatio) {
    // A bare parent widget stands in for a page, so no window is needed.
    QWidget page;
    page.resize(200, 100);
    Canvas chart;
    chart.Widget()->setParent(&page);
    // Paint fills its whole area white before drawing, so the canvas fully covers itself.
    chart.SetPaintHandler([](Canvas&, Graphics& g) {
        g.SetForeColor(RGB(255, 255, 255));
        g.FillRect(0, 0, g.Width(), g.Height());
        g.SetForeColor(RGB(0, 0, 255));
        g.DrawLine(0, 0, g.Width(), g.Height());
    });
    for (const QRect& placement : kOddPlacements) {
        chart.Widget()->setGeometry(placement);
        for (const double ratio : kRatios) {
            // With PaintCoversCanvas off the background is erased before Paint; with it on that
            // erase is left out, so a device pixel along a fractional edge that Paint missed would
            // stay magenta and the two images would differ.
            chart.SetPaintCoversCanvas(false);
            const QImage erased = RenderAt(page, ratio);
            chart.SetPaintCoversCanvas(true);
            EXPECT_TRUE(RenderAt(page, ratio) == erased)
                << "ratio " << ratio << " at " << placement.x() << ", " << placement.y();
        }
    }
}

// ---- Pages -------------------------------------------------------------------------------------------

PropertyListBuilder OnPage(PropertyListBuilder design, int tabPanelIndex) {
    // Places a control on the Tabs panel; TabPanelIndex counts pages from 1 while the panel's
    // Value counts from 0, so page 1 is shown at Value 0.
    return std::move(design.String("InitialParent", "Tabs").Integer("TabPanelIndex", tabPanelIndex));
}

TEST_F(WidgetsTest, TabPanelShowsThePageAndRunsChangeBeforeItPaints) {
    Window window("W");
    SizeWindow(window, 400, 300);
    // The three captions come from Panels, one per line.
    auto& tabs = Add<TabPanel>(window, "Tabs",
                               Placed(0, 10, 400, 290, "LTRB")
                                   .String("Panels", "Overview\nExplore\nPast/Future Sun")
                                   .Integer("Value", 0)
                                   .String("TextFont", "Helvetica")
                                   .Single("TextSize", 18));
    auto& overview = Add<Canvas>(window, "OverviewCanvas", OnPage(Placed(10, 40, 100, 100, "LT"), 1));
    auto& explore = Add<Canvas>(window, "ExploreCanvas", OnPage(Placed(10, 40, 100, 100, "LT"), 2));
    auto& sun = Add<Canvas>(window, "SunCanvas", OnPage(Placed(10, 40, 100, 100, "LT"), 3));
    EXPECT_EQ(tabs.PanelCount(), 3);
    EXPECT_EQ(tabs.Caption(2), "Past/Future Sun");
    window.Show();
    // Only the shown page paints: Overview is up, while Explore has neither painted nor shown.
    ASSERT_TRUE(PumpUntil([&] { return overview.PaintCount() > 0; }));
    EXPECT_EQ(explore.PaintCount(), 0);
    EXPECT_FALSE(explore.Widget()->isVisible());

    struct Seen {
        int page;
        bool pageShown;
        int pagePaints;
    };
    std::vector<Seen> seen;
    // Records, at the moment Change runs, whether the newly shown page is visible and how often it
    // has painted.
    tabs.SetChangeHandler([&](TabPanel& t) {
        Canvas& shown = t.Value() == 1 ? explore : sun;
        seen.push_back({t.Value(), shown.Widget()->isVisible(), shown.PaintCount()});
    });

    // The same kind of switch by the program and then by the user through the tab bar; each must
    // raise Change.
    tabs.SetValue(1);  // by the program
    ASSERT_TRUE(PumpUntil([&] { return explore.PaintCount() > 0; }));
    static_cast<QTabWidget*>(tabs.Widget())->tabBar()->setCurrentIndex(2);  // by the user
    ASSERT_TRUE(PumpUntil([&] { return sun.PaintCount() > 0; }));

    // Both switches raised Change with the new page already visible and not yet painted: Change
    // runs after the page is shown and before its first paint.
    ASSERT_EQ(seen.size(), 2u);
    for (const auto& s : seen) {
        EXPECT_TRUE(s.pageShown) << "page " << s.page;
        EXPECT_EQ(s.pagePaints, 0) << "page " << s.page;
    }
    EXPECT_FALSE(overview.Widget()->isVisible());
    EXPECT_FALSE(explore.Widget()->isVisible());
    EXPECT_TRUE(sun.Widget()->isVisible());
    // With three panels Value runs 0 to 2.
    EXPECT_THROW(tabs.SetValue(3), OutOfBoundsException);
}

// ---- Anchoring ---------------------------------------------------------------------------------------

struct Expected {
    const char* name;
    QRect rect;
};

// The parameter chooses how the window grows: true drags the frame, false sets the size through a
// design list.
class AnchoringTest : public WidgetsTest, public ::testing::WithParamInterface<bool> {};

TEST_P(AnchoringTest, ControlsFollowTheEdgesTheyAreTiedTo) {
    const bool byFrame = GetParam();
    Window window("W");
    SizeWindow(window, 1024, 768);
    Add<TabPanel>(window, "Tabs", Placed(0, 10, 1024, 758, "LTRB").String("Panels", "One\nTwo"));
    Add<Canvas>(window, "Chart", OnPage(Placed(20, 50, 778, 700, "LTRB"), 1));
    Add<PopupMenu>(window, "Option", OnPage(Placed(810, 50, 200, 20, "TR"), 1));
    Add<TextArea>(window, "Challenge", OnPage(Placed(810, 306, 200, 374, "TRB"), 2));
    Add<Canvas>(window, "Logo", OnPage(Placed(854, 693, 150, 55, "RB"), 1));
    Add<PopupMenu>(window, "Intro", OnPage(Placed(352, 693, 400, 20, "LRB"), 2));
    Add<Label>(window, "Still", OnPage(Placed(30, 20, 100, 20, "LT"), 1));

    if (byFrame) {  // the user drags the frame
        window.Show();
        Pump();
        // Adds whatever the widget's height holds beyond the content Height, so the content itself
        // becomes 900 high.
        window.Widget()->resize(1200, 900 + (window.Widget()->height() - window.Height()));
        ASSERT_TRUE(PumpUntil([&] { return window.Width() == 1200 && window.Height() == 900; }));
    } else {
        SizeWindow(window, 1200, 900);
    }

    // Growth is 1200 - 1024 = 176 wide and 900 - 768 = 132 high: Chart becomes 778 + 176 = 954 by
    // 700 + 132 = 832, and Logo's corner moves from (854, 693) to (1030, 825).
    const Expected expected[] = {
        {"Tabs", QRect(0, 10, 1200, 890)},         // LTRB: grows by 176 x 132
        {"Chart", QRect(20, 50, 954, 832)},        // LTRB
        {"Option", QRect(986, 50, 200, 20)},       // TR: 176 to the right
        {"Challenge", QRect(986, 306, 200, 506)},  // TRB: also 132 longer
        {"Logo", QRect(1030, 825, 150, 55)},       // RB: 20 from the right and the bottom, as before
        {"Intro", QRect(352, 825, 576, 20)},       // LRB: 176 wider, 55 above the bottom
        {"Still", QRect(30, 20, 100, 20)},         // LT: stays
    };
    // Checks both the widget's geometry and what the control reports, so the two cannot disagree.
    for (const auto& e : expected) {
        const Control& c = *window._ControlByName(e.name);
        EXPECT_EQ(c.Widget()->geometry(), e.rect) << e.name;
        EXPECT_EQ(QRect(c.Left(), c.Top(), c.Width(), c.Height()), e.rect) << e.name;
    }

    // Shrinking back restores the design rectangles, so a round trip lands exactly where it began.
    SizeWindow(window, 1024, 768);
    EXPECT_EQ(window._ControlByName("Logo")->Widget()->geometry(), QRect(854, 693, 150, 55));
    EXPECT_EQ(window._ControlByName("Challenge")->Widget()->geometry(), QRect(810, 306, 200, 374));
}

INSTANTIATE_TEST_SUITE_P(ByPropertyOrByFrame, AnchoringTest, ::testing::Bool());

TEST_F(WidgetsTest, MovingAControlAfterAResizeKeepsItsAnchoringFromThere) {
    Window window("W");
    SizeWindow(window, 1024, 768);
    auto& option = Add<PopupMenu>(window, "Option", Placed(810, 50, 200, 20, "TR"));
    SizeWindow(window, 1200, 768);
    // At 1200 wide the right-tied popup sits at 986, 14 from the right edge; moving its top keeps
    // that.
    option.SetTop(60);
    EXPECT_EQ(option.Widget()->geometry(), QRect(986, 60, 200, 20));
    // Back at 1024 it keeps 14 from the right, 1024 - 14 - 200 = 810, and keeps the top it was
    // moved to.
    SizeWindow(window, 1024, 768);
    EXPECT_EQ(option.Widget()->geometry(), QRect(810, 60, 200, 20));
}

// ---- Windows -----------------------------------------------------------------------------------------

TEST_F(WidgetsTest, TheDesignListSetsTheWindow) {
    Window window("W");
    _SetProperties(window, PropertyListBuilder()
                               .Integer("Width", 1024)
                               .Integer("Height", 768)
                               .Integer("MinWidth", 1024)
                               .Integer("MinHeight", 700)
                               .Integer("MaxWidth", 32000)
                               .Integer("MaxHeight", 32000)
                               .Integer("Frame", 0)
                               .String("Title", "Sableform Radiation")
                               .Boolean("Resizeable", true)
                               .Boolean("HasBackColor", true)
                               .Color("BackColor", 0x00FFFFF0)
                               .Bytes());
    EXPECT_EQ(window.Width(), 1024);
    EXPECT_EQ(window.Height(), 768);
    EXPECT_EQ(window.MinHeight(), 700);
    EXPECT_EQ(window.Title(), "Sableform Radiation");
    EXPECT_EQ(window.Widget()->windowTitle(), "Sableform Radiation");
    EXPECT_EQ(window.BackColor(), RGB(255, 255, 240));
    // Frame is kept as the value from the list and read back as std::int64_t.
    ASSERT_NE(window.KeptProperty("Frame"), nullptr);
    EXPECT_EQ(std::get<std::int64_t>(*window.KeptProperty("Frame")), 0);

    window.SetHeight(600);  // below the minimum
    // 600 is raised to MinHeight, 700.
    EXPECT_EQ(window.Height(), 700);
    window.SetLeft(448);
    window.SetTop(176);
    EXPECT_EQ(window.Left(), 448);
    EXPECT_EQ(window.Top(), 176);

    // An unknown name, Depth, rejects the whole list, so the Height of 800 before it is not
    // applied either.
    EXPECT_THROW(
        _SetProperties(window, PropertyListBuilder().Integer("Height", 800).Integer("Depth", 1).Bytes()),
        PropertyListError);
    EXPECT_EQ(window.Height(), 700);

    // The window's sizes obey the same bound as every position and size.
    for (const char* size : {"Width", "Height", "MinWidth", "MinHeight", "MaxWidth", "MaxHeight"}) {
        EXPECT_THROW(
            _SetProperties(
                window,
                PropertyListBuilder().Integer("Height", 800).Integer(size, std::int64_t{1} << 40).Bytes()),
            PropertyListError)
            << size;
    }
    EXPECT_EQ(window.Height(), 700);
    EXPECT_EQ(window.Width(), 1024);
}

TEST_F(WidgetsTest, DuringOpenTheImplicitInstanceIsTheWindowBeingOpened) {
    Window* seen = nullptr;
    ScriptedWindow::open = [&](ScriptedWindow&) {
        // The instance is registered before Open runs and is not yet visible while it runs.
        seen = _GetImplicitWindow(ScriptedWindow::kClassName);
        EXPECT_TRUE(seen != nullptr && !seen->Visible());
    };
    ScriptedWindow& window = NewImplicitWindow<ScriptedWindow>();
    EXPECT_EQ(seen, &window);
    EXPECT_EQ(_GetImplicitWindow(ScriptedWindow::kClassName), &window);
    // A class name never registered gives a null pointer.
    EXPECT_EQ(_GetImplicitWindow("Other.Other"), nullptr);
}

TEST_F(WidgetsTest, ADesignVisibleWindowShowsOnceBuiltUnlessItsOpenHidesIt) {
    for (const bool hideInOpen : {false, true}) {
        // The design list shows the window; Open runs after it and may hide it, and the hidden
        // state is what stays.
        ScriptedWindow::layout = [](ScriptedWindow& w) {
            _SetProperties(w, PropertyListBuilder().Integer("Width", 300).Boolean("Visible", true).Bytes());
        };
        ScriptedWindow::open = [&](ScriptedWindow& w) {
            if (hideInOpen) w.Hide();
        };
        EXPECT_EQ(NewImplicitWindow<ScriptedWindow>().Visible(), !hideInOpen) << hideInOpen;
        // Clears the registry so the next pass builds a new window instead of finding this one.
        DestroyImplicitWindows();
    }
}

TEST_F(WidgetsTest, HidingAndClosingKeepTheWindow) {
    int closes = 0;
    ScriptedWindow::layout = [](ScriptedWindow& w) { SizeWindow(w, 320, 240); };
    ScriptedWindow::createControls = [](ScriptedWindow& w) {
        Add<TextArea>(w, "Text", Placed(10, 10, 100, 50, "LT"));
    };
    ScriptedWindow::close = [&](ScriptedWindow&) { ++closes; };
    // The hooks size the window, give it one text area and count Close.
    ScriptedWindow& window = NewImplicitWindow<ScriptedWindow>();
    window.ControlAs<TextArea>("Text").SetText("kept");
    window.Show();
    window.SetLeft(50);
    Pump();
    EXPECT_TRUE(window.Visible());

    window.Hide();
    EXPECT_FALSE(window.Visible());
    window.Show();
    window.Close();  // as the close box does
    // Close raises Close once and hides the window, yet the registry still holds the same one.
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(window.Visible());
    EXPECT_EQ(_GetImplicitWindow(ScriptedWindow::kClassName), &window);

    // Showing again brings back the size, the position and the text, so the window was not
    // rebuilt.
    window.Show();
    EXPECT_TRUE(window.Visible());
    EXPECT_EQ(window.Width(), 320);
    EXPECT_EQ(window.Left(), 50);
    EXPECT_EQ(window.ControlAs<TextArea>("Text").Text(), "kept");
    // ControlAs throws for a control of the wrong type as for a name that is not there.
    EXPECT_THROW(window.ControlAs<Canvas>("Text"), NilObjectException);
    EXPECT_THROW(window.ControlAs<TextArea>("Missing"), NilObjectException);

    const Window& readOnly = window;  // a const window hands out its controls read-only
    // Checked at compile time: the const overload returns a const reference.
    static_assert(std::is_same_v<decltype(readOnly.ControlAs<TextArea>("Text")), const TextArea&>);
    EXPECT_EQ(&readOnly.ControlAs<TextArea>("Text"), &window.ControlAs<TextArea>("Text"));
}

// The widget the Tab key goes to next (the chain also holds widgets that take no focus).
QWidget* NextTabStop(QWidget* from) {
    // Follows the chain, skipping widgets without tab focus, and stops on coming back to the
    // start, so it ends even when nothing else takes tab focus.
    QWidget* next = from->nextInFocusChain();
    while (next != from && !(next->focusPolicy() & Qt::TabFocus)) next = next->nextInFocusChain();
    return next;
}

TEST_F(WidgetsTest, KeyboardOrderFollowsPageThenTabIndex) {
    // TabIndex orders within a page only: First (1) leads to Second (3) on page A, skipping the
    // canvas, which takes no focus, and the order then goes to OnB on page B although its TabIndex
    // 0 is the lowest.
    ScriptedWindow::createControls = [](ScriptedWindow& w) {
        Add<TabPanel>(w, "Tabs", Placed(0, 0, 300, 300, "LT").String("Panels", "A\nB"));
        Add<PushButton>(w, "Second", OnPage(Placed(0, 30, 50, 20, "LT").Integer("TabIndex", 3), 1));
        Add<PushButton>(w, "OnB", OnPage(Placed(0, 30, 50, 20, "LT").Integer("TabIndex", 0), 2));
        Add<Canvas>(w, "NoFocus", OnPage(Placed(0, 60, 50, 20, "LT").Integer("TabIndex", 2), 1));
        Add<PushButton>(w, "First", OnPage(Placed(0, 90, 50, 20, "LT").Integer("TabIndex", 1), 1));
    };
    ScriptedWindow& w = NewImplicitWindow<ScriptedWindow>();
    QWidget* first = w._ControlByName("First")->Widget();
    QWidget* second = w._ControlByName("Second")->Widget();
    QWidget* onB = w._ControlByName("OnB")->Widget();
    EXPECT_EQ(NextTabStop(first), second);
    EXPECT_EQ(NextTabStop(second), onB);
}

// ---- Menus -------------------------------------------------------------------------------------------

std::shared_ptr<MenuItem> Item(const char* name, const char* text, const char* shortcut = "") {
    // The empty default shortcut leaves the entry without one, as the Delete entry shows in the
    // menu bar test.
    auto item = std::make_shared<MenuItem>();
    item->SetName(name);
    item->SetText(text);
    item->SetKeyboardShortcut(shortcut);
    return item;
}

std::shared_ptr<MenuBar> TestMenuBar() {
    auto bar = std::make_shared<MenuBar>();
    auto file = Item("FileMenu", "&File");
    file->Append(Item("FileSaveGraph", "Save Graph", "Ctrl+S"));
    // Exit is a QuitMenuItem; choosing it quits rather than running a handler.
    auto quit = std::make_shared<QuitMenuItem>();
    quit->SetName("FileQuit");
    quit->SetText("E&xit");
    file->Append(quit);
    auto edit = Item("EditMenu", "&Edit");
    // The "-" entry becomes a separator in the built menu.
    for (auto [name, text, shortcut] : {std::tuple{"EditUndo", "&Undo", "Ctrl+Z"},
                                        {"EditSeparator1", "-", ""},
                                        {"EditCut", "Cu&t", "Ctrl+X"},
                                        {"EditCopy", "&Copy", "Ctrl+C"},
                                        {"EditPaste", "&Paste", "Ctrl+V"},
                                        {"EditClear", "&Delete", ""},
                                        {"EditSelectAll", "Select &All", "Ctrl+A"}}) {
        edit->Append(Item(name, text, shortcut));
    }
    bar->Append(file);
    bar->Append(edit);
    return bar;
}

QAction* FindAction(QMenuBar& bar, const QString& text) {
    // Searches one level, the entries of each top menu; texts are compared with their & marks, so
    // callers pass "E&xit", and nullptr comes back when none matches.
    for (QAction* menu : bar.actions()) {
        for (QAction* action : menu->menu()->actions()) {
            if (action->text() == text) return action;
        }
    }
    return nullptr;
}

TEST_F(WidgetsTest, TheMenuBarShowsTheTreeAndKeepsTheContentSize) {
    Window window("W");
    SizeWindow(window, 400, 300);
    auto bar = TestMenuBar();
    window.SetMenuBar(bar);
    EXPECT_EQ(window.MenuBar(), bar.get());
    EXPECT_EQ(window.Height(), 300);
    QMenuBar& qbar = *window.Widget()->menuBar();
    // The menu bar adds to the widget's height while Height stays the content's 300.
    EXPECT_GT(window.Widget()->height(), 300);

    ASSERT_EQ(qbar.actions().size(), 2);
    EXPECT_EQ(qbar.actions()[0]->text(), "&File");
    const auto editEntries = qbar.actions()[1]->menu()->actions();
    ASSERT_EQ(editEntries.size(), 7);
    EXPECT_TRUE(editEntries[1]->isSeparator());
    EXPECT_EQ(editEntries[2]->text(), "Cu&t");
    EXPECT_EQ(editEntries[2]->shortcut(), QKeySequence("Ctrl+X"));
    EXPECT_TRUE(editEntries[5]->shortcut().isEmpty());
    // Child looks only at direct children, so EditCopy, an entry of EditMenu, is not found from
    // the bar, while _Lookup searches the whole tree.
    EXPECT_EQ(bar->Child("EditMenu")->Count(), 7);
    EXPECT_EQ(bar->_Lookup("EditCopy")->Text(), "&Copy");
    EXPECT_EQ(bar->Child("EditCopy"), nullptr);
    // The bar holds two menus, so index 2 is outside.
    EXPECT_THROW(bar->Item(2), OutOfBoundsException);

    window.Show();
    Pump();
    EXPECT_EQ(window.Height(), 300);
    // The content reaches the widget's bottom and lies wholly below the menu bar, which is how
    // Height stays 300 after showing.
    EXPECT_EQ(window.Widget()->centralWidget()->geometry().bottom(), window.Widget()->height() - 1);
}

TEST_F(WidgetsTest, ChoosingAnEntryRunsItsHandlerOrQuits) {
    Window window("W");
    window.SetMenuBar(TestMenuBar());
    int saves = 0;
    window._AddMenuHandler("FileSaveGraph", [&] {
        ++saves;
        return true;
    });
    FindAction(*window.Widget()->menuBar(), "Save Graph")->trigger();
    EXPECT_EQ(saves, 1);
    // ChooseMenuItem gives false for a name no entry has.
    EXPECT_FALSE(window.ChooseMenuItem("NoSuchEntry"));

    FindAction(*window.Widget()->menuBar(), "E&xit")->trigger();
    EXPECT_EQ(_RuntimeRun(), 0);  // quit before the loop ran: the loop returns at once
}

TEST_F(WidgetsTest, EditEntriesEditTheFocusedTextArea) {
    Window window("W");
    SizeWindow(window, 400, 300);
    window.SetMenuBar(TestMenuBar());
    auto& area = Add<TextArea>(window, "Text", Placed(10, 10, 200, 100, "LT"));
    auto& button = Add<PushButton>(window, "Button", Placed(10, 200, 80, 20, "LT"));
    window.Show();
    window.Widget()->activateWindow();
    area.Widget()->setFocus();
    // The edit entries act on whichever text area holds the focus, so the test waits until it
    // really has it.
    ASSERT_TRUE(PumpUntil([&] { return QApplication::focusWidget() == area.Widget(); }));

    auto choose = [&](const char* text) { FindAction(*window.Widget()->menuBar(), text)->trigger(); };
    // Trace: select all, copy and delete leave it empty; two pastes give the text twice; select
    // all and cut empty it again; undo brings the doubled text back.
    area.SetText("Sun and Earth");
    choose("Select &All");
    choose("&Copy");
    choose("&Delete");
    EXPECT_EQ(area.Text(), "");
    choose("&Paste");
    choose("&Paste");
    EXPECT_EQ(area.Text(), "Sun and EarthSun and Earth");
    choose("Select &All");
    choose("Cu&t");
    EXPECT_EQ(area.Text(), "");
    choose("&Undo");
    EXPECT_EQ(area.Text(), "Sun and EarthSun and Earth");

    button.Widget()->setFocus();
    ASSERT_TRUE(PumpUntil([&] { return QApplication::focusWidget() == button.Widget(); }));
    EXPECT_FALSE(window.ChooseMenuItem("EditSelectAll"));  // no text area has the focus
}

// ---- Text --------------------------------------------------------------------------------------------

TEST_F(WidgetsTest, ControlFontsUseOnePixelPerPointAndTheDesignFlags) {
    Label label;
    _SetProperties(label, Placed(0, 0, 40, 20, "TR")
                              .String("Text", "Past")
                              .String("TextFont", "Helvetica")
                              .Single("TextSize", 12)
                              .Boolean("Italic", true)
                              .Integer("TextAlign", 1)
                              .String("HelpTag", "Compare to today's Sun")
                              .Bytes());
    const QFont font = label.Widget()->font();
    // One pixel per point: TextSize 12 becomes a pixel size of 12, not a point size.
    EXPECT_EQ(font.pixelSize(), 12);
    EXPECT_TRUE(font.italic());
    // The requested Helvetica resolves to an installed substitute, while TextFont still reports
    // the name from the list.
    EXPECT_TRUE(QFontInfo(font).family().contains("Nimbus Sans"));
    EXPECT_EQ(label.TextFont(), "Helvetica");
    EXPECT_EQ(label.TextSize(), 12);
    EXPECT_TRUE(label.Italic());
    EXPECT_EQ(label.Text(), "Past");
    // TextAlign 1 centres the text horizontally.
    EXPECT_EQ(label.TextAlign(), 1);
    EXPECT_TRUE(static_cast<QLabel*>(label.Widget())->alignment() & Qt::AlignHCenter);
    EXPECT_EQ(label.Widget()->toolTip(), "Compare to today's Sun");

    TextArea area;
    // The name System takes the application's default family.
    _SetProperties(area, PropertyListBuilder().String("TextFont", "System").Single("TextSize", 18).Bytes());
    EXPECT_EQ(area.Widget()->font().family(), QApplication::font().family());
    EXPECT_EQ(area.Widget()->font().pixelSize(), 18);
}

TEST_F(WidgetsTest, StyledTextStylesRangesCountedInCharacters) {
    TextArea area;
    StyledText& styled = area.StyledText();
    // Chr(13) and Chr(10) both end a paragraph, giving three blocks, and Text hands both back as
    // Chr(13).
    const std::string text = "Sun" + Chr(13) + "\xF0\x9F\x98\x80" + "ab" + Chr(10) + "end";
    styled.SetText(text);
    EXPECT_EQ(static_cast<QTextEdit*>(area.Widget())->document()->blockCount(), 3);
    EXPECT_EQ(styled.Text(), "Sun" + Chr(13) + "\xF0\x9F\x98\x80" + "ab" + Chr(13) + "end");
    // 3 for Sun, 1 for the line end, 1 for the emoji, 2 for ab, 1 for the line end and 3 for end
    // make 11.
    EXPECT_EQ(Len(styled.Text()), 11);

    styled.Size(0, Len(text), 16);
    styled.Font(0, Len(text), "Helvetica");
    styled.Bold(5, 1, true);  // "a", after the emoji (one character, two UTF-16 units)
    // Positions count characters, so 0 to 2 are Sun, 3 the line end, 4 the emoji and 5 the a; only
    // 5 is bold.
    for (int position = 0; position < 11; ++position) {
        EXPECT_EQ(styled.SizeAt(position), 16) << position;
        EXPECT_EQ(styled.FontAt(position), "Helvetica") << position;
        EXPECT_EQ(styled.IsBold(position), position == 5) << position;
    }

    styled.SetText("new");  // replaces everything, styles too
    EXPECT_EQ(area.Text(), "new");
    EXPECT_FALSE(styled.IsBold(0));
    EXPECT_NE(styled.FontAt(0), "Helvetica");
}

TEST_F(WidgetsTest, NewStyledTextKeepsNoStyleOfWhereTheUserClicked) {
    TextArea area;
    StyledText& styled = area.StyledText();
    styled.SetText("Answer 3) The peak");
    styled.Bold(0, 9, true);
    auto& edit = *static_cast<QTextEdit*>(area.Widget());
    QTextCursor cursor = edit.textCursor();
    cursor.setPosition(3);  // a click into the bold heading
    edit.setTextCursor(cursor);

    // The cursor rests inside bold text, yet the new text must not take that style.
    styled.SetText("Overview");
    for (int position = 0; position < 8; ++position) EXPECT_FALSE(styled.IsBold(position)) << position;
}

TEST_F(WidgetsTest, UndoTakesBackTheUsersEditsDownToTheProgramsStyledTextAndNoFurther) {
    TextArea area;
    auto& edit = *static_cast<QTextEdit*>(area.Widget());
    StyledText& styled = area.StyledText();
    // Writes as the program does: text, then size and font over all of it and bold over the first
    // three characters.
    auto writeAsTheProgram = [&](const std::string& text) {
        styled.SetText(text);
        styled.Size(0, Len(text), 16);
        styled.Font(0, Len(text), "Helvetica");
        styled.Bold(0, 3, true);
    };
    auto expectProgramsText = [&](const std::string& text) {
        EXPECT_EQ(area.Text(), text);
        for (int position = 0; position < Len(text); ++position) {
            EXPECT_EQ(styled.SizeAt(position), 16) << position;
            EXPECT_EQ(styled.FontAt(position), "Helvetica") << position;
            EXPECT_EQ(styled.IsBold(position), position < 3) << position;
        }
    };
    auto type = [&](const QString& keys) {
        for (const QChar key : keys) {
            // A key event carrying only text, as typing a character sends.
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(key));
            QApplication::sendEvent(&edit, &press);
        }
    };

    writeAsTheProgram("Sun's spectrum");
    edit.undo();  // nothing of the user's to take back
    expectProgramsText("Sun's spectrum");
    // The program's writes leave nothing on the undo stack.
    EXPECT_FALSE(edit.document()->isUndoAvailable());

    edit.moveCursor(QTextCursor::End);
    type(" now");
    EXPECT_EQ(area.Text(), "Sun's spectrum now");
    for (int step = 0; step < 3; ++step) edit.undo();  // one step too far, and more
    // However many undos follow, the program's text and styles are where they stop.
    expectProgramsText("Sun's spectrum");
    edit.redo();
    EXPECT_EQ(area.Text(), "Sun's spectrum now");

    writeAsTheProgram("Challenge 1");  // the program writes anew: the user's edits before are gone
    edit.undo();
    expectProgramsText("Challenge 1");
}

TEST_F(WidgetsTest, PastedAndDroppedContentArrivesAsPlainText) {
    // Rich content naming a background, a style sheet and an image the document would load: with plain text
    // beside it, the plain text arrives; as HTML alone, the HTML's text. Nothing it names is asked for.
    const QString html = R"(<html><head><link rel="stylesheet" href="file:///nonexistent/page.css"></head>)"
                         R"(<body background="file:///nonexistent/sky.png">)"
                         R"(<p><b>x</b><img src="file:///nonexistent/sun.png">y</p></body></html>)";
    std::vector<QUrl> asked;
    // Records every resource a document asks for; the list must stay empty.
    QTextDocument::setDefaultResourceProvider([&asked](const QUrl& url) {
        asked.push_back(url);
        return QVariant();
    });
    for (const bool withPlainText : {true, false}) {
        // Builds fresh data for each use, because the clipboard takes ownership of what it is
        // given while the drop keeps its own in a unique_ptr.
        auto content = [&] {
            auto* data = new QMimeData;
            data->setHtml(html);
            if (withPlainText) data->setText("xy");
            return data;
        };
        for (const bool drop : {false, true}) {
            TextArea area;
            // The area is styled, yet the content must still arrive as plain text.
            _SetProperties(area, Placed(0, 0, 200, 100, "LT").Boolean("Styled", true).Bytes());
            auto& edit = *static_cast<QTextEdit*>(area.Widget());
            std::unique_ptr<QMimeData> dropped(content());
            if (drop) {
                // A drag enters before it drops, as the mouse brings it.
                QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, dropped.get(), Qt::LeftButton,
                                      Qt::NoModifier);
                QApplication::sendEvent(edit.viewport(), &enter);
                QDropEvent event(QPointF(5, 5), Qt::CopyAction, dropped.get(), Qt::LeftButton,
                                 Qt::NoModifier);
                QApplication::sendEvent(edit.viewport(), &event);
            } else {
                // setMimeData hands the object to the clipboard, which is why a second one is made
                // here.
                QApplication::clipboard()->setMimeData(content());
                edit.paste();
            }
            const std::string context =
                (drop ? "drop" : "paste") + std::string(withPlainText ? "" : ", HTML only");
            EXPECT_EQ(area.Text(), "xy") << context;
            EXPECT_FALSE(area.StyledText().IsBold(0)) << context;
        }
    }
    // Restores the default provider so later documents are not recorded.
    QTextDocument::setDefaultResourceProvider({});
    // The message after << is built only when the check fails, so front() is read only when the
    // list is not empty.
    EXPECT_TRUE(asked.empty()) << asked.front().toString().toStdString();
}

TEST_F(WidgetsTest, HideSelectionHidesTheSelectionOfATextAreaWithoutFocus) {
    Window window("W");
    SizeWindow(window, 400, 300);
    auto& hides =
        Add<TextArea>(window, "Hides", Placed(10, 10, 200, 100, "LT").Boolean("HideSelection", true));
    auto& keeps =
        Add<TextArea>(window, "Keeps", Placed(10, 150, 200, 100, "LT").Boolean("HideSelection", false));
    window.Show();
    window.Widget()->activateWindow();
    for (TextArea* area : {&hides, &keeps}) {
        area->SetText("MMMM MMMM");
        static_cast<QTextEdit*>(area->Widget())->selectAll();
    }
    // Pixels in the selection colour the style gives for the focused or the unfocused state.
    auto selected = [](TextArea& area, QPalette::ColorGroup group) {
        // Counts pixels exactly in the highlight colour of the given state.
        const QColor colour = QApplication::palette(area.Widget()).color(group, QPalette::Highlight);
        const QImage image = area.Widget()->grab().toImage();
        int count = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) count += image.pixelColor(x, y) == colour;
        }
        return count;
    };
    auto focus = [&](TextArea& area) {
        area.Widget()->setFocus();
        ASSERT_TRUE(PumpUntil([&] { return QApplication::focusWidget() == area.Widget(); }));
    };

    // With Hides focused, its selection shows in the active colour and Keeps still shows its own
    // in the inactive one; once Keeps takes the focus, Hides shows no selection at all.
    focus(hides);
    EXPECT_GT(selected(hides, QPalette::Active), 0);
    EXPECT_GT(selected(keeps, QPalette::Inactive), 0);
    focus(keeps);
    EXPECT_EQ(selected(hides, QPalette::Inactive), 0);
    EXPECT_GT(selected(keeps, QPalette::Active), 0);
}

// Whether every device row (or column) across the middle half of a side's frame has a pixel of the colour.
// The side's frame is the device pixels of its one-point-wide logical strip.
bool SideDrawn(const QImage& image, const QRect& side, double ratio, const QColor& colour) {
    // device rounds a logical coordinate to the nearest device pixel. At ratio 1.25 for the left
    // side of QRect(11, 13, 151, 57): across runs from lround(13.75) = 14 to lround(15) = 15, one
    // column; along runs from device(13 + 14) = 34 to device(13 + 42) = 69.
    auto device = [&](int logical) { return static_cast<int>(std::lround(logical * ratio)); };
    const bool vertical = side.width() == 1;
    const int across0 = device(vertical ? side.left() : side.top());
    const int across1 = device(vertical ? side.right() + 1 : side.bottom() + 1);
    const int length = vertical ? side.height() : side.width();
    const int start = vertical ? side.top() : side.left();
    // Only the middle half is checked, so the corners where two sides meet do not count.
    for (int along = device(start + length / 4); along < device(start + 3 * length / 4); ++along) {
        bool found = false;
        for (int across = across0; across < across1 && !found; ++across) {
            found = (vertical ? image.pixelColor(across, along) : image.pixelColor(along, across)) == colour;
        }
        // One device row or column without the colour fails the side.
        if (!found) return false;
    }
    return true;
}

TEST_F(WidgetsTest, AFramedTextAreaShowsAllFourSidesAtEveryPixelRatio) {
    QWidget page;
    page.resize(200, 100);
    TextArea area;
    _SetProperties(area, PropertyListBuilder().Boolean("Border", true).Bytes());
    area.Widget()->setParent(&page);
    QTextEdit bare(&page);  // the style's own frame, whole at whole ratios
    bare.setFrameShape(QFrame::StyledPanel);
    for (const QRect& at : kOddPlacements) {
        area.Widget()->setGeometry(at);
        bare.setGeometry(at);
        // Only one of the two widgets is shown at a time, so each capture holds just that widget's
        // frame.
        area.Widget()->hide();
        bare.show();
        // The frame colour is sampled from the bare frame's left side, halfway down, at ratio 1.
        const QColor frameColour = RenderAt(page, 1).pixelColor(at.left(), at.center().y());
        std::map<double, QImage> styles;
        // The style's own frame at the whole ratios, kept for the exact comparison below.
        for (const double ratio : {1.0, 2.0}) styles[ratio] = RenderAt(page, ratio);
        bare.hide();
        area.Widget()->show();
        const struct {
            const char* name;
            QRect logical;
        } sides[] = {
            {"left", QRect(at.left(), at.top(), 1, at.height())},
            {"right", QRect(at.right(), at.top(), 1, at.height())},
            {"top", QRect(at.left(), at.top(), at.width(), 1)},
            {"bottom", QRect(at.left(), at.bottom(), at.width(), 1)},
        };
        for (const double ratio : kRatios) {
            const QImage shown = RenderAt(page, ratio);
            for (const auto& side : sides) {
                EXPECT_TRUE(SideDrawn(shown, side.logical, ratio, frameColour))
                    << side.name << " side at ratio " << ratio << " at " << at.x() << ", " << at.y();
            }
            // At whole ratios the bordered area must match the style's frame pixel for pixel; at
            // fractional ones only the four sides are checked.
            if (styles.contains(ratio)) {
                EXPECT_TRUE(shown == styles[ratio]) << "ratio " << ratio;
            }
        }
    }
}

}  // namespace
}  // namespace fw
