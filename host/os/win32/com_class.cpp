// Shares no code with the add-in's side of COM: a mistake made on both sides would cancel out.
#include "host/os/win32/com_class.h"

#include <algorithm>
#include <cmath>

#include "platform/cp1252.h"

namespace host::os {
namespace {

using automation::Delivery;
using automation::Verb;

BSTR ToBstr(std::string_view text) {
    const BSTR wide = SysAllocStringLen(nullptr, text.size());
    std::ranges::transform(text, wide, cp1252::ToUnicode);
    return wide;
}

std::string FromWide(std::wstring_view wide) {
    std::string text;
    for (const wchar_t character : wide) text += cp1252::FromUnicode(character).value_or('?');
    return text;
}

Value FromArgument(const VARIANT& argument) {
    switch (argument.vt) {
        case VT_I4: return static_cast<double>(argument.lVal);
        case VT_BOOL: return argument.boolVal == VARIANT_TRUE;
        case VT_BSTR: return FromWide({argument.bstrVal, SysStringLen(argument.bstrVal)});
        default: return Missing{};
    }
}

VARIANT ToVariant(const Value& value, Delivery delivery);

SAFEARRAY* ToSafeArray(const Array& array, Delivery delivery) {
    SAFEARRAYBOUND bounds[] = {{array.rows, 1}, {array.columns, 1}};
    SAFEARRAY* const elements = SafeArrayCreate(VT_VARIANT, 2, bounds);
    if (elements == nullptr) throw std::bad_alloc();
    // In memory the first index, the row, runs fastest.
    auto* next = static_cast<VARIANT*>(elements->pvData);
    for (std::size_t column = 0; column < array.columns; ++column) {
        for (std::size_t row = 0; row < array.rows; ++row) {
            *next++ = ToVariant(array.At(row, column), delivery);
        }
    }
    return elements;
}

VARIANT ToVariant(const Value& value, Delivery delivery) {
    VARIANT variant{};
    if (value.Is<double>() && delivery == Delivery::Currency) {
        variant.vt = VT_CY;
        variant.cyVal.int64 = std::llround(value.As<double>() * 10000);
    } else if (value.Is<double>()) {
        variant.vt = delivery == Delivery::Date ? VT_DATE : VT_R8;
        variant.dblVal = value.As<double>();
    } else if (value.Is<bool>()) {
        variant.vt = VT_BOOL;
        variant.boolVal = value.As<bool>() ? VARIANT_TRUE : VARIANT_FALSE;
    } else if (value.Is<std::string>()) {
        variant.vt = VT_BSTR;
        variant.bstrVal = ToBstr(value.As<std::string>());
    } else if (value.Is<Error>()) {
        variant.vt = VT_ERROR;
        variant.scode = automation::StatusOf(value.As<Error>());
    } else if (value.Is<Array>()) {
        variant.vt = VT_ARRAY | VT_VARIANT;
        variant.parray = ToSafeArray(value.As<Array>(), delivery);
    }
    return variant;
}

/// Turns the model's failures into COM's.
template <class Work>
HRESULT Serve(EXCEPINFO* exception, Work work) {
    try {
        work();
        return S_OK;
    } catch (const automation::Raised& raised) {
        if (exception == nullptr) return E_FAIL;
        *exception = {};
        exception->bstrSource = ToBstr(automation::progId);
        exception->bstrDescription = ToBstr(raised.description);
        exception->scode = E_FAIL;
        return DISP_E_EXCEPTION;
    } catch (const automation::Disconnected&) {
        return HRESULT_FROM_WIN32(RPC_S_SERVER_UNAVAILABLE);
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    }
}

/// Starts with one reference, and deletes itself with the last.
template <class Interface>
class Counted : public Interface {
public:
    virtual ~Counted() = default;

    STDMETHODIMP QueryInterface(REFIID id, void** found) override {
        *found = nullptr;
        if (id != IID_IUnknown && id != __uuidof(Interface)) return E_NOINTERFACE;
        *found = static_cast<Interface*>(this);
        AddRef();
        return S_OK;
    }

    STDMETHODIMP_(ULONG) AddRef() override { return ++references_; }

    STDMETHODIMP_(ULONG) Release() override {
        const ULONG left = --references_;
        if (left == 0) delete this;
        return left;
    }

private:
    ULONG references_ = 1;
};

class Dispatcher final : public Counted<IDispatch> {
public:
    explicit Dispatcher(std::unique_ptr<automation::Object> object) : object_(std::move(object)) {}

    STDMETHODIMP GetTypeInfoCount(UINT* /*count*/) override { return E_NOTIMPL; }
    STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }

    /// Numbers any name: whether there is such a member is for the model to say.
    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids) override {
        if (count != 1) return DISP_E_UNKNOWNNAME;
        const std::string name = FromWide(names[0]);
        if (std::ranges::count(members_, name) == 0) members_.push_back(name);
        ids[0] = std::ranges::find(members_, name) - members_.begin() + 1;
        return S_OK;
    }

    STDMETHODIMP Invoke(DISPID id, REFIID, LCID locale, WORD flags, DISPPARAMS* parameters,
                        VARIANT* result, EXCEPINFO* exception, UINT* /*badArgument*/) override {
        if (id < 1 || id > std::ssize(members_)) return DISP_E_MEMBERNOTFOUND;
        if (locale != LOCALE_SYSTEM_DEFAULT) return DISP_E_UNKNOWNLCID;
        const Verb verb = flags == DISPATCH_PROPERTYPUT   ? Verb::Put
                          : flags == DISPATCH_PROPERTYGET ? Verb::Get
                                                          : Verb::Call;
        const bool namesNewValue =
            parameters->cNamedArgs == 1 && parameters->rgdispidNamedArgs[0] == DISPID_PROPERTYPUT;
        if (namesNewValue != (verb == Verb::Put)) return DISP_E_PARAMNOTFOUND;

        return Serve(exception, [&] {
            std::vector<Value> arguments;
            for (UINT i = parameters->cArgs; i > 0; --i) {
                arguments.push_back(FromArgument(parameters->rgvarg[i - 1]));
            }
            automation::Answer answer = object_->Invoke(verb, members_[id - 1], arguments);
            if (result == nullptr) return;
            *result = ToVariant(answer.value, answer.delivery);
            if (!answer.object) return;
            result->pdispVal = new Dispatcher(std::move(answer.object));
            result->vt = VT_DISPATCH;
        });
    }

private:
    std::unique_ptr<automation::Object> object_;
    std::vector<std::string> members_;
};

class Factory final : public Counted<IClassFactory> {
public:
    explicit Factory(automation::Server& server) : server_(server) {}

    STDMETHODIMP CreateInstance(IUnknown* /*outer*/, REFIID id, void** created) override {
        *created = nullptr;
        if (id != IID_IDispatch) return E_NOINTERFACE;
        return Serve(nullptr, [&] {
            *created = static_cast<IDispatch*>(new Dispatcher(server_.StartInstance()));
        });
    }

    STDMETHODIMP LockServer(BOOL /*lock*/) override { return S_OK; }

private:
    automation::Server& server_;
};

void Expect(bool succeeded) {
    if (!succeeded) throw std::runtime_error("can't register the stand-in for Excel with COM");
}

/// A real Excel's entry in the registry is left as it is. Ours goes when the system stops.
CLSID ApplicationClassId() {
    const std::string_view name = automation::progId;
    const std::wstring progId(name.begin(), name.end());
    CLSID classId{};
    if (SUCCEEDED(CLSIDFromProgID(progId.c_str(), &classId))) return classId;

    constexpr wchar_t ours[] = L"{6B1E5C52-7D0A-4F39-9C64-2A8F3E71B0D5}";
    HKEY key = nullptr;
    Expect(RegCreateKeyExW(HKEY_CLASSES_ROOT, (progId + L"\\CLSID").c_str(), 0, nullptr,
                           REG_OPTION_VOLATILE, KEY_SET_VALUE, nullptr, &key,
                           nullptr) == ERROR_SUCCESS);
    RegSetValueExW(key, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(ours), sizeof ours);
    RegCloseKey(key);
    Expect(SUCCEEDED(CLSIDFromProgID(progId.c_str(), &classId)));
    return classId;
}

}  // namespace

ComClass::ComClass(automation::Server& server) {
    Expect(SUCCEEDED(CoInitialize(nullptr)));
    const CLSID classId = ApplicationClassId();
    IClassFactory* const factory = new Factory(server);
    const HRESULT status = CoRegisterClassObject(classId, factory, CLSCTX_INPROC_SERVER,
                                                 REGCLS_MULTIPLEUSE, &registration_);
    factory->Release();
    Expect(SUCCEEDED(status));
}

ComClass::~ComClass() {
    CoRevokeClassObject(registration_);
    CoUninitialize();
}

}  // namespace host::os
