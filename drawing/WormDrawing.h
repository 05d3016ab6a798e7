// The drawn worm: the worm cut on its shaft on an A3 sheet, from the same calculation as the
// wheel, through the same command text and drawing application.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "CommandText.h"
#include "DrawingApp.h"
#include "calc/DesignState.h"
#include "calc/WormShaft.h"

namespace tarnelo::drawing {


struct WormDrawing {
    calc::WormShaft shaft;
    // The largest scale of the list at which the views fit the sheet's free field: its text and
    // its denominator k (the paper is drawn k times enlarged, the views at full size).
    std::string ScaleText;
    double SheetScale = 1;
    // The main view: the end face of the shaft's end on the axis.
    double OriginX = 0;
    double OriginY = 0;
    // The worm's designation: the wheel's with its last number one higher.
    std::string Designation;
    // What the user should know about the sheet; the refused answers once the text is sent.
    std::vector<std::string> Notes;
    std::vector<std::string> Refused;
};

// The sizes and the sheet's scale. Throws calc::CalcError when the shaft cannot be built from
// the sizes given (see ComputeWormShaft) or a size lies beyond the sheet's reach.
WormDrawing ComputeWormDrawing(const calc::DesignState& s, const calc::ShaftInputs& given = {});

using calc::WormDesignation;

// The material entry of the worm's steel with its standard: carbon steels GOST 1050-88, alloy
// steels GOST 4543-71.
std::string WormMaterialEntry(std::string_view steel);

// The technical requirements the worm's sheet carries: the thread's hardness by the treatment,
// its finish, the chamfers of the shaft's ends, unspecified radii and limits.
std::vector<std::string> WormRequirements(const calc::DesignState& s,
                                          const calc::WormShaft& shaft);

// The whole command text of the worm's sheet, each command's beginning marked; a title-block
// entry cut to fit its cell is named in `notes`.
CommandScript BuildWormScript(const calc::DesignState& s, const WormDrawing& w,
                              std::vector<std::string>* notes = nullptr);

// Computes the drawing (an error there: nothing contacted), then adds a document on the worm's
// sheet (`templatePath`: a user's template in place of the built-in one, or empty) and sends the
// whole text once.
WormDrawing DrawWorm(const calc::DesignState& s, const calc::ShaftInputs& given, DrawingApp& app,
                     const std::string& templatePath);

}  // namespace tarnelo::drawing
