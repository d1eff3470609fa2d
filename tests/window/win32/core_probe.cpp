// SPDX-License-Identifier: MIT
// Runs the core the same way on the build machine and, cross-built, under
// wine, so that the two outputs can be compared byte for byte: the Windows
// build must draw the same pictures and read the same numbers.
//
//   core_probe pictures <file>   every sheet below under every lane code
//                                that runs here, at the plot's sizes: the
//                                pixels of each canvas in turn go to <file>,
//                                one line per canvas to standard output
//   core_probe numbers           texts read as doubles and singles, as bits
//   core_probe lanes             which lane codes run, and the one chosen
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dynamics/failure.h"
#include "dynamics/lanes/lane_code.h"
#include "dynamics/number_text.h"
#include "dynamics/parameter_fields.h"
#include "dynamics/parameter_sheet.h"
#include "dynamics/trajectory_tracer.h"
#include "plot/raster_canvas.h"
#include "plot/seeding.h"
#include "plot/viewport.h"
#include "tests/support/portrait_cases.h"

namespace {

using namespace cordalia;

// The plot's sides in device pixels: the large layout's at 96 and at 144
// dpi, the compact one's at 96 dpi.
constexpr int kCanvasSides[] = {533, 800, 437};

std::vector<testing::PortraitCase> Sheets() {
    std::vector<testing::PortraitCase> sheets = testing::FastPathPortraits();
    sheets.push_back({"van_der_pol", testing::kVanDerPolTexts, std::nullopt});
    sheets.push_back({"staggered_escapes", testing::kStaggeredEscapeTexts, std::nullopt});
    sheets.push_back({"default_texts", {}, std::nullopt});
    return sheets;
}

std::uint64_t Fnv1a(const std::vector<std::uint8_t>& bytes) {
    std::uint64_t hash = 14695981039346656037ull;
    for (const std::uint8_t byte : bytes) hash = (hash ^ byte) * 1099511628211ull;
    return hash;
}

// The picture's rows without the padding at their ends.
std::vector<std::uint8_t> Rows(const RasterCanvas& canvas) {
    std::vector<std::uint8_t> rows;
    for (int row = 0; row < canvas.Height(); ++row) {
        const std::uint8_t* first = canvas.Pixels() + static_cast<std::size_t>(row) * canvas.Stride();
        rows.insert(rows.end(), first, first + canvas.Width());
    }
    return rows;
}

// What the window does with a sheet: start-up, "Listo!", then presses on
// two pixels; a failure ends the actions, and what was drawn stays.
std::string Draw(const ParameterSheet& sheet, RasterCanvas& canvas) {
    SilentCaption caption;
    const Portrait portrait{sheet, canvas, caption};
    try {
        ResetPlot(sheet, canvas);
        DrawSeedGrid(portrait);
        const int presses[][2] = {{canvas.Width() / 3, canvas.Height() / 4}, {canvas.Width() - 7, canvas.Height() / 2}};
        for (const auto& [column, row] : presses) {
            const RasterCanvas::UserPoint point = canvas.PointAtPixel(column, row);
            TracePressedPoint(portrait, point.x, point.y);
        }
    } catch (const Failure& failure) {
        return "failure " + std::to_string(static_cast<int>(failure.Kind()));
    }
    return "drawn";
}

int Pictures(const char* file) {
    std::FILE* out = std::fopen(file, "wb");
    if (!out) {
        std::perror(file);
        return 1;
    }
    for (const testing::PortraitCase& sheetCase : Sheets()) {
        ParameterSheet sheet;
        for (const auto& [field, text] : sheetCase.texts) sheet.SetText(field, text);
        for (const LaneCodeRow& row : kLaneCodes) {
            const LaneCode code = row.code;
            if (!LaneCodeRuns(code)) continue;
            ForceLaneCode(code);
            for (const int side : kCanvasSides) {
                RasterCanvas canvas(side, side);
                const std::string outcome = Draw(sheet, canvas);
                const std::vector<std::uint8_t> rows = Rows(canvas);
                long black = 0;
                for (const std::uint8_t pixel : rows) black += pixel == RasterCanvas::kBlack;
                std::fwrite(rows.data(), 1, rows.size(), out);
                std::printf("%-22s %-9s %4d  %-10s black %6ld  fnv %016" PRIx64 "\n", sheetCase.name,
                            std::string(NameOf(code)).c_str(), side, outcome.c_str(), black, Fnv1a(rows));
            }
        }
    }
    ForceLaneCode(std::nullopt);
    return std::fclose(out) == 0 ? 0 : 1;
}

template <typename T>
auto Bits(T value) {
    using Word = std::conditional_t<sizeof(T) == 8, std::uint64_t, std::uint32_t>;
    Word word;
    std::memcpy(&word, &value, sizeof word);
    return static_cast<unsigned long long>(word);
}

// Texts at the edges of what reading must round correctly: halfway cases,
// subnormals, the ends of both ranges, long digit strings, and texts that
// are no number.
constexpr const char* kNumberTexts[] = {
    "0,001",
    "0.001",
    "-12,5e-3",
    "  1,5\t",
    "3,3333333",
    "0,1",
    "0,2",
    "0,3",
    "1e306",
    "1e-306",
    "3e38",
    "2,2250738585072011e-308",
    "2,2250738585072014e-308",
    "4,9406564584124654e-324",
    "2,4703282292062327e-324",
    "2,4703282292062328e-324",
    "1,7976931348623157e308",
    "1,7976931348623158e308",
    "1,7976931348623159e308",
    "9007199254740993",
    "9007199254740992,5",
    "0,30000000000000001665",
    "123456789012345678901234567890",
    "0,1000000000000000055511151231257827021181583404541015625",
    "3,4028235e38",
    "3,4028236e38",
    "1,4e-45",
    "7e-46",
    "1e400",
    "1e-400",
    "-0",
    "+0,0",
    ",5",
    "5,",
    "1,,0",
    "1.0,0",
    "1 000",
    "inf",
    "nan",
    "0x10",
    "1e",
    "e5",
    "",
    " ",
    "-",
    "1e+5",
    "1E-5",
    "00000000000000000000000000000000001,5",
    "8,589973e9",
    "1,00000005960464477539062",
    "1,00000005960464477539063",
    "0,000000000000000000000001",
    "98765,4321e-2",
    "6,02214076e23",
    "1,602176634e-19",
    "2,718281828459045235360287",
};

int Numbers() {
    for (const char* text : kNumberTexts) {
        for (const char* mark : {",", ".", "\u066B"}) {
            const ParsedNumber<double> d = ParseDouble(text, mark);
            const ParsedNumber<float> s = ParseSingle(text, mark);
            std::printf("[%s] mark %s: double %d %016llx, single %d %08llx\n", text, mark, static_cast<int>(d.error),
                        d.error == NumberError::None ? Bits(d.value) : 0ull, static_cast<int>(s.error),
                        s.error == NumberError::None ? Bits(s.value) : 0ull);
        }
    }
    return 0;
}

int Lanes() {
    for (const LaneCodeRow& row : kLaneCodes) {
        std::printf("%s %s\n", std::string(row.name).c_str(), LaneCodeRuns(row.code) ? "runs" : "does not run");
    }
    std::printf("chosen %s\n", std::string(NameOf(ChosenLaneCode())).c_str());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string_view mode = argc > 1 ? argv[1] : "";
    if (mode == "pictures" && argc == 3) return Pictures(argv[2]);
    if (mode == "numbers" && argc == 2) return Numbers();
    if (mode == "lanes" && argc == 2) return Lanes();
    std::fputs("usage: core_probe pictures <file> | numbers | lanes\n", stderr);
    return 2;
}
