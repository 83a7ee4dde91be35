#include "tools/solve/Print.h"

#include "model/Pieces.h"
#include "solver/Text.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string_view>

namespace tesk::cli {

namespace {

std::string cellText(Cell c) {
    return std::to_string(c.row) + "," + std::to_string(c.column);
}

// A JSON string that is valid UTF-8 whatever the bytes: each byte that is not UTF-8 (a file name
// in another encoding) becomes U+FFFD, the replacement character; controls, and the separators
// that JavaScript refuses in a string, are escaped as \uXXXX.
std::string quoted(std::string_view text) {
    std::string out = "\"";
    for (std::size_t at = 0; at < text.size();) {
        const solver::Utf8Char c = solver::utf8At(text, at);
        if (c.valid && (c.code == '"' || c.code == '\\')) {
            out += '\\';
            out += char(c.code);
        } else if (!c.valid) {
            out += "\\ufffd";
        } else if (c.code < 0x20 || (c.code >= 0x7f && c.code <= 0x9f) || c.code == 0x2028 ||
                   c.code == 0x2029) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", unsigned(c.code));
            out += escaped;
        } else {
            out.append(text.substr(at, c.size));
        }
        at += c.size;
    }
    return out + '"';
}

// A grid's rows as a JSON array of strings.
std::string rows(std::string_view grid) {
    std::string out = "[";
    for (std::size_t at = 0; at < grid.size();) {
        const std::size_t end = grid.find('\n', at);
        out += (at == 0 ? "" : ", ") + quoted(grid.substr(at, end - at));
        at = end + 1;
    }
    return out + "]";
}

// The members of the object, one a line.
class Members {
public:
    explicit Members(std::ostream& out) : out_(out) { out_ << '{'; }
    ~Members() { out_ << "\n}\n"; }
    void add(std::string_view name, const std::string& json) {
        out_ << (first_ ? "\n  " : ",\n  ") << quoted(name) << ": " << json;
        first_ = false;
    }

private:
    std::ostream& out_;
    bool first_ = true;
};

} // namespace

void printText(const Answer& a, std::ostream& out) {
    switch (a.mode) {
    case Mode::First:
    case Mode::All:
        // A listing that can no longer be written is not written on.
        for (std::size_t k = 0; k < a.solutions.size() && out; ++k) {
            out << (k == 0 ? "" : "\n");
            if (a.numbered)
                out << "solution " << k + 1 << '\n';
            out << a.solutions[k];
        }
        break;
    case Mode::Count:
        out << "solutions: " << a.all << "\ndistinct: " << *a.distinct << '\n';
        break;
    case Mode::Exists:
        out << (a.exists ? "yes\n" : "no\n");
        break;
    case Mode::Hint:
        if (!a.hint) {
            out << a.hintGrid;
            break;
        }
        out << pieceOfButton(a.hint->button).letter;
        for (const Cell& c : a.hint->cells())
            out << ' ' << cellText(c);
        out << '\n' << a.hintGrid;
        break;
    case Mode::Challenge:
        break;
    }
}

void printChallengeJson(const ChallengeAnswer& a, std::ostream& out) {
    Members m(out);
    if (a.item.empty()) {
        m.add("board", quoted(a.name));
    } else {
        m.add("puzzle", quoted(a.name));
        m.add("item", quoted(a.item));
    }
    m.add("mode", quoted("challenge"));
    m.add("challenge", std::to_string(a.number));
    m.add("left", std::to_string(a.left));
    m.add("made", a.start ? "true" : "false");
    if (!a.start) {
        m.add("reason", quoted(a.why));
    } else {
        std::string given;
        for (int k = 1; k <= PieceCount; ++k)
            if (a.start->given & (1u << (k - 1)))
                given += pieceOfButton(k).letter;
        m.add("given", quoted(given));
        m.add("difficulty", std::to_string(a.difficulty));
        std::string grid;
        for (int r = 1; r <= a.start->Lignes(); ++r) {
            for (int c = 1; c <= a.start->Colonnes(); ++c) {
                const int v = a.start->at({r, c});
                grid +=
                    v == Position::Free ? '.'
                    : v == Position::Blocked
                        ? '#'
                        : pieceOfButton(a.start->BoutonsPris[std::size_t(pieceOfSquare(v))]).letter;
            }
            grid += '\n';
        }
        m.add("grid", rows(grid));
        m.add("file", quoted(a.file));
    }
    char elapsed[32];
    std::snprintf(elapsed, sizeof elapsed, "%.3f", a.elapsedMs);
    m.add("elapsed_ms", elapsed);
}

std::optional<std::string> lostOutput(std::ostream& out) {
    if (out.flush())
        return std::nullopt;
    return std::string(std::strerror(errno != 0 ? errno : EIO));
}

void printJsonError(const std::string& message, std::ostream& out) {
    Members(out).add("error", quoted(message));
}

void printJson(const Board& board, const Answer& a, std::ostream& out) {
    const solver::Problem& p = board.problem;
    Members m(out);
    if (board.item.empty()) {
        m.add("board", quoted(board.name));
    } else {
        m.add("puzzle", quoted(board.name));
        m.add("item", quoted(board.item));
    }
    m.add("rows", std::to_string(p.rows()));
    m.add("columns", std::to_string(p.columns()));
    m.add("grid", rows(p.grid()));
    m.add("pieces", quoted(solver::letters(p.available())));
    // A board without a tiling never reaches the solver, which knows the symmetries.
    m.add("symmetries",
          board.noTiling.empty() ? std::to_string(solver::symmetries(p)) : std::string("null"));
    m.add("mode", quoted(modeName(a.mode)));
    if (a.mode == Mode::Count)
        m.add("threads", std::to_string(a.threads));
    if (a.mode == Mode::Count || a.mode == Mode::All)
        m.add("all", std::to_string(a.all));
    if (a.distinct)
        m.add("distinct", std::to_string(*a.distinct));
    if (a.numbered)
        m.add("numbered", "true");
    m.add("solvable", a.solvable() ? "true" : "false");
    if (!board.noTiling.empty())
        m.add("reason", quoted(board.noTiling));
    if (a.mode == Mode::First || a.mode == Mode::All) {
        std::string list = "[";
        for (std::size_t k = 0; k < a.solutions.size(); ++k)
            list += (k == 0 ? "\n    " : ",\n    ") + rows(a.solutions[k]);
        m.add("solutions", list + (a.solutions.empty() ? "]" : "\n  ]"));
    }
    if (a.mode == Mode::Hint) {
        std::string hint = "null";
        if (a.hint) {
            std::string cells;
            for (const Cell& c : a.hint->cells())
                cells += (cells.empty() ? "[" : ", [") + std::to_string(c.row) + ", " +
                         std::to_string(c.column) + "]";
            hint = "{\"piece\": " + quoted(std::string(1, pieceOfButton(a.hint->button).letter)) +
                   ", \"cells\": [" + cells + "], \"grid\": " + rows(a.hintGrid) + "}";
        }
        m.add("hint", hint);
    }
    char elapsed[32];
    std::snprintf(elapsed, sizeof elapsed, "%.3f", a.elapsedMs);
    m.add("elapsed_ms", elapsed);
}

} // namespace tesk::cli
