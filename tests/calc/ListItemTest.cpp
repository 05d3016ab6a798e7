// List items: the key a design file writes, the text shown, and every look-alike form of them
// read back as the same item, so that a design file of any version gives the same numbers.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "calc/Catalogue.h"
#include "calc/DesignFile.h"
#include "calc/DesignReplay.h"
#include "calc/Steps.h"

namespace tarnelo::calc {
namespace {

TEST(ListItem, LookAlikesFoldToOneForm) {
    const struct {
        const char* a;
        const char* b;
    } same[] = {
        {"Cталь 45", "Сталь 45"},            // Latin C, Cyrillic С
        {"Бр010Ф1", "БрО10Ф1"},              // digit 0, letter О
        {"олов’яна", "олов'яна"},            // right single quotation mark
        {"оловʼяна", "олов`яна"},            // modifier letter apostrophe, grave accent
        {"  СЕРЕДНІЙ   нормальний ", "середній нормальний"},
        {"Сталь\u00A040ХН", "сталь 40хн"},  // no-break space
        {"ВАЖКИЙ", "вaжкий"},                // Latin a
    };
    for (const auto& [a, b] : same) EXPECT_EQ(FoldLookAlikes(a), FoldLookAlikes(b)) << a << " | " << b;
    EXPECT_NE(FoldLookAlikes("Сталь 45"), FoldLookAlikes("Сталь 50"));
    EXPECT_NE(FoldLookAlikes("БрА10Ж4Н4"), FoldLookAlikes("БрА10Ж3Мц1"));
    // A broken UTF-8 sequence is kept as it is, and nothing is read past the end.
    EXPECT_EQ(FoldLookAlikes("\xD0"), "\xD0");
    EXPECT_EQ(FoldLookAlikes("a\xE2\x80"), "а\xE2\x80");
}

// Every item of every list is found by its key, its text, its former text and a look-alike
// form; no two items of a list fold to the same text.
TEST(ListItem, EveryItemIsFoundByEachOfItsForms) {
    for (const char* list : {"LoadMode", "DriveKind", "WormMaterial", "HeatTreatment",
                             "WheelMaterial", "CastingMethod", "BronzeKind", "BendingBasis"}) {
        SCOPED_TRACE(list);
        const std::span<const ListItem> items = ListItemsOf(list);
        ASSERT_FALSE(items.empty());
        for (const ListItem& item : items) {
            for (std::string_view form : {item.key, item.text, item.former}) {
                if (form.empty()) continue;
                EXPECT_EQ(ListKeyOf(list, form), item.key) << form;
                EXPECT_EQ(ListKeyOf(list, " " + FoldLookAlikes(form) + " "), item.key) << form;
            }
            EXPECT_EQ(ListTextOf(list, item.key), item.text);
            for (const ListItem& other : items) {
                if (&other == &item) continue;
                EXPECT_NE(FoldLookAlikes(other.text), FoldLookAlikes(item.text)) << other.text;
            }
        }
    }
    EXPECT_EQ(ListKeyOf("WormMaterial", "Сталь 99"), "Сталь 99");
    EXPECT_EQ(ListKeyOf("StampDeveloper", "Cталь 45"), "Cталь 45");  // free text stays as given
}

TEST(ListItem, TheFileHoldsTheKeyAndARefusalNamesWhatIsAccepted) {
    const DesignFile design = ParseDesignText(R"({"WormMaterial": "Cталь 45", "WheelMaterial": "Бр010Ф1"})");
    EXPECT_EQ(design.texts.at("WormMaterial"), "steel-45");
    EXPECT_EQ(design.texts.at("WheelMaterial"), "BrO10F1");
    EXPECT_NE(DesignFileText(design).find("\"WormMaterial\": \"steel-45\""), std::string::npos);
    try {
        ParseDesignText(R"({"WormMaterial": "Сталь 99"})");
        FAIL() << "refused";
    } catch (const DesignFileError& e) {
        const std::string what = e.what();
        EXPECT_NE(what.find("\"WormMaterial\""), std::string::npos) << what;
        EXPECT_NE(what.find("\"Сталь 99\""), std::string::npos) << what;
        EXPECT_NE(what.find("«Сталь 45» (steel-45)"), std::string::npos) << what;
    }
}

struct Replayed {
    DesignState state;
    std::optional<ReplayStop> stop;
};

Replayed Replay(const std::filesystem::path& path) {
    Replayed r;
    HeadlessForm form;
    ResetToDefaults(r.state, form);
    HeadlessInput input(form);
    r.stop = ReplayDesign(ReadDesignFile(path.string()), r.state, form, input);
    return r;
}

// The examples as this version writes them, as the versions before wrote them and with a
// look-alike form of every list text: the same numbers and the same list texts.
TEST(ListItem, EveryFormOfAnExampleGivesTheSameDesign) {
    for (const char* example : {"start-design", "four-threads", "cast-iron-slow"}) {
        SCOPED_TRACE(example);
        const Replayed expected = Replay(std::filesystem::path(TARNELO_EXAMPLES) / (std::string(example) + ".json"));
        ASSERT_FALSE(expected.stop);
        for (const char* form : {".former.json", ".look-alike.json"}) {
            SCOPED_TRACE(form);
            const Replayed got = Replay(std::filesystem::path(TARNELO_DESIGN_FILES) / (std::string(example) + form));
            ASSERT_FALSE(got.stop);
            DesignState a = expected.state;
            DesignState b = got.state;
            // The title block's free texts are no list items: the examples' were corrected.
            b.StampMaterial = a.StampMaterial;
            EXPECT_EQ(a, b);
        }
    }
}


// A text as someone may type it: Latin twins of Cyrillic letters, another apostrophe, blanks
// around and doubled inside.
std::string LookAlike(std::string_view text) {
    static const std::pair<std::string_view, std::string_view> kTwins[] = {
        {"С", "C"}, {"с", "c"}, {"о", "o"}, {"О", "O"}, {"а", "a"}, {"е", "e"},
        {"р", "p"}, {"х", "x"}, {"Х", "X"}, {"'", "’"}, {" ", "  "},
    };
    std::string out = "  ";
    for (std::size_t i = 0; i < text.size();) {
        bool replaced = false;
        for (const auto& [from, to] : kTwins) {
            if (text.substr(i, from.size()) == from) {
                out += to;
                i += from.size();
                replaced = true;
                break;
            }
        }
        if (!replaced) out += text[i++];
    }
    return out + " ";
}

// Every example, each list value written as its key, as its text typed with look-alikes and as
// the text of earlier versions: the same design to the last bit.
TEST(ListItem, EveryExampleInEveryFormOfItsListsGivesTheSameDesign) {
    int examples = 0;
    for (const auto& entry : std::filesystem::directory_iterator(TARNELO_EXAMPLES)) {
        if (entry.path().extension() != ".json") continue;
        ++examples;
        SCOPED_TRACE(entry.path().filename().string());
        const Replayed expected = Replay(entry.path());
        nlohmann::ordered_json document;
        std::ifstream(entry.path()) >> document;
        for (const bool former : {false, true}) {
            nlohmann::ordered_json changed = document;
            for (auto& [key, value] : changed.items()) {
                const std::span<const ListItem> items = ListItemsOf(key);
                if (items.empty() || !value.is_string()) continue;
                const std::optional<ListItem> item = FindListItem(items, value.get<std::string>());
                ASSERT_TRUE(item) << key;
                value = former && !item->former.empty() ? std::string(item->former) : LookAlike(item->text);
            }
            HeadlessForm form;
            Replayed got;
            ResetToDefaults(got.state, form);
            HeadlessInput input(form);
            got.stop = ReplayDesign(ParseDesignText(changed.dump()), got.state, form, input);
            EXPECT_EQ(got.stop.has_value(), expected.stop.has_value());
            EXPECT_EQ(got.state, expected.state) << changed.dump();
        }
    }
    EXPECT_GE(examples, 7);
}

}  // namespace
}  // namespace tarnelo::calc
