/*
 * Turns a replacement template into the text for one match. Expand walks the template from left to
 * right, copies the literal text between items and replaces each item: one without groups is a
 * plain reference, one with groups goes to AppendChoice, which hands the first alternative whose
 * group has a value to AppendAlternative. Replacement then evaluates the result if the template is
 * a formula. Offsets count from the start of text_ throughout, because the inner searches run on
 * prefixes of it and never on pieces cut out of its middle.
 */
#include "text/regex_template.h"

#include <charconv>

#include "frame/evaluation.h"
#include "frame/excel.h"

namespace {

/// Its groups all lie in the alternatives, so a plain item sets none.
constexpr const char* ItemPattern =
    R"((?<!\\)\[\d{1,2})"
    R"((=((\[\d{1,2}\])|(\\\\)|(\\\[)|(\\])|(\\,)|[^[\],])*)"
    R"((,\d{1,2}=((\[\d{1,2}\])|(\\\\)|(\\\[)|(\\])|(\\,)|[^[\],])*)+)*\])";

// Escaped pairs are tried before a single character, so "\," does not end an alternative: in
// "1=a\,b,2=c" the first match is "1=a\,b".
constexpr const char* AlternativePattern = R"(\d{1,2}=((\\\\)|(\\,)|(\\])|(\[\d{1,2}])|[^\],])*)";

constexpr const char* ReferencePattern = R"((?<!\\)\[\d{1,2}])";

/// The group whose number begins `text`.
std::optional<std::string_view> GroupNamedBy(std::string_view text, const RegexMatch& match) {
    // Parsing stops at the first character that is no digit, so "12]" gives 12 and "1=one" gives
    // 1.
    std::size_t number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return match.Group(number);
}

/// What a reference such as "[12]" stands for.
std::string_view ReferencedText(const RegexMatch& reference, const RegexMatch& match) {
    // Skips the "[". A group without a value becomes empty text here, whereas AppendChoice needs
    // to see the difference.
    return GroupNamedBy(reference.Text().substr(1), match).value_or("");
}

}  // namespace

ChoiceSyntax::ChoiceSyntax() : alternative(AlternativePattern), reference(ReferencePattern) {}

// Only a reference to `choices` is kept, so that object must outlive the template.
SubstitutionTemplate::SubstitutionTemplate(std::string text, int caseOption,
                                           const ChoiceSyntax& choices)
    : text_(std::move(text)), item_(ItemPattern, caseOption), choices_(choices) {}

CountedString SubstitutionTemplate::Replacement(const RegexMatch& match) const {
    const CountedString expansion = Expand(match);
    if (!IsFormula()) return expansion;
    return CoerceToText(EvaluateText(MakeText(expansion), xlIntl));
}

CountedString SubstitutionTemplate::Expand(const RegexMatch& match) const {
    OffsetVector offsets;
    // Copying starts behind the "=" of a formula: "=[1]+1" with "2" as group 1 expands to "2+1".
    std::size_t copied = IsFormula() ? 1 : 0;
    auto item = item_.Find(text_, copied, offsets);
    if (!item) return CountedString(text_);

    CountedString expansion;
    for (; item; item = item_.Find(text_, copied, offsets)) {
        expansion.Append(UpTo(item->Start()).substr(copied));
        if (item->HasGroups()) {
            AppendChoice(expansion, *item, match);
        } else {
            expansion.Append(ReferencedText(*item, match));
        }
        copied = item->End();
    }
    expansion.Append(std::string_view(text_).substr(copied));
    return expansion;
}

void SubstitutionTemplate::AppendChoice(CountedString& expansion, const RegexMatch& item,
                                        const RegexMatch& match) const {
    OffsetVector offsets;
    // Leaves out the item's closing bracket. In "[2=a,1=b\]" the alternative would otherwise take
    // "\]" as a pair and run past the end of the item.
    const std::string_view beforeBracket = UpTo(item.End() - 1);
    std::size_t from = item.Start();
    // If no alternative's group has a value, nothing is appended and the whole item vanishes from
    // the text.
    while (const auto alternative = choices_.alternative.Find(beforeBracket, from, offsets)) {
        if (GroupNamedBy(alternative->Text(), match)) {
            return AppendAlternative(expansion, *alternative, match);
        }
        from = alternative->End() + 1;
    }
}

void SubstitutionTemplate::AppendAlternative(CountedString& expansion,
                                             const RegexMatch& alternative,
                                             const RegexMatch& match) const {
    OffsetVector offsets;
    const std::string_view text = UpTo(alternative.End());
    // Only the first "=" ends the number, so "1=a=b" yields "a=b".
    std::size_t copied = text.find('=', alternative.Start()) + 1;
    while (const auto reference = choices_.reference.Find(text, copied, offsets)) {
        expansion.Append(UpTo(reference->Start()).substr(copied));
        expansion.Append(ReferencedText(*reference, match));
        copied = reference->End();
    }
    expansion.Append(text.substr(copied));
}
