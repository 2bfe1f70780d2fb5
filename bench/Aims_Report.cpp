#include "Aims.h"

#include <algorithm>
#include <chrono>
#include <cstdarg>
#include <cstdio>
#include <sys/resource.h>

double WallMs(const std::function<void()>& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double ProcessCpuMs()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto ms = [](const timeval& t) { return double(t.tv_sec) * 1e3 + double(t.tv_usec) / 1e3; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

std::string FormatAim(const char* format, ...)
{
    char text[160];
    va_list values;
    va_start(values, format);
    std::vsnprintf(text, sizeof text, format, values);
    va_end(values);
    return text;
}

void PrintAims(const std::vector<AimResult>& aims)
{
    size_t figureWidth = 0, aimWidth = 0, measuredWidth = 0;
    for (const AimResult& a : aims) {
        figureWidth = std::max(figureWidth, a.figure.size());
        aimWidth = std::max(aimWidth, a.aim.size());
        measuredWidth = std::max(measuredWidth, a.measured.size());
    }
    std::printf("\nAims, each measured beside its reference in this run:\n");
    for (const AimResult& a : aims)
        std::printf("  %-*s  %-*s  %-*s  %s\n", int(figureWidth), a.figure.c_str(), int(aimWidth), a.aim.c_str(),
                    int(measuredWidth), a.measured.c_str(), a.met ? "met" : "missed");
}
