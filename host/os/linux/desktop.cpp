// Windows and processes are mere titles here, and objects are handed to the add-in directly.
#include "host/os/desktop.h"

#include <algorithm>

#include "host/automation.h"
#include "platform/linux/desktop.h"

namespace host::os {
namespace {

using automation::Delivery;
using automation::Verb;
using platform::Variant;

Value FromArgument(const Variant& argument) {
    if (const auto* integer = argument.If<std::int32_t>()) return static_cast<double>(*integer);
    if (const auto* truth = argument.If<bool>()) return *truth;
    return argument.As<std::string>();
}

Variant ToVariant(const Value& value, Delivery delivery) {
    const bool plainNumbers = delivery != Delivery::Date && delivery != Delivery::Currency;
    if (value.Is<double>() && plainNumbers) return value.As<double>();
    if (value.Is<bool>()) return value.As<bool>();
    if (value.Is<std::string>()) return value.As<std::string>();
    if (value.Is<Error>()) return platform::ErrorValue{automation::StatusOf(value.As<Error>())};
    if (!value.Is<Array>()) return platform::OtherValue{};
    const Array& array = value.As<Array>();
    platform::Table table{array.rows, array.columns, {}};
    for (const Value& cell : array.cells) table.elements.push_back(ToVariant(cell, delivery));
    return table;
}

/// Throws the model's failures as the add-in knows them.
template <class Work>
auto Serve(Work work) {
    try {
        return work();
    } catch (const automation::Raised&) {
        throw platform::AutomationFailure{};
    } catch (const automation::Disconnected&) {
        throw platform::ServerGone{};
    }
}

class Proxy final : public platform::Dispatch {
public:
    explicit Proxy(std::unique_ptr<automation::Object> object) : object_(std::move(object)) {}

private:
    Variant Invoke(Kind kind, const char* member, std::span<const Variant> arguments) override {
        const Verb verb = kind == Kind::Get   ? Verb::Get
                          : kind == Kind::Put ? Verb::Put
                                              : Verb::Call;
        std::vector<Value> values;
        for (const Variant& argument : arguments) values.push_back(FromArgument(argument));
        automation::Answer answer = Serve([&] { return object_->Invoke(verb, member, values); });
        if (answer.object) return std::make_shared<Proxy>(std::move(answer.object));
        return ToVariant(answer.value, answer.delivery);
    }

    std::unique_ptr<automation::Object> object_;
};

class LinuxDesktop final : public Desktop, public platform::Desktop {
public:
    explicit LinuxDesktop(automation::Server& server) : server_(server) { SimulatedDesktop = this; }
    LinuxDesktop(const LinuxDesktop&) = delete;
    ~LinuxDesktop() override { SimulatedDesktop = nullptr; }

    Window OpenWindow(const std::string& title) override {
        std::erase_if(ownWindows_, [](const auto& window) { return window.expired(); });
        auto window = std::make_shared<std::string>(title);
        ownWindows_.push_back(window);
        return window;
    }

    void StartOtherExcel(const std::string& title) override { otherExcels_.push_back(title); }

    std::vector<std::string> OtherExcels() override { return otherExcels_; }

    platform::Object CreateObject(std::string_view progId) override {
        if (progId != automation::progId) throw platform::AutomationFailure{};
        return std::make_shared<Proxy>(Serve([&] { return server_.StartInstance(); }));
    }

    bool WindowExists(std::string_view windowClass, std::string_view caption) override {
        const auto hasCaption = [&](const std::weak_ptr<std::string>& window) {
            return !window.expired() && *window.lock() == caption;
        };
        return windowClass == mainWindowClass && (std::ranges::count(otherExcels_, caption) > 0 ||
                                                  std::ranges::any_of(ownWindows_, hasCaption));
    }

    void EndProcessOfWindow(std::string_view windowClass, std::string_view caption) override {
        const auto owner = std::ranges::find(otherExcels_, caption);
        if (windowClass == mainWindowClass && owner != otherExcels_.end()) {
            otherExcels_.erase(owner);
        }
    }

private:
    automation::Server& server_;
    std::vector<std::weak_ptr<std::string>> ownWindows_;
    std::vector<std::string> otherExcels_;
};

}  // namespace

std::unique_ptr<Desktop> MakeDesktop(automation::Server& server) {
    return std::make_unique<LinuxDesktop>(server);
}

}  // namespace host::os
