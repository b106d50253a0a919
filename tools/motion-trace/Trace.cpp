// SPDX-License-Identifier: GPL-3.0-or-later
#include "Trace.h"

#include <cinttypes>

namespace motiontrace {

using curves::Point;

namespace {

// The numbers the trace prints for the captions: the windows' Label1 to Label4 of the
// demonstration, one per law, and Label1 to Label3 of the experiment.
int captionNumber(curves::DemoLaw law)
{
    // The enumerator's own value is what gets printed, so renumbering the laws would change the
    // trace output.
    return static_cast<int>(law);
}

int captionNumber(curves::FlightOutcome outcome)
{
    switch (outcome) {
    case curves::FlightOutcome::EscapeFromEarth:
        return 1;
    case curves::FlightOutcome::EscapeFromSun:
        return 2;
    case curves::FlightOutcome::Orbit:
        return 3;
    }
    // Reached only by a value that is none of the outcomes above; the K column then shows 0.
    return 0;
}

} // namespace

void Trace::run(const std::vector<Step> &steps)
{
    for (const auto &step : steps)
        runStep(step);
}

// Takes the three models from the member models_, so what one step leaves in a model is what the
// next step meets. A step kind that prints nothing shows its effect only in later ticks.
void Trace::runStep(const Step &step)
{
    auto &demo = models_.demo();
    auto &experiment = models_.experiment();
    auto &transform = models_.transform();
    switch (step.kind) {
    case StepKind::DemoOpen:
        // The demonstration takes two calls to give its start line; the other two models return
        // the start point from open() itself.
        demo.open();
        printStart(demo.placeAtStart());
        return;
    case StepKind::DemoTick:
        // One line per tick, even when nothing moved, so line numbers can be matched to tick
        // numbers. A count of zero or less runs no tick.
        for (std::int64_t i = 0; i < step.count; ++i) {
            if (const auto move = demo.tick(static_cast<curves::DemoLaw>(step.value)))
                printMove(move->oldPos, move->newPos, captionNumber(move->law));
            else
                printNone();
        }
        return;
    case StepKind::ExpOpen:
        printStart(experiment.open());
        return;
    case StepKind::ExpSpeed:
        experiment.chooseSpeed(step.value);
        return;
    case StepKind::ExpLaunch:
        // The launch must come before the tick, whose line belongs to this step: exp-launch
        // followed by exp-tick:2 prints three lines, not two.
        experiment.launch();
        printExperimentMove(experiment.tick());
        return;
    case StepKind::ExpTick:
        for (std::int64_t i = 0; i < step.count; ++i)
            printExperimentMove(experiment.tick());
        return;
    case StepKind::TransOpen:
        printStart(transform.open());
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

// An empty move still prints its line, which keeps the experiment's output at one line per tick
// for both the launch step and the tick step.
void Trace::printExperimentMove(const std::optional<curves::ExperimentMove> &move)
{
    if (move)
        printMove(move->oldPos, move->newPos, captionNumber(move->shown));
    else
        printNone();
}

void Trace::printStart(Point p)
{
    std::fprintf(out_, "start %" PRId32 " %" PRId32 "\n", p.x, p.y);
}

void Trace::printMove(Point from, Point to, int caption)
{
    // The formats take signed 32-bit coordinates; a change of the type in Point must be followed
    // here.
    std::fprintf(out_, "move %" PRId32 " %" PRId32 " %" PRId32 " %" PRId32 " %d\n", from.x, from.y,
                 to.x, to.y, caption);
}

void Trace::printMove(Point from, Point to)
{
    std::fprintf(out_, "move %" PRId32 " %" PRId32 " %" PRId32 " %" PRId32 "\n", from.x, from.y,
                 to.x, to.y);
}

void Trace::printNone()
{
    std::fputs("none\n", out_);
}

} // namespace motiontrace
