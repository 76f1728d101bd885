// dispatch_bench: one event dispatched to 1, 10 and 100 listeners, our typed bus
// against Boost.Signals2 doing the same work (a bound method that adds an int).
// Each side is timed on the same listeners in alternating rounds; the figure is
// the median round, in ns per listener call. The last line is the summary:
//
//   dispatch ns per listener 1/10/100: a/b/c, signals2/ours: x/y/z
//
// Built with HAYFIELD_DISPATCH_BY_NAME, "ours" dispatches by name instead (the
// only way before typed events), to compare with an older bus on the same file.
#include <algorithm>
#include <boost/signals2.hpp>
#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

#include "core/EventManager.h"

namespace {

struct Counter {
    long long sum = 0;
    void OnValue(int v) { sum += v; }
};

#ifndef HAYFIELD_DISPATCH_BY_NAME
constexpr Event<int> kBenchEvent{"BenchEvent"};
#endif

constexpr long long kCallsPerRound = 4'000'000;  // listener calls per round, at every count
constexpr int kRounds = 9;

template <class F>
double NsPerCall(long long dispatches, int listeners, F&& dispatch) {
    const auto start = std::chrono::steady_clock::now();
    for (long long i = 0; i < dispatches; ++i) dispatch(static_cast<int>(i & 7));
    const std::chrono::duration<double, std::nano> took = std::chrono::steady_clock::now() - start;
    return took.count() / (static_cast<double>(dispatches) * listeners);
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

struct Figure {
    double ours = 0;
    double signals2 = 0;
};

Figure Measure(int listeners) {
    std::vector<Counter> counters(listeners);
    EventManager::Reset();
    boost::signals2::signal<void(int)> signal;
    for (auto& c : counters) {
#ifdef HAYFIELD_DISPATCH_BY_NAME
        EventManager::AddEvent("BenchEvent", &c, &Counter::OnValue);
#else
        EventManager::AddEvent(kBenchEvent, &c, &Counter::OnValue);
#endif
        signal.connect([&c](int v) { c.OnValue(v); });
    }
    const long long dispatches = kCallsPerRound / listeners;
    std::vector<double> ours, theirs;
    for (int round = 0; round < kRounds; ++round) {
        ours.push_back(NsPerCall(dispatches, listeners, [](int v) {
#ifdef HAYFIELD_DISPATCH_BY_NAME
            EventManager::DispatchEvent("BenchEvent", v);
#else
            EventManager::DispatchEvent(kBenchEvent, v);
#endif
        }));
        theirs.push_back(NsPerCall(dispatches, listeners, [&signal](int v) { signal(v); }));
    }
    long long total = 0;
    for (const auto& c : counters) total += c.sum;
    if (total < 0) std::printf("impossible\n");  // keeps the work observable
    EventManager::Reset();
    return {Median(ours), Median(theirs)};
}

}  // namespace

int main() {
    const int counts[] = {1, 10, 100};
    Figure figures[3];
    for (int i = 0; i < 3; ++i) {
        figures[i] = Measure(counts[i]);
        std::printf("%3d listener(s): ours %.2f ns, signals2 %.2f ns per listener\n", counts[i],
                    figures[i].ours, figures[i].signals2);
    }
    std::printf(
        "dispatch ns per listener 1/10/100: %.2f/%.2f/%.2f, signals2/ours: %.1f/%.1f/%.1f\n",
        figures[0].ours, figures[1].ours, figures[2].ours, figures[0].signals2 / figures[0].ours,
        figures[1].signals2 / figures[1].ours, figures[2].signals2 / figures[2].ours);
    return 0;
}
