// Directives that lay a sheet out in printed pages.
#include "host/statements.h"

namespace host {
namespace {

/// As in Excel, a new page begins at the cell: there is no break above row 1 or left of column A.
Output PageBreak(Excel& excel, std::string_view rest) {
    const Reference cells = ReadRange(excel, rest);
    for (const Area& area : cells.areas) {
        if (area.first.row > 0) cells.sheet->pages.rowBreaks.insert(area.first.row);
        if (area.first.column > 0) cells.sheet->pages.columnBreaks.insert(area.first.column);
    }
    return {};
}

Output SetPageOrder(Excel& excel, std::string_view rest) {
    excel.activeSheet->pages.order =
        ReadChoice<PageOrder>(rest, {{"down", PageOrder::DownFirst},
                                     {"across", PageOrder::AcrossFirst},
                                     {"none", PageOrder::None}});
    return {};
}

const Directives directives{
    {"page-break", PageBreak},
    {"page-order", SetPageOrder},
};

}  // namespace
}  // namespace host
