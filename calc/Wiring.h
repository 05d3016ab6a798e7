// Where the form meets the handlers: the field wiring and the chain of commands.
//
// For each entry field, list and radio button the handler it runs, when it runs it, and the batch
// design file's key that sets it; the commands of the chain. The window connects its controls
// from these rows; the batch command replays a design through them in their order.
#pragma once

#include <array>
#include <string_view>
#include <type_traits>

#include "FormDefaults.h"
#include "Steps.h"

namespace tarnelo::calc {

using StepHandler = StepOutcome (*)(DesignState&, UiPort&);

// A handler as a step: those that cannot fail always succeed.
template <auto Handler>
StepOutcome AsStep(DesignState& s, UiPort& ui) {
    if constexpr (std::is_void_v<decltype(Handler(s, ui))>) {
        Handler(s, ui);
        return {};
    } else {
        return Handler(s, ui);
    }
}

// The calculation commands in the order of the chain: each switches on the next.
enum class ChainStep { Load, Sizing, Verification, TitleBlock };

struct ChainCommand {
    ChainStep step;
    std::string_view control;  // the button
    StepHandler run;
    std::string_view name;  // the batch run's name of the step where it stops
};
inline constexpr std::array<ChainCommand, 3> kChainCommands{{
    {ChainStep::Load, "Button4", Button4Click, "load"},
    {ChainStep::Sizing, "Button6", Button6Click, "sizing"},
    {ChainStep::Verification, "Button5", Button5Click, "verification"},
}};

// When a handler runs: when the user leaves the field (a number is read whole, never while it
// is being typed); or when the user picks or types in a list or selects a radio button (the
// program's own writes run nothing).
enum class Trigger { Left, UserPick };

// What the design file gives for a control: a number, typed in the number text form; a text,
// typed as it is; or a choice, whose value selects one radio button of a group.
// A flag is a check box, true or false in the file.
enum class DesignKey { None, Number, Text, Choice, Flag };

// What the batch replay does when the design file does not give the key.
enum class WhenAbsent {
    RunHandler,  // the handler reads what the form holds
    TypeStart,   // types the form's start text first: a step before emptied or rebuilt the box
    Skip,        // nothing
};

struct FieldWiring {
    std::string_view control;
    Trigger trigger;
    StepHandler handler;
    ChainStep feeds;  // the command that reads it: the replay sets it just before that command
    std::string_view key = {};
    DesignKey keyKind = DesignKey::None;
    WhenAbsent absent = WhenAbsent::RunHandler;
    std::string_view text = {};  // TypeStart: the text typed; Choice: the value that selects it
    std::string_view stop = {};  // the batch run's name of the step where a failing handler stops
};

inline constexpr auto kFieldWiring = [] {
    using T = Trigger;
    using C = ChainStep;
    using K = DesignKey;
    using A = WhenAbsent;
    return std::to_array<FieldWiring>({
        // Tab 1
        {"Edit1", T::Left, AsStep<Edit1Exit>, C::Load, "P1", K::Number},
        {"Edit2", T::Left, AsStep<Edit2Exit>, C::Load, "W1", K::Number},
        {"Edit3", T::Left, AsStep<Edit3Exit>, C::Load, "U", K::Number},
        {"Edit4", T::Left, AsStep<Edit4Change>, C::Load, "Lh", K::Number},
        {"Edit5", T::Left, AsStep<Edit5Exit>, C::Load, "OverloadPercent", K::Number},
        {"Edit8", T::Left, AsStep<Edit8Change>, C::Load, "Q", K::Number},
        {"Edit9", T::Left, AsStep<Edit9Exit>, C::Load, "EfficiencyInput", K::Number},
        // The proposal of the gear ratio stands unless the design gives its own.
        {"Edit15", T::Left, AsStep<Edit15Exit>, C::Load, "Z2", K::Number, A::Skip},
        {"ComboBox4", T::UserPick, AsStep<ComboBox4Change>, C::Load, "LoadMode", K::Text},
        {"ComboBox3", T::UserPick, AsStep<ComboBox3Change>, C::Load, "DriveKind", K::Text},
        // Tab 2. The steel change empties the treatment box and the grade change rebuilds the
        // casting list: a person picks both again.
        {"ComboBox1", T::UserPick, AsStep<ComboBox1Change>, C::Sizing, "WormMaterial", K::Text},
        {"ComboBox2", T::UserPick, AsStep<ComboBox2Change>, C::Sizing, "HeatTreatment", K::Text,
         A::TypeStart, kStartTreatment},
        // The load step leaves a grade of its band in the box: that stands unless the design
        // gives its own.
        {"ComboBox5", T::UserPick, AsStep<ComboBox5Change>, C::Sizing, "WheelMaterial", K::Text,
         A::Skip},
        {"ComboBox6", T::UserPick, AsStep<ComboBox6Change>, C::Sizing, "CastingMethod", K::Text,
         A::TypeStart, kStartCasting},
        {"Edit6", T::Left, AsStep<Edit6Exit>, C::Sizing, "Cv", K::Number},
        {"Edit10", T::Left, AsStep<Edit10Exit>, C::Sizing, "ModuleCoef", K::Number},
        {"ComboBox8", T::UserPick, ComboBox8Change, C::Sizing, "BronzeKind", K::Text,
         A::RunHandler, {}, "bronze"},
        {"RadioButton1", T::UserPick, AsStep<RadioButton1Click>, C::Sizing, "BendingBasis",
         K::Choice, A::Skip, kBendingOfBronze},
        {"RadioButton2", T::UserPick, AsStep<RadioButton2Click>, C::Sizing, "BendingBasis",
         K::Choice, A::Skip, kBendingOfTeeth},
        {"ComboBox11", T::UserPick, AsStep<ComboBox11Change>, C::Sizing, "AwPick", K::Text, A::Skip},
        // The module list is the sizing's result: a pick in it comes after the sizing and
        // recomputes the geometry.
        {"ComboBox9", T::UserPick, ComboBox9Change, C::Verification, "ModulePick", K::Text,
         A::Skip, {}, "module"},
        // Tab 4
        {"Edit7", T::Left, AsStep<Edit7Exit>, C::Verification, "KLoad", K::Number},
        {"Edit12", T::Left, AsStep<Edit12Exit>, C::Verification, "HeatTransferCoef", K::Number},
        {"Edit13", T::Left, AsStep<Edit13Change>, C::Verification, "AmbientTemp", K::Number},
        {"Edit33", T::Left, AsStep<Edit33Exit>, C::Verification, "BaseHeatShare", K::Number},
        {"Edit34", T::Left, AsStep<Edit34Exit>, C::Verification, "FinAreaFactor", K::Number},
        {"CheckBox1", T::UserPick, AsStep<CheckBox1Click>, C::Verification, "Fan", K::Flag},
    });
}();

}  // namespace tarnelo::calc
