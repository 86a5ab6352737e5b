// The "Big Ideas" window: one instance, created and hidden when the main window opens, hidden (never
// destroyed) by its Close button and its close box, built again from its design if the layer dropped it.
#include <QRect>
#include <QWidget>

#include "app/BigIdeasWindow.h"
#include "app_fixture.h"

namespace {

// The design rectangles of both controls; the resize test reuses this to show they stay fixed.
void ExpectDesignGeometry(BigIdeasWindow& b) {
    EXPECT_EQ(b.BigIdeasTextArea().Widget()->geometry(), QRect(20, 20, 960, 688));
    EXPECT_EQ(b.BigIdeasClosePushButton().Widget()->geometry(), QRect(900, 720, 80, 20));
}

using BigIdeasTest = AppTest;

// A 1080-point screen gives the window a height of 768, and a 719-point screen gives 700, its
// minimum height.
TEST_F(BigIdeasTest, OpeningTheMainWindowCreatesItHiddenAtTheMainWindowsHeight) {
    struct Case {
        int screenHeight;
        int height;
    };
    for (const Case& c : {Case{1080, 768}, Case{719, 700}}) {
        SCOPED_TRACE(c.screenHeight);
        screen.height = c.screenHeight;
        // Requiring that no instance exists yet shows that the window found afterwards was created
        // by opening the main window.
        ASSERT_EQ(fw::_GetImplicitWindow(BigIdeasWindow::kClassName), nullptr);
        EmitraWindow::ImplicitInstance();
        auto* created = fw::_GetImplicitWindow(BigIdeasWindow::kClassName);
        ASSERT_NE(created, nullptr);
        BigIdeasWindow& b = BigIdeasWindow::ImplicitInstance();
        EXPECT_EQ(&b, created);
        EXPECT_FALSE(b.Visible());
        EXPECT_EQ(b.Height(), c.height);
        EXPECT_EQ(b.Width(), 1000);
        // Dropping every implicit window lets the next case start without an instance, as the
        // assertion at the top of the loop requires.
        fw::DestroyImplicitWindows();
    }
}

TEST_F(BigIdeasTest, DesignOfTheWindowAndItsTwoControls) {
    BigIdeasWindow& b = BigIdeasWindow::ImplicitInstance();
    EXPECT_EQ(b.Title(), "Big Ideas");
    EXPECT_EQ(b.Width(), 1000);
    EXPECT_EQ(b.Height(), 756);
    EXPECT_EQ(b.MinWidth(), 1000);
    EXPECT_EQ(b.MinHeight(), 700);
    EXPECT_EQ(b.BackColor(), fw::RGB(240, 240, 160));
    // Created on its own, without the main window opening first, the window is visible at once,
    // unlike the hidden one the main window creates.
    EXPECT_TRUE(b.Visible());  // a new window shows at once
    ASSERT_EQ(b.Controls().size(), 2u);
    EXPECT_EQ(b.Controls()[0]->Name(), "BigIdeasClosePushButton");
    EXPECT_EQ(b.Controls()[1]->Name(), "BigIdeasTextArea");

    fw::PushButton& close = b.BigIdeasClosePushButton();
    EXPECT_EQ(close.Caption(), "Close");
    EXPECT_EQ(close.TextFont(), "Helvetica");
    EXPECT_EQ(close.TextSize(), 16);
    EXPECT_EQ(close.TabIndex(), 1);
    fw::TextArea& text = b.BigIdeasTextArea();
    EXPECT_EQ(text.Text(), "");
    EXPECT_FALSE(text.ReadOnly());
    EXPECT_EQ(text.BackColor(), fw::RGB(240, 240, 160));
    EXPECT_EQ(text.TextFont(), "Helvetica");
    EXPECT_EQ(text.TextSize(), 18);
    EXPECT_EQ(text.TabIndex(), 2);
    // Every control is locked to the left and top edges only, which is why resizing leaves their
    // geometry unchanged.
    for (fw::Control* c : b.Controls()) {
        EXPECT_TRUE(c->LockLeft() && c->LockTop() && !c->LockRight() && !c->LockBottom()) << c->Name();
    }
    ExpectDesignGeometry(b);
}

// Each way of closing must hide the window without destroying it.
TEST_F(BigIdeasTest, CloseButtonAndCloseBoxHideTheOneInstanceWithItsText) {
    EmitraWindow::ImplicitInstance();
    BigIdeasWindow& b = BigIdeasWindow::ImplicitInstance();
    for (const char* way : {"Close button", "close box"}) {
        SCOPED_TRACE(way);
        b.BigIdeasTextArea().StyledText().SetText("Big Ideas text");
        b.Show();
        ASSERT_TRUE(b.Visible());
        // Push goes through the button's handler, while Close acts like the window's close box.
        if (std::string(way) == "Close button")
            b.BigIdeasClosePushButton().Push();
        else
            b.Close();
        EXPECT_FALSE(b.Visible());
        // The same address and the unchanged text show that the instance survived closing.
        EXPECT_EQ(&BigIdeasWindow::ImplicitInstance(), &b);
        EXPECT_EQ(b.BigIdeasTextArea().Text(), "Big Ideas text");
    }
}

TEST_F(BigIdeasTest, IsBuiltAgainFromItsDesignWhenTheLayerNoLongerHoldsIt) {
    EmitraWindow::ImplicitInstance();
    BigIdeasWindow::ImplicitInstance().BigIdeasTextArea().StyledText().SetText("old");
    // This drops the instance along with its "old" text, so the next ImplicitInstance call has to
    // rebuild the window.
    fw::DestroyImplicitWindows();
    ASSERT_EQ(fw::_GetImplicitWindow(BigIdeasWindow::kClassName), nullptr);
    BigIdeasWindow& fresh = BigIdeasWindow::ImplicitInstance();
    EXPECT_EQ(fresh.Height(), 756);
    // The rebuilt window follows the design: height 756, visible and with empty text.
    EXPECT_TRUE(fresh.Visible());
    EXPECT_EQ(fresh.BigIdeasTextArea().Text(), "");
    EXPECT_EQ(&BigIdeasWindow::ImplicitInstance(), &fresh);
}

TEST_F(BigIdeasTest, ControlsNeitherMoveNorStretchWhenTheWindowIsResized) {
    BigIdeasWindow& b = BigIdeasWindow::ImplicitInstance();
    struct Size {
        int width, height;
    };
    for (const Size& s : {Size{1000, 700}, Size{1600, 1200}, Size{1000, 768}}) {
        // Width and height are folded into one trace number, so 1600 by 1200 is reported as
        // 16001200.
        SCOPED_TRACE(s.width * 10000 + s.height);
        b.SetWidth(s.width);
        b.SetHeight(s.height);
        // Relayout applies the lock rules after the size change, before the geometry is checked
        // against the design.
        b.Relayout();
        EXPECT_EQ(b.Width(), s.width);
        EXPECT_EQ(b.Height(), s.height);
        ExpectDesignGeometry(b);
    }
}

}  // namespace
