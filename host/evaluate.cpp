#include "host/evaluate.h"

#include <algorithm>
#include <cmath>

#include "host/builtins.h"

namespace host {
namespace {

using Kind = Token::Kind;

/// Excel takes 1024 characters. Here a constant counts as one, however large; the limit keeps the
/// recursion within the stack.
constexpr std::size_t maxTokens = 1024;

/// An omitted argument has no token. A "(" has the expressions of its list as operands.
struct Expression {
    const Token* token = nullptr;
    std::vector<Expression> operands{};
};

/// 0 for what is no binary operator.
int Precedence(const Token& token) {
    if (token.kind != Kind::Operator || token.text == "(" || token.text == ")" ||
        token.text == "%") {
        return 0;
    }
    switch (token.text.front()) {
        case '^': return 5;
        case '*':
        case '/': return 4;
        case '+':
        case '-': return 3;
        case '&': return 2;
        default: return 1;
    }
}

Expression Over(const Token& operation, Expression operand) {
    Expression expression{&operation};
    expression.operands.push_back(std::move(operand));
    return expression;
}

class Parser {
public:
    explicit Parser(const Tokens& tokens) {
        for (const Token& token : tokens) {
            if (token.kind != Kind::Blank) tokens_.push_back(&token);
        }
        if (tokens_.size() > maxTokens) throw SyntaxError("the formula is too long");
    }

    Expression ParseFormula() {
        Accept("=");
        Expression formula = ParseBinary(1);
        if (next_ < tokens_.size()) throw SyntaxError("unexpected " + Render({*tokens_[next_]}));
        return formula;
    }

private:
    const Token& Peek() const {
        if (next_ == tokens_.size()) throw SyntaxError("the formula is incomplete");
        return *tokens_[next_];
    }

    bool At(std::string_view symbol) const {
        return Peek().kind == Kind::Operator && Peek().text == symbol;
    }

    bool Accept(std::string_view symbol) {
        if (!At(symbol)) return false;
        ++next_;
        return true;
    }

    Expression ParseBinary(int lowestPrecedence) {
        Expression left = ParseOperand();
        while (next_ < tokens_.size() && Accept("%")) {
            left = Over(*tokens_[next_ - 1], std::move(left));
        }
        while (next_ < tokens_.size() && Precedence(Peek()) >= lowestPrecedence) {
            left = Over(*tokens_[next_++], std::move(left));
            left.operands.push_back(ParseBinary(Precedence(*left.token) + 1));
        }
        return left;
    }

    Expression ParseOperand() {
        const Token& token = Peek();
        if (Accept("+")) return ParseOperand();
        if (Accept("-")) return Over(token, ParseOperand());
        if (At("(")) return {&token, ParseList()};
        if (token.kind == Kind::Operator || token.kind == Kind::Separator) {
            throw SyntaxError("unexpected " + Render({token}));
        }
        ++next_;
        if (token.kind == Kind::Function) return {&token, ParseList()};
        return {&token};
    }

    std::vector<Expression> ParseList() {
        std::vector<Expression> list;
        Accept("(");
        if (Accept(")")) return list;
        while (true) {
            const bool omitted = At(")") || Peek().kind == Kind::Separator;
            list.push_back(omitted ? Expression{} : ParseBinary(1));
            if (Accept(")")) return list;
            if (Peek().kind != Kind::Separator) throw SyntaxError("unexpected " + Render({Peek()}));
            ++next_;
        }
    }

    std::vector<const Token*> tokens_;
    std::size_t next_ = 0;
};

Value Arithmetic(char symbol, double left, double right) {
    switch (symbol) {
        case '+': return Finite(left + right);
        case '-': return Finite(left - right);
        case '*': return Finite(left * right);
        case '%':
        case '/': return right == 0 ? Error{xlerrDiv0} : Finite(left / right);
        default: return Finite(std::pow(left, right));
    }
}

Value Operate(const Token& token, const Value& left, const Value& right,
              const Installation& installation) {
    const std::string& symbol = token.text;
    if (symbol == "&") {
        std::string text = ToText(left, installation);
        return text + ToText(right, installation);
    }
    if (Precedence(token) != 1) {
        const double first = ToNumber(left, installation);
        return Arithmetic(symbol.front(), first, ToNumber(right, installation));
    }
    const int order = Compare(left, right);
    return symbol.find(order < 0 ? '<' : order > 0 ? '>' : '=') != std::string::npos;
}

class Evaluator {
public:
    explicit Evaluator(Excel& excel) : excel_(excel) {}

    Value Evaluate(const Expression& expression) {
        if (expression.token == nullptr) return Missing{};
        const Token& token = *expression.token;
        return OrError([&]() -> Value {
            switch (token.kind) {
                case Kind::Constant: return token.constant;
                case Kind::Function: return CallFunction(token.text, expression.operands);
                case Kind::Operator: return Apply(token, EvaluateAll(expression.operands));
                default: return excel_.Resolve(token);
            }
        });
    }

private:
    std::vector<Value> EvaluateAll(const std::vector<Expression>& expressions) {
        std::vector<Value> values;
        values.reserve(expressions.size());
        for (const Expression& expression : expressions) values.push_back(Evaluate(expression));
        return values;
    }

    Value Apply(const Token& token, std::vector<Value> operands) {
        if (token.text == "(") return operands.size() == 1 ? operands.front() : Union(operands);
        if (token.text == "%") operands.emplace_back(100.0);
        if (operands.size() == 1) operands.insert(operands.begin(), 0.0);  // A sign.
        return CellByCell(excel_, operands, [&](std::span<const Value> cells) {
            return Operate(token, cells[0], cells[1], *excel_.installation);
        });
    }

    static Value Union(const std::vector<Value>& parts) {
        Reference all;
        for (const Value& part : parts) {
            if (!part.Is<Reference>()) throw Error{xlerrValue};
            const Reference& reference = part.As<Reference>();
            if (all.sheet != nullptr && all.sheet != reference.sheet) throw Error{xlerrValue};
            all.sheet = reference.sheet;
            all.areas.insert(all.areas.end(), reference.areas.begin(), reference.areas.end());
        }
        if (all.areas.empty()) throw Error{xlerrValue};
        return all;
    }

    Value CallFunction(const std::string& name, const std::vector<Expression>& operands) {
        if (name == "IF") return If(operands);
        const std::vector<Value> arguments = EvaluateAll(operands);
        const Builtin* const builtin = FindBuiltin(name);
        if (builtin == nullptr || !builtin->InFormulas()) return excel_.addin.Call(name, arguments);
        if (!builtin->Takes(arguments.size())) throw SyntaxError("wrong arguments for " + name);
        return builtin->run({excel_, arguments});
    }

    /// A single condition evaluates one branch alone.
    Value If(const std::vector<Expression>& operands) {
        if (operands.size() < 2 || operands.size() > 3) throw SyntaxError("wrong arguments for IF");
        const auto branch = [&](bool truth) {
            return truth                 ? Evaluate(operands[1])
                   : operands.size() > 2 ? Evaluate(operands[2])
                                         : false;
        };
        const Installation& installation = *excel_.installation;
        const Value condition = excel_.Dereference(Evaluate(operands[0]));
        if (!condition.Is<Array>()) return branch(ToBoolean(condition, installation));
        const std::vector<Value> all{condition, branch(true), branch(false)};
        return CellByCell(excel_, all, [&](std::span<const Value> cells) {
            return ToBoolean(cells[0], installation) ? cells[1] : cells[2];
        });
    }

    Excel& excel_;
};

}  // namespace

void CheckSyntax(const Tokens& tokens) { Parser(tokens).ParseFormula(); }

Value Evaluate(Excel& excel, const Tokens& tokens) {
    return Evaluator(excel).Evaluate(Parser(tokens).ParseFormula());
}

}  // namespace host
