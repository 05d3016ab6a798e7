// The start design through the chain.
#include "StartDesign.h"

#include "HeadlessForm.h"

namespace tarnelo::calc {

StepOutcome RunStartDesign(DesignState& s, UiPort& ui, ChainStep through) {
    ResetToDefaults(s, ui);
    // The handler reads the ratio back from Edit3, so it can only follow the reset that puts 25
    // there.
    Edit3Exit(s, ui);
    for (const ChainCommand& command : kChainCommands) {
        // Relies on the enumerators of ChainStep ascending in the order of the chain.
        if (command.step > through) return {};
        if (StepOutcome outcome = command.run(s, ui); !outcome.ok) return outcome;
    }
    if (through == ChainStep::TitleBlock) Button1Click(s, ui);
    return {};
}

DesignState VerifiedStartDesign() {
    DesignState s;
    HeadlessForm form;
    RunStartDesign(s, form, ChainStep::Verification);
    return s;
}

}  // namespace tarnelo::calc
