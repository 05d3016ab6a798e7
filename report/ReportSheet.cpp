// Builds the report sheet from the design state: texts of the row table, values rounded to
// three decimals and formatted as the program shows numbers; and the sheet of the design checks.
#include "report/ReportSheet.h"

#include <algorithm>
#include <cmath>

#include "calc/DesignChecks.h"
#include "calc/DesignTables.h"
#include "calc/HeatBalance.h"
#include "calc/NumberForms.h"
#include "report/ReportRows.h"

namespace tarnelo::report {
namespace {

// A spreadsheet cell holds at most this many characters.
constexpr std::size_t kMaxCellChars = 32767;

// Length of the UTF-8 sequence starting at s[i], or 0 when it is not a valid one.
std::size_t Utf8SequenceLength(std::string_view s, std::size_t i) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    if (b0 < 0x80) return 1;
    std::size_t len = 0;
    unsigned cp = 0;
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        len = 2, cp = b0 & 0x1F;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        len = 3, cp = b0 & 0x0F;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        len = 4, cp = b0 & 0x07;
    } else {
        return 0;
    }
    if (i + len > s.size()) return 0;
    for (std::size_t k = 1; k < len; ++k) {
        const auto b = static_cast<unsigned char>(s[i + k]);
        if ((b & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (b & 0x3F);
    }
    // Overlong forms, surrogates and values beyond U+10FFFF are not characters.
    if ((len == 3 && cp < 0x800) || (len == 4 && (cp < 0x10000 || cp > 0x10FFFF)) ||
        (cp >= 0xD800 && cp <= 0xDFFF)) {
        return 0;
    }
    return len;
}

// A text as a cell can hold it: valid UTF-8 (a broken byte becomes U+FFFD), characters that XML
// cannot carry dropped, at most kMaxCellChars characters. Well-formed texts pass unchanged.
std::string CellText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t chars = 0;
    for (std::size_t i = 0; i < text.size() && chars < kMaxCellChars;) {
        std::size_t len = Utf8SequenceLength(text, i);
        if (len == 0) {
            out += "\xEF\xBF\xBD";
            ++i;
        } else {
            const auto b0 = static_cast<unsigned char>(text[i]);
            const bool xmlChar = b0 >= 0x20 || b0 == '\t' || b0 == '\n' || b0 == '\r';
            if (xmlChar) out.append(text.substr(i, len));
            i += len;
            if (!xmlChar) continue;
        }
        ++chars;
    }
    return out;
}

CellValue NumberValue(double value) {
    if (!std::isfinite(value)) return calc::NumberText(value);
    double rounded = calc::RoundDecimals(value, 3);
    if (rounded == 0) rounded = 0;  // no negative zero in the sheet
    return rounded;
}

// The width of the report's value column, in characters of the default font.
constexpr double kValueColumnWidth = 15;

CellFormat TableFormat(HAlign align) {
    CellFormat f;
    f.align = align;
    f.border = true;
    return f;
}

SheetRow MergedRow(std::string_view text, CellFormat format, double height) {
    SheetRow r;
    r.merged = true;
    r.height = height;
    for (Cell& c : r.cells) c.format = format;
    r.cells[0].value = std::string(text);
    return r;
}

CellValue ValueOf(const ValueSource& source, const calc::DesignState& state) {
    switch (source.kind) {
        case ValueKind::None:
            return {};
        case ValueKind::Literal:
            return std::string(source.literal);
        case ValueKind::Number:
            return NumberValue(state.*source.number);
        case ValueKind::Integer:
            // A grey cast iron has no yield strength: a dash, not 0.
            if (source.integer == &calc::DesignState::SigmaT &&
                calc::MaterialOf(state) == calc::RimMaterial::GreyCastIron) {
                return std::string(calc::kNoYieldStrength);
            }
            return NumberValue(state.*source.integer);
        case ValueKind::Text:
            return CellText(state.*source.text);
    }
    return {};
}

SheetRow TableRow(const ReportRow& row, const calc::DesignState& state) {
    SheetRow r;
    const bool heading = row.kind == RowKind::Heading;
    r.cells[0].format = TableFormat(heading ? HAlign::Center : HAlign::General);
    r.cells[1].format = TableFormat(HAlign::Center);
    r.cells[2].format = TableFormat(HAlign::Center);
    r.cells[3].format = TableFormat(heading ? HAlign::Center : HAlign::Left);
    if (heading) {
        for (Cell& c : r.cells) c.format.bold = true, c.format.fontSize = 12;
        r.height = 15.75;
    }
    if (!row.name.empty()) r.cells[0].value = std::string(row.name);
    if (!row.symbol.empty()) r.cells[1].value = calc::PlainSymbol(row.symbol);
    if (!row.unit.empty()) r.cells[2].value = std::string(row.unit);
    // The worm's hardness is in HB or HRC by its treatment.
    if (row.value.integer == &calc::DesignState::WormHardness) r.cells[2].value = state.WormHardnessUnit;
    r.cells[3].value = ValueOf(row.value, state);
    if (const double* number = std::get_if<double>(&r.cells[3].value)) {
        r.cells[3].format.numberFormat = NumberFormatFor(*number);
    }
    // A text longer than its column (a material, a treatment) wraps, and its row grows to as
    // many lines as it needs at about 1.1 characters per unit of the column's width.
    if (const auto* text = std::get_if<std::string>(&r.cells[3].value); text && !heading) {
        std::size_t characters = 0;
        for (unsigned char c : *text) characters += (c & 0xC0) != 0x80 ? 1 : 0;
        const auto perLine = static_cast<std::size_t>(kValueColumnWidth * 1.1);
        if (characters > perLine) {
            r.cells[3].format.wrap = true;
            r.height = 15 * static_cast<double>((characters + perLine - 1) / perLine);
        }
    }
    return r;
}

// A check's figure as a number the spreadsheet can compute with, shown with the words around it
// ("b2 = " 56,8 " мм") through its number format; a text that does not show the figure stays
// a text.
Cell NumberWithWords(const std::string& text, double value) {
    Cell cell;
    cell.format = TableFormat(HAlign::Center);
    const CellValue number = NumberValue(value);
    const double* shown = std::get_if<double>(&number);
    const std::string figure = shown ? calc::NumberText(*shown) : std::string();
    const std::size_t at = figure.empty() ? std::string::npos : text.rfind(figure);
    if (at == std::string::npos) {
        cell.value = text;
        return cell;
    }
    auto quoted = [](std::string_view words) {
        std::string out;
        for (char c : words)
            if (c != '"') out += c;
        return out.empty() ? out : "\"" + out + "\"";
    };
    cell.value = *shown;
    const std::string words = text.substr(0, at), after = quoted(text.substr(at + figure.size()));
    const std::string digits = DigitsFormatFor(*shown);
    // A negative figure carries its own minus in a second part: a one-part format would put the
    // spreadsheet's hyphen before the words ("-x = 0,438").
    cell.format.numberFormat = quoted(words) + digits + after;
    if (*shown < 0) cell.format.numberFormat += ";" + quoted(words + std::string(calc::kMinusSign)) + digits + after;
    return cell;
}

}  // namespace

std::string NumberFormatFor(double value) {
    const std::string digits = DigitsFormatFor(value);
    // The spreadsheet would show a hyphen-minus: the negative part writes the texts' minus sign.
    return value < 0 ? digits + ";\"" + std::string(calc::kMinusSign) + "\"" + digits : digits;
}

std::string DigitsFormatFor(double value) {
    const std::string text = calc::NumberText(value);
    const std::size_t e = text.find('E');
    const std::size_t comma = text.find(',');
    if (e != std::string::npos) {
        // "1,5E-5": one decimal of the mantissa; the exponent's sign only when negative.
        std::string format = "0";
        if (comma != std::string::npos) format += "." + std::string(e - comma - 1, '0');
        return format + "E-0";
    }
    if (comma == std::string::npos) return "0";
    return "0." + std::string(text.size() - comma - 1, '0');
}

ReportSheet BuildReportSheet(const calc::DesignState& state) {
    ReportSheet sheet;
    sheet.name = "Аркуш1";
    sheet.columnWidths = {60, 13, 10, kValueColumnWidth};  // the heading "Позначення" whole in bold
    sheet.rows.reserve(kReportRows.size());
    for (const ReportRow& row : kReportRows) {
        switch (row.kind) {
            case RowKind::Title: {
                CellFormat f;
                f.bold = true;
                f.fontName = "Courier New";
                f.fontSize = 18;
                f.align = HAlign::Center;
                sheet.rows.push_back(MergedRow(row.name, f, 23.25));
                break;
            }
            case RowKind::Section: {
                CellFormat f;
                f.bold = true;
                f.fontSize = 14;
                f.align = HAlign::Center;
                sheet.rows.push_back(MergedRow(row.name, f, 18.75));
                break;
            }
            case RowKind::Heading:
            case RowKind::Data:
                sheet.rows.push_back(TableRow(row, state));
                break;
        }
    }
    // Printed on A4 upright, scaled to the page's width, the table's heading on every page.
    sheet.marginInches = 0.44;
    sheet.paperSize = 9;  // A4
    sheet.fitToPageWidth = true;
    sheet.repeatRow = 2;  // row 3, "Найменування параметра …"
    sheet.printAreaRows = kReportRowCount;
    sheet.showGridlines = false;
    sheet.pageBreakPreview = true;
    sheet.zoom = 120;
    sheet.followingSheets.push_back(BuildChecksSheet(state));
    return sheet;
}

ReportSheet BuildChecksSheet(const calc::DesignState& state) {
    constexpr std::uint32_t kHoldsColour = 0x008000;  // green
    constexpr std::uint32_t kFailsColour = 0xC00000;  // red
    ReportSheet sheet;
    sheet.name = "Перевірки";
    sheet.columnWidths = {30, 16, 24, 64};

    CellFormat title;
    title.bold = true;
    title.fontSize = 14;
    title.align = HAlign::Center;
    sheet.rows.push_back(MergedRow("Перевірки проєкту", title, 18.75));

    SheetRow headings;
    const std::array<std::string_view, 4> captions{"Перевірка", "Значення", "Межа", "Висновок"};
    for (std::size_t col = 0; col < captions.size(); ++col) {
        Cell& cell = headings.cells[col];
        cell.value = std::string(captions[col]);
        cell.format = TableFormat(HAlign::Center);
        cell.format.bold = true;
        cell.format.fontSize = 12;
    }
    headings.height = 15.75;
    sheet.rows.push_back(headings);

    // A spreadsheet does not grow a row to its wrapped text: as many lines as the text needs at
    // about 1.1 characters per unit of the column's width, each line break starting a line.
    const auto perLine = static_cast<std::size_t>(sheet.columnWidths[3] * 1.1);
    auto addRow = [&](std::string name, Cell value, Cell limit, const std::string& text, bool ok) {
        SheetRow r;
        r.cells[0].value = std::move(name);
        r.cells[0].format = TableFormat(HAlign::General);
        r.cells[1] = std::move(value);
        r.cells[2] = std::move(limit);
        const std::string conclusion = CellText(text);
        std::size_t lines = 0;
        std::size_t characters = 0;
        for (std::size_t i = 0; i <= conclusion.size(); ++i) {
            if (i == conclusion.size() || conclusion[i] == '\n') {
                lines += std::max<std::size_t>(1, (characters + perLine - 1) / perLine);
                characters = 0;
            } else if ((static_cast<unsigned char>(conclusion[i]) & 0xC0) != 0x80) {
                ++characters;
            }
        }
        r.height = 15 * static_cast<double>(lines);
        r.cells[3].value = conclusion;
        r.cells[3].format = TableFormat(HAlign::Left);
        r.cells[3].format.wrap = true;
        for (Cell& cell : r.cells) cell.format.alignTop = true;
        r.cells[3].format.fontColour = ok ? kHoldsColour : kFailsColour;
        sheet.rows.push_back(r);
    };
    for (const calc::DesignCheck& check : state.Checks) {
        addRow(std::string(calc::CheckName(check.kind)), NumberWithWords(calc::CheckValueText(check), check.value),
               NumberWithWords(calc::CheckLimitText(check), check.limit),
               std::string(calc::CheckVerdict(check)) + " — " + calc::CheckText(check), check.ok);
    }
    // The heat balance after a verification: its cooling, and what would make it pass.
    if (state.Heat.computed) {
        const bool holds = !(state.OilTemp > calc::kOilTempLimit);
        std::string text = std::string(holds ? "виконується" : "не виконується") +
                           " — A = " + calc::NumberText(state.HousingArea) + " м², Kt = " +
                           calc::NumberText(state.HeatTransferCoef) + " Вт/(м²·°C), ψ = " +
                           calc::NumberText(state.BaseHeatShare) + ", kр = " +
                           calc::NumberText(state.FinAreaFactor) + ", вентилятор: " +
                           (state.Fan ? "так, Ktв = " + calc::NumberText(state.FanHeatTransferCoef) +
                                            " Вт/(м²·°C)"
                                      : std::string("ні")) +
                           ".";
        if (const std::string remedy = calc::HeatRemedyText(state); !remedy.empty()) {
            text += "\n" + remedy;
        }
        addRow("Тепловий баланс", NumberWithWords("tм = " + calc::NumberText(state.OilTemp) + " °C", state.OilTemp),
               NumberWithWords("tм ≤ " + calc::NumberText(calc::kOilTempLimit) + " °C", calc::kOilTempLimit), text,
               holds);
    }

    sheet.marginInches = 0.44;
    sheet.landscape = true;
    sheet.paperSize = 9;  // A4
    sheet.printAreaRows = static_cast<int>(sheet.rows.size());
    sheet.fitToPageWidth = true;
    sheet.showGridlines = false;
    return sheet;
}

}  // namespace tarnelo::report
