// "Save Graph": the chart of the page showing, drawn by the page's own renderer into an 800 x 700 picture,
// written where the (fake) export dialog says, and the outcome told in a message box.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QImage>
#include <QImageReader>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app_fixture.h"
#include "explore/Chart.h"
#include "explore/window/ExploreChartStyle.h"
#include "lessons/Pages.h"
#include "sun/window/SunChartStyle.h"
#include "temporary_folder.h"

namespace {

namespace fs = std::filesystem;
using Format = fw::PictureFormat;

// messages.shown is compared as a whole vector, so a run must show exactly this one message and no
// other.
const std::vector<std::string> kSaved = {"Picture was saved"};
// This text is compared character for character, including its two carriage returns.
const std::vector<std::string> kNotSaved = {
    "Picture was not saved\r\rIf using PC and image not saved, check that have a recent version of "
    "QuickTime.  If not, save as BMP file."};

// These are the five pages the tests loop over when a check must hold on every page.
constexpr int kAllPages[] = {kOverviewPage, kExplorePage, kSunPage, kBudgetsPage, kAboutPage};

/// Draws what the export should show for a page into a new 800 x 700 picture: the page's renderer with
/// its style, or nothing on the pages without a chart.
QImage ExpectedPicture(EmitraWindow& w, int page) {
    // The picture is always 800 x 700. On Overview and About no branch draws, so it stays as
    // created, which AllWhite later expects to be white.
    fw::Picture picture(800, 700, 32);
    if (page == kExplorePage) w.SpectrumChart(picture.Graphics(), ExploreChartStyle);
    if (page == kSunPage) w.SpectrumChart(picture.Graphics(), SunChartStyle);
    if (page == kBudgetsPage) w.RadiationBudgetChart(picture.Graphics());
    // Both this picture and files read back are converted to RGB32, so QImage equality compares
    // pixels and not a format difference.
    return picture.Image().convertToFormat(QImage::Format_RGB32);
}

QImage ReadImage(const fs::path& path) {
    // An unreadable path gives a null image, whose conversion is null too. The size assertions
    // then fail rather than read pixels.
    return QImage(QString::fromStdString(path.string())).convertToFormat(QImage::Format_RGB32);
}

// The mask with 0xFFFFFF drops the alpha byte, so only colour counts. An empty image counts as all
// white.
bool AllWhite(const QImage& image) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF) return false;
    return true;
}

class SaveGraphTest : public AppTest {
  protected:
    void SetUp() override {
        AppTest::SetUp();
        // Every test writes into its own temporary folder, and w points at the window the fixture
        // set up.
        folder = temporary.Path();
        w = &EmitraWindow::ImplicitInstance();
    }
    void TearDown() override { AppTest::TearDown(); }

    /// The file the user picks in the export dialog.
    fs::path Choose(const std::string& name, Format format = Format::Png) {
        const fs::path path = folder / name;
        // exports is the fixture's export service. Its choice is what the dialog answers for the
        // next save.
        exports.choice = fw::PictureExportService::Choice{path, format};
        return path;
    }
    void ShowPage(int page) {
        w->RadTabPanel().SetValue(page);
        // Processing events lets the tab switch take effect before the test acts on the page.
        QCoreApplication::processEvents();
    }
    /// Runs the command once and checks what every run has in common: handled, the dialog asked once.
    void SaveGraph() {
        // Clearing shown means only this run's messages are compared. The asked counter must rise
        // by exactly one.
        const int asked = exports.asked;
        messages.shown.clear();
        // The action reports itself handled in every outcome, including a cancelled dialog or a
        // failed write, as the outcome tests below rely on.
        EXPECT_TRUE(w->_FileSaveGraph_Action());
        EXPECT_EQ(exports.asked, asked + 1);
    }

    TemporaryFolder temporary;
    fs::path folder;
    EmitraWindow* w = nullptr;
};

// ---- What each page exports ---------------------------------------------------------------------------

TEST_F(SaveGraphTest, EachPageExportsItsChartAt800x700AndSaysSo) {
    struct Case {
        const char* what;
        int page;
        std::function<void(EmitraWindow&)> settings;
    };
    // The cases run in order on the same window, so the settings of an earlier case stay in place
    // for later cases on that page.
    const Case cases[] = {
        {"Overview", kOverviewPage, nullptr},
        {"Explore at start", kExplorePage, nullptr},
        {"Explore, 300 K against Human, log, bands, details", kExplorePage,
         [](EmitraWindow& e) {
             e.TemperatureScrollBar().SetValue(300);
             e.CompareToPopupMenu().SetListIndex(5);
             e.ScalePopupMenuA().SetListIndex(1);
             e.SpectrumCheckBoxA().SetValue(true);
             e.DetailsCheckBoxA().SetValue(true);
         }},
        {"Past/Future Sun at start", kSunPage, nullptr},
        {"Past/Future Sun 3.5 b.y. ago against today's, bands", kSunPage,
         [](EmitraWindow& e) {
             e.TimeFromNowScrollBar().SetValue(10);
             e.CurrentSunCheckBox().SetValue(true);
             e.SpectrumCheckBoxB().SetValue(true);
         }},
        {"Radiation Budgets", kBudgetsPage, nullptr},
        {"Radiation Budgets, black fabric 3 with its temperature, no emission", kBudgetsPage,
         [](EmitraWindow& e) {
             e.BudgetCyclePopupMenu().SetListIndex(1);
             e.CommonMaterialsPopupMenu().SetListIndex(2);
             e.OutgoingRadiationCheckBox().SetValue(false);
             e.GroundTemperatureCheckBox().SetValue(true);
         }},
        {"About", kAboutPage, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ShowPage(c.page);
        if (c.settings) c.settings(*w);

        // Two saves are made: the first checks the message, and the second, with nothing changed,
        // must produce a picture identical to the first.
        const fs::path first = Choose("first.png");
        SaveGraph();
        EXPECT_EQ(messages.shown, kSaved);
        const fs::path second = Choose("second.png");
        SaveGraph();  // nothing changed: the same picture again

        const QImage image = ReadImage(first);
        ASSERT_EQ(image.size(), QSize(800, 700));
        // The file must match a fresh drawing by the page's own renderer with the window's current
        // state, pixel for pixel.
        EXPECT_EQ(image, ExpectedPicture(*w, c.page));
        EXPECT_EQ(ReadImage(second), image);
        // The export is all white exactly on Overview and About. Every chart page must show
        // something.
        EXPECT_EQ(AllWhite(image),
                  c.page == kOverviewPage || c.page == kAboutPage);  // a chart, or the blank picture
        // At the frame positions the gray value must be below 128 (dark). At x 739, where the
        // on-screen canvas has its frame, it must be above 160.
        if (c.page == kExplorePage || c.page == kSunPage) {
            // The plot frame stands where the picture's size puts it (x 80 to 760, y 70 to 595), not at
            // the canvas's 739: the chart is laid out for 800 x 700.
            for (auto [x, y] : {std::pair{80, 330}, {760, 330}, {400, 595}}) {
                EXPECT_LT(qGray(image.pixel(x, y)), 128) << x << ", " << y;
            }
            EXPECT_GT(qGray(image.pixel(739, 330)), 160);  // no frame where the canvas has it
        }
    }
}

TEST_F(SaveGraphTest, TheFileIsAn800x700ImageInTheChosenFormatWhateverTheWindowSize) {
    struct Case {
        const char* file;
        Format format;
        const char* readAs;
        int windowWidth;
        int windowHeight;
        bool lossless;
    };
    const Case cases[] = {
        {"graph.png", Format::Png, "png", 1024, 768, true},
        {"graph.jpg", Format::Jpeg, "jpeg", 1400, 900, false},
        {"graph.bmp", Format::Bmp, "bmp", 1024, 700, true},
    };
    ShowPage(kExplorePage);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // Resizing the window before each save shows that the exported size does not follow it.
        // Processing events lets the resize apply first.
        w->SetWidth(c.windowWidth);
        w->SetHeight(c.windowHeight);
        QCoreApplication::processEvents();
        const fs::path path = Choose(c.file, c.format);
        SaveGraph();
        EXPECT_EQ(messages.shown, kSaved);

        QImageReader reader(QString::fromStdString(path.string()));
        // The reader identifies the format from the file's contents. A Jpeg export therefore reads
        // as "jpeg" even though the file ends in .jpg.
        EXPECT_EQ(reader.format(), c.readAs);
        EXPECT_EQ(reader.size(), QSize(800, 700));
        // JPEG is lossy, so only the PNG and BMP files are compared pixel for pixel.
        if (c.lossless) {
            EXPECT_EQ(ReadImage(path), ExpectedPicture(*w, kExplorePage));
        }
    }
}

// ---- Outcomes -----------------------------------------------------------------------------------------

TEST_F(SaveGraphTest, TheMessageTellsWhetherThePictureWasWritten) {
    struct Case {
        const char* what;
        std::optional<fs::path> target;  // none: the user cancels the dialog
        bool written;
    };
    // Only the first case can be written. The others cover a cancelled dialog, a path under /proc,
    // a folder that the export does not create, and a target that is itself a folder.
    const Case cases[] = {
        {"written", folder / "graph.png", true},
        {"cancelled", std::nullopt, false},
        {"under /proc", fs::path("/proc/sableform_export/graph.png"), false},
        {"into a missing folder", folder / "missing" / "graph.png", false},
        {"onto a folder", folder, false},
    };
    ShowPage(kExplorePage);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The choice is reset first so that the cancelled case does not reuse the previous case's
        // path.
        exports.choice.reset();
        if (c.target) exports.choice = fw::PictureExportService::Choice{*c.target, Format::Png};
        messages.icons.clear();
        SaveGraph();
        EXPECT_EQ(messages.shown, c.written ? kSaved : kNotSaved);
        // Each run shows exactly one icon: Information on success, Warning on every other outcome,
        // including a cancel.
        EXPECT_EQ(messages.icons,
                  std::vector{c.written ? fw::MessageIcon::Information : fw::MessageIcon::Warning});
        if (c.target) {
            // For the folder case the path exists as a directory, so is_regular_file is false,
            // which matches written being false.
            EXPECT_EQ(fs::is_regular_file(*c.target), c.written);
        }
    }
}

// No choice is set in this test, so every save ends at the dialog. Only the file name of the path
// the dialog was offered is compared.
TEST_F(SaveGraphTest, TheDialogProposesTheChartsTitleAsTheName) {
    struct Case {
        const char* what;
        int page;
        std::function<void(EmitraWindow&)> settings;
        const char* name;
    };
    const Case cases[] = {
        {"Overview", kOverviewPage, nullptr, "Graph.png"},
        {"Explore at start", kExplorePage, nullptr, "Sableform Radiation.png"},
        {"Explore, log scales", kExplorePage, [](EmitraWindow& e) { e.ScalePopupMenuA().SetListIndex(1); },
         "Sableform Radiation with Logarithmic Scales.png"},
        {"Explore against the Sun", kExplorePage,
         [](EmitraWindow& e) { e.CompareToPopupMenu().SetListIndex(1); },
         "Sableform Radiation Compared to the Sun's.png"},
        {"Past/Future Sun at start", kSunPage, nullptr, "Current Sun's Sableform Radiation.png"},
        {"Radiation Budgets, black fabrics", kBudgetsPage,
         [](EmitraWindow& e) { e.BudgetCyclePopupMenu().SetListIndex(1); },
         "Radiation Absorbed and Emitted by Black Fabrics.png"},
        {"About", kAboutPage, nullptr, "Graph.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ShowPage(c.page);
        if (c.settings) c.settings(*w);
        SaveGraph();  // cancelled
        EXPECT_EQ(exports.proposed.filename().string(), c.name);
    }
}

TEST_F(SaveGraphTest, AFailingExportDialogEndsTheCommandWithoutAMessage) {
    // This service throws from ChooseFile, and the exception must leave the action without any
    // message being shown.
    struct ThrowingExport : fw::PictureExportService {
        std::optional<Choice> ChooseFile(const fs::path&) override {
            throw std::runtime_error("dialog failed");
        }
    } failing;
    // The throwing service replaces the fixture's export service for the rest of this test.
    fw::SetPictureExportService(&failing);
    ShowPage(kExplorePage);
    EXPECT_THROW(w->_FileSaveGraph_Action(), std::runtime_error);
    EXPECT_TRUE(messages.shown.empty());
}

// ---- Effects on the rest of the window ----------------------------------------------------------------

/// The fields and labels that drawing a chart may touch, or must leave alone.
struct WindowState {
    model::BandRow spectrumEnergy;
    std::vector<double> sf;
    double emax, peak, total, kelvin, density, specificHeat, albedo;
    std::string specificHeatLabel, albedoLabel, temperatureLabel, timeLabel;
    // The defaulted comparison covers every member, so any field a drawing changes makes two
    // states unequal.
    friend bool operator==(const WindowState&, const WindowState&) = default;

    // The brace list must follow the member order declared above, or values would land in the
    // wrong fields.
    static WindowState Of(EmitraWindow& w) {
        return {w.SpectrumEnergy,
                w.Sf,
                w.Emax,
                w.PeakWavelength,
                w.TotalEnergy,
                w.TemperatureK,
                w.Density,
                w.SpecificHeat,
                w.Albedo,
                w.SpecificHeatOutLabel().Text(),
                w.AlbedoOutLabel().Text(),
                w.TemperatureOutLabel().Text(),
                w.TimeFromNowOutLabel().Text()};
    }
    /// Values no drawing would write, so that every effect shows.
    static void MakeStale(EmitraWindow& w) {
        // Sf is not touched, so the spectrum stays the one computed for the page's real
        // temperature, while every field a drawing may write is set to a marker value.
        w.SpectrumEnergy = {};
        w.TemperatureK = 1234;  // the spectrum stays that of the page's own temperature
        w.Density = w.SpecificHeat = w.Albedo = -1;
        for (fw::Label* label : {&w.SpecificHeatOutLabel(), &w.AlbedoOutLabel(), &w.TemperatureOutLabel(),
                                 &w.TimeFromNowOutLabel()})
            label->SetText("stale");
    }
};

// For each page the window is made stale, then exported, and the resulting state is compared with
// a plain paint started from the same stale values. The export must have the same effects as that
// paint, while recomputing no spectrum and causing no on-screen repaint.
TEST_F(SaveGraphTest, DrawingForTheExportHasThePaintingsEffectsAndNoOthers) {
    const auto pageCanvas = [this](int page) -> fw::Canvas* {
        if (page == kExplorePage) return &w->EmitraCanvas();
        if (page == kSunPage) return &w->SunCanvas();
        if (page == kBudgetsPage) return &w->RadiationBudgetCanvas();
        return nullptr;
    };
    Choose("graph.png");
    for (int page : kAllPages) {
        SCOPED_TRACE(page);
        ShowPage(page);
        const std::vector<double> spectrum = w->Sf;
        WindowState::MakeStale(*w);
        const WindowState stale = WindowState::Of(*w);
        fw::Canvas* canvas = pageCanvas(page);
        // Pages without a chart have no canvas, and they must end with the stale state unchanged.
        const int paints = canvas ? canvas->PaintCount() : 0;

        SaveGraph();
        QCoreApplication::processEvents();
        const WindowState exported = WindowState::Of(*w);
        if (canvas) {
            EXPECT_EQ(canvas->PaintCount(), paints);  // the on-screen chart is left alone
        }
        EXPECT_EQ(exported.sf, spectrum);  // no spectrum recomputed

        if (!canvas) {
            EXPECT_EQ(exported, stale);
            continue;
        }
        WindowState::MakeStale(*w);
        // The paint goes into a 778 x 700 recording rather than the screen, so it only produces
        // the effects being compared.
        fw::RecordingGraphics painted(778, 700);
        canvas->_Paint(painted.g);
        // Equal states mean the export wrote exactly the fields that a paint writes, with the same
        // values.
        EXPECT_EQ(exported, WindowState::Of(*w));
        if (page == kExplorePage || page == kSunPage) {
            model::BandRow shares{};
            // On the spectrum pages the band shares are cross-checked against
            // CalculateSpectrumEnergy run on the window's Sf.
            w->CalculateSpectrumEnergy(w->Sf, shares);
            EXPECT_EQ(exported.spectrumEnergy, shares);
        }
    }
}

// ---- The menu entry -----------------------------------------------------------------------------------

TEST_F(SaveGraphTest, TheMenuEntryAndCtrlSSaveOnEveryPage) {
    // Every menu of the menu bar is searched for an entry titled "Save Graph". If several match,
    // the last one is kept.
    QAction* saveGraph = nullptr;
    for (QAction* menu : w->Widget()->menuBar()->actions())
        for (QAction* action : menu->menu()->actions())
            if (action->text() == "Save Graph") saveGraph = action;
    ASSERT_NE(saveGraph, nullptr);
    EXPECT_EQ(saveGraph->shortcut(), QKeySequence("Ctrl+S"));

    Choose("graph.png");
    for (int page : kAllPages) {
        SCOPED_TRACE(page);
        ShowPage(page);
        messages.shown.clear();
        // The entry is chosen by its name, then the same command is triggered again by the
        // keyboard shortcut.
        EXPECT_TRUE(w->ChooseMenuItem("FileSaveGraph"));
        EXPECT_EQ(messages.shown, kSaved);

        // The key press as the user makes it, on the active main window.
        w->Widget()->activateWindow();
        // Processing events lets the window's activation take effect before the key press is sent.
        QCoreApplication::processEvents();
        const int asked = exports.asked;
        messages.shown.clear();
        QKeyEvent press(QEvent::KeyPress, Qt::Key_S, Qt::ControlModifier, "s");
        // sendEvent delivers the press synchronously to the main window. A rise in asked shows the
        // shortcut ran the command.
        QApplication::sendEvent(w->Widget(), &press);
        EXPECT_EQ(exports.asked, asked + 1);
        EXPECT_EQ(messages.shown, kSaved);
    }
}

// Exported pictures to look at: run with --gtest_also_run_disabled_tests and SABLEFORM_SCREENS_DIR set.
TEST_F(SaveGraphTest, DISABLED_WritesPicturesForReview) {
    // The pictures go into the folder named by the environment variable, created if missing, one
    // file per chart page.
    const char* screens = std::getenv("SABLEFORM_SCREENS_DIR");
    if (!screens) GTEST_SKIP() << "SABLEFORM_SCREENS_DIR is not set";
    fs::create_directories(screens);
    for (auto [page, name] : {std::pair{kExplorePage, "export_explore.png"},
                              {kSunPage, "export_sun.png"},
                              {kBudgetsPage, "export_budget.png"}}) {
        ShowPage(page);
        exports.choice = fw::PictureExportService::Choice{fs::path(screens) / name, Format::Png};
        SaveGraph();
        EXPECT_EQ(messages.shown, kSaved);
    }
}

}  // namespace
