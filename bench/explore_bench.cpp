// Speed of the Explore page while the temperature scroll bar is dragged, in the heaviest state: 273 K
// compared with the ice cube, "Spectrum" and "Details" on, linear scale (two curves of 13,999 segments).
// Side by side with the floor: QPainter drawing the very same curve segments directly.
//   bench_explore_bench --benchmark_repetitions=9 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QLineF>
#include <QPainter>
#include <QPen>
#include <QVector>
#include <vector>

#include "app/EmitraWindow.h"
#include "explore/Chart.h"
#include "explore/window/ExploreChartStyle.h"
#include "framework/Framework.h"

namespace {

constexpr int kWidth = 778;  // the Explore canvas's design size
constexpr int kHeight = 700;

/// The main window in the heaviest state of the Explore page.
EmitraWindow& HeaviestExplorePage() {
    EmitraWindow& w = EmitraWindow::ImplicitInstance();
    w.RadTabPanel().SetValue(1);
    w.ScalePopupMenuA().SetListIndex(0);
    w.CompareToPopupMenu().SetListIndex(6);
    w.SpectrumCheckBoxA().SetValue(true);
    w.DetailsCheckBoxA().SetValue(true);
    w.TemperatureScrollBar().SetValue(273);
    return w;
}

// One step of a drag: the scroll bar's handler (label, TemperatureK, CalculateSpectrum, repaint request),
// then one complete paint of the chart into a picture through the Qt backend.
void BM_DragStep(benchmark::State& state) {
    EmitraWindow& w = HeaviestExplorePage();
    fw::Picture picture(kWidth, kHeight, 32);
    for (auto _ : state) {
        w.TemperatureScrollBar_ValueChanged(w.TemperatureScrollBar());
        w.SpectrumChart(picture.Graphics(), ExploreChartStyle);
        benchmark::DoNotOptimize(picture.Image().constBits());  // ends the painting
    }
}
BENCHMARK(BM_DragStep)->Unit(benchmark::kMillisecond);

// The two halves of the step, to see where the time goes.
void BM_ScrollBarHandler(benchmark::State& state) {
    EmitraWindow& w = HeaviestExplorePage();
    for (auto _ : state) w.TemperatureScrollBar_ValueChanged(w.TemperatureScrollBar());
}
BENCHMARK(BM_ScrollBarHandler)->Unit(benchmark::kMillisecond);

void BM_ChartPaint(benchmark::State& state) {
    EmitraWindow& w = HeaviestExplorePage();
    fw::Picture picture(kWidth, kHeight, 32);
    for (auto _ : state) {
        w.SpectrumChart(picture.Graphics(), ExploreChartStyle);
        benchmark::DoNotOptimize(picture.Image().constBits());
    }
}
BENCHMARK(BM_ChartPaint)->Unit(benchmark::kMillisecond);

// ---- The curves alone: Graphics layer against QPainter ----------------------------------------------------

struct Curve {
    QColor colour;
    QVector<QLineF> segments;
};

/// The heaviest state's two curves, exactly as the chart draws them.
const std::vector<Curve>& HeaviestCurves() {
    static const std::vector<Curve> curves = [] {
        EmitraWindow& w = HeaviestExplorePage();
        fw::RecordingGraphics rec(kWidth, kHeight);
        w.SpectrumChart(rec.g, ExploreChartStyle);
        std::vector<Curve> found;
        for (const fw::DrawOp& op : rec.backend.Ops()) {
            if (op.kind != fw::DrawOp::Kind::Line || op.state.penWidth != 2) continue;
            const QColor colour(op.state.foreColor.red, op.state.foreColor.green, op.state.foreColor.blue);
            if (found.empty() || found.back().colour != colour) found.push_back({colour, {}});
            found.back().segments.append(QLineF(op.x1, op.y1, op.x2, op.y2));
        }
        return found;
    }();
    return curves;
}

QImage WhiteImage() {
    QImage image(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    return image;
}

void BeginAntialiased(QPainter& painter, QImage& image) {
    painter.begin(&image);
    painter.setRenderHint(QPainter::Antialiasing);
}

QPen CurvePen(const QColor& colour) {
    return QPen(colour, 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
}

// The floor: every segment handed to QPainter in one drawLines call per curve.
void BM_CurvesQPainterDrawLines(benchmark::State& state) {
    const auto& curves = HeaviestCurves();
    QImage image = WhiteImage();
    for (auto _ : state) {
        QPainter painter;
        BeginAntialiased(painter, image);
        for (const Curve& c : curves) {
            painter.setPen(CurvePen(c.colour));
            painter.drawLines(c.segments);
        }
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["segments"] = static_cast<double>(curves[0].segments.size() + curves[1].segments.size());
}
BENCHMARK(BM_CurvesQPainterDrawLines)->Unit(benchmark::kMillisecond);

// QPainter segment by segment.
void BM_CurvesQPainterDrawLine(benchmark::State& state) {
    const auto& curves = HeaviestCurves();
    QImage image = WhiteImage();
    for (auto _ : state) {
        QPainter painter;
        BeginAntialiased(painter, image);
        for (const Curve& c : curves) {
            painter.setPen(CurvePen(c.colour));
            for (const QLineF& line : c.segments) painter.drawLine(line);
        }
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_CurvesQPainterDrawLine)->Unit(benchmark::kMillisecond);

// The same segments through the program's drawing layer: Graphics over the QPainter backend.
void BM_CurvesGraphicsLayer(benchmark::State& state) {
    const auto& curves = HeaviestCurves();
    QImage image = WhiteImage();
    for (auto _ : state) {
        QPainter painter;
        BeginAntialiased(painter, image);
        {
            fw::QPainterBackend backend(painter);
            fw::Graphics g(backend, kWidth, kHeight);
            g.SetPenWidth(2);
            for (const Curve& c : curves) {
                g.SetForeColor(fw::RGB(c.colour.red(), c.colour.green(), c.colour.blue()));
                for (const QLineF& line : c.segments) g.DrawLine(line.x1(), line.y1(), line.x2(), line.y2());
            }
            g.Flush();
        }
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_CurvesGraphicsLayer)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    fw::DestroyImplicitWindows();
    return 0;
}
