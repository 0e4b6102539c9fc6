/*
 * Drives COM objects by member name, through IDispatch. CreateObject wraps a new server object in
 * a ComObject; each call on that encodes the arguments, invokes the member and decodes the answer,
 * and an object in the answer becomes a further ComObject. Check turns failed statuses into
 * exceptions, so the VARIANTs, error texts and references are held by types whose destructors free
 * them on every way out.
 */
#include "platform/automation.h"

#include <windows.h>

#include <string_view>

namespace platform {
namespace {

void Check(HRESULT status) {
    switch (status) {
        case RPC_E_DISCONNECTED:
        case RPC_E_SERVER_DIED:
        case RPC_E_SERVER_DIED_DNE:
        case CO_E_OBJNOTCONNECTED:
        // The RPC codes are Win32 errors, and a case label needs this macro's constant expression.
        // ServerGone is thrown apart from other failures, yet a handler for AutomationFailure
        // catches both.
        case __HRESULT_FROM_WIN32(RPC_S_SERVER_UNAVAILABLE):
        case __HRESULT_FROM_WIN32(RPC_S_CALL_FAILED):
        case __HRESULT_FROM_WIN32(RPC_S_CALL_FAILED_DNE): throw ServerGone{};
        default:
            if (FAILED(status)) throw AutomationFailure{};
    }
}

/// Malformed bytes are refused: in a double-byte code page they would swallow what follows them.
std::wstring Widen(std::string_view text) {
    // The conversion rejects a length of zero, so an empty text must leave first; below, an empty
    // result can then only mean failure.
    if (text.empty()) return {};
    std::wstring wide(text.size(), L'\0');
    wide.resize(MultiByteToWideChar(CP_ACP, MB_ERR_INVALID_CHARS, text.data(), text.size(),
                                    wide.data(), wide.size()));
    if (wide.empty()) throw AutomationFailure{};
    return wide;
}

// A null BSTR has length 0 and gives an empty text.
std::string Narrow(BSTR wide) {
    const UINT length = SysStringLen(wide);
    if (length == 0) return {};
    const auto convert = [&](char* buffer, int size) {
        return WideCharToMultiByte(CP_ACP, 0, wide, length, buffer, size, nullptr, nullptr);
    };
    // The first pass only measures. The length is passed explicitly, so no terminator is counted
    // or written.
    std::string text(convert(nullptr, 0), '\0');
    if (convert(text.data(), text.size()) == 0) throw AutomationFailure{};
    return text;
}

/// Adds no member, so that an array of these is an array of VARIANTs.
struct OwnedVariant : VARIANT {
    // Sets VT_EMPTY, so that clearing is harmless if nothing is ever stored.
    OwnedVariant() { VariantInit(this); }
    OwnedVariant(const OwnedVariant&) = delete;
    ~OwnedVariant() { VariantClear(this); }
};
static_assert(sizeof(OwnedVariant) == sizeof(VARIANT));

/// What a server says about an error that it raises. The caller must free it, read or not.
struct ExceptionInfo : EXCEPINFO {
    ExceptionInfo() : EXCEPINFO{} {}
    ExceptionInfo(const ExceptionInfo&) = delete;
    ~ExceptionInfo() {
        for (const BSTR text : {bstrSource, bstrDescription, bstrHelpFile}) SysFreeString(text);
    }
};

class ComObject final : public Dispatch {
public:
    /// Takes a reference of its own.
    explicit ComObject(IDispatch& object) : object_(object) { object_.AddRef(); }
    ~ComObject() override { object_.Release(); }

private:
    Variant Invoke(Kind kind, const char* member, std::span<const Variant> arguments) override;

    // Holds one COM reference from constructor to destructor; Dispatch cannot be copied, which
    // keeps the count balanced.
    IDispatch& object_;
};

// The type is set only after its value is in place: if a text fails to convert, the record is
// still VT_EMPTY and its owner frees nothing. A double, table, object or other unsupported
// argument throws in As.
void Encode(const Variant& argument, VARIANT& encoded) {
    if (const auto* integer = argument.If<std::int32_t>()) {
        encoded.lVal = *integer;
        encoded.vt = VT_I4;
    } else if (const auto* truth = argument.If<bool>()) {
        // COM's true is -1, not 1.
        encoded.boolVal = *truth ? VARIANT_TRUE : VARIANT_FALSE;
        encoded.vt = VT_BOOL;
    } else {
        const std::wstring text = Widen(argument.As<std::string>());
        encoded.bstrVal = SysAllocStringLen(text.data(), text.size());
        if (encoded.bstrVal == nullptr) throw std::bad_alloc();
        encoded.vt = VT_BSTR;
    }
}

// Declared early because arrays and their elements decode each other.
Variant Decode(const VARIANT& value);

/// The first index is the row. Excel counts both from 1.
Variant DecodeArray(SAFEARRAY* array) {
    if (SafeArrayGetDim(array) != 2) return OtherValue{};
    LONG first[2];
    LONG last[2];
    for (const UINT dimension : {0, 1}) {
        // SafeArray functions number the dimensions from 1, the local arrays from 0.
        Check(SafeArrayGetLBound(array, dimension + 1, &first[dimension]));
        Check(SafeArrayGetUBound(array, dimension + 1, &last[dimension]));
    }
    Table table;
    // Both bounds are inclusive: 1 to 3 makes 3 rows.
    table.rows = last[0] - first[0] + 1;
    table.columns = last[1] - first[1] + 1;
    table.elements.reserve(table.rows * table.columns);
    // Rows are the outer loop because Table keeps its elements row by row.
    for (LONG row = first[0]; row <= last[0]; ++row) {
        for (LONG column = first[1]; column <= last[1]; ++column) {
            LONG indices[] = {row, column};
            // Each element is fetched as a copy, so it needs an owner that clears it before the
            // next.
            OwnedVariant element;
            Check(SafeArrayGetElement(array, indices, &element));
            table.elements.push_back(Decode(element));
        }
    }
    return table;
}

// The result shares nothing with the record, which stays the caller's to clear. Types must match
// exactly; an integer, for one, becomes OtherValue.
Variant Decode(const VARIANT& value) {
    switch (value.vt) {
        case VT_R8: return value.dblVal;
        case VT_BOOL: return value.boolVal != VARIANT_FALSE;
        case VT_BSTR: return Narrow(value.bstrVal);
        case VT_ERROR: return ErrorValue{static_cast<std::uint32_t>(value.scode)};
        case VT_ARRAY | VT_VARIANT: return DecodeArray(value.parray);
        case VT_DISPATCH:
            if (value.pdispVal == nullptr) return OtherValue{};
            return std::make_shared<ComObject>(*value.pdispVal);
        default: return OtherValue{};
    }
}

Variant ComObject::Invoke(Kind kind, const char* member, std::span<const Variant> arguments) {
    std::wstring name = Widen(member);
    LPOLESTR names[] = {name.data()};
    DISPID memberId = DISPID_UNKNOWN;
    Check(object_.GetIDsOfNames(IID_NULL, names, 1, LOCALE_SYSTEM_DEFAULT, &memberId));

    // COM takes the last argument first, and a property's new value as a named argument.
    std::vector<OwnedVariant> reversed(arguments.size());
    // With arguments a and b, a goes to slot 1 and b to slot 0.
    auto slot = reversed.rbegin();
    for (const Variant& argument : arguments) Encode(argument, *slot++);
    const bool isPut = kind == Kind::Put;
    DISPID newValue = DISPID_PROPERTYPUT;
    // A put has exactly one argument, and isPut, converted to 1, counts it as named.
    DISPPARAMS parameters{reversed.data(), isPut ? &newValue : nullptr, reversed.size(), isPut};

    const WORD flags = isPut               ? DISPATCH_PROPERTYPUT
                       : kind == Kind::Get ? DISPATCH_PROPERTYGET
                                           : DISPATCH_METHOD;
    OwnedVariant answer;
    ExceptionInfo exception;
    // A put asks for no answer, so the record stays VT_EMPTY and decodes to OtherValue.
    Check(object_.Invoke(memberId, IID_NULL, LOCALE_SYSTEM_DEFAULT, flags, &parameters,
                         isPut ? nullptr : &answer, &exception, nullptr));
    return Decode(answer);
}

}  // namespace

Object CreateObject(const char* progId) {
    CLSID classId{};
    Check(CLSIDFromProgID(Widen(progId).c_str(), &classId));
    OwnedVariant created;
    Check(CoCreateInstance(classId, nullptr, CLSCTX_SERVER, IID_IDispatch,
                           reinterpret_cast<void**>(&created.pdispVal)));
    // Set only after success, so a failed creation releases nothing. From here the record owns the
    // creation reference and ComObject adds its own, so the object outlives the record.
    created.vt = VT_DISPATCH;
    return Decode(created).As<Object>();
}

}  // namespace platform
