// SPDX-License-Identifier: MIT
// Draws the programs' icon and writes it as cordalia.ico (three images) and
// as cordalia-<size>.png for the desktop's icon theme. Runs at build time, so
// it needs nothing beyond the standard library.
#include <algorithm>
#include <array>
#include <cmath>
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
    return {scaled(base.top),   scaled(base.bottom), scaled(base.left), scaled(base.width),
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
            const bool outline = y < s.top + s.line || y >= s.bottom - s.line ||
                                 from_left < s.line || from_left >= s.width - s.line ||
                                 (y >= title_end && y < title_end + s.line);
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
void Put32BigEndian(Bytes& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(v >> shift));
}

int RowBytes(int width, int bits_per_pixel) { return (width * bits_per_pixel + 31) / 32 * 4; }

// One icon image: a device-independent bitmap whose height counts the
// colour bitmap and the 1-bit mask together, both stored bottom row first.
Bytes IconImage(const Picture& picture, int bits_per_pixel) {
    const int n = picture.size;
    const int colours = 1 << bits_per_pixel;
    const int colour_row = RowBytes(n, bits_per_pixel);
    const int mask_row = RowBytes(n, 1);

    Bytes out;
    Put32(out, 40);
    Put32(out, static_cast<std::uint32_t>(n));
    Put32(out, static_cast<std::uint32_t>(2 * n));
    Put16(out, 1);
    Put16(out, static_cast<unsigned>(bits_per_pixel));
    Put32(out, 0);  // uncompressed
    Put32(out, static_cast<std::uint32_t>((colour_row + mask_row) * n));
    Put32(out, 0);
    Put32(out, 0);
    Put32(out, 0);
    Put32(out, 0);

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
    for (int y = n - 1; y >= 0; --y) {
        Bytes row(static_cast<std::size_t>(mask_row), 0);
        for (int x = 0; x < n; ++x)
            if (picture.At(x, y) == kTransparent)
                row[static_cast<std::size_t>(x / 8)] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
        out.insert(out.end(), row.begin(), row.end());
    }
    return out;
}

struct IconEntry {
    Picture picture;
    int bits_per_pixel;
};

Bytes IconFile(const std::vector<IconEntry>& entries) {
    std::vector<Bytes> images;
    for (const IconEntry& e : entries) images.push_back(IconImage(e.picture, e.bits_per_pixel));

    Bytes out;
    Put16(out, 0);
    Put16(out, 1);  // an icon, not a cursor
    Put16(out, static_cast<unsigned>(entries.size()));
    std::uint32_t offset = static_cast<std::uint32_t>(6 + 16 * entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const int n = entries[i].picture.size;
        out.push_back(static_cast<std::uint8_t>(n));
        out.push_back(static_cast<std::uint8_t>(n));
        out.push_back(static_cast<std::uint8_t>(1 << entries[i].bits_per_pixel));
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

std::uint32_t Crc32(const std::uint8_t* data, std::size_t length) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < length; ++i) {
        crc ^= data[i];
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return crc ^ 0xFFFFFFFFu;
}

std::uint32_t Adler32(const Bytes& data) {
    std::uint32_t a = 1, b = 0;
    for (std::uint8_t byte : data) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    return (b << 16) | a;
}

void PngChunk(Bytes& out, const char (&type)[5], const Bytes& body) {
    Put32BigEndian(out, static_cast<std::uint32_t>(body.size()));
    const std::size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), body.begin(), body.end());
    Put32BigEndian(out, Crc32(out.data() + start, out.size() - start));
}

// A zlib stream of stored blocks: an icon is a few kilobytes, so leaving it
// uncompressed costs little and spares a compression library.
Bytes ZlibStored(const Bytes& data) {
    Bytes out{0x78, 0x01};
    std::size_t pos = 0;
    do {
        const std::size_t length = std::min<std::size_t>(65535, data.size() - pos);
        const bool last = pos + length == data.size();
        out.push_back(last ? 1 : 0);
        Put16(out, static_cast<unsigned>(length));
        Put16(out, static_cast<unsigned>(~length & 0xFFFF));
        out.insert(out.end(), data.begin() + static_cast<std::ptrdiff_t>(pos),
                   data.begin() + static_cast<std::ptrdiff_t>(pos + length));
        pos += length;
    } while (pos < data.size());
    Put32BigEndian(out, Adler32(data));
    return out;
}

Bytes PngFile(const Picture& picture) {
    const int n = picture.size;
    Bytes raw;
    for (int y = 0; y < n; ++y) {
        raw.push_back(0);  // no filter
        for (int x = 0; x < n; ++x) {
            const int index = picture.At(x, y);
            const std::uint32_t rgb = index == kTransparent ? 0 : kPalette[static_cast<std::size_t>(index)];
            raw.push_back(static_cast<std::uint8_t>(rgb >> 16));
            raw.push_back(static_cast<std::uint8_t>(rgb >> 8));
            raw.push_back(static_cast<std::uint8_t>(rgb));
            raw.push_back(index == kTransparent ? 0 : 255);
        }
    }

    Bytes out{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    Bytes header;
    Put32BigEndian(header, static_cast<std::uint32_t>(n));
    Put32BigEndian(header, static_cast<std::uint32_t>(n));
    header.insert(header.end(), {8, 6, 0, 0, 0});  // 8-bit RGBA, not interlaced
    PngChunk(out, "IHDR", header);
    PngChunk(out, "IDAT", ZlibStored(raw));
    PngChunk(out, "IEND", {});
    return out;
}

void WriteFile(const std::filesystem::path& path, const Bytes& bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    file.close();
    if (!file) throw std::runtime_error("cannot write " + path.string());
}

constexpr std::array<int, 5> kThemeSizes = {16, 32, 48, 64, 128};

}  // namespace
}  // namespace cordalia

int main(int argc, char** argv) {
    using namespace cordalia;
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_DIRECTORY\n", argc > 0 ? argv[0] : "make_icon");
        return 2;
    }
    try {
        const std::filesystem::path dir = argv[1];
        std::filesystem::create_directories(dir);
        WriteFile(dir / "cordalia.ico", IconFile({{DrawWindow(32, true), 1},
                                                  {DrawWindow(32, false), 4},
                                                  {DrawWindow(16, false), 4}}));
        for (int size : kThemeSizes)
            WriteFile(dir / ("cordalia-" + std::to_string(size) + ".png"), PngFile(DrawWindow(size, false)));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "make_icon: %s\n", e.what());
        return 1;
    }
    return 0;
}
