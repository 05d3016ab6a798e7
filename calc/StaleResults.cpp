// Clearing the results that an input or a step run has made out of date.
#include "StaleResults.h"

#include <initializer_list>

#include "StepSupport.h"

namespace tarnelo::calc {
namespace {

using S = DesignState;

// The results each step writes, by their fields (their labels come from ResultLabels.h).
constexpr double S::*kLoadResults[] = {&S::P2, &S::W2, &S::T1, &S::T2, &S::T2max,
                                       &S::VsEstimate, &S::NFE2, &S::NHE2};
// One run of the sizing writes all of these, from the allowable stresses to the forces, so they go
// together. Z2 is among them because the sizing stores Z1 · U into it.
constexpr double S::*kSizingResults[] = {
    &S::SigmaH0, &S::SigmaF0, &S::SigmaHmaxAllow, &S::SigmaFmaxAllow, &S::KHL, &S::SigmaHAllow,
    &S::KFL, &S::SigmaFAllow, &S::UActual, &S::Z2, &S::MCalc, &S::QMin, &S::AwMin, &S::X,
    &S::QAccepted, &S::Hf, &S::H, &S::S, &S::TanGamma, &S::Gamma, &S::Vs, &S::D1, &S::D2,
    &S::Da1, &S::Da2, &S::Df1, &S::Df2, &S::Aw, &S::B1, &S::Ha, &S::B2, &S::Zv2, &S::Efficiency,
    &S::Ft2, &S::Ft1, &S::Fr, &S::V2};

// Only the labels are overwritten; the numbers stay in the state. Whether a result holds is
// therefore told by Loaded, Sized and Verified, never by its value.
template <std::size_t N>
void Dash(UiPort& ui, double S::* const (&fields)[N]) {
    for (double S::*field : fields) ui.setText(ResultLabelOf(field).control, "---");
}

void Off(UiPort& ui, std::initializer_list<const char*> commands) {
    for (const char* command : commands) ui.setEnabled(command, false);
}

}  // namespace

namespace {

// Clears from `from` on; the labels of `from` itself only when `dashFrom`.
void Clear(ChainStep from, DesignState& s, UiPort& ui, bool dashFrom) {
    // After a failed sizing, for example, the sizing labels stay as they are while those of the
    // verification turn to "---".
    const auto dash = [&](ChainStep step) { return dashFrom || step != from; };
    // The cases stand in chain order and fall through, so entering at Sizing also clears
    // Verification and TitleBlock but leaves Loaded alone. A new step has to be put at its place
    // in this order.
    switch (from) {
        case ChainStep::Load:
            s.Loaded = false;
            if (dash(ChainStep::Load)) Dash(ui, kLoadResults);
            Off(ui, {"Button6"});
            [[fallthrough]];
        case ChainStep::Sizing:
            s.Sized = false;  // a module picked now is only stored
            if (dash(ChainStep::Sizing)) Dash(ui, kSizingResults);
            // The list is sent to the form only when it had entries, so clearing again does not
            // redraw an empty one.
            if (!s.Checks.empty()) {
                s.Checks.clear();
                ui.showChecks(s.Checks);
            }
            Off(ui, {"Button5"});
            [[fallthrough]];
        case ChainStep::Verification:
            s.Verified = false;
            if (dash(ChainStep::Verification)) {
                for (auto label : kVerificationLabels) ui.setText(label, "---");
                for (const VerdictLabel& verdict : kVerdictLabels) {
                    ui.setText(verdict.control, "---");
                    ui.setVisible(verdict.control, false);
                }
                // What would make the heat balance pass belongs to the balance that went.
                s.Heat = {};
                ui.setText(kHeatRemedyLabel, "");
                ui.setVisible(kHeatRemedyLabel, false);
            }
            Off(ui, {"Button1", "N8", "N4"});
            [[fallthrough]];
        case ChainStep::TitleBlock:
            Off(ui, {"Button2", "Button7", "N9"});
            break;
    }
}

// The title block ends the chain, so it is its own successor and Clear then only switches off its
// commands.
ChainStep After(ChainStep step) {
    switch (step) {
        case ChainStep::Load: return ChainStep::Sizing;
        case ChainStep::Sizing: return ChainStep::Verification;
        default: return ChainStep::TitleBlock;
    }
}

}  // namespace

void ClearResultsFrom(ChainStep from, DesignState& s, UiPort& ui) {
    Clear(from, s, ui, true);
}

StepOutcome RunInput(const FieldWiring& field, DesignState& s, UiPort& ui) {
    const DesignState before = s;
    StepOutcome outcome = field.handler(s, ui);
    // Compared whatever the outcome, since a handler that fails may still have changed the state.
    // Leaving a field with the same value clears nothing.
    if (s != before) ClearResultsFrom(field.feeds, s, ui);
    return outcome;
}

StepOutcome RunChainStep(const ChainCommand& command, DesignState& s, UiPort& ui) {
    const DesignState before = s;
    StepOutcome outcome = command.run(s, ui);
    if (!outcome.ok) {
        // Stopped half-way: what it wrote before the failing formula stays shown, but neither
        // its results nor anything after them holds.
        Clear(command.step, s, ui, false);
    } else if (s != before) {
        // The step's own results are fresh, so clearing starts one step later: a changed sizing
        // clears from the verification on.
        ClearResultsFrom(After(command.step), s, ui);
    }
    return outcome;
}

// The tests follow the chain, so a missing load step is named first even when later flags are set.
std::optional<ChainStep> NextStep(const DesignState& s) {
    if (!s.Loaded) return ChainStep::Load;
    if (!s.Sized) return ChainStep::Sizing;
    if (!s.Verified) return ChainStep::Verification;
    return std::nullopt;
}

// Tabs count from 0; index 2 is skipped because the geometry tab is filled by the sizing.
int TabOf(ChainStep step) {
    switch (step) {
        case ChainStep::Load: return 0;
        case ChainStep::Sizing: return 1;
        case ChainStep::Verification: return 3;
        case ChainStep::TitleBlock: return 4;
    }
    return 0;
}

StepOutcome RecalculateAll(DesignState& s, UiPort& ui, const std::optional<std::string>& modulePick) {
    for (const ChainCommand& command : kChainCommands) {
        // The sizing picks a module of its own, so the user's pick has to go in after it and
        // before the verification reads M.
        if (command.step == ChainStep::Verification && modulePick && !modulePick->empty()) {
            ui.setText("ComboBox9", *modulePick);
            for (const FieldWiring& field : kFieldWiring) {
                if (field.control != "ComboBox9") continue;
                if (StepOutcome picked = RunInput(field, s, ui); !picked.ok) return picked;
            }
        }
        if (StepOutcome outcome = RunChainStep(command, s, ui); !outcome.ok) return outcome;
    }
    Button1Click(s, ui);
    return {};
}

}  // namespace tarnelo::calc
