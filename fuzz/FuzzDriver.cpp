// Runs a fuzz target without libFuzzer, for CI: every seed file once, then mutations of the
// seeds (byte flips, cuts, copies, deep bracket runs, huge numbers) for the time given. The
// mutations come from a fixed seed, so a failing run repeats; the input being tried is written
// to fuzz-crash-input first, so a crash leaves it behind.
//
//     fuzz_<target> [--seconds S] SEED_FILE...
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void Run(const std::string& input) {
    std::ofstream("fuzz-crash-input", std::ios::binary | std::ios::trunc) << input;
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
}

std::string Mutate(std::string input, std::mt19937_64& random) {
    const auto pick = [&](std::size_t bound) { return bound == 0 ? 0 : static_cast<std::size_t>(random() % bound); };
    const int edits = 1 + static_cast<int>(pick(4));
    for (int edit = 0; edit < edits; ++edit) {
        const std::size_t at = pick(input.size() + 1);
        switch (pick(7)) {
        case 0: // flip a bit
            if (!input.empty()) input[pick(input.size())] ^= static_cast<char>(1u << pick(8));
            break;
        case 1: // cut a piece out
            input.erase(at, pick(64));
            break;
        case 2: // copy a piece elsewhere
            if (!input.empty()) input.insert(at, input.substr(pick(input.size()), pick(256)));
            break;
        case 3: // a deep run of brackets
            input.insert(at, std::string(1 + pick(100'000), "[{"[pick(2)]));
            break;
        case 4: { // a number past every range
            static const char* const kNumbers[] = {"1e300", "-1e300", "1e20", "18446744073709551616", "-9223372036854775809",
                                                   "4294967296", "0.5", "-1", "NaN"};
            input.insert(at, kNumbers[pick(std::size(kNumbers))]);
            break;
        }
        case 5: // a value of another kind
            input.insert(at, std::string(std::vector<const char*>{"\"text\"", "[]", "{}", "null", "true"}[pick(5)]));
            break;
        default: // cut the end off
            input.resize(at);
            break;
        }
    }
    return input;
}

} // namespace

int main(int argc, char** argv) {
    double seconds = 2.0;
    std::vector<std::string> seeds;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--seconds" && i + 1 < argc) seconds = std::atof(argv[++i]);
        else seeds.push_back(ReadFile(argument));
    }
    if (seeds.empty()) seeds.emplace_back();
    for (const std::string& seed : seeds) Run(seed);
    std::mt19937_64 random(20261229);
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    long runs = static_cast<long>(seeds.size());
    while (std::chrono::steady_clock::now() < end) {
        Run(Mutate(seeds[random() % seeds.size()], random));
        ++runs;
    }
    std::filesystem::remove("fuzz-crash-input");
    std::printf("%ld inputs in %.1f s, none failed\n", runs, seconds);
    return 0;
}
