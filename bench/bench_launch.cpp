// Starts two programs in turn, many times, each with the argument
// "first-paint": each prints the moment its window's first frame has been
// painted, and quits. Reports, per program, the median time from the start of
// the process to that moment and to its end, and the median peak memory
// (maximum resident set); and the median over the rounds of the ratio of the
// first program's figure to the second's in the same round, which drift on a
// busy machine disturbs less. The order of the two swaps every round, and one
// untimed run of each warms the caches first.
//
//   bench-launch RUNS NAME=PROGRAM NAME=PROGRAM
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
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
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

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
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
    const int runs = argc == 4 ? std::atoi(argv[1]) : 0;
    std::optional<Program> first = argc == 4 ? parseProgram(argv[2]) : std::nullopt;
    std::optional<Program> second = argc == 4 ? parseProgram(argv[3]) : std::nullopt;
    if (runs < 1 || !first || !second) {
        std::fprintf(stderr, "usage: %s RUNS NAME=PROGRAM NAME=PROGRAM\n", argv[0]);
        return 2;
    }

    std::array<Program*, 2> programs{&*first, &*second};
    for (Program* program : programs) {
        if (!launch(program->path))
            return 1;
    }
    for (int round = 0; round < runs; ++round) {
        for (int i = 0; i < 2; ++i) {
            Program& program = *programs[std::size_t((i + round) % 2)];
            const std::optional<Launch> result = launch(program.path);
            if (!result)
                return 1;
            program.firstPaintMs.push_back(result->firstPaintMs);
            program.exitMs.push_back(result->exitMs);
            program.maxRssKb.push_back(result->maxRssKb);
        }
    }
    // Ratios within each round: both programs ran side by side in time.
    auto ratios = [&](std::vector<double> Program::*figure) {
        std::vector<double> result;
        for (std::size_t round = 0; round < std::size_t(runs); ++round)
            result.push_back(((*first).*figure)[round] / ((*second).*figure)[round]);
        return median(result);
    };

    for (const Program* program : programs) {
        std::printf("%s-first-paint-ms %.3f\n", program->name.c_str(), median(program->firstPaintMs));
        std::printf("%s-exit-ms %.3f\n", program->name.c_str(), median(program->exitMs));
        std::printf("%s-maxrss-kb %.0f\n", program->name.c_str(), median(program->maxRssKb));
    }
    std::printf("runs %d\n", runs);
    std::printf("first-paint-ratio %.4f\n", ratios(&Program::firstPaintMs));
    std::printf("exit-ratio %.4f\n", ratios(&Program::exitMs));
    std::printf("maxrss-ratio %.4f\n", ratios(&Program::maxRssKb));
    return 0;
}
