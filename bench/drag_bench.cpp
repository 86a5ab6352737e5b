// A drag step as the user waits for it, on a real display: the control's value changes, its handler runs,
// the canvas repaints through the event loop and the frame is pushed to the X server, which has taken it
// when the clock stops (a round trip). Each page state is measured beside its floor in the same run: the
// same number of exp calls as a spectrum has, one fill of the canvas's device pixels and the same push.
// Each window size and scale factor runs in a child process of its own.
//   bash bench/drag.sh   (builds, starts a private X server and runs this program in it)
#include <QApplication>
#include <QGuiApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QProcess>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "app/EmitraWindow.h"
#include "framework/Framework.h"
#include "model/Emission.h"

namespace {

struct Configuration {
    const char* name;
    int width;  ///< of the window's content area [points]
    int height;
    const char* scaleFactor;  ///< QT_SCALE_FACTOR of the run
};
constexpr Configuration kConfigurations[] = {
    {"1024 x 768, 1x", 1024, 768, "1"},
    {"1920 x 1080, 1x", 1920, 1080, "1"},
    {"1024 x 768, 2x", 1024, 768, "2"},
    {"1920 x 1080, 2x", 1920, 1080, "2"},
};

/// A page in one of its heaviest states, and the change one step of a drag makes there.
struct PageState {
    const char* name;
    void (*setUp)(EmitraWindow&);
    fw::Canvas& (EmitraWindow::*canvas)();
    void (*step)(EmitraWindow&, int i);
};

// Explore: 273 K against the ice cube, bands and details on: two curves of 13,999 segments each.
void ExploreAt273K(EmitraWindow& w, int scaleRow) {
    w.RadTabPanel().SetValue(1);
    w.ScalePopupMenuA().SetListIndex(scaleRow);
    w.CompareToPopupMenu().SetListIndex(6);
    w.SpectrumCheckBoxA().SetValue(true);
    w.DetailsCheckBoxA().SetValue(true);
    w.TemperatureScrollBar().SetValue(273);
}
void StepTemperature(EmitraWindow& w, int i) {
    w.TemperatureScrollBar().SetValue(273 + i % 2);
}

// Past/Future Sun: the coolest Sun, 4.5 billion years ago, against today's, bands and details on.
void SunLongAgo(EmitraWindow& w, int scaleRow) {
    w.RadTabPanel().SetValue(2);
    w.ScalePopupMenuB().SetListIndex(scaleRow);
    w.CurrentSunCheckBox().SetValue(true);
    w.SpectrumCheckBoxB().SetValue(true);
    w.DetailsCheckBoxB().SetValue(true);
    w.TimeFromNowScrollBar().SetValue(0);
}
void StepTime(EmitraWindow& w, int i) {
    w.TimeFromNowScrollBar().SetValue(i % 2);
}

// Radiation Budgets: all three curves; a step chooses the other of the first two surfaces.
void BudgetCycle(EmitraWindow& w, int cycle) {
    w.RadTabPanel().SetValue(3);
    w.BudgetCyclePopupMenu().SetListIndex(cycle);
    w.IncomingRadiationCheckBox().SetValue(true);
    w.OutgoingRadiationCheckBox().SetValue(true);
    w.GroundTemperatureCheckBox().SetValue(true);
    w.CommonMaterialsPopupMenu().SetListIndex(0);
}
void StepSurface(EmitraWindow& w, int i) {
    w.CommonMaterialsPopupMenu().SetListIndex(i % 2);
}

const PageState kStates[] = {
    {"Explore, linear", [](EmitraWindow& w) { ExploreAt273K(w, 0); }, &EmitraWindow::EmitraCanvas,
     StepTemperature},
    {"Explore, log", [](EmitraWindow& w) { ExploreAt273K(w, 1); }, &EmitraWindow::EmitraCanvas,
     StepTemperature},
    {"Sun, linear", [](EmitraWindow& w) { SunLongAgo(w, 0); }, &EmitraWindow::SunCanvas, StepTime},
    {"Sun, log", [](EmitraWindow& w) { SunLongAgo(w, 1); }, &EmitraWindow::SunCanvas, StepTime},
    {"Budgets, night/day", [](EmitraWindow& w) { BudgetCycle(w, 0); }, &EmitraWindow::RadiationBudgetCanvas,
     StepSurface},
    {"Budgets, fabric", [](EmitraWindow& w) { BudgetCycle(w, 1); }, &EmitraWindow::RadiationBudgetCanvas,
     StepSurface},
};

constexpr int kBlocks = 10;  // floor and page steps alternate in blocks, so both see the same load
constexpr int kStepsPerBlock = 20;
constexpr int kWarmUpSteps = 3;  // after each switch, which repaints what was covered

/// The floor's widget: lies over the canvas with its geometry and fills it once per paint.
class FloorWidget : public QWidget {
  public:
    explicit FloorWidget(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_OpaquePaintEvent); }
    int paints = 0;

  protected:
    void paintEvent(QPaintEvent* /*event*/) override {
        QPainter painter(this);
        painter.fillRect(rect(), paints++ % 2 ? Qt::white : Qt::lightGray);
    }
};

/// The spectrum's exp calls, as the model's benchmark has them for 273 K.
double ExpCalls() {
    static const std::vector<double> exponents = [] {
        const double a = 0.014387773538277204 / 273;  // hc/k over the temperature [m]
        std::vector<double> e;
        for (int nm : model::WavelengthGrid()) e.push_back(a / (nm * 1e-09));
        return e;
    }();
    double sum = 0;
    for (double x : exponents) sum += std::exp(x);
    return sum;
}

/// Lets the posted paint run, pushes the frame and waits until the X server has it.
void DeliverFrame() {
    QGuiApplication::sync();
}

/// Times one step [ms]; fails loudly when the step did not repaint exactly once.
template <class Step, class Paints>
double TimeStep(Step step, Paints paints) {
    const int before = paints();
    const auto start = std::chrono::steady_clock::now();
    step();
    DeliverFrame();
    const auto end = std::chrono::steady_clock::now();
    if (paints() != before + 1) {
        std::fprintf(stderr, "a step painted %d times\n", paints() - before);
        std::exit(1);
    }
    return std::chrono::duration<double, std::milli>(end - start).count();
}

struct Summary {
    double median;
    double p95;
};

Summary Summarise(std::vector<double> ms) {
    std::sort(ms.begin(), ms.end());
    const auto at = [&](double q) { return ms[static_cast<std::size_t>(std::lround(q * (ms.size() - 1)))]; };
    return {at(0.5), at(0.95)};
}

volatile double expSink;

void MeasureState(EmitraWindow& w, const PageState& s) {
    s.setUp(w);
    fw::Canvas& canvas = (w.*s.canvas)();
    QWidget* canvasWidget = canvas.Widget();
    DeliverFrame();
    FloorWidget floor(canvasWidget->parentWidget());
    floor.setGeometry(canvasWidget->geometry());

    std::vector<double> page, base;
    int i = 0;
    for (int block = 0; block < kBlocks; ++block) {
        floor.show();
        floor.raise();
        DeliverFrame();
        for (int k = 0; k < kWarmUpSteps + kStepsPerBlock; ++k) {
            const double ms = TimeStep(
                [&] {
                    expSink = ExpCalls();
                    floor.update();
                },
                [&] { return floor.paints; });
            if (k >= kWarmUpSteps) base.push_back(ms);
        }
        floor.hide();
        DeliverFrame();
        for (int k = 0; k < kWarmUpSteps + kStepsPerBlock; ++k) {
            const double ms = TimeStep([&] { s.step(w, ++i); }, [&] { return canvas.PaintCount(); });
            if (k >= kWarmUpSteps) page.push_back(ms);
        }
    }
    const Summary p = Summarise(page);
    const Summary f = Summarise(base);
    const double ratio = canvasWidget->devicePixelRatioF();
    const double devicePixels = canvasWidget->width() * ratio * canvasWidget->height() * ratio;
    std::printf("%.2f\t%s\t%.2f\t%.2f\t%.2f\t%.2f\n", devicePixels / 1e6, s.name, p.median, p.p95, f.median,
                f.p95);
    std::fflush(stdout);
}

/// One window size at the scale factor this process was started with: one line per page state.
int RunConfiguration(int argc, char** argv, const Configuration& c) {
    fw::RuntimeInit(argc, argv);
    EmitraWindow& w = EmitraWindow::ImplicitInstance();
    w.SetWidth(c.width);
    w.SetHeight(c.height);
    w.Show();
    for (int k = 0; k < 20; ++k) DeliverFrame();
    for (const PageState& s : kStates) MeasureState(w, s);
    return fw::RuntimeExit(0);
}

void PrintTable(const Configuration& c, const QString& rows) {
    for (const QString& row : rows.split('\n', Qt::SkipEmptyParts)) {
        const QStringList f = row.split('\t');
        if (f.size() != 6) continue;
        const double median = f[2].toDouble(), p95 = f[3].toDouble();
        const double floorMedian = f[4].toDouble(), floorP95 = f[5].toDouble();
        std::printf("%-16s %6s  %-19s %7.2f %7.2f   %7.2f %7.2f   %5.2fx %5.2fx\n", c.name, qPrintable(f[0]),
                    qPrintable(f[1]), median, p95, floorMedian, floorP95, median / floorMedian,
                    p95 / floorP95);
    }
}

/// Runs every configuration in a child process and prints one table.
int RunAll(const QString& program) {
    std::printf(
        "Drag step to the display [ms]: median and p95 of %d steps, beside the floor (14,000 exp,\n"
        "one fill of the canvas's device pixels, the same push to the display).\n\n",
        kBlocks * kStepsPerBlock);
    std::printf("%-16s %6s  %-19s %7s %7s   %7s %7s   %6s %6s\n", "window", "Mpx", "state", "median", "p95",
                "floor", "fl p95", "ratio", "p95 r");
    for (int k = 0; k < static_cast<int>(std::size(kConfigurations)); ++k) {
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_SCALE_FACTOR", kConfigurations[k].scaleFactor);
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(program, {"--configuration", QString::number(k)});
        if (!child.waitForFinished(-1) || child.exitCode() != 0) {
            std::fprintf(stderr, "%s failed\n", kConfigurations[k].name);
            return 1;
        }
        PrintTable(kConfigurations[k], QString::fromUtf8(child.readAllStandardOutput()));
        std::fflush(stdout);
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "--configuration") {
        const int k = std::atoi(argv[2]);
        if (k < 0 || k >= static_cast<int>(std::size(kConfigurations))) return 2;
        return RunConfiguration(argc, argv, kConfigurations[k]);
    }
    return RunAll(QString::fromLocal8Bit(argv[0]));
}
