#pragma once

#include <string_view>
#include <vector>

namespace bench {

/// Milliseconds since it was made.
class Stopwatch {
public:
    double Wall() const;
    /// Processor time of the calling thread, and of all threads together.
    double ThreadCpu() const;
    double ProcessCpu() const;

    Stopwatch();

private:
    double m_wall;
    double m_thread;
    double m_process;
};

class Samples {
public:
    void Add(double value) { m_values.push_back(value); }

    int Count() const { return static_cast<int>(m_values.size()); }
    double Percentile(int percent) const;
    double Median() const { return Percentile(50); }
    double Mean() const;

private:
    std::vector<double> m_values;
};

/// Since the kernel started this process, to a hundredth of a second.
double ProcessAgeSeconds();
double ResidentMegabytes();
/// In use on the heap. A leak shows here; what the allocator merely keeps for reuse does not.
double AllocatedMegabytes();
double PeakResidentMegabytes();

void PrintRow(std::string_view label, std::string_view figures);

} // namespace bench
