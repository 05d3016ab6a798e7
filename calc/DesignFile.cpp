// Reading, checking and writing design files.
#include "DesignFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <set>

#include <nlohmann/json.hpp>

#include "AtomicFile.h"
#include "Catalogue.h"
#include "SafeText.h"
#include "DesignTables.h"
#include "FormDefaults.h"
#include "InputLimits.h"
#include "Wiring.h"
#include "WormShaft.h"

namespace tarnelo::calc {
namespace {

using Json = nlohmann::json;

// The keys of the design file are those of the field wiring and the title-block entries.
const FieldWiring* WiringOf(std::string_view key) {
    // A row may have no design key; skipping it keeps a file's key "" from matching such a row, so
    // "" ends up as an unknown key.
    for (const FieldWiring& field : kFieldWiring) {
        if (!field.key.empty() && field.key == key) return &field;
    }
    return nullptr;
}

// Decides which branch of ParseDesignFile takes the key, and there also that the text must stay on
// one line.
bool IsStampKey(std::string_view key) {
    for (const StampEntry& entry : kStampEntries) {
        if (entry.field == key) return true;
    }
    return false;
}

// The shaft sizes are not looked up in the field wiring: they are stored among the numbers but
// checked against one common range instead of a limit per key.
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
        // Several wiring rows may share one key. Only the first counts, so the key keeps the place
        // of its first row and the unknown-key message names it once.
        if (std::find(keys.begin(), keys.end(), field.key) == keys.end()) keys.push_back(field.key);
    }
    for (const StampEntry& entry : kStampEntries) keys.push_back(entry.field);
    for (const ShaftEntry& entry : kShaftEntries) keys.push_back(entry.key);
    keys.push_back(kRequirementsKey);
    return keys;
}

// Nothing is escaped here, so text of arbitrary length or content from a file goes through
// ShortValue or Shown first.
std::string Quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

// With quoted set, each text appears as it must stand in the file: a module or a centre distance
// is a JSON string there, and a bare number is refused.
std::string ListOf(const std::vector<std::string_view>& texts, bool quoted) {
    std::string list;
    for (std::string_view text : texts) {
        if (!list.empty()) list += ", ";
        list += quoted ? Quoted(text) : std::string(text);
    }
    return list;
}

// A value as the file holds it, on one line, cut to 80 characters (with its size when longer).
std::string Shown(const Json& value) {
    return ShortValue(value.dump(-1, ' ', false, Json::error_handler_t::replace));
}

// Every refusal of a known key's value ends here, as one line with the key, the value found and
// what is accepted. It never returns, so the code after a failed check may rely on the value's
// type and range.
[[noreturn]] void Reject(std::string_view key, const Json& value, std::string_view problem,
                         std::string_view accepted) {
    throw DesignFileError("ключ " + Quoted(key) + ": значення " + Shown(value) + " " +
                          std::string(problem) + "; допустимі: " + std::string(accepted));
}

// The characters (code points) of a well-formed UTF-8 text.
std::size_t Characters(std::string_view text) {
    std::size_t count = 0;
    // In UTF-8 the second and later bytes of a character have the form 10xxxxxx; all others start
    // one. "мм" is the four bytes D0 BC D0 BC, of which only the two D0 count, giving 2.
    for (char c : text) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return count;
}

// The value must already be known to be a string, since get_ref throws the library's own exception
// for any other type. A text of exactly limit characters passes.
void CheckLength(std::string_view key, const Json& value, std::size_t limit) {
    const std::size_t length = Characters(value.get_ref<const std::string&>());
    if (length > limit) {
        Reject(key, value, "задовге (" + std::to_string(length) + " символів)",
               "текст до " + std::to_string(limit) + " символів");
    }
}

// A control character would reach the drawing's command text, its DXF and the terminal raw (a
// NUL, an escape sequence).
void CheckControl(std::string_view key, const Json& value) {
    if (const auto control = FirstControlCharacter(value.get_ref<const std::string&>())) {
        char name[16];
        std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(*control));
        Reject(key, value, "має керівний символ " + std::string(name), "текст без керівних символів");
    }
}

// The items of a list as a message names them: each text with its key.
std::string AcceptedItems(std::span<const ListItem> items) {
    // Both forms are given because either is accepted as the value: the text shown in the form and
    // the key that the design stores.
    std::string list;
    for (const ListItem& item : items) {
        if (!list.empty()) list += ", ";
        list += "«" + std::string(item.text) + "» (" + std::string(item.key) + ")";
    }
    return list;
}

void CheckFormat(const Json& document) {
    // Runs before any other key is read, so a file of another kind or a later version is refused
    // as such and not for its first unfamiliar key.
    const auto format = document.find(kFormatKey);
    const auto version = document.find(kVersionKey);
    if (format == document.end()) {
        if (version != document.end()) {
            throw DesignFileError("ключ \"version\" без ключа \"format\"; очікується \"format\": " +
                                  Quoted(kDesignFormat));
        }
        return;  // the batch command's files from before the format had a name
    }
    // The type is tested first because get<std::string> throws on a value that is not a string.
    if (!format->is_string() || format->get<std::string>() != kDesignFormat) {
        throw DesignFileError("файл іншого формату: \"format\" має значення " + Shown(*format) +
                              ", очікується " + Quoted(kDesignFormat));
    }
    if (version == document.end()) {
        throw DesignFileError("немає ключа \"version\"; допустимі версії: 1");
    }
    // 1.0 is refused as well: JSON reads it as a floating number, not an integer. The test also
    // guards the conversion in the next check.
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

// The shape of the text before any value is built: the parser's events checked as they come,
// so that a value nested 90 000 levels deep or a key given twice is refused with its key.
class StructureCheck : public nlohmann::json_sax<Json> {
public:
    // Keeps only a view of the text, to turn positions into lines and columns; the text must
    // outlive the check.
    explicit StructureCheck(std::string_view text) : text_(text) {}

    // The scalars need no check of their own here; their types and ranges are judged by
    // ParseDesignFile once the key is known. Returning true lets the parser go on.
    bool null() override { return Value(); }
    bool boolean(bool) override { return Value(); }
    bool number_integer(number_integer_t) override { return Value(); }
    bool number_unsigned(number_unsigned_t) override { return Value(); }
    bool number_float(number_float_t, const string_t&) override { return Value(); }
    bool string(string_t&) override { return Value(); }
    bool binary(binary_t&) override { return Value(); }
    bool start_object(std::size_t) override { return Open(true); }
    bool start_array(std::size_t) override { return Open(false); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }

    bool key(string_t& key) override {
        // Only a key of the outermost object is remembered, so an error deep inside a value still
        // names the design key it belongs to.
        if (frames_.size() == 1) key_ = key;
        // Keys are compared within one object only; two separate objects may use the same key.
        // Json::parse would keep just one of the repeated values without a word, so the repetition
        // has to be caught here.
        if (!frames_.back().keys.insert(key).second) {
            throw DesignFileError("ключ " + Quoted(ShortValue(key)) +
                                  " повторюється; кожен ключ допустимий один раз" +
                                  (frames_.size() > 1 ? " (у значенні ключа " + Quoted(ShortValue(key_)) + ")"
                                                      : std::string()));
        }
        return true;
    }

    bool parse_error(std::size_t position, const std::string& token,
                     const nlohmann::detail::exception& e) override {
        if (e.id == 406) {  // a number beyond the doubles ("1e400")
            throw DesignFileError("ключ " + Quoted(ShortValue(key_)) + ": значення " +
                                  ShortValue(token) +
                                  " виходить за межі чисел; допустимі: скінченні числа, за модулем "
                                  "менші за 1.7976931348623157e308");
        }
        // Once the outermost value is complete, the parser expects the end of the text, so an
        // error at this point means that something follows it, as in "{} {}".
        if (done_) {
            throw DesignFileError("після об'єкта JSON у файлі є ще символи (" +
                                  PlaceOf(text_, position) + "); допустимий лише один об'єкт");
        }
        throw DesignFileError("файл не є коректним JSON (" + PlaceOf(text_, position) + ")");
    }

private:
    // One frame stands for each object or array still open. An array's set of keys stays empty.
    struct Frame {
        bool object;
        std::set<std::string> keys;
    };

    // Called for a scalar and for a container just closed. With no frame open, that value was the
    // whole document. In "[1]" the 1 arrives with one frame open and changes nothing; the closing
    // bracket then sets done_.
    bool Value() {
        if (frames_.empty()) done_ = true;
        return true;
    }
    bool Open(bool object) {
        // Tested before the push, so the outermost object counts as level 1 and the opening of
        // level 17 throws. Before the first design key there is nothing to name, and the message
        // speaks of the file.
        if (frames_.size() >= static_cast<std::size_t>(kMaxDesignNesting)) {
            throw DesignFileError(
                (key_.empty() ? std::string("файл") : "ключ " + Quoted(ShortValue(key_))) +
                ": вкладеність глибша за " + std::to_string(kMaxDesignNesting) +
                " рівнів; допустимо не більше " + std::to_string(kMaxDesignNesting));
        }
        frames_.push_back({object, {}});
        return true;
    }
    bool Close() {
        // The frame has to go first: Value recognises the end of the document by an empty stack.
        frames_.pop_back();
        return Value();
    }

    std::string_view text_;
    // Its size is the current nesting depth, and its last frame is the container that receives the
    // next key.
    std::vector<Frame> frames_;
    std::string key_;  // the key of the design whose value is being read
    bool done_ = false;
};

void CheckStructure(std::string_view text) {
    // The order goes from the cheapest test to the parser. A NUL or a wrong encoding would
    // otherwise be reported merely as incorrect JSON, without telling the person to save the file
    // as UTF-8.
    if (text.size() > kMaxDesignFileBytes) {
        throw DesignFileError("файл завеликий: " + std::to_string(text.size()) +
                              " байтів; допустимо не більше " +
                              std::to_string(kMaxDesignFileBytes) + " байтів (1 МБ)");
    }
    if (const std::size_t nul = text.find('\0'); nul != std::string_view::npos) {
        throw DesignFileError("файл містить нульовий байт (" + PlaceOf(text, nul + 1) +
                              "); файл проєкту — це текст UTF-8");
    }
    if (const std::size_t bad = FirstIllFormedByte(text); bad != std::string_view::npos) {
        char byte[8];
        // Without the cast a byte such as 0xE9 could be a negative char and print as FFFFFFE9.
        // PlaceOf counts from 1, hence the bad + 1 below.
        std::snprintf(byte, sizeof byte, "0x%02X", static_cast<unsigned char>(text[bad]));
        throw DesignFileError("файл не в кодуванні UTF-8: байт " + std::string(byte) + " (" +
                              PlaceOf(text, bad + 1) + ") не належить жодному символу UTF-8; " +
                              "збережіть файл у кодуванні UTF-8");
    }
    StructureCheck check(text);
    // The result needs no test: the handlers either return true or throw DesignFileError, and
    // parse_error always throws.
    Json::sax_parse(text.begin(), text.end(), &check);
}

// The teeth a file gives must agree with its ratio and the threads the ratio proposes, or with
// another thread count (1, 2, 4) they then choose, as they must when typed: the sizing builds
// the wheel with them.
void CheckTeeth(const DesignFile& design) {
    // Needs Z2 and U together, so it runs after all keys are read. Without Z2 there is nothing to
    // compare.
    const auto teeth = design.numbers.find("Z2");
    if (teeth == design.numbers.end()) return;
    const auto ratio = design.numbers.find("U");
    // A file without U is calculated with the form's start value, so the teeth are judged against
    // that one.
    double u = 0;
    for (const StartNumber& start : kStartNumbers) {
        if (start.field == &DesignState::U) u = start.value;
    }
    if (ratio != design.numbers.end()) u = ratio->second;
    // Serves only the message with the accepted teeth; the decision itself is made by
    // ThreadsOfTeeth.
    const double z1 = RatioProposalFor(u).z1;
    if (!ThreadsOfTeeth(teeth->second, u)) {
        Reject("Z2", Json(teeth->second), "не узгоджується з U", TeethAccepted(z1, u));
    }
}

}  // namespace

DesignFile ParseDesignFile(const Json& document) {
    // Stops at the first problem found and returns a design only when every key has passed. The
    // branches below go by the kind of key; a key that fits none is refused, so a misspelt one is
    // never silently dropped.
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
            // The same limits as the window's fields: a value the calculation cannot use is
            // refused here, never replaced by the start value.
            if (const InputLimit* limit = LimitOfKey(key); limit && Refusal(*limit, value.get<double>())) {
                Reject(key, value, "поза межами, у яких можливий розрахунок", AcceptedText(*limit));
            }
            design.numbers[key] = value.get<double>();
        } else if (field && field->keyKind == DesignKey::Flag) {
            if (!value.is_boolean()) Reject(key, value, "не є логічним значенням", "true або false");
            // A flag is kept among the numbers as 1 or 0; DesignFileText recognises it by its
            // keyKind and writes true or false again.
            design.numbers[key] = value.get<bool>() ? 1 : 0;
        } else if (IsShaftKey(key)) {
            // The negated comparison also refuses a NaN, which a document built in code could
            // hold.
            if (!value.is_number() || !(value.get<double>() > 0) || value.get<double>() > kMaxShaftSize)
                Reject(key, value, "не є розміром у міліметрах", "число більше 0 і не більше 10000, наприклад 28");
            design.numbers[key] = value.get<double>();
        } else if (field || IsStampKey(key)) {
            if (!value.is_string()) Reject(key, value, "не є текстом", "текст у лапках");
            CheckLength(key, value, kMaxTextCharacters);
            std::string text = value.get<std::string>();
            if (const std::span<const ListItem> items = ListItemsOf(key); !items.empty()) {
                const std::optional<ListItem> item = FindListItem(items, text);
                if (!item) Reject(key, value, "немає в переліку", AcceptedItems(items));
                // Whichever accepted form the file used, the design holds the key, so two files
                // that differ only in this give equal designs.
                text = item->key;
            } else if (key == "ModulePick" &&
                       std::find(kModuleSeries.begin(), kModuleSeries.end(), text) == kModuleSeries.end()) {
                // The value is compared as text, not as a number, so a spelling that the series
                // does not hold is refused.
                Reject(key, value, "не є стандартним модулем",
                       ListOf({kModuleSeries.begin(), kModuleSeries.end()}, true));
            } else if (key == "AwPick" && std::find(kCentreDistanceSeries.begin(), kCentreDistanceSeries.end(),
                                                    text) == kCentreDistanceSeries.end()) {
                Reject(key, value, "не є стандартною міжосьовою відстанню",
                       ListOf({kCentreDistanceSeries.begin(), kCentreDistanceSeries.end()}, true));
            }
            // Tested ahead of CheckControl so that a line break gets this plainer message.
            if (IsStampKey(key) && text.find_first_of("\r\n") != std::string::npos) {
                Reject(key, value, "має кілька рядків", "один рядок тексту");
            }
            CheckControl(key, value);
            design.texts[key] = text;
        } else if (key == kRequirementsKey) {
            // An empty array is valid and differs from a missing key: it sets requirements to an
            // empty list, while a missing key leaves them unset.
            if (!value.is_array()) Reject(key, value, "не є масивом", "масив рядків тексту");
            std::vector<std::string> lines;
            lines.reserve(value.size());
            for (const auto& line : value) {
                // The single line is passed to Reject, not the whole array, so the message shows
                // the one at fault.
                if (!line.is_string()) Reject(key, line, "не є текстом", "масив рядків тексту");
                CheckLength(key, line, kMaxRequirementCharacters);
                std::string text = line.get<std::string>();
                if (text.find_first_of("\r\n") != std::string::npos) {
                    Reject(key, line, "має розрив рядка", "кожен рядок окремим елементом масиву");
                }
                CheckControl(key, line);
                lines.push_back(std::move(text));
            }
            design.requirements = std::move(lines);
        } else {
            throw DesignFileError("невідомий ключ " + Quoted(ShortValue(key)) + "; допустимі: format, version, " +
                                  ListOf(AllKeys(), false));
        }
    }
    CheckTeeth(design);
    return design;
}

DesignFile ParseDesignText(std::string_view text) {
    // The text is parsed twice: first as events, to check its shape, then into the document, which
    // is built only if that check passed.
    CheckStructure(text);
    Json document;
    try {
        document = Json::parse(text.begin(), text.end());
    } catch (const Json::exception&) {
        throw DesignFileError("файл не є коректним JSON");  // the check above lets none through
    }
    return ParseDesignFile(document);
}

DesignFile ReadDesignFile(const std::string& path) {
    // Returns the error instead of throwing it, so each throw stays visible where it happens.
    const auto refuse = [](const std::string& why) -> DesignFileError {
        return DesignFileError("не вдалося прочитати файл: " + why);
    };
    // Without blocking: opening a pipe nobody writes into would wait for ever.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        // Saved at once, since building the message may call functions that change errno.
        const int why = errno;
        throw refuse(why == ENOENT ? std::string("такого файлу немає") : SystemErrorReason(why));
    }
    // Closes the descriptor on every way out, including the throws below.
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat info {};
    // Asks about the opened descriptor, not the path, so the file examined is the one read even if
    // the path is replaced meanwhile.
    if (::fstat(fd, &info) != 0) throw refuse(SystemErrorReason(errno));
    if (S_ISDIR(info.st_mode)) throw refuse("це тека, а не файл");
    if (!S_ISREG(info.st_mode)) throw refuse("це не звичайний файл (канал, пристрій або сокет)");
    const auto tooLarge = [](std::size_t bytes, bool atLeast) {
        return DesignFileError(std::string("файл завеликий: ") + (atLeast ? "понад " : "") +
                               std::to_string(bytes) + " байтів; допустимо не більше " +
                               std::to_string(kMaxDesignFileBytes) + " байтів (1 МБ)");
    };
    if (static_cast<std::size_t>(info.st_size) > kMaxDesignFileBytes)
        throw tooLarge(static_cast<std::size_t>(info.st_size), false);
    // One byte more than the limit: a file that grew meanwhile is still refused.
    std::string text(kMaxDesignFileBytes + 1, '\0');
    std::size_t got = 0;
    // A read may return fewer bytes than asked, so it is repeated until the file ends or the
    // buffer is full. A read interrupted by a signal is simply tried again.
    while (got < text.size()) {
        const ssize_t n = ::read(fd, text.data() + got, text.size() - got);
        if (n < 0) {
            if (errno == EINTR) continue;
            throw refuse(SystemErrorReason(errno));
        }
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    // Reached with 1 048 577 bytes, when fstat gave a smaller size than was read. The real size is
    // unknown, so the message says "more than".
    if (got > kMaxDesignFileBytes) throw tooLarge(kMaxDesignFileBytes, true);
    // Cuts off the unused zeros of the buffer, which CheckStructure would otherwise refuse as NUL
    // bytes.
    text.resize(got);
    return ParseDesignText(text);
}

std::string DesignFileText(const DesignFile& design) {
    // The ordered form keeps the keys as they are inserted; the plain Json would sort them by
    // name.
    nlohmann::ordered_json document;
    document[std::string(kFormatKey)] = kDesignFormat;
    document[std::string(kVersionKey)] = kDesignVersion;
    // Only keys listed by AllKeys are written, and a key that the design does not hold is left
    // out, so it stays at its start value when the file is read again.
    for (std::string_view key : AllKeys()) {
        const std::string name(key);
        const FieldWiring* field = WiringOf(key);
        if (const auto number = design.numbers.find(name); number != design.numbers.end()) {
            const double v = number->second;
            if (field && field->keyKind == DesignKey::Flag) {
                document[name] = v != 0;
                continue;
            }
            // Whole numbers as the person typed them: 300, not 300.0.
            if (std::isfinite(v) && v == std::trunc(v) && std::fabs(v) < 1e15) {
                // Below 1e15 every whole double is exact and fits a long long, so the cast loses
                // nothing. 300 takes this branch; 0.82 is written as a double.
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
