// The main game window: layout, menus from the command table, key preview,
// and the start-up and shutdown steps that need the window.
#include "ui/MainWindow.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QDate>
#include <QEventLoop>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QSplashScreen>
#include <QTabWidget>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>
#include <chrono>
#include <filesystem>

#include "options/OptionsFile.h"
#include "records/Statistics.h"
#include "records/TextFile.h"
#include "shell/Addresses.h"
#include "shell/GameScore.h"
#include "shell/SavedState.h"
#include "ui/AboutBox.h"
#include "ui/AimSpeech.h"
#include "ui/BoardCanvas.h"
#include "ui/Canvas.h"
#include "ui/ColoursDialog.h"
#include "ui/GameEndNote.h"
#include "ui/GameKeeper.h"
#include "ui/HelpPages.h"
#include "ui/HelpWindow.h"
#include "ui/KeyboardAim.h"
#include "ui/Language.h"
#include "ui/NewsWindow.h"
#include "ui/OptionsDialog.h"
#include "ui/PlayArea.h"
#include "ui/PlayOptionsPage.h"
#include "ui/QtPlatform.h"
#include "ui/SdlAudio.h"
#include "ui/StatisticsDialog.h"
#include "ui/TileManager.h"
#include "ui/TipsDialog.h"
#include "ui/WindowFrame.h"

namespace quellion::ui {

namespace {

// The window sizes the game asks for are outer sizes of a frame with 3-pixel
// borders, a caption and a menu bar; under the grid they leave room for the
// control strip and a status line. The client area is sized from them.
constexpr int kFrameWidth = 6;
constexpr int kNonPlayHeight = 67;  // borders 6, caption 22, menu 20, status line 19

// The virtual-key code the trace label shows for a key.
int VirtualKey(const QKeyEvent* k) {
    const int key = k->key();
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return 112 + (key - Qt::Key_F1);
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
            return static_cast<int>(k->nativeVirtualKey());
    }
}

}  // namespace

MainWindow::MainWindow(std::string appDir, SettingsFile& settings, Options& options, Random& rng,
                       QWidget* parent)
    : QMainWindow(parent),
      appDir_(std::move(appDir)),
      qnDir_(QString::fromStdString(appDir_) + "qn/"),
      settings_(settings),
      options_(options),
      rng_(rng) {
    setWindowTitle("Quellion");
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                   Qt::WindowCloseButtonHint);
    setFont(ScreenFont("Tahoma", 8));

    // Read straight into a pixmap: the splash is drawn once, as it is.
    const QPixmap splash(FindNoCase(qnDir_, "Splash.bmp"));
    if (!splash.isNull()) {
        splash_ = new QSplashScreen(splash, Qt::WindowStaysOnTopHint);
        splash_->show();
    }

    // The option controls come from the settings file before anything is shown.
    LoadOptions(options_, settings_);

    auto* client = new QWidget(this);
    auto* column = new QVBoxLayout(client);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    playArea_ = new PlayArea(client);
    helpPages_ = new HelpPages(this, qnDir_, openAddressHook);
    playArea_->setObjectName("xGame");
    column->addWidget(playArea_);
    frame_ = new WindowFrame(options_, playArea_, client, qnDir_);
    column->addWidget(frame_->statusLine());
    setCentralWidget(client);

    platform_ = std::make_unique<QtPlatform>();
    canvas_ = std::make_unique<BoardCanvas>(playArea_, rng_, options_, qnDir_);
    game_ = std::make_unique<Game>(*platform_, *canvas_, *frame_, rng_, options_);
    game_->setAppDir(appDir_);
    game_->setSettings(&settings_);
    canvas_->attach(*game_);
    platform_->attach(*game_);
    // The system's millisecond tick, as a record keeps it: the same for
    // every game of one run of the program.
    startTick_ = static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                           std::chrono::steady_clock::now().time_since_epoch())
                                           .count());
    game_->onGameEnded([this](const std::string& outcome) { recordGame(outcome); });
    audio_ = std::make_unique<SdlAudio>();
    music_ = std::make_unique<MusicPlayer>(*audio_);
    sounds_ = std::make_unique<SoundEffects>(*audio_, options_);
    sounds_->load(FindFileIgnoringCase(appDir_, "SOUNDS") + "/");
    game_->setSoundEffects(sounds_.get());
    endNote_ = new GameEndNote(playArea_, bestScoresPath());
    costMark_ = new CostMark(playArea_);

    new KeyboardAim(*game_, playArea_);
    new AimSpeech(*game_, playArea_);
    keeper_ = new GameKeeper(*game_, settings_, this, playArea_);
    keeper_->report = [this](const QString& text) { frame_->setStatusText(text); };
    connect(keeper_, &GameKeeper::savedGameChanged, this, &MainWindow::showPhase);

    connect(playArea_, &PlayArea::mouseMoved, this,
            [this](int x, int y) { game_->pointerMoved(x, y); });
    connect(playArea_, &PlayArea::clicked, this, [this] {
        if (game_->click() == ClickOutcome::Nothing)
            costMark_->showAt(playArea_->mapFromGlobal(QCursor::pos()));
    });
    connect(playArea_, &PlayArea::mouseLeft, this, [this] { game_->pointerLeft(); });
    connect(playArea_, &PlayArea::resized, this,
            [this] { frame_->placeStrip(playArea_->width() + kFrameWidth, playArea_->height()); });
    connect(frame_, &WindowFrame::captionChanged, this, &MainWindow::showCaption);
    connect(frame_, &WindowFrame::commandsChanged, this, &MainWindow::showPhase);
    connect(frame_, &WindowFrame::layoutRequested, this, &MainWindow::layOut);
    connect(frame_, &WindowFrame::stylesClicked, this, &MainWindow::nextStyle);
    connect(frame_, &WindowFrame::counterClicked, this, &MainWindow::chooseBackgroundColours);
    connect(frame_, &WindowFrame::musicClicked, this, &MainWindow::nextMusicTrack);
    connect(frame_, &WindowFrame::bannerChanged, this,
            [this] { action(CommandId::Banner)->setChecked(game_->frame().banner.checked); });

    // The dialogs are made at their first use (see the accessors below): the
    // first screen needs none of them.

    buildMenus();
    frame_->attach(*game_);
    qApp->installEventFilter(this);

    const Board& b = game_->board();
    layOut(b.CellWH * b.MaxX + 24, b.CellWH * b.MaxY + 104);
}

MainWindow::~MainWindow() {
    qApp->removeEventFilter(this);
    music_->shutDown();
    delete splash_;
}

// ---------------------------------------------------------------------------
// The dialogs, made at first use and kept as long as the window

OptionsDialog* MainWindow::optionsDialog() {
    if (!optionsDialog_) {
        optionsDialog_ = new OptionsDialog(options_, settings_, *game_, this);
        optionsDialog_->volumeChanged = [this](int position) { setMusicVolume(position); };
        optionsDialog_->setPictureFolder(qnDir_);
        optionsDialog_->setDictionary(dictionary_.get());
        optionsDialog_->tabs()->addTab(new PlayOptionsPage(*keeper_), tr("Play"));
    }
    return optionsDialog_;
}

AboutBox* MainWindow::aboutBox() {
    if (!about_) about_ = new AboutBox(qnDir_, this);
    return about_;
}

HelpWindow* MainWindow::helpWindow() {
    return helpPages_->helpWindow();
}

NewsWindow* MainWindow::newsWindow() {
    return helpPages_->newsWindow();
}

TipsDialog& MainWindow::tips() {
    if (!tips_) {
        tips_ = new TipsDialog(appDir_ + "qn/", this);
        tips_->setShowAtStartup(tipsAtStartup_);
        tips_->setTipNumber(lastTip_);
    }
    return *tips_;
}

bool MainWindow::showTipsAtStartup() const {
    return tips_ ? tips_->showAtStartup() : tipsAtStartup_;
}

int16_t MainWindow::lastTip() const {
    return tips_ ? tips_->tipNumber() : lastTip_;
}

StatisticsDialog& MainWindow::statistics() {
    if (!stats_) stats_ = new StatisticsDialog(statisticsPath(), this);
    return *stats_;
}

TileManager& MainWindow::tileManager() {
    if (!tileManager_) {
        tileManager_ = new TileManager(settings_, appDir_, this);
        tileManager_->loadStyle = [this](const std::string& name) { loadStyle(name); };
        tileManager_->setFaceName = [this](const QString& f) { canvas_->painter().setFaceName(f); };
        tileManager_->setStyleName(styleName_);
    }
    return *tileManager_;
}

ColoursDialog& MainWindow::colours() {
    if (!colours_) colours_ = new ColoursDialog([this] { renewBackground(); }, this);
    return *colours_;
}

// ---------------------------------------------------------------------------
// Menus and commands

void MainWindow::buildMenus() {
    QMenuBar* bar = menuBar();
    for (const MenuSpec& m : Menus()) {
        QMenu* menu = bar->addMenu(TrCore(m.caption));
        menu->setObjectName(m.name);
        menus_[m.name] = menu;
    }
    auto* modes = new QActionGroup(this);
    modes->setExclusive(true);
    for (const CommandSpec& c : CommandTable()) {
        QMenu* menu = menus_.at(c.menu);
        if (c.separatorBefore) menu->addSeparator()->setVisible(!c.separatorHidden);
        QAction* a = menu->addAction(TrCore(c.caption));
        a->setObjectName(c.name);
        a->setVisible(c.visible);
        // An address the build does not name has no entry.
        if ((c.id == CommandId::VisitWebSite && !HasAddress(kWebSite)) ||
            (c.id == CommandId::EmailSupport && !HasAddress(kSupportEmail)))
            a->setVisible(false);
        a->setCheckable(c.checkable);
        if (c.functionKey > 0) a->setShortcut(QKeySequence(Qt::Key_F1 + (c.functionKey - 1)));
        if (*c.keys) a->setShortcuts(QKeySequence::listFromString(c.keys));
        Mode mode;
        if (ModeOfCommand(c.id, mode)) modes->addAction(a);
        const CommandId id = c.id;
        connect(a, &QAction::triggered, this, [this, id] { runCommand(id); });
        actions_[c.id] = a;
    }
    action(CommandId::ModeWord)->setChecked(true);
    action(CommandId::Banner)->setChecked(true);
    action(CommandId::LoadGame)->setEnabled(false);
    showPhase();
}

void MainWindow::runCommand(CommandId id) {
    Mode mode;
    if (ModeOfCommand(id, mode)) {
        if (keeper_->mayEndGame()) game_->changeMode(mode);
        return;
    }
    switch (id) {
        case CommandId::Exit:
            close();
            break;
        case CommandId::NewGame:
            if (keeper_->mayEndGame()) game_->newGame();
            break;
        case CommandId::NextLevel:
            if (keeper_->mayEndGame()) game_->nextLevel();
            break;
        case CommandId::Quit:
            if (keeper_->mayEndGame()) game_->quit();
            break;
        case CommandId::Pause:
            keeper_->togglePause();
            break;
        case CommandId::Undo:
            keeper_->undo();
            break;
        case CommandId::SaveGame:
            keeper_->saveGame();
            break;
        case CommandId::LoadGame:
            keeper_->loadGame();
            break;
        case CommandId::Hint:
            game_->hint();
            break;
        case CommandId::Background:
            renewBackground();
            break;
        case CommandId::Banner:
            game_->toggleBanner();
            action(CommandId::Banner)->setChecked(game_->frame().banner.checked);
            break;
        case CommandId::Settings:
            showSettings();
            break;
        case CommandId::HowToPlay:
            helpPages_->showHelp();
            break;
        case CommandId::DictionaryLookup:
            platform_->processMessages();
            helpPages_->lookUpWord();
            break;
        case CommandId::EmailSupport:
            helpPages_->openAddress(SupportMailLink(windowTitle()));
            break;
        case CommandId::VisitWebSite:
            helpPages_->openAddress(kWebSite);
            break;
        case CommandId::NewsAndNewGames:
            askForNews();
            break;
        case CommandId::DownloadExtras:
            downloadExtras();
            break;
        case CommandId::About:
            runModal(*aboutBox());
            break;
        case CommandId::Statistics:
            showStatistics();
            break;
        case CommandId::BestScores:
            endNote_->showScores(ScoreModeName(game_->mode()));
            break;
        case CommandId::ChangeTiles:
            editTileStyles();
            break;
        case CommandId::TipOfTheDay:
            showTipOfTheDay();
            break;
        case CommandId::FullScreen:
            setWindowState(windowState() ^ Qt::WindowFullScreen);
            action(id)->setChecked(windowState() & Qt::WindowFullScreen);
            break;
        case CommandId::ShapesOnBlocks:
            showShapes(action(id)->isChecked());
            break;
        case CommandId::Debug:
        case CommandId::Trace:
        case CommandId::ShowWords:
            break;
        case CommandId::ModeWord:
        case CommandId::ModeMath:
        case CommandId::ModeCard:
        case CommandId::ModeBlock:
        case CommandId::ModeBlockRelease:
            break;
    }
}

void MainWindow::showSettings() {
    OptionsDialog& dialog = *optionsDialog();
    dialog.setQuitNotice(action(CommandId::Quit)->isEnabled());
    if (runModal(dialog) == OptionsDialog::kNewGame) game_->newGame();
}

// The keys belong to the game window again once a dialog is gone, also on a
// desktop that does not hand the focus back by itself.
int MainWindow::runModal(QDialog& dialog) {
    keeper_->playerAway();
    const int result = dialog.exec();
    if (closing_) return QDialog::Rejected;
    activateWindow();
    return result;
}

void MainWindow::askForNews() {
    // A news address of the build is opened on the web once the player
    // agrees; without one the news page shipped with the game is shown.
    if (HasAddress(kNewsAddress)) {
        const auto answer = QMessageBox::warning(
            this, "Quellion", tr("Check our website via the internet for new announcements?"),
            QMessageBox::Yes | QMessageBox::No);
        if (answer == QMessageBox::No) return;
        helpPages_->openAddress(kNewsAddress);
        return;
    }
    NewsWindow& news = *newsWindow();
    news.showPage(helpPages_->page(kNewsPage));
    platform_->processMessages();
    runModal(news);
}

void MainWindow::downloadExtras() {
    NewsWindow& news = *newsWindow();
    news.showPage(helpPages_->page(kWordListStatusPage));
    runModal(news);
    // The companion program fetches the lists; the game waits for it while
    // still painting and answering, then reads the word-list folder again.
    const QString program = QString::fromStdString(appDir_) + kDownloadProgram;
    if (QFileInfo(program).isExecutable()) {
        QProcess fetch;
        QEventLoop wait;
        connect(&fetch, &QProcess::finished, &wait, &QEventLoop::quit);
        connect(&fetch, &QProcess::errorOccurred, &wait, &QEventLoop::quit);
        fetch.start(program, {kDownloadArgument});
        if (fetch.waitForStarted(5000)) wait.exec();
    }
    reloadWordLists();
}

// The enabling of every entry and menu follows the game's phase.
void MainWindow::showPhase() {
    const Phase phase = game_ ? game_->phase() : Phase::Idle;
    const bool everPlayed = game_ && game_->state().everPlayed;
    for (const CommandSpec& c : CommandTable()) {
        if (c.enabling == Enabling::AtStartup) continue;
        actions_.at(c.id)->setEnabled(
            CommandEnabled(c, phase, everPlayed, game_ && game_->canUndo()));
    }
    if (keeper_) keeper_->showState(action(CommandId::Pause), action(CommandId::LoadGame));
    for (const MenuSpec& m : Menus())
        menus_.at(m.name)->menuAction()->setEnabled(MenuEnabled(m, phase));
    if (game_) action(CommandOfMode(game_->mode()))->setChecked(true);
}

void MainWindow::showCaption() {
    setWindowTitle(TrCore(game_->frame().caption));
}

// Shapes on blocks is kept in a section of its own, written when it changes.
void MainWindow::showShapes(bool on) {
    canvas_->showShapes(on);
    action(CommandId::ShapesOnBlocks)->setChecked(on);
    if (!firstActivationDone_ || settings_.ReadBool("Display", "ShapesOnBlocks", false) == on)
        return;
    try {
        settings_.WriteBool("Display", "ShapesOnBlocks", on);
    } catch (const SettingsWriteError& e) {
        frame_->setStatusText(TrCoreMessage(e.what()));
    }
}

void MainWindow::loadStyle(const std::string& name) {
    canvas_->loadStyleTextures(name);
    game_->loadStyle(name);
}

// ---------------------------------------------------------------------------
// Start-up and shutdown

void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (shown_) return;
    shown_ = true;
    music_->applyStartVolume();
    // Loading the lists lets messages run, so it starts once the show is over.
    QTimer::singleShot(0, this, [this] {
        if (closing_) return;
        // The icon goes to the window manager once the window is up: the
        // first screen has no use for it.
        const QImage icon = LoadPicture(qnDir_, "quellion.png");
        if (!icon.isNull()) setWindowIcon(QPixmap::fromImage(icon));
        loadWordLists();
        applyStartupSettings();
    });
}

void MainWindow::loadWordLists() {
    if (dictionary_) return;
    dictionary_ = std::make_unique<Dictionary>();
    dictionary_->Create(
        appDir_ + "DICT/", Dictionary::kWordLists,
        [this](const std::string& status) {
            frame_->setStatusText(TrCore(status));
            platform_->processMessages();
        },
        11);
    // The count-down ends with the lists: no wait text stays behind.
    frame_->setStatusText(QString());
    game_->setDictionary(dictionary_.get());
    game_->setWordListChecks(std::vector<bool>(static_cast<size_t>(dictionary_->Count()), false));
    if (optionsDialog_) optionsDialog_->setDictionary(dictionary_.get());
}

void MainWindow::reloadWordLists() {
    // The game and the dialog let go of the old lists before they go.
    game_->setDictionary(nullptr);
    if (optionsDialog_) optionsDialog_->setDictionary(nullptr);
    dictionary_.reset();
    loadWordLists();
    enableWordMode();
}

// A word game needs word lists: with none found Word is disabled and Math
// is chosen. A game already running keeps its rules until it ends.
void MainWindow::enableWordMode() {
    const bool lists = dictionary_ && dictionary_->Count() > 0;
    action(CommandId::ModeWord)->setEnabled(lists);
    if (!lists && game_->phase() == Phase::Idle) game_->selectMode(Mode::Math);
    showPhase();
}

void MainWindow::applyStartupSettings() {
    // A window closed while the word lists loaded starts nothing more.
    if (firstActivationDone_ || closing_) return;
    firstActivationDone_ = true;
    loadWordLists();
    // Each step below that lets messages run may have let a close through:
    // the start-up then stops there and opens nothing more.
    if (closing_) return;

    const SavedState saved = ReadSavedState(settings_);
    const bool trace = QFileInfo::exists(QString::fromStdString(appDir_) + "trace.qn");
    action(CommandId::Trace)->setVisible(trace);
    frame_->setTraceVisible(trace);
    canvas_->painter().setFaceName(QString::fromStdString(saved.fontName));
    showShapes(settings_.ReadBool("Display", "ShapesOnBlocks", false));
    game_->restore(saved);
    tipsAtStartup_ = saved.totd;
    lastTip_ = static_cast<int16_t>(saved.lastTip);
    styleName_ = QString::fromStdString(saved.style);
    if (tips_) {
        tips_->setShowAtStartup(tipsAtStartup_);
        tips_->setTipNumber(lastTip_);
    }
    if (tileManager_) tileManager_->setStyleName(styleName_);
    canvas_->paintBackground(1);
    platform_->processMessages();
    if (closing_) return;
    canvas_->loadStyleTextures(saved.style);
    showPhase();

    if (y() < 0 || y() > 400) move(x(), 10);
    if (x() < 0 || x() > 600) move(10, y());

    // The music folder is listed once; a track is read only when played. A
    // file that can never play (too large, no regular file) is reported and
    // left out.
    const MusicScan scan = ScanMusic(FindFileIgnoringCase(appDir_, "MUSIC") + "/");
    for (const std::string& error : scan.errors) {
        if (closing_) return;
        QMessageBox::critical(this, "Quellion", TrCoreMessage(error));
    }
    if (closing_) return;
    music_->setTracks(scan);
    frame_->setMusicNames(scan.names);

    if (showTipsAtStartup()) tips().showTips();
    if (closing_) return;
    game_->delay(1);
    if (closing_) return;
    canvas_->paintBackground(1);
    if (splash_) {
        splash_->finish(this);
        splash_->deleteLater();
        splash_ = nullptr;
    }
    game_->showNextBanner();

    enableWordMode();
    keeper_->offerToContinue();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (!closing_ && !keeper_->mayClose()) {
        event->ignore();
        return;
    }
    saveAndClose();
    event->accept();
}

void MainWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if ((event->type() == QEvent::ActivationChange && !isActiveWindow()) ||
        (event->type() == QEvent::WindowStateChange && isMinimized()))
        keeper_->playerAway();
}

void MainWindow::saveAndClose() {
    if (closing_) return;
    closing_ = true;
    // Saved while its timers still run, so their schedule goes with it.
    if (firstActivationDone_) keeper_->saveForNextStart();
    hide();
    platform_->shutDown();
    game_->close();
    // A refused write is reported and the close goes on: the old file stays
    // as it was, and the game still stops and lets go of everything. Closed
    // before the stored state was read (while the word lists loaded), the
    // game holds only defaults: writing them would wipe the player's state,
    // so the file is left as it is.
    if (firstActivationDone_) {
        try {
            game_->setTips(showTipsAtStartup(), lastTip());
            WriteSavedState(game_->saved(), options_, settings_);
        } catch (const SettingsWriteError& e) {
            QMessageBox::critical(nullptr, "Quellion", TrCoreMessage(e.what()));
        }
    }
    frame_->setStatusText(QString());
    music_->shutDown();
    // A dialog open at the close (the tip of the day at start-up, a message,
    // the options) goes too, and the program ends once the handlers that
    // let this close through have returned, whatever they were doing.
    while (QWidget* modal = QApplication::activeModalWidget()) {
        modal->close();
        if (modal == QApplication::activeModalWidget()) modal->hide();
    }
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != this && w->isVisible()) w->hide();
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    platform_->processMessages();
}

// ---------------------------------------------------------------------------
// Statistics, styles, colours, tips and music

void MainWindow::recordGame(const std::string& outcome) {
    StatsRecord r;
    r.date = QDate::currentDate().toString("yyyy-MM-dd").toStdString();
    r.mode = ModeLetter(game_->mode());
    r.outcome = outcome.empty() ? '?' : outcome.front();
    r.cells = game_->state().CellCount;
    r.tick = static_cast<int32_t>(startTick_);
    r.helped = game_->state().Helped;
    // Written into the folder the settings file's folder was when opened.
    const std::shared_ptr<Folder>& folder = settings_.folder();
    if (!folder || !AppendStatsRecord(*folder, "qn/stats.qn", r))
        frame_->setStatusText(
            tr("Unable to write to %1").arg(QString::fromLocal8Bit(statisticsPath())));
    endNote_->gameEnded(GameScore(game_->state(), platform_->tickCount(), r.date,
                                  LoginName().toLatin1().toStdString()),
                        outcome);
}

std::string MainWindow::bestScoresPath() const {
    return std::filesystem::path(settings_.path()).parent_path().string() + "/" + kBestScoresFile;
}

// Statistics live beside the settings file: in the per-user folder when the
// program's own folder is read-only.
std::string MainWindow::statisticsPath() const {
    return std::filesystem::path(settings_.path()).parent_path().string() + "/qn/stats.qn";
}

void MainWindow::showStatistics() {
    statistics().showStatistics();
}

void MainWindow::editTileStyles() {
    TileManager& editor = tileManager();
    editor.editStyles();
    // Left on "Create New Style" without saving, the editor names no style:
    // the one in play stays.
    std::string name = editor.styleName().toStdString();
    if (name.empty() || editor.newStyleChosen()) name = game_->styleSection().substr(6);
    loadStyle(name);
    canvas_->drawField();
}

void MainWindow::renewBackground() {
    canvas_->paintBackground(2);
    canvas_->drawField();
}

void MainWindow::chooseBackgroundColours() {
    colours().showColours();
}

void MainWindow::showTipOfTheDay() {
    tips().showTips();
}

void MainWindow::nextStyle() {
    loadStyle(tileManager().selectNextStyle());
    canvas_->drawField();
}

void MainWindow::nextMusicTrack() {
    const int choice = NextMusicChoice(game_->state().toggles.MusikTag, music_->trackCount());
    game_->setMusicChoice(choice);
    const std::string problem = music_->play(choice);
    if (!problem.empty()) frame_->setStatusText(TrCoreMessage(problem));
}

void MainWindow::setMusicVolume(int sliderPosition) {
    music_->setSliderPosition(sliderPosition);
}

// ---------------------------------------------------------------------------
// Keys and layout

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::ShortcutOverride) return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget->window() != this) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (type == QEvent::KeyPress) frame_->setTraceText(QString("VK%1").arg(VirtualKey(key)));
    // F2 starts a new game even while the New Game entry is disabled; the
    // game ignores it while one is being built.
    if (key->key() == Qt::Key_F2) {
        event->accept();
        if (type == QEvent::KeyPress) runCommand(CommandId::NewGame);
        return true;
    }
    // The other function keys of the command table run their entry when it
    // is shown and enabled, whichever widget of the window has the focus.
    if (key->key() < Qt::Key_F1 || key->key() > Qt::Key_F12) return false;
    const int number = key->key() - Qt::Key_F1 + 1;
    for (const CommandSpec& c : CommandTable()) {
        if (c.functionKey != number) continue;
        QAction* a = action(c.id);
        if (!a->isEnabled() || !a->isVisible()) return false;
        event->accept();
        if (type == QEvent::KeyPress) runCommand(c.id);
        return true;
    }
    return false;
}

// The board's own size is the size the window opens at; from there it may
// be resized, maximised or fill the screen, and the play area scales.
void MainWindow::layOut(int width, int height) {
    const QSize area(std::max(1, width - kFrameWidth), std::max(1, height - kNonPlayHeight));
    const bool sized = windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen);
    playArea_->setFixedSize(area);
    centralWidget()->layout()->activate();
    layout()->invalidate();
    layout()->activate();
    const QSize natural = minimumSize();
    // Below a third of its own size a board could no longer be read.
    playArea_->setMinimumSize(area / 3);
    playArea_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    layout()->activate();
    // A window the player sized keeps its size while the board's own size
    // stays the same (a new game, the next level).
    if (sized || (area == designArea_ && isVisible())) return;
    designArea_ = area;
    resize(natural);

    // Centre the outer frame in the available part of the screen.
    if (QScreen* s = screen()) {
        const QRect work = s->availableGeometry();
        const QSize outer = isVisible() ? frameGeometry().size() : size();
        move(work.left() + (work.width() - outer.width()) / 2,
             work.top() + (work.height() - outer.height()) / 2);
    }
}

}  // namespace quellion::ui
