#pragma once

#include "solver/SolutionNames.h"

#include <QAbstractListModel>

#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace tesk {

enum class Text;

// The distinct solutions of one board as a list, in the order of their names, growing as they
// are found: each row a solution, its number its place among all of them. Shown are all of them,
// each as its name, or those that have an image holding the pieces of a position, each as that
// image. Names are kept packed, so a board of hundreds of thousands of solutions takes a few tens
// of megabytes.
class SolutionsModel : public QAbstractListModel {
public:
    enum Role { NumberRole = Qt::UserRole, FoundRole };

    SolutionsModel(std::function<QString(Text)> inLanguage, QObject* parent);

    // Empties the list for the board of `names`, which outlives the rows.
    void reset(const solver::SolutionNames* names);
    // More names, `count` of them packed one after the other.
    void add(const std::uint8_t* packed, std::size_t count);
    // Only the solutions with an image that has those letters on those cells; all with none.
    void setFilter(std::optional<std::vector<solver::SolutionNames::Covered>> covered);
    // The names to mark as found; none marked with null.
    void setFound(const std::set<std::vector<std::uint8_t>>* found);
    // The language of the accessible names changed.
    void retext();

    const solver::SolutionNames* names() const { return names_; }
    // How many are listed, whether shown or not.
    int listed() const { return int(sorted_.size()); }
    const std::uint8_t* nameAt(int row) const;
    int numberAt(int row) const;
    // The board's symmetry whose image of the solution a row shows, and that image as text.
    std::size_t imageAt(int row) const;
    std::string textAt(int row) const;
    bool filtered() const { return covered_.has_value(); }
    // The row showing a name, or -1.
    int rowOf(const std::vector<std::uint8_t>& name) const;
    // The number of a listed name, or 0.
    int numberOf(const std::vector<std::uint8_t>& name) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    const std::uint8_t* name(std::uint32_t id) const { return bytes_.data() + id * stride_; }
    bool before(std::uint32_t a, std::uint32_t b) const;
    // The image of a name that the filter shows, or `hidden`.
    std::uint8_t imageOf(std::uint32_t id) const;
    // The image shown of each name from `id` on, kept by id.
    void filterFrom(std::size_t id);
    // The rows again from the names in order, through the filter.
    void showRows();

    std::function<QString(Text)> inLanguage_;
    const solver::SolutionNames* names_ = nullptr;
    std::size_t stride_ = 0;
    std::vector<std::uint8_t> bytes_;   // in the order found
    std::vector<std::uint32_t> sorted_; // ids in the order of their names
    static constexpr std::uint8_t hidden = 0xff;
    std::vector<std::uint8_t> images_; // by id
    std::vector<std::uint32_t> shown_; // the rows: places in sorted_
    std::optional<std::vector<solver::SolutionNames::Covered>> covered_;
    const std::set<std::vector<std::uint8_t>>* found_ = nullptr;
};

} // namespace tesk
