// DETERMAT.EXT / MDETERM.EXT, INVERSEMAT.EXT / MINVERSE.EXT and PRODUITMAT.EXT / MMULT.EXT.
//
// The arithmetic runs on contiguous doubles, and every inner loop along a row, to suit the cache.
#include <algorithm>
#include <cmath>
#include <vector>

#include "calc/calc.h"
#include "calc/finite.h"
#include "frame/registration.h"
#include "frame/result.h"

namespace {

// Computes determinants, inverses and products of matrices. The first two copy the argument with
// ReadSquare and eliminate column by column, with RaisePivot choosing the pivot row: Determinant
// multiplies the pivots, while Invert works on a matrix twice as wide. The product skips the copy
// and builds each result row with CombineRows from the cells that Excel passes. Results go through
// Finite, so an overflow ends in #NUM!.
constexpr RegistrationRecord determinantRecord{
    .typeText = "PP",
    .helpTopic = 30,
    .french = {"Determat",
               "DETERMAT.EXT",
               "Matrice",
               "Renvoie le déterminant d'une matrice (supporte des matrices de taille supérieure à "
               "DETERMAT)",
               {"Matrice (plage ou tableau de constantes). "}},
    .english =
        {"Determat_Eng",
         "MDETERM.EXT",
         "Matrix",
         "Returns the matrix determinant of an array (supports larger matrices than MDETERM)",
         {"Matrix (range or array constant). "}},
};

constexpr RegistrationRecord inverseRecord{
    .typeText = "PP",
    .helpTopic = 21,
    .french = {"InversematExt",
               "INVERSEMAT.EXT",
               "Matrice",
               "Fonction d'inversion de matrice supportant des matrices plus grandes qu'INVERSEMAT "
               "(jusqu'à 256 lignes sur 256 colonnes).",
               {"Matrice à inverser. "}},
    .english = {"InversematExt_Eng",
                "MINVERSE.EXT",
                "Matrix",
                "Square matrix inversion, faster and supporting larger arrays than MINVERSE (up to "
                "256 rows and 256 columns).",
                {"Matrix. "}},
};

// "K" makes Excel pass each argument as an array of doubles, so the product has no cell types to
// check, unlike the "P" arguments of the other two functions.
constexpr RegistrationRecord productRecord{
    .typeText = "PKK",
    .helpTopic = 8,
    .french = {"ProduitMatExt",
               "PRODUITMAT.EXT",
               "Matrice1,Matrice2",
               "Equivalent de la fonction PRODUITMAT capable de retourner des matrices de taille "
               "supérieure à 73 lignes sur 73 colonnes",
               {"Première matrice du produit", "Deuxième matrice du produit. "}},
    .english = {"ProduitMatExt_Eng",
                "MMULT.EXT",
                "Matrix 1,Matrix 2",
                "Equivalent of MMULT -matrix multiplication- working with bigger arrays (more than "
                "73 rows x 73 columns)",
                {"First matrix of the multiplication", "Second matrix of the multiplication. "}},
};

// Cells lie row by row in one vector whose size is set at construction, so a span from RowFrom
// stays valid as long as the matrix does. Callers must keep rows and columns in range.
class Matrix {
public:
    /// Filled with zeros.
    Matrix(std::size_t rows, std::size_t columns)
        : rows_(rows), columns_(columns), cells_(rows * columns) {}

    std::size_t Rows() const { return rows_; }
    double& At(std::size_t row, std::size_t column) { return cells_[row * columns_ + column]; }

    // `column` may equal the number of columns, which gives an empty span. Determinant relies on
    // this at its last pivot, where it asks for column k + 1.
    std::span<double> RowFrom(std::size_t row, std::size_t column) {
        return std::span(cells_).subspan(row * columns_ + column, columns_ - column);
    }

private:
    std::size_t rows_;
    std::size_t columns_;
    std::vector<double> cells_;
};

// The length comes from `row`; `other` must be at least as long and may go on further, as it does
// when CombineRows calls this.
void AddMultiple(std::span<double> row, double factor, std::span<const double> other) {
    for (std::size_t i = 0; i < row.size(); ++i) row[i] += factor * other[i];
}

/// Brings to row `k` the first row, from there down, with the largest magnitude in column `k`.
/// Returns whether two rows were exchanged. The columns before `k` are done with, and stay.
bool RaisePivot(Matrix& matrix, std::size_t k) {
    std::size_t pivotRow = k;
    double largest = 0;
    for (std::size_t row = k; row < matrix.Rows(); ++row) {
        const double magnitude = std::abs(matrix.At(row, k));
        // The strict comparison keeps the first row in a tie, so equal magnitudes cause no
        // needless exchange.
        if (magnitude > largest) {
            largest = magnitude;
            pivotRow = row;
        }
    }
    // This is also the way out when the column holds only zeros from row `k` down, so callers must
    // still test the pivot for zero.
    if (pivotRow == k) return false;
    std::ranges::swap_ranges(matrix.RowFrom(k, k), matrix.RowFrom(pivotRow, k));
    return true;
}

/// Gaussian elimination with partial pivoting.
double Determinant(Matrix matrix) {
    double determinant = 1;
    for (std::size_t k = 0; k < matrix.Rows(); ++k) {
        // Exchanging two rows changes the sign of a determinant.
        if (RaisePivot(matrix, k)) determinant = -determinant;
        const double pivot = matrix.At(k, k);
        // RaisePivot found no larger magnitude, so the matrix is singular, and dividing by this
        // pivot must be avoided.
        if (pivot == 0) return 0;
        determinant *= pivot;
        for (std::size_t row = k + 1; row < matrix.Rows(); ++row) {
            const double factor = matrix.At(row, k) / pivot;
            // Column `k` is not cleared, because nothing reads it again below the pivot. For rows
            // (1, 2) and (3, 4), the exchange puts 3 on top and makes the sign negative; the
            // factor is 1/3, the next pivot 2 - 4/3 = 2/3, and the result -3 * 2/3 = -2.
            AddMultiple(matrix.RowFrom(row, k + 1), -factor, matrix.RowFrom(k, k + 1));
        }
    }
    return determinant;
}

/// Gauss-Jordan elimination with partial pivoting. The left half holds a matrix and the right half
/// zeros; the right half receives the inverse.
void Invert(Matrix& halves) {
    const std::size_t size = halves.Rows();
    // The right half becomes the identity matrix. The steps that turn the left half into the
    // identity turn this one into the inverse.
    for (std::size_t row = 0; row < size; ++row) halves.At(row, size + row) = 1;
    for (std::size_t k = 0; k < size; ++k) {
        // The exchange runs to the end of the row and so carries the right half along; nothing has
        // to be put back in order afterwards.
        RaisePivot(halves, k);
        // Dividing by an infinite pivot would hide the overflow behind a row of zeros.
        const double pivot = Finite(halves.At(k, k));
        if (pivot == 0) Fail(xlerrNum);
        const std::span<double> pivotRow = halves.RowFrom(k, k + 1);
        for (double& number : pivotRow) number /= pivot;
        // Rows above the pivot are reduced too, unlike in Determinant, so no back substitution is
        // needed. The pivot row must already be divided by its pivot, since the factor is then
        // just the cell in column `k`.
        for (std::size_t row = 0; row < size; ++row) {
            if (row != k) AddMultiple(halves.RowFrom(row, k + 1), -halves.At(row, k), pivotRow);
        }
    }
}

/// A row of a product: the rows of `matrix`, each times its factor, added from the first to the
/// last.
void CombineRows(std::span<double> sums, std::span<const double> factors,
                 std::span<const double> matrix) {
    // Several terms for each pass over the sums save most of their loads and stores.
    constexpr std::size_t batch = 4;
    const std::size_t columns = sums.size();
    // ProduitMatExt passes the same buffer for every row, so the sums of the row before must go.
    std::ranges::fill(sums, 0);
    std::size_t row = 0;
    // With 10 factors, this loop takes rows 0 to 3 and 4 to 7, and the loop after it takes rows 8
    // and 9 one at a time.
    for (; row + batch <= factors.size(); row += batch) {
        for (std::size_t column = 0; column < columns; ++column) {
            double sum = sums[column];
            for (std::size_t i = 0; i < batch; ++i) {
                sum += factors[row + i] * matrix[(row + i) * columns + column];
            }
            sums[column] = sum;
        }
    }
    for (; row < factors.size(); ++row) {
        // The subspan runs to the end of the matrix, but AddMultiple stops at the length of
        // `sums`, which is one row.
        AddMultiple(sums, factors[row], matrix.subspan(row * columns));
    }
}

/// Copies a square array of numbers into the first columns of a matrix that has `columns`.
Matrix ReadSquare(const ArrayView& array, std::size_t columns) {
    if (array.rows != array.columns) Fail(xlerrValue);
    // Columns beyond those of the array stay zero, as Invert expects of its right half.
    Matrix matrix(array.rows, columns);
    for (std::size_t row = 0; row < array.rows; ++row) {
        for (std::size_t column = 0; column < array.columns; ++column) {
            matrix.At(row, column) = NumberOf(array.At(row, column));
        }
    }
    return matrix;
}

void StoreRow(ResultArray& result, std::size_t row, std::span<const double> numbers) {
    for (std::size_t column = 0; column < numbers.size(); ++column) {
        // A single cell that is not finite fails the whole result.
        result.At(row, column) = MakeNumber(Finite(numbers[column]));
    }
}

}  // namespace

XLL_EXPORT(XLOPER*) Determat(const XLOPER* matrix) {
    const auto body = [&] {
        // A single number is its own determinant, and an error is handed back unchanged.
        if (IsNumber(*matrix) || IsError(*matrix)) return ReturnArgument(*matrix);
        const ArrayView array = ArrayOf(*matrix);
        return ReturnNumber(Finite(Determinant(ReadSquare(array, array.columns))));
    };
    return Guarded(body, xlerrNum);
}

XLL_EXPORT(XLOPER*) Determat_Eng(const XLOPER* matrix) { return Determat(matrix); }

XLL_EXPORT(XLOPER*) InversematExt(const XLOPER* matrix) {
    return Guarded([&] {
        const ArrayView array = ViewAsArray(*matrix);
        const std::size_t size = array.rows;
        // The width is taken from the rows before the shape is known; ReadSquare refuses an array
        // that is not square before it allocates anything.
        Matrix halves = ReadSquare(array, 2 * size);
        Invert(halves);
        ResultArray result(size, size);
        for (std::size_t row = 0; row < size; ++row) {
            StoreRow(result, row, halves.RowFrom(row, size));
        }
        return result.Return();
    });
}

XLL_EXPORT(XLOPER*) InversematExt_Eng(const XLOPER* matrix) { return InversematExt(matrix); }

XLL_EXPORT(XLOPER*) ProduitMatExt(const FP* left, const FP* right) {
    return Guarded([&] {
        // Each cell of the result pairs a row of the left matrix with a column of the right one,
        // so these lengths must match.
        if (left->columns != right->rows) Fail(xlerrValue);
        const std::size_t terms = left->columns;
        ResultArray result(left->rows, right->columns);
        std::vector<double> sums(right->columns);
        for (std::size_t row = 0; row < left->rows; ++row) {
            // Row `row` of the left matrix holds the factors. For a 2 x 3 matrix times a 3 x 2
            // one, row 1 takes numbers 3 to 5 and combines the three rows on the right into two
            // sums.
            CombineRows(sums, NumbersOf(*left).subspan(row * terms, terms), NumbersOf(*right));
            StoreRow(result, row, sums);
        }
        return result.Return();
    });
}

XLL_EXPORT(XLOPER*) ProduitMatExt_Eng(const FP* left, const FP* right) {
    return ProduitMatExt(left, right);
}

void RegisterDetermat() { TwinRegistration(determinantRecord); }

void RegisterInversematExt() { TwinRegistration(inverseRecord); }

void RegisterProduitMatExt() { TwinRegistration(productRecord); }
