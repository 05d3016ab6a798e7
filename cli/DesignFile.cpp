// Reading and checking the design file of the batch command.
#include "DesignFile.h"

#include <array>
#include <fstream>
#include <sstream>
#include <string_view>

#include <nlohmann/json.hpp>

namespace tarnelo::cli {
namespace {

constexpr std::array<std::string_view, 13> kNumberKeys{
    "P1", "W1", "U", "Lh", "OverloadPercent", "Q", "EfficiencyInput", "Z2",
    "Cv", "ModuleCoef", "KLoad", "HeatTransferCoef", "AmbientTemp"};

constexpr std::array<std::string_view, 9> kTextKeys{
    "LoadMode", "DriveKind", "WormMaterial", "HeatTreatment", "WheelMaterial",
    "CastingMethod", "BronzeKind", "BendingBasis", "ModulePick"};

// The fifteen title-block entries, by their field names.
constexpr std::array<std::string_view, 15> kStampKeys{
    "StampDeveloper", "StampChecker", "StampTechControl", "StampChief", "StampNormControl",
    "StampApprover", "StampDocumentCode", "StampDrawingTitle", "StampMaterial", "StampLiteral",
    "StampMass", "StampScale", "StampSheet", "StampSheets", "StampOrganization"};

template <size_t N>
bool Contains(const std::array<std::string_view, N>& keys, std::string_view key) {
    for (auto k : keys) {
        if (k == key) return true;
    }
    return false;
}

bool IsStampKey(std::string_view key) { return Contains(kStampKeys, key); }

}  // namespace

DesignFile ParseDesignFile(const nlohmann::json& document) {
    if (!document.is_object()) throw DesignFileError("the design file must hold one JSON object");
    DesignFile design;
    for (const auto& [key, value] : document.items()) {
        if (Contains(kNumberKeys, key)) {
            if (!value.is_number()) throw DesignFileError("key \"" + key + "\": expected a number");
            design.numbers[key] = value.get<double>();
        } else if (Contains(kTextKeys, key) || IsStampKey(key)) {
            if (!value.is_string()) throw DesignFileError("key \"" + key + "\": expected a text");
            const std::string text = value.get<std::string>();
            if (key == "BendingBasis" && text != "bronze" && text != "teeth") {
                throw DesignFileError("key \"BendingBasis\": expected \"bronze\" or \"teeth\"");
            }
            if (IsStampKey(key) && text.find_first_of("\r\n") != std::string::npos) {
                throw DesignFileError("key \"" + key + "\": a title-block entry holds one line");
            }
            design.texts[key] = text;
        } else if (key == "Requirements") {
            if (!value.is_array()) throw DesignFileError("key \"Requirements\": expected an array of texts");
            std::vector<std::string> lines;
            for (const auto& line : value) {
                if (!line.is_string()) throw DesignFileError("key \"Requirements\": expected an array of texts");
                std::string text = line.get<std::string>();
                if (text.find_first_of("\r\n") != std::string::npos) {
                    throw DesignFileError("key \"Requirements\": a line holds no line break");
                }
                lines.push_back(std::move(text));
            }
            design.requirements = std::move(lines);
        } else {
            throw DesignFileError("unknown key \"" + key + "\"");
        }
    }
    return design;
}

DesignFile ReadDesignFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw DesignFileError("cannot read the design file " + path);
    std::stringstream buffer;
    buffer << in.rdbuf();
    nlohmann::json document;
    try {
        document = nlohmann::json::parse(buffer.str());
    } catch (const nlohmann::json::parse_error& e) {
        throw DesignFileError("the design file is not valid JSON: " + std::string(e.what()));
    }
    return ParseDesignFile(document);
}

}  // namespace tarnelo::cli
