// The Lisp expressions a drawing's command text uses: setq, entlast, list, numbers,
// symbols and entity names. Anything else is refused with a reason.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tarnelo::cad {

struct LispNil {
    bool operator==(const LispNil&) const = default;
};
struct LispTrue {
    bool operator==(const LispTrue&) const = default;
};
struct EntityName {
    std::uint64_t id = 0;
    bool operator==(const EntityName&) const = default;
};
struct LispList;
using LispValue = std::variant<LispNil, LispTrue, double, EntityName, std::shared_ptr<LispList>>;
struct LispList {
    std::vector<LispValue> items;
};

// The result of an evaluation: a value, or the reason it was refused.
struct LispResult {
    std::optional<LispValue> value;
    std::string error;
};

class LispExpressionEvaluator {
public:
    // `lastEntity` answers (entlast): the newest entity of the drawing, if any.
    explicit LispExpressionEvaluator(std::function<std::optional<std::uint64_t>()> lastEntity)
        : lastEntity_(std::move(lastEntity)) {}
    LispResult Evaluate(std::string_view expression);

private:
    std::function<std::optional<std::uint64_t>()> lastEntity_;
    std::map<std::string, LispValue> variables_;
};

// The numbers of a list of two or three numbers (a point), if the value is one.
std::optional<std::vector<double>> LispNumbers(const LispValue& value);

}  // namespace tarnelo::cad
