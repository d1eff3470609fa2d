// SPDX-License-Identifier: MIT
// Draws the programs' icon and writes it as cordalia.ico (three images) and
// as cordalia-<size>.png and cordalia.svg for the desktop's icon theme. Runs
// at build time in every configuration, also those without the window, so
// it uses libpng and not the toolkit.
#include <png.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace cordalia {
namespace {

using Bytes = std::vector<std::uint8_t>;

// The 16-colour standard's palette, in its own order, as 0xRRGGBB.
constexpr std::array<std::uint32_t, 16> kPalette = {
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
    0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF,
};
constexpr int kBlack = 0;
constexpr int kDarkGrey = 8;
constexpr int kCyan = 14;
constexpr int kWhite = 15;
constexpr int kTransparent = -1;

// A square picture of palette indices, kTransparent where the desktop shows
// through. Row 0 is the top row.
struct Picture {
    int size = 0;
    std::vector<int> pixels;

    int At(int x, int y) const { return pixels[static_cast<std::size_t>(y * size + x)]; }
    void Set(int x, int y, int colour) { pixels[static_cast<std::size_t>(y * size + x)] = colour; }
};

// The window's shape in whole pixels for one icon size. The window leans to
// the right: every `rows_per_step` rows downwards its edges move one pixel
// to the left. The steps are counted from the top so that the title bar
// takes whole steps and does not look like a box of its own.
struct WindowShape {
    int top = 0;
    int bottom = 0;  // one past the last row
    int left = 0;    // left edge in the bottom row
    int width = 0;
    int rows_per_step = 1;
    int title_rows = 0;  // cyan rows under the top outline
    int line = 1;        // outline thickness
    int shadow = 1;      // offset of the drop shadow
};

// 16 and 32 pixels are drawn by hand-chosen numbers, since at these sizes a
// pixel more or less decides whether the slant reads; larger sizes scale the
// 32-pixel shape. The steps keep their height so the slant keeps its angle.
WindowShape ShapeFor(int size) {
    if (size == 16) return {2, 14, 0, 10, 2, 2, 1, 1};
    const WindowShape base{4, 28, 0, 19, 2, 4, 1, 1};
    if (size == 32) return base;
    const double k = size / 32.0;
    auto scaled = [k](int v) { return static_cast<int>(std::lround(v * k)); };
    return {scaled(base.top),   scaled(base.bottom),     scaled(base.left), scaled(base.width),
            base.rows_per_step, scaled(base.title_rows), scaled(base.line), scaled(base.shadow)};
}

Picture DrawWindow(int size, bool black_and_white) {
    const WindowShape s = ShapeFor(size);
    Picture picture{size, std::vector<int>(static_cast<std::size_t>(size * size), kTransparent)};

    const int lean = (s.bottom - 1 - s.top) / s.rows_per_step;
    auto left_edge = [&](int y) { return s.left + lean - (y - s.top) / s.rows_per_step; };
    auto inside = [&](int x, int y) {
        return y >= s.top && y < s.bottom && x >= left_edge(y) && x < left_edge(y) + s.width;
    };

    const int title_end = s.top + s.line + s.title_rows;
    // In black and white the title bar is black, the usual rendering of a
    // coloured bar on a monochrome screen.
    const int title_colour = black_and_white ? kBlack : kCyan;
    const int shadow_colour = black_and_white ? kBlack : kDarkGrey;

    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            if (!inside(x, y)) {
                if (inside(x - s.shadow, y - s.shadow)) picture.Set(x, y, shadow_colour);
                continue;
            }
            const int from_left = x - left_edge(y);
            const bool outline = y < s.top + s.line || y >= s.bottom - s.line || from_left < s.line ||
                                 from_left >= s.width - s.line || (y >= title_end && y < title_end + s.line);
            if (outline)
                picture.Set(x, y, kBlack);
            else
                picture.Set(x, y, y < title_end ? title_colour : kWhite);
        }
    }
    return picture;
}

void Put16(Bytes& out, unsigned v) {
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}
void Put32(Bytes& out, std::uint32_t v) {
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}

int RowBytes(int width, int bits_per_pixel) { return (width * bits_per_pixel + 31) / 32 * 4; }

// The header of an icon image: a device-independent bitmap whose height
// counts the colour bitmap and the 1-bit mask together.
void PutImageHeader(Bytes& out, int n, int bits_per_pixel) {
    Put32(out, 40);
    Put32(out, static_cast<std::uint32_t>(n));
    Put32(out, static_cast<std::uint32_t>(2 * n));
    Put16(out, 1);
    Put16(out, static_cast<unsigned>(bits_per_pixel));
    Put32(out, 0);  // uncompressed
    Put32(out, static_cast<std::uint32_t>((RowBytes(n, bits_per_pixel) + RowBytes(n, 1)) * n));
    Put32(out, 0);
    Put32(out, 0);
    Put32(out, 0);
    Put32(out, 0);
}

// The 1-bit mask after the colours, bottom row first: set where the
// desktop shows through.
void PutMask(Bytes& out, const Picture& picture) {
    const int n = picture.size;
    for (int y = n - 1; y >= 0; --y) {
        Bytes row(static_cast<std::size_t>(RowBytes(n, 1)), 0);
        for (int x = 0; x < n; ++x)
            if (picture.At(x, y) == kTransparent)
                row[static_cast<std::size_t>(x / 8)] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
        out.insert(out.end(), row.begin(), row.end());
    }
}

// One icon image in the palette's colours, stored bottom row first.
Bytes IconImage(const Picture& picture, int bits_per_pixel) {
    const int n = picture.size;
    const int colours = 1 << bits_per_pixel;
    const int colour_row = RowBytes(n, bits_per_pixel);

    Bytes out;
    PutImageHeader(out, n, bits_per_pixel);
    for (int i = 0; i < colours; ++i) {
        // A 1-bit image has index 0 black and index 1 white.
        const std::uint32_t rgb =
            bits_per_pixel == 1 ? (i == 0 ? 0x000000 : 0xFFFFFF) : kPalette[static_cast<std::size_t>(i)];
        out.push_back(static_cast<std::uint8_t>(rgb));
        out.push_back(static_cast<std::uint8_t>(rgb >> 8));
        out.push_back(static_cast<std::uint8_t>(rgb >> 16));
        out.push_back(0);
    }

    for (int y = n - 1; y >= 0; --y) {
        Bytes row(static_cast<std::size_t>(colour_row), 0);
        for (int x = 0; x < n; ++x) {
            // Index 0 under a set mask bit keeps the background as it is;
            // any other index would invert it.
            int index = std::max(picture.At(x, y), 0);
            if (bits_per_pixel == 1) index = index == kWhite ? 1 : 0;
            const int bit = x * bits_per_pixel;
            const int shift = 8 - bits_per_pixel - bit % 8;
            row[static_cast<std::size_t>(bit / 8)] |= static_cast<std::uint8_t>(index << shift);
        }
        out.insert(out.end(), row.begin(), row.end());
    }
    PutMask(out, picture);
    return out;
}

// The same in true colour with an alpha channel, as the installer and
// today's desktop show icons of up to 256 pixels.
Bytes TrueColourIconImage(const Picture& picture) {
    const int n = picture.size;
    Bytes out;
    PutImageHeader(out, n, 32);
    for (int y = n - 1; y >= 0; --y) {
        for (int x = 0; x < n; ++x) {
            const int index = picture.At(x, y);
            const std::uint32_t rgb = index == kTransparent ? 0 : kPalette[static_cast<std::size_t>(index)];
            out.push_back(static_cast<std::uint8_t>(rgb));
            out.push_back(static_cast<std::uint8_t>(rgb >> 8));
            out.push_back(static_cast<std::uint8_t>(rgb >> 16));
            out.push_back(index == kTransparent ? 0 : 255);
        }
    }
    PutMask(out, picture);
    return out;
}

Bytes PngFile(const Picture& picture);

// bits_per_pixel 32 is true colour; the 256-pixel image is kept as PNG,
// as icon files have held it since Windows Vista.
struct IconEntry {
    Picture picture;
    int bits_per_pixel;
};

Bytes IconFile(const std::vector<IconEntry>& entries) {
    std::vector<Bytes> images;
    for (const IconEntry& e : entries) {
        if (e.bits_per_pixel != 32)
            images.push_back(IconImage(e.picture, e.bits_per_pixel));
        else if (e.picture.size >= 256)
            images.push_back(PngFile(e.picture));
        else
            images.push_back(TrueColourIconImage(e.picture));
    }

    Bytes out;
    Put16(out, 0);
    Put16(out, 1);  // an icon, not a cursor
    Put16(out, static_cast<unsigned>(entries.size()));
    std::uint32_t offset = static_cast<std::uint32_t>(6 + 16 * entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const int n = entries[i].picture.size;
        // 0 stands for 256 pixels, and for 256 or more colours.
        const int bits = entries[i].bits_per_pixel;
        out.push_back(static_cast<std::uint8_t>(n >= 256 ? 0 : n));
        out.push_back(static_cast<std::uint8_t>(n >= 256 ? 0 : n));
        out.push_back(static_cast<std::uint8_t>(bits >= 8 ? 0 : 1 << bits));
        out.push_back(0);
        Put16(out, 1);
        Put16(out, static_cast<unsigned>(entries[i].bits_per_pixel));
        Put32(out, static_cast<std::uint32_t>(images[i].size()));
        Put32(out, offset);
        offset += static_cast<std::uint32_t>(images[i].size());
    }
    for (const Bytes& image : images) out.insert(out.end(), image.begin(), image.end());
    return out;
}

// Written through libpng at its strongest compression: the picture is a few
// flat colours, so it deflates to a small fraction of its raw size.
Bytes PngFile(const Picture& picture) {
    const int n = picture.size;
    std::vector<png_byte> rgba;
    rgba.reserve(static_cast<std::size_t>(n * n * 4));
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            const int index = picture.At(x, y);
            const std::uint32_t rgb = index == kTransparent ? 0 : kPalette[static_cast<std::size_t>(index)];
            rgba.push_back(static_cast<png_byte>(rgb >> 16));
            rgba.push_back(static_cast<png_byte>(rgb >> 8));
            rgba.push_back(static_cast<png_byte>(rgb));
            rgba.push_back(index == kTransparent ? 0 : 255);
        }
    }

    std::vector<png_bytep> rows;
    for (int y = 0; y < n; ++y) rows.push_back(rgba.data() + static_cast<std::size_t>(y * n * 4));

    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (png == nullptr) throw std::runtime_error("libpng: cannot create a writer");
    png_infop info = png_create_info_struct(png);
    Bytes out;
    // libpng reports failures by longjmp: every object with a destructor is
    // made before this point, so the jump skips none.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        throw std::runtime_error("libpng: cannot encode the icon");
    }
    if (info == nullptr) png_error(png, "no info struct");
    png_set_write_fn(
        png, &out,
        [](png_structp p, png_bytep data, png_size_t length) {
            auto* sink = static_cast<Bytes*>(png_get_io_ptr(p));
            sink->insert(sink->end(), data, data + length);
        },
        [](png_structp) {});
    png_set_compression_level(png, 9);
    png_set_IHDR(png, info, static_cast<png_uint_32>(n), static_cast<png_uint_32>(n), 8, PNG_COLOR_TYPE_RGB_ALPHA,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_rows(png, info, rows.data());
    png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

std::string Hex(std::uint32_t rgb) {
    char text[8];
    std::snprintf(text, sizeof text, "#%06X", static_cast<unsigned>(rgb & 0xFFFFFF));
    return text;
}

// The 32-pixel picture as shapes: the same window, title bar, outline and
// shadow, with straight slanted edges where the pixels take steps. Its
// left edge runs through the outer corners of the steps, so the pixel
// picture lies inside it.
std::string SvgFile() {
    const int size = 32;
    const WindowShape s = ShapeFor(size);
    const int lean = (s.bottom - 1 - s.top) / s.rows_per_step;
    // x of the left edge at height y, before any inset.
    auto left_at = [&](double y) { return s.left + lean + 1 - (y - s.top) / s.rows_per_step; };
    auto band = [&](double top, double bottom, double inset, double shift, int colour) {
        auto point = [&](double x, double y) {
            char text[48];
            std::snprintf(text, sizeof text, "%g,%g", x + shift, y + shift);
            return std::string(text);
        };
        const double l_top = left_at(top) + inset, l_bottom = left_at(bottom) + inset;
        const double width = s.width - 2 * inset;
        return "  <polygon fill=\"" + Hex(kPalette[static_cast<std::size_t>(colour)]) + "\" points=\"" +
               point(l_top, top) + " " + point(l_top + width, top) + " " + point(l_bottom + width, bottom) + " " +
               point(l_bottom, bottom) + "\"/>\n";
    };
    const double title_top = s.top + s.line;
    const double title_end = title_top + s.title_rows;
    std::string svg =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
        std::to_string(size) + "\" height=\"" + std::to_string(size) + "\" viewBox=\"0 0 " + std::to_string(size) +
        " " + std::to_string(size) + "\">\n";
    svg += band(s.top, s.bottom, 0, s.shadow, kDarkGrey);
    svg += band(s.top, s.bottom, 0, 0, kBlack);
    svg += band(title_top, title_end, s.line, 0, kCyan);
    svg += band(title_end + s.line, s.bottom - s.line, s.line, 0, kWhite);
    svg += "</svg>\n";
    return svg;
}

void WriteFile(const std::filesystem::path& path, const Bytes& bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    file.close();
    if (!file) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace
}  // namespace cordalia

int main(int argc, char** argv) {
    using namespace cordalia;
    // The theme's sizes come from the build, which installs one PNG for each.
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s OUTPUT_DIRECTORY SIZE...\n", argc > 0 ? argv[0] : "make_icon");
        return 2;
    }
    try {
        const std::filesystem::path dir = argv[1];
        std::vector<int> themeSizes;
        for (int i = 2; i < argc; ++i) {
            const int size = std::stoi(argv[i]);
            if (size <= 0) throw std::runtime_error(std::string("not a size: ") + argv[i]);
            themeSizes.push_back(size);
        }
        std::filesystem::create_directories(dir);
        WriteFile(dir / "cordalia.ico",
                  IconFile({{DrawWindow(32, true), 1}, {DrawWindow(32, false), 4}, {DrawWindow(16, false), 4}}));
        // The installation's icon: the installer, the uninstaller, the
        // Start-menu entries and "Apps and features".
        std::vector<IconEntry> large;
        for (int size : {16, 24, 32, 48, 64, 128, 256}) large.push_back({DrawWindow(size, false), 32});
        WriteFile(dir / "cordalia-instalacion.ico", IconFile(large));
        for (int size : themeSizes)
            WriteFile(dir / ("cordalia-" + std::to_string(size) + ".png"), PngFile(DrawWindow(size, false)));
        const std::string svg = SvgFile();
        WriteFile(dir / "cordalia.svg", Bytes(svg.begin(), svg.end()));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "make_icon: %s\n", e.what());
        return 1;
    }
    return 0;
}
