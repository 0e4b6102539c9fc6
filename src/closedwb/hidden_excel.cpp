#include "closedwb/hidden_excel.h"

#include <algorithm>

#include "closedwb/closedwb.h"
#include "frame/environment.h"
#include "frame/result.h"
#include "platform/system.h"

namespace {

using platform::Object;
using platform::Variant;

/// Asks Workbooks.Add for a workbook of one worksheet.
constexpr std::int32_t oneWorksheet = -4167;

/// Automation numbers a cell's error this much higher than the C API does.
constexpr std::uint16_t cellErrorBase = 2000;

// Unloading the DLL releases what these still hold, without a word to the instance.
Object HiddenExcelApp;
Object ScratchCell;

/// Holds an array formula. Excel refuses to change a part of one, so it must go before the next
/// read, also when a failure has cut this read short.
Object UnclearedBlock;

bool HiddenExcelIsRunning() {
    return HoldsHiddenExcel() && platform::WindowExists(hiddenExcelWindowClass, hiddenExcelCaption);
}

void ReleaseHiddenExcel() {
    UnclearedBlock.reset();
    ScratchCell.reset();
    HiddenExcelApp.reset();
}

void SendQuit() noexcept {
    try {
        HiddenExcelApp->Call("Quit");
    } catch (...) {
        return;  // There is nothing more to try.
    }
}

void SetUpHiddenExcel() {
    HiddenExcelApp->Put("DisplayAlerts", false);
    const Object workbooks = HiddenExcelApp->Get("Workbooks").As<Object>();
    const Object workbook = workbooks->Call("Add", {oneWorksheet}).As<Object>();
    const Object sheet = workbook->Get("Sheets", {1}).As<Object>();
    ScratchCell = sheet->Get("Range", {"A1"}).As<Object>();
    // The workbook's caption would follow the marker in the main window's title.
    HiddenExcelApp->Get("ActiveWindow").As<Object>()->Put("Caption", "");
    HiddenExcelApp->Put("Caption", hiddenExcelCaption);
    HiddenExcelApp->Put("ScreenUpdating", false);
}

void StartHiddenExcel() {
    ReleaseHiddenExcel();
    HiddenExcelApp = platform::CreateObject("Excel.Application");
    try {
        SetUpHiddenExcel();
    } catch (...) {
        // Without its marker, nothing could find this instance again to end it.
        SendQuit();
        ReleaseHiddenExcel();
        throw;
    }
}

void ClearBlock() {
    if (UnclearedBlock) UnclearedBlock->Call("ClearContents");
    UnclearedBlock.reset();
}

XlErrorCode CellError(platform::ErrorValue error) {
    const auto code = static_cast<std::uint16_t>(error.code - cellErrorBase);
    for (const XlErrorCode known : {xlerrNull, xlerrDiv0, xlerrRef, xlerrName, xlerrNum, xlerrNA}) {
        if (code == known) return known;
    }
    return xlerrValue;
}

/// A text goes on the heap. Whatever the C API can't carry becomes #VALUE!.
void VariantToXloper(const Variant& value, XLOPER& out) {
    if (const auto* number = value.If<double>()) {
        out = MakeNumber(*number);
    } else if (const auto* truth = value.If<bool>()) {
        out = MakeBoolean(*truth);
    } else if (const auto* error = value.If<platform::ErrorValue>()) {
        out = MakeError(CellError(*error));
    } else if (const auto* text = value.If<std::string>(); text && text->size() <= maxTextLength) {
        SetHeapText(out, *text);
        out.xltype |= xlbitDLLFree;
    } else {
        out = MakeError(xlerrValue);
    }
}

}  // namespace

bool HoldsHiddenExcel() { return HiddenExcelApp != nullptr; }

void QuitHiddenExcel() {
    if (HiddenExcelIsRunning()) SendQuit();
    ReleaseHiddenExcel();
}

XLOPER* WithHiddenExcel(const std::function<XLOPER*()>& read) {
    if (HiddenExcelIsRunning()) {
        try {
            ClearBlock();
            return read();
        } catch (const platform::ServerGone&) {
            // The marked window belongs to another Excel, which ended our instance as it started.
        }
    }
    StartHiddenExcel();
    return read();
}

Variant RunExcel4Macro(const std::string& text) {
    Variant value = HiddenExcelApp->Call("ExecuteExcel4Macro", {text});
    if (value.If<platform::ErrorValue>() != nullptr) Fail(xlerrValue);
    return value;
}

Variant ReadCellViaScratch(const char* property, const std::string& formula) {
    ScratchCell->Put(property, formula);
    return ScratchCell->Get("Value");
}

XLOPER* ReadRangeViaScratch(std::size_t rows, std::size_t columns, const std::string& formula) {
    if (std::max(rows, columns) > maxArrayExtent) Fail(xlerrValue);
    const auto count = [](std::size_t extent) { return static_cast<std::int32_t>(extent); };
    UnclearedBlock = ScratchCell->Get("Resize", {count(rows), count(columns)}).As<Object>();
    UnclearedBlock->Put("FormulaArray", formula);
    const Variant answer = UnclearedBlock->Get("Value");
    ClearBlock();

    const auto& values = answer.As<platform::Table>();
    if (values.rows != rows || values.columns != columns) Fail(xlerrValue);
    ResultArray result(rows, columns, TextOwner::AddIn);
    for (std::size_t i = 0; i < values.elements.size(); ++i) {
        VariantToXloper(values.elements[i], result.Cells()[i]);
    }
    return result.Return();
}

XLOPER* ReturnVariant(const Variant& value) {
    ResultArray result(1, 1, TextOwner::AddIn);
    VariantToXloper(value, result.At(0, 0));
    return result.ReturnArrayOrSingle();
}
