// Reader and evaluator of the Lisp expressions a command text may hold.
#include "cad/LispExpression.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

namespace tarnelo::cad {
namespace {

constexpr int kMaxDepth = 32;

struct Node {
    enum class Kind { Number, Symbol, List } kind = Kind::Number;
    double number = 0;
    std::string symbol;
    std::vector<Node> items;
};

class Reader {
public:
    explicit Reader(std::string_view s) : s_(s) {}

    bool Read(Node& out, std::string& error, int depth = 0) {
        SkipBlanks();
        if (pos_ >= s_.size()) return Fail(error, "вираз Lisp не закінчено");
        if (depth > kMaxDepth) return Fail(error, "вираз Lisp вкладений надто глибоко");
        char c = s_[pos_];
        if (c == '(') {
            ++pos_;
            out.kind = Node::Kind::List;
            for (;;) {
                SkipBlanks();
                if (pos_ >= s_.size()) return Fail(error, "бракує закривальної дужки");
                if (s_[pos_] == ')') {
                    ++pos_;
                    return true;
                }
                Node item;
                if (!Read(item, error, depth + 1)) return false;
                out.items.push_back(std::move(item));
            }
        }
        if (c == ')') return Fail(error, "зайва закривальна дужка");
        if (c == '"') return Fail(error, "рядки Lisp не підтримуються");
        if (c == '\'') return Fail(error, "цитування Lisp не підтримується");
        std::size_t start = pos_;
        while (pos_ < s_.size() && !IsDelimiter(s_[pos_])) ++pos_;
        std::string_view atom = s_.substr(start, pos_ - start);
        if (atom.empty()) return Fail(error, "недопустимий знак у виразі Lisp");
        double v = 0;
        if (ParseNumber(atom, v)) {
            out.kind = Node::Kind::Number;
            out.number = v;
            return true;
        }
        out.kind = Node::Kind::Symbol;
        out.symbol.reserve(atom.size());
        for (char ch : atom)
            out.symbol.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(ch))));
        return true;
    }

    bool AtEnd() {
        SkipBlanks();
        return pos_ >= s_.size();
    }

private:
    static bool IsDelimiter(char c) {
        return c == '(' || c == ')' || c == ' ' || c == '\t' || c == '\r' || c == '\n' ||
               c == '"' || c == '\'' || c == ';';
    }
    static bool ParseNumber(std::string_view a, double& v) {
        if (a.empty()) return false;
        std::size_t i = (a[0] == '+' || a[0] == '-') ? 1 : 0;
        if (i >= a.size() || !(std::isdigit(static_cast<unsigned char>(a[i])) || a[i] == '.'))
            return false;
        std::string_view body = a[0] == '+' ? a.substr(1) : a;
        auto [p, ec] = std::from_chars(body.data(), body.data() + body.size(), v);
        return ec == std::errc() && p == body.data() + body.size() && std::isfinite(v);
    }
    void SkipBlanks() {
        while (pos_ < s_.size() &&
               (s_[pos_] == ' ' || s_[pos_] == '\t' || s_[pos_] == '\r' || s_[pos_] == '\n'))
            ++pos_;
    }
    static bool Fail(std::string& error, const char* text) {
        error = text;
        return false;
    }

    std::string_view s_;
    std::size_t pos_ = 0;
};

}  // namespace

std::optional<std::vector<double>> LispNumbers(const LispValue& value) {
    const auto* list = std::get_if<std::shared_ptr<LispList>>(&value);
    if (!list || !*list) return std::nullopt;
    std::vector<double> out;
    for (const LispValue& v : (*list)->items) {
        const double* d = std::get_if<double>(&v);
        if (!d) return std::nullopt;
        out.push_back(*d);
    }
    if (out.size() < 2 || out.size() > 3) return std::nullopt;
    return out;
}

LispResult LispExpressionEvaluator::Evaluate(std::string_view expression) {
    Reader reader(expression);
    Node root;
    LispResult result;
    if (!reader.Read(root, result.error)) return result;
    if (!reader.AtEnd()) {
        result.error = "після виразу Lisp зайвий текст";
        return result;
    }
    std::function<std::optional<LispValue>(const Node&)> eval =
        [&](const Node& n) -> std::optional<LispValue> {
        switch (n.kind) {
            case Node::Kind::Number:
                return LispValue{n.number};
            case Node::Kind::Symbol: {
                if (n.symbol == "nil") return LispValue{LispNil{}};
                if (n.symbol == "t") return LispValue{LispTrue{}};
                auto it = variables_.find(n.symbol);
                return it == variables_.end() ? LispValue{LispNil{}} : it->second;
            }
            case Node::Kind::List:
                break;
        }
        if (n.items.empty()) return LispValue{LispNil{}};
        const Node& head = n.items.front();
        if (head.kind != Node::Kind::Symbol) {
            result.error = "вираз Lisp не починається з імені функції";
            return std::nullopt;
        }
        if (head.symbol == "setq") {
            if (n.items.size() < 3 || n.items.size() % 2 == 0) {
                result.error = "setq потребує пар імені й значення";
                return std::nullopt;
            }
            LispValue last = LispNil{};
            for (std::size_t i = 1; i + 1 < n.items.size(); i += 2) {
                const Node& name = n.items[i];
                if (name.kind != Node::Kind::Symbol || name.symbol == "nil" || name.symbol == "t") {
                    result.error = "setq: перший аргумент має бути ім'ям змінної";
                    return std::nullopt;
                }
                auto v = eval(n.items[i + 1]);
                if (!v) return std::nullopt;
                variables_[name.symbol] = *v;
                last = *v;
            }
            return last;
        }
        if (head.symbol == "entlast") {
            if (n.items.size() != 1) {
                result.error = "entlast не має аргументів";
                return std::nullopt;
            }
            auto id = lastEntity_ ? lastEntity_() : std::nullopt;
            return id ? LispValue{EntityName{*id}} : LispValue{LispNil{}};
        }
        if (head.symbol == "list") {
            auto list = std::make_shared<LispList>();
            for (std::size_t i = 1; i < n.items.size(); ++i) {
                auto v = eval(n.items[i]);
                if (!v) return std::nullopt;
                list->items.push_back(std::move(*v));
            }
            return LispValue{list};
        }
        result.error = "функція Lisp \"" + head.symbol + "\" не підтримується";
        return std::nullopt;
    };
    result.value = eval(root);
    return result;
}

}  // namespace tarnelo::cad
