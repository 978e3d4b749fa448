// Behaviours many windows share, kept free of widgets so the windows only
// wire them to their events: the outline of a skinned window, the list item
// named in a list's tool tip, the readers' tool-strip highlight and the name
// of the click sound.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/workdir.h"

namespace lumen::shell {

// ---------------------------------------------------------------------------
// Skin outline

// A rectangle in pixels; right and bottom are excluded.
struct Rect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  friend bool operator==(const Rect&, const Rect&) = default;
};

// Colour of the pixel at (x, y); only compared for equality.
using PixelReader = std::function<std::uint32_t(int x, int y)>;

// The outline of a W x H skin picture as rectangles, row by row in the order
// found. The colour of pixel (0, 0) counts as transparent. In each row a run
// starts at a pixel of another colour and ends at the next transparent pixel
// or at the right edge (x = W), giving the rectangle (start, y)-(x, y + 1);
// runs never carry over to the next row. Each pixel is read once.
// An empty list means no outline: the window keeps its full rectangle. That
// is the case for a picture all of the transparent colour and for a width
// or height of zero or less (then nothing is read).
std::vector<Rect> skinRegionRects(int width, int height, const PixelReader& pixel);

// ---------------------------------------------------------------------------
// Where a window opens

// The frame (the window with its borders and title bar) moved as little as
// needed to lie wholly inside the screen's available area; a frame larger
// than the area keeps the area's top-left corner.
Rect keepInside(Rect frame, Rect area);

// The frame of a window opened from another (the opener's frame given)
// placed inside the area beside the opener, so that it covers nothing of
// it: to its right, left, below or above, the first of these with room.
// Where the screen leaves room on no side, the place inside the area that
// covers least of the opener (the earlier side on a tie).
Rect placeBeside(Rect frame, Rect area, Rect opener);

// ---------------------------------------------------------------------------
// List item under the pointer (the list's tool tip)

// The position sent to the list: x + y * 65,536 in 32 bits.
std::uint32_t packPoint(int x, int y);

struct PixelPoint {
  int x = 0;
  int y = 0;
  friend bool operator==(const PixelPoint&, const PixelPoint&) = default;
};
// Back to pixels: the inverse of packPoint for x and y from -32,768 to
// 32,767 (x is the low 16 bits as a signed number, y what remains).
PixelPoint unpackPoint(std::uint32_t packed);

// Asks the list for the item at a packed point. The answer r carries the
// item index in its low 16 bits; its high 16 bits are non-zero when the
// point lies outside the list's client area.
using ItemFromPoint = std::function<std::int32_t(std::uint32_t packedPoint)>;

// The item whose text becomes the list's tool tip. The pointer position is
// in the window's units (twips); dividing by the units per pixel of each
// axis and rounding to the nearest whole number (halves away from zero)
// gives the pixel point that is asked about. No item when r is negative,
// its high half is set, or r is not below `itemCount`. Units per pixel that
// are not positive, or a position that is not a finite number, give no item
// without asking.
std::optional<int> listItemUnderPointer(double x, double y, double unitsPerPixelX,
                                        double unitsPerPixelY,
                                        const ItemFromPoint& itemFromPoint, int itemCount);

// The tool tip for that item: its text, or "" for no item (or an index the
// texts do not reach).
std::string listToolTip(std::optional<int> item, const std::vector<std::string>& itemTexts);

// ---------------------------------------------------------------------------
// Readers' tool-strip highlight

// A button's highlight as its pair of appearance settings.
struct Highlight {
  int level = 0;
  bool raised = false;
  friend bool operator==(const Highlight&, const Highlight&) = default;
};
inline constexpr Highlight kHighlightOn{1, true};
inline constexpr Highlight kHighlightOff{0, false};

// A strip is runs of neighbouring buttons, each run left to right.
using StripRun = std::span<const std::string_view>;

inline constexpr std::string_view kOtStripRunA[] = {"SSCommand1", "SSCommand2", "SSCommand3"};
inline constexpr std::string_view kOtStripRunB[] = {
    "SSCommand11", "SSCommand12", "SSCommand13", "SSCommand15", "SSCommand16", "SSCommand18",
    "SSCommand19", "SSCommand20", "SSCommand21", "SSCommand22", "SSCommand25"};
inline constexpr StripRun kOtToolStrip[] = {kOtStripRunA, kOtStripRunB};  // OTFORM1

inline constexpr std::string_view kNtStripRunA[] = {"SSCommand5", "SSCommand6", "SSCommand7"};
inline constexpr std::string_view kNtStripRunB[] = {
    "SSCommand11", "SSCommand12", "SSCommand13", "SSCommand14", "SSCommand17", "SSCommand21",
    "SSCommand22", "SSCommand23", "SSCommand20", "SSCommand18", "SSCommand25"};
inline constexpr StripRun kNtToolStrip[] = {kNtStripRunA, kNtStripRunB};  // NTFORM1

struct HighlightChange {
  std::string_view button;
  Highlight look;
  friend bool operator==(const HighlightChange&, const HighlightChange&) = default;
};

// Moving the pointer onto `button`: that button on, then its left and its
// right neighbour within its run off (the ends of a run have one neighbour).
// A name not on the strip gives no change. Names compare exactly.
std::vector<HighlightChange> highlightOnEnter(std::span<const StripRun> strip,
                                              std::string_view button);

// Moving over the strip's background: every button of the strip off, in
// strip order.
std::vector<HighlightChange> highlightAllOff(std::span<const StripRun> strip);

// ---------------------------------------------------------------------------
// Click sound

inline constexpr std::string_view kHoverSoundFile = "drop.wav";

// The name handed to the player: "drop.wav" when that file exists in the
// working directory (any case), otherwise "" (nothing to play, no error).
std::string hoverSoundName(const platform::WorkDir& workDir);

}  // namespace lumen::shell
