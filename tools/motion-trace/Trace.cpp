#include "Trace.h"

#include <cinttypes>

namespace motiontrace {

using curves::Point;

void Trace::run(const std::vector<Step> &steps) {
    for (const auto &step : steps) runStep(step);
}

void Trace::runStep(const Step &step) {
    auto &demo = models_.demo();
    auto &experiment = models_.experiment();
    auto &transform = models_.transform();
    switch (step.kind) {
    case StepKind::DemoOpen:
        demo.resetForOpening();
        printStart(demo.computeStart());
        return;
    case StepKind::DemoTick:
        for (std::int64_t i = 0; i < step.count; ++i) {
            if (const auto move = demo.tick(step.value))
                printMove(move->oldPos, move->newPos, move->caption);
            else
                printNone();
        }
        return;
    case StepKind::ExpOpen:
        expPaused_ = true;
        printStart(experiment.create());
        return;
    case StepKind::ExpSpeed:
        expPaused_ = true;
        experiment.chooseSpeed(step.value);
        return;
    case StepKind::ExpLaunch:
        experiment.launch();
        expPaused_ = false;
        tickExperiment(1);
        return;
    case StepKind::ExpTick:
        tickExperiment(step.count);
        return;
    case StepKind::TransOpen:
        printStart(transform.create());
        return;
    case StepKind::TransSlider:
        transform.sliderChanged(step.value);
        return;
    case StepKind::TransTick:
        for (std::int64_t i = 0; i < step.count; ++i) {
            if (const auto move = transform.tick())
                printMove(move->oldPos, move->newPos);
            else
                printNone();
        }
        return;
    }
}

void Trace::tickExperiment(std::int64_t count) {
    for (std::int64_t i = 0; i < count; ++i) {
        if (const auto move = models_.experiment().tick(expPaused_))
            printMove(move->oldPos, move->newPos, move->shown);
        else
            printNone();
    }
}

void Trace::printStart(Point p) {
    std::fprintf(out_, "start %" PRId32 " %" PRId32 "\n", p.x, p.y);
}

void Trace::printMove(Point from, Point to, int caption) {
    std::fprintf(out_, "move %" PRId32 " %" PRId32 " %" PRId32 " %" PRId32 " %d\n", from.x, from.y,
                 to.x, to.y, caption);
}

void Trace::printMove(Point from, Point to) {
    std::fprintf(out_, "move %" PRId32 " %" PRId32 " %" PRId32 " %" PRId32 "\n", from.x, from.y,
                 to.x, to.y);
}

void Trace::printNone() { std::fputs("none\n", out_); }

}  // namespace motiontrace
