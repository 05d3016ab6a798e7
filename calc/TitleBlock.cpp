// The title block of tab 5 (Button1Click): the fifteen entries stored for the drawing.
#include "FormDefaults.h"
#include "StepSupport.h"

namespace tarnelo::calc {

void StoreTitleBlock(DesignState& s, UiPort& ui) {
    for (const auto& entry : kStampEntries) s.*entry.member = ui.text(entry.control);
}

void Button1Click(DesignState& s, UiPort& ui) {
    StoreTitleBlock(s, ui);
    ui.setEnabled("Button2", true);
    ui.setEnabled("Button7", true);
    ui.setEnabled("N9", true);
}

}  // namespace tarnelo::calc
