#include "app/SolutionsWindow.h"

#include "app/Pictures.h"
#include "app/SolutionsModel.h"
#include "app/TextService.h"
#include "app/WorkerThreads.h"
#include "looks/PuzzleLooks.h"
#include "model/Boards.h"
#include "model/Pieces.h"
#include "model/Rules.h"
#include "platform/WindowFrame.h"
#include "texts/Texts.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QLocale>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QStyledItemDelegate>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>

#include <chrono>
#include <mutex>
#include <new>
#include <system_error>
#include <utility>

namespace tesk {

solver::Problem boardOf(const Position& position) {
    return solver::Problem::of(after(position, Move::newGame()).value());
}

solver::Solution piecesOf(const Position& position) {
    return solver::Problem::of(position).placed();
}

bool isComplete(const Position& position) {
    return position.placed() > 0 && position.placed() == position.NbPiecesTotal;
}

std::optional<SolutionName> FoundSolutions::note(const Position& position) {
    if (!isComplete(position))
        return std::nullopt;
    SolutionName name = solver::SolutionNames(boardOf(position)).pack(piecesOf(position));
    found_[position.puzzle].insert(name);
    return name;
}

const std::set<SolutionName>& FoundSolutions::of(int board) const {
    static const std::set<SolutionName> none;
    const auto it = found_.find(board);
    return it == found_.end() ? none : it->second;
}

// What the listing threads hand the window: names as they are found, and the count of them.
struct Listing {
    solver::Cancel cancel;
    std::mutex lock;
    std::vector<std::uint8_t> arrived;
    std::optional<std::uint64_t> total;
    bool done = false;
    // Why the list stopped short, when the system refused the solver a thread or memory.
    std::optional<Text> failure;
    TaskGroup tasks;

    ~Listing() {
        cancel.request();
        tasks.wait();
    }
    // Runs the work on the game's workers, and notes why not when it cannot.
    void run(std::function<void()> work) {
        const auto fail = [this](Text why) {
            const std::lock_guard<std::mutex> hold(lock);
            failure = why;
            done = true;
        };
        const bool started = tasks.run([work = std::move(work), fail] {
            try {
                work();
            } catch (const std::bad_alloc&) {
                fail(Text::NoMemory);
            } catch (const std::system_error&) {
                fail(Text::NoThread);
            }
        });
        if (!started)
            fail(Text::NoThread);
    }
};

namespace {

// The size of a cell in the pictures: a picture about 120 pixels on its long side.
int cellSize(const ShownPart& part) {
    return std::clamp(120 / std::max(part.rows, part.columns), 3, 14);
}

} // namespace

// A solution as its picture, its number below, framed when the player found it in this run.
// The picture shows the part of the board the game shows.
class SolutionPicture : public QStyledItemDelegate {
public:
    SolutionPicture(const SolutionsModel& model, std::function<bool()> letters, QObject* parent)
        : QStyledItemDelegate(parent), model_(model), letters_(std::move(letters)) {}

    void show(const ShownPart& part) { part_ = part; }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override {
        if (!model_.names())
            return {};
        const int cell = cellSize(part_);
        return {std::max(part_.columns * cell + 1, 60) + 2 * margin,
                part_.rows * cell + 1 + option.fontMetrics.height() + 3 * margin};
    }

    void paint(QPainter* p, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        const solver::SolutionNames* names = model_.names();
        if (!names)
            return;
        const bool selected = option.state & QStyle::State_Selected;
        if (selected)
            p->fillRect(option.rect, option.palette.highlight());
        const int cell = cellSize(part_);
        const int width = part_.columns * cell + 1, height = part_.rows * cell + 1;
        const QPoint at(option.rect.x() + (option.rect.width() - width) / 2,
                        option.rect.y() + margin);
        const std::string text = model_.textAt(index.row());
        const auto columns = std::size_t(names->columns());
        const Cell first = part_.first;
        paintTiling(
            *p, at, cell, part_.rows, part_.columns,
            [&](int r, int c) {
                return text[std::size_t(first.row - 1 + r) * columns +
                            std::size_t(first.column - 1 + c)];
            },
            letters_());
        const bool found = index.data(SolutionsModel::FoundRole).toBool();
        if (found) {
            p->setPen(QPen(QColor(0x00, 0x80, 0x00), 3));
            p->drawRect(QRect(at, QSize(width, height)).adjusted(-2, -2, 1, 1));
        }
        p->setPen(selected ? option.palette.highlightedText().color()
                           : option.palette.text().color());
        const QRect label(option.rect.x(), at.y() + height + margin, option.rect.width(),
                          option.fontMetrics.height());
        p->drawText(label, Qt::AlignCenter,
                    QLocale().toString(index.data(SolutionsModel::NumberRole).toInt()) +
                        (found ? QStringLiteral(" \u2713") : QString()));
    }

private:
    static constexpr int margin = 4;
    const SolutionsModel& model_;
    std::function<bool()> letters_;
    ShownPart part_{{1, 1}, 1, 1};
};

namespace {

// Names handed to the window at least this often while they come.
constexpr auto handEvery = std::chrono::milliseconds(20);

} // namespace

SolutionsWindow::SolutionsWindow(QWidget* parent, Host host)
    : QWidget(parent, Qt::Tool), host_(std::move(host)) {
    setObjectName("SolutionsWindow");
    auto* layout = new QVBoxLayout(this);
    progress_ = new QLabel(this);
    progress_->setObjectName("SolutionsProgress");
    layout->addWidget(progress_);
    bar_ = new QProgressBar(this);
    bar_->setObjectName("SolutionsBar");
    bar_->setTextVisible(false);
    layout->addWidget(bar_);
    extend_ = new QCheckBox(this);
    extend_->setObjectName("SolutionsExtend");
    connect(extend_, &QCheckBox::toggled, this, [this] { filter(); });
    layout->addWidget(extend_);
    model_ = new SolutionsModel(host_.texts->say(), this);
    list_ = new QListView(this);
    list_->setObjectName("SolutionsList");
    list_->setViewMode(QListView::ListMode);
    list_->setFlow(QListView::LeftToRight);
    list_->setWrapping(true);
    list_->setResizeMode(QListView::Adjust);
    list_->setUniformItemSizes(true);
    list_->setLayoutMode(QListView::Batched);
    list_->setBatchSize(500);
    list_->setSpacing(2);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->setModel(model_);
    picture_ = new SolutionPicture(*model_, host_.letters, list_);
    list_->setItemDelegate(picture_);
    // Enter, or a double click, lays the solution.
    connect(list_, &QListView::activated, this, [this](const QModelIndex& at) { lay(at.row()); });
    layout->addWidget(list_, 1);
    auto* foot = new QHBoxLayout;
    found_ = new QLabel(this);
    found_->setObjectName("SolutionsFound");
    foot->addWidget(found_, 1);
    close_ = new QPushButton(this);
    close_->setObjectName("SolutionsClose");
    close_->setAutoDefault(false);
    connect(close_, &QPushButton::clicked, this, &QWidget::close);
    foot->addWidget(close_);
    layout->addLayout(foot);
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
    timer_ = new QTimer(this);
    timer_->setInterval(int(handEvery.count()));
    connect(timer_, &QTimer::timeout, this, [this] { drain(); });
    resize(720, 520);
    host_.texts->follow(this, [this] { retext(); });
}

SolutionsWindow::~SolutionsWindow() {
    stop();
}

void SolutionsWindow::retext() {
    setWindowTitle(host_.texts->text(Text::SolutionsTitle).arg(host_.boardName()));
    extend_->setText(host_.texts->text(Text::SolutionsExtend));
    close_->setText(host_.texts->text(Text::SolutionsClose));
    list_->setAccessibleName(host_.texts->text(Text::Solutions1).remove(QChar(0x2026)));
    model_->retext();
    list_->viewport()->update();
    showProgress();
    showFound(lastFound_);
}

bool SolutionsWindow::listing() const {
    return listing_ && timer_->isActive();
}

int SolutionsWindow::listed() const {
    return model_->listed();
}

void SolutionsWindow::showBoard() {
    if (board_ != host_.position().puzzle || !listing_)
        start();
    if (!isVisible())
        placeBesideBoard();
    show();
    raise();
    activateWindow();
    // The keys go to the pictures: the arrows move through them, Enter lays one.
    list_->setFocus();
}

void SolutionsWindow::placeBesideBoard() {
    if (!host_.board || !parentWidget() || !parentWidget()->screen())
        return;
    const QRect screen = parentWidget()->screen()->availableGeometry();
    const QRect board = host_.board();
    const std::vector<QRect> inSight = host_.inSight();
    placeFramed(*this, *parentWidget(), [=](QMargins frame) {
        const QSize framing(frame.left() + frame.right(), frame.top() + frame.bottom());
        return placeBeside(screen, board, inSight, QSize(720, 520) + framing, QSize(300, 240));
    });
}

void SolutionsWindow::start() {
    stop();
    const Position& position = host_.position();
    board_ = position.puzzle;
    std::shared_ptr<const solver::SolutionNames> names;
    try {
        names = std::make_shared<const solver::SolutionNames>(boardOf(position));
    } catch (const solver::BadInput&) {
        // Every board of the game has tilings to list; a board with none lists nothing.
        names_.reset();
        model_->reset(nullptr);
        retext();
        return;
    }
    names_ = names;
    picture_->show(shownPart(boardEntry(board_)));
    model_->reset(names.get());
    model_->setFound(host_.found ? &host_.found->of(board_) : nullptr);
    lastFound_.reset();
    foundUnsaid_ = false;
    filter();
    retext();
    auto listing = std::make_shared<Listing>();
    listing_ = listing;
    Listing* l = listing.get();
    const int threads = std::max(1, QThread::idealThreadCount() - 1);
    l->run([l, names, threads] {
        std::vector<std::uint8_t> batch;
        auto handed = std::chrono::steady_clock::now();
        const auto hand = [&] {
            const std::lock_guard<std::mutex> hold(l->lock);
            l->arrived.insert(l->arrived.end(), batch.begin(), batch.end());
            batch.clear();
            handed = std::chrono::steady_clock::now();
        };
        solver::enumerate(
            names->board(),
            [&](const solver::Solution& s, std::uint64_t) {
                const std::size_t at = batch.size();
                batch.resize(at + names->bytes());
                names->pack(s, batch.data() + at);
                if (std::chrono::steady_clock::now() - handed > handEvery / 2)
                    hand();
                return !l->cancel.requested();
            },
            threads, &l->cancel, solver::Which::Distinct);
        hand();
        const std::lock_guard<std::mutex> hold(l->lock);
        l->done = true;
    });
    l->run([l, names] {
        const solver::Counts c = solver::count(names->board(), 1, &l->cancel);
        const std::lock_guard<std::mutex> hold(l->lock);
        if (!c.cancelled)
            l->total = c.distinct;
    });
    timer_->start();
    showProgress();
}

void SolutionsWindow::stop() {
    timer_->stop();
    listing_.reset(); // cancels and waits for its threads, which stop within a millisecond
}

void SolutionsWindow::drain() {
    if (!listing_)
        return;
    std::vector<std::uint8_t> arrived;
    bool done;
    {
        const std::lock_guard<std::mutex> hold(listing_->lock);
        arrived.swap(listing_->arrived);
        done = listing_->done;
    }
    if (!arrived.empty()) {
        // The list is laid out again: the picture the player is on stays current, and the
        // list where it was.
        const QModelIndex current = list_->currentIndex();
        std::optional<SolutionName> at;
        if (current.isValid()) {
            const std::uint8_t* n = model_->nameAt(current.row());
            at = SolutionName(n, n + names_->bytes());
        }
        const int scrolled = list_->verticalScrollBar()->value();
        model_->add(arrived.data(), arrived.size() / names_->bytes());
        if (at)
            if (const int row = model_->rowOf(*at); row >= 0)
                list_->setCurrentIndex(model_->index(row));
        list_->verticalScrollBar()->setValue(scrolled);
    }
    if (done) {
        timer_->stop();
        // A board completed while they were listed has its number now.
        if (lastFound_) {
            const QString said = showFound(lastFound_);
            select(*lastFound_);
            if (std::exchange(foundUnsaid_, false) && !said.isEmpty())
                host_.announce(said);
        }
    }
    showProgress();
}

void SolutionsWindow::showProgress() {
    if (!listing_) {
        progress_->clear();
        bar_->hide();
        return;
    }
    std::optional<std::uint64_t> total;
    std::optional<Text> failure;
    bool done;
    {
        const std::lock_guard<std::mutex> hold(listing_->lock);
        total = listing_->total;
        failure = listing_->failure;
        done = listing_->done && listing_->arrived.empty();
    }
    if (failure) {
        progress_->setText(host_.texts->text(*failure));
        bar_->hide();
        return;
    }
    if (done)
        total = std::uint64_t(model_->listed());
    const QLocale language = playersLocale();
    // Filtered, it says how many of all it shows.
    const int shown = model_->filtered() ? model_->rowCount() : model_->listed();
    const QString number = language.toString(qulonglong(shown));
    const Text of = !model_->filtered() ? Text::SolutionsOf
                    : shown == 1        ? Text::SolutionsExtendingOne
                                        : Text::SolutionsExtending;
    const Text ofUncounted =
        model_->filtered() ? Text::SolutionsExtendingUncounted : Text::SolutionsOfUncounted;
    progress_->setText(
        total ? host_.texts->text(of).arg(number, language.toString(qulonglong(*total)))
              : host_.texts->text(ofUncounted).arg(number));
    bar_->setVisible(!done);
    if (total && *total > 0) {
        bar_->setRange(0, 1000);
        bar_->setValue(int(1000 * std::uint64_t(model_->listed()) / *total));
    } else {
        bar_->setRange(0, 0);
    }
}

void SolutionsWindow::follow(bool byPlayer) {
    const Position& position = host_.position();
    if (position.puzzle != board_) {
        // Another board: its own solutions, if the window is open.
        if (isVisible())
            start();
        else {
            stop();
            board_ = -1;
        }
        return;
    }
    if (extend_->isChecked())
        filter();
    if (!isComplete(position) && lastFound_) {
        // Undone, or a new game: the board no longer shows that solution.
        lastFound_.reset();
        foundUnsaid_ = false;
        showFound(lastFound_);
    }
    if (isComplete(position) && names_) {
        lastFound_ = names_->pack(piecesOf(position));
        foundByPlayer_ = byPlayer;
        model_->setFound(host_.found ? &host_.found->of(board_) : nullptr);
        // Numbers are final once every solution is listed: until then it is said at the end.
        foundUnsaid_ = listing();
        if (foundUnsaid_)
            return;
        const QString said = showFound(lastFound_);
        select(*lastFound_);
        if (!said.isEmpty())
            host_.announce(said);
    }
}

QLocale SolutionsWindow::playersLocale() const {
    return QLocale(QLatin1String(languages[std::size_t(host_.texts->language())].locale));
}

QString SolutionsWindow::showFound(const std::optional<SolutionName>& name) {
    const int inRun = host_.found && board_ >= 0 ? int(host_.found->of(board_).size()) : 0;
    QString text;
    const QLocale language = playersLocale();
    if (name)
        if (const int number = model_->numberOf(*name); number > 0) {
            text = host_.texts->text(foundByPlayer_ ? Text::SolutionsFound : Text::SolutionLaid)
                       .arg(language.toString(number), language.toString(model_->listed()));
        }
    const QString said = text;
    if (inRun > 0)
        text += (text.isEmpty() ? QString() : QStringLiteral(" \u2014 ")) +
                host_.texts->text(Text::SolutionsFoundInRun).arg(language.toString(inRun));
    found_->setText(text);
    return said;
}

void SolutionsWindow::select(const SolutionName& name) {
    if (const int row = model_->rowOf(name); row >= 0) {
        list_->setCurrentIndex(model_->index(row));
        list_->scrollTo(model_->index(row));
    }
}

void SolutionsWindow::filter() {
    if (!extend_->isChecked() || !names_) {
        model_->setFilter(std::nullopt);
        showProgress();
        return;
    }
    const Position& position = host_.position();
    std::vector<solver::SolutionNames::Covered> covered;
    for (int k = 1; k <= position.placed(); ++k)
        for (const Cell& c : position.cellsOf(k))
            covered.push_back({c, pieceOfButton(position.BoutonsPris[std::size_t(k)]).letter});
    model_->setFilter(std::move(covered));
    showProgress();
}

bool SolutionsWindow::lay(int row) {
    if (!names_ || row < 0 || row >= model_->rowCount() || host_.position().puzzle != board_)
        return false;
    const Position& position = host_.position();
    const std::uint8_t* name = model_->nameAt(row);
    // Of the images of the solution, the one that keeps most of the pieces placed, the one shown
    // when it keeps as many.
    const solver::Solution placed = piecesOf(position);
    std::vector<Move> best;
    int kept = -1;
    const std::size_t shown = model_->imageAt(row), images = names_->symmetries();
    for (std::size_t k = 0; k < images; ++k) {
        const solver::Solution image = names_->image(name, (shown + k) % images);
        int keeps = 0;
        for (const Move& piece : placed)
            keeps += std::find(image.begin(), image.end(), piece) != image.end();
        if (keeps > kept) {
            kept = keeps;
            best = image;
        }
    }
    // Those placed that it does not use go back, then the pieces it adds are laid.
    std::vector<Move> moves;
    for (const Move& piece : placed)
        if (std::find(best.begin(), best.end(), piece) == best.end())
            moves.push_back(Move::takeBack(piece.button));
    for (const Move& piece : best)
        if (std::find(placed.begin(), placed.end(), piece) == placed.end())
            moves.push_back(piece);
    return moves.empty() || host_.play(moves);
}

void SolutionsWindow::closeEvent(QCloseEvent* event) {
    stop();
    board_ = -1;
    QWidget::closeEvent(event);
}

} // namespace tesk
