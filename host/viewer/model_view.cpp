#include "host/viewer/model_view.h"

#include "host/runtime/stage.h"

#include <algorithm>

namespace host {
namespace {

using namespace std::chrono_literals;

constexpr auto framePeriod = std::chrono::nanoseconds(1s) / framesPerSecond;

} // namespace

ModelView::ModelView(Model& model, Clock::time_point start)
    : model_(model), start_(start), nextFrameDue_(start) {
    QSurfaceFormat antiAliased;
    antiAliased.setSamples(samplesPerPixel);
    setFormat(antiAliased);
    setMinimumSize(160, 120);

    // A hidden widget ignores update(), which ends the chain of frames; showing it starts a new one.
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, qOverload<>(&QWidget::update));
}

void ModelView::requestFrame() {
    if (!timer_.isActive())
        timer_.start(
            std::max(std::chrono::ceil<std::chrono::milliseconds>(nextFrameDue_ - Clock::now()), 0ms));
}

void ModelView::initializeGL() {
    setUpStage();
}

void ModelView::paintGL() {
    // Counting on from the last deadline keeps the timer's whole milliseconds from adding up. After a rest
    // or a slow frame the count starts afresh, with no rush to catch up.
    const Clock::time_point now = Clock::now();
    if (now >= nextFrameDue_ + framePeriod)
        nextFrameDue_ = now;
    if (now >= nextFrameDue_)
        nextFrameDue_ += framePeriod;
    timer_.stop();

    const QSize pixels = size() * devicePixelRatio();
    drawFrame(model_, {pixels.width(), pixels.height()}, std::chrono::duration<double>(now - start_).count());
    if (model_.readsClock())
        requestFrame();
}

} // namespace host
