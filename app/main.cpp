// The hotel executable. Headless driver for now; the frame loop and the real
// launch are wired in as the engine and game flow land.
#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--version") == 0) {
            std::printf("hotel %s\n", HOTEL_VERSION);
            return 0;
        }
        if (std::strcmp(argv[i], "--help") == 0) {
            std::printf("usage: hotel [--headless] [--frames N] [--seconds S] [--data-dir DIR]\n");
            return 0;
        }
    }
    std::printf("hotel %s: nothing to run yet\n", HOTEL_VERSION);
    return 0;
}
