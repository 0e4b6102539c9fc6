// The new text of REGEX.SUBSTITUE, in which items in square brackets stand for parts of the match:
//
//     [2]                 group 2; [0] is the whole match
//     [1=one,2=two [2]]   the first alternative whose group took part, with its references
//
// Whatever forms no item is literal text, and backslashes are always copied. A "[" just after one
// begins no item or reference, even in "\\[1]". Inside an alternative, "\,", "\]" and "\\" are
// pairs of text; but where only that makes an item, as in "[2=a,1=b\]", the item's pattern takes
// the backslash alone.
#pragma once

#include "text/regex_adapter.h"

/// The patterns that take a choice item apart. One pair serves all the elements of a call.
struct ChoiceSyntax {
    ChoiceSyntax();

    Regex alternative;
    Regex reference;
};

class SubstitutionTemplate {
public:
    SubstitutionTemplate(std::string text, int caseOption, const ChoiceSyntax& choices);

    /// What takes the place of a match: the expansion or, if the template begins with "=", Excel's
    /// value for it as a formula in English. More than 255 characters fail with #VALUE!.
    CountedString Replacement(const RegexMatch& match) const;

    /// The template with its items filled in. A formula keeps its "=" only if it has no item.
    CountedString Expand(const RegexMatch& match) const;

private:
    bool IsFormula() const { return text_.starts_with('='); }

    /// The template up to an offset, to confine a search that still looks behind its start.
    std::string_view UpTo(std::size_t end) const { return std::string_view(text_).substr(0, end); }

    void AppendChoice(CountedString& expansion, const RegexMatch& item,
                      const RegexMatch& match) const;
    void AppendAlternative(CountedString& expansion, const RegexMatch& alternative,
                           const RegexMatch& match) const;

    std::string text_;
    Regex item_;
    const ChoiceSyntax& choices_;
};
