// SPDX-FileCopyrightText: The Slantor developers
//
// SPDX-License-Identifier: MIT

// Starts two or more programs in turn, many times, each with the argument
// "first-paint": each prints the moment its window's first frame has been
// painted, and quits. Reports, per program, the median time from the start of
// the process to that moment and to its end, and the median peak memory
// (maximum resident set); and, for every pair of programs, the ratio of the
// first one's figure to the second's within each round, which drift on a busy
// machine disturbs less, as its median, quartiles and extremes over the
// rounds. The programs take turns in a rotating order, so that each starts
// first as often as the others, and one untimed run of each warms the caches
// first.
//
//   bench-launch RUNS NAME=PROGRAM NAME=PROGRAM [NAME=PROGRAM...]
//
// The lines are "name value": "NAME-first-paint-ms", "NAME-exit-ms",
// "NAME-maxrss-kb", and "A/B-first-paint-ratio", "A/B-exit-ratio" and
// "A/B-maxrss-ratio", each of these also with "-q1", "-q3", "-min" and "-max".
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

struct Program {
    std::string name;
    std::string path;
    std::vector<double> firstPaintMs;
    std::vector<double> exitMs;
    std::vector<double> maxRssKb;
};

struct Launch {
    double firstPaintMs;
    double exitMs;
    double maxRssKb;
};

long long monotonicNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

/// Runs `path first-paint` once; nothing when it fails or prints no first paint.
std::optional<Launch> launch(const std::string& path)
{
    int pipeFds[2];
    if (pipe(pipeFds) != 0)
        return std::nullopt;
    const long long startNs = monotonicNs();
    const pid_t child = fork();
    if (child < 0)
        return std::nullopt;
    if (child == 0) {
        dup2(pipeFds[1], STDOUT_FILENO);
        close(pipeFds[0]);
        close(pipeFds[1]);
        execl(path.c_str(), path.c_str(), "first-paint", static_cast<char*>(nullptr));
        _exit(127);
    }
    close(pipeFds[1]);
    std::string output;
    std::array<char, 256> buffer{};
    for (ssize_t n; (n = read(pipeFds[0], buffer.data(), buffer.size())) > 0;)
        output.append(buffer.data(), std::size_t(n));
    close(pipeFds[0]);

    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child)
        return std::nullopt;
    const long long endNs = monotonicNs();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s first-paint failed (status %d)\n", path.c_str(), status);
        return std::nullopt;
    }
    const std::size_t at = output.find("first-paint-ns ");
    if (at == std::string::npos) {
        std::fprintf(stderr, "%s printed no first paint\n", path.c_str());
        return std::nullopt;
    }
    const long long paintedNs = std::atoll(output.c_str() + at + std::strlen("first-paint-ns "));
    return Launch{double(paintedNs - startNs) / 1e6, double(endNs - startNs) / 1e6, double(usage.ru_maxrss)};
}

/// The value below which the fraction `p` of `sorted` lies, between
/// neighbouring values where it falls between two.
double quantile(const std::vector<double>& sorted, double p)
{
    const double at = p * double(sorted.size() - 1);
    const auto below = std::size_t(at);
    if (below + 1 >= sorted.size())
        return sorted.back();
    return sorted[below] + (at - double(below)) * (sorted[below + 1] - sorted[below]);
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return quantile(values, 0.5);
}

/// Prints the median of `values` as "key" and their spread as "key-q1",
/// "key-q3", "key-min" and "key-max".
void printSpread(const std::string& key, std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    std::printf("%s %.4f\n", key.c_str(), quantile(values, 0.5));
    std::printf("%s-q1 %.4f\n", key.c_str(), quantile(values, 0.25));
    std::printf("%s-q3 %.4f\n", key.c_str(), quantile(values, 0.75));
    std::printf("%s-min %.4f\n", key.c_str(), values.front());
    std::printf("%s-max %.4f\n", key.c_str(), values.back());
}

std::optional<Program> parseProgram(const char* argument)
{
    const char* equals = std::strchr(argument, '=');
    if (equals == nullptr || equals == argument || equals[1] == '\0')
        return std::nullopt;
    return Program{std::string(argument, equals), std::string(equals + 1), {}, {}, {}};
}

} // namespace

int main(int argc, char* argv[])
{
    const int runs = argc >= 4 ? std::atoi(argv[1]) : 0;
    std::vector<Program> programs;
    bool parsed = argc >= 4;
    for (int i = 2; parsed && i < argc; ++i) {
        std::optional<Program> program = parseProgram(argv[i]);
        parsed = program.has_value();
        if (parsed)
            programs.push_back(std::move(*program));
    }
    if (runs < 1 || !parsed) {
        std::fprintf(stderr, "usage: %s RUNS NAME=PROGRAM NAME=PROGRAM [NAME=PROGRAM...]\n", argv[0]);
        return 2;
    }

    for (const Program& program : programs) {
        if (!launch(program.path))
            return 1;
    }
    const std::size_t count = programs.size();
    for (int round = 0; round < runs; ++round) {
        for (std::size_t i = 0; i < count; ++i) {
            Program& program = programs[(i + std::size_t(round)) % count];
            const std::optional<Launch> result = launch(program.path);
            if (!result)
                return 1;
            program.firstPaintMs.push_back(result->firstPaintMs);
            program.exitMs.push_back(result->exitMs);
            program.maxRssKb.push_back(result->maxRssKb);
        }
    }

    for (const Program& program : programs) {
        std::printf("%s-first-paint-ms %.3f\n", program.name.c_str(), median(program.firstPaintMs));
        std::printf("%s-exit-ms %.3f\n", program.name.c_str(), median(program.exitMs));
        std::printf("%s-maxrss-kb %.0f\n", program.name.c_str(), median(program.maxRssKb));
    }
    std::printf("runs %d\n", runs);
    // Ratios within each round: the programs ran side by side in time.
    for (std::size_t a = 0; a < count; ++a) {
        for (std::size_t b = a + 1; b < count; ++b) {
            const std::string pair = programs[a].name + "/" + programs[b].name;
            for (const auto& [figure, name] :
                 {std::pair{&Program::firstPaintMs, "first-paint"}, std::pair{&Program::exitMs, "exit"},
                  std::pair{&Program::maxRssKb, "maxrss"}}) {
                std::vector<double> ratios;
                for (std::size_t round = 0; round < std::size_t(runs); ++round)
                    ratios.push_back((programs[a].*figure)[round] / (programs[b].*figure)[round]);
                printSpread(pair + "-" + name + "-ratio", ratios);
            }
        }
    }
    return 0;
}
