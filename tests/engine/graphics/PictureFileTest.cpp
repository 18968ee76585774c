/*
 * Loads two tiny PNG files from memory and checks the pixels that come out, along with the summary
 * kept for each row. The files are string literals with the s suffix, because their zero bytes
 * would end a plain C string early. Each test writes its bytes as a data file and loads it by name
 * through Resources, without the extension.
 */
#include <gmock/gmock.h>

#include "engine/data/Resources.h"
#include "engine/graphics/Picture.h"
#include "support/EngineTest.h"

namespace tarvock {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;

/// 3x4 bytes that index red, red again and blue; the first red is the clear entry. Rows: 121 121 000 012.
const std::string kKeyedPalettePng =
    "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x03\x00\x00\x00\x04\x08\x03\x00\x00"
    "\x00\x7c\xf3\x75\x35\x00\x00\x00\x09\x50\x4c\x54\x45\xff\x00\x00\xff\x00\x00\x00\x00\xff\x03\xea\xa1\xca\x00\x00"
    "\x00\x01\x74\x52\x4e\x53\x00\x40\xe6\xd8\x66\x00\x00\x00\x12\x49\x44\x41\x54\x78\xda\x63\x60\x64\x62\x64\x00\x61"
    "\x30\x60\x64\x02\x00\x00\x74\x00\x0c\xfb\x9a\x04\xfa\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82"s;

/// 2x1 in red, green, blue and alpha: (200, 100, 50, 128) and (10, 20, 30, 255).
const std::string kStraightAlphaPng =
    "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x02\x00\x00\x00\x01\x08\x06\x00\x00"
    "\x00\xf4\x22\x7f\x8a\x00\x00\x00\x11\x49\x44\x41\x54\x78\xda\x63\x38\x91\x62\xd4\xc0\x25\x22\xf7\x1f\x00\x0e\x50"
    "\x03\x1a\xe8\x20\x6d\x39\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82"s;

// A Pixel holds alpha in its top byte, then red, green and blue.
constexpr Pixel kRed = 0xffff0000;
constexpr Pixel kBlue = 0xff0000ff;

using PictureFileTest = EngineTest;

TEST_F(PictureFileTest, APaletteIsClearOnlyAtItsClearEntryAndRepeatedRowsReadTheSame) {
    WriteData("Art/Keyed.png", kKeyedPalettePng);
    const auto picture = Use<Resources>().Load<Picture>("Art/Keyed");
    ASSERT_EQ(picture->Bounds(), (Area{0, 0, 3, 4}));
    // Entries 0 and 1 are the same red, so the colour alone can't decide what is clear. Index 1
    // must stay opaque, while index 0 is clear in the two rows below.
    EXPECT_THAT(picture->Row(0), ElementsAre(kRed, kBlue, kRed));
    EXPECT_THAT(picture->Row(1), ElementsAre(kRed, kBlue, kRed));
    EXPECT_THAT(picture->Row(2), ElementsAre(kClearPixel, kClearPixel, kClearPixel));
    EXPECT_THAT(picture->Row(3), ElementsAre(kClearPixel, kRed, kBlue));
    // A row counts as Opaque or Clear only when all its pixels agree. The last one mixes a clear
    // pixel with two solid ones and is therefore Unknown.
    EXPECT_THAT(
        (std::array{picture->CoverOf(0), picture->CoverOf(1), picture->CoverOf(2), picture->CoverOf(3)}),
        ElementsAre(Picture::Cover::Opaque, Picture::Cover::Opaque, Picture::Cover::Clear, Picture::Cover::Unknown));
}

TEST_F(PictureFileTest, StraightAlphaIsMultipliedIn) {
    WriteData("Art/Translucent.png", kStraightAlphaPng);
    // Each channel becomes channel * alpha / 255: 200 * 128 / 255 is about 100 (0x64), 100 gives
    // 50 (0x32) and 50 gives 25 (0x19). The opaque pixel keeps its values.
    EXPECT_THAT(Use<Resources>().Load<Picture>("Art/Translucent")->Row(0), ElementsAre(0x80643219, 0xff0a141e));
}

}  // namespace
}  // namespace tarvock
