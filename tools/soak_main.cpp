// The long soak: many whole fights with random keys, and the resident memory from fight to fight.
//   soak FIGHTS HALF_TURNS   (run in a folder that holds ME.dat)
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "soak.h"

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool address_sanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool address_sanitizer = true;
#else
constexpr bool address_sanitizer = false;
#endif
#else
constexpr bool address_sanitizer = false;
#endif

long resident_kb() {
    std::ifstream status("/proc/self/status");
    std::string key;
    long value = 0;
    while (status >> key) {
        if (key == "VmRSS:") {
            status >> value;
            return value;
        }
        status.ignore(1 << 16, '\n');
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: soak FIGHTS HALF_TURNS\n");
        return 2;
    }
    const long fights = std::strtol(argv[1], nullptr, 10);
    const int length = static_cast<int>(std::strtol(argv[2], nullptr, 10));
    if (fights < 1 || length < 1) {
        std::fprintf(stderr, "soak: FIGHTS and HALF_TURNS must be 1 or more\n");
        return 2;
    }
    long long half_turns = 0, errors = 0, wounds = 0;
    long first_kb = 0, peak_kb = 0;
    for (long i = 1; i <= fights; ++i) {
        soak::Result r = soak::play_fight(length, static_cast<std::uint64_t>(i));
        half_turns += r.half_turns;
        errors += r.errors;
        wounds += r.wounds;
        const long kb = resident_kb();
        if (i == 10) first_kb = kb;
        if (kb > peak_kb) peak_kb = kb;
        if (i % 100 == 0) std::printf("fight %ld: %lld half-turns, resident %ld kB\n", i, half_turns, kb);
    }
    std::printf("fights %ld, half-turns %lld, wounds %lld, errors %lld, resident after 10 fights %ld kB, peak %ld kB\n",
                fights, half_turns, wounds, errors, first_kb, peak_kb);
    // Memory stays flat from fight to fight: a few MB of allocator slack at most. The address
    // sanitizer's quarantine holds freed memory back, so there only leaks count (at exit).
    if (address_sanitizer) std::printf("resident memory not judged under AddressSanitizer\n");
    const bool flat = address_sanitizer || fights < 20 || peak_kb - first_kb < 8 * 1024;
    return errors == 0 && flat ? 0 : 1;
}
