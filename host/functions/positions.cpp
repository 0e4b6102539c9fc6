// ROW, COLUMN, AREAS and MATCH.
#include "host/builtins.h"
#include "host/functions/criteria.h"
#include "host/text.h"

namespace host {
namespace {

Area RangeOrCaller(const Call& call) {
    if (call.Has(0)) return call.Range(0).OnlyArea();
    if (call.excel.Caller() == nullptr) throw Error{xlerrRef};
    return call.excel.Caller()->range;
}

/// Consecutive numbers, down or across. An add-in gets an array even if there is only one.
Value Numbering(const Call& call, int firstIndex, std::size_t rows, std::size_t columns) {
    const auto number = [&](std::size_t row, std::size_t column) {
        return static_cast<double>(firstIndex + row + column + 1);
    };
    if (rows * columns == 1 && call.excel.addin.CurrentCall() == nullptr) return number(0, 0);
    return MakeArray(rows, columns, number);
}

Value Row(const Call& call) {
    const Area area = RangeOrCaller(call);
    return Numbering(call, area.first.row, area.Rows(), 1);
}

Value Column(const Call& call) {
    const Area area = RangeOrCaller(call);
    return Numbering(call, area.first.column, 1, area.Columns());
}

Value Areas(const Call& call) { return static_cast<double>(call.Range(0).areas.size()); }

bool MatchesExactly(const Value& item, const Value& wanted) {
    if (!wanted.Is<std::string>()) return Compare(item, wanted) == 0;
    return MatchesWildcards(Upper(item.As<std::string>()), Upper(wanted.As<std::string>()));
}

/// Type 0 finds the first equal item. Type 1 finds the last one not above `wanted` in a rising
/// list, and -1 the last one not below it in a falling list. Items of another type are passed over.
Value PositionIn(const std::vector<Value>& list, const Value& wanted, int type) {
    if (wanted.Is<Error>()) return wanted;
    Value position = Error{xlerrNA};
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].index() != wanted.index() || list[i].IsBlank()) continue;
        if (type == 0) {
            if (MatchesExactly(list[i], wanted)) return static_cast<double>(i + 1);
        } else if (const int order = Compare(list[i], wanted); type > 0 ? order <= 0 : order >= 0) {
            position = static_cast<double>(i + 1);
        }
    }
    return position;
}

Value Match(const Call& call) {
    if (call[1].Is<Error>()) return call[1];
    const Array list = call.Table(1);
    if (list.rows > 1 && list.columns > 1) throw Error{xlerrNA};
    const int type = call.Integer(2, 1);
    return CellByCell(call.excel, call.arguments.first(1), [&](std::span<const Value> wanted) {
        return PositionIn(list.cells, wanted[0], type);
    });
}

const Builtins builtins{
    {"ROW", xlfRow, 0, 1, Row},
    {"COLUMN", xlfColumn, 0, 1, Column},
    {"AREAS", xlfAreas, 1, 1, Areas},
    {"MATCH", xlfMatch, 2, 3, Match},
};

}  // namespace
}  // namespace host
