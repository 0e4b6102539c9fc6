// Driving another program through automation: COM on Windows, the host's simulation on Linux.
// The calling thread must have initialised COM, as Excel's has.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <variant>
#include <vector>

namespace platform {

/// Thrown by a call that fails.
struct AutomationFailure {};

/// Thrown by a call of an object whose process has ended.
struct ServerGone : AutomationFailure {};

class Dispatch;
struct Variant;

/// The server's object is released with the last copy.
using Object = std::shared_ptr<Dispatch>;

/// Empty, or of a type that the add-in does not read: a date, a currency amount and so on.
struct OtherValue {};

struct ErrorValue {
    std::uint32_t code;
};

/// An array of two dimensions.
struct Table {
    std::size_t rows = 0;
    std::size_t columns = 0;
    std::vector<Variant> elements;  ///< Row by row.
};

/// Texts are in the ANSI code page. An argument is an integer, a logical or a text; an answer is
/// anything but an integer.
struct Variant
    : std::variant<OtherValue, std::int32_t, bool, std::string, double, ErrorValue, Table, Object> {
    using variant::variant;

    /// Null if the value is of another type.
    template <class T>
    const T* If() const {
        return std::get_if<T>(this);
    }

    /// Throws AutomationFailure if the value is of another type.
    template <class T>
    const T& As() const {
        if (If<T>() == nullptr) throw AutomationFailure{};
        return *If<T>();
    }
};

/// An object's properties and methods, by name. Each call waits for the server's answer.
class Dispatch {
public:
    enum class Kind { Get, Put, Call };

    Dispatch() = default;
    Dispatch(const Dispatch&) = delete;
    virtual ~Dispatch() = default;

    Variant Get(const char* property, std::initializer_list<Variant> arguments = {}) {
        return Invoke(Kind::Get, property, arguments);
    }
    void Put(const char* property, const Variant& value) {
        Invoke(Kind::Put, property, {&value, 1});
    }
    Variant Call(const char* method, std::initializer_list<Variant> arguments = {}) {
        return Invoke(Kind::Call, method, arguments);
    }

private:
    virtual Variant Invoke(Kind kind, const char* member, std::span<const Variant> arguments) = 0;
};

/// A new object of a class such as "Excel.Application". Never null, nor is an object in a Variant.
Object CreateObject(const char* progId);

}  // namespace platform
