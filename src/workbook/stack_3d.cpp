// TAB3D / THREED: the same area of several worksheets, stacked into one array.
#include "frame/registration.h"
#include "frame/result.h"
#include "workbook/bridge.h"
#include "workbook/three_d_protocol.h"
#include "workbook/workbook.h"

namespace {

// With no # in the type text, the function lacks macro-sheet rights; the protocol gets formulas
// and sheet names through the bridge instead.
constexpr RegistrationRecord record{
    .typeText = "PP",
    .helpTopic = 25,
    .french = {"Tab3D_Fr",
               "TAB3D",
               "Plage 3D",
               "Renvoie le contenu des plages d'une plage 3D sous la forme d'un tableau unique",
               {"Plage 3D. "}},
    .english = {"Tab3D_Eng",
                "THREED",
                "3D reference",
                "Coerces a 3D reference into a single array",
                {"3D range reference. "}},
};

constexpr CountedLiteral terminator = ")";

// Static, because Excel reads the result through the returned pointer after the call has ended.
XLOPER Tab3DResult;

// Three sheets with the area A1:B4 give 12 rows by 2 columns, the second sheet starting at row 5
// of the stack.
XLOPER* Stack(const Range3D& range) {
    const std::size_t rows = RowCount(range.area);
    const std::size_t columns = ColumnCount(range.area);
    ResultArray stack(range.sheetIds.size() * rows, columns, TextOwner::AddIn);
    auto cell = stack.Cells().begin();
    for (const std::uint32_t sheetId : range.sheetIds) {
        const ExcelValue values = WithReference(sheetId, range.area, [](const XLOPER& cells) {
            // An uncalculated cell throws NotCalculated, which Dispatch turns into its own answer.
            return Calculated(Coerce(cells, xltypeMulti));
        });
        // `cell` runs on across all sheets, so a block of another size would shift the later ones
        // or overrun the stack.
        if (ElementsOf(values).size() != rows * columns) Fail(xlerrValue);
        for (const XLOPER& value : ElementsOf(values)) {
            // A text's characters belong to `values`, which ends with this round of the loop, so
            // the stack takes its own copy.
            if (IsText(value)) {
                SetHeapText(*cell++, TextOf(value));
            } else {
                *cell++ = value;
            }
        }
    }
    return stack.Return(Tab3DResult);
}

XLOPER* Tab3DEngine(ThreeDProtocol::Name name, const CountedLiteral& callText) {
    return Guarded([&] {
        return Tab3DProtocol.Dispatch(name, {callText, terminator, terminator}, std::nullopt,
                                      Stack);
    });
}

}  // namespace

// The argument goes unused: the protocol reads the reference from the caller's formula, searching
// for this call text.
XLL_EXPORT(XLOPER*) Tab3D_Fr(const XLOPER* /*reference*/) {
    return Tab3DEngine(ThreeDProtocol::Name::French, "TAB3D(");
}

XLL_EXPORT(XLOPER*) Tab3D_Eng(const XLOPER* /*reference*/) {
    return Tab3DEngine(ThreeDProtocol::Name::English, "THREED(");
}

void RegisterTab3D() {
    TwinRegistration(record);
    RegisterBridge();
}
