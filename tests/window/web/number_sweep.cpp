// SPDX-License-Identifier: MIT
// Reads a large, fixed sweep of pseudo-random texts as doubles and singles
// and prints what came back, as bits: the web build reads numbers by
// another branch of the C++ library than the native builds (strtod instead
// of std::from_chars), and both must print the same lines.
//
//   number_sweep <count>
//
// The texts are made by a generator of its own, so that every build makes
// the same ones: half are numbers as people type them, with digits near
// the precision's edges, long mantissas, exponents near the range's ends
// and subnormals; half are the characters of numbers in any order.
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "dynamics/number_text.h"

namespace {

using namespace cordalia;

// xorshift64*: the same sequence everywhere.
class Generator {
public:
    std::uint64_t Next() {
        state_ ^= state_ >> 12;
        state_ ^= state_ << 25;
        state_ ^= state_ >> 27;
        return state_ * 2685821657736338717ull;
    }
    int Below(int n) { return static_cast<int>(Next() % static_cast<std::uint64_t>(n)); }

private:
    std::uint64_t state_ = 0x9E3779B97F4A7C15ull;
};

std::string Digits(Generator& g, const int count) {
    std::string digits;
    for (int i = 0; i < count; ++i) digits += static_cast<char>('0' + g.Below(10));
    return digits;
}

std::string TypedNumber(Generator& g) {
    static const char* const kSigns[] = {"", "", "-", "+"};
    static const char* const kMarks[] = {",", ".", ","};
    std::string text = kSigns[g.Below(4)];
    // Up to 30 digits before and after the mark: past a double's 17 and a
    // single's 9, where rounding a halfway case goes wrong first.
    // One draw per statement: the order in which operands are evaluated
    // differs between compilers.
    text += Digits(g, g.Below(31));
    if (g.Below(4) != 0) {
        text += kMarks[g.Below(3)];
        text += Digits(g, g.Below(31));
    }
    if (g.Below(2) == 0) {
        text += g.Below(2) == 0 ? "e" : "E";
        text += kSigns[g.Below(4)];
        // Exponents spread over both ranges' ends, subnormals included.
        text += std::to_string(g.Below(400));
    }
    if (g.Below(8) == 0) text = " " + text + "\t";
    return text;
}

std::string Scrambled(Generator& g) {
    static const char kAlphabet[] = "0123456789,.eE+- ";
    std::string text;
    const int length = g.Below(12);
    for (int i = 0; i < length; ++i) text += kAlphabet[g.Below(sizeof kAlphabet - 1)];
    return text;
}

template <typename T>
unsigned long long BitsOf(T value) {
    if constexpr (sizeof(T) == 8) {
        std::uint64_t bits;
        std::memcpy(&bits, &value, 8);
        return bits;
    } else {
        std::uint32_t bits;
        std::memcpy(&bits, &value, 4);
        return bits;
    }
}

}  // namespace

int main(int argc, char** argv) {
    const long count = argc == 2 ? std::strtol(argv[1], nullptr, 10) : 0;
    if (count <= 0) {
        std::fputs("usage: number_sweep <count>\n", stderr);
        return 2;
    }
    Generator g;
    for (long i = 0; i < count; ++i) {
        const std::string text = i % 2 == 0 ? TypedNumber(g) : Scrambled(g);
        const ParsedNumber<double> d = ParseDouble(text, ",");
        const ParsedNumber<float> s = ParseSingle(text, ",");
        std::printf("[%s] %d %016llx %d %08llx\n", text.c_str(), static_cast<int>(d.error),
                    d.error == NumberError::None ? BitsOf(d.value) : 0ull, static_cast<int>(s.error),
                    s.error == NumberError::None ? BitsOf(s.value) : 0ull);
    }
    return 0;
}
