// SPDX-License-Identifier: MIT
#include "dynamics/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <system_error>
#include <type_traits>

namespace cordalia {
namespace {

// Turns typed decimal text into a float or double, whichever decimal mark it uses. The text is
// first checked character by character and rewritten into a form std::from_chars accepts, with a
// note of its magnitude; from_chars then does the rounding. The note is needed because from_chars
// reports overflow and underflow with the same error code, and only overflow is an error here.
bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The text rewritten in the one form std::from_chars reads ("-12.5e-3"),
// plus enough of its magnitude to tell overflow from underflow when
// from_chars reports a value out of range.
struct Canonical {
    std::string text;
    bool valid = false;
    bool decimalExponentPositive = false;  // |value| >= 1, were it nonzero
};

// The length is in bytes: a separator may take several and must be skipped whole, and 0 means
// there is no mark here. substr stops at the end of the text, so a separator longer than the rest
// compares unequal.
std::size_t MarkLength(std::string_view rest, std::string_view separator) {
    if (rest.empty()) return 0;
    if (rest[0] == '.' || rest[0] == ',') return 1;
    if (!separator.empty() && rest.substr(0, separator.size()) == separator) return separator.size();
    return 0;
}

// " +1,50 " becomes "1.50". A comma is a mark, so "1,234" reads as 1.234, while "1.234,5" fails
// because only one mark is taken and the second is left over. An early return leaves partial text
// behind with valid still false.
Canonical Canonicalise(std::string_view text, std::string_view separator) {
    Canonical out;
    std::size_t begin = 0, end = text.size();
    while (begin < end && IsBlank(text[begin])) ++begin;
    while (end > begin && IsBlank(text[end - 1])) --end;
    std::string_view s = text.substr(begin, end - begin);

    std::size_t i = 0;
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) {
        // from_chars rejects a leading plus, so only a minus is carried over.
        if (s[i] == '-') out.text.push_back('-');
        ++i;
    }
    std::size_t integerDigits = 0, fractionDigits = 0;
    // Digits before the first nonzero one decide nothing about magnitude.
    std::int64_t significantIntegerDigits = 0;
    std::int64_t leadingFractionZeros = 0;
    bool seenNonzero = false;
    while (i < s.size() && IsDigit(s[i])) {
        if (s[i] != '0') seenNonzero = true;
        if (seenNonzero) ++significantIntegerDigits;
        out.text.push_back(s[i++]);
        ++integerDigits;
    }
    if (std::size_t mark = MarkLength(s.substr(i), separator); mark > 0) {
        i += mark;
        out.text.push_back('.');
        while (i < s.size() && IsDigit(s[i])) {
            if (s[i] != '0') seenNonzero = true;
            if (!seenNonzero) ++leadingFractionZeros;
            out.text.push_back(s[i++]);
            ++fractionDigits;
        }
    }
    // One digit on either side of the mark is enough: "5," and ",5" pass, "-" and "," do not.
    if (integerDigits + fractionDigits == 0) return out;

    // Saturating: an exponent of a billion digits still only needs its sign.
    constexpr std::int64_t kExponentCap = 1'000'000'000;
    std::int64_t exponent = 0;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        out.text.push_back('e');
        ++i;
        bool negative = false;
        if (i < s.size() && (s[i] == '-' || s[i] == '+')) {
            negative = s[i] == '-';
            if (negative) out.text.push_back('-');
            ++i;
        }
        std::size_t exponentDigits = 0;
        while (i < s.size() && IsDigit(s[i])) {
            // The cap also keeps the arithmetic in range, as no intermediate exceeds ten times the
            // cap plus 9. The text still receives every digit.
            exponent = std::min(kExponentCap, exponent * 10 + (s[i] - '0'));
            out.text.push_back(s[i++]);
            ++exponentDigits;
        }
        if (exponentDigits == 0) return out;
        if (negative) exponent = -exponent;
    }
    if (i != s.size()) return out;

    out.valid = true;
    // The value is d.ddd × 10^m with m = (position of the first significant
    // digit) + exponent; m >= 0 means at least 1 in magnitude.
    const std::int64_t firstDigitPower =
        significantIntegerDigits > 0 ? significantIntegerDigits - 1 : -(leadingFractionZeros + 1);
    // "0.001e400" has two leading fraction zeros, so -3 + 400 = 397 and it overflows; "-1e-400"
    // gives 0 - 400, so it underflows.
    out.decimalExponentPositive = firstDigitPower + exponent >= 0;
    return out;
}

template <typename T>
ParsedNumber<T> Parse(std::string_view text, std::string_view separator) {
    const Canonical canonical = Canonicalise(text, separator);
    if (!canonical.valid) return {T{}, NumberError::NotANumber};
#if defined(__EMSCRIPTEN__)
    // Emscripten's libc++ (13) has no std::from_chars for floating point.
    // Its C library's strtod and strtof round correctly too, and the
    // canonical text reads the same in the C locale, the only one a web
    // build has. Its text has digits only, so a value beyond the range comes
    // back infinite, and one below it as a zero of the text's sign, as
    // from_chars reports them below.
    char* end = nullptr;
    T value{};
    if constexpr (std::is_same_v<T, float>) {
        value = std::strtof(canonical.text.c_str(), &end);
    } else {
        value = std::strtod(canonical.text.c_str(), &end);
    }
    if (end != canonical.text.c_str() + canonical.text.size()) return {T{}, NumberError::NotANumber};
    if (std::isinf(value)) return {T{}, NumberError::OutOfRange};
    return {value, NumberError::None};
#else
    T value{};
    const char* first = canonical.text.data();
    const char* last = first + canonical.text.size();
    const auto [ptr, ec] = std::from_chars(first, last, value);
    if (ec == std::errc::result_out_of_range) {
        if (canonical.decimalExponentPositive) return {T{}, NumberError::OutOfRange};
        const bool negative = canonical.text.front() == '-';
        return {negative ? -T{0} : T{0}, NumberError::None};
    }
    if (ec != std::errc{} || ptr != last) return {T{}, NumberError::NotANumber};
    return {value, NumberError::None};
#endif
}

}  // namespace

ParsedNumber<double> ParseDouble(std::string_view text, std::string_view decimalSeparator) {
    return Parse<double>(text, decimalSeparator);
}

// Converting straight to float rounds once; going through double could round twice and miss the
// nearest single.
ParsedNumber<float> ParseSingle(std::string_view text, std::string_view decimalSeparator) {
    return Parse<float>(text, decimalSeparator);
}

}  // namespace cordalia
