// The main game window: frame, menus, keys, mouse, timers and the Host the
// game draws and waits through.
#include "shell/ui/MainWindow.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLayout>
#include <QMenuBar>
#include <QMessageBox>
#include <QPixmap>
#include <QScreen>
#include <QSplashScreen>
#include <QVBoxLayout>
#include <algorithm>

#include "dictionary/Dictionary.h"
#include "presentation/Gradient.h"
#include "presentation/ui/Canvas.h"
#include "presentation/ui/GradientPainter.h"
#include "presentation/ui/PlayArea.h"
#include "presentation/ui/WindowFrame.h"
#include "shell/OptionsFile.h"
#include "shell/SettingsFile.h"

using namespace quellion;
using namespace quellion::ui;

namespace {

// The window sizes the game asks for are outer sizes of a frame with 3-pixel
// borders, a caption and a menu bar; under the grid they leave room for the
// control strip and a status line. The client area is sized from them.
constexpr int kFrameWidth = 6;
constexpr int kNonPlayHeight = 67;  // borders 6, caption 22, menu 20, status line 19

// Mode menu order: Word, Math, Card, Block, Block Release.
constexpr std::array<Mode, 5> kModes = {Mode::Word, Mode::Math, Mode::Card, Mode::Block,
                                        Mode::BlockRelease};

// The position of m in kModes, which is also its index in modeActions_ as buildMenus fills them.
size_t ModeIndex(Mode m) {
    return static_cast<size_t>(std::find(kModes.begin(), kModes.end(), m) - kModes.begin());
}

// The virtual-key code the trace label shows for a key.
int VirtualKey(const QKeyEvent* k) {
    const int key = k->key();
    // F1 to F24 map to 112 to 135 in order, so F2 shows as VK113.
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return 112 + (key - Qt::Key_F1);
    // Qt's codes for A to Z and 0 to 9 are their ASCII values, so they pass through unchanged ('A'
    // shows as VK65).
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9))
        return key;
    switch (key) {
        case Qt::Key_Backspace:
            return 8;
        case Qt::Key_Tab:
            return 9;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return 13;
        case Qt::Key_Shift:
            return 16;
        case Qt::Key_Control:
            return 17;
        case Qt::Key_Alt:
            return 18;
        case Qt::Key_Escape:
            return 27;
        case Qt::Key_Space:
            return 32;
        case Qt::Key_Left:
            return 37;
        case Qt::Key_Up:
            return 38;
        case Qt::Key_Right:
            return 39;
        case Qt::Key_Down:
            return 40;
        case Qt::Key_Delete:
            return 46;
        default:
            // Any key not listed falls back to the platform's own virtual-key code as Qt reports
            // it.
            return static_cast<int>(k->nativeVirtualKey());
    }
}

}  // namespace

// game_ receives this window as its host, so the host methods further down are what the game calls
// to draw, wait, time and enable commands.
TfrmMain::TfrmMain(std::string appDir, SettingsFile& settings, Options& options, Random& rng,
                   QWidget* parent)
    : QMainWindow(parent),
      appDir_(std::move(appDir)),
      qnDir_(QString::fromStdString(appDir_) + "qn/"),
      settings_(settings),
      options_(options),
      game_(*this, rng, options),
      painter_(game_, pictures_) {
    // tickCount measures from this start.
    clock_.start();
    game_.AppDir = appDir_;
    // The game keeps a pointer to the settings file it was given, so that file must outlive this
    // window.
    game_.Settings = &settings_;

    setWindowTitle("Quellion");
    // CustomizeWindowHint drops Qt's default decorations, leaving only a caption, the system menu
    // and a close button, with no minimise or maximise button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFont(ScreenFont("Tahoma", 8));

    const QImage splash = LoadPicture(qnDir_, "Splash.bmp");
    // The splash appears only when its picture loads. It stays on top until FormActivate finishes
    // it.
    if (!splash.isNull()) {
        splash_ = new QSplashScreen(QPixmap::fromImage(splash), Qt::WindowStaysOnTopHint);
        splash_->show();
    }

    buildMenus();
    // The option controls come from the settings file before anything is shown.
    LoadOptions(options_, settings_);

    auto* client = new QWidget(this);
    auto* column = new QVBoxLayout(client);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    xGame_ = new PlayArea(client);
    xGame_->setObjectName("xGame");
    column->addWidget(xGame_);
    // A disabled play area (during messages, the hint bubble and a new game's
    // set-up) sees no mouse at all, so nothing is aimed meanwhile.
    connect(xGame_, &PlayArea::mouseMoved, this, [this](int x, int y) {
        if (game_.xGameEnabled) game_.xGameMouseMove(x, y);
    });
    // Clicks are passed on without the xGameEnabled test that mouse moves get.
    connect(xGame_, &PlayArea::clicked, this, [this] { game_.xGameClick(); });
    // frame_ draws the labels, strip and status line around the play area. Its status line goes
    // under the play area in the same column.
    frame_ = new WindowFrame(game_, xGame_, client, qnDir_);
    column->addWidget(frame_->statusLine());
    setCentralWidget(client);
    // The window takes exactly the size of its contents and cannot be resized.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    const char* suits[] = {"Club.bmp", "Spade.bmp", "Heart.bmp", "Diamond.bmp"};
    for (size_t i = 0; i < 4; i++)
        pictures_.suits[i] = KeyedOut(LoadPicture(qnDir_, suits[i]), qRgb(255, 255, 255));
    // Fills blocks[0] to blocks[8] from Block1.bmp to Block9.bmp.
    for (size_t i = 0; i < 9; i++)
        pictures_.blocks[i] = LoadPicture(qnDir_, QString("Block%1.bmp").arg(i + 1));

    // gTimer_ is the timer the game reaches as TimerId::Clock, through timer().
    connect(&gTimer_, &QTimer::timeout, this, [this] { game_.gTimerTimer(); });
    // The periodic events have no handler in the game yet; the timer runs
    // so that its interval is kept as the game sets it.
    connect(&bTimer_, &QTimer::timeout, this, [this] { game_.bTimerTimer(); });
    // idle_ is started and stopped only by setIdleHandler. Each firing tries one game tick.
    connect(&idle_, &QTimer::timeout, this, &TfrmMain::runIdle);
    // wake_ has no slot of its own. Its firing only gives waitForMessages an event to return on.
    wake_.setSingleShot(true);

    // An application-wide filter sees keys sent to any widget. eventFilter then keeps only those
    // whose window is this one.
    qApp->installEventFilter(this);

    // The labels and strip are drawn once before the first layout, so they have content when the
    // window first appears.
    scoreChanged();
    clockChanged();
    bonusChanged();
    statusStripChanged();
    // This size comes from whatever sizes game_ starts with. FormActivate lays the window out
    // again once the stored sizes are read.
    layoutWindow(game_.CellWH * game_.MaxX + 24, game_.CellWH * game_.MaxY + 104);
}

TfrmMain::~TfrmMain() {
    qApp->removeEventFilter(this);
    // The override cursor is application-wide, so a wait cursor still set at destruction is taken
    // back here.
    if (busy_) QApplication::restoreOverrideCursor();
    // FormActivate clears splash_ after handing it to deleteLater, so this delete acts only on a
    // splash that was never finished.
    delete splash_;
}

QAction* TfrmMain::modeAction(Mode mode) const {
    return modeActions_[ModeIndex(mode)];
}

// ---------------------------------------------------------------------------
// Building the window

void TfrmMain::buildMenus() {
    QMenuBar* bar = menuBar();

    QMenu* file = bar->addMenu("File");
    // Hidden until FormActivate finds trace.qn in the program folder.
    mTrace_ = file->addAction("Trace");
    mTrace_->setVisible(false);
    file->addSeparator();
    QAction* exit = file->addAction("E&xit");
    // Exit goes through close, and so through closeEvent and FormClose like the window's own close
    // button.
    connect(exit, &QAction::triggered, this, &QWidget::close);

    mMode_ = bar->addMenu("Mode");
    modes_ = new QActionGroup(this);
    modes_->setExclusive(true);
    const char* captions[] = {"Word Quellion", "Math Quellion", "Card Quellion", "Block Quellion",
                              "Block Release"};
    for (size_t i = 0; i < kModes.size(); i++) {
        // The separator before Block Release is hidden along with the Block Release entry at the
        // end of this loop.
        if (kModes[i] == Mode::BlockRelease) mMode_->addSeparator()->setVisible(false);
        QAction* a = mMode_->addAction(captions[i]);
        a->setCheckable(true);
        modes_->addAction(a);
        const Mode m = kModes[i];
        // Each entry captures its own mode. Triggering it selects that mode and starts a new game
        // through ModeClick.
        connect(a, &QAction::triggered, this, [this, m] { ModeClick(m); });
        modeActions_[i] = a;
    }
    modeAction(Mode::BlockRelease)->setVisible(false);
    // The group is exclusive, so checking Word here leaves the other modes unchecked until
    // selectMode changes them.
    modeAction(Mode::Word)->setChecked(true);

    QMenu* gameMenu = bar->addMenu("Game");
    Game1_ = gameMenu->addAction("&New Game");
    // F2 is handled in eventFilter as well, which takes it before this shortcut can fire.
    Game1_->setShortcut(Qt::Key_F2);
    connect(Game1_, &QAction::triggered, this, [this] { game_.New1Click(); });
    QAction* next = gameMenu->addAction("New @ Ne&xt Level");
    next->setShortcut(Qt::Key_F3);
    connect(next, &QAction::triggered, this, &TfrmMain::NextLevelClick);
    mQuit_ = gameMenu->addAction("Quit");
    mQuit_->setShortcut(Qt::Key_F12);
    // Quit, Save and Load start disabled. The game turns Quit and Save on through
    // setCommandEnabled, and FormActivate turns Load on when saved.game exists.
    mQuit_->setEnabled(false);
    connect(mQuit_, &QAction::triggered, this, [this] { game_.mQuitClick(); });
    gameMenu->addSeparator();
    mSave_ = gameMenu->addAction("Save Game");
    mSave_->setEnabled(false);
    mLoad_ = gameMenu->addAction("Load Game");
    mLoad_->setEnabled(false);

    QMenu* optionsMenu = bar->addMenu("Options");
    mSettings_ = optionsMenu->addAction("&Settings");
    mSettings_->setShortcut(Qt::Key_F7);
    QAction* background = optionsMenu->addAction("Background");
    background->setShortcut(Qt::Key_F10);
    // Background repaints both gradients with new colours and then redraws every tile over them.
    connect(background, &QAction::triggered, this, &TfrmMain::paClick);
    optionsMenu->addSeparator();
    Banner_ = optionsMenu->addAction("&Banner");
    Banner_->setCheckable(true);
    Banner_->setChecked(true);
    connect(Banner_, &QAction::triggered, this, [this] {
        game_.BannerClick();
        // After BannerClick, the check mark is set from the game's state, so the menu shows what
        // the game decided rather than Qt's own toggle.
        Banner_->setChecked(game_.banner.checked);
    });
}

void TfrmMain::LoadStyle(std::string name) {
    // An empty name falls back to Classic, so the files read are, for example,
    // Classic-tTileBG.bmp.
    if (name.empty()) name = "Classic";
    // A missing texture keeps the one the role had.
    const QString base = QString::fromStdString(name) + "-";
    for (auto [role, image] : {std::pair{"p", &pictures_.pTile}, std::pair{"t", &pictures_.tTile},
                               std::pair{"m", &pictures_.mTile}}) {
        // Builds each file name from the style, the role letter and TileBG.bmp, for example
        // Classic-pTileBG.bmp.
        QImage loaded = LoadPicture(qnDir_, base + role + "TileBG.bmp");
        if (!loaded.isNull()) *image = loaded;
    }
    // The colours follow the name even when none of the three textures loaded.
    game_.LoadStyleColours(name);
}

// ---------------------------------------------------------------------------
// Start-up and shutdown

void TfrmMain::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // showEvent runs on every show. shown_ limits the start-up work to the first one.
    if (shown_) return;
    shown_ = true;
    // Loading the lists lets messages run, so it starts once the show is over.
    QTimer::singleShot(0, this, [this] {
        FormShow();
        FormActivate();
    });
}

void TfrmMain::FormShow() {
    // FormShow runs only once: FormActivate also calls it, and the existing dictionary_ makes the
    // second call return.
    if (dictionary_) return;
    dictionary_ = std::make_unique<tDictionary>();
    // The status callback writes each loading message to the status line and lets messages run, so
    // the window repaints while the lists load.
    dictionary_->Create(
        appDir_ + "DICT/", tDictionary::kWordLists,
        [this](const std::string& status) {
            frame_->setStatusText(Latin1(status));
            processMessages();
        },
        11);
    game_.Dictionary = dictionary_.get();
    // Holds one flag per loaded word list, all false at the start.
    game_.WordListChecked.assign(static_cast<size_t>(dictionary_->Count()), false);
}

void TfrmMain::FormActivate() {
    // Everything below runs once, on the first call from the start-up single shot.
    if (firstActivationDone_) return;
    firstActivationDone_ = true;
    FormShow();

    const SettingsFile& ini = settings_;
    game_.MinAdvance = ini.ReadInteger("Options", "MinAdvance", 20);
    game_.CellWH = static_cast<uint16_t>(ini.ReadInteger("Options", "CellWH", 26));
    game_.MaxX = static_cast<uint16_t>(ClampColumns(ini.ReadInteger("Options", "MaxX", 20)));
    game_.MaxY = static_cast<uint16_t>(ClampRows(ini.ReadInteger("Options", "MaxY", 16)));
    // Tiles are square and take the cell size just read.
    game_.TileW = game_.TileH = game_.CellWH;
    // With the defaults (26-pixel cells on a 20 by 16 grid) this asks for 544 by 520, which leaves
    // a play area of 538 by 453.
    layoutWindow(game_.CellWH * game_.MaxX + 24, game_.CellWH * game_.MaxY + 104);
    processMessages();

    // The trace menu entry and the trace label both appear only when trace.qn exists in the
    // program folder.
    const bool trace = QFileInfo::exists(QString::fromStdString(appDir_) + "trace.qn");
    mTrace_->setVisible(trace);
    frame_->setTraceVisible(trace);

    // Mode 1 paints only the whole-window gradient. The field's gradient waits for a later paint.
    formPaint(1);
    processMessages();
    game_.MusikTag = 0;

    game_.banner.checked = ini.ReadBool("Options", "Banner", true);
    // The menu check is set from the game's value, so the two agree from the start.
    Banner_->setChecked(game_.banner.checked);
    game_.Level = ini.ReadInteger("Options", "Level", 1);
    painter_.setFaceName(QString::fromStdString(ini.ReadString("Options", "FontName", "Arial")));

    // The last mode whose key is set wins; with none set Word stays.
    const std::pair<const char*, Mode> modeKeys[] = {{"ModeWord", Mode::Word},
                                                     {"ModeBlock", Mode::Block},
                                                     {"ModeBlockPenetration", Mode::BlockRelease},
                                                     {"ModeMath", Mode::Math},
                                                     {"ModeCard", Mode::Card}};
    for (const auto& [key, mode] : modeKeys)
        if (ini.ReadBool("Options", key, false)) selectMode(mode);

    // Each switch is set to the opposite of its stored state and toggled
    // once, so it ends in that state with its picture drawn.
    game_.GravityTag = ini.ReadInteger("State", "Gravity", 0) == 1 ? 0 : 1;
    game_.GravityClick();
    game_.Bonus.tag = 0;
    game_.DeflectionsTag = ini.ReadInteger("State", "Deflections", 0) == 1 ? 0 : 1;
    game_.DeflectionsClick();
    game_.MagneticTag = ini.ReadInteger("State", "Magnetic", 0) == 1 ? 0 : 1;
    game_.MagneticClick();

    LoadStyle(ini.ReadString("Options", "Style", "Classic"));

    // The top edge is checked first, so a window off in both directions ends at 10, 10.
    if (y() < 0 || y() > 400) move(x(), 10);
    if (x() < 0 || x() > 600) move(10, y());

    // Load Game is offered only when a saved game file exists in the pictures folder.
    mLoad_->setEnabled(QFileInfo::exists(qnDir_ + "saved.game"));
    game_.Delay(1);
    formPaint(1);
    if (splash_) {
        // finish waits until this window is shown before closing the splash. Clearing the pointer
        // leaves nothing for the destructor to delete.
        splash_->finish(this);
        splash_->deleteLater();
        splash_ = nullptr;
    }
    game_.ShowNextBanner();

    // With no word lists loaded, Word cannot be chosen and the game switches to Math.
    const bool lists = dictionary_->Count() > 0;
    modeAction(Mode::Word)->setEnabled(lists);
    if (!lists) selectMode(Mode::Math);
}

void TfrmMain::closeEvent(QCloseEvent* event) {
    FormClose();
    // The close is always accepted, even when writing the settings failed.
    event->accept();
}

void TfrmMain::FormClose() {
    // closing_ also stops startTimer, setIdleHandler and runIdle from doing anything from here on.
    if (closing_) return;
    closing_ = true;
    hide();
    // The timers stop before anything is written. The error box below runs its own message loop,
    // and no timer or game tick may fire during it.
    bTimer_.stop();
    gTimer_.stop();
    mTimer_.stop();
    idle_.stop();
    try {
        // A SettingsWriteError thrown anywhere inside the batch is shown in a message box, and the
        // rest of the close goes ahead.
        settings_.BeginBatch();
        settings_.WriteInteger("Options", "MinAdvance", game_.MinAdvance);
        settings_.WriteInteger("Options", "Music", game_.MusikTag);
        settings_.WriteBool("Options", "Banner", game_.banner.checked);
        settings_.WriteInteger("Options", "Level", game_.Level);
        settings_.WriteInteger("State", "Gravity", game_.GravityTag);
        settings_.WriteInteger("State", "Deflections", game_.DeflectionsTag);
        settings_.WriteInteger("State", "Magnetic", game_.MagneticTag);
        // Exactly one mode key is written as true, so the next start-up selects this mode again.
        settings_.WriteBool("Options", "ModeWord", game_.mode == Mode::Word);
        settings_.WriteBool("Options", "ModeCard", game_.mode == Mode::Card);
        settings_.WriteBool("Options", "ModeMath", game_.mode == Mode::Math);
        settings_.WriteBool("Options", "ModeBlock", game_.mode == Mode::Block);
        settings_.WriteBool("Options", "ModeBlockPenetration", game_.mode == Mode::BlockRelease);
        SaveOptions(options_, settings_);
        settings_.EndBatch();
    } catch (const SettingsWriteError& e) {
        QMessageBox::critical(nullptr, "Quellion", QString::fromLocal8Bit(e.what()));
    }
    frame_->setStatusText(QString());
}

// ---------------------------------------------------------------------------
// Commands

void TfrmMain::selectMode(Mode mode) {
    // setChecked does not emit triggered, so choosing the mode this way starts no new game.
    game_.mode = mode;
    modeAction(mode)->setChecked(true);
}

void TfrmMain::ModeClick(Mode mode) {
    selectMode(mode);
    // Choosing a mode from the menu always starts a new game in it.
    game_.New1Click();
}

void TfrmMain::NextLevelClick() {
    game_.NextLevel1Click();
}

void TfrmMain::paClick() {
    // Mode 2 also paints the field rectangle, and drawField then draws every tile over the fresh
    // background.
    formPaint(2);
    drawField();
}

bool TfrmMain::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    // Only key presses and shortcut overrides are looked at. Every other event goes on unchanged.
    if (type != QEvent::KeyPress && type != QEvent::ShortcutOverride) return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget->window() != this) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    // The trace label changes on KeyPress only, so it is not set twice for a key that also arrives
    // as a ShortcutOverride.
    if (type == QEvent::KeyPress) frame_->setTrace(QString("VK%1").arg(VirtualKey(key)));
    // F2 starts a new game even while the New Game entry is disabled; the
    // game ignores it while one is being built.
    if (key->key() != Qt::Key_F2) return false;
    // Accepting the ShortcutOverride stops the F2 menu shortcut from firing. The KeyPress that
    // follows is then the only way in, and it works even while New Game is disabled.
    event->accept();
    if (type == QEvent::KeyPress) game_.New1Click();
    return true;
}

// ---------------------------------------------------------------------------
// Host: clock, message pump, timers, idle handler

uint32_t TfrmMain::tickCount() {
    // Milliseconds since the constructor started clock_. The cast keeps only the low 32 bits, so
    // the count wraps to 0 after 2^32 ms.
    return static_cast<uint32_t>(clock_.elapsed());
}

void TfrmMain::processMessages() {
    // pumpDepth_ counts nested pumps, and runIdle refuses to tick while any of them is active.
    ++pumpDepth_;
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    --pumpDepth_;
}

void TfrmMain::waitForMessages(uint32_t maxMs) {
    ++pumpDepth_;
    // The wake-up timer bounds the wait when no other message arrives.
    wake_.start(static_cast<int>(std::min<uint32_t>(maxMs, 1000)));
    // WaitForMoreEvents blocks until at least one event arrives, and wake_ makes sure one does.
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    wake_.stop();
    --pumpDepth_;
}

QTimer& TfrmMain::timer(TimerId t) {
    // Clock maps to gTimer_, Periodic to mTimer_ and Banner to bTimer_.
    switch (t) {
        case TimerId::Clock:
            return gTimer_;
        case TimerId::Periodic:
            return mTimer_;
        case TimerId::Banner:
            return bTimer_;
    }
    // Reached only for a value outside the three, which then gets bTimer_.
    return bTimer_;
}

void TfrmMain::startTimer(TimerId t, int intervalMs) {
    // Once the window is closing, no timer starts again.
    if (closing_) return;
    timer(t).start(intervalMs);
}

void TfrmMain::stopTimer(TimerId t) {
    timer(t).stop();
}

void TfrmMain::setIdleHandler(bool installed) {
    // While installed, the idle timer tries a game tick every 10 ms.
    if (installed && !closing_)
        idle_.start(10);
    else
        idle_.stop();
}

void TfrmMain::runIdle() {
    // The game tick runs from the main loop only, never inside a handler that
    // is letting messages run, and never inside itself.
    if (pumpDepth_ > 0 || inTick_ || closing_) return;
    // inTick_ stays set for the whole tick, so an idle firing during GameTick returns at the check
    // above.
    inTick_ = true;
    game_.GameTick();
    inTick_ = false;
}

bool TfrmMain::mainWindowEnabled() {
    // The window counts as enabled until the close begins.
    return !closing_;
}

// ---------------------------------------------------------------------------
// Host: drawing

void TfrmMain::drawTile(int x, int y) {
    // Draws into the play area's image and then repaints only that cell's rectangle.
    painter_.drawTile(xGame_->image(), x, y);
    xGame_->update(painter_.dirtyRect(x, y));
}

void TfrmMain::eraseCell(int x, int y) {
    // The cell is restored from the background image, which holds the same gradients without the
    // tiles.
    painter_.eraseCell(xGame_->image(), xGame_->background(), x, y);
    xGame_->update(painter_.dirtyRect(x, y));
}

void TfrmMain::drawField() {
    // The wait cursor shows for the full redraw. setBusyCursor pairs it with one restore.
    setBusyCursor(true);
    painter_.drawField(xGame_->image());
    xGame_->update();
    setBusyCursor(false);
}

void TfrmMain::drawLandingMark(int x, int y) {
    painter_.drawLandingMark(xGame_->image(), x, y);
    xGame_->update(painter_.dirtyRect(x, y));
}

void TfrmMain::formPaint(int mode) {
    QImage& image = xGame_->image();
    QImage& background = xGame_->background();
    xGame_->resizeImages(image.size());

    // Both images get the same gradient, so a cell erased from the background matches its
    // surroundings.
    const GradientPair whole = RandomGradientColors(game_.rng);
    PaintGradient(image, whole, 1, 0, 0, image.width(), image.height());
    PaintGradient(background, whole, 1, 0, 0, background.width(), background.height());
    // Any mode other than 1 also paints the field rectangle, in the direction taken from the
    // lGravity option text.
    if (mode != 1) {
        const int direction = GradientDirection(options_.text(Opt::lGravity));
        const GradientPair field = RandomGradientColors(game_.rng);
        const int r = game_.Rings();
        // The field is inset by Rings() cells on each side. With r = 2 and 26-pixel tiles on a
        // 20-column grid, left is 64 and right is 18 * 26 + 9 = 477.
        const int left = r * game_.TileW + 12, top = r * game_.TileH + 12;
        const int right = (game_.MaxX - r) * game_.TileW + 9;
        const int bottom = (game_.MaxY - r) * game_.TileH + 10;
        PaintGradient(image, field, direction, left, top, right, bottom);
        PaintGradient(background, field, direction, left, top, right, bottom);
    }
    xGame_->update();
}

// ---------------------------------------------------------------------------
// Host: labels, captions, panels

void TfrmMain::scoreChanged() {
    frame_->showScore();
}

void TfrmMain::clockChanged() {
    frame_->showClock();
}

void TfrmMain::bonusChanged() {
    frame_->showBonus();
}

void TfrmMain::bannerChanged() {
    frame_->showBanner();
    // The menu check follows the game's banner state each time the banner changes.
    Banner_->setChecked(game_.banner.checked);
}

void TfrmMain::statusStripChanged() {
    frame_->showStrip();
}

void TfrmMain::setWindowCaption(const std::string& caption) {
    // Captions are Latin-1 text on the game side and are converted here for Qt.
    setWindowTitle(Latin1(caption));
}

void TfrmMain::setTrace(const std::string& text) {
    frame_->setTrace(Latin1(text));
}

void TfrmMain::setCommandEnabled(Command c, bool on) {
    switch (c) {
        case Command::NewGame:
            Game1_->setEnabled(on);
            break;
        case Command::Settings:
            mSettings_->setEnabled(on);
            break;
        case Command::Mode:
            // Disabling Mode greys out the whole Mode menu through its menu action.
            mMode_->menuAction()->setEnabled(on);
            break;
        case Command::Quit:
            mQuit_->setEnabled(on);
            break;
        case Command::Save:
            mSave_->setEnabled(on);
            break;
    }
}

void TfrmMain::setBusyCursor(bool busy) {
    // busy_ keeps override cursors from stacking, so each set is matched by exactly one restore.
    if (busy == busy_) return;
    busy_ = busy;
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

void TfrmMain::layoutWindow(int width, int height) {
    // Example: a request of 544 by 520 leaves a play area of 538 by 453. The max with 1 keeps the
    // size positive for tiny requests.
    const QSize area(std::max(1, width - kFrameWidth), std::max(1, height - kNonPlayHeight));
    xGame_->setFixedSize(area);
    xGame_->resizeImages(area);
    // Activating both layouts makes the fixed size take effect now, so the size read below for
    // centring is already the new one.
    centralWidget()->layout()->activate();
    layout()->invalidate();
    layout()->activate();

    // Centre the outer frame in the available part of the screen.
    if (QScreen* s = screen()) {
        const QRect work = s->availableGeometry();
        // frameGeometry includes the decorations only once the window is visible. Before that, the
        // plain size is used.
        const QSize outer = isVisible() ? frameGeometry().size() : size();
        move(work.left() + (work.width() - outer.width()) / 2,
             work.top() + (work.height() - outer.height()) / 2);
    }

    // The strip is placed from the requested outer width and the play area's height.
    frame_->placeStrip(width, area.height());
}

void TfrmMain::showThinking(bool visible, int maximum) {
    frame_->showThinking(visible, maximum);
}

void TfrmMain::advanceThinking(int position) {
    frame_->advanceThinking(position);
}

void TfrmMain::showFlash(const std::string& text, bool bold, uint32_t colour) {
    // The colour arrives as a plain uint32_t and is cast to Colour before conversion.
    frame_->showFlash(Latin1(text), bold, ToQColor(static_cast<Colour>(colour)));
}

void TfrmMain::hideFlash() {
    frame_->hideFlash();
}

void TfrmMain::showHintBubble(int left, int top, const std::string& l1, const std::string& l2,
                              const std::string& l3) {
    // All three lines are converted from Latin-1 before the frame shows them.
    frame_->showHintBubble(left, top, Latin1(l1), Latin1(l2), Latin1(l3));
}

void TfrmMain::hideHintBubble() {
    frame_->hideHintBubble();
}
