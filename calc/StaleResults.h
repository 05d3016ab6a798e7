// Results never outlive their inputs. A step's results hold for the inputs it ran on: an input
// changed afterwards, or a step run again with another outcome, clears the results of every step
// that depends on it, with their verdicts, and switches off the commands that would use them
// until the steps run again. The documents are made only from a run in which each step ran on
// what the one before it gave.
#pragma once

#include <optional>
#include <string>

#include "Steps.h"
#include "Wiring.h"

namespace tarnelo::calc {

// Clears the results of `from` and of every later step: their labels show "---", the verdicts
// and the design checks go, the commands that read them go off, and the state forgets that
// those steps ran.
void ClearResultsFrom(ChainStep from, DesignState& s, UiPort& ui);

// Runs an input's handler; a change of the state clears what depended on the input.
StepOutcome RunInput(const FieldWiring& field, DesignState& s, UiPort& ui);

// Runs a step of the chain. When it stops, or when it ends with other results than before, the
// later steps' results are cleared.
StepOutcome RunChainStep(const ChainCommand& command, DesignState& s, UiPort& ui);

// The step to run next: the first of the chain whose results are missing; none once the
// verification has run.
std::optional<ChainStep> NextStep(const DesignState& s);
// The tab of a step.
int TabOf(ChainStep step);

// Every step that can run, in order, from the load step to the title block; it stops at the
// first that fails (its outcome). A module the user picked after the sizing is picked again
// after it, as the design file's replay does.
StepOutcome RecalculateAll(DesignState& s, UiPort& ui, const std::optional<std::string>& modulePick);

// The documents (report, note, drawing) may be made: the verification ran on the results of
// this run, and no input has changed since.
inline bool ConsistentRun(const DesignState& s) { return s.Loaded && s.Sized && s.Verified; }

}  // namespace tarnelo::calc
