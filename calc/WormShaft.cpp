// The preliminary worm shaft: the end from the torque, the journals and collars stepped from it
// (Дунаев П. Ф., Леликов О. П., the design of shafts: d >= cbrt(T / (0.2 [tau])), dp >= d + 2t,
// dbp >= dp + 3r), the key of the end by GOST 23360.
#include "WormShaft.h"

#include <cmath>
#include <numbers>
#include <string>

#include "NumberForms.h"

namespace tarnelo::calc {
namespace {

// GOST 6636, series Ra40, from 5 to 500 mm.
constexpr double kRa40[] = {
    5,   5.3, 5.6, 6,   6.3, 6.7, 7.1, 7.5, 8,   8.5, 9,   9.5, 10,  10.5, 11,  11.5, 12,  13,
    14,  15,  16,  17,  18,  19,  20,  21,  22,  24,  25,  26,  28,  30,   32,  34,   36,  38,
    40,  42,  45,  48,  50,  53,  56,  60,  63,  67,  71,  75,  80,  85,   90,  95,   100, 105,
    110, 120, 125, 130, 140, 150, 160, 170, 180, 190, 200, 210, 220, 240,  250, 260,  280, 300,
    320, 340, 360, 380, 400, 420, 450, 480, 500,
};

// The height of the shoulder t and the bearing's corner r by the diameter stepped from
// (Дунаев, Леликов, the table of t, r and f), each row up to its diameter.
struct ShoulderRow {
    double upTo, t, r;
};
constexpr ShoulderRow kShoulders[] = {
    {22, 3, 1.5}, {30, 3.5, 2}, {44, 3.5, 2.5}, {50, 4, 3},
    {58, 4.5, 3}, {65, 4.6, 3.5}, {75, 5.1, 3.5}, {1e9, 5.6, 4},
};

// The standard key lengths.
constexpr double kKeyLengths[] = {6,  8,  10, 12,  14,  16,  18,  20,  22,  25,  28,  32,
                                  36, 40, 45, 50,  56,  63,  70,  80,  90,  100, 110, 125,
                                  140, 160, 180, 200, 220, 250, 280, 320, 360, 400};
// The key ends this far inside the end's length (a key rather shorter than the hub it drives).
constexpr double kKeyClearance = 5;

const ShoulderRow& ShoulderFor(double d) {
    for (const ShoulderRow& row : kShoulders)
        if (d <= row.upTo) return row;
    return kShoulders[std::size(kShoulders) - 1];
}

// The key of the end; an end thicker than the table's last row takes that row's key.
const ParallelKeyRow& KeyFor(double d) {
    const ParallelKeyRow* row = ParallelKeyFor(d);
    return row ? *row : kParallelKeys.back();
}

std::string Mm(double v) {
    return NumberText(v) + " мм";
}

const ShaftEntry& EntryOf(double WormShaft::*field) {
    for (const ShaftEntry& e : kShaftEntries)
        if (e.field == field) return e;
    return kShaftEntries[0];
}

[[noreturn]] void Refuse(double WormShaft::*field, double value, const std::string& must) {
    std::string name(EntryOf(field).caption);
    name = name.substr(0, name.rfind(','));
    throw CalcError("Вал черв'яка: " + name + " " + Mm(value) + " — " + must);
}

}  // namespace

double StandardDiameterAtLeast(double d) {
    for (double v : kRa40)
        if (v >= d) return v;
    return d;
}

WormShaft ComputeWormShaft(const DesignState& s, const ShaftInputs& given) {
    WormShaft w;
    auto take = [&given](double WormShaft::*field, double computed) {
        for (std::size_t i = 0; i < kShaftEntries.size(); ++i) {
            if (kShaftEntries[i].field != field || !given[i]) continue;
            const double v = *given[i];
            if (!(v > 0) || !std::isfinite(v)) Refuse(field, v, "розмір має бути додатним.");
            if (v > kMaxShaftSize)
                Refuse(field, v, "розмір має бути не більше " + Mm(kMaxShaftSize) + ".");
            return v;
        }
        return computed;
    };
    w.AllowableShear = kShaftAllowableShear;
    // d = cbrt(T1 * 1000 / (0.2 [tau])), T1 in N m.
    const Num end = Power(Num(s.T1) * 1000 / (0.2 * Num(kShaftAllowableShear)), 1.0 / 3);
    // Not thinner than the smallest shaft of GOST 23360's keys.
    w.EndDiameter = take(&WormShaft::EndDiameter, StandardDiameterAtLeast(std::fmax(end.v, kMinShaftEnd)));
    if (w.EndDiameter < kMinShaftEnd)
        Refuse(&WormShaft::EndDiameter, w.EndDiameter,
               "має бути не менше " + Mm(kMinShaftEnd) + " (найменший вал зі шпонкою за ГОСТ 23360).");
    // Long enough for the shortest standard key however thin the end.
    const double endLength = RoundHalfEven(1.5 * w.EndDiameter);
    w.EndLength = take(&WormShaft::EndLength, std::fmax(endLength, kKeyLengths[0] + kKeyClearance));
    const ShoulderRow& atEnd = ShoulderFor(w.EndDiameter);
    // Bearing bores are multiples of 5 mm.
    w.JournalDiameter = take(&WormShaft::JournalDiameter,
                             std::ceil((w.EndDiameter + 2 * atEnd.t) / 5) * 5);
    if (w.JournalDiameter <= w.EndDiameter)
        Refuse(&WormShaft::JournalDiameter, w.JournalDiameter,
               "має бути більшим за діаметр вихідного кінця " + Mm(w.EndDiameter) + ".");
    w.JournalLength = take(&WormShaft::JournalLength, RoundHalfEven(0.6 * w.JournalDiameter));
    w.SealJournalLength = 2 * w.JournalLength;
    const ShoulderRow& atJournal = ShoulderFor(w.JournalDiameter);
    // A thin worm leaves no room for the full shoulder: the computed collar then takes the
    // largest standard diameter below the thread's tip that still stands above the journals.
    double collarDefault = StandardDiameterAtLeast(w.JournalDiameter + 3 * atJournal.r);
    for (std::size_t i = std::size(kRa40); collarDefault >= s.Da1 && i-- > 0;)
        if (kRa40[i] < s.Da1 && kRa40[i] > w.JournalDiameter) collarDefault = kRa40[i];
    w.CollarDiameter = take(&WormShaft::CollarDiameter, collarDefault);
    if (w.CollarDiameter <= w.JournalDiameter)
        Refuse(&WormShaft::CollarDiameter, w.CollarDiameter,
               "має бути більшим за діаметр цапф " + Mm(w.JournalDiameter) + ".");
    if (w.CollarDiameter >= s.Da1)
        Refuse(&WormShaft::CollarDiameter, w.CollarDiameter,
               "має бути меншим за діаметр вершин витків da1 = " + Mm(s.Da1) +
                   ": зменште його або діаметр цапф.");
    // The bearings' middles stand the support span of the stiffness check apart.
    const double collar = RoundHalfEven((s.SupportSpan - s.B1) / 2 - w.JournalLength / 2);
    w.CollarLength = take(&WormShaft::CollarLength, collar >= 5 ? collar : 5);

    const ParallelKeyRow& key = KeyFor(w.EndDiameter);
    w.KeyWidth = key.width;
    w.KeyHeight = key.height;
    w.KeyDepth = key.shaftDepth;
    for (double length : kKeyLengths)
        if (length <= w.EndLength - kKeyClearance) w.KeyLength = length;
    if (w.KeyLength == 0)
        Refuse(&WormShaft::EndLength, w.EndLength,
               "замала для шпонки: потрібно не менше " +
                   Mm(kKeyLengths[0] + kKeyClearance) + ".");
    if (w.KeyLength < key.width)
        w.KeyLength = key.width;  // a key is never shorter than it is wide
    constexpr double kPi = std::numbers::pi;
    w.ChordThickness = RoundDecimals((0.5 * kPi * Num(s.M) * Cos(Num(s.Gamma) * kPi / 180)).v, 3);
    w.ChordHeight = s.M;
    w.Lead = RoundDecimals((kPi * Num(s.M) * Num(s.Z1)).v, 3);
    w.TotalLength = w.EndLength + w.SealJournalLength + w.CollarLength + s.B1 + w.CollarLength +
                    w.JournalLength;
    return w;
}

std::string WormDesignation(std::string_view wheelCode) {
    std::size_t first = 0, last = wheelCode.size();
    while (first < last && static_cast<unsigned char>(wheelCode[first]) <= ' ') ++first;
    while (last > first && static_cast<unsigned char>(wheelCode[last - 1]) <= ' ') --last;
    std::string code(wheelCode.substr(first, last - first));
    for (char& ch : code)
        if (ch == '\r' || ch == '\n') ch = ' ';
    if (code.empty()) return code;
    std::size_t end = code.size();
    while (end > 0 && !(code[end - 1] >= '0' && code[end - 1] <= '9')) --end;
    if (end == 0) return code + "01";
    std::size_t begin = end;
    while (begin > 0 && code[begin - 1] >= '0' && code[begin - 1] <= '9') --begin;
    // Add one to the digits, keeping their width (a carry past the first digit widens them).
    std::string digits = code.substr(begin, end - begin);
    int i = static_cast<int>(digits.size()) - 1;
    for (; i >= 0; --i) {
        if (digits[static_cast<std::size_t>(i)] != '9') {
            ++digits[static_cast<std::size_t>(i)];
            break;
        }
        digits[static_cast<std::size_t>(i)] = '0';
    }
    if (i < 0) digits.insert(digits.begin(), '1');
    return code.substr(0, begin) + digits + code.substr(end);
}

namespace {

// The size an entry's text gives: none for an empty entry; CalcError for another text that is
// no size above zero.
std::optional<double> ShaftEntryValue(const ShaftEntry& e, const std::string& text) {
    bool blank = true;
    for (char c : text)
        if (static_cast<unsigned char>(c) > ' ') blank = false;
    if (blank) return std::nullopt;
    const std::optional<double> v = ParseNumber(text);
    if (!v || !(*v > 0) || *v > kMaxShaftSize) {
        std::string name(e.caption);
        name = name.substr(0, name.rfind(','));
        throw CalcError("Вал черв'яка: «" + text + "» у полі «" + name + "» " +
                        (!v ? std::string("не є числом") : *v > 0 ? "більше " + NumberText(kMaxShaftSize) : std::string("не більше 0")) +
                        ". Введіть розмір у міліметрах або залиште поле порожнім, щоб узяти "
                        "обчислений.");
    }
    return v;
}

}  // namespace

ShaftInputs ReadShaftInputs(UiPort& ui) {
    ShaftInputs inputs;
    for (std::size_t i = 0; i < kShaftEntries.size(); ++i)
        inputs[i] = ShaftEntryValue(kShaftEntries[i], ui.text(kShaftEntries[i].control));
    return inputs;
}

void ShaftEntryExit(UiPort& ui, const ShaftEntry& entry, std::string& kept) {
    const std::string text = ui.text(entry.control);
    try {
        ShaftEntryValue(entry, text);
        kept = text;
    } catch (const CalcError& e) {
        ui.showMessage({e.what(), MessageKind::Error, true});
        ui.setText(entry.control, kept);
        ui.focus(entry.control);
    }
}

}  // namespace tarnelo::calc
