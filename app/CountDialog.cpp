#include "app/CountDialog.h"

#include "app/SolverJobs.h"
#include "app/TextService.h"
#include "texts/Texts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>

#include <chrono>

namespace tesk {

namespace {

struct Counted {
    solver::Counts counts;
    double ms = 0;
};

} // namespace

CountDialog::CountDialog(QWidget* parent, const solver::Problem& problem, const TextService& texts,
                         SolverJobs& jobs, Options options)
    : QDialog(parent), texts_(texts), jobs_(&jobs) {
    setObjectName("CountDialog");
    setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QVBoxLayout(this);
    counted_ = new QLabel(this);
    counted_->setObjectName("CountPosition");
    counted_->setVisible(bool(options.counted));
    layout->addWidget(counted_);
    result_ = new QLabel(this);
    result_->setObjectName("CountResult");
    result_->setMinimumWidth(260);
    layout->addWidget(result_);
    busy_ = new QProgressBar(this);
    busy_->setObjectName("CountBusy");
    busy_->setRange(0, 0);
    busy_->hide();
    layout->addWidget(busy_);
    // Plain buttons in a row: a button box would show its buttons again whenever it lays them
    // out, and only one of these is shown at a time.
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    cancel_ = new QPushButton(this);
    cancel_->setObjectName("CountCancel");
    cancel_->hide();
    ok_ = new QPushButton(this);
    ok_->setObjectName("CountOk");
    ok_->hide();
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
    buttons->addWidget(cancel_);
    buttons->addWidget(ok_);
    layout->addLayout(buttons);
    texts_.follow(this, [this, counted = options.counted] {
        setWindowTitle(texts_.text(Text::CountTitle));
        if (counted)
            counted_->setText(counted());
        cancel_->setText(texts_.text(Text::CountCancel));
        ok_->setText(texts_.text(Text::Ok));
        showResult();
    });

    QTimer::singleShot(options.busyAfterMs, this, [this] {
        if (counting_)
            showBusy();
    });
    const int threads =
        options.threads > 0 ? options.threads : std::max(1, QThread::idealThreadCount() - 1);
    jobs.ask<Counted>(
        SolverJobs::Count,
        [problem, threads](const solver::Cancel& cancel) {
            const auto start = std::chrono::steady_clock::now();
            Counted c{solver::count(problem, threads, &cancel)};
            c.ms =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                    .count();
            return c;
        },
        [this](const Counted& c) {
            counting_ = false;
            counts_ = c.counts;
            ms_ = c.ms;
            showResult();
            busy_->hide();
            cancel_->hide();
            ok_->show();
            ok_->setDefault(true);
            ok_->setFocus();
        },
        [this](SolverJobs::Failure why) {
            counting_ = false;
            failure_ = why == SolverJobs::Failure::NoMemory ? Text::NoMemory : Text::NoThread;
            showResult();
            busy_->hide();
            cancel_->hide();
            ok_->show();
        });
}

CountDialog::~CountDialog() {
    if (counting_ && jobs_)
        jobs_->cancel(SolverJobs::Count);
}

void CountDialog::showResult() {
    if (failure_)
        return result_->setText(texts_.text(*failure_));
    if (!counts_)
        return result_->setText(texts_.text(Text::Counting));
    result_->setText(texts_.text(Text::CountAll).arg(counts_->all) + '\n' +
                     texts_.text(Text::CountDistinct).arg(counts_->distinct) + '\n' +
                     texts_.text(Text::CountElapsed).arg(texts_.locale().toString(ms_, 'f', 1)));
}

void CountDialog::showBusy() {
    busy_->show();
    cancel_->show();
}

void CountDialog::reject() {
    if (counting_ && jobs_) {
        jobs_->cancel(SolverJobs::Count);
        counting_ = false;
    }
    QDialog::reject();
}

} // namespace tesk
