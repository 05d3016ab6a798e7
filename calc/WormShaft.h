// The worm cut on its shaft: the preliminary shaft by the course books' method, each size an entry
// of tab 5 that replaces its computed default, and the key of the shaft's end.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "CheckedMath.h"
#include "DesignState.h"
#include "ParallelKeys.h"
#include "UiPort.h"

namespace tarnelo::calc {

// Sizes in millimetres, from the end with the key (left) to the far journal (right):
// end | journal (seal and bearing) | collar | threaded part b1 | collar | journal (bearing).
struct WormShaft {
    double EndDiameter = 0;      // d, from T1 and [tau], GOST 6636 Ra40
    double EndLength = 0;        // 1.5 d
    double JournalDiameter = 0;  // d + 2t, to a bearing bore (a multiple of 5)
    double JournalLength = 0;    // of the far journal: a bearing's width, 0.6 dp
    double CollarDiameter = 0;   // dp + 3r, GOST 6636 Ra40
    double CollarLength = 0;     // each side: the span between the bearings less b1 and a bearing
    // Of the near journal, which takes the seal besides the bearing: twice the far one.
    double SealJournalLength = 0;
    double TotalLength = 0;
    // The key of the end (GOST 23360): width b, height h, shaft depth t1, standard length.
    double KeyWidth = 0;
    double KeyHeight = 0;
    double KeyDepth = 0;
    double KeyLength = 0;
    // The allowable shear stress the end was sized with, MPa.
    double AllowableShear = 0;
    // The worm's data for checking the thread (Дунаев, Леликов): the normal chordal thickness
    // s = 0.5 pi m cos(gamma) at the chordal height ha = m; the lead pz1 = pi m z1. Three decimals.
    double ChordThickness = 0;
    double ChordHeight = 0;
    double Lead = 0;
};

// A given shaft size lies within these bounds, millimetres: no end thinner than the smallest
// shaft of the keys of GOST 23360 (6 mm), no size beyond what a sheet can show.
inline constexpr double kMinShaftEnd = kParallelKeys.front().lowerDiameter;
inline constexpr double kMaxShaftSize = 10000;

// The allowable shear stress of the preliminary sizing of an input shaft (15 ... 25 MPa): the
// middle of the range, the bending the method leaves out taken up by the low value.
inline constexpr double kShaftAllowableShear = 20;

// The sizes a user may give on tab 5, in the order of the tab: the entry field, the design file's
// key, the size it sets, and its name as the tab and the messages show it.
struct ShaftEntry {
    std::string_view control;
    std::string_view key;
    double WormShaft::*field;
    std::string_view caption;
};
inline constexpr std::array<ShaftEntry, 6> kShaftEntries{{
    {"Edit40", "ShaftEndDiameter", &WormShaft::EndDiameter, "Діаметр вихідного кінця, мм"},
    {"Edit41", "ShaftEndLength", &WormShaft::EndLength, "Довжина вихідного кінця, мм"},
    {"Edit42", "ShaftJournalDiameter", &WormShaft::JournalDiameter, "Діаметр цапф, мм"},
    {"Edit43", "ShaftJournalLength", &WormShaft::JournalLength, "Довжина цапфи, мм"},
    {"Edit44", "ShaftCollarDiameter", &WormShaft::CollarDiameter, "Діаметр буртів, мм"},
    {"Edit45", "ShaftCollarLength", &WormShaft::CollarLength, "Довжина буртів, мм"},
}};

// A given size for each entry of kShaftEntries; none: the computed default.
using ShaftInputs = std::array<std::optional<double>, kShaftEntries.size()>;

// The shaft from the design (T1, d1, df1, b1, the support span) and the sizes given; each
// default follows the sizes before it as they stand (a given end diameter moves the journals).
// Throws CalcError, naming the size and what it must be, when a given size is not positive, a
// diameter is not larger than the one outside it, or the collar is wider than the worm's root.
WormShaft ComputeWormShaft(const DesignState& s, const ShaftInputs& given = {});

// The entries of tab 5 as the form holds them: an empty entry gives none. Throws CalcError
// naming the entry when a text is no number or not above zero.
ShaftInputs ReadShaftInputs(UiPort& ui);

// One entry of tab 5 as it is left: an empty entry or a size above zero is kept in `kept`;
// another text is refused with a box naming the entry, and the entry shows `kept` again and
// keeps the focus.
void ShaftEntryExit(UiPort& ui, const ShaftEntry& entry, std::string& kept);

// The worm's designation from the wheel's document code (both ends trimmed): its last run of
// digits one higher ("ВЕЛКО.ДМ.001" -> "ВЕЛКО.ДМ.002"), "01" appended when it has none; empty for
// an empty code.
std::string WormDesignation(std::string_view wheelCode);

// The next diameter of GOST 6636 (series Ra40) at or above d; d itself above the series.
double StandardDiameterAtLeast(double d);

}  // namespace tarnelo::calc
