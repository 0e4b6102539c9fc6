// Calls every registered function with hostile arguments. The answers are not judged: the sweep
// looks for a crash, a hang, a leak, or a breach of the C API such as a malformed result.
// Usage: sweep ADDIN SEED CALLS LARGE_CALLS. Each function gets CALLS; those with the largest
// shapes are slow, and are dealt out among the functions in turn.
#include <algorithm>
#include <cfloat>
#include <iostream>
#include <random>

#include "host/statements.h"
#include "host/text.h"

namespace {

using namespace host;

// Builds random formulas around each registered function and calculates them in a simulated Excel.
// Hostile draws the arguments, partly from these tables and partly made up, according to the
// argument letters of the function. Sweep prepares the workbook, gives every function its ordinary
// calls, then deals out the large ones, and shuts the add-in down before it returns the breaches.
// All draws come from one generator, so an added or removed draw changes everything after it.
constexpr double numbers[] = {
    0,
    -0.0,
    1,
    -1,
    2,
    3,
    0.5,
    -0.5,
    7,
    10,
    16,
    32,
    255,
    256,
    1020,
    2004,
    32767,
    -32768,
    65535,
    65536,
    38718,
    1e15,
    -1e15,
    2147483647,
    -2147483648.,
    4294967296.,
    9999999999999,
    1e100,
    1e-100,
    DBL_MAX,
    -DBL_MAX,
    DBL_MIN,
    DBL_TRUE_MIN,
    2958465,
    9999999999999.996,
    0.995,
};

constexpr const char* texts[] = {
    "",
    " ",
    "a",
    "0",
    "-",
    "-7",
    "FF",
    "1e308",
    "TRUE",
    "un deux trois",
    "(",
    ".",
    "(a)|b",
    "\\K",
    "[1=a,2]",
    "=[0]",
    "=1+",
    "A1:B2",
    "A:A",
    "Sheet2!A1",
    "'",
    "''!",
    "<>",
    "y!",
    "dd mmmm",
    "Sheet1",
    "=EVAL(\"1\")",
    "'C:\\[a.xls]S'!A1:B2",
    "'\\[a.xls]S'!N",
    "[Book1.xls]Sheet2",
};

constexpr const char* references[] = {
    "A1",
    "B2",
    "A1:C3",
    "A1:A5",
    "A1:E1",
    "H9",
    "IV16384",
    "A7:B8",
    "Sheet2!A1",
    "Sheet2!A1:B3",
    "(A1:B2,C3,A1)",
    "(Sheet2!A1,Sheet2!B2)",
    "Sheet1:Sheet2!A1:C3",
    "Sheet2:Sheet1!A7",
};

constexpr const char* largeReferences[] = {
    "A:A",       "A:IV",     "1:1",       "A1:A65535",
    "A2:A65536", "A1:IV256", "(A:A,C:C)", "Sheet1:Sheet2!A1:A32768",
};

// The last shape has 65536 cells, one more than each of the others, but neither side of it is
// long.
constexpr std::pair<std::size_t, std::size_t> largeShapes[] = {{65535, 1}, {1, 65535}, {256, 256}};

constexpr XlErrorCode errors[] = {xlerrNull, xlerrDiv0, xlerrValue, xlerrRef,
                                  xlerrName, xlerrNum,  xlerrNA};

// One cell, a column of five, a row of three, and a block of three rows by two columns.
constexpr const char* callingRanges[] = {"Z100", "Z100:Z104", "Z100:AB100", "Z100:AA102"};

/// Makes arguments. It takes the generator's raw output, which is the same on every system.
class Hostile {
public:
    explicit Hostile(unsigned seed) : random_(seed) {}

    // Gives 0 to limit - 1. The limit must not be 0, as the remainder would then be undefined.
    std::size_t Below(std::size_t limit) { return random_() % limit; }

    template <class Choices>
    auto Pick(const Choices& choices) {
        return choices[Below(std::size(choices))];
    }

    // Of ten draws, one each gives an empty cell, an error and a logical value, three give a text
    // and four a number.
    Value Scalar() {
        switch (Below(10)) {
            case 0: return Empty{};
            case 1: return Error{Pick(errors)};
            case 2: return Below(2) == 0;
            case 3:
            case 4:
            case 5: return Text();
            default: return Number();
        }
    }

    /// Mostly what Excel can pass as this letter, since nothing else reaches the add-in.
    Tokens Argument(char letter) {
        // No tokens at all make an omitted argument, as in F(1,,2). A K argument is never left
        // out.
        if (letter != 'K' && Below(4) == 0) return {};
        if (letter == 'C') return Constant(Text());
        if (letter == 'B') return Constant(Number());
        if (letter == 'K') return Constant(SmallArray(true));
        if (letter != 'P' && letter != 'R') return Constant(Integer(letter));
        switch (Below(3)) {
            case 0: return Constant(Scalar());
            case 1: return Constant(SmallArray(Below(2) == 0));
            default: return Tokenize(Pick(references));
        }
    }

    /// The cells are cheap ones: it is the shape that is tried.
    Tokens LargeArgument(char letter) {
        // R always gets a reference here and K always an array, while P gets a reference one time
        // in three.
        if (letter == 'R' || (letter == 'P' && Below(3) == 0)) {
            return Tokenize(Pick(largeReferences));
        }
        const auto [rows, columns] = Pick(largeShapes);
        const bool mixed = letter == 'P' && Below(3) == 0;
        return Constant(MakeArray(rows, columns, [&](std::size_t, std::size_t) -> Value {
            if (mixed && Below(2) == 0) return std::string(Below(3), 'a');
            // Eighths from 0 to 124.875, which a double holds exactly.
            return static_cast<double>(Below(1000)) / 8;
        }));
    }

private:
    static Tokens Constant(Value value) {
        return {{.kind = Token::Kind::Constant, .constant = std::move(value)}};
    }

    double Number() { return Below(2) == 0 ? Pick(numbers) : static_cast<double>(Below(5)); }

    double Integer(char letter) {
        // Three times in four the integer is small, as options and counts tend to be: usually 0 to
        // 2, otherwise up to 69.
        if (Below(4) > 0) return static_cast<double>(Below(Below(3) == 0 ? 70 : 3));
        const double low = letter == 'J' ? INT32_MIN : letter == 'H' ? 0 : INT16_MIN;
        const double high = letter == 'J' ? INT32_MAX : letter == 'H' ? UINT16_MAX : INT16_MAX;
        // Keeps the number within the range of the letter's type: 1e100 becomes 2147483647 for J,
        // and -1 becomes 0 for H. Fractions such as 0.5 stay as they are.
        return std::clamp(Pick(numbers), low, high);
    }

    std::string Text() {
        if (Below(2) == 0) return Pick(texts);
        // Either one of the three greatest lengths allowed or at most 7 characters, all of them
        // the same. The size of the literal counts its terminator, so the null character is among
        // the choices too.
        std::string text(Below(2) == 0 ? maxTextLength - Below(3) : Below(8), Pick("9Fa \xFF"));
        if (Below(2) == 0) {
            // Overwrites every character with any byte, null included, and keeps the length.
            std::ranges::generate(text, [&] { return static_cast<char>(Below(256)); });
        }
        return text;
    }

    Array SmallArray(bool numeric) {
        const std::size_t rows = 1 + Below(3);
        // Half of the arrays are made square on purpose and a third of the others are so by
        // chance, about two in three overall, so that matrix functions often get a square one.
        const std::size_t columns = Below(2) == 0 ? rows : 1 + Below(3);
        return MakeArray(rows, columns,
                         [&](std::size_t, std::size_t) { return numeric ? Number() : Scalar(); });
    }

    std::mt19937 random_;
};

class Sweep {
public:
    /// The seed also chooses the Excel: its language, version and reference style.
    Sweep(const std::string& library, unsigned seed) : excel_(library), hostile_(seed) {
        // The choices repeat every 12 seeds. Seed 12 has them all, seed 1 none, and version 7
        // comes only with French, as a multiple of 4 is even.
        if (seed % 2 == 0) Execute(excel_, "installation french");
        if (seed % 2 == 0) Execute(excel_, "settings Language=fr");
        if (seed % 3 == 0) Execute(excel_, "style r1c1");
        if (seed % 4 == 0) Execute(excel_, "version 7");
        Execute(excel_, "saved-in C:\\Data");
        for (const char* data : {"Sheet1!A1:E5", "Sheet2!A1:E5"}) {
            const Reference range = ReadRange(excel_, data);
            // The cells get the same mix as scalar arguments, so a reference can also lead to
            // errors, texts and empty cells.
            range.OnlyArea().ForEachCell(
                [&](Position cell) { range.sheet->cells[cell].value = hostile_.Scalar(); });
        }
        Execute(excel_, "hide A2");
        Execute(excel_, "register NUMTEXTE PBICCAAA NUMTEXT");
    }

    /// Returns the breaches.
    std::vector<std::string> Run(int calls, int largeCalls) {
        std::vector<std::string> takingArrays;
        for (const auto& [name, function] : excel_.addin.functions) {
            Announce(name);
            for (int i = 0; i < calls; ++i) Calculate(CallOf(name, false));
            if (function.ArgumentLetters().find_first_of("PRK") == std::string::npos) continue;
            // Inserted at a random place, the end included, so that when there are fewer large
            // calls than functions, the seed decides which functions get one.
            takingArrays.insert(takingArrays.begin() + hostile_.Below(takingArrays.size() + 1),
                                name);
        }
        for (int i = 0; i < largeCalls; ++i) {
            // Takes the functions in turn: with three of them, five calls go to 0, 1, 2, 0 and 1.
            const std::string& name = takingArrays[i % takingArrays.size()];
            Announce(name);
            Calculate(CallOf(name, true));
        }
        excel_.addin.Shutdown();
        std::cout << count_ << " calls swept\n";
        return excel_.addin.breaches;
    }

private:
    /// Says what was running, should the process die.
    static void Announce(const std::string& name) { std::cout << name << std::endl; }

    /// With `large`, one of the first arguments has one of the largest shapes.
    Tokens CallOf(const std::string& name, bool large) {
        std::string letters(excel_.addin.functions.at(name).ArgumentLetters());
        // A long argument list is cut to its first 1 to 4 letters seven times in eight. The full
        // list is still tried now and then.
        if (letters.size() > 10 && hostile_.Below(8) > 0) letters.resize(1 + hostile_.Below(4));
        std::size_t largeOne = std::string::npos;
        // One time in three, looks past the first argument for the large one. If no later argument
        // takes an array, the next line falls back to the first that does. If the cut above left
        // none, largeOne stays npos, which no index equals, and the call is an ordinary one.
        if (large && hostile_.Below(3) == 0) largeOne = letters.find_first_of("PRK", 1);
        if (large && largeOne == std::string::npos) largeOne = letters.find_first_of("PRK");

        Tokens tokens = Tokenize('=' + name + '(');
        for (std::size_t i = 0; i < letters.size(); ++i) {
            if (i > 0) tokens.push_back({Token::Kind::Separator});
            const Tokens argument =
                i == largeOne ? hostile_.LargeArgument(letters[i]) : hostile_.Argument(letters[i]);
            tokens.insert(tokens.end(), argument.begin(), argument.end());
        }
        tokens.push_back({Token::Kind::Operator, ")"});
        return tokens;
    }

    /// In a cell, over a range, or from a macro; A7 is a cell not yet calculated.
    void Calculate(const Tokens& formula) {
        // Entered anew before each formula, since an earlier one may have had it calculated.
        Execute(excel_, "A7 := =1+1");
        ++count_;
        // One formula in five is evaluated without a calling range.
        if (hostile_.Below(5) == 0) {
            excel_.EvaluateFully(formula);
        } else {
            const Reference range = ReadRange(excel_, hostile_.Pick(callingRanges));
            excel_.Calculate(*excel_.Enter(range, formula, true));
        }
    }

    Excel excel_;
    Hostile hostile_;
    int count_ = 0;
};

}  // namespace

int main(int count, char** arguments) try {
    if (count != 5) throw std::runtime_error("usage: sweep ADDIN SEED CALLS LARGE_CALLS");
    Sweep sweep(arguments[1], ReadInteger(arguments[2]));
    // The results of the sweep are complete only after Run, which includes the shutdown.
    const auto breaches = sweep.Run(ReadInteger(arguments[3]), ReadInteger(arguments[4]));
    for (const std::string& breach : breaches) std::cout << ToUtf8(breach) << '\n';
    return breaches.empty() ? 0 : 1;
} catch (const std::exception& problem) {
    std::cerr << problem.what() << '\n';
    return 1;
}
