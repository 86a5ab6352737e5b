#pragma once
// The Past/Future Sun page set up as a student sets it, for the Sun chart's tests: the window shows the
// page, and a scene moves its time scroll bar and sets its scale popup and three boxes through the real
// controls, so the spectrum and the temperature come from the page's own handlers.

#include "app_fixture.h"
#include "sun/window/SunChartStyle.h"

namespace sun::testing {

inline constexpr fw::Color kWhite = fw::RGB(255, 255, 255, 0);
inline constexpr fw::Color kBlack = fw::RGB(0, 0, 0, 0);
inline constexpr fw::Color kBlue = fw::RGB(0, 0, 255, 0);

/// The drawing sizes: the page's canvas at its design size, and the exported picture.
inline constexpr int kWidths[] = {778, 800};
inline constexpr int kHeight = 700;

/// The page's state.
struct Scene {
    int v = 45;            ///< time scroll bar: 0 is 4.5 billion years ago, 45 now, 90 4.5 from now
    bool current = false;  ///< "Show Current Sun"
    int scale = 0;         ///< 0 "Adjusting Linear Scale", 1 "Logarithmic Scale"
    bool bands = false;    ///< "Spectrum"
    bool details = false;  ///< "Details"
};

class SunPageFixture : public AppTest {
  protected:
    void SetUp() override {
        AppTest::SetUp();
        w = &EmitraWindow::ImplicitInstance();
        w->RadTabPanel().SetValue(2);  // "Past/Future Sun"
    }

    void Show(const Scene& s) {
        w->TimeFromNowScrollBar().SetValue(s.v);
        w->CurrentSunCheckBox().SetValue(s.current);
        w->ScalePopupMenuB().SetListIndex(s.scale);
        w->SpectrumCheckBoxB().SetValue(s.bands);
        w->DetailsCheckBoxB().SetValue(s.details);
    }

    EmitraWindow* w = nullptr;
};

}  // namespace sun::testing
