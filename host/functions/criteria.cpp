#include "host/functions/criteria.h"

#include "host/text.h"

namespace host {

bool MatchesWildcards(std::string_view text, std::string_view pattern) {
    // reached[n]: the pattern read so far matches the first n characters.
    std::vector<bool> reached(text.size() + 1);
    reached[0] = true;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const bool plain = pattern[i] == '~' && i + 1 < pattern.size();
        const char wanted = pattern[plain ? ++i : i];
        if (wanted == '*' && !plain) {
            for (std::size_t n = 1; n <= text.size(); ++n) {
                reached[n] = reached[n] || reached[n - 1];
            }
            continue;
        }
        for (std::size_t n = text.size(); n > 0; --n) {
            reached[n] = reached[n - 1] && (text[n - 1] == wanted || (wanted == '?' && !plain));
        }
        reached[0] = false;
    }
    return reached.back();
}

namespace {

bool Equals(const Value& cell, const Value& wanted, const Installation& installation) {
    if (wanted.Is<double>() && cell.Is<std::string>()) {
        return ParseNumber(cell.As<std::string>(), installation) == wanted.As<double>();
    }
    if (cell.index() != wanted.index()) return false;
    if (cell.Is<Error>()) return cell.As<Error>().code == wanted.As<Error>().code;
    if (!cell.Is<std::string>()) return Compare(cell, wanted) == 0;
    return MatchesWildcards(Upper(cell.As<std::string>()), Upper(wanted.As<std::string>()));
}

}  // namespace

bool Meets(const Value& cell, const Value& criterion, const Installation& installation) {
    if (criterion.IsBlank()) return Equals(cell, 0.0, installation);
    if (!criterion.Is<std::string>()) return Equals(cell, criterion, installation);

    const std::string& text = criterion.As<std::string>();
    if (text.empty()) return cell.IsBlank() || Equals(cell, criterion, installation);
    const bool twoSigns =
        text.starts_with("<>") || text.starts_with("<=") || text.starts_with(">=");
    const std::string sign = text.substr(0, twoSigns ? 2 : text.find_first_of("<=>") == 0 ? 1 : 0);
    const std::string operand = text.substr(sign.size());
    Value wanted = operand.empty() ? Value() : operand;
    if (const auto number = ParseNumber(operand, installation)) wanted = *number;

    if (sign.empty() || sign == "=") return Equals(cell, wanted, installation);
    if (sign == "<>") return !Equals(cell, wanted, installation);
    if (cell.index() != wanted.index() || cell.IsBlank()) return false;
    const int order = Compare(cell, wanted);
    return sign.find(order < 0 ? '<' : order > 0 ? '>' : '=') != std::string::npos;
}

}  // namespace host
