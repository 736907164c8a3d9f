// The best-score tables shown, and the one rename of a new entry.
#include "ui/BestScoresDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

#include "records/BestScores.h"
#include "ui/Language.h"

namespace quellion::ui {

namespace {

// The modes as the score file names them; the box shows them translated.
const char* const kModes[] = {"Word", "Math", "Card", "Block", "Block Release"};

// Minutes and zero-padded seconds. 125 seconds gives "2:05", and 3725 gives "62:05" because the
// minutes are never capped at an hour.
QString Duration(int seconds) {
    return QString("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QChar('0'));
}

}  // namespace

BestScoresDialog::BestScoresDialog(BestScores& scores, std::string path, QWidget* parent)
    : QDialog(parent), scores_(scores), path_(std::move(path)) {
    setObjectName("BestScores");
    setWindowTitle(tr("Quellion - Best Scores"));
    auto* column = new QVBoxLayout(this);
    auto* choices = new QHBoxLayout;
    modes_ = new QComboBox(this);
    modes_->setObjectName("Mode");
    for (const char* m : kModes)
        modes_->addItem(TrCore(m), QString::fromLatin1(m));
    layouts_ = new QComboBox(this);
    layouts_->setObjectName("Layout");
    choices->addWidget(new QLabel(tr("Mode:"), this));
    choices->addWidget(modes_);
    choices->addWidget(new QLabel(tr("Layout:"), this));
    choices->addWidget(layouts_);
    choices->addStretch();
    column->addLayout(choices);

    table_ = new QTableWidget(0, 7, this);
    table_->setObjectName("Scores");
    table_->setHorizontalHeaderLabels(
        {tr("#"), tr("Name"), tr("Score"), tr("Level"), tr("Time"), tr("Date"), tr("Helped")});
    table_->verticalHeader()->setVisible(false);
    table_->setSelectionMode(QAbstractItemView::NoSelection);
    // Any trigger may start an edit, but fill only sets ItemIsEditable on the new entry's name
    // cell, so no other cell can be changed.
    table_->setEditTriggers(QAbstractItemView::AllEditTriggers);
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    table_->setMinimumSize(520, 300);
    column->addWidget(table_);
    empty_ = new QLabel(tr("No scores yet: they are kept from the end of each game."), this);
    column->addWidget(empty_);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    column->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // filling_ stops the layout box's own currentIndexChanged, fired while fillLayouts clears and
    // refills it, from calling fill on a half-built list. The table is then filled once,
    // afterwards.
    connect(modes_, &QComboBox::currentIndexChanged, this, [this] {
        if (filling_) return;
        filling_ = true;
        fillLayouts();
        filling_ = false;
        fill();
    });
    // This is skipped while showScores or the mode handler refill the boxes, so each of them calls
    // fill exactly once at the end.
    connect(layouts_, &QComboBox::currentIndexChanged, this, [this] {
        if (!filling_) fill();
    });
}

void BestScoresDialog::showScores(const std::string& mode, const std::string& layout, int entry) {
    entry_ = entry;
    filling_ = true;
    // An unknown mode falls back to index 0, the first of kModes.
    const int m = modes_->findData(QString::fromLatin1(mode));
    modes_->setCurrentIndex(m >= 0 ? m : 0);
    fillLayouts();
    // An empty layout means index 0, "All layouts", and an unknown one falls back to it as well.
    const int l = layout.empty() ? 0 : layouts_->findData(QString::fromLatin1(layout));
    layouts_->setCurrentIndex(l >= 0 ? l : 0);
    filling_ = false;
    fill();
}

void BestScoresDialog::runScores(const std::string& mode, const std::string& layout, int entry) {
    showScores(mode, layout, entry);
    exec();
    // A name still in the table when the dialog closes is written here. fill does the same before
    // each refill replaces the items.
    keepName();
}

// The layouts of the chosen mode's scores, shown translated and kept by
// the name the score file gives them.
void BestScoresDialog::fillLayouts() {
    layouts_->clear();
    // Index 0 carries no data. fill takes index 0, or -1 on an empty box, as the empty string that
    // stands for all layouts.
    layouts_->addItem(tr("All layouts"));
    for (const std::string& l : scores_.layouts(modes_->currentData().toString().toStdString()))
        layouts_->addItem(TrCore(l), QString::fromLatin1(l));
}

void BestScoresDialog::fill() {
    // This must come first: setRowCount and setItem below replace the edited item, and the typed
    // name would be lost.
    keepName();
    const std::string mode = modes_->currentData().toString().toStdString();
    const std::string layout = layouts_->currentIndex() <= 0
                                   ? std::string()
                                   : layouts_->currentData().toString().toLatin1().toStdString();
    const std::vector<BestScore> rows = scores_.table(mode, layout);
    table_->setRowCount(static_cast<int>(rows.size()));
    // entryRow_ stays -1 when the new entry is not in this table, so keepName then does nothing.
    entryRow_ = -1;
    for (int r = 0; r < static_cast<int>(rows.size()); r++) {
        const BestScore& s = rows[static_cast<size_t>(r)];
        const QStringList cells = {QString::number(r + 1),
                                   QString::fromLatin1(s.name),
                                   QString::number(s.score),
                                   QString::number(s.level),
                                   Duration(s.seconds),
                                   QString::fromLatin1(s.date),
                                   s.helped ? tr("helped") : QString()};
        // entryOf maps row r of this mode and layout back to an entry number, which is compared
        // with the one just entered.
        const bool isNew = entry_ >= 0 && scores_.entryOf(mode, layout, r) == entry_;
        if (isNew) entryRow_ = r;
        for (int c = 0; c < cells.size(); c++) {
            auto* item = new QTableWidgetItem(cells[c]);
            Qt::ItemFlags flags = Qt::ItemIsEnabled;
            if (isNew && c == 1 && scores_.renamable(entry_)) flags |= Qt::ItemIsEditable;
            item->setFlags(flags);
            // Pale yellow marks every cell of the new entry's row.
            if (isNew) item->setBackground(QColor(255, 255, 160));
            table_->setItem(r, c, item);
        }
    }
    empty_->setVisible(rows.empty());
}

void BestScoresDialog::keepName() {
    // Nothing is kept without a new entry, without its row in this table, or when the row count
    // has since shrunk.
    if (entry_ < 0 || entryRow_ < 0 || entryRow_ >= table_->rowCount()) return;
    QTableWidgetItem* name = table_->item(entryRow_, 1);
    if (!name || !(name->flags() & Qt::ItemIsEditable)) return;
    // Kept as typed; only a changed name uses up the one rename.
    const std::string typed = name->text().toLatin1().toStdString();
    // An unchanged name returns early, keeping entry_ and the editable cell, so the one rename is
    // still unused.
    if (typed == scores_.nameOf(entry_)) return;
    // The file is written only when rename succeeds. entry_ is cleared either way, so later fills
    // neither highlight nor unlock the row.
    if (scores_.rename(entry_, typed)) scores_.save(path_);
    entry_ = -1;
    name->setFlags(Qt::ItemIsEnabled);
}

}  // namespace quellion::ui
