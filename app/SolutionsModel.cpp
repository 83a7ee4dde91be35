#include "app/SolutionsModel.h"

#include "model/Pieces.h"
#include "texts/Texts.h"

#include <QString>

#include <algorithm>
#include <cstring>

namespace tesk {

SolutionsModel::SolutionsModel(std::function<QString(Text)> inLanguage, QObject* parent)
    : QAbstractListModel(parent), inLanguage_(std::move(inLanguage)) {}

void SolutionsModel::reset(const solver::SolutionNames* names) {
    beginResetModel();
    names_ = names;
    stride_ = names ? names->bytes() : 0;
    bytes_.clear();
    bytes_.shrink_to_fit();
    sorted_.clear();
    sorted_.shrink_to_fit();
    images_.clear();
    shown_.clear();
    endResetModel();
}

bool SolutionsModel::before(std::uint32_t a, std::uint32_t b) const {
    return std::memcmp(name(a), name(b), stride_) < 0;
}

std::uint8_t SolutionsModel::imageOf(std::uint32_t id) const {
    if (!covered_)
        return 0;
    const std::optional<std::size_t> image = names_->imageHolding(name(id), *covered_);
    return image ? std::uint8_t(*image) : hidden;
}

void SolutionsModel::filterFrom(std::size_t id) {
    images_.resize(sorted_.size());
    for (; id < images_.size(); ++id)
        images_[id] = imageOf(std::uint32_t(id));
}

void SolutionsModel::add(const std::uint8_t* packed, std::size_t count) {
    if (!names_ || count == 0)
        return;
    const auto first = std::uint32_t(sorted_.size());
    bytes_.insert(bytes_.end(), packed, packed + count * stride_);
    std::vector<std::uint32_t> added(count);
    for (std::size_t i = 0; i < count; ++i)
        added[i] = first + std::uint32_t(i);
    const auto order = [this](std::uint32_t a, std::uint32_t b) { return before(a, b); };
    std::sort(added.begin(), added.end(), order);
    // New rows fall between the old ones: the view lays the list out again, as after a reset.
    beginResetModel();
    std::vector<std::uint32_t> merged(sorted_.size() + count);
    std::merge(sorted_.begin(), sorted_.end(), added.begin(), added.end(), merged.begin(), order);
    sorted_ = std::move(merged);
    filterFrom(first);
    showRows();
    endResetModel();
}

void SolutionsModel::showRows() {
    shown_.clear();
    for (std::size_t at = 0; at < sorted_.size(); ++at)
        if (images_[sorted_[at]] != hidden)
            shown_.push_back(std::uint32_t(at));
}

void SolutionsModel::setFilter(std::optional<std::vector<solver::SolutionNames::Covered>> covered) {
    beginResetModel();
    covered_ = std::move(covered);
    filterFrom(0);
    showRows();
    endResetModel();
}

void SolutionsModel::setFound(const std::set<std::vector<std::uint8_t>>* found) {
    found_ = found;
    if (!shown_.empty())
        emit dataChanged(index(0), index(rowCount() - 1), {FoundRole});
}

void SolutionsModel::retext() {
    if (!shown_.empty())
        emit dataChanged(index(0), index(rowCount() - 1),
                         {Qt::AccessibleTextRole, Qt::AccessibleDescriptionRole});
}

const std::uint8_t* SolutionsModel::nameAt(int row) const {
    return name(sorted_[shown_[std::size_t(row)]]);
}

int SolutionsModel::numberAt(int row) const {
    return int(shown_[std::size_t(row)]) + 1;
}

std::size_t SolutionsModel::imageAt(int row) const {
    return images_[sorted_[shown_[std::size_t(row)]]];
}

std::string SolutionsModel::textAt(int row) const {
    return names_->text(nameAt(row), imageAt(row));
}

int SolutionsModel::numberOf(const std::vector<std::uint8_t>& wanted) const {
    if (wanted.size() != stride_)
        return 0;
    const auto at = std::lower_bound(sorted_.begin(), sorted_.end(), wanted,
                                     [this](std::uint32_t id, const std::vector<std::uint8_t>& w) {
                                         return std::memcmp(name(id), w.data(), stride_) < 0;
                                     });
    if (at == sorted_.end() || std::memcmp(name(*at), wanted.data(), stride_) != 0)
        return 0;
    return int(at - sorted_.begin()) + 1;
}

int SolutionsModel::rowOf(const std::vector<std::uint8_t>& wanted) const {
    const int number = numberOf(wanted);
    if (number == 0)
        return -1;
    const auto at = std::lower_bound(shown_.begin(), shown_.end(), std::uint32_t(number - 1));
    return at != shown_.end() && *at == std::uint32_t(number - 1) ? int(at - shown_.begin()) : -1;
}

int SolutionsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(shown_.size());
}

QVariant SolutionsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const int row = index.row();
    switch (role) {
    case NumberRole:
        return numberAt(row);
    case FoundRole: {
        if (!found_)
            return false;
        const std::uint8_t* n = nameAt(row);
        return found_->count(std::vector<std::uint8_t>(n, n + stride_)) > 0;
    }
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return inLanguage_(Text::SolutionName).arg(numberAt(row));
    case Qt::AccessibleDescriptionRole: {
        // The pieces of its first row, left to right.
        const std::string text = textAt(row);
        QString pieces;
        const auto columns = std::size_t(names_->columns());
        for (std::size_t c = 0; c < columns; ++c) {
            const QChar letter = QLatin1Char(text[c]);
            if (buttonOf(text[c]) && !pieces.contains(letter))
                pieces += (pieces.isEmpty() ? QString() : QStringLiteral(" ")) + letter;
        }
        return pieces;
    }
    default:
        return {};
    }
}

} // namespace tesk
