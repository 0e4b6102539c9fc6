// Values as the records of the C API, and the memory that these point at.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <unordered_map>

#include "host/value.h"

namespace host {

class Excel;

/// The add-in has broken a rule of the C API.
struct Breach : std::runtime_error {
    using runtime_error::runtime_error;
};

/// Memory for an add-in to read. Each piece is a heap block of its exact size, so that
/// AddressSanitizer sees a read beyond it.
class Storage {
public:
    void* Allocate(std::size_t bytes) { return blocks_.emplace_back(bytes).data(); }
    bool operator==(const Storage&) const = default;

private:
    std::vector<std::vector<std::byte>> blocks_;
};

/// Throws #VALUE! for what no record can hold: too long a text, or too large an array.
XLOPER Encode(const Value& value, const Sheet& currentSheet, Storage& storage);

/// Throws Breach for a malformed record.
Value Decode(const XLOPER& record, Excel& excel);

/// The memory that a record points at; null for a record that holds none.
const void* ContentsOf(const XLOPER& record);

/// The values that Excel has made for the add-in, and that it has not yet given back.
class Loans {
public:
    XLOPER Lend(const Value& value, const Sheet& currentSheet, std::string description);
    bool IsLent(const XLOPER& record) const { return loans_.contains(ContentsOf(record)); }

    /// Releases the contents and nulls the pointer. Throws Breach if they are not on loan.
    void TakeBack(XLOPER& record);

    /// Releases every loan, and returns their descriptions.
    std::vector<std::string> TakeAllBack();

    std::size_t Count() const { return loans_.size(); }

private:
    struct Loan {
        Storage storage;
        std::string description;
    };

    std::unordered_map<const void*, Loan> loans_;
};

}  // namespace host
