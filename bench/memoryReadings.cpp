/*
 * Reads the process's memory use from the kernel and times a plain copy of one screen-sized frame,
 * the floor the benchmark sets its frame times against.
 */
#include "memoryReadings.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

#include "gameConstants.h"

long residentKiB() {
    long sizePages = 0;
    long residentPages = 0;
    FILE* statm = std::fopen("/proc/self/statm", "r");
    if (statm == nullptr) {
        return -1;
    }
    // The second field of /proc/self/statm is the resident page count; -1 comes back when the file
    // cannot be opened or read.
    const int read = std::fscanf(statm, "%ld %ld", &sizePages, &residentPages);
    std::fclose(statm);
    if (read != 2) {
        return -1;
    }
    // Pages to KiB, e.g. 4096-byte pages count 4 KiB each.
    return residentPages * (sysconf(_SC_PAGESIZE) / 1024);
}

long peakResidentKiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // On Linux ru_maxrss is already in KiB.
    return usage.ru_maxrss;
}

double frameCopyFloorMs() {
    const std::size_t frameBytes = SCREEN_WIDTH * SCREEN_HEIGHT * 4;
    const int tries = 300;
    std::vector<std::uint8_t> from(frameBytes, 0x5a);
    std::vector<std::uint8_t> to(frameBytes, 0);
    std::vector<double> times;
    times.reserve(tries);
    for (int i = 0; i < tries; ++i) {
        const auto start = std::chrono::steady_clock::now();
        for (int copy = 0; copy < 3; ++copy) {
            std::memcpy(to.data(), from.data(), frameBytes);
            // Keeps the compiler from dropping copies whose result is never read.
            __asm__ __volatile__("" : : "r"(to.data()) : "memory");
        }
        const auto end = std::chrono::steady_clock::now();
        times.push_back(std::chrono::duration<double, std::milli>(end - start).count());
    }
    // Of the 300 timings, index 150 after this partial sort is the median.
    std::nth_element(times.begin(), times.begin() + tries / 2, times.end());
    return times[tries / 2];
}
