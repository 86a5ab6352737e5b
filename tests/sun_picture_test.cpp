// The Sun's chart painted through the Qt backend into a real picture, checked by its pixels: today's Sun
// in black over the chosen time's Sun in blue, which it covers exactly at the present.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QMainWindow>
#include <QPixmap>
#include <filesystem>
#include <optional>

#include "chart_pictures.h"
#include "explore/Chart.h"
#include "sun_scene.h"

namespace sun::testing {
namespace {

/// The page's chart painted by SunCanvas's Paint event into a picture of width x kHeight.
class Rendered {
  public:
    explicit Rendered(EmitraWindow& w, int width = 778)
        : picture_(width, kHeight, 32), plot_(explore::PlotAreaOf(width, kHeight)) {
        w.SunCanvas()._Paint(picture_.Graphics());
    }
    const QImage& Image() const { return picture_.Image(); }
    /// Whether a pixel of the colour lies within three pixels of a linear curve's point at a wavelength
    /// [nm] of the 0..2000-nm axis, the y axis running to `ymax` [W/m^2 per nm].
    bool CurveAt(int wavelength, double value, double ymax, bool (*colour)(QRgb)) const {
        const double x = plot_.xL + wavelength * (plot_.xR - plot_.xL) / 2000;
        const double y = plot_.yB - value * (plot_.yB - plot_.yT) / ymax;
        return ColourNear(Image(), x, y, colour);
    }
    void Save(const std::filesystem::path& path) const { SavePicture(Image(), path); }

  private:
    fw::Picture picture_;
    charts::PlotArea plot_;
};

using SunPictureTest = SunPageFixture;

TEST_F(SunPictureTest, AtThePresentTodaysSunCoversTheChosenTimesSun) {
    Show({.v = 45, .current = true});
    const Rendered r(*w);
    for (int nm : {301, 501, 1001, 1501, 1999}) {
        EXPECT_TRUE(r.CurveAt(nm, w->Sf[nm], w->Emax, Dark)) << nm << " nm";
        EXPECT_FALSE(r.CurveAt(nm, w->Sf[nm], w->Emax, Bluish)) << nm << " nm";
    }
}

TEST_F(SunPictureTest, AwayFromThePresentBothSunsAreSeen) {
    Show({.v = 90, .current = true});
    const Rendered r(*w);
    const double ymax = w->Emax;  // the future Sun peaks higher than today's
    for (int nm : {301, 501, 1001}) {
        EXPECT_TRUE(r.CurveAt(nm, w->Sf[nm], ymax, Bluish)) << nm << " nm";
        EXPECT_TRUE(r.CurveAt(nm, w->Sfcommon[0][nm], ymax, Dark)) << nm << " nm";
    }
}

// Pictures to look at: run with --gtest_also_run_disabled_tests and SABLEFORM_SCREENS_DIR set.
TEST_F(SunPictureTest, DISABLED_WritesPicturesForReview) {
    const std::optional<std::filesystem::path> folder = ReviewFolder();
    if (!folder) GTEST_SKIP() << "SABLEFORM_SCREENS_DIR is not set";
    const std::filesystem::path& dir = *folder;
    struct Shot {
        Scene scene;
        int width;
        const char* name;
    };
    const Shot shots[] = {
        {{.v = 0, .current = true, .bands = true, .details = true}, 778, "past_linear_spectrum_details.png"},
        {{.v = 90, .scale = 1, .bands = true}, 778, "future_log_spectrum.png"},
        {{.v = 45, .current = true}, 778, "present_current_sun.png"},
        {{.v = 46, .current = true, .scale = 1}, 778, "future_log_current_sun_legend.png"},
        {{.v = 90, .current = true, .scale = 1, .bands = true, .details = true},
         800,
         "export_future_log_current_sun_details.png"},
    };
    for (const Shot& s : shots) {
        Show(s.scene);
        Rendered(*w, s.width).Save(dir / s.name);
    }
    // The whole page, with its time controls, 0.1 billion years from now against today's Sun.
    Show({.v = 46, .current = true, .bands = true});
    QCoreApplication::processEvents();
    ASSERT_TRUE(
        w->Widget()->grab().save(QString::fromStdString((dir / "page_future_current_sun.png").string())));
}

}  // namespace
}  // namespace sun::testing
