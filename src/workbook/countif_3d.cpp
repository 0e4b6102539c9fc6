// NB.SI.3D / COUNTIF.3D: COUNTIF over the same area of several worksheets.
#include <algorithm>

#include "frame/environment.h"
#include "frame/registration.h"
#include "frame/result.h"
#include "workbook/three_d_protocol.h"
#include "workbook/workbook.h"

namespace {

constexpr RegistrationRecord record{
    .typeText = "PPP",
    .helpTopic = 26,
    .french = {"Nbsi3D_Fr",
               "NB.SI.3D",
               "Référence 3D,Critère(s)",
               "Fonction identique à NB.SI supportant des références 3D",
               {"Référence de plage 3D", "Critère(s). "}},
    .english = {"Nbsi3D_Eng",
                "COUNTIF.3D",
                "3D reference,Criteria",
                "Same function as COUNTIF working with 3D ranges",
                {"3D range reference", "Criteria. "}},
};

// COUNTIF needs a reference to cells of one sheet, so a 3D range is counted sheet by sheet, with
// the same area on each.
ExcelValue CountOnSheet(const Range3D& range, std::uint32_t sheetId, const XLOPER& criteria) {
    return WithReference(sheetId, range.area, [&](const XLOPER& cells) {
        return Calculated(Ask(xlfCountif, cells, criteria));
    });
}

// Each sheet costs one call of COUNTIF, and a range without sheets would give 0.
XLOPER* CountOneCriterion(const Range3D& range, const XLOPER& criterion) {
    double total = 0;
    for (const std::uint32_t sheetId : range.sheetIds) {
        total += NumberOf(CountOnSheet(range, sheetId, criterion));
    }
    return ReturnNumber(total);
}

// Gives an array in the shape of the criteria, each element summed over the sheets. For two
// criteria, counts of 2 and 0 on one sheet and 1 and 3 on the next give 3 and 3.
XLOPER* CountEachCriterion(const Range3D& range, const XLOPER& criteria) {
    const ArrayView shape = ArrayOf(criteria);
    ResultArray totals(shape.rows, shape.columns);
    const std::span<XLOPER> sums = totals.Cells();
    // The loop below reads each sum before adding to it, so all of them must be numbers from the
    // start.
    std::ranges::fill(sums, MakeNumber(0));
    for (const std::uint32_t sheetId : range.sheetIds) {
        const ExcelValue answer = CountOnSheet(range, sheetId, criteria);
        // Should Excel answer the array with one count, a lone sheet has nothing to add it to.
        if (IsNumber(answer) && range.sheetIds.size() == 1) return ReturnValue(answer);
        const std::span<const XLOPER> counts = ElementsOf(answer);
        // One index walks both spans, so their sizes must agree before the loop.
        if (counts.size() != sums.size()) Fail(xlerrValue);
        for (std::size_t i = 0; i < sums.size(); ++i) {
            sums[i] = MakeNumber(NumberOf(sums[i]) + NumberOf(counts[i]));
        }
    }
    return totals.Return();
}

XLOPER* Nbsi3DEngine(const XLOPER& criteria, ThreeDProtocol::Name name,
                     const CountedLiteral& callText) {
    return Guarded([&] {
        // A missing criterion does not fail here; its error goes to Dispatch, which gets it
        // together with the means to serve the call.
        const auto argumentError = IsMissing(criteria) ? std::optional(xlerrNA) : std::nullopt;
        // The range comes from Dispatch, not from the function's own reference argument. The
        // lambda captures by reference, so it must not be kept beyond this call.
        const auto serve = [&](const Range3D& range) {
            return IsArray(criteria) ? CountEachCriterion(range, criteria)
                                     : CountOneCriterion(range, criteria);
        };
        const CallSyntax syntax{callText, ListSeparator, ListSeparatorText};
        return Nbsi3DProtocol.Dispatch(name, syntax, argumentError, serve);
    });
}

}  // namespace

// The reference argument is declared so that Excel accepts it, but its value is not read. The text
// passed on repeats the name in the record with its opening parenthesis, so a change of name must
// be made in both places.
XLL_EXPORT(XLOPER*) Nbsi3D_Fr(const XLOPER* /*reference*/, const XLOPER* criteria) {
    return Nbsi3DEngine(*criteria, ThreeDProtocol::Name::French, "NB.SI.3D(");
}

XLL_EXPORT(XLOPER*) Nbsi3D_Eng(const XLOPER* /*reference*/, const XLOPER* criteria) {
    return Nbsi3DEngine(*criteria, ThreeDProtocol::Name::English, "COUNTIF.3D(");
}

void RegisterNbsi3D() { TwinRegistration(record); }
