// How the calls of a 3D function are paired with the references in their formula. Nothing in a call
// tells which occurrence it is: the formula's first call scans it, and every call then takes the
// next occurrence in the order written.
#pragma once

#include <array>
#include <functional>

#include "workbook/three_d_scan.h"

class ThreeDProtocol {
public:
    /// Which of its two names a function was called by. A formula may use both.
    enum class Name { French, English };

    /// Computes the result for one occurrence.
    using ServeStep = std::function<XLOPER*(const Range3D&)>;

    /// Answers one call. At a formula's first, an `argumentError` goes to all of its occurrences.
    XLOPER* Dispatch(Name name, const CallSyntax& syntax, std::optional<XlErrorCode> argumentError,
                     const ServeStep& serve);

    /// Makes the next call a first call.
    void Reset() { services_ = {}; }

private:
    /// What tells one evaluation of a formula from another.
    struct Origin {
        std::uint32_t sheetId = 0;
        XLREF cells{};
        CountedString formula;
        unsigned restarts = 0;

        bool operator==(const Origin& other) const {
            return sheetId == other.sheetId && cells == other.cells &&
                   formula.view() == other.formula.view() && restarts == other.restarts;
        }
    };

    /// The progress through the occurrences of one name.
    struct Service {
        Occurrences occurrences;
        std::size_t index = 0;

        bool IsIdle() const { return occurrences.count == 0; }
        /// Fails with the pending error, if there is one. Either way an occurrence is used up.
        Range3D TakeNext();
        XLOPER* Serve(const ServeStep& serve);
    };

    /// Returns the calling cell, having dropped whatever another formula left over.
    ExcelValue FollowCaller();

    Origin origin_;
    std::array<Service, 2> services_;
};

extern ThreeDProtocol Nbsi3DProtocol;
extern ThreeDProtocol Tab3DProtocol;
