// Reading, checking and writing design files.
#include "DesignFile.h"

#include <cerrno>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "AtomicFile.h"
#include "Catalogue.h"
#include "DesignTables.h"
#include "FormDefaults.h"
#include "Wiring.h"
#include "WormShaft.h"

namespace tarnelo::calc {
namespace {

using Json = nlohmann::json;

// The keys of the design file are those of the field wiring and the title-block entries.
const FieldWiring* WiringOf(std::string_view key) {
    for (const FieldWiring& field : kFieldWiring) {
        if (!field.key.empty() && field.key == key) return &field;
    }
    return nullptr;
}

bool IsStampKey(std::string_view key) {
    for (const StampEntry& entry : kStampEntries) {
        if (entry.field == key) return true;
    }
    return false;
}

bool IsShaftKey(std::string_view key) {
    for (const ShaftEntry& entry : kShaftEntries) {
        if (entry.key == key) return true;
    }
    return false;
}

constexpr std::string_view kRequirementsKey = "Requirements";
constexpr std::string_view kFormatKey = "format";
constexpr std::string_view kVersionKey = "version";

// Every key of a design, in the order of the form: the wiring, the title block, the requirements.
std::vector<std::string_view> AllKeys() {
    std::vector<std::string_view> keys;
    for (const FieldWiring& field : kFieldWiring) {
        if (field.key.empty()) continue;
        if (std::find(keys.begin(), keys.end(), field.key) == keys.end()) keys.push_back(field.key);
    }
    for (const StampEntry& entry : kStampEntries) keys.push_back(entry.field);
    for (const ShaftEntry& entry : kShaftEntries) keys.push_back(entry.key);
    keys.push_back(kRequirementsKey);
    return keys;
}

std::string Quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

std::string ListOf(const std::vector<std::string_view>& texts, bool quoted) {
    std::string list;
    for (std::string_view text : texts) {
        if (!list.empty()) list += ", ";
        list += quoted ? Quoted(text) : std::string(text);
    }
    return list;
}

// A value as the file holds it, on one line.
std::string Shown(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

[[noreturn]] void Reject(std::string_view key, const Json& value, std::string_view problem,
                         std::string_view accepted) {
    throw DesignFileError("ключ " + Quoted(key) + ": значення " + Shown(value) + " " +
                          std::string(problem) + "; допустимі: " + std::string(accepted));
}

template <typename Table, typename Text>
void Append(std::vector<std::string_view>& texts, const Table& table, Text text) {
    for (const auto& row : table) texts.push_back(text(row));
}

void CheckFormat(const Json& document) {
    const auto format = document.find(kFormatKey);
    const auto version = document.find(kVersionKey);
    if (format == document.end()) {
        if (version != document.end()) {
            throw DesignFileError("ключ \"version\" без ключа \"format\"; очікується \"format\": " +
                                  Quoted(kDesignFormat));
        }
        return;  // the batch command's files from before the format had a name
    }
    if (!format->is_string() || format->get<std::string>() != kDesignFormat) {
        throw DesignFileError("файл іншого формату: \"format\" має значення " + Shown(*format) +
                              ", очікується " + Quoted(kDesignFormat));
    }
    if (version == document.end()) {
        throw DesignFileError("немає ключа \"version\"; допустимі версії: 1");
    }
    if (!version->is_number_integer() || version->get<long long>() < 1) {
        Reject(kVersionKey, *version, "не є номером версії", "ціле число від 1");
    }
    if (version->get<long long>() > kDesignVersion) {
        throw DesignFileError("файл версії " + Shown(*version) +
                              " створено новішою версією Tarnelo; ця програма читає версію " +
                              std::to_string(kDesignVersion));
    }
}

// Line and column of a byte position of the text, counted from 1.
std::string PlaceOf(std::string_view text, std::size_t byte) {
    std::size_t line = 1;
    std::size_t column = 1;
    for (std::size_t i = 0; i + 1 < byte && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return "рядок " + std::to_string(line) + ", позиція " + std::to_string(column);
}

}  // namespace

std::vector<std::string_view> AcceptedTexts(std::string_view key) {
    std::vector<std::string_view> texts;
    if (key == "LoadMode") Append(texts, kLoadModes, [](const LoadMode& m) { return m.item; });
    if (key == "DriveKind") Append(texts, kDriveKinds, [](std::string_view t) { return t; });
    if (key == "WormMaterial") Append(texts, kSteels, [](const SteelHardness& s) { return s.steel; });
    if (key == "HeatTreatment") Append(texts, kHeatTreatments, [](std::string_view t) { return t; });
    if (key == "WheelMaterial") Append(texts, kRimGrades, [](const RimGrade& g) { return g.grade; });
    if (key == "CastingMethod") texts = {kCastCentrifugal, kCastChill, kCastSand};
    if (key == "BronzeKind") Append(texts, kBronzeKinds, [](std::string_view t) { return t; });
    if (key == "BendingBasis") texts = {kBendingOfBronze, kBendingOfTeeth};
    if (key == "ModulePick") Append(texts, kModuleSeries, [](std::string_view t) { return t; });
    return texts;
}

DesignFile ParseDesignFile(const Json& document) {
    if (!document.is_object()) {
        throw DesignFileError("файл має містити один об'єкт JSON, а містить " +
                              std::string(document.type_name()));
    }
    CheckFormat(document);
    DesignFile design;
    for (const auto& [key, value] : document.items()) {
        if (key == kFormatKey || key == kVersionKey) continue;
        const FieldWiring* field = WiringOf(key);
        if (field && field->keyKind == DesignKey::Number) {
            if (!value.is_number()) Reject(key, value, "не є числом", "число JSON, наприклад 10 або 0.82");
            design.numbers[key] = value.get<double>();
        } else if (IsShaftKey(key)) {
            if (!value.is_number() || !(value.get<double>() > 0))
                Reject(key, value, "не є додатним числом", "розмір у міліметрах, наприклад 28");
            design.numbers[key] = value.get<double>();
        } else if (field || IsStampKey(key)) {
            if (!value.is_string()) Reject(key, value, "не є текстом", "текст у лапках");
            const std::string text = value.get<std::string>();
            const std::vector<std::string_view> accepted = AcceptedTexts(key);
            if (!accepted.empty() && std::find(accepted.begin(), accepted.end(), text) == accepted.end()) {
                Reject(key, value,
                       key == "ModulePick" ? "не є стандартним модулем" : "немає в каталозі",
                       ListOf(accepted, true));
            }
            if (IsStampKey(key) && text.find_first_of("\r\n") != std::string::npos) {
                Reject(key, value, "має кілька рядків", "один рядок тексту");
            }
            design.texts[key] = text;
        } else if (key == kRequirementsKey) {
            if (!value.is_array()) Reject(key, value, "не є масивом", "масив рядків тексту");
            std::vector<std::string> lines;
            for (const auto& line : value) {
                if (!line.is_string()) Reject(key, line, "не є текстом", "масив рядків тексту");
                std::string text = line.get<std::string>();
                if (text.find_first_of("\r\n") != std::string::npos) {
                    Reject(key, line, "має розрив рядка", "кожен рядок окремим елементом масиву");
                }
                lines.push_back(std::move(text));
            }
            design.requirements = std::move(lines);
        } else {
            throw DesignFileError("невідомий ключ " + Quoted(key) + "; допустимі: format, version, " +
                                  ListOf(AllKeys(), false));
        }
    }
    return design;
}

DesignFile ParseDesignText(std::string_view text) {
    // The key whose value is being read: the parser's own message does not name it.
    std::string key;
    const Json::parser_callback_t track = [&key](int depth, Json::parse_event_t event, Json& parsed) {
        if (depth == 1 && event == Json::parse_event_t::key && parsed.is_string()) {
            key = parsed.get<std::string>();
        }
        return true;
    };
    Json document;
    try {
        document = Json::parse(text.begin(), text.end(), track);
    } catch (const Json::out_of_range& e) {
        // 406: a number beyond the doubles ("1e400").
        std::string token = e.what();
        const auto open = token.find('\'');
        const auto close = token.rfind('\'');
        token = open != std::string::npos && close > open ? token.substr(open + 1, close - open - 1)
                                                          : std::string("?");
        throw DesignFileError("ключ " + Quoted(key) + ": значення " + token +
                              " виходить за межі чисел; допустимі: скінченні числа, за модулем "
                              "менші за 1.7976931348623157e308");
    } catch (const Json::parse_error& e) {
        throw DesignFileError("файл не є коректним JSON (" + PlaceOf(text, e.byte) + ")");
    } catch (const Json::exception& e) {
        throw DesignFileError("файл не є коректним JSON");
    }
    return ParseDesignFile(document);
}

DesignFile ReadDesignFile(const std::string& path) {
    std::error_code error;
    if (std::filesystem::is_directory(path, error)) {
        throw DesignFileError("не вдалося прочитати файл: це тека, а не файл");
    }
    errno = 0;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        const int why = errno ? errno : ENOENT;
        throw DesignFileError("не вдалося прочитати файл: " +
                              (why == ENOENT ? std::string("такого файлу немає") : SystemErrorReason(why)));
    }
    std::stringstream buffer;
    buffer << in.rdbuf();
    if (in.bad()) throw DesignFileError("не вдалося прочитати файл: " + SystemErrorReason(EIO));
    return ParseDesignText(buffer.str());
}

std::string DesignFileText(const DesignFile& design) {
    nlohmann::ordered_json document;
    document[std::string(kFormatKey)] = kDesignFormat;
    document[std::string(kVersionKey)] = kDesignVersion;
    for (std::string_view key : AllKeys()) {
        const std::string name(key);
        if (const auto number = design.numbers.find(name); number != design.numbers.end()) {
            const double v = number->second;
            // Whole numbers as the person typed them: 300, not 300.0.
            if (std::isfinite(v) && v == std::trunc(v) && std::fabs(v) < 1e15) {
                document[name] = static_cast<long long>(v);
            } else {
                document[name] = v;
            }
        } else if (const auto text = design.texts.find(name); text != design.texts.end()) {
            document[name] = text->second;
        } else if (key == kRequirementsKey && design.requirements) {
            document[name] = *design.requirements;
        }
    }
    return document.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
}

}  // namespace tarnelo::calc
