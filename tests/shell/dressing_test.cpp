/*
 * Checks the shell's window-dressing helpers with table-driven cases. It covers keeping frames
 * inside a 1400 x 1010 area and placing them beside an opener, turning a picture into opaque
 * per-row rectangles or a Qt region, and mapping a pointer position in twips to a list item and
 * its tooltip. It also covers the tool-strip highlight changes and finding drop.wav in the work
 * folder. Pictures are character grids read through regionOf, so each character's byte is its
 * colour. Rect values are left, top, right, bottom, with right and bottom exclusive: one pixel at
 * x=1 in row 0 is {1, 0, 2, 1}.
 */
#include "shell/dressing.h"

#include <QImage>
#include <QRegion>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "shell/skinregion.h"
#include "tests/support/tempdir.h"

namespace lumen::shell {
namespace {

// ---------------------------------------------------------------------------
// Skin outline. Pictures are drawn as rows of characters; each character is
// its own colour, and the top-left one counts as transparent.

using Picture = std::vector<std::string>;

// An empty picture has width 0; otherwise the width comes from the first row alone.
int widthOf(const Picture& p) { return p.empty() ? 0 : static_cast<int>(p[0].size()); }
int heightOf(const Picture& p) { return static_cast<int>(p.size()); }

// Feeds the picture to skinRegionRects through a reader callback; when reads is given, each call
// bumps it so a test can count how many pixels were fetched.
std::vector<Rect> regionOf(const Picture& p, int* reads = nullptr) {
  return skinRegionRects(widthOf(p), heightOf(p), [&p, reads](int x, int y) {
    if (reads) ++*reads;
    // Going through unsigned char first stops characters above 127 from sign-extending, so each
    // character becomes a colour value from 0 to 255.
    return static_cast<std::uint32_t>(static_cast<unsigned char>(p.at(y).at(x)));
  });
}

struct RegionCase {
  const char* name;
  Picture picture;
  std::vector<Rect> rects;
};

// The 1400 x 1050 screen with a task bar of 40 pixels at the bottom.
constexpr Rect kArea{0, 0, 1400, 1010};

TEST(WindowPlace, FramesStayWhollyInsideTheArea) {
  struct Case {
    const char* what;
    Rect frame;
    Rect expected;
  };
  // Each frame is shifted by the least needed to bring it inside, keeping its size: the second
  // ends at 1025, 15 below 1010, so it moves up 15 to 460..1010. A frame larger than the area
  // cannot fit, so it is put at the area's top-left corner with its 1600 x 1100 size kept.
  const Case cases[] = {
      {"inside already", {100, 100, 500, 400}, {100, 100, 500, 400}},
      {"15 pixels below the bottom edge", {500, 475, 757, 1025}, {500, 460, 757, 1010}},
      {"off the left and top", {-30, -5, 270, 295}, {0, 0, 300, 300}},
      {"off the right", {1300, 10, 1500, 110}, {1200, 10, 1400, 110}},
      {"larger than the area: its top-left corner", {50, 50, 1650, 1150}, {0, 0, 1600, 1100}},
  };
  for (const Case& c : cases) EXPECT_EQ(keepInside(c.frame, kArea), c.expected) << c.what;
}

TEST(WindowPlace, BesideTheOpenerWhereTheScreenLeavesRoom) {
  struct Case {
    const char* what;
    Rect frame;
    Rect opener;
    Rect expected;
  };
  // A side is taken when the gap between the opener and the area's edge holds the whole window,
  // lined up with the opener's top or left. In the first case, 1400 - 700 = 700 is free to the
  // right for a 300-wide window, so it goes to 700..1000 at the opener's top of 100.
  const Case cases[] = {
      {"to the right", {0, 0, 300, 500}, {100, 100, 700, 700}, {700, 100, 1000, 600}},
      {"to the left when the right is short", {0, 0, 500, 500}, {600, 100, 1100, 700}, {100, 100, 600, 600}},
      {"below when neither side has room", {0, 0, 700, 300}, {300, 0, 1100, 600}, {300, 600, 1000, 900}},
      {"above when below is short", {0, 0, 700, 300}, {300, 400, 1100, 1010}, {300, 100, 1000, 400}},
      {"kept inside while beside", {0, 0, 300, 500}, {100, 700, 700, 1010}, {700, 510, 1000, 1010}},
      // An opener that fills the screen: the least of it covered is the
      // whole window's size, at the first side.
      {"no room anywhere", {0, 0, 400, 300}, {0, 0, 1400, 1010}, {1000, 0, 1400, 300}},
      // Room on no side for the whole window: the least covered.
      {"least covered", {0, 0, 700, 600}, {200, 200, 1200, 800}, {200, 410, 900, 1010}},
  };
  // In the last case no side has room (gaps of 200, 200, 210 and 200), so each side's spot is
  // pushed inside the area and the one covering the opener least wins. Below, moved up to
  // 410..1010, covers 390 x 700 of the opener, against 500 x 600 for either side and 400 x 700
  // above.
  for (const Case& c : cases) EXPECT_EQ(placeBeside(c.frame, kArea, c.opener), c.expected) << c.what;
}

// Each row is scanned left to right, and every run of pixels other than the transparent colour
// becomes one rectangle one pixel high. Runs in consecutive rows are not merged, as the one-column
// case shows with two rectangles.
TEST(SkinRegion, RowsOfRunsInTheOrderFound) {
  const RegionCase cases[] = {
      {"runs in the middle",
       {".....",
        "..##.",
        ".#.#.",
        "....."},
       {{2, 1, 4, 2}, {1, 2, 2, 3}, {3, 2, 4, 3}}},
      {"opaque area reaching the right edge",
       {"..###",
        "...##",
        "#####"},
       {{2, 0, 5, 1}, {3, 1, 5, 2}, {0, 2, 5, 3}}},
      {"a transparent row adds nothing",
       {".#.",
        "...",
        ".#."},
       {{1, 0, 2, 1}, {1, 2, 2, 3}}},
      {"any colour but the transparent one continues a run",
       {".ab.c"},
       {{1, 0, 3, 1}, {4, 0, 5, 1}}},
      {"transparent colour is whatever pixel (0,0) holds",
       {"#..#",
        "#.##"},
       {{1, 0, 3, 1}, {1, 1, 2, 2}}},
      {"one column",
       {".", "#", "#", "."},
       {{0, 1, 1, 2}, {0, 2, 1, 3}}},
      {"picture all of the transparent colour", {"...", "..."}, {}},
      {"1x1 picture", {"#"}, {}},
  };
  // In ".ab.c", 'a' and 'b' are different colours yet form the single run {1,0,3,1}, since only a
  // pixel equal to (0,0) breaks a run. A 1x1 picture is all transparent by that rule.
  for (const auto& c : cases) {
    EXPECT_EQ(regionOf(c.picture), c.rects) << c.name;
  }
}

TEST(SkinRegion, ReadsEachPixelOnceAndNothingWhenEmpty) {
  int reads = 0;
  // A 5 x 3 picture gives 15 reads: every pixel, (0,0) included, is fetched exactly once.
  regionOf({"..##.", ".#.##", "#####"}, &reads);
  EXPECT_EQ(reads, 15);

  // A zero or negative width or height returns nothing before any pixel is asked for.
  for (auto [w, h] : {std::pair{0, 3}, {3, 0}, {0, 0}, {-1, 2}, {2, -1}}) {
    reads = 0;
    auto rects = skinRegionRects(w, h, [&reads](int, int) {
      ++reads;
      return 0u;
    });
    EXPECT_TRUE(rects.empty()) << w << "x" << h;
    EXPECT_EQ(reads, 0) << w << "x" << h;
  }
  // A PixelReader with no target also yields an empty list.
  EXPECT_TRUE(skinRegionRects(2, 2, PixelReader{}).empty());
}

// Paints '#' in red and every other character magenta, so a picture starting with '.' makes
// magenta the transparent colour.
QImage imageOf(const Picture& p) {
  QImage image(widthOf(p), heightOf(p), QImage::Format_RGB32);
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      image.setPixel(x, y, p[y][x] == '#' ? qRgb(200, 30, 30) : qRgb(255, 0, 255));
  return image;
}

TEST(SkinRegion, QtRegionCoversExactlyTheOpaquePixels) {
  const Picture picture = {"......",
                           "..##..",
                           ".####.",
                           "...###",
                           "......"};
  const QRegion region = skinRegion(imageOf(picture));
  for (int y = 0; y < heightOf(picture); ++y)
    for (int x = 0; x < widthOf(picture); ++x)
      EXPECT_EQ(region.contains(QPoint(x, y)), picture[y][x] == '#') << x << "," << y;
  // Opaque pixels span columns 1 to 5 and rows 1 to 3, so the bounding rectangle starts at (1,1)
  // and is 5 wide and 3 high.
  EXPECT_EQ(region.boundingRect(), QRect(1, 1, 5, 3));

  EXPECT_TRUE(skinRegion(imageOf({"...", "..."})).isEmpty());
  // A null image gives an empty region as well.
  EXPECT_TRUE(skinRegion(QImage()).isEmpty());
}

// ---------------------------------------------------------------------------
// List item under the pointer

TEST(ListItemUnderPointer, AnswerOfTheListDecides) {
  struct Case {
    std::int32_t answer;
    std::optional<int> item;
  };
  // The list's answer is taken as an item index in the low 16 bits, with a nonzero high half
  // meaning the point is outside every item. So 0x10002 names item 2 but is rejected, and -1,
  // -65536 and 70000 all have high bits set. Of the answers with a clear high half, 3 is past the
  // end of three items and gives no item either.
  const Case cases[] = {
      {0, 0},
      {2, 2},                    // the last of three items
      {3, std::nullopt},         // below the last item: index past the end
      {0x10002, std::nullopt},   // below the last item: nearest item, outside
      {0x10000, std::nullopt},   // high half set, low half 0
      {-1, std::nullopt},
      {-65536, std::nullopt},
      {70000, std::nullopt},
  };
  for (const auto& c : cases) {
    auto item = listItemUnderPointer(
        150, 300, 15, 15, [&c](std::uint32_t) { return c.answer; }, 3);
    EXPECT_EQ(item, c.item) << "answer " << c.answer;
  }
  // With zero items, even an answer of 0 is no item.
  EXPECT_EQ(listItemUnderPointer(
                0, 0, 15, 15, [](std::uint32_t) { return 0; }, 0),
            std::nullopt)
      << "empty list";
}

TEST(ListItemUnderPointer, TwipsRoundToTheNearestPixel) {
  struct Case {
    double x, y, perPixelX, perPixelY;
    int px, py;
  };
  // Each coordinate is twips divided by its own per-pixel scale, rounded half up, then packed as x
  // + y * 65536: 1000 / 15 = 66.67 rounds to 67.
  const Case cases[] = {
      {150, 300, 15, 15, 10, 20},
      {22, 7, 15, 15, 1, 0},          // 1.47 -> 1, 0.47 -> 0
      {23, 8, 15, 15, 2, 1},          // 1.53 -> 2, 0.53 -> 1
      {112.5, 37.5, 15, 15, 8, 3},    // halves go up: 7.5 -> 8, 2.5 -> 3
      {150, 150, 15, 12, 10, 13},     // each axis its own scale: 12.5 -> 13
      {0, 1000, 15, 15, 0, 67},
  };
  for (const auto& c : cases) {
    std::uint32_t sent = 0;
    int calls = 0;
    listItemUnderPointer(
        c.x, c.y, c.perPixelX, c.perPixelY,
        [&](std::uint32_t packed) {
          sent = packed;
          ++calls;
          return 0;
        },
        5);
    // The list is asked exactly once per lookup, and it receives the packed point.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(sent, static_cast<std::uint32_t>(c.px + c.py * 65536)) << c.x << "," << c.y;
    EXPECT_EQ(unpackPoint(sent), (PixelPoint{c.px, c.py}));
  }
}

TEST(ListItemUnderPointer, UnusableScaleAsksNothing) {
  int calls = 0;
  auto ask = [&calls](std::uint32_t) {
    ++calls;
    return 0;
  };
  EXPECT_EQ(listItemUnderPointer(10, 10, 0, 15, ask, 3), std::nullopt);
  EXPECT_EQ(listItemUnderPointer(10, 10, 15, -15, ask, 3), std::nullopt);
  EXPECT_EQ(listItemUnderPointer(10, 10, 15, std::nan(""), ask, 3), std::nullopt);
  // 1e300 twips at 1e-300 per pixel overflows to infinity, which counts as unusable just like a
  // zero, negative or NaN scale.
  EXPECT_EQ(listItemUnderPointer(1e300, 10, 1e-300, 15, ask, 3), std::nullopt);
  EXPECT_EQ(listItemUnderPointer(10, 10, 15, 15, ItemFromPoint{}, 3), std::nullopt);
  // None of these lookups, the empty ItemFromPoint included, reaches ask.
  EXPECT_EQ(calls, 0);
}

TEST(ListItemUnderPointer, PackedPointRoundTrips) {
  // packPoint(3, 2) is 3 + 2 * 65536 = 131075.
  EXPECT_EQ(packPoint(3, 2), 131075u);
  // Each coordinate comes back as a signed 16-bit half, so -1 and the extremes -32768 and 32767
  // round-trip unchanged.
  for (auto p : {PixelPoint{0, 0}, PixelPoint{65535 / 2, 1}, PixelPoint{-1, 5},
                 PixelPoint{7, -3}, PixelPoint{-32768, 32767}})
    EXPECT_EQ(unpackPoint(packPoint(p.x, p.y)), p) << p.x << "," << p.y;
}

// Only an index within the texts gives its text; no index, an index past the end or a negative
// index gives an empty string.
TEST(ListToolTip, TextOfTheItemOrEmpty) {
  const std::vector<std::string> texts = {"Aaron", "Abel", "Abraham"};
  EXPECT_EQ(listToolTip(0, texts), "Aaron");
  EXPECT_EQ(listToolTip(2, texts), "Abraham");
  EXPECT_EQ(listToolTip(std::nullopt, texts), "");
  EXPECT_EQ(listToolTip(3, texts), "");
  EXPECT_EQ(listToolTip(-1, texts), "");
}

// ---------------------------------------------------------------------------
// Tool-strip highlight

std::vector<HighlightChange> on(std::string_view b, std::vector<std::string_view> off) {
  // Builds the expected list: the entered button turned on first, then each listed neighbour
  // turned off, in the order given.
  std::vector<HighlightChange> changes{{b, kHighlightOn}};
  for (auto o : off) changes.push_back({o, kHighlightOff});
  return changes;
}

TEST(ToolStripHighlight, ButtonOnAndItsNeighboursWithinTheRunOff) {
  struct Case {
    std::span<const StripRun> strip;
    std::string_view button;
    std::vector<HighlightChange> changes;
  };
  // Each strip is a list of runs. Entering a button turns it on and turns off the button just
  // before it and the one just after it, within its own run only. SSCommand3 ends the first run of
  // kOtToolStrip, so SSCommand11, which starts the next run, is untouched.
  const Case cases[] = {
      {kOtToolStrip, "SSCommand1", on("SSCommand1", {"SSCommand2"})},
      {kOtToolStrip, "SSCommand2", on("SSCommand2", {"SSCommand1", "SSCommand3"})},
      {kOtToolStrip, "SSCommand3", on("SSCommand3", {"SSCommand2"})},  // not SSCommand11
      {kOtToolStrip, "SSCommand11", on("SSCommand11", {"SSCommand12"})},
      {kOtToolStrip, "SSCommand13", on("SSCommand13", {"SSCommand12", "SSCommand15"})},
      {kOtToolStrip, "SSCommand18", on("SSCommand18", {"SSCommand16", "SSCommand19"})},
      {kOtToolStrip, "SSCommand25", on("SSCommand25", {"SSCommand22"})},
      {kNtToolStrip, "SSCommand5", on("SSCommand5", {"SSCommand6"})},
      {kNtToolStrip, "SSCommand6", on("SSCommand6", {"SSCommand5", "SSCommand7"})},
      {kNtToolStrip, "SSCommand7", on("SSCommand7", {"SSCommand6"})},
      {kNtToolStrip, "SSCommand11", on("SSCommand11", {"SSCommand12"})},
      {kNtToolStrip, "SSCommand17", on("SSCommand17", {"SSCommand14", "SSCommand21"})},
      {kNtToolStrip, "SSCommand23", on("SSCommand23", {"SSCommand22", "SSCommand20"})},
      {kNtToolStrip, "SSCommand20", on("SSCommand20", {"SSCommand23", "SSCommand18"})},
      {kNtToolStrip, "SSCommand18", on("SSCommand18", {"SSCommand20", "SSCommand25"})},
      {kNtToolStrip, "SSCommand25", on("SSCommand25", {"SSCommand18"})},
      // Names not on the strip change nothing.
      {kOtToolStrip, "SSCommand14", {}},
      {kNtToolStrip, "SSCommand15", {}},
      {kOtToolStrip, "sscommand1", {}},
      {kOtToolStrip, "", {}},
  };
  for (const auto& c : cases) {
    // The message labels the strip by comparing its data pointer with kOtToolStrip.
    EXPECT_EQ(highlightOnEnter(c.strip, c.button), c.changes)
        << (c.strip.data() == kOtToolStrip ? "OT " : "NT ") << c.button;
  }
}

TEST(ToolStripHighlight, AllOffCoversTheWholeStripInOrder) {
  for (std::span<const StripRun> strip : {std::span<const StripRun>(kOtToolStrip),
                                          std::span<const StripRun>(kNtToolStrip)}) {
    auto changes = highlightAllOff(strip);
    // Both strips hold 14 buttons, and turning all of them off lists them in strip order: the
    // first run's first button comes first, SSCommand11 is fourth after a first run of three, and
    // SSCommand25 is last.
    ASSERT_EQ(changes.size(), 14u);
    EXPECT_EQ(changes.front().button, strip[0].front());
    EXPECT_EQ(changes[3].button, "SSCommand11");
    EXPECT_EQ(changes.back().button, "SSCommand25");
    for (const auto& c : changes) EXPECT_EQ(c.look, kHighlightOff) << c.button;
  }
  EXPECT_EQ(kHighlightOn, (Highlight{1, true}));
  EXPECT_EQ(kHighlightOff, (Highlight{0, false}));
}

// ---------------------------------------------------------------------------
// Click sound

TEST(HoverSound, DropWavWhenPresentOtherwiseEmpty) {
  {
    test::TempDir dir;
    // An empty folder has no sound. Writing drop.wav afterwards is seen by the next call, so the
    // name is looked up each time.
    EXPECT_EQ(hoverSoundName(platform::WorkDir(dir.path())), "");
    dir.write("drop.wav", "RIFF");
    EXPECT_EQ(hoverSoundName(platform::WorkDir(dir.path())), "drop.wav");
  }
  {
    test::TempDir dir;
    // A file named in upper case is still found, and it is reported as drop.wav.
    dir.write("DROP.WAV", "RIFF");
    EXPECT_EQ(hoverSoundName(platform::WorkDir(dir.path())), "drop.wav");
  }
  {
    test::TempDir dir;
    std::filesystem::create_directory(dir / "drop.wav");
    EXPECT_EQ(hoverSoundName(platform::WorkDir(dir.path())), "") << "a folder is no sound";
  }
}

}  // namespace
}  // namespace lumen::shell
