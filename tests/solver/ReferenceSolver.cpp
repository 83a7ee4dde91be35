#include "tests/solver/ReferenceSolver.h"

#include "model/Cell.h"
#include "model/Game.h"
#include "model/Pieces.h"
#include "model/Rules.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <utility>

namespace tesk::test {

namespace {

constexpr char Free = '.';
constexpr char Blocked = '#';

// The twelve pentominoes as drawn here, rows split by '/'; each is turned and mirrored below.
struct Drawing {
    char letter;
    std::string_view rows;
};
constexpr Drawing drawings[] = {
    {'F', ".FF/FF./.F."}, {'I', "IIIII"},       {'L', "LLLL/L..."}, {'N', "NN../.NNN"},
    {'P', "PP/PP/P."},    {'T', "TTT/.T./.T."}, {'U', "U.U/UUU"},   {'V', "V../V../VVV"},
    {'W', "W../WW./.WW"}, {'X', ".X./XXX/.X."}, {'Y', "YYYY/.Y.."}, {'Z', "ZZ./.Z./.ZZ"},
};
static_assert(std::all_of(std::begin(drawings), std::end(drawings), [](const Drawing& d) {
    return std::count(d.rows.begin(), d.rows.end(), d.letter) == 5;
}));

// The eight maps of the plane that keep the square grid: a mirror for g >= 4, then g % 4
// quarter turns. Cells may go negative; callers move the result back by translation.
Cell turned(int g, Cell c) {
    if (g >= 4)
        c = {c.row, -c.column};
    for (int k = 0; k < g % 4; ++k)
        c = {c.column, -c.row};
    return c;
}

// A piece in one orientation: its squares relative to its first square in reading order, so
// that putting that square on the first free cell never reaches a cell before it.
using Offsets = std::array<Cell, 5>;

struct PieceShapes {
    char letter;
    std::vector<Offsets> orientations;
};

PieceShapes shapesOf(const Drawing& d) {
    Offsets drawn{};
    std::size_t n = 0;
    int row = 0, column = 0;
    for (char ch : d.rows) {
        if (ch == '/') {
            ++row;
            column = 0;
            continue;
        }
        if (ch == d.letter)
            drawn.at(n++) = {row, column};
        ++column;
    }
    PieceShapes shapes{d.letter, {}};
    for (int g = 0; g < 8; ++g) {
        Offsets o{};
        for (std::size_t i = 0; i < o.size(); ++i)
            o[i] = turned(g, drawn[i]);
        std::sort(o.begin(), o.end());
        const Cell first = o[0];
        for (Cell& c : o)
            c = c - first;
        if (std::find(shapes.orientations.begin(), shapes.orientations.end(), o) ==
            shapes.orientations.end())
            shapes.orientations.push_back(o);
    }
    return shapes;
}

const std::vector<PieceShapes>& allShapes() {
    static const std::vector<PieceShapes> shapes = [] {
        std::vector<PieceShapes> all;
        for (const Drawing& d : drawings)
            all.push_back(shapesOf(d));
        return all;
    }();
    return shapes;
}

bool isPieceLetter(char ch) {
    return std::any_of(std::begin(drawings), std::end(drawings),
                       [ch](const Drawing& d) { return d.letter == ch; });
}

// A board read from grid rows, its cells in reading order.
class Board {
public:
    explicit Board(const std::vector<std::string>& grid) {
        rows_ = int(grid.size());
        columns_ = rows_ == 0 ? 0 : int(grid[0].size());
        for (const std::string& row : grid) {
            if (int(row.size()) != columns_)
                throw std::invalid_argument("grid rows of different lengths");
            for (char ch : row)
                if (ch != Free && ch != Blocked && !isPieceLetter(ch))
                    throw std::invalid_argument(std::string("not a grid cell: ") + ch);
        }
        // The search fills the board row by row, and along the shorter side it meets far fewer
        // dead ends. Mirrored along its diagonal, a board keeps its solutions (mirrored too)
        // and its symmetries, so both counts stay the same.
        const bool transpose = columns_ > rows_;
        if (transpose)
            std::swap(rows_, columns_);
        for (int r = 0; r < rows_; ++r)
            for (int c = 0; c < columns_; ++c)
                cells_ += transpose ? grid[std::size_t(c)][std::size_t(r)]
                                    : grid[std::size_t(r)][std::size_t(c)];
    }

    int rows() const { return rows_; }
    int columns() const { return columns_; }
    char at(Cell c) const { return cells_[index(c)]; }

    // The board's symmetries, as where each cell goes (indexes in reading order): the maps of
    // turned() that bring the non-blocked cells back onto themselves, once moved back into
    // their bounding box, with each placed square on a square of the same piece, hence each
    // placed piece onto itself. The identity is always one of them.
    std::vector<std::vector<std::size_t>> symmetries() const {
        std::vector<Cell> open;
        for (int r = 0; r < rows_; ++r)
            for (int c = 0; c < columns_; ++c)
                if (at({r, c}) != Blocked)
                    open.push_back({r, c});
        std::vector<std::vector<std::size_t>> found;
        for (int g = 0; g < 8; ++g) {
            std::vector<Cell> image;
            for (Cell c : open)
                image.push_back(turned(g, c));
            const Cell shift = open.empty() ? Cell{} : topLeft(open) - topLeft(image);
            std::vector<std::size_t> map(cells_.size());
            bool symmetric = true;
            for (std::size_t i = 0; i < open.size() && symmetric; ++i) {
                const Cell to = image[i] + shift;
                symmetric = inside(to) && at(to) == at(open[i]);
                map[index(open[i])] = index(to);
            }
            if (symmetric)
                found.push_back(map);
        }
        return found;
    }

private:
    static Cell topLeft(const std::vector<Cell>& cells) {
        Cell corner = cells[0];
        for (Cell c : cells)
            corner = {std::min(corner.row, c.row), std::min(corner.column, c.column)};
        return corner;
    }
    bool inside(Cell c) const {
        return 0 <= c.row && c.row < rows_ && 0 <= c.column && c.column < columns_;
    }
    std::size_t index(Cell c) const { return std::size_t(c.row * columns_ + c.column); }

    int rows_ = 0;
    int columns_ = 0;
    std::string cells_;
};

// Backtracking in the plainest form: the first free cell in reading order must be the first
// square of some piece, so every unused piece is tried there in every orientation.
class Search {
public:
    Search(Board board, std::string_view allowed)
        : board_(std::move(board)), symmetries_(board_.symmetries()),
          stride_(board_.columns() + Margin) {
        cells_.assign(std::size_t((board_.rows() + Margin) * stride_), Blocked);
        for (int r = 0; r < board_.rows(); ++r)
            for (int c = 0; c < board_.columns(); ++c)
                cells_[std::size_t(r * stride_ + c)] = board_.at({r, c});
        for (const PieceShapes& shapes : allShapes()) {
            if (allowed.find(shapes.letter) == std::string_view::npos ||
                cells_.find(shapes.letter) != std::string::npos)
                continue;
            Candidate piece{shapes.letter, {}, false};
            for (const Offsets& o : shapes.orientations) {
                std::array<int, 5> steps{};
                for (std::size_t i = 0; i < o.size(); ++i)
                    steps[i] = o[i].row * stride_ + o[i].column;
                piece.orientations.push_back(steps);
            }
            candidates_.push_back(piece);
        }
    }

    ReferenceCounts run() {
        fill(0);
        return counts_;
    }

private:
    // The board sits in a margin of blocked cells below and to its right, as wide as a piece
    // reaches from its first square (four cells), so a piece tried near an edge lands on
    // blocked cells rather than off the board. Columns left of the board in one row are the
    // margin of the row above.
    static constexpr int Margin = 4;

    // A piece the board allows and does not hold yet; `used` while the search has it placed.
    struct Candidate {
        char letter;
        std::vector<std::array<int, 5>> orientations; // steps from the first square in cells_
        bool used;
    };

    void fill(std::size_t from) {
        const std::size_t next = cells_.find(Free, from);
        if (next == std::string::npos) {
            found();
            return;
        }
        for (Candidate& piece : candidates_) {
            if (piece.used)
                continue;
            piece.used = true;
            for (const std::array<int, 5>& steps : piece.orientations) {
                if (!std::all_of(steps.begin(), steps.end(), [&](int step) {
                        return cells_[next + std::size_t(step)] == Free;
                    }))
                    continue;
                for (int step : steps)
                    cells_[next + std::size_t(step)] = piece.letter;
                fill(next + 1);
                for (int step : steps)
                    cells_[next + std::size_t(step)] = Free;
            }
            piece.used = false;
        }
    }

    // A solution counts once among its images under the board's symmetries: only when it is
    // the smallest of them as a string, which happens once per orbit.
    void found() {
        ++counts_.all;
        std::string solution;
        for (int r = 0; r < board_.rows(); ++r)
            solution.append(cells_, std::size_t(r * stride_), std::size_t(board_.columns()));
        std::string image(solution.size(), Blocked);
        for (const std::vector<std::size_t>& map : symmetries_) {
            for (std::size_t i = 0; i < solution.size(); ++i)
                if (solution[i] != Blocked)
                    image[map[i]] = solution[i];
            if (image < solution)
                return;
        }
        ++counts_.distinct;
    }

    const Board board_;
    const std::vector<std::vector<std::size_t>> symmetries_;
    const int stride_;
    std::string cells_;
    std::vector<Candidate> candidates_;
    ReferenceCounts counts_;
};

// A new game of the puzzle: its board laid out, nothing taken.
Position newGameOf(int puzzle) {
    const std::optional<Position> p = after(Position{}, Move::select(puzzle));
    if (!p)
        throw std::invalid_argument("no such puzzle");
    return *p;
}

} // namespace

ReferenceCounts referenceCount(const std::vector<std::string>& grid, std::string_view allowed) {
    return Search(Board(grid), allowed).run();
}

ReferenceCounts referenceCount(int puzzle) {
    return referenceCount(puzzleGrid(puzzle), allowedPieces(puzzle));
}

std::vector<std::string> puzzleGrid(int puzzle) {
    const Position p = newGameOf(puzzle);
    std::vector<std::string> grid;
    for (int r = 1; r <= p.Lignes(); ++r) {
        std::string row;
        for (int c = 1; c <= p.Colonnes(); ++c)
            row += p.at({r, c}) == Position::Blocked ? Blocked : Free;
        grid.push_back(row);
    }
    return grid;
}

std::string allowedPieces(int puzzle) {
    Game game;
    game.start(newGameOf(puzzle));
    const Rules& rules = game.rules();
    std::string letters;
    for (int button = 1; button <= PieceCount; ++button)
        if (rules.isAvailable(button))
            letters += pieceOfButton(button).letter;
    return letters;
}

} // namespace tesk::test
