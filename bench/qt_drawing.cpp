// Speed of the drawing primitives the calendar control composes its face with: a
// text cut with an ellipsis, the 256-band selection gradient of a day cell, the blend
// of a control-sized picture, and the one-copy paint of the backdrop.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPainter>

#include "calendar/ChnCalendarPicker_Drawing.h"
#include "platform/qt/Bitmap.h"
#include "platform/qt/Canvas.h"
#include "platform/qt/DesignPixels.h"
#include "platform/qt/FontSubstitutions.h"

namespace {

constexpr int kControlWidth = 313;
constexpr int kControlHeight = 253;

void BM_DrawTextEndEllipsis(benchmark::State& state)
{
    TBitmap cell;
    cell.SetSize(40, 27);
    TCanvas& canvas = *cell.Canvas();
    canvas.Font.Font = QFont(QStringLiteral("宋体"));
    canvas.Font.Font.setPixelSize(DesignPixelSize(9));
    canvas.Brush.Style = bsClear;
    const QString text = QStringLiteral("中华人民共和国国庆节");
    for (auto _ : state)
        benchmark::DoNotOptimize(canvas.DrawText(text, QRect(2, 13, 36, 14), DT_SINGLELINE | DT_CENTER | DT_END_ELLIPSIS));
}
BENCHMARK(BM_DrawTextEndEllipsis)->Unit(benchmark::kMicrosecond);

void BM_DrawTextFitting(benchmark::State& state)
{
    TBitmap cell;
    cell.SetSize(40, 27);
    TCanvas& canvas = *cell.Canvas();
    canvas.Font.Font = QFont(QStringLiteral("宋体"));
    canvas.Font.Font.setPixelSize(DesignPixelSize(9));
    canvas.Brush.Style = bsClear;
    const QString text = QStringLiteral("初十");
    for (auto _ : state)
        benchmark::DoNotOptimize(canvas.DrawText(text, QRect(2, 13, 36, 14), DT_SINGLELINE | DT_CENTER | DT_END_ELLIPSIS));
}
BENCHMARK(BM_DrawTextFitting)->Unit(benchmark::kMicrosecond);

void BM_SelectionGradient(benchmark::State& state)
{
    TBitmap cell;
    cell.SetSize(40, 27);
    for (auto _ : state)
        benchmark::DoNotOptimize(FillGradient(*cell.Canvas(), QRect(0, 0, 40, 27), 256, 0x53AE00, 0x65D500, 0));
}
BENCHMARK(BM_SelectionGradient)->Unit(benchmark::kMicrosecond);

void BM_BlendControlSizedPicture(benchmark::State& state)
{
    TBitmap backdrop;
    backdrop.SetSize(kControlWidth, kControlHeight);
    TBitmap picture;
    picture.SetSize(kControlWidth, kControlHeight);
    QImage pattern(kControlWidth, kControlHeight, QImage::Format_RGB32);
    for (int y = 0; y < kControlHeight; ++y)
        for (int x = 0; x < kControlWidth; ++x) pattern.setPixel(x, y, qRgb(x & 0xFF, y & 0xFF, (x ^ y) & 0xFF));
    picture.Canvas()->DrawImage(0, 0, pattern);
    for (auto _ : state) BlendBitmap(backdrop, picture, QPoint(0, 0), 50, -1);
}
BENCHMARK(BM_BlendControlSizedPicture)->Unit(benchmark::kMicrosecond);

void BM_PaintBackdropCopy(benchmark::State& state)
{
    TBitmap backdrop;
    backdrop.SetSize(kControlWidth, kControlHeight);
    backdrop.SetPixelFormat(pf24bit);  // as it is once a picture has been blended in
    QImage screen(kControlWidth, kControlHeight, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&screen);
    TCanvas canvas(&painter);
    for (auto _ : state) canvas.Draw(0, 0, backdrop);
}
BENCHMARK(BM_PaintBackdropCopy)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    InstallFontSubstitutions();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
