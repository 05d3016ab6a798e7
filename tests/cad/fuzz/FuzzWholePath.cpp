// libFuzzer target over the whole drawing path: a random design (extreme numbers, title-block and
// requirement texts made of command-like pieces), or the raw bytes of a design file (nesting, keys
// twice, NUL, sizes, bad UTF-8) given to the reader the batch command uses, is calculated, drawn
// into a command text and run on the sheet. An input beginning with "{" is such a file as it is;
// one beginning with "#" is the file made of the bytes after it (anything at all, not only an
// object). The reader refuses in one line that quotes no more than a short piece of any value or
// key, and a design it takes is written and read back as itself. Whatever the user typed must stay
// text: every command that runs begins where the generator began one, every text the generator
// wrote at a text prompt is taken by a text command that makes nothing but texts, and no command
// makes more objects than its form can.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "cad/CommandInterpreter.h"
#include "cad/SheetTemplate.h"
#include "calc/CheckedMath.h"
#include "calc/DesignFile.h"
#include "calc/DesignTables.h"
#include "calc/FormDefaults.h"
#include "cli/BatchRun.h"
#include "drawing/DrawWormWheel.h"

namespace {

using namespace tarnelo;

[[noreturn]] void Fail(const std::string& what, const std::string& text) {
    std::fprintf(stderr, "whole path: %s\n--- text ---\n%s\n", what.c_str(), text.c_str());
    std::abort();
}

// The longest refusal the reader can give: its fixed words (the list of every key is the longest)
// and two quoted pieces of 80 characters, escaped. A key or a value quoted whole would pass it.
constexpr std::size_t kLongestRefusal = 3000;

// The raw bytes of a design file through the reader; false when it refuses them.
bool ReadRaw(std::string_view text, cli::DesignFile& design) {
    try {
        design = calc::ParseDesignText(text);
    } catch (const calc::DesignFileError& e) {
        const std::string what = e.what();
        if (what.size() > kLongestRefusal)
            Fail("a refusal of " + std::to_string(what.size()) + " bytes", what.substr(0, 400));
        for (char ch : what)
            if (static_cast<unsigned char>(ch) < 0x20 || ch == '\x7F')
                Fail("a control character in a refusal", what);
        return false;
    }
    const std::string written = calc::DesignFileText(design);
    try {
        if (!(calc::ParseDesignText(written) == design)) Fail("the design read back differs", written);
    } catch (const calc::DesignFileError& e) {
        Fail(std::string("the design written is refused: ") + e.what(), written);
    }
    return true;
}

constexpr const char* kNumberKeys[] = {"P1", "W1",  "U",  "Lh",         "OverloadPercent",
                                       "Q",  "Z2",  "Cv", "ModuleCoef", "EfficiencyInput",
                                       "KLoad", "HeatTransferCoef", "AmbientTemp"};
constexpr double kExtremes[] = {0,    -1,   0.5,   1e6,    2e6,     1e9,
                                1e15, 1e300, 1e-300, 5e-324, 99999, 3.15};
constexpr const char* kPieces[] = {
    "_.line", "line",   "1,1",      "590,410", " ",       "\r",       "\n",     "\r\n",
    "_.mirror", "_w",   "0,0",      "594,420", "_y",      "_n",       "(setq a (entlast)) ",
    "(",      ")",      "_.-text",  "_.-layer", "_s",     "Osnovnie", "\xEF\xBF\xBE",
    "\xFF",   "%%c",    "_.scale",  "_all",    "1000",    "_.-bhatch", "_p",     "ANSI31",
    "_t",     "_.dimlinear", "1:5", "2:1",     "\t",      "\x01",     "Ж"};

double Number(FuzzedDataProvider& in) {
    switch (in.ConsumeIntegralInRange(0, 3)) {
        case 0:
            return in.PickValueInArray(kExtremes);
        case 1:
            return in.ConsumeFloatingPointInRange(-1e3, 1e7);
        case 2: {
            const double v = in.ConsumeFloatingPoint<double>();
            return std::isfinite(v) ? v : 1;
        }
        default:
            return in.ConsumeIntegralInRange(1, 100);
    }
}

std::string Text(FuzzedDataProvider& in) {
    std::string text;
    const int pieces = in.ConsumeIntegralInRange(0, 10);
    for (int i = 0; i < pieces; ++i)
        text += in.ConsumeBool() ? std::string(in.PickValueInArray(kPieces))
                                 : in.ConsumeRandomLengthString(12);
    return text;
}

cli::DesignFile Generated(FuzzedDataProvider& in) {
    cli::DesignFile design;
    for (int i = in.ConsumeIntegralInRange(0, 6); i > 0; --i)
        design.numbers[in.PickValueInArray(kNumberKeys)] = Number(in);
    if (in.ConsumeBool())
        design.texts["ModulePick"] = in.ConsumeBool()
                                         ? std::string(in.PickValueInArray(calc::kModuleSeries))
                                         : Text(in);
    for (int i = in.ConsumeIntegralInRange(0, 8); i > 0; --i)
        design.texts[std::string(in.PickValueInArray(calc::kStampEntries).field)] = Text(in);
    if (in.ConsumeBool()) {
        design.requirements.emplace();
        for (int i = in.ConsumeIntegralInRange(0, 4); i > 0; --i)
            design.requirements->push_back(Text(in));
    }
    return design;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    cli::DesignFile design;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    if (size > 0 && (data[0] == '{' || data[0] == '#')) {
        // What the reader takes is drawn.
        if (!ReadRaw(data[0] == '#' ? bytes.substr(1) : bytes, design)) return 0;
    } else {
        design = Generated(in);
    }

    calc::DesignState s;
    calc::HeadlessForm form;
    if (cli::Replay(design, s, form)) return 0;
    drawing::WheelDrawing w;
    try {
        w = drawing::ComputeWheelDrawing(s);
    } catch (const calc::CalcError&) {
        return 0;  // refused before anything is sent
    }
    const drawing::CommandScript script = drawing::BuildDrawingScript(
        s, w, design.requirements ? *design.requirements : std::vector<std::string>{});

    static const cad::Drawing sheet = cad::MakeSheetTemplate();
    cad::Drawing d = sheet;
    cad::CommandInterpreter interpreter(d);
    interpreter.Run(script.text, script.commandStarts);

    const auto& starts = script.commandStarts;
    const auto& commands = interpreter.Commands();
    if (commands.size() > starts.size()) Fail("more commands ran than were written", script.text);
    std::size_t mirrorsWritten = 0;
    for (std::size_t at : starts)
        if (cad::Keyword(std::string_view(script.text).substr(at, 8)).starts_with("mirror"))
            ++mirrorsWritten;
    std::map<std::uint64_t, const cad::Entity*> byId;
    for (const cad::Entity& e : d.entities) byId[e.id] = &e;
    std::size_t mirrorsRun = 0;
    for (const auto& c : commands) {
        if (!std::binary_search(starts.begin(), starts.end(), c.position))
            Fail("a command ran where none was written: " + std::to_string(c.position),
                 script.text);
        if (c.name == "mirror")
            ++mirrorsRun;
        else if (c.endId - c.firstId > 1)
            Fail("one command made several objects at " + std::to_string(c.position), script.text);
    }
    if (mirrorsRun > mirrorsWritten) Fail("more mirrors ran than were written", script.text);
    if (d.entities.size() > cad::CommandInterpreter::kMaxEntities)
        Fail("too many objects", script.text);
    // Each text answer belongs to the last command begun before it, a text command.
    for (const auto& [begin, end] : script.textAnswers) {
        auto after = std::upper_bound(commands.begin(), commands.end(), begin,
                                      [](std::size_t at, const auto& c) { return at < c.position; });
        if (after == commands.begin()) Fail("a text before every command", script.text);
        const auto& owner = *(after - 1);
        if (owner.name != "-text")
            Fail("a text answer inside «" + owner.name + "» at " + std::to_string(owner.position),
                 script.text);
        for (std::uint64_t id = owner.firstId; id < owner.endId; ++id)
            if (auto it = byId.find(id);
                it != byId.end() && !std::holds_alternative<cad::TextShape>(it->second->shape))
                Fail("a text command made something else than a text", script.text);
    }
    return 0;
}
