// The precision of the x87, which does the arithmetic of `long double`.
#include "platform/system.h"

namespace platform {
namespace {

constexpr std::uint16_t mantissaOf64Bits = 0x300;

/// Sets bits in the thread's control word for as long as it lives.
class ControlWordBits {
public:
    explicit ControlWordBits(std::uint16_t bits) {
        asm volatile("fnstcw %0" : "=m"(former_));
        Load(former_ | bits);
    }
    ControlWordBits(const ControlWordBits&) = delete;
    ~ControlWordBits() { Load(former_); }

private:
    static void Load(std::uint16_t word) { asm volatile("fldcw %0" : : "m"(word) : "memory"); }

    std::uint16_t former_ = 0;
};

}  // namespace

double WithExtendedPrecision(const std::function<double()>& calculate) {
    const ControlWordBits precision(mantissaOf64Bits);
    return calculate();
}

}  // namespace platform
