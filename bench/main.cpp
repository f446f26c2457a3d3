// Draws each model's initial frame through libvantrel and through GLU's quadrics, and reports the ratio.

#include "bench/shapes.h"
#include "host/runtime/model.h"
#include "host/runtime/offscreen.h"
#include "host/runtime/stage.h"

#include <GL/gl.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>

namespace bench {
namespace {

constexpr host::Size size{800, 600};

/// By plug-in: how many times as fast as GLU its frame was drawn.
std::map<std::string, double> speedups;

double secondsForFrame(host::Model& model, Shapes shapes) {
    drawWith(shapes);
    const auto start = std::chrono::steady_clock::now();
    host::drawFrame(model, size, 0);
    glFinish();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// The two take turns frame by frame, so that whatever else the machine is doing slows both alike.
void initialFrame(benchmark::State& state, const std::string& plugin) {
    host::Model model(std::filesystem::path(PLUGIN_DIRECTORY) / (plugin + ".so"));
    const host::Offscreen offscreen(size, /*samples=*/0);
    host::setUpStage();

    // The driver compiles its shaders during the first frames.
    secondsForFrame(model, Shapes::Vantrel);
    secondsForFrame(model, Shapes::Glu);

    double vantrelSeconds = 0;
    double gluSeconds = 0;
    for ([[maybe_unused]] const auto& iteration : state) {
        vantrelSeconds += secondsForFrame(model, Shapes::Vantrel);
        gluSeconds += secondsForFrame(model, Shapes::Glu);
    }
    state.counters["vantrel_ms"] = {vantrelSeconds * 1000, benchmark::Counter::kAvgIterations};
    state.counters["glu_ms"] = {gluSeconds * 1000, benchmark::Counter::kAvgIterations};
    state.counters["speedup"] = speedups[plugin] = gluSeconds / vantrelSeconds;
}

void inWallTime(benchmark::internal::Benchmark* benchmark) {
    benchmark->UseRealTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(initialFrame, alligator, "alligator")->Apply(inWallTime);
BENCHMARK_CAPTURE(initialFrame, humanoid, "Brastok")->Apply(inWallTime);
BENCHMARK_CAPTURE(initialFrame, robotdog, "Quorlen")->Apply(inWallTime);
BENCHMARK_CAPTURE(initialFrame, dog, "Pellam")->Apply(inWallTime);

void reportGeometricMean() {
    if (speedups.empty())
        return;
    double product = 1;
    for (const auto& [plugin, speedup] : speedups)
        product *= speedup;
    std::printf("\nlibvantrel is %.2f times as fast as GLU in the geometric mean.\n",
                std::pow(product, 1.0 / static_cast<double>(speedups.size())));
}

} // namespace
} // namespace bench

int main(int argc, char* argv[]) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    bench::reportGeometricMean();
}
