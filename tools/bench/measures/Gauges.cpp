/*
 * Reads clocks, process memory and sample statistics for the measures, and prints their rows.
 * Stopwatch keeps the readings of three clocks from its construction and subtracts them from later
 * ones. The process figures come from the kernel's /proc files and the C library's heap counters.
 */
#include "bench/measures/Gauges.h"

#include <fmt/format.h>

#include <algorithm>
#include <ctime>
#include <fstream>
#include <iostream>
#include <malloc.h>
#include <numeric>
#include <unistd.h>

namespace bench {
namespace {

double Milliseconds(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

double StatusMegabytes(std::string_view field) {
    // The kernel gives these in kB: stod skips the blanks after the field name and stops at the
    // unit, so 204800 kB becomes 200.
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(field))
            return std::stod(line.substr(field.size())) / 1024;
    throw std::runtime_error(fmt::format("the kernel does not report {}", field));
}

} // namespace

Stopwatch::Stopwatch()
    : m_wall(Milliseconds(CLOCK_MONOTONIC)), m_thread(Milliseconds(CLOCK_THREAD_CPUTIME_ID)),
      m_process(Milliseconds(CLOCK_PROCESS_CPUTIME_ID)) {}

double Stopwatch::Wall() const {
    return Milliseconds(CLOCK_MONOTONIC) - m_wall;
}

double Stopwatch::ThreadCpu() const {
    // Meaningful only on the thread that made the stopwatch, since each thread has its own such
    // clock.
    return Milliseconds(CLOCK_THREAD_CPUTIME_ID) - m_thread;
}

double Stopwatch::ProcessCpu() const {
    return Milliseconds(CLOCK_PROCESS_CPUTIME_ID) - m_process;
}

double Samples::Percentile(int percent) const {
    std::vector<double> sorted = m_values;
    std::ranges::sort(sorted);
    // Nearest rank, rounded up: of 10 values, 50 percent takes index 4 and 99 percent index 9.
    // With no values, or a percent of 0, the index wraps below zero and at() throws.
    return sorted.at((sorted.size() * percent + 99) / 100 - 1);
}

double Samples::Mean() const {
    return std::reduce(m_values.begin(), m_values.end()) / Count();
}

double ProcessAgeSeconds() {
    constexpr int kStartTimeField = 22;
    std::ifstream stat("/proc/self/stat");
    std::string field;
    for (int i = 0; i < kStartTimeField; ++i)
        stat >> field;
    // The start time is in clock ticks since boot, hence the boot clock: 5000 s now, less 499000
    // ticks at 100 a second, is an age of 10 s.
    return Milliseconds(CLOCK_BOOTTIME) / 1000 - std::stod(field) / sysconf(_SC_CLK_TCK);
}

double ResidentMegabytes() {
    return StatusMegabytes("VmRSS:");
}

double AllocatedMegabytes() {
    const auto heap = mallinfo2();
    // Blocks large enough to be mapped on their own are counted apart, in hblkhd.
    return static_cast<double>(heap.uordblks + heap.hblkhd) / (1024 * 1024);
}

double PeakResidentMegabytes() {
    return StatusMegabytes("VmHWM:");
}

void PrintRow(std::string_view label, std::string_view figures) {
    std::cout << fmt::format("{:<34}{}", label, figures) << std::endl;
}

} // namespace bench
