// The Overview and About pages: their lines and layouts on the recording backend, the photographs stretched
// over the Overview canvas, what is drawn when a picture file is missing, and both pages drawn through Qt
// with nothing cut at the canvases' edges.
#include <QColor>
#include <QCoreApplication>
#include <QImage>
#include <QRect>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/Pictures.h"
#include "chart_pictures.h"
#include "lessons/AboutPage.h"
#include "lessons/OverviewPage.h"
#include "lessons/window/OverviewHandlers.h"
#include "picture_folder.h"

namespace lessons {
namespace {

namespace fs = std::filesystem;
using fw::DrawOp;
using Kind = fw::DrawOp::Kind;

// Colours the recorded state is compared against: white for the first fill of each page, black for
// every line of text.
const fw::Color kWhite = fw::RGB(255, 255, 255);
const fw::Color kBlack = fw::RGB(0, 0, 0);

/// Records, beside each operation, the picture and source rectangle of every DrawPicture.
class PictureRecordingBackend : public fw::RecordingBackend {
  public:
    // One entry per DrawPicture call, in call order. The picture is kept by address, so a test can
    // compare it with the pointer an accessor returns. The source rectangle is kept here, while
    // the tests read the destination from the base backend's op.
    struct Drawn {
        const fw::Picture* picture;
        double sourceX, sourceY, sourceWidth, sourceHeight;
    };
    void DrawPicture(const fw::GraphicsState& s, const fw::Picture& picture, double x, double y, double width,
                     double height, double sourceX, double sourceY, double sourceWidth,
                     double sourceHeight) override {
        // Recorded before forwarding, so the base backend still appends its Picture op and `drawn`
        // grows once per picture op.
        drawn.push_back({&picture, sourceX, sourceY, sourceWidth, sourceHeight});
        fw::RecordingBackend::DrawPicture(s, picture, x, y, width, height, sourceX, sourceY, sourceWidth,
                                          sourceHeight);
    }
    std::vector<Drawn> drawn;
};

// `backend` is declared before `g`, so it is constructed first and already exists when `g` is
// built on it in the initializer list.
struct Recording {
    Recording(int width, int height) : g(backend, width, height) {}
    PictureRecordingBackend backend;
    fw::Graphics g;
};

/// The drawing begins with a white fill of the whole surface.
void ExpectWhiteBackground(const std::vector<DrawOp>& ops, int width, int height) {
    // ASSERT rather than EXPECT, so `ops[0]` is never read from an empty list.
    ASSERT_FALSE(ops.empty());
    EXPECT_EQ(ops[0].kind, Kind::FillRect);
    EXPECT_EQ(ops[0].state.foreColor, kWhite);
    // The fill must cover the whole surface, from 0,0 to width,height. For a 923x561 canvas that
    // is 0, 0, 923, 561.
    EXPECT_EQ((std::vector<double>{ops[0].x1, ops[0].y1, ops[0].x2, ops[0].y2}),
              (std::vector<double>{0, 0, double(width), double(height)}));
}

/// Every text in 20-point Helvetica, black.
void ExpectPageFont(const std::vector<DrawOp>& strings) {
    // Each op's text is streamed into the failure message, so a failure names the offending line.
    for (const DrawOp& op : strings) {
        EXPECT_EQ(op.state.textSize, 20) << op.text;
        EXPECT_EQ(op.state.textFont, "Helvetica") << op.text;
        EXPECT_EQ(op.state.foreColor, kBlack) << op.text;
    }
}

class QuarterPicturesTest : public PictureFolderTest {
  protected:
    /// A picture of four coloured quarters: top left `topLeft`, bottom right blue, the others grey.
    void WriteQuarters(std::string_view file, int width, int height, QColor topLeft) {
        // Integer halves: a 50x30 picture gets a 25x15 top-left quarter and a 25x15 bottom-right
        // quarter. With an odd size the extra column or row falls in the grey or blue parts.
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::gray);
        for (int y = 0; y < height / 2; ++y)
            for (int x = 0; x < width / 2; ++x) image.setPixelColor(x, y, topLeft);
        for (int y = height / 2; y < height; ++y)
            for (int x = width / 2; x < width; ++x) image.setPixelColor(x, y, Qt::blue);
        SavePng(image, file);
    }
};

using OverviewPhotographTest = QuarterPicturesTest;
using AboutLogoTest = QuarterPicturesTest;

// ---- Overview page --------------------------------------------------------------------------------------

TEST(OverviewText, LayoutByCanvasHeight) {
    // Baselines of the fifteen lines: 30-point steps, and in the spaced layout 10 points more before each of
    // the three page names.
    const std::vector<double> compact = {30,  60,  90,  120, 150, 180, 210, 240,
                                         270, 300, 330, 360, 390, 420, 450};
    const std::vector<double> spaced = {30,  60,  90,  120, 150, 180, 210, 250,
                                        280, 320, 350, 380, 410, 450, 480};
    const std::vector<double> x = {40, 40, 40, 40, 40, 40, 40, 40, 60, 40, 60, 60, 60, 40, 60};
    struct Case {
        int height;
        const std::vector<double>& baselines;
    };
    // 559 and 560 bracket the switch between the two layouts, and 493 is the smallest canvas used
    // through the window.
    for (const Case& c : {Case{559, compact}, Case{493, compact}, Case{560, spaced}, Case{561, spaced}}) {
        SCOPED_TRACE(c.height);
        Recording rec(923, c.height);
        DrawOverviewPage(rec.g, 0, c.height);
        ExpectWhiteBackground(rec.backend.Ops(), 923, c.height);
        const auto strings = rec.backend.OpsOfKind(Kind::String);
        // ASSERT first, so indexing `kOverviewLines`, `x` and the baselines by `i` stays in range.
        ASSERT_EQ(strings.size(), 15u);
        ExpectPageFont(strings);
        for (std::size_t i = 0; i < strings.size(); ++i) {
            EXPECT_EQ(strings[i].text, kOverviewLines[i].text) << "line " << i + 1;
            EXPECT_EQ(strings[i].x1, x[i]) << "line " << i + 1;
            EXPECT_EQ(strings[i].y1, c.baselines[i]) << "line " << i + 1;
        }
        // Row 0 draws text only, never a picture.
        EXPECT_TRUE(rec.backend.drawn.empty());
    }
}

TEST(OverviewText, TitleAndPageNamesAreTheBoldLines) {
    Recording rec(923, 561);
    // Only the text is drawn here, at the spaced height, without the page's background or picture
    // handling.
    DrawOverviewText(rec.g, 561);
    std::vector<std::string> bold;
    for (const DrawOp& op : rec.backend.OpsOfKind(Kind::String))
        if (op.state.bold) bold.push_back(op.text);
    // The four bold texts appear in drawing order: the title first, then the three page names.
    EXPECT_EQ(bold, (std::vector<std::string>{"Sableform Radiation", "Explore", "Past/Future Sun",
                                              "Radiation Budgets"}));
}

TEST(OverviewText, LinesStateTheirNumbersAndTerms) {
    // Lines are joined with a blank, so a term can also be matched where it runs across the join
    // of two lines.
    std::string introduction;  // lines 2 to 7
    for (int i = 1; i <= 6; ++i) introduction += std::string(kOverviewLines[i].text) + " ";
    for (std::string_view term :
         {"Black-body radiation", "electromagnetic energy", "temperature", "absolute zero",
          "0 K = -273.15 °C = -459.67 °F", "spectrum of wavelengths", "Earth's surface processes", "solids,",
          "liquids and gases", "Challenges", "lower right corner of each tab", "Brightnook logo",
          "'Big Ideas'", "answers", "PDF of Key Terms", "File Menu", "www.brightnook.example"})
        EXPECT_NE(introduction.find(term), std::string::npos) << term;
    // The blocks of the graph pages begin with a hyphen and a blank.
    for (int line : {9, 11, 15}) EXPECT_EQ(kOverviewLines[line - 1].text.substr(0, 2), "- ") << line;
}

TEST_F(OverviewPhotographTest, EachPhotographRowStretchesItsWholePictureOverTheCanvas) {
    // Accessors in row order, so row r is checked against `accessors[r - 1]`.
    const std::function<std::shared_ptr<fw::Picture>()> accessors[] = {
        OpeningPicVisOs, OpeningPicRedOs,  OpeningPicGreenOs, OpeningPicBlueOs,
        OpeningPicNIRs,  BlackFabricsVISs, BlackFabricsNIRsm};
    // Each row's file has its own width, from 50 for row 1 to 110 for row 7. The expected source
    // width therefore also tells the rows' pictures apart.
    for (int row = 1; row <= 7; ++row) WriteQuarters(OverviewPhotographFile(row), 40 + 10 * row, 30, Qt::red);
    struct Size {
        int width, height;
    };
    // 1400x900 is not a page size at all, so the destination is shown to follow the canvas rather
    // than a fixed size.
    for (const Size s : {Size{923, 561}, Size{923, 493}, Size{1400, 900}}) {
        for (int row = 1; row <= 7; ++row) {
            SCOPED_TRACE("row " + std::to_string(row) + " at " + std::to_string(s.width) + "x" +
                         std::to_string(s.height));
            Recording rec(s.width, s.height);
            DrawOverviewPage(rec.g, row, s.height);
            // Only one op is recorded, so the page draws no white fill before the picture.
            ASSERT_EQ(rec.backend.Ops().size(), 1u);  // the picture alone, no background first
            const DrawOp& op = rec.backend.Ops()[0];
            EXPECT_EQ(op.kind, Kind::Picture);
            EXPECT_EQ((std::vector<double>{op.x1, op.y1, op.x2, op.y2}),
                      (std::vector<double>{0, 0, double(s.width), double(s.height)}));
            const auto& drawn = rec.backend.drawn.at(0);
            // Pointer equality: the picture drawn is the very object the row's accessor returns.
            EXPECT_EQ(drawn.picture, accessors[row - 1]().get());
            // The whole picture is used as source. Row 3, for example, gives 0, 0, 70, 30.
            EXPECT_EQ(
                (std::vector<double>{drawn.sourceX, drawn.sourceY, drawn.sourceWidth, drawn.sourceHeight}),
                (std::vector<double>{0, 0, 40.0 + 10 * row, 30}));
        }
    }
}

// Row 5 is the `OpeningPicNIRs` row. Its 64x48 quarters are stretched to 923x561, so a pixel 2 in
// from each corner falls inside one quarter's colour.
TEST_F(OverviewPhotographTest, PhotographReachesEveryCornerOfTheCanvasThroughQt) {
    WriteQuarters("OpeningPicNIRs.png", 64, 48, Qt::red);
    fw::Picture canvas(923, 561);
    DrawOverviewPage(canvas.Graphics(), 5, 561);
    const QImage& image = canvas.Image();
    EXPECT_EQ(QColor(image.pixel(2, 2)), QColor(Qt::red));
    EXPECT_EQ(QColor(image.pixel(920, 558)), QColor(Qt::blue));
    EXPECT_EQ(QColor(image.pixel(920, 2)), QColor(Qt::gray));
    EXPECT_EQ(QColor(image.pixel(2, 558)), QColor(Qt::gray));
}

// Row 6 is the `BlackFabricsVISs` row. The first draw runs before its file exists; the file is
// then written and the page drawn again.
TEST_F(OverviewPhotographTest, MissingPhotographLeavesAWhitePageNamingItsFileAndIsTriedAgain) {
    Recording missing(923, 561);
    DrawOverviewPage(missing.g, 6, 561);
    ExpectWhiteBackground(missing.backend.Ops(), 923, 561);
    const auto strings = missing.backend.OpsOfKind(Kind::String);
    ASSERT_EQ(strings.size(), 1u);
    // Only a containment check: the message must name the file, whatever else it says.
    EXPECT_NE(strings[0].text.find("BlackFabricsVISs.png"), std::string::npos);
    ExpectPageFont(strings);
    EXPECT_TRUE(missing.backend.drawn.empty());

    WriteQuarters("BlackFabricsVISs.png", 30, 20, Qt::red);
    Recording found(923, 561);
    DrawOverviewPage(found.g, 6, 561);
    ASSERT_EQ(found.backend.drawn.size(), 1u);
    // After the file appears, the second draw finds the picture, so the earlier failure was not
    // kept.
    EXPECT_EQ(found.backend.drawn[0].picture, BlackFabricsVISs().get());
}

// Rows outside the drawn range produce no ops at all, not even the white background.
TEST(OverviewPage, RowsWithoutContentDrawNothing) {
    for (int row : {-1, 8, 100}) {
        Recording rec(923, 561);
        DrawOverviewPage(rec.g, row, 561);
        EXPECT_TRUE(rec.backend.Ops().empty()) << row;
    }
}

// ---- About page -----------------------------------------------------------------------------------------

TEST_F(AboutLogoTest, LayoutByCanvasHeight) {
    // A 300x110 logo, so the source rectangle checked below is 0, 0, 300, 110.
    WriteQuarters("Brightnooksmall.png", 300, 110, Qt::red);
    const std::vector<double> compact = {30,  60,  90,  120, 150, 190, 220, 250,
                                         280, 310, 350, 390, 420, 460, 490, 530};
    const std::vector<double> spaced = {30,  60,  90,  120, 150, 210, 240, 270,
                                        300, 330, 390, 450, 480, 540, 570, 630};
    struct Case {
        int height;
        const std::vector<double>& baselines;
        double logoTop;
    };
    // 683 and 684 bracket the layout switch, and 616 is the smallest height used through the
    // window. The logo top moves from 440 to 520 along with the layout.
    for (const Case& c :
         {Case{683, compact, 440}, Case{616, compact, 440}, Case{684, spaced, 520}, Case{700, spaced, 520}}) {
        SCOPED_TRACE(c.height);
        Recording rec(984, c.height);
        DrawAboutPage(rec.g, c.height, Brightnooksmall().get());
        ExpectWhiteBackground(rec.backend.Ops(), 984, c.height);
        const auto strings = rec.backend.OpsOfKind(Kind::String);
        ASSERT_EQ(strings.size(), 16u);
        ExpectPageFont(strings);
        for (std::size_t i = 0; i < strings.size(); ++i) {
            EXPECT_EQ(strings[i].text, kAboutLines[i].text) << "line " << i + 1;
            EXPECT_EQ(strings[i].x1, 20) << "line " << i + 1;
            EXPECT_EQ(strings[i].y1, c.baselines[i]) << "line " << i + 1;
            EXPECT_FALSE(strings[i].state.bold) << "line " << i + 1;
        }
        EXPECT_EQ(strings[13].text, "Happy exploring,");
        // The logo last, after the text: the whole picture into 150 x 55 at x 250.
        const DrawOp& logo = rec.backend.Ops().back();
        EXPECT_EQ(logo.kind, Kind::Picture);
        // For the logo op, x2 and y2 hold the width and height, 150 and 55, not the bottom-right
        // corner.
        EXPECT_EQ((std::vector<double>{logo.x1, logo.y1, logo.x2, logo.y2}),
                  (std::vector<double>{250, c.logoTop, 150, 55}));
        ASSERT_EQ(rec.backend.drawn.size(), 1u);
        EXPECT_EQ((std::vector<double>{rec.backend.drawn[0].sourceX, rec.backend.drawn[0].sourceY,
                                       rec.backend.drawn[0].sourceWidth, rec.backend.drawn[0].sourceHeight}),
                  (std::vector<double>{0, 0, 300, 110}));
    }
}

// With no logo the text is still drawn in full, and no Picture op is recorded.
TEST(AboutPage, WithoutTheLogoTheTextIsDrawnAndItsPlaceStaysEmpty) {
    Recording rec(984, 684);
    DrawAboutPage(rec.g, 684, nullptr);
    EXPECT_EQ(rec.backend.OpsOfKind(Kind::String).size(), 16u);
    EXPECT_TRUE(rec.backend.OpsOfKind(Kind::Picture).empty());
}

TEST(AboutPage, LinesNameTheProgramTheMakerAndHowToReachIt) {
    std::string page;
    // Lines are joined with newlines, so a term found here lies within one line or runs across a
    // line break.
    for (const PageLine& line : kAboutLines) page += std::string(line.text) + "\n";
    for (std::string_view term :
         {"Sableform Radiation", "Brightnook", "Earth Science", "Environmental Science", "stratosphere",
          "greenhouse gases", "semester-long course", "@brightnook.example", "2026"})
        EXPECT_NE(page.find(term), std::string::npos) << term;
}

// ---- Through the window ---------------------------------------------------------------------------------

class LessonPagesWindowTest : public AppTest {
  protected:
    void SetUp() override {
        AppTest::SetUp();
        // The window is fetched after the base setup, so it exists in the application `AppTest`
        // prepares.
        w = &EmitraWindow::ImplicitInstance();
    }
    /// The window at a height, its controls anchored for it.
    void Resize(int height) {
        w->SetHeight(height);
        // Relayout after the height change, so the canvases take their sizes from the new height.
        w->Relayout();
    }
    /// Baseline of a line of a canvas's drawing, painted as the canvas paints.
    static double BaselineOf(fw::Canvas& canvas, std::string_view text) {
        // The canvas paints into a recording of its own size, just as it paints on screen. A -1
        // baseline means the text was not found, which fails the comparison visibly instead of
        // dereferencing null.
        fw::RecordingGraphics rec(canvas.Width(), canvas.Height());
        canvas._Paint(rec.g);
        const DrawOp* op = rec.backend.FindText(text);
        return op ? op->y1 : -1;
    }
    EmitraWindow* w = nullptr;
};

TEST_F(LessonPagesWindowTest, PagesTakeTheirLayoutFromTheWindowsHeight) {
    struct Case {
        int windowHeight;
        int overviewHeight, overviewExplore;
        int aboutHeight;
        double aboutSignOff;
    };
    // Both canvases keep a fixed offset from the window height: the Overview canvas is 207 less
    // (768 gives 561) and the About canvas is 84 less (768 gives 684). 561 and 684 give the spaced
    // layouts, with Explore at 250 and the sign-off at 540. 493 and 616 give the compact ones, at
    // 240 and 460.
    for (const Case& c : {Case{768, 561, 250, 684, 540}, Case{700, 493, 240, 616, 460}}) {
        SCOPED_TRACE(c.windowHeight);
        Resize(c.windowHeight);
        EXPECT_EQ(w->IntroductionCanvas().Height(), c.overviewHeight);
        EXPECT_EQ(BaselineOf(w->IntroductionCanvas(), "Explore"), c.overviewExplore);
        EXPECT_EQ(w->AboutCanvas().Height(), c.aboutHeight);
        EXPECT_EQ(BaselineOf(w->AboutCanvas(), "Happy exploring,"), c.aboutSignOff);
    }
}

TEST_F(LessonPagesWindowTest, ChoosingARowRepaintsTheCanvasWithThatRowsContent) {
    fw::Canvas& canvas = w->IntroductionCanvas();
    // Pending events are flushed first, so the paint count taken next is not raised later by
    // paints already queued.
    QCoreApplication::processEvents();
    const int paints = canvas.PaintCount();
    // List index 5 shows the same content as row 5 of `DrawOverviewPage`, whose picture is the
    // near-infrared one.
    w->IntroductionPopupMenu().SetListIndex(5);
    QCoreApplication::processEvents();
    EXPECT_GT(canvas.PaintCount(), paints);

    fw::RecordingGraphics rec(canvas.Width(), canvas.Height());
    canvas._Paint(rec.g);
    ASSERT_EQ(rec.backend.Ops().size(), 1u);  // the landscape in near infrared, from beside the program
    EXPECT_EQ(rec.backend.Ops()[0].kind, Kind::Picture);
    // The picture ends at the canvas's width and height, so it is stretched over the whole canvas.
    EXPECT_EQ(rec.backend.Ops()[0].x2, canvas.Width());
    EXPECT_EQ(rec.backend.Ops()[0].y2, canvas.Height());
}

// ---- Through Qt -----------------------------------------------------------------------------------------

/// Whether a rectangle of the image holds white pixels only: no text reaches it.
bool WhiteIn(const QImage& image, const QRect& area) {
    // `QRect::bottom()` and `right()` are inclusive, so the loops cover exactly the rectangle's
    // width times its height.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (QColor(image.pixel(x, y)) != QColor(Qt::white)) return false;
    return true;
}

TEST(LessonPagesThroughQt, TextStaysInsideBothCanvasesAtTheirSmallestSizes) {
    fw::Picture overview(923, 493);
    DrawOverviewText(overview.Graphics(), 493);
    // The right 15 pixels of the Overview canvas must stay untouched.
    EXPECT_TRUE(WhiteIn(overview.Image(), QRect(923 - 15, 0, 15, 493)));  // a right margin
    EXPECT_TRUE(WhiteIn(overview.Image(), QRect(0, 493 - 25, 923, 25)));  // and a bottom one
    // A region that must not be all white: without it, an empty drawing would pass both margin
    // checks.
    EXPECT_FALSE(WhiteIn(overview.Image(), QRect(40, 0, 800, 493)));      // with the text between

    fw::Picture about(984, 616);
    DrawAboutPage(about.Graphics(), 616, nullptr);
    EXPECT_TRUE(WhiteIn(about.Image(), QRect(984 - 15, 0, 15, 616)));
    // About page without its logo: the right 15 and bottom 70 pixels stay white.
    EXPECT_TRUE(WhiteIn(about.Image(), QRect(0, 616 - 70, 984, 70)));
}

// Pictures to look at: run with --gtest_also_run_disabled_tests and SABLEFORM_SCREENS_DIR set.
TEST(LessonPagesThroughQt, DISABLED_WritesPicturesForReview) {
    const std::optional<fs::path> folder = ReviewFolder();
    // Skips rather than fails when no folder is configured.
    if (!folder) GTEST_SKIP() << "SABLEFORM_SCREENS_DIR is not set";
    const auto save = [&](const fw::Picture& picture, const std::string& name) {
        SavePicture(picture.Image(), *folder / name);
    };
    for (int height : {561, 493}) {
        fw::Picture page(923, height);
        DrawOverviewPage(page.Graphics(), 0, height);
        save(page, "overview_text_923x" + std::to_string(height) + ".png");
    }
    fw::Picture photograph(923, 561);
    DrawOverviewPage(photograph.Graphics(), 7, 561);
    save(photograph, "overview_row7_923x561.png");
    fw::Picture missing(923, 561);
    // Draws the missing-file page directly with no picture, so it is produced even when row 5's
    // file exists.
    DrawOverviewPhotograph(missing.Graphics(), nullptr, OverviewPhotographFile(5));
    save(missing, "overview_missing_923x561.png");
    for (int height : {684, 616}) {
        fw::Picture page(984, height);
        DrawAboutPage(page.Graphics(), height, Brightnooksmall().get());
        save(page, "about_984x" + std::to_string(height) + ".png");
    }
}

}  // namespace
}  // namespace lessons
