#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

// Prints, after the usual table, every operation's time as a multiple of its floor measured in
// the same run, and as a share of a 60 Hz frame.
class RatioReporter : public benchmark::ConsoleReporter {
  public:
    // Operation name prefix -> floor benchmark name.
    explicit RatioReporter(std::map<std::string, std::string> floors)
        : floors_(std::move(floors)) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs)
            if (r.run_type == Run::RT_Iteration || r.aggregate_name == "median")
                ns_[r.benchmark_name().substr(0, r.benchmark_name().find('/'))] =
                    r.GetAdjustedRealTime() * toNs(r.time_unit);
        ConsoleReporter::ReportRuns(runs);
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        std::printf("\n%-36s %12s %10s %12s\n", "operation", "ns", "x floor", "% of frame");
        for (const auto& [name, ns] : ns_) {
            const auto floor = floorOf(name);
            if (floor.empty() || !ns_.count(floor))
                continue;
            std::printf("%-36s %12.0f %10.2f %12.4f   (floor %s)\n", name.c_str(), ns,
                        ns / ns_[floor], ns / (1e9 / 60) * 100, floor.c_str());
        }
    }

  private:
    static double toNs(benchmark::TimeUnit u) {
        switch (u) {
        case benchmark::kNanosecond:
            return 1;
        case benchmark::kMicrosecond:
            return 1e3;
        case benchmark::kMillisecond:
            return 1e6;
        default:
            return 1e9;
        }
    }
    // The floor of the longest matching prefix.
    std::string floorOf(const std::string& name) const {
        std::string best, floor;
        for (const auto& [prefix, f] : floors_)
            if (name.rfind(prefix, 0) == 0 && prefix.size() > best.size())
                best = prefix, floor = f;
        return floor;
    }
    std::map<std::string, std::string> floors_;
    std::map<std::string, double> ns_;
};
