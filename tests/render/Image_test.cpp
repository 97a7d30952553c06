#include "render/Image.hpp"

#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <filesystem>
#include <fstream>

#include "RenderTestSupport.hpp"
#include "render/Canvas.hpp"
#include "render/Texture.hpp"
#include "support/EngineFixture.hpp"
#include "support/PeakMemory.hpp"
#include "support/PngFixtures.hpp"

namespace eng {
namespace {

using testing::EngineFixture;

// A PNG written straight through libpng in a colour type and depth of the case's choosing,
// so the decoder sees files like the ones artists' tools produce, not just our own output.
struct RawPng {
    int width = 0;
    int height = 0;
    int colorType = PNG_COLOR_TYPE_RGB_ALPHA;
    int depth = 8;
    bool interlaced = false;
    std::vector<std::uint8_t> rows;  // packed rows, top first
    std::vector<png_color> palette;
    std::vector<png_byte> paletteAlpha;
    int transparentGrey = -1;   // grey value made transparent by a tRNS chunk, -1 for none
    int compressionLevel = -1;  // zlib's level; -1 for libpng's default
    bool upFilterOnly = false;  // every row with the Up filter, not libpng's choice per row
    int onlyFilter = 0;         // one PNG_FILTER_* for every row; 0 for libpng's choice
};

// libpng's write callback: the I/O pointer is the output vector that writeRaw registered, so the
// file grows in memory.
void appendBytes(png_structp png, png_bytep data, png_size_t n) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + n);
}

bool writeRaw(const RawPng& raw, std::vector<png_bytep>& rowPointers, std::vector<std::uint8_t>& out) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, &out, appendBytes, nullptr);
    if (raw.compressionLevel >= 0) png_set_compression_level(png, raw.compressionLevel);
    if (raw.upFilterOnly) png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_UP);
    if (raw.onlyFilter) png_set_filter(png, PNG_FILTER_TYPE_BASE, raw.onlyFilter);
    png_set_IHDR(png, info, png_uint_32(raw.width), png_uint_32(raw.height), raw.depth, raw.colorType,
                 raw.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_BASE,
                 PNG_FILTER_TYPE_BASE);
    if (!raw.palette.empty()) png_set_PLTE(png, info, raw.palette.data(), int(raw.palette.size()));
    if (!raw.paletteAlpha.empty())
        png_set_tRNS(png, info, raw.paletteAlpha.data(), int(raw.paletteAlpha.size()), nullptr);
    if (raw.transparentGrey >= 0) {
        png_color_16 grey{};
        grey.gray = png_uint_16(raw.transparentGrey);
        png_set_tRNS(png, info, nullptr, 0, &grey);
    }
    png_write_info(png, info);
    if (raw.depth == 16) png_set_swap(png);  // rows below are written little-endian
    if (raw.interlaced) png_set_interlace_handling(png);
    png_write_image(png, rowPointers.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

// Takes its own copy because libpng wants row pointers to writable data. The row length is the
// data size divided by the height, so a 3x3 RGBA case of 36 bytes has rows of 12; the rows must be
// equally long and the height not zero.
std::vector<std::uint8_t> encodeRaw(RawPng raw) {
    const size_t rowBytes = raw.rows.size() / size_t(raw.height);
    std::vector<png_bytep> rowPointers;
    for (int y = 0; y < raw.height; ++y) rowPointers.push_back(raw.rows.data() + size_t(y) * rowBytes);
    std::vector<std::uint8_t> out;
    EXPECT_TRUE(writeRaw(raw, rowPointers, out));
    return out;
}

// Flattens a picture to its pixels in row order. The size is lost, so tests that compare pictures
// this way check width and height separately where it matters.
std::vector<Pixel> pixelsOf(const Image& img) { return {img.data(), img.data() + img.width() * img.height()}; }

// A repeatable picture whose values wrap at 256. Alpha is 0 along the first row and column
// although the colours there are mostly not, which shows whether colour behind full transparency
// survives.
Image patterned(int w, int h) {
    Image img(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.at(x, y) = {std::uint8_t(x * 37 + y), std::uint8_t(y * 11), std::uint8_t(x ^ y),
                            std::uint8_t((x * y * 5) % 256)};
    return img;
}

class ImageTest : public EngineFixture {};

// The encoder we shipped before ours: libpng at its fastest level with the Up filter, RGB for
// a picture with no transparency. What we write now must never be larger.
std::vector<std::uint8_t> encodedTheOldWay(const Image& img) {
    const bool opaque =
        std::all_of(img.data(), img.data() + img.width() * img.height(), [](const Pixel& p) { return p.a == 255; });
    RawPng raw;
    raw.width = img.width();
    raw.height = img.height();
    raw.colorType = opaque ? PNG_COLOR_TYPE_RGB : PNG_COLOR_TYPE_RGB_ALPHA;
    for (const Pixel& p : pixelsOf(img)) {
        raw.rows.insert(raw.rows.end(), {p.r, p.g, p.b});
        // Alpha is written only if some pixel needs it: three bytes per pixel for an opaque
        // picture, four otherwise, matching the colour type chosen above.
        if (!opaque) raw.rows.push_back(p.a);
    }
    raw.compressionLevel = 1;
    raw.upFilterOnly = true;
    return encodeRaw(raw);
}

Image withOpaqueAlpha(Image img) {
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) img.at(x, y).a = 255;
    return img;
}

Image noise(int w, int h, bool opaque) {
    Image img(w, h);
    // A fixed seed gives the same noise on each run, so the size comparison cannot pass one time
    // and fail the next. The unsigned arithmetic wraps at 2^32 by definition.
    std::uint32_t seed = 99;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            seed = seed * 1664525u + 1013904223u;
            img.at(x, y) = {std::uint8_t(seed >> 24), std::uint8_t(seed >> 16), std::uint8_t(seed >> 8),
                            opaque ? std::uint8_t(255) : std::uint8_t(seed)};
        }
    return img;
}

// A screen-like picture: smooth gradients under a few flat shapes.
Image screenLike(int w, int h) {
    Image img(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Cells of 40 x 30 pixels are numbered along diagonals and every fifth diagonal is
            // flat. At 768 x 1024 the gradient's divisors bring each channel just up to 255
            // without wrapping.
            const bool inShape = (x / 40 + y / 30) % 5 == 0;
            img.at(x, y) = inShape ? Pixel{250, 200, 30, 255}
                                   : Pixel{std::uint8_t(x / 3), std::uint8_t(y / 4), std::uint8_t((x + y) / 7), 255};
        }
    return img;
}

TEST_F(ImageTest, EncodeThenDecodeGivesTheSamePixelsInNoMoreBytesThanBefore) {
    const struct {
        const char* name;
        Image image;
    } cases[] = {
        {"1 x 1 opaque", Image(1, 1, {1, 2, 3, 255})},
        {"1 x 1 clear", Image(1, 1, {0, 0, 0, 0})},
        {"odd sizes with alpha; alpha 0 keeps the colour behind it", patterned(37, 19)},
        {"odd sizes, opaque (written without alpha)", withOpaqueAlpha(patterned(23, 11))},
        {"one row", patterned(301, 1)},
        {"one column", patterned(1, 77)},
        {"fully transparent", Image(64, 48, {0, 0, 0, 0})},
        {"flat opaque", Image(65, 33, {10, 200, 30, 255})},
        {"noise with alpha", noise(97, 41, false)},
        {"opaque noise", noise(128, 64, true)},
        {"a screen-like frame", screenLike(768, 1024)},
        {"large noise with alpha, compressed in bands", noise(300, 300, false)},
        {"large opaque noise, stored in bands", noise(400, 256, true)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<std::uint8_t> bytes = c.image.encodePng();
        const std::optional<Image> back = Image::decodePng(bytes.data(), bytes.size());
        ASSERT_TRUE(back);
        EXPECT_EQ(back->width(), c.image.width());
        EXPECT_EQ(back->height(), c.image.height());
        EXPECT_EQ(pixelsOf(*back), pixelsOf(c.image));
        EXPECT_LE(bytes.size(), encodedTheOldWay(c.image).size());
    }
}

// A large picture is compressed in row bands on the render threads and joined into one
// stream; the file must be the same whatever the thread count, and a canvas, which keeps its
// pixels premultiplied, must write the file its straight snapshot would.
TEST_F(ImageTest, BandedFilesAreTheSameForAnyThreadCountAndStraightFromACanvas) {
    const Image pictures[] = {screenLike(768, 1024), noise(300, 300, false), noise(400, 256, true)};
    for (const Image& picture : pictures) {
        SCOPED_TRACE(picture.width());
        Canvas::setThreads(1);
        const std::vector<std::uint8_t> reference = picture.encodePng();
        for (int threads : {2, 3, 8}) {
            Canvas::setThreads(threads);
            EXPECT_EQ(picture.encodePng(), reference) << threads << " threads";
        }
        Canvas::setThreads(0);
    }

    // An opaque frame, and the same laid at opacity 200 over a clear one: premultiplied and
    // straight differ in every pixel of the second.
    Canvas opaque(320, 400);
    opaque.drawTexture(*Texture::create("picture", noise(320, 400, true)), Affine::identity());
    opaque.fillRect(Rect(0, 0, 320, 200), {30, 120, 250, 100});
    Canvas translucent(320, 400);
    translucent.clear({0, 0, 0, 0});
    translucent.composite(opaque, 200);
    const testing::ScratchDir scratch;
    for (const Canvas* canvas : {&opaque, &translucent}) {
        const std::filesystem::path path = scratch.path() / "canvas.png";
        ASSERT_TRUE(canvas->savePng(path.string()));
        const std::optional<Image> back = Image::loadPng(path.string());
        ASSERT_TRUE(back);
        const Image straight = canvas->snapshot();
        EXPECT_EQ(pixelsOf(*back), pixelsOf(straight));
        EXPECT_EQ(std::filesystem::file_size(path), straight.encodePng().size());
    }
}

// One hand-made file and the pixels it must decode to, in row order from the top.
struct DecodeCase {
    const char* name;
    RawPng raw;
    std::vector<Pixel> expected;
};

TEST_F(ImageTest, EveryColourTypeAndDepthDecodesToStraightRgba8) {
    // The packed rows can be read by hand. 0x1B is 00 01 10 11 in binary, so the four 2-bit pixels
    // pick palette entries 0 to 3, and the fourth, having no tRNS entry, is opaque. 0xA0 starts
    // with 1010, giving white, black, white, black; its last four bits are padding. In the 16-bit
    // case grey 0x1234 becomes 0x12 and alpha 0xFF00 becomes 0xFF.
    const std::vector<DecodeCase> cases = {
        {"palette, 2 bits, tRNS shorter than the palette",
         {4,
          1,
          PNG_COLOR_TYPE_PALETTE,
          2,
          false,
          {0x1B},
          {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 255}},
          {255, 128, 0},
          -1},
         {{255, 0, 0, 255}, {0, 255, 0, 128}, {0, 0, 255, 0}, {255, 255, 255, 255}}},
        {"grey, 1 bit",
         {4, 1, PNG_COLOR_TYPE_GRAY, 1, false, {0xA0}, {}, {}, -1},
         {{255, 255, 255, 255}, {0, 0, 0, 255}, {255, 255, 255, 255}, {0, 0, 0, 255}}},
        {"grey, 8 bits, one grey made transparent",
         {2, 1, PNG_COLOR_TYPE_GRAY, 8, false, {7, 200}, {}, {}, 7},
         {{7, 7, 7, 0}, {200, 200, 200, 255}}},
        {"grey and alpha, 16 bits, high byte kept",
         {1, 1, PNG_COLOR_TYPE_GRAY_ALPHA, 16, false, {0x34, 0x12, 0x00, 0xFF}, {}, {}, -1},
         {{0x12, 0x12, 0x12, 0xFF}}},
        {"rgb, 8 bits, no alpha",
         {2, 1, PNG_COLOR_TYPE_RGB, 8, false, {1, 2, 3, 250, 251, 252}, {}, {}, -1},
         {{1, 2, 3, 255}, {250, 251, 252, 255}}},
        {"rgba, interlaced",
         {3,
          3,
          PNG_COLOR_TYPE_RGB_ALPHA,
          8,
          true,
          {0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 6, 6, 6, 6, 7, 7, 7, 7, 8, 8, 8, 8},
          {},
          {},
          -1},
         {{0, 0, 0, 0},
          {1, 1, 1, 1},
          {2, 2, 2, 2},
          {3, 3, 3, 3},
          {4, 4, 4, 4},
          {5, 5, 5, 5},
          {6, 6, 6, 6},
          {7, 7, 7, 7},
          {8, 8, 8, 8}}},
    };
    for (const DecodeCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<std::uint8_t> bytes = encodeRaw(c.raw);
        const std::optional<Image> img = Image::decodePng(bytes.data(), bytes.size());
        // Stops here on failure, since the checks below dereference the result.
        ASSERT_TRUE(img);
        EXPECT_EQ(img->width(), c.raw.width);
        EXPECT_EQ(img->height(), c.raw.height);
        EXPECT_EQ(pixelsOf(*img), c.expected);
    }
}

// The pictures most art comes as are read without libpng; every filter a row may carry must
// come back exact in each of their colour types, and so must data split over many chunks.
TEST_F(ImageTest, EveryRowFilterOfTheCommonColourTypesDecodesExactly) {
    const std::vector<png_color> palette = {{10, 20, 30}, {200, 100, 0}, {0, 255, 90}, {255, 255, 255}};
    const std::vector<png_byte> paletteAlpha = {0, 128, 255};
    const struct {
        const char* name;
        int colorType;
        int channels;
    } types[] = {{"rgba", PNG_COLOR_TYPE_RGB_ALPHA, 4}, {"rgb", PNG_COLOR_TYPE_RGB, 3},
                 {"grey", PNG_COLOR_TYPE_GRAY, 1},      {"grey and alpha", PNG_COLOR_TYPE_GRAY_ALPHA, 2},
                 {"palette with tRNS", PNG_COLOR_TYPE_PALETTE, 1}};
    const struct {
        const char* name;
        int filter;
    } filters[] = {{"none", PNG_FILTER_NONE}, {"sub", PNG_FILTER_SUB},     {"up", PNG_FILTER_UP},
                   {"average", PNG_FILTER_AVG}, {"paeth", PNG_FILTER_PAETH}, {"libpng's choice", 0}};
    for (const auto& type : types) {
        for (const auto& filter : filters) {
            SCOPED_TRACE(std::string(type.name) + ", " + filter.name);
            RawPng raw;
            raw.width = 13;
            raw.height = 7;
            raw.colorType = type.colorType;
            raw.onlyFilter = filter.filter;
            std::vector<Pixel> expected;
            for (int y = 0; y < raw.height; ++y)
                for (int x = 0; x < raw.width; ++x) {
                    const std::uint8_t s[4] = {std::uint8_t(x * 37 + y * 91), std::uint8_t(y * 53 - x),
                                               std::uint8_t(x * y * 7), std::uint8_t(250 - x * y)};
                    switch (type.colorType) {
                        case PNG_COLOR_TYPE_RGB_ALPHA: expected.push_back({s[0], s[1], s[2], s[3]}); break;
                        case PNG_COLOR_TYPE_RGB: expected.push_back({s[0], s[1], s[2], 255}); break;
                        case PNG_COLOR_TYPE_GRAY: expected.push_back({s[0], s[0], s[0], 255}); break;
                        case PNG_COLOR_TYPE_GRAY_ALPHA: expected.push_back({s[0], s[0], s[0], s[3]}); break;
                        default: {
                            const std::uint8_t index = std::uint8_t((x + y) % 4);
                            raw.rows.push_back(index);
                            const png_color c = palette[index];
                            expected.push_back({c.red, c.green, c.blue, index < 3 ? paletteAlpha[index] : png_byte(255)});
                            continue;
                        }
                    }
                    const int sample[4][4] = {{0}, {0, 3}, {0, 1, 2}, {0, 1, 2, 3}};
                    for (int i = 0; i < type.channels; ++i) raw.rows.push_back(s[sample[type.channels - 1][i]]);
                }
            if (type.colorType == PNG_COLOR_TYPE_PALETTE) {
                raw.palette = palette;
                raw.paletteAlpha = paletteAlpha;
            }
            const std::vector<std::uint8_t> bytes = encodeRaw(raw);
            const std::optional<Image> img = Image::decodePng(bytes.data(), bytes.size());
            ASSERT_TRUE(img);
            EXPECT_EQ(pixelsOf(*img), expected);
        }
    }
    // libpng writes its data in chunks of 8 KiB: noise this size takes dozens of them.
    const Image big = noise(200, 150, false);
    RawPng raw;
    raw.width = big.width();
    raw.height = big.height();
    for (const Pixel& p : pixelsOf(big)) raw.rows.insert(raw.rows.end(), {p.r, p.g, p.b, p.a});
    const std::vector<std::uint8_t> bytes = encodeRaw(raw);
    const std::optional<Image> img = Image::decodePng(bytes.data(), bytes.size());
    ASSERT_TRUE(img);
    EXPECT_EQ(pixelsOf(*img), pixelsOf(big));
}

TEST_F(ImageTest, DataThatIsNotAWholePngGivesNothing) {
    const std::vector<std::uint8_t> good = patterned(16, 16).encodePng();
    std::vector<std::uint8_t> badCrc = good;
    badCrc[good.size() / 2] ^= 0x5A;  // inside the compressed data
    const std::string text = "not a picture at all";
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
    };
    // The signature is 8 bytes and the closing IEND chunk 12: length, type and checksum with no
    // data. Cutting those 12 leaves all the pixel data in place, and the file must still be
    // refused as incomplete.
    const std::vector<Case> cases = {
        {"empty", {}},
        {"signature only", {good.begin(), good.begin() + 8}},
        {"cut in the middle", {good.begin(), good.begin() + long(good.size() / 2)}},
        {"cut before the end chunk", {good.begin(), good.end() - 12}},
        {"damaged data", badCrc},
        {"text", {text.begin(), text.end()}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(Image::decodePng(c.bytes.data(), c.bytes.size()));
    }
    EXPECT_TRUE(logLines().empty()) << "the decoder leaves logging to its caller";
}

TEST_F(ImageTest, APictureOverTheTotalPixelCapIsRefusedFromItsHeader) {
    const struct {
        std::uint32_t width, height;
        bool decodes;
        // The cap is 4096 * 4096 = 16777216 pixels. 16384 x 1025 exceeds it by 16384 although
        // neither side is too long, while 16385 x 1 is tiny in area but fails on its side, with a
        // different error.
        Image::PngError error;
    } cases[] = {
        {4096, 4096, true, {}},  // the cap itself still loads
        {4097, 4096, false, Image::PngError::tooLarge},
        {16384, 1025, false, Image::PngError::tooLarge},
        {16384, 16384, false, Image::PngError::tooLarge},  // a few kilobytes asking for 1 GiB
        {16385, 1, false, Image::PngError::unreadable},    // a side beyond any of ours
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        const std::vector<std::uint8_t> file = testing::blackPng(c.width, c.height);
        // Starts as unreadable, so a tooLarge seen below can only have been set by the decoder.
        Image::PngError error = Image::PngError::unreadable;
        const std::optional<Image> image = Image::decodePng(file.data(), file.size(), &error);
        ASSERT_EQ(image.has_value(), c.decodes);
        if (c.decodes) {
            EXPECT_EQ(image->width(), static_cast<int>(c.width));
            // The last pixel of the last row shows that the picture was decoded to its end.
            EXPECT_EQ(image->at(static_cast<int>(c.width) - 1, static_cast<int>(c.height) - 1), (Pixel{0, 0, 0, 255}));
        } else {
            EXPECT_EQ(error, c.error);
        }
    }
    EXPECT_TRUE(logLines().empty());
}

TEST_F(ImageTest, AChunkDeclaringGigabytesIsRefusedWithinAFewMegabytes) {
    for (const char* type : {"tEXt", "zTXt", "iTXt", "sPLT", "pCAL", "sCAL", "iCCP", "eXIf", "prVt"}) {
        SCOPED_TRACE(type);
        const std::vector<std::uint8_t> file = testing::pngWithHugeChunk(type);
        ASSERT_EQ(file.size(), 44u);
        const std::int64_t growthKiB = testing::peakGrowthKiB([&] {
            if (Image::decodePng(file.data(), file.size())) ::_exit(2);
        });
        EXPECT_GE(growthKiB, 0) << "the picture decoded, or its decoding crashed";
        EXPECT_LT(growthKiB, 16 * 1024);  // a few MB, the sanitizers' own included
    }
    EXPECT_TRUE(logLines().empty());
}

TEST_F(ImageTest, PicturesCarryingChunksTheDecoderSkipsStillDecode) {
    // Text, time, gamma and a private chunk, put right after the header of a picture of ours
    // and of a palette picture whose tRNS chunk must still make its alpha.
    const std::string note = std::string("Comment") + '\0' + "drawn by hand";
    std::vector<std::uint8_t> extras;
    testing::appendChunk(extras, "tEXt", {note.begin(), note.end()});
    testing::appendChunk(extras, "tIME", {0x07, 0xEA, 1, 2, 13, 40, 0});
    testing::appendChunk(extras, "gAMA", {0, 0, 0xB1, 0x8F});
    testing::appendChunk(extras, "prVt", {1, 2, 3});
    RawPng palette{2, 1, PNG_COLOR_TYPE_PALETTE, 8, false, {0, 1}, {{255, 0, 0}, {0, 0, 255}}, {64}, -1};
    const Image ours = patterned(5, 3);
    const struct {
        const char* name;
        std::vector<std::uint8_t> bytes;
        std::vector<Pixel> expected;
    } cases[] = {
        {"our own picture", ours.encodePng(), pixelsOf(ours)},
        {"palette with tRNS", encodeRaw(palette), {{255, 0, 0, 64}, {0, 0, 255, 255}}},
    };
    constexpr std::size_t kAfterHeader = 8 + 12 + 13;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::uint8_t> bytes = c.bytes;
        bytes.insert(bytes.begin() + kAfterHeader, extras.begin(), extras.end());
        const std::optional<Image> img = Image::decodePng(bytes.data(), bytes.size());
        ASSERT_TRUE(img);
        EXPECT_EQ(pixelsOf(*img), c.expected);
    }
}

TEST_F(ImageTest, SaveReplacesTheFileWholeAndLeavesNoTemporaryBehind) {
    const testing::ScratchDir scratch;
    const std::filesystem::path& dir = scratch.path();
    const std::string path = (dir / "frame.png").string();
    ASSERT_TRUE(Image(8, 8, {9, 9, 9, 255}).savePng(path));
    const Image second = patterned(20, 10);
    // Saves over the first file with a picture of another size and content, so leftovers of the
    // old one would show when it is loaded.
    ASSERT_TRUE(second.savePng(path));

    const std::optional<Image> back = Image::loadPng(path);
    ASSERT_TRUE(back);
    EXPECT_EQ(pixelsOf(*back), pixelsOf(second));
    // Counts the folder's entries: only frame.png may remain.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), std::filesystem::directory_iterator()), 1);
    EXPECT_TRUE(logLines().empty());
}

TEST_F(ImageTest, SaveNeverWritesThroughALinkPlantedBesideTheFile) {
    const testing::ScratchDir scratch;
    const std::filesystem::path& dir = scratch.path();
    const std::filesystem::path elsewhere = dir / "elsewhere";
    std::filesystem::create_directories(elsewhere);
    const std::filesystem::path victim = elsewhere / "victim.png";
    const Image precious = patterned(3, 3);
    ASSERT_TRUE(precious.savePng(victim.string()));
    const std::string path = (dir / "frame.png").string();
    // A save that simply opened this name for writing would follow the link and overwrite the
    // victim.
    std::filesystem::create_symlink(victim, path + ".part");
    ASSERT_TRUE(Image(8, 8, {9, 9, 9, 255}).savePng(path));
    const std::optional<Image> kept = Image::loadPng(victim.string());
    ASSERT_TRUE(kept);
    EXPECT_EQ(pixelsOf(*kept), pixelsOf(precious));
    // Moving the link itself into place would also leave the victim untouched at first, but
    // frame.png would then be a link to it, so the result must be a file of its own.
    EXPECT_FALSE(std::filesystem::is_symlink(path));
}

TEST_F(ImageTest, SaveIntoAMissingFolderFailsWithOneLogLine) {
    const testing::ScratchDir scratch;
    const std::filesystem::path path = scratch.path() / "no such folder" / "frame.png";
    EXPECT_FALSE(Image(4, 4).savePng(path.string()));
    EXPECT_FALSE(std::filesystem::exists(path));
    ASSERT_EQ(logLines().size(), 1u);
    // Searching backwards from position 0 can only match at the start, so this tests the line's
    // beginning and leaves the rest of the message free.
    EXPECT_EQ(logLines()[0].rfind("image: cannot write \"" + path.string() + "\"", 0), 0u) << logLines()[0];
}

TEST_F(ImageTest, LoadOfAMissingFileOrAFolderGivesNothing) {
    const testing::ScratchDir scratch;
    const std::filesystem::path& dir = scratch.path();
    EXPECT_FALSE(Image::loadPng((dir / "absent.png").string()));
    // A folder can exist under a picture's name, and some systems even let it be opened for
    // reading, so existing or opening is not proof of a file.
    std::filesystem::create_directories(dir / "folder.png");
    EXPECT_FALSE(Image::loadPng((dir / "folder.png").string()));
}

}  // namespace
}  // namespace eng
