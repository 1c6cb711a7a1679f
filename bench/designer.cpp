// The crosshair designer's redraw: the longest pause of the event loop
// while a slider is dragged through its whole range, one step an event,
// with the picture at the largest size allowed, every element drawn, the
// widest outline and the preview at 4x. One frame at 60 Hz is 16.7 ms.
//
//   bench_designer   (prints one line per slider, and the worst)
#include "crosshairdesign.h"
#include "designerwindow.h"
#include "messagesink.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QSlider>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace vantori;

namespace {

class SilentSink : public MessageSink
{
public:
    void show(QWidget *, Kind, const QString &) override {}
    bool ask(QWidget *, const QString &) override { return false; }
    bool askNoByDefault(QWidget *, const QString &) override { return false; }
    int choose(QWidget *, const QString &, const QStringList &) override { return -1; }
    bool openFolder(const QString &) override { return false; }
};

CrosshairDesign heaviest()
{
    CrosshairDesign design;
    design.size = DesignLimits::kMaxSize;
    design.dot = design.cross = design.circle = design.diagonals = true;
    design.dotSize = 9;
    design.crossLength = 90;
    design.crossThickness = 5;
    design.circleRadius = 100;
    design.circleThickness = 6;
    design.diagonalLength = 60;
    design.diagonalThickness = 4;
    design.outline = DesignLimits::kMaxOutline;
    return design;
}

// Each step: the slider moves by one, as a drag's mouse event moves it, and
// the loop runs until it has painted. The time of the step is the pause.
std::vector<double> drag(DesignerWindow &window, const char *name)
{
    auto *slider = window.findChild<QSlider *>(QString::fromLatin1(name));
    if (!slider)
        qFatal("no slider %s", name);
    std::vector<double> pauses;
    for (int value = slider->minimum(); value <= slider->maximum(); ++value) {
        QElapsedTimer timer;
        timer.start();
        slider->setSliderPosition(value);
        QCoreApplication::processEvents();
        window.repaint();
        pauses.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    return pauses;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    SilentSink sink;
    DesignerWindow window(ProgramFolders{}, &sink);
    window.show();
    QElapsedTimer waited;
    waited.start();
    while (!(window.windowHandle() && window.windowHandle()->isExposed()) && waited.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    if (!window.windowHandle()->isExposed())
        qFatal("the designer did not show");
    auto *zoom = window.findChild<QComboBox *>(QStringLiteral("previewZoom"));
    zoom->setCurrentIndex(zoom->findData(4));
    emit zoom->activated(zoom->currentIndex());
    double worst = 0;
    for (const char *slider : {"sizeSlider", "crossLengthSlider", "circleRadiusSlider", "outlineSlider"}) {
        window.setDesign(heaviest());
        QCoreApplication::processEvents();
        const std::vector<double> pauses = drag(window, slider);
        const double longest = *std::max_element(pauses.begin(), pauses.end());
        worst = std::max(worst, longest);
        std::printf("designer: dragging %-20s %3zu steps at %d px, 4x: longest pause %6.2f ms, median %6.2f ms\n",
                    slider, pauses.size(), DesignLimits::kMaxSize, longest, median(pauses));
    }
    std::printf("designer: longest event-loop pause while dragging a slider: %.2f ms (goal: 16 ms or less)\n", worst);
    return 0;
}
