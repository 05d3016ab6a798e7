// Every named control of the main window with its kind.
//
// The one list of names the window, the headless form and the steps share. A name not in it is a
// mistake, and both forms refuse it.
#pragma once

#include <algorithm>
#include <array>
#include <string_view>

namespace tarnelo::calc {

enum class ControlKind {
    Edit,      // one-line entry field
    List,      // editable drop-down list
    Memo,      // several lines of text
    Radio,     // radio button
    Check,     // check box
    Label,     // text the steps write (a value, a verdict, a caption they show or hide)
    Link,      // the home-page link
    Button,    // push button: a command
    MenuItem,  // menu command
    Tabs,      // the page control of the five tabs
};

struct Control {
    std::string_view name;
    ControlKind kind;
};

namespace controls_detail {
using K = ControlKind;
}

inline constexpr auto kControls = [] {
    using controls_detail::K;
    return std::to_array<Control>({
        // Tab 1
        {"Edit1", K::Edit}, {"Edit2", K::Edit}, {"Edit3", K::Edit}, {"Edit4", K::Edit},
        {"Edit5", K::Edit}, {"Edit8", K::Edit}, {"Edit9", K::Edit}, {"Edit15", K::Edit},
        {"ComboBox3", K::List}, {"ComboBox4", K::List},
        {"Label1", K::Label}, {"Label2", K::Label}, {"Label3", K::Label}, {"Label4", K::Label},
        {"Label5", K::Label}, {"Label6", K::Label}, {"Label7", K::Label}, {"Label8", K::Label},
        {"Label9", K::Label}, {"Label64", K::Label}, {"Label65", K::Label},
        {"fcLabel33", K::Label}, {"fcLabel81", K::Label},
        {"Button4", K::Button},
        // Tab 2
        {"ComboBox1", K::List}, {"ComboBox2", K::List}, {"ComboBox5", K::List},
        {"ComboBox6", K::List}, {"ComboBox8", K::List}, {"ComboBox9", K::List},
        {"ComboBox11", K::List}, {"Edit6", K::Edit}, {"Edit10", K::Edit},
        {"RadioButton1", K::Radio}, {"RadioButton2", K::Radio},
        {"Label11", K::Label}, {"Label12", K::Label}, {"Label13", K::Label}, {"Label14", K::Label},
        {"Label15", K::Label}, {"Label16", K::Label}, {"Label17", K::Label}, {"Label18", K::Label},
        {"Label19", K::Label}, {"Label20", K::Label}, {"Label21", K::Label}, {"Label39", K::Label},
        {"Label40", K::Label}, {"Label41", K::Label}, {"Label42", K::Label}, {"Label43", K::Label},
        {"Label44", K::Label}, {"Label45", K::Label},
        {"fcLabel60", K::Label}, {"fcLabel61", K::Label}, {"fcLabel62", K::Label},
        {"fcLabel63", K::Label}, {"fcLabel65", K::Label}, {"fcLabel66", K::Label},
        {"Button6", K::Button},
        // Tab 3
        {"Label22", K::Label}, {"Label23", K::Label}, {"Label24", K::Label}, {"Label25", K::Label},
        {"Label26", K::Label}, {"Label27", K::Label}, {"Label29", K::Label}, {"Label30", K::Label},
        {"Label31", K::Label}, {"Label32", K::Label}, {"Label33", K::Label}, {"Label34", K::Label},
        {"Label35", K::Label}, {"Label36", K::Label}, {"Label37", K::Label}, {"Label38", K::Label},
        {"Label46", K::Label}, {"Label47", K::Label}, {"Label48", K::Label}, {"Label49", K::Label},
        {"Label50", K::Label}, {"Label52", K::Label},
        // Tab 4
        {"Edit7", K::Edit}, {"Edit12", K::Edit}, {"Edit13", K::Edit}, {"Edit33", K::Edit},
        {"Edit34", K::Edit}, {"CheckBox1", K::Check}, {"Label69", K::Label},
        {"Label10", K::Label}, {"Label53", K::Label}, {"Label54", K::Label}, {"Label55", K::Label},
        {"Label56", K::Label}, {"Label57", K::Label}, {"Label58", K::Label}, {"Label59", K::Label},
        {"Label60", K::Label}, {"Label62", K::Label}, {"Label63", K::Label},
        {"fcLabel138", K::Label}, {"fcLabel142", K::Label}, {"fcLabel147", K::Label},
        {"fcLabel149", K::Label}, {"fcLabel167", K::Label}, {"fcLabel173", K::Label},
        {"Button5", K::Button},
        // Tab 5
        {"Edit22", K::Edit}, {"Edit26", K::Edit}, {"Edit21", K::Edit}, {"Edit20", K::Edit},
        {"Edit19", K::Edit}, {"Edit28", K::Edit}, {"Edit14", K::Edit}, {"Edit18", K::Edit},
        {"Edit27", K::Edit}, {"Edit24", K::Edit}, {"Edit29", K::Edit}, {"Edit31", K::Edit},
        {"Edit32", K::Edit}, {"ComboBox7", K::List}, {"ComboBox10", K::List},
        {"Memo1", K::Memo}, {"Button1", K::Button}, {"Button2", K::Button}, {"Button3", K::Button},
        // The worm's shaft sizes (empty: computed) and "Накреслити черв'як"
        {"Edit40", K::Edit}, {"Edit41", K::Edit}, {"Edit42", K::Edit}, {"Edit43", K::Edit},
        {"Edit44", K::Edit}, {"Edit45", K::Edit}, {"Button7", K::Button},
        // The frame: tabs, link, menu
        {"PageControl1", K::Tabs}, {"Label28", K::Link},
        {"N3", K::MenuItem}, {"N4", K::MenuItem}, {"N5", K::MenuItem}, {"N6", K::MenuItem},
        {"N8", K::MenuItem}, {"N9", K::MenuItem}, {"N10", K::MenuItem},
        {"N11", K::MenuItem},  // the calculation note, on and off with "N4"
    });
}();

namespace controls_detail {
inline constexpr auto kByName = [] {
    auto sorted = kControls;
    std::sort(sorted.begin(), sorted.end(),
              [](const Control& a, const Control& b) { return a.name < b.name; });
    return sorted;
}();
static_assert(std::adjacent_find(kByName.begin(), kByName.end(),
                                 [](const Control& a, const Control& b) {
                                     return a.name == b.name;
                                 }) == kByName.end(),
              "a control is listed twice");
}  // namespace controls_detail

// The control of that name; nullptr for a name the form does not have.
constexpr const Control* FindControl(std::string_view name) {
    const auto& table = controls_detail::kByName;
    const auto it = std::lower_bound(table.begin(), table.end(), name,
                                     [](const Control& c, std::string_view n) { return c.name < n; });
    return it != table.end() && it->name == name ? &*it : nullptr;
}

constexpr bool IsControl(std::string_view name) { return FindControl(name) != nullptr; }

}  // namespace tarnelo::calc
