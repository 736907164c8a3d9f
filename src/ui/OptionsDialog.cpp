// The options dialog: building the tabs from the option table, showing the
// store in the controls and writing every change back at once.
#include "ui/OptionsDialog.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <set>

#include "dictionary/Dictionary.h"
#include "options/OptionsFile.h"
#include "shell/Game.h"
#include "shell/GravitySpot.h"
#include "ui/Canvas.h"
#include "ui/Language.h"
#include "ui/OptionWidgets.h"

namespace quellion::ui {

namespace {

// kGreen marks the one chosen tile-size panel and kSizeOff the other three (see sizeChosen).
constexpr int kGreen = 0x00008000;
constexpr int kSizeOff = 0x0082AAFF;

// How long a hint stays up.
constexpr int kHintMs = 7000;

// The tabs by the names the option table gives them; the tab shows the
// name's translation.
const char* const kTabs[] = {QT_TRANSLATE_NOOP("quellion::ui::OptionsDialog", "Settings"),
                             QT_TRANSLATE_NOOP("quellion::ui::OptionsDialog", "Words"),
                             QT_TRANSLATE_NOOP("quellion::ui::OptionsDialog", "Math"),
                             QT_TRANSLATE_NOOP("quellion::ui::OptionsDialog", "Cards"),
                             QT_TRANSLATE_NOOP("quellion::ui::OptionsDialog", "Blocks")};

// The captions of the group boxes the table names, in English: the table's
// captions are compared with them.
const std::map<std::string, const char*>& BoxCaptions() {
    // Built once, on the first call. QT_TRANSLATE_NOOP only marks the strings for translation, so
    // the map holds English, and containerFor translates a caption when it makes the box. A box
    // with an empty caption gets an untitled frame. A box name missing from this map makes .at()
    // throw std::out_of_range.
    static const std::map<std::string, const char*> captions = {
        {"gSettings", QT_TRANSLATE_NOOP("quellion::ui::OptionsDialog", "Game Settings:")},
        {"gMatch", QT_TRANSLATE_NOOP("quellion::ui::OptionsDialog", "Matching Directions:")},
        {"gSound", QT_TRANSLATE_NOOP("quellion::ui::OptionsDialog", "Music Volume:")},
        {"gEffects", QT_TRANSLATE_NOOP("quellion::ui::OptionsDialog", "Sound Effects:")},
        {"gGravity", QT_TRANSLATE_NOOP("quellion::ui::OptionsDialog", "Gravity Effects:")},
        {"Operations", QT_TRANSLATE_NOOP("quellion::ui::OptionsDialog", "Operations:")},
        {"gMathType", QT_TRANSLATE_NOOP("quellion::ui::OptionsDialog", "Type of Game:")},
        {"gCardType", QT_TRANSLATE_NOOP("quellion::ui::OptionsDialog", "Type of Game:")},
        {"gJQK", ""},
        {"gAce", ""},
        {"gAceRun", ""},
        {"gBlockMatch", ""},
        {"gBlockLook", ""}};
    return captions;
}

// Boxes laid out in a page's right-hand column; the rest go left.
const std::set<std::string> kRightColumn = {"gMatch",   "gSound", "gEffects",
                                            "gGravity", "gAce",   "gAceRun"};

bool IsSizePanel(Opt id) {
    // This depends on Size1 to Size4 being consecutive values of Opt.
    return id >= Opt::Size1 && id <= Opt::Size4;
}

QHBoxLayout* NewRow(QLayout* into) {
    auto* row = new QHBoxLayout;
    row->setSpacing(6);
    // The cast is unchecked: into must be a QBoxLayout. The new row goes to the end of that
    // layout.
    static_cast<QBoxLayout*>(into)->addLayout(row);
    return row;
}

}  // namespace

OptionsDialog::OptionsDialog(Options& options, SettingsFile& settings, Game& game, QWidget* parent)
    : QDialog(parent), options_(options), settings_(settings), game_(game) {
    setObjectName("fo");
    setWindowTitle(tr("Quellion - Options"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFont(ScreenFont("Tahoma", 8));
    // chooseColour_ is a replaceable function, so blockColourClicked can be driven without the
    // modal colour dialog. By default it returns an invalid QColor when the user cancels.
    chooseColour_ = [this](const QColor& start) {
        return QColorDialog::getColor(start, this, tr("Color"));
    };

    auto* column = new QVBoxLayout(this);
    tabs_ = new QTabWidget(this);
    column->addWidget(tabs_);
    // The tabs must exist before refresh() at the end, because refresh looks up a control for
    // every table entry, as well as keepEnglish_ and the gSettings and gMatch boxes.
    buildTabs();

    auto* bottom = new QHBoxLayout;
    lQuit_ = new QLabel(tr("Quit first to change options"), this);
    lQuit_->setObjectName("lQuit");
    lQuit_->setStyleSheet("color: red; background: white; font-weight: bold; padding: 2px;");
    lQuit_->setVisible(false);
    bottom->addWidget(lQuit_);
    bottom->addStretch();
    auto* newGame = new QPushButton(tr("New Game"), this);
    newGame->setObjectName("bNewWords");
    auto* ok = new QPushButton(tr("OK"), this);
    ok->setObjectName("OK");
    ok->setDefault(true);
    bottom->addWidget(newGame);
    bottom->addWidget(ok);
    column->addLayout(bottom);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    // done(kNewGame) closes the dialog with its own result code, so the caller of exec() can tell
    // "New Game" from OK (Accepted) and from the close button (Rejected).
    connect(newGame, &QPushButton::clicked, this, [this] { done(kNewGame); });
    // With SetFixedSize the dialog always takes its layout's size hint and cannot be resized by
    // hand. fitToScreen changes that hint through the pages' minimum sizes.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    refresh();
}

// ---------------------------------------------------------------------------
// Building

void OptionsDialog::buildTabs() {
    for (const char* tab : kTabs) {
        auto* page = new QWidget(tabs_);
        auto* columns = new QHBoxLayout(page);
        auto* left = new QVBoxLayout;
        auto* right = new QVBoxLayout;
        columns->addLayout(left);
        columns->addLayout(right);
        // Each tab has a left and a right column, registered as "Name" and "Name/right".
        // containerFor and the Keep English box find them through these keys.
        pages_[tab] = left;
        pages_[std::string(tab) + "/right"] = right;
        // Each page scrolls when the screen is too small to show it whole.
        auto* scroll = new QScrollArea(tabs_);
        scroll->setWidgetResizable(true);
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setWidget(page);
        tabs_->addTab(scroll, tr(tab));
        // The word list page goes first in the Words tab's left column, ahead of any table entries
        // for that tab.
        if (std::string(tab) == "Words") left->addWidget(makeWordListPage());
    }
    // Controls are laid out in the order of the table, so reordering the table reorders the pages.
    for (const OptionSpec& e : Options::table()) {
        // The gravity picture sits in its group just before the spot's name.
        if (e.id == Opt::lGravity) {
            // The picture's row goes in the same container as the lGravity entry and just before
            // it. addControl then adds the spot's name field without a second label.
            QLayout* into = containerFor(e);
            QHBoxLayout* row = NewRow(into);
            row->addWidget(new QLabel(TrCore(e.caption), this));
            gImage_ = new GravityPicture(this);
            gImage_->setToolTip(tr("Click to move centre of gravity hot spot"));
            gImage_->setToolTipDuration(kHintMs);
            row->addWidget(gImage_);
            row->addStretch();
            connect(gImage_, &GravityPicture::pointerMoved, this, [this](int x, int y) {
                // Only the latest pointer position is kept. setHotSpot and gravityChosen read it
                // later.
                spotX_ = x;
                spotY_ = y;
            });
            connect(gImage_, &GravityPicture::clicked, this, &OptionsDialog::setHotSpot);
        }
        addControl(e, containerFor(e));
        // The nine block pictures follow the BlockImage control in its container. setPictureFolder
        // fills them.
        if (e.id == Opt::BlockImage)
            static_cast<QBoxLayout*>(containerFor(e))->addWidget(makeBlockPictures());
    }
    // The language is chosen once, at the start: the box is read then.
    keepEnglish_ = new QCheckBox(tr("Keep English"), this);
    keepEnglish_->setObjectName("KeepEnglish");
    keepEnglish_->setToolTip(
        tr("Show the game in English even when the system speaks another language. "
           "Takes effect at the next start."));
    keepEnglish_->setToolTipDuration(kHintMs);
    static_cast<QBoxLayout*>(pages_.at("Settings/right"))->addWidget(keepEnglish_);
    connect(keepEnglish_, &QCheckBox::toggled, this, [this](bool on) {
        // refresh() sets this box while refreshing_ is true, which keeps it from writing the value
        // it has just read back to the settings file.
        if (refreshing_) return;
        try {
            settings_.WriteBool(kLanguageSection, kKeepEnglishKey, on);
        } catch (const SettingsWriteError& e) {
            reportRefusedWrite(e.what());
        }
    });
    // The stretches go in after every widget, so each column packs its contents to the top.
    // Anything added to a column later would sit below its stretch.
    for (const auto& [name, layout] : pages_)
        static_cast<QBoxLayout*>(layout)->addStretch();
}

QLayout* OptionsDialog::containerFor(const OptionSpec& e) {
    const std::string box = e.box;
    // An entry with no box goes straight into its tab's left column.
    if (box.empty()) return pages_.at(e.tab);
    auto found = boxes_.find(box);
    if (found != boxes_.end()) return found->second->layout();
    // A box is made by the first entry that names it. Later entries only reuse it, so the first
    // entry's tab decides which page the box is on.
    auto* group = new QGroupBox(tr(BoxCaptions().at(box)), this);
    group->setObjectName(QString::fromStdString(box));
    new QVBoxLayout(group);
    boxes_[box] = group;
    // Example: "gSound" is in kRightColumn, so with tab "Settings" it goes to "Settings/right".
    // "gSettings" is not, so it goes to "Settings".
    const std::string page = kRightColumn.count(box) ? std::string(e.tab) + "/right" : e.tab;
    static_cast<QBoxLayout*>(pages_.at(page))->addWidget(group);
    return group->layout();
}

void OptionsDialog::addControl(const OptionSpec& e, QLayout* into) {
    QWidget* w = makeControl(e);
    w->setObjectName(e.name);
    if (*e.hint) {
        w->setToolTip(TrCore(e.hint));
        w->setToolTipDuration(kHintMs);
    }
    // The controls are keyed by option id. refresh and the handlers reach every control through
    // this map.
    controls_[e.id] = w;
    // *e.box is tested first, so BoxCaptions().at is only reached for boxed entries. An entry
    // whose caption equals its box's title gets no label of its own, because the box already shows
    // that text.
    const bool boxCaption = *e.box && std::string(BoxCaptions().at(e.box)) == e.caption;
    switch (e.kind) {
        case OptionKind::Check:
        case OptionKind::Radio:
            // Each check box and radio button opens its own row, and lastRow_ remembers that row
            // for a following caption-less field.
            lastRow_ = NewRow(into);
            static_cast<QBoxLayout*>(lastRow_)->addWidget(w);
            static_cast<QBoxLayout*>(lastRow_)->addStretch();
            break;
        case OptionKind::Spin:
        case OptionKind::Combo:
        case OptionKind::Edit:
            if (!*e.caption && lastRow_) {
                // A spin edit with no label sits beside the choice it belongs to.
                auto* row = static_cast<QBoxLayout*>(lastRow_);
                // The field goes in before the row's trailing stretch (count() - 1), so it sits
                // right after the choice's widgets rather than at the far end of the row.
                row->insertWidget(row->count() - 1, w);
            } else {
                lastRow_ = NewRow(into);
                auto* row = static_cast<QBoxLayout*>(lastRow_);
                // lGravity's caption label was already put beside the gravity picture in
                // buildTabs.
                if (*e.caption && !boxCaption && e.id != Opt::lGravity) {
                    auto* label = new QLabel(TrCore(e.caption), this);
                    // The label follows the entry's visibility, so a hidden option leaves no
                    // orphan caption.
                    label->setVisible(e.visible);
                    row->addWidget(label);
                }
                row->addWidget(w);
                row->addStretch();
            }
            break;
        case OptionKind::Slider: {
            auto* row = NewRow(into);
            row->addWidget(w);
            // The end labels stack beside the slider: "Louder" at the top, where position 1 is,
            // and "Quieter" at the bottom.
            auto* ends = new QVBoxLayout;
            ends->addWidget(new QLabel(tr("Louder"), this));
            ends->addStretch();
            ends->addWidget(new QLabel(tr("Quieter"), this));
            row->addLayout(ends);
            row->addStretch();
            break;
        }
        case OptionKind::Colour:
            // A captioned colour entry puts its caption above and opens a new row of panels.
            // Caption-less entries join the row opened by the last captioned colour entry.
            if (*e.caption) {
                auto* label = new QLabel(TrCore(e.caption), this);
                static_cast<QBoxLayout*>(into)->addWidget(label);
                panelRow_ = NewRow(into);
                static_cast<QBoxLayout*>(panelRow_)->addStretch();
            }
            // Each panel goes in before that row's trailing stretch, so the panels line up from
            // the left in table order.
            static_cast<QBoxLayout*>(panelRow_)->insertWidget(panelRow_->count() - 1, w);
            break;
    }
    // Hidden entries are still built and registered, so refresh and the store can reach them.
    w->setVisible(e.visible);
}

QWidget* OptionsDialog::makeControl(const OptionSpec& e) {
    const Opt id = e.id;
    switch (e.kind) {
        case OptionKind::Check: {
            auto* b = new QCheckBox(TrCore(e.caption), this);
            // Both check boxes and radio buttons report through choiceChanged, which writes to the
            // store and redraws from it.
            connect(b, &QCheckBox::toggled, this, [this, id](bool on) { choiceChanged(id, on); });
            return b;
        }
        case OptionKind::Radio: {
            auto* b = new QRadioButton(TrCore(e.caption), this);
            // Radio groups are kept by the store, not by Qt's parent rule.
            b->setAutoExclusive(false);
            connect(b, &QRadioButton::toggled, this,
                    [this, id](bool on) { choiceChanged(id, on); });
            return b;
        }
        case OptionKind::Combo: {
            auto* c = new QComboBox(this);
            // The items show translated; the store keeps the English item
            // of the chosen index, as the settings file does.
            for (const std::string& item : Options::items(id))
                c->addItem(TrCore(item));
            // QComboBox::activated fires only on a choice the user makes, not on the
            // setCurrentIndex calls in refresh, so these handlers need no refreshing_ guard. Every
            // combo other than Format goes to gravityChosen.
            if (id == Opt::Format)
                connect(c, &QComboBox::activated, this, &OptionsDialog::formatChosen);
            else
                connect(c, &QComboBox::activated, this, &OptionsDialog::gravityChosen);
            return c;
        }
        case OptionKind::Edit: {
            auto* edit = new QLineEdit(this);
            // The field only shows a value the dialog sets, such as the gravity spot's name. The
            // user never types into it.
            edit->setReadOnly(true);
            edit->setStyleSheet("color: blue;");
            edit->setFixedWidth(90);
            return edit;
        }
        case OptionKind::Spin: {
            auto* s = new QSpinBox(this);
            s->setRange(e.minValue, e.maxValue);
            connect(s, &QSpinBox::valueChanged, this, [this, id](int v) {
                // The guard stops refresh's setValue from writing the store's own value back to
                // it.
                if (!refreshing_) options_.setValue(id, v);
            });
            return s;
        }
        case OptionKind::Slider: {
            auto* s = new QSlider(Qt::Vertical, this);
            s->setRange(e.minValue, e.maxValue);
            s->setFixedHeight(70);
            // Position 1 is the top, the loudest.
            s->setInvertedAppearance(true);
            connect(s, &QSlider::valueChanged, this, [this, id](int v) {
                if (refreshing_) return;
                options_.setValue(id, v);
                // The music volume follows the slider at once.
                if (id == Opt::tbSound && volumeChanged) volumeChanged(v);
            });
            return s;
        }
        case OptionKind::Colour: {
            // The side of a tile-size panel is taken from its entry's minValue, so the four size
            // panels can differ in size. Block colour panels are 25 pixels square.
            auto* p = new ColourPanel(IsSizePanel(id) ? e.minValue : 25, this);
            if (IsSizePanel(id))
                connect(p, &ColourPanel::clicked, this, [this, id] { sizeChosen(id); });
            else
                connect(p, &ColourPanel::clicked, this, [this, id] { blockColourClicked(id); });
            return p;
        }
    }
    // A kind with no case of its own gets a blank widget, so addControl and refresh still have a
    // control to register.
    return new QWidget(this);
}

QWidget* OptionsDialog::makeWordListPage() {
    auto* page = new QWidget(this);
    auto* col = new QVBoxLayout(page);
    col->setContentsMargins(0, 0, 0, 0);
    col->addWidget(new QLabel(tr("Select word lists"), page));
    kblist_ = new QListWidget(page);
    kblist_->setObjectName("kblist");
    kblist_->setFixedHeight(90);
    col->addWidget(kblist_);
    auto* row = new QHBoxLayout;
    auto* view = new QPushButton(tr("View"), page);
    view->setObjectName("View");
    row->addWidget(view);
    lStatus_ = new QLabel(page);
    lStatus_->setObjectName("lStatus");
    row->addWidget(lStatus_);
    row->addStretch();
    col->addLayout(row);
    viewer_ = new QPlainTextEdit(page);
    viewer_->setObjectName("Viewer");
    viewer_->setReadOnly(true);
    viewer_->setLineWrapMode(QPlainTextEdit::NoWrap);
    viewer_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    viewer_->setFixedHeight(120);
    col->addWidget(viewer_);
    // buildPopup must come after viewer_ is made: it parents the menu to the viewer and installs
    // the event filter on it.
    buildPopup();
    connect(view, &QPushButton::clicked, this, &OptionsDialog::viewWords);
    // itemChanged also fires while setDictionary fills the list, which is why that function raises
    // refreshing_ and this guard is checked.
    connect(kblist_, &QListWidget::itemChanged, this, [this] {
        if (!refreshing_) wordListsChanged();
    });
    return page;
}

void OptionsDialog::buildPopup() {
    // The menu belongs to the viewer and is shown only through the custom context-menu request
    // below, in place of the viewer's own menu.
    auto* popup = new QMenu(viewer_);
    popup->setObjectName("popup");
    // The list-editing entries are part of the menu but have no action.
    for (const QString& caption :
         {tr("Create New List"), tr("Sort"), tr("Sort by Size"), tr("Move Words")})
        popup->addAction(caption)->setEnabled(false);
    popup->addSeparator();
    // Copying, cutting and deleting only collapse the selection: the viewer
    // shows the lists, it never hands them out or changes them.
    const std::pair<QString, QKeySequence> edits[] = {
        {tr("Copy"), QKeySequence(Qt::CTRL | Qt::Key_C)},
        {tr("Copy"), QKeySequence(Qt::SHIFT | Qt::Key_Insert)},
        {tr("Cut"), QKeySequence(Qt::SHIFT | Qt::Key_Delete)},
        {tr("Del"), QKeySequence(Qt::CTRL | Qt::Key_Delete)}};
    for (const auto& [caption, keys] : edits) {
        QAction* a = popup->addAction(caption);
        // Shown beside the entry; the keys themselves are caught before the
        // viewer's own copy sees them (eventFilter).
        a->setShortcut(keys);
        a->setShortcutContext(Qt::WidgetShortcut);
        // editKeys_ collects every key sequence in the menu, for eventFilter to match against.
        editKeys_.push_back(keys);
        connect(a, &QAction::triggered, this, &OptionsDialog::collapseSelection);
    }
    viewer_->installEventFilter(this);
    viewer_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(viewer_, &QWidget::customContextMenuRequested, this,
            [this, popup](const QPoint& at) { popup->popup(viewer_->mapToGlobal(at)); });
}

QWidget* OptionsDialog::makeBlockPictures() {
    auto* strip = new QWidget(this);
    auto* row = new QHBoxLayout(strip);
    row->setContentsMargins(0, 0, 0, 0);
    // The nine labels are named iBlock1 to iBlock9, and setPictureFolder finds them by those
    // names.
    for (int n = 1; n <= 9; n++) {
        auto* picture = new QLabel(strip);
        picture->setObjectName(QString("iBlock%1").arg(n));
        picture->setFixedSize(25, 25);
        picture->setFrameShape(QFrame::Box);
        row->addWidget(picture);
    }
    row->addStretch();
    return strip;
}

void OptionsDialog::setPictureFolder(const QString& qnDir) {
    for (int n = 1; n <= 9; n++) {
        // A picture that fails to load leaves its label blank. The others still load.
        const QImage picture = LoadPicture(qnDir, QString("Block%1.bmp").arg(n));
        auto* label = findChild<QLabel*>(QString("iBlock%1").arg(n));
        if (label && !picture.isNull())
            label->setPixmap(QPixmap::fromImage(picture.scaled(23, 23)));
    }
}

// ---------------------------------------------------------------------------
// The store shown in the controls

void OptionsDialog::refresh() {
    // While refreshing_ is true, every change handler returns early, so showing the store never
    // writes to it.
    refreshing_ = true;
    for (const OptionSpec& e : Options::table()) {
        // Every table entry must have a control here, or .at() throws.
        QWidget* w = controls_.at(e.id);
        switch (e.kind) {
            case OptionKind::Check:
            case OptionKind::Radio:
                static_cast<QAbstractButton*>(w)->setChecked(options_.checked(e.id));
                break;
            case OptionKind::Combo: {
                auto* c = static_cast<QComboBox*>(w);
                c->setCurrentIndex(options_.itemIndex(e.id));
                break;
            }
            case OptionKind::Edit:
                // The gravity spot's name shows translated; the store keeps it
                // in English.
                static_cast<QLineEdit*>(w)->setText(TrCore(options_.text(e.id)));
                break;
            case OptionKind::Spin:
                static_cast<QSpinBox*>(w)->setValue(options_.value(e.id));
                break;
            case OptionKind::Slider:
                static_cast<QSlider*>(w)->setValue(options_.value(e.id));
                break;
            case OptionKind::Colour:
                static_cast<ColourPanel*>(w)->setColour(ToQColor(options_.value(e.id)));
                break;
        }
        // The store decides which options are usable. The two boxes below are then disabled on top
        // of that while a game is under way.
        w->setEnabled(options_.enabled(e.id));
    }
    // The rules of a running game stay as they were set up.
    keepEnglish_->setChecked(settings_.ReadBool(kLanguageSection, kKeepEnglishKey, false));
    // Only the Idle phase allows the game settings and matching directions to be changed.
    const bool idle = game_.phase() == Phase::Idle;
    box("gSettings")->setEnabled(idle);
    box("gMatch")->setEnabled(idle);
    refreshing_ = false;
}

void OptionsDialog::setDictionary(Dictionary* dictionary) {
    dictionary_ = dictionary;
    // Filling the list would otherwise fire itemChanged for each item and reload the dictionary.
    refreshing_ = true;
    kblist_->clear();
    // With a null dictionary the list stays empty. Otherwise there is one unchecked item per name,
    // in the order of Names, which is also the index that wordListsChanged loads by.
    if (dictionary_)
        for (const std::string& name : dictionary_->Names) {
            auto* item = new QListWidgetItem(Latin1(name), kblist_);
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(Qt::Unchecked);
        }
    refreshing_ = false;
}

void OptionsDialog::setQuitNotice(bool shown) {
    lQuit_->setVisible(shown);
}

void OptionsDialog::showEvent(QShowEvent* event) {
    // Addition is always on, whatever was stored.
    options_.setChecked(Opt::Add, true);
    refresh();
    fitToScreen();
    QDialog::showEvent(event);
    // Shown over the main window, the dialog is kept inside the screen once
    // its layout has given it its size.
    QTimer::singleShot(0, this, [this] {
        const QScreen* s = screen();
        if (!s) return;
        const QRect room = s->availableGeometry();
        QRect frame = frameGeometry();
        if (frame.bottom() > room.bottom()) frame.moveBottom(room.bottom());
        // The top is checked after the bottom, so a dialog taller than the screen ends up with its
        // top edge visible.
        if (frame.top() < room.top()) frame.moveTop(room.top());
        if (frame.right() > room.right()) frame.moveRight(room.right());
        if (frame.left() < room.left()) frame.moveLeft(room.left());
        if (frame.topLeft() != frameGeometry().topLeft()) move(frame.topLeft());
    });
}

// Every page asks for its whole size where the screen has room for it, and
// for what the screen has room for otherwise: then it scrolls.
void OptionsDialog::fitToScreen() {
    // Before the dialog is first shown it may have no screen, so the primary screen is used
    // instead.
    const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!s) return;
    // Room for the tab bar, the buttons below and the window's frame.
    const QSize room = s->availableGeometry().size() - QSize(60, 150);
    for (int i = 0; i < tabs_->count(); i++) {
        auto* scroll = qobject_cast<QScrollArea*>(tabs_->widget(i));
        if (!scroll || !scroll->widget()) continue;
        const QSize whole = scroll->widget()->sizeHint();
        // Example: with 1280 x 720 available, room is 1220 x 570. A page asking for 700 x 900 gets
        // 700 x 570, then the vertical scroll bar's width is added to its width because the height
        // was cut.
        QSize shown = whole.boundedTo(room);
        if (shown.height() < whole.height())
            shown.rwidth() += scroll->verticalScrollBar()->sizeHint().width();
        if (shown.width() < whole.width())
            shown.rheight() += scroll->horizontalScrollBar()->sizeHint().height();
        // It is bounded again because adding a scroll bar can push a side past the room. The
        // minimum size makes the fixed-size layout grow the dialog to fit it.
        scroll->setMinimumSize(shown.boundedTo(room));
    }
}

// ---------------------------------------------------------------------------
// Handlers

void OptionsDialog::choiceChanged(Opt id, bool on) {
    if (refreshing_) return;
    // A radio button being cleared is its group's business, done by the store.
    if (Options::entry(id).kind == OptionKind::Radio && !on) {
        // If the store already has it unchecked, its group's store rule cleared it and there is
        // nothing to do. If the store still has it checked, the user clicked the checked button;
        // refresh checks it again, so a radio button cannot be cleared by clicking it.
        if (!options_.checked(id)) return;
        refresh();
        return;
    }
    options_.setChecked(id, on);
    // After every change the dialog is redrawn from the store, so the other buttons of a radio
    // group, and the options that depend on this one, show what the store's rules made of it.
    refresh();
}

void OptionsDialog::formatChosen(int index) {
    options_.selectItem(Opt::Format, index);
    // The chosen pattern becomes the current level.
    game_.setLevel(index);
}

void OptionsDialog::gravityChosen(int index) {
    options_.selectItem(Opt::Gravity, index);
    // Item 0 turns gravity off and clears the spot's name. Any other item places the spot at the
    // last pointer position over the picture.
    if (index <= 0) {
        options_.setText(Opt::lGravity, "");
        game_.setGravity(false);
        refresh();
        return;
    }
    setHotSpot();
}

void OptionsDialog::setHotSpot() {
    // Clicking the picture while gravity is off turns it on, with item 1.
    if (options_.itemIndex(Opt::Gravity) <= 0) options_.selectItem(Opt::Gravity, 1);
    const GravitySpot spot = ClassifyGravitySpot(spotX_, spotY_);
    gImage_->placeMark(spot.left, spot.top);
    spotX_ = spot.left;
    // The stored position becomes the snapped corner of the region, so a later choice in the
    // gravity combo reuses that same spot.
    spotY_ = spot.top;
    options_.setText(Opt::lGravity, spot.name);
    game_.setGravity(true);
    refresh();
}

void OptionsDialog::sizeChosen(Opt id) {
    for (Opt panel : {Opt::Size1, Opt::Size2, Opt::Size3, Opt::Size4})
        options_.setValue(panel, panel == id ? kGreen : kSizeOff);
    refresh();
    try {
        // The store and the controls are already changed before the write. If the write fails,
        // only the settings file keeps the old sizes.
        SaveSizePanels(options_, settings_);
    } catch (const SettingsWriteError& e) {
        reportRefusedWrite(e.what());
    }
}

void OptionsDialog::blockColourClicked(Opt id) {
    const QColor chosen = chooseColour_(ToQColor(options_.value(id)));
    // A cancelled colour dialog changes nothing and writes nothing.
    if (!chosen.isValid()) return;
    options_.setValue(id, RGB(chosen.red(), chosen.green(), chosen.blue()));
    refresh();
    try {
        SaveBlockColours(options_, settings_);
    } catch (const SettingsWriteError& e) {
        reportRefusedWrite(e.what());
    }
}

// The exception's message is translated before it is shown.
void OptionsDialog::reportRefusedWrite(const char* what) {
    QMessageBox::critical(this, "Quellion", TrCoreMessage(what));
}

void OptionsDialog::wordListsChanged() {
    // The check states are read in list order. Index i is the dictionary's list i, in the same
    // order setDictionary built them from Names.
    std::vector<bool> checks(static_cast<size_t>(kblist_->count()), false);
    for (int i = 0; i < kblist_->count(); i++)
        checks[static_cast<size_t>(i)] = kblist_->item(i)->checkState() == Qt::Checked;
    if (dictionary_) {
        // All loaded text is dropped first, then the checked lists are loaded in index order. With
        // no list checked, the dictionary ends up with no text.
        dictionary_->ClearAllText();
        for (size_t i = 0; i < checks.size(); i++)
            if (checks[i]) dictionary_->LoadList(static_cast<int>(i));
    }
    // The game gets the checks even when no dictionary is set.
    game_.setWordListChecks(std::move(checks));
}

void OptionsDialog::viewWords() {
    viewer_->clear();
    lStatus_->setText(tr("Loading ..."));
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Events are processed here so the "Loading ..." text and the wait cursor are drawn before the
    // text is fetched.
    QApplication::processEvents();
    // With no list checked there are no words to show, whatever lists the
    // dictionary still holds for a game.
    bool anyChecked = false;
    for (int i = 0; i < kblist_->count(); i++)
        anyChecked = anyChecked || kblist_->item(i)->checkState() == Qt::Checked;
    QString text = dictionary_ && anyChecked ? Latin1(dictionary_->AllText()) : QString();
    text.replace("\r\n", "\n");
    // The lists begin with a line break; the viewer starts at the first word.
    while (text.startsWith('\n'))
        text.remove(0, 1);
    while (text.endsWith('\n'))
        text.chop(1);
    viewer_->setPlainText(text);
    // Only non-blank lines are counted. Example: "\ncat\r\ndog\n" becomes "cat\ndog", which is 2
    // words.
    int words = 0;
    for (const QString& line : text.split('\n'))
        if (!line.trimmed().isEmpty()) words++;
    QApplication::restoreOverrideCursor();
    lStatus_->setText(tr("%n words.", nullptr, words));
    // Tab 1 is "Words" in kTabs, the tab that holds the viewer.
    tabs_->setCurrentIndex(1);
}

bool OptionsDialog::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (watched != viewer_ || (type != QEvent::KeyPress && type != QEvent::ShortcutOverride))
        return QDialog::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    const QKeySequence pressed(key->keyCombination());
    for (const QKeySequence& keys : editKeys_)
        if (keys == pressed) {
            // Accepting ShortcutOverride claims the key for the viewer, so neither the menu
            // actions' shortcuts nor any other shortcut fire. The KeyPress that follows is then
            // swallowed here, so the viewer's own copy or cut never sees it.
            event->accept();
            if (type == QEvent::KeyPress) collapseSelection();
            return true;
        }
    return QDialog::eventFilter(watched, event);
}

void OptionsDialog::collapseSelection() {
    QTextCursor c = viewer_->textCursor();
    // Setting the position with no anchor leaves the cursor at the selection's start with nothing
    // selected, so nothing is copied or removed.
    c.setPosition(c.selectionStart());
    viewer_->setTextCursor(c);
    QApplication::processEvents();
}

}  // namespace quellion::ui
