// The start design through the chain: what the tests and benchmarks start from.
#pragma once

#include "Wiring.h"

namespace tarnelo::calc {

// The values the form starts with, the gear-ratio field left once (its proposal and hints), then
// the commands of the chain pressed in turn up to and including `through` (TitleBlock: the
// title block stored too). Stops at the first command that fails and returns its outcome.
StepOutcome RunStartDesign(DesignState& s, UiPort& ui, ChainStep through = ChainStep::TitleBlock);

// The start design after the verification on a headless form, as the window holds it when the
// report or the note is asked for.
DesignState VerifiedStartDesign();

}  // namespace tarnelo::calc
