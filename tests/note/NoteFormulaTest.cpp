// The note's formulas against the quantities: every formula that computes a quantity of the
// table ends in that quantity as the window shows it, and the numbers it puts in give that value
// when the line is evaluated as written. A formula text that drifts from the calculation (another
// constant, a factor left out, a value of another step) fails here.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <iostream>
#include <map>
#include <numbers>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "calc/DesignFile.h"
#include "calc/HeadlessForm.h"
#include "calc/Quantities.h"
#include "cli/BatchRun.h"
#include "report/CalculationNote.h"

namespace tarnelo::cli {
namespace {

namespace fs = std::filesystem;

// The runs in the note's short notation again: "_{…}" and "^{…}" around the scripts.
std::string Marked(const report::Runs& runs) {
    std::string text;
    for (const report::Run& run : runs) {
        if (run.script == report::Script::Sub) {
            text += "_{" + run.text + "}";
        } else if (run.script == report::Script::Super) {
            text += "^{" + run.text + "}";
        } else {
            text += run.text;
        }
    }
    return text;
}

// A line with the numbers put in, evaluated as it is written: + − · / : ( ) [ ], powers as
// superscripts "^{…}", √ before a number or a bracket, π. Anything else (a word, a symbol, a
// function) leaves the line unevaluated.
class Evaluator {
public:
    explicit Evaluator(std::string_view text) : s_(text) {}

    std::optional<double> Value() {
        const std::optional<double> v = Sum();
        Blank();
        if (!v || at_ != s_.size()) return std::nullopt;
        return v;
    }

private:
    bool Take(std::string_view token) {
        Blank();
        if (s_.substr(at_, token.size()) != token) return false;
        at_ += token.size();
        return true;
    }
    void Blank() {
        for (;;) {
            if (at_ < s_.size() && s_[at_] == ' ') {
                ++at_;
            } else if (s_.substr(at_, 2) == "\u00A0") {
                at_ += 2;
            } else if (s_.substr(at_, 3) == "\u202F") {
                at_ += 3;
            } else {
                return;
            }
        }
    }
    std::optional<double> Sum() {
        std::optional<double> v = Product();
        while (v) {
            if (Take("+")) {
                const auto r = Product();
                if (!r) return std::nullopt;
                v = *v + *r;
            } else if (Take("\u2212") || Take("-")) {
                const auto r = Product();
                if (!r) return std::nullopt;
                v = *v - *r;
            } else {
                break;
            }
        }
        return v;
    }
    std::optional<double> Product() {
        std::optional<double> v = Signed();
        while (v) {
            if (Take("\u00B7") || Take("\u00D7") || Take("*")) {
                const auto r = Signed();
                if (!r) return std::nullopt;
                v = *v * *r;
            } else if (Take("/") || Take(":")) {
                const auto r = Signed();
                if (!r) return std::nullopt;
                v = *v / *r;
            } else {
                break;
            }
        }
        return v;
    }
    std::optional<double> Signed() {
        if (Take("\u2212") || Take("-")) {
            const auto v = Signed();
            if (!v) return std::nullopt;
            return -*v;
        }
        return Power();
    }
    std::optional<double> Power() {
        std::optional<double> v = Primary();
        while (v && Take("^{")) {
            const auto e = Sum();
            if (!e || !Take("}")) return std::nullopt;
            v = std::pow(*v, *e);
        }
        return v;
    }
    std::optional<double> Primary() {
        if (Take("(")) return Closed(")");
        if (Take("[")) return Closed("]");
        if (Take("\u221A")) {
            const auto v = Power();
            if (!v) return std::nullopt;
            return std::sqrt(*v);
        }
        if (Take("\u03C0")) return std::numbers::pi;
        return Number();
    }
    std::optional<double> Closed(std::string_view close) {
        const auto v = Sum();
        if (!v || !Take(close)) return std::nullopt;
        return v;
    }
    std::optional<double> Number() {
        Blank();
        std::string digits;
        while (at_ < s_.size() && ((s_[at_] >= '0' && s_[at_] <= '9') || s_[at_] == ',')) {
            digits += s_[at_] == ',' ? '.' : s_[at_];
            ++at_;
        }
        if (digits.empty() || digits.back() == '.') return std::nullopt;
        return std::stod(digits);
    }

    std::string_view s_;
    std::size_t at_ = 0;
};

std::vector<std::string> Split(const std::string& text, std::string_view separator) {
    std::vector<std::string> parts;
    std::size_t from = 0;
    for (std::size_t at = text.find(separator); at != std::string::npos; at = text.find(separator, from)) {
        parts.push_back(text.substr(from, at - from));
        from = at + separator.size();
    }
    parts.push_back(text.substr(from));
    return parts;
}

std::string Trimmed(std::string text) {
    for (std::string_view blank : {" ", "\u00A0"}) {
        while (text.starts_with(blank)) text.erase(0, blank.size());
        while (text.ends_with(blank)) text.erase(text.size() - blank.size());
    }
    return text;
}

// The number a text begins with ("683,333 Н·м." -> "683,333"; "−0,5" kept with its sign);
// empty when it begins otherwise.
std::string LeadingNumber(const std::string& text) {
    std::size_t end = text.starts_with("\u2212") ? 3 : 0;
    const std::size_t digits = end;
    while (end < text.size() && ((text[end] >= '0' && text[end] <= '9') ||
                                 (text[end] == ',' && end + 1 < text.size() && text[end + 1] >= '0' &&
                                  text[end + 1] <= '9')))
        ++end;
    return end == digits ? std::string() : text.substr(0, end);
}

// The value of a number text of the program, and half a unit of its last digit.
double NumberOf(std::string text) {
    if (text.starts_with("\u2212")) text.replace(0, 3, "-");
    for (char& c : text)
        if (c == ',') c = '.';
    return std::stod(text);
}
double HalfLastDigit(const std::string& text) {
    const std::size_t comma = text.find(',');
    const int decimals = comma == std::string::npos ? 0 : static_cast<int>(text.size() - comma - 1);
    return 0.5 * std::pow(10.0, -decimals);
}

struct Counts {
    int formulas = 0;    // formula lines ending in a number
    int evaluated = 0;   // of those, the numbers put in evaluated
    int quantities = 0;  // quantities of the table the note computes
};

Counts CheckNoteOf(const std::string& example) {
    SCOPED_TRACE(example);
    const DesignFile design = ReadDesignFile(fs::path(TARNELO_EXAMPLES) / (example + ".json"));
    calc::DesignState state;
    calc::HeadlessForm form;
    EXPECT_FALSE(Replay(design, state, form));
    const report::CalculationNote note = report::BuildCalculationNote(state, {});
    Counts counts;
    std::string text;  // every block but the tables, in the short notation
    std::map<const calc::Quantity*, std::vector<std::string>> results;  // a quantity's formulas' results
    for (const report::NoteSection& section : note.sections) {
        for (const report::NoteBlock& block : section.blocks) {
            const std::string line = Marked(block.runs);
            text += line + "\n";
            if (block.kind != report::BlockKind::Formula) continue;
            const std::vector<std::string> parts = Split(line, "=");
            const std::string result = LeadingNumber(Trimmed(parts.back()));
            if (parts.size() < 2 || result.empty()) continue;
            SCOPED_TRACE(line);
            ++counts.formulas;
            for (const calc::Quantity& q : calc::kQuantities)
                if (q.number && q.symbol == Trimmed(parts.front())) results[&q].push_back(result);
            if (parts.size() < 3) continue;
            const std::optional<double> value = Evaluator(parts[parts.size() - 2]).Value();
            if (!value) continue;
            ++counts.evaluated;
            // The numbers put in are rounded as shown, each to its digits: the line gives its
            // result to 0,5 % and half a unit of the result's last digit.
            const double stated = NumberOf(result);
            EXPECT_NEAR(*value, stated, 0.005 * std::abs(stated) + HalfLastDigit(result))
                << "the numbers put in give " << *value;
        }
    }
    // A quantity the note computes comes to the value the window shows: the result of one of its
    // formulas (a quantity computed again at a later step has a formula for each), or the value
    // taken after it ("приймаємо модуль m = 5 мм").
    for (const auto& [quantity, values] : results) {
        ++counts.quantities;
        const std::string shown = report::ShownText(state, quantity->number);
        const std::string taken = std::string(quantity->symbol) + " = " + shown;
        bool found = std::find(values.begin(), values.end(), shown) != values.end();
        for (std::size_t at = text.find(taken); !found && at != std::string::npos;
             at = text.find(taken, at + 1))
            found = LeadingNumber(text.substr(at + taken.size() - shown.size(), 40)) == shown;
        EXPECT_TRUE(found) << quantity->symbol << ": the window shows " << shown
                           << ", the note's formulas give " << ::testing::PrintToString(values);
    }
    return counts;
}

TEST(NoteFormulas, EachQuantitysFormulaEndsInItsShownValueAndItsNumbersGiveIt) {
    Counts all;
    for (const char* example : {"start-design", "cast-iron-slow", "cast-iron", "four-threads",
                                "four-threads-finned", "tin-bronze-finned", "tin-free-bronze"}) {
        const Counts counts = CheckNoteOf(example);
        // A parse that finds nothing would pass silently.
        EXPECT_GE(counts.evaluated, 30) << example;
        EXPECT_GE(counts.quantities, 30) << example;
        all.formulas += counts.formulas;
        all.evaluated += counts.evaluated;
        all.quantities += counts.quantities;
    }
    std::cout << all.formulas << " formulas, " << all.evaluated << " of them evaluated, "
              << all.quantities << " quantities\n";
}

}  // namespace
}  // namespace tarnelo::cli
