// ARRONDI.MAT / MATRIXROUND: rounds a table so that its rows and columns still add up.
#include <cmath>
#include <numeric>
#include <optional>
#include <queue>
#include <tuple>
#include <vector>

#include "calc/calc.h"
#include "frame/registration.h"
#include "frame/result.h"

namespace {

constexpr RegistrationRecord record{
    .typeText = "PKI",
    .helpTopic = 7,
    .french = {"ArrondiMat",
               "ARRONDI.MAT",
               "Table,Précision ",
               "Renvoie un tableau d'arrondis équilibrés",
               {"Table à arrondir", "Précision de l'arrondi. "}},
    .english = {"ArrondiMat_Eng",
                "MATRIXROUND",
                "Array,Nb digits",
                "Returns an array of adjusted rounded numbers.",
                {"Array or range", "Number of decimal digits. "}},
};

constexpr int minDecimals = -290;
constexpr int maxDecimals = 306;

/// From here on, a single step is lost in Excel's fifteen digits.
constexpr double maxSteps = 1e15;

double Sum(std::span<const double> numbers) {
    return std::accumulate(numbers.begin(), numbers.end(), 0.0);
}

/// Rounding to a number of decimals. A step is one unit of the last of them.
class Precision {
public:
    explicit Precision(int decimals)
        : decimals_(MakeNumber(decimals)),
          step_(NumberOf(Ask(xlfPower, TempNumber(0.1), decimals_))) {}

    double Step() const { return step_; }

    /// Fails with #NUM! for an amount that is negative, or too large to be moved by a step.
    double Round(double amount) const {
        if (!(amount >= 0 && amount < step_ * maxSteps)) Fail(xlerrNum);
        return NumberOf(Ask(xlfRound, TempNumber(amount), decimals_));
    }

    std::vector<double> Round(std::span<const double> amounts) const {
        std::vector<double> rounded;
        rounded.reserve(amounts.size());
        for (const double amount : amounts) rounded.push_back(Round(amount));
        return rounded;
    }

    /// A step is not exact in binary, so an amount that gave its last one is only close to 0.
    bool IsZero(double rounded) const { return rounded < step_ / 2; }

private:
    XLOPER decimals_;
    double step_;
};

/// The whole steps in a difference, with its sign.
std::int64_t ArrondiMatStepCount(double difference, const Precision& precision) {
    const double steps = difference / precision.Step();
    return std::llround(NumberOf(Ask(xlfRound, TempNumber(steps), TempNumber(0))));
}

/// Adds or takes steps until `rounded` adds up to `total`. Each step goes to the amount that it
/// leaves nearest to its exact value, the first of them in a tie.
void Balance(std::span<double> rounded, std::span<const double> exact, double total,
             const Precision& precision) {
    const std::int64_t steps = ArrondiMatStepCount(total - Sum(rounded), precision);
    if (steps == 0) return;
    const double change = steps < 0 ? -precision.Step() : precision.Step();

    using Candidate = std::pair<double, std::size_t>;  // The distance, and the position.
    std::priority_queue<Candidate, std::vector<Candidate>, std::greater<>> nearest;
    const auto offer = [&](std::size_t i) {
        if (steps < 0 && precision.IsZero(rounded[i])) return;
        nearest.emplace(std::abs(rounded[i] + change - exact[i]), i);
    };
    for (std::size_t i = 0; i < rounded.size(); ++i) offer(i);
    for (std::int64_t left = std::abs(steps); left > 0 && !nearest.empty(); --left) {
        const std::size_t i = nearest.top().second;
        nearest.pop();
        rounded[i] += change;
        offer(i);
    }
}

/// A step that the cell at `row` and `column` could give to another cell of its row.
struct Move {
    double gain;  ///< How far the receiver is below its exact value, plus the giver above its own.
    std::size_t column;
    std::size_t row;

    /// The better move is the greater: by its gain, then leftmost, then topmost.
    bool operator<(const Move& other) const {
        return std::tie(gain, other.column, other.row) < std::tie(other.gain, column, row);
    }
};

/// A table of amounts, row by row, and its balanced rounding.
class BalancedTable {
public:
    BalancedTable(const FP& table, const Precision& precision)
        : precision_(precision),
          rows_(table.rows),
          columns_(table.columns),
          exact_(NumbersOf(table)),
          rounded_(precision.Round(exact_)) {
        const std::vector<double> rowSums = RowSums();
        const double total = precision.Round(Sum(rowSums));
        BalanceRows(Targets(rowSums, total));
        BalanceColumns(Targets(ColumnSums(exact_), total));
    }

    double At(std::size_t row, std::size_t column) const {
        const double amount = rounded_[Index(row, column)];
        return precision_.IsZero(amount) ? 0 : amount;
    }

private:
    std::size_t Index(std::size_t row, std::size_t column) const { return row * columns_ + column; }

    std::span<const double> ExactRow(std::size_t row) const {
        return exact_.subspan(Index(row, 0), columns_);
    }

    std::vector<double> RowSums() const {
        std::vector<double> sums(rows_);
        for (std::size_t row = 0; row < rows_; ++row) sums[row] = Sum(ExactRow(row));
        return sums;
    }

    std::vector<double> ColumnSums(std::span<const double> cells) const {
        std::vector<double> sums(columns_);
        for (std::size_t i = 0; i < cells.size(); ++i) sums[i % columns_] += cells[i];
        return sums;
    }

    /// The rounded sums of the rows or of the columns, made to add up to the rounded grand total.
    std::vector<double> Targets(std::span<const double> sums, double total) const {
        std::vector<double> targets = precision_.Round(sums);
        Balance(targets, sums, total, precision_);
        return targets;
    }

    void BalanceRows(std::span<const double> targets) {
        for (std::size_t row = 0; row < rows_; ++row) {
            const std::span<double> cells = std::span(rounded_).subspan(Index(row, 0), columns_);
            Balance(cells, ExactRow(row), targets[row], precision_);
        }
    }

    /// Steps only move inside a row, so the rows stay balanced.
    void BalanceColumns(std::span<const double> targets) {
        const std::vector<double> sums = ColumnSums(rounded_);
        for (std::size_t column = 0; column < columns_; ++column) {
            shortfalls_.push_back(ArrondiMatStepCount(targets[column] - sums[column], precision_));
        }
        for (std::size_t column = 0; column < columns_; ++column) {
            if (shortfalls_[column] > 0) FillColumn(column);
        }
    }

    /// The best move of a row, for a receiver that is `residual` below its exact value.
    std::optional<Move> BestMove(std::size_t row, double residual) const {
        std::optional<Move> best;
        for (std::size_t column = 0; column < columns_; ++column) {
            const std::size_t giver = Index(row, column);
            if (shortfalls_[column] >= 0 || precision_.IsZero(rounded_[giver])) continue;
            const double gain = residual + rounded_[giver] - exact_[giver];
            if (!best || gain > best->gain) best = Move{gain, column, row};
        }
        return best;
    }

    /// Gives a column the steps that it lacks, best move first. A move changes no other row, so the
    /// best move of each row waits in a queue and the table is not searched again for every step.
    void FillColumn(std::size_t column) {
        std::vector<double> residuals(rows_);
        std::priority_queue<Move> moves;
        const auto offer = [&](std::size_t row) {
            if (const auto move = BestMove(row, residuals[row])) moves.push(*move);
        };
        for (std::size_t row = 0; row < rows_; ++row) {
            residuals[row] = exact_[Index(row, column)] - rounded_[Index(row, column)];
            offer(row);
        }
        while (shortfalls_[column] > 0 && !moves.empty()) {
            const Move move = moves.top();
            moves.pop();
            // The giving column may have run out of spare steps while this move waited.
            if (shortfalls_[move.column] < 0) {
                rounded_[Index(move.row, column)] += precision_.Step();
                rounded_[Index(move.row, move.column)] -= precision_.Step();
                residuals[move.row] -= precision_.Step();
                --shortfalls_[column];
                ++shortfalls_[move.column];
            }
            offer(move.row);
        }
    }

    Precision precision_;
    std::size_t rows_;
    std::size_t columns_;
    std::span<const double> exact_;
    std::vector<double> rounded_;
    std::vector<std::int64_t>
        shortfalls_;  ///< The steps that each column lacks; negative to spare.
};

}  // namespace

XLL_EXPORT(XLOPER*) ArrondiMat(const FP* table, std::int16_t decimals) {
    if (decimals < minDecimals || decimals > maxDecimals) return nullptr;  // Excel shows #NUM!.
    return Guarded([&] {
        ResultArray result(table->rows, table->columns);
        const BalancedTable balanced(*table, Precision(decimals));
        for (std::size_t row = 0; row < table->rows; ++row) {
            for (std::size_t column = 0; column < table->columns; ++column) {
                result.At(row, column) = MakeNumber(balanced.At(row, column));
            }
        }
        return result.Return();
    });
}

XLL_EXPORT(XLOPER*) ArrondiMat_Eng(const FP* table, std::int16_t decimals) {
    return ArrondiMat(table, decimals);
}

void RegisterArrondiMat() { TwinRegistration(record); }
