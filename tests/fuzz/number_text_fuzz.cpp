// SPDX-License-Identifier: MIT
// Number reading against a second conversion written another way: the
// grammar as a regular expression, the value from the C library's strtod
// and strtof in the "C" locale. The first byte picks the locale's mark.

#include <cerrno>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <locale.h>
#include <regex>
#include <string>
#include <string_view>

#include "dynamics/number_text.h"

namespace {

// Reads each fuzz input twice and aborts on a disagreement, which the fuzzer reports as a crash.
// LLVMFuzzerTestOneInput takes the separator from the first byte and the text from the rest;
// ReferenceReading matches the text against the grammar and rewrites it for the C library, and
// Compare sets that result beside those of ParseDouble and ParseSingle. The two readings must
// agree on the kind of error and on every bit of the value.
constexpr std::size_t kLongestText = 400;  // std::regex recurses per character

const char* const kSeparators[] = {",", ".", "\u066B", "'"};

std::string Escaped(std::string_view s) {
    std::string out;
    for (char c : s) {
        if (std::strchr(".^$|()[]{}*+?\\", c)) out += '\\';
        out += c;
    }
    return out;
}

struct Reference {
    bool isNumber;
    std::string cText;  // the text rewritten for strtod
};

// Groups 1 to 4 are the sign, the whole digits, the fraction digits and the exponent. The
// separator is escaped because a bare dot would match nearly any character.
std::regex Grammar(const std::string& separator) {
    const std::string mark = "(?:[.,]|" + Escaped(separator) + ")";
    return std::regex("[ \\t]*([+-]?)([0-9]*)(?:" + mark + "([0-9]*))?(?:([eE][+-]?[0-9]+))?[ \\t]*");
}

Reference ReferenceReading(const std::string& text, std::size_t separatorIndex) {
    // Compiled once, in the order of kSeparators, since one index serves both arrays.
    static const std::regex grammars[] = {Grammar(kSeparators[0]), Grammar(kSeparators[1]), Grammar(kSeparators[2]),
                                          Grammar(kSeparators[3])};
    const std::regex& grammar = grammars[separatorIndex];
    std::smatch m;
    if (!std::regex_match(text, m, grammar)) return {false, {}};
    // Every part of the grammar is optional, so an empty text, a lone sign or "e5" matches too; a
    // number needs at least one digit.
    if (m[2].length() + m[3].length() == 0) return {false, {}};
    // The mark becomes a dot and missing whole digits become 0, so "-,5e3" turns into "-0.5e3".
    std::string c = m[1].str() + (m[2].length() ? m[2].str() : "0") + "." + m[3].str() + m[4].str();
    return {true, c};
}

locale_t CLocale() {
    static locale_t c = newlocale(LC_ALL_MASK, "C", nullptr);
    return c;
}

template <typename T>
void Compare(const cordalia::ParsedNumber<T>& mine, const Reference& ref, T (*convert)(const char*, char**, locale_t),
             T huge) {
    if (!ref.isNumber) {
        if (mine.error != cordalia::NumberError::NotANumber) std::abort();
        return;
    }
    // A successful conversion does not reset errno, so an old ERANGE could be taken for an
    // overflow.
    errno = 0;
    char* end = nullptr;
    const T value = convert(ref.cText.c_str(), &end, CLocale());
    if (*end != '\0') std::abort();
    // ERANGE can also signal underflow, where the value is tiny or zero; that is no error here,
    // and the parser must return the same value.
    const bool overflow = errno == ERANGE && std::fabs(value) == huge;
    if (overflow) {
        if (mine.error != cordalia::NumberError::OutOfRange) std::abort();
        return;
    }
    if (mine.error != cordalia::NumberError::None) std::abort();
    // Comparing bytes tells −0 from +0, which == would not.
    if (std::memcmp(&value, &mine.value, sizeof(T)) != 0) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0 || size > kLongestText) return 0;
    const std::size_t separatorIndex = data[0] % std::size(kSeparators);
    const std::string separator = kSeparators[separatorIndex];
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    const Reference ref = ReferenceReading(text, separatorIndex);
    Compare<double>(cordalia::ParseDouble(text, separator), ref, strtod_l, HUGE_VAL);
    Compare<float>(cordalia::ParseSingle(text, separator), ref, strtof_l, HUGE_VALF);
    return 0;
}
