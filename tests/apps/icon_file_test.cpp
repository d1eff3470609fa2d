// SPDX-License-Identifier: MIT
// Reads the icon files the build made the way a desktop reads them, without
// the code that wrote them.
#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// Returns the whole file as bytes, binary so that no line ending is changed. A file that does not
// open is a non-fatal failure here and gives an empty vector, so the reads that follow through
// at() throw.
Bytes ReadFile(const std::string& name) {
    std::ifstream file(std::string(CORDALIA_ICON_DIR) + "/" + name, std::ios::binary);
    EXPECT_TRUE(file) << "cannot open " << name;
    return Bytes(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// at() throws past the end, which fails the test instead of reading garbage.
unsigned U8(const Bytes& b, std::size_t at) { return b.at(at); }
// Little-endian, as an .ico stores its numbers: the bytes 20 01 (hex) give 0x0120.
unsigned U16(const Bytes& b, std::size_t at) { return b.at(at) | b.at(at + 1) << 8; }
std::uint32_t U32(const Bytes& b, std::size_t at) {
    return U16(b, at) | static_cast<std::uint32_t>(U16(b, at + 2)) << 16;
}
// Big-endian, as a PNG stores its numbers. The top byte is cast before the shift, since a byte of
// 0x80 or more moved up by 24 would not fit a signed int.
std::uint32_t BigU32(const Bytes& b, std::size_t at) {
    return static_cast<std::uint32_t>(b.at(at)) << 24 | b.at(at + 1) << 16 | b.at(at + 2) << 8 | b.at(at + 3);
}

// Colours are 0xRRGGBB throughout, whatever the byte order in the file, so both decoders' results
// compare directly with these.
constexpr std::uint32_t kBlack = 0x000000;
constexpr std::uint32_t kCyan = 0x00FFFF;
constexpr std::uint32_t kWhite = 0xFFFFFF;

// The order matters: the 4-bit images' palettes must match entry by entry, and a pixel's index
// selects here too, such as 14 for cyan. The PNG test uses it only as a set of permitted colours.
constexpr std::array<std::uint32_t, 16> kStandardPalette = {
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
    0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF,
};

// What one image of the .ico must be. Bits are per pixel, so the palette has 1 << bits entries: 2
// or 16.
struct ImageCase {
    const char* name;
    int size;
    int bits;
    std::uint32_t title_colour;  // black and white has no cyan
};

// In the order the file lists them.
constexpr std::array<ImageCase, 3> kImages = {{
    {"Size32Mono", 32, 1, kBlack},
    {"Size32Colour", 32, 4, kCyan},
    {"Size16Colour", 16, 4, kCyan},
}};

// The image entries follow the directory header without a gap, so entry 2 starts at 6 + 2 * 16 =
// 38.
constexpr std::size_t kDirectorySize = 6;
constexpr std::size_t kEntrySize = 16;

// The fields stand in the order the file stores them, which ReadEntry's braced return relies on:
// four single bytes, two 16-bit numbers, two 32-bit ones. The offset counts from the start of the
// file.
struct Entry {
    unsigned width, height, colours, reserved, planes, bits;
    std::uint32_t bytes, offset;
};

Entry ReadEntry(const Bytes& ico, std::size_t i) {
    const std::size_t at = kDirectorySize + i * kEntrySize;
    return {U8(ico, at),      U8(ico, at + 1),  U8(ico, at + 2),  U8(ico, at + 3),
            U16(ico, at + 4), U16(ico, at + 6), U32(ico, at + 8), U32(ico, at + 12)};
}

// Rows are padded to whole groups of four bytes. 16 pixels at 1 bit need 2 bytes but take (16 +
// 31) / 32 * 4 = 4; at 4 bits they take 95 / 32 * 4 = 8.
std::size_t RowBytes(int width, int bits) { return static_cast<std::size_t>((width * bits + 31) / 32 * 4); }

// One image as a viewer sees it, top row first.
struct Decoded {
    int size = 0;
    std::vector<std::uint32_t> palette;
    std::vector<std::uint32_t> colour;
    std::vector<bool> transparent;

    // Both accessors need x and y below size: at() guards the end of the vector, not the end of a
    // row.
    std::uint32_t At(int x, int y) const { return colour.at(static_cast<std::size_t>(y * size + x)); }
    bool Clear(int x, int y) const { return transparent.at(static_cast<std::size_t>(y * size + x)); }
};

// Takes the side from the header's width alone and treats the image as square.
// HeaderDescribesTheImage checks the doubled height and the other header fields separately.
Decoded Decode(const Bytes& ico, std::size_t offset) {
    Decoded d;
    d.size = static_cast<int>(U32(ico, offset + 4));
    const int bits = static_cast<int>(U16(ico, offset + 14));
    std::size_t at = offset + U32(ico, offset);
    // Palette entries are stored blue, green, red and a fourth byte that is dropped here. The loop
    // leaves at on the first colour row, which the reads below depend on.
    for (int i = 0; i < 1 << bits; ++i, at += 4)
        d.palette.push_back(U8(ico, at + 2) << 16 | U8(ico, at + 1) << 8 | U8(ico, at));
    const std::size_t colour_row = RowBytes(d.size, bits);
    const std::size_t mask_row = RowBytes(d.size, 1);
    // The mask follows the last colour row and has its own row length, since it holds 1 bit per
    // pixel whatever the colour depth.
    const std::size_t mask_start = at + colour_row * static_cast<std::size_t>(d.size);
    for (int y = 0; y < d.size; ++y) {
        // Rows are stored bottom first: in a 32-pixel image the top row, y = 0, is stored row 31.
        const auto stored_row = static_cast<std::size_t>(d.size - 1 - y);
        for (int x = 0; x < d.size; ++x) {
            const unsigned bit = static_cast<unsigned>(x * bits);
            const unsigned byte = U8(ico, at + stored_row * colour_row + bit / 8);
            // The leftmost pixel sits in the highest bits of a byte. At 4 bits, x = 5 starts at
            // bit 20, in byte 2, and is shifted by 8 - 4 - 4 = 0, so it is the low half; x = 4 is
            // shifted by 4.
            const unsigned index = byte >> (8 - bits - bit % 8) & ((1u << bits) - 1);
            d.colour.push_back(d.palette.at(index));
            const unsigned mask = U8(ico, mask_start + stored_row * mask_row + static_cast<unsigned>(x) / 8);
            d.transparent.push_back((mask >> (7 - x % 8) & 1) != 0);
        }
    }
    return d;
}

class IconFile : public testing::Test {
protected:
    Bytes ico = ReadFile("cordalia.ico");
};

TEST_F(IconFile, DirectoryListsTheThreeImages) {
    EXPECT_EQ(U16(ico, 0), 0u);
    EXPECT_EQ(U16(ico, 2), 1u) << "1 marks an icon, 2 a cursor";
    // Fatal, because the loop below reads an entry for each expected image and would take other
    // bytes for entries if fewer were listed.
    ASSERT_EQ(U16(ico, 4), kImages.size());
    for (std::size_t i = 0; i < kImages.size(); ++i) {
        const ImageCase& c = kImages[i];
        SCOPED_TRACE(c.name);
        const Entry e = ReadEntry(ico, i);
        EXPECT_EQ(e.width, static_cast<unsigned>(c.size));
        EXPECT_EQ(e.height, static_cast<unsigned>(c.size));
        EXPECT_EQ(e.colours, 1u << c.bits);
        EXPECT_EQ(e.reserved, 0u);
        EXPECT_EQ(e.planes, 1u);
        EXPECT_EQ(e.bits, static_cast<unsigned>(c.bits));
    }
}

TEST_F(IconFile, ImagesFillTheFileWithoutOverlapping) {
    std::vector<std::pair<std::uint32_t, std::uint32_t>> spans;
    for (std::size_t i = 0; i < kImages.size(); ++i) {
        const ImageCase& c = kImages[i];
        SCOPED_TRACE(c.name);
        const Entry e = ReadEntry(ico, i);
        const std::size_t rows = RowBytes(c.size, c.bits) + RowBytes(c.size, 1);
        // The 40 bytes are the header, and each palette entry takes 4. The 32-pixel colour image
        // needs 40 + 64 + (16 + 4) * 32 = 744 bytes, the monochrome one 40 + 8 + (4 + 4) * 32 =
        // 304.
        const std::size_t expected = 40 + 4 * (std::size_t{1} << c.bits) + rows * static_cast<std::size_t>(c.size);
        EXPECT_EQ(e.bytes, expected) << "header, palette, colour rows and mask rows";
        spans.emplace_back(e.offset, e.offset + e.bytes);
    }
    // The images may lie in the file in another order than the directory lists them, so neighbours
    // are compared by offset.
    std::sort(spans.begin(), spans.end());
    EXPECT_GE(spans.front().first, kDirectorySize + kEntrySize * kImages.size());
    // Touching is allowed, as each span ends one past its last byte.
    for (std::size_t i = 1; i < spans.size(); ++i) EXPECT_LE(spans[i - 1].second, spans[i].first);
    EXPECT_EQ(spans.back().second, ico.size());
}

// The parameter is an index into kImages and into the file's directory alike. Members are
// initialised in the order declared, and each later one uses those above it: offset reads ico, and
// picture needs both.
class IconImage : public testing::TestWithParam<std::size_t> {
protected:
    const ImageCase& image = kImages.at(GetParam());
    Bytes ico = ReadFile("cordalia.ico");
    std::size_t offset = ReadEntry(ico, GetParam()).offset;
    Decoded picture = Decode(ico, offset);
};

TEST_P(IconImage, HeaderDescribesTheImage) {
    EXPECT_EQ(U32(ico, offset), 40u);
    EXPECT_EQ(U32(ico, offset + 4), static_cast<std::uint32_t>(image.size));
    EXPECT_EQ(U32(ico, offset + 8), static_cast<std::uint32_t>(2 * image.size)) << "colour bitmap and mask";
    EXPECT_EQ(U16(ico, offset + 12), 1u);
    EXPECT_EQ(U16(ico, offset + 14), static_cast<unsigned>(image.bits));
    EXPECT_EQ(U32(ico, offset + 16), 0u) << "uncompressed";
}

TEST_P(IconImage, PaletteIsTheStandardOne) {
    if (image.bits == 1) {
        EXPECT_EQ(picture.palette, (std::vector<std::uint32_t>{kBlack, kWhite}));
    } else {
        EXPECT_EQ(picture.palette, std::vector<std::uint32_t>(kStandardPalette.begin(), kStandardPalette.end()));
    }
    // Decode drops each entry's fourth byte, so the file is read again here to see that it is
    // zero.
    const std::size_t palette = offset + 40;
    for (std::size_t i = 0; i < picture.palette.size(); ++i) EXPECT_EQ(U8(ico, palette + 4 * i + 3), 0u);
}

TEST_P(IconImage, ClearCornersWhiteMiddle) {
    const int last = image.size - 1;
    for (auto [x, y] : {std::pair{0, 0}, {last, 0}, {0, last}, {last, last}})
        EXPECT_TRUE(picture.Clear(x, y)) << "corner " << x << "," << y;
    // For an even side this is the pixel just right of and below the centre, such as (16, 16) of
    // 32.
    const int middle = image.size / 2;
    EXPECT_FALSE(picture.Clear(middle, middle));
    EXPECT_EQ(picture.At(middle, middle), kWhite);
}

// Under a set mask bit any colour but black would invert the desktop.
TEST_P(IconImage, ClearPixelsKeepTheBackground) {
    for (int y = 0; y < image.size; ++y)
        for (int x = 0; x < image.size; ++x)
            if (picture.Clear(x, y)) {
                EXPECT_EQ(picture.At(x, y), kBlack) << x << "," << y;
            }
}

TEST_P(IconImage, TitleBarLiesAboveTheWhiteBody) {
    // One column through the middle is enough: going down, it must meet the title colour before
    // the first white pixel.
    const int x = image.size / 2;
    int first_white = -1, title_above = 0, title_below = 0, white = 0;
    for (int y = 0; y < image.size; ++y) {
        if (picture.Clear(x, y)) continue;
        const std::uint32_t c = picture.At(x, y);
        if (c == kWhite) {
            if (first_white < 0) first_white = y;
            ++white;
        } else if (c == image.title_colour) {
            // The conditional yields the counter itself, so title pixels count as above until the
            // first white one has been seen, and as below from then on.
            ++(first_white < 0 ? title_above : title_below);
        }
    }
    ASSERT_GE(first_white, 0);
    EXPECT_GE(title_above, 2) << "a bar, not an outline";
    // Only a title colour of its own can show a misplaced bar. In the monochrome image black below
    // the first white proves nothing, so it is not counted against it.
    if (image.title_colour != kBlack) {
        EXPECT_EQ(title_below, 0);
    }
    EXPECT_GE(white, image.size / 3) << "a body, not a line";
}

// Leaning to the right: the top of the window starts further right than
// its lower rows.
TEST_P(IconImage, WindowIsDrawnAtASlant) {
    // Starting lowest_left at the side length lets the first opaque pixel replace it. top_left is
    // set once, by the first row that is not wholly clear.
    int top_left = -1, lowest_left = image.size;
    for (int y = 0; y < image.size; ++y) {
        for (int x = 0; x < image.size; ++x) {
            if (picture.Clear(x, y)) continue;
            if (top_left < 0) top_left = x;
            lowest_left = std::min(lowest_left, x);
            // Only the leftmost opaque pixel of a row matters.
            break;
        }
    }
    ASSERT_GE(top_left, 0) << "the image is empty";
    // The top row takes part in the minimum, so the difference is never negative. It must reach 4
    // pixels at side 32 and 2 at side 16.
    EXPECT_GE(top_left - lowest_left, image.size / 8);
}

INSTANTIATE_TEST_SUITE_P(, IconImage, testing::Range<std::size_t>(0, kImages.size()),
                         [](const testing::TestParamInfo<std::size_t>& info) {
                             return std::string(kImages.at(info.param).name);
                         });

// Computed here as a PNG reader does, since a wrong checksum makes readers
// drop the image.
std::uint32_t Crc32(const Bytes& b, std::size_t from, std::size_t to) {
    // The PNG checksum, bit by bit with the lowest bit first, over the bytes from from up to but
    // not including to. An empty range gives 0.
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t i = from; i < to; ++i) {
        crc ^= b.at(i);
        for (int k = 0; k < 8; ++k) crc = crc & 1 ? (crc >> 1) ^ 0xEDB88320u : crc >> 1;
    }
    return ~crc;
}

// The parameter is the side in pixels, which also selects the file by its name.
class ThemeImage : public testing::TestWithParam<int> {};

TEST_P(ThemeImage, IsAPngOfItsSizeWithSoundChunks) {
    const int size = GetParam();
    const Bytes png = ReadFile("cordalia-" + std::to_string(size) + ".png");
    const Bytes signature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // Must come before the comparison, which takes its length from the signature and would read
    // past the end of a shorter file.
    ASSERT_GE(png.size(), signature.size());
    ASSERT_TRUE(std::equal(signature.begin(), signature.end(), png.begin()));

    std::vector<std::string> chunks;
    std::size_t at = signature.size();
    while (at < png.size()) {
        const std::uint32_t length = BigU32(png, at);
        const std::string type(png.begin() + static_cast<std::ptrdiff_t>(at + 4),
                               png.begin() + static_cast<std::ptrdiff_t>(at + 8));
        chunks.push_back(type);
        // The checksum stands after the data and covers the type and the data, but not the length
        // field.
        EXPECT_EQ(BigU32(png, at + 8 + length), Crc32(png, at + 4, at + 8 + length)) << type;
        if (type == "IHDR") {
            // Fatal, since the fields below are read at fixed places within these 13 bytes.
            ASSERT_EQ(length, 13u);
            EXPECT_EQ(BigU32(png, at + 8), static_cast<std::uint32_t>(size));
            EXPECT_EQ(BigU32(png, at + 12), static_cast<std::uint32_t>(size));
            EXPECT_EQ(U8(png, at + 16), 8u) << "bit depth";
            EXPECT_EQ(U8(png, at + 17), 6u) << "RGB with alpha";
            EXPECT_EQ(U8(png, at + 20), 0u) << "not interlaced";
        }
        // Length, type and checksum take 4 bytes each besides the data: IHDR at 8 with 13 bytes of
        // data puts the next chunk at 33.
        at += 12 + length;
    }
    EXPECT_EQ(at, png.size());
    // Also keeps front() and back() from being called on an empty list.
    ASSERT_GE(chunks.size(), 3u);
    EXPECT_EQ(chunks.front(), "IHDR");
    EXPECT_NE(std::find(chunks.begin(), chunks.end(), "IDAT"), chunks.end());
    EXPECT_EQ(chunks.back(), "IEND");
}

// A PNG written with stored blocks or no compression is many times larger
// than these few flat colours need; deflate brings them under a quarter.
TEST_P(ThemeImage, PixelDataIsCompressed) {
    const int size = GetParam();
    const Bytes png = ReadFile("cordalia-" + std::to_string(size) + ".png");
    std::size_t compressed = 0;
    // The pixel data may be split over several IDAT chunks, so their lengths are added up. The
    // condition ensures that a chunk's length and type lie inside the file before they are read.
    for (std::size_t at = 8; at + 8 <= png.size(); at += 12 + BigU32(png, at)) {
        if (std::string(png.begin() + static_cast<std::ptrdiff_t>(at + 4),
                        png.begin() + static_cast<std::ptrdiff_t>(at + 8)) == "IDAT")
            compressed += BigU32(png, at);
    }
    // Each raw row is one filter byte and 4 bytes per pixel: 16 * 65 = 1040 bytes at side 16,
    // which allows 260 compressed.
    const std::size_t raw = static_cast<std::size_t>(size) * (4 * static_cast<std::size_t>(size) + 1);
    EXPECT_GT(compressed, 0u);
    EXPECT_LE(compressed, raw / 4) << "raw rows take " << raw << " bytes";
}

// The image as a desktop decodes it, through libpng, one RGBA quadruple
// per pixel, top row first.
std::vector<std::uint8_t> DecodePng(const std::string& name, int size) {
    const Bytes file = ReadFile(name);
    png_image image{};
    // libpng checks the version when reading begins, so it is set first, in a structure that is
    // otherwise zero.
    image.version = PNG_IMAGE_VERSION;
    std::vector<std::uint8_t> rgba;
    if (!png_image_begin_read_from_memory(&image, file.data(), file.size())) {
        ADD_FAILURE() << name << ": " << image.message;
        return rgba;
    }
    EXPECT_EQ(image.width, static_cast<png_uint_32>(size));
    EXPECT_EQ(image.height, static_cast<png_uint_32>(size));
    // Set between the two calls: the start of the read fills in the dimensions, and the format
    // chosen here decides both the conversion and the buffer size computed next.
    image.format = PNG_FORMAT_RGBA;
    rgba.resize(PNG_IMAGE_SIZE(image));
    // No background colour and no colour map are needed for RGBA, and a row stride of 0 means rows
    // packed without gaps, as the pixel lookups assume.
    if (!png_image_finish_read(&image, nullptr, rgba.data(), 0, nullptr)) {
        ADD_FAILURE() << name << ": " << image.message;
        rgba.clear();
    }
    return rgba;
}

TEST_P(ThemeImage, IsTheWindowInOpaqueStandardColours) {
    const int size = GetParam();
    const std::vector<std::uint8_t> rgba = DecodePng("cordalia-" + std::to_string(size) + ".png", size);
    // The lookups below index without a bounds check and rely on this size.
    ASSERT_EQ(rgba.size(), static_cast<std::size_t>(size * size * 4));
    auto alpha = [&](int x, int y) { return rgba[static_cast<std::size_t>((y * size + x) * 4 + 3)]; };
    auto colour = [&](int x, int y) {
        const std::size_t at = static_cast<std::size_t>((y * size + x) * 4);
        return static_cast<std::uint32_t>(rgba[at] << 16 | rgba[at + 1] << 8 | rgba[at + 2]);
    };
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Fully clear or fully opaque: the icon has no soft edges.
            ASSERT_TRUE(alpha(x, y) == 0 || alpha(x, y) == 255) << x << "," << y;
            // The colour of a clear pixel is never seen, so it is left unchecked.
            if (alpha(x, y) == 255) {
                EXPECT_NE(std::find(kStandardPalette.begin(), kStandardPalette.end(), colour(x, y)),
                          kStandardPalette.end())
                    << x << "," << y;
            }
        }
    const int last = size - 1;
    for (auto [x, y] : {std::pair{0, 0}, {last, 0}, {0, last}, {last, last}})
        EXPECT_EQ(alpha(x, y), 0) << "corner " << x << "," << y;
    EXPECT_EQ(alpha(size / 2, size / 2), 255);
    EXPECT_EQ(colour(size / 2, size / 2), kWhite);
}

// The build supplies the sizes as a comma-separated list, and each becomes a test of its own,
// named after its size.
INSTANTIATE_TEST_SUITE_P(, ThemeImage, testing::Values(CORDALIA_THEME_SIZES),
                         [](const testing::TestParamInfo<int>& info) { return "Size" + std::to_string(info.param); });

// Where the theme holds a size that the .ico holds too, the two show the
// same picture pixel for pixel, so the desktop and the window's own icon
// do not differ.
TEST(ThemeAndIcon, ShowTheSamePictureAtTheSizesBothHold) {
    const Bytes ico = ReadFile("cordalia.ico");
    for (std::size_t i = 0; i < kImages.size(); ++i) {
        const ImageCase& c = kImages[i];
        if (c.bits != 4) continue;  // the theme has no black-and-white image
        SCOPED_TRACE(c.name);
        const Decoded icon = Decode(ico, ReadEntry(ico, i).offset);
        const std::vector<std::uint8_t> rgba = DecodePng("cordalia-" + std::to_string(c.size) + ".png", c.size);
        ASSERT_EQ(rgba.size(), static_cast<std::size_t>(c.size * c.size * 4));
        // Mismatches are counted, so a wrong picture gives one failure per image and not one per
        // pixel.
        int differing = 0;
        for (int y = 0; y < c.size; ++y)
            for (int x = 0; x < c.size; ++x) {
                const std::size_t at = static_cast<std::size_t>((y * c.size + x) * 4);
                const bool clear = rgba[at + 3] == 0;
                const std::uint32_t colour = rgba[at] << 16 | rgba[at + 1] << 8 | rgba[at + 2];
                // Two clear pixels match whatever colours lie beneath them; opaque ones must agree
                // in colour as well.
                if (clear != icon.Clear(x, y) || (!clear && colour != icon.At(x, y))) ++differing;
            }
        EXPECT_EQ(differing, 0);
    }
}

}  // namespace
