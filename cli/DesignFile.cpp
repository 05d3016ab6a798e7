// Reading and checking the design file of the batch command.
#include "DesignFile.h"

#include <fstream>
#include <sstream>
#include <string_view>

#include <nlohmann/json.hpp>

#include "calc/FormDefaults.h"
#include "calc/Wiring.h"

namespace tarnelo::cli {
namespace {

// The keys of the design file are those of the field wiring and the title-block entries.
const calc::FieldWiring* WiringOf(std::string_view key) {
    for (const calc::FieldWiring& field : calc::kFieldWiring) {
        if (!field.key.empty() && field.key == key) return &field;
    }
    return nullptr;
}

bool IsStampKey(std::string_view key) {
    for (const calc::StampEntry& entry : calc::kStampEntries) {
        if (entry.field == key) return true;
    }
    return false;
}

// The values a choice key takes, as the message names them: "bronze" or "teeth".
bool IsChoice(std::string_view key, std::string_view value, std::string& choices) {
    bool found = false;
    for (const calc::FieldWiring& field : calc::kFieldWiring) {
        if (field.key != key || field.keyKind != calc::DesignKey::Choice) continue;
        if (!choices.empty()) choices += " or ";
        choices += "\"" + std::string(field.text) + "\"";
        found = found || field.text == value;
    }
    return found;
}

}  // namespace

DesignFile ParseDesignFile(const nlohmann::json& document) {
    if (!document.is_object()) throw DesignFileError("the design file must hold one JSON object");
    DesignFile design;
    for (const auto& [key, value] : document.items()) {
        const calc::FieldWiring* field = WiringOf(key);
        if (field && field->keyKind == calc::DesignKey::Number) {
            if (!value.is_number()) throw DesignFileError("key \"" + key + "\": expected a number");
            design.numbers[key] = value.get<double>();
        } else if (field || IsStampKey(key)) {
            if (!value.is_string()) throw DesignFileError("key \"" + key + "\": expected a text");
            const std::string text = value.get<std::string>();
            std::string choices;
            if (field && field->keyKind == calc::DesignKey::Choice && !IsChoice(key, text, choices)) {
                throw DesignFileError("key \"" + key + "\": expected " + choices);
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
