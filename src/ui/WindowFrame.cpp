// The control strip, status line and message panels of the main window.
#include "ui/WindowFrame.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>

#include "presentation/Music.h"
#include "ui/Canvas.h"
#include "ui/Language.h"
#include "ui/PlayArea.h"
#include "ui/StripWidgets.h"
#include "ui/SummaryPanel.h"
#include "ui/TogglePicture.h"

namespace quellion::ui {

namespace {

// Sets the text colour and, when a background is given, fills the widget with it, since a label
// draws no background of its own otherwise. A later call without a background leaves filling on,
// with the old background colour.
void SetColours(QWidget* w, const QColor& text, const QColor* background = nullptr) {
    QPalette pal = w->palette();
    pal.setColor(QPalette::WindowText, text);
    if (background) {
        pal.setColor(QPalette::Window, *background);
        w->setAutoFillBackground(true);
    }
    w->setPalette(pal);
}

// Every strip and status label is a named ClickLabel whose tooltip stays up for 7000 ms.
ClickLabel* MakeLabel(QWidget* parent, const char* name) {
    auto* l = new ClickLabel(parent);
    l->setObjectName(name);
    l->setToolTipDuration(7000);
    return l;
}

// Fixed to the toggle picture size (43 by 15), so the pixmap TogglePicture draws fills the label
// exactly from its top left corner.
ClickLabel* MakeToggle(QWidget* parent, const char* name) {
    ClickLabel* t = MakeLabel(parent, name);
    t->setFixedSize(kToggleWidth, kToggleHeight);
    t->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return t;
}

}  // namespace

// The toggles and strip labels are children of the play area and are placed by placeStrip.
// Counter, Timer, the gauge, banner, level and tracer sit in one row of the status widget. Nothing
// reaches the game until attach; before that, frameChanged returns at once.
WindowFrame::WindowFrame(const Options& options, PlayArea* playArea, QWidget* client,
                         const QString& qnFolder)
    : QObject(client),
      options_(options),
      qnFolder_(qnFolder),
      status_(new QWidget(client)),
      Gravity_(MakeToggle(playArea, "Gravity")),
      Magnetic_(MakeToggle(playArea, "Magnetic")),
      Deflections_(MakeToggle(playArea, "Deflections")),
      Musik_(MakeToggle(playArea, "Musik")),
      Styles_(MakeLabel(playArea, "Styles")),
      Auto_(MakeLabel(playArea, "Auto")),
      Shot_(MakeLabel(playArea, "Shot")),
      Bonus_(MakeLabel(playArea, "Bonus")),
      iHint_(new HintBubble(playArea)),
      summary_(new SummaryPanel(playArea)),
      pWrong_(new FlashPanel(client)),
      Counter_(MakeLabel(status_, "Counter")),
      Timer_(MakeLabel(status_, "Timer")),
      lThinking_(new QLabel(tr("Thinking"), status_)),
      gThinking_(new Gauge(status_)),
      lb_(new QLabel(status_)),
      tracer_(new QLabel(status_)),
      levelLabel_(new QLabel(status_)) {
    Styles_->setText(tr("Style"));
    Styles_->setToolTip(tr("Change block texture colors and style"));
    Styles_->adjustSize();
    Auto_->setText(tr("Auto"));
    Auto_->adjustSize();
    // Auto takes the colour of a default FrameModel, so it has one before any game is attached.
    SetColours(Auto_, ToQColor(FrameModel{}.strip.autoColour));
    Shot_->setText(tr("Shot"));
    Shot_->setToolTip(tr("Show the shot: where the aimed tile comes to rest and what it matches"));
    Shot_->adjustSize();

    iHint_->setObjectName("iHint");
    pWrong_->setObjectName("pWrong");

    status_->setFixedHeight(kStatusHeight);
    auto* row = new QHBoxLayout(status_);
    row->setContentsMargins(1, 1, 1, 1);
    row->setSpacing(4);
    const QColor yellow(255, 255, 0), navy(0, 0, 128);
    // Counter and Timer share one slot's look (yellow on navy, 64 wide). showStrip shows just one
    // of them, and Timer starts hidden.
    for (ClickLabel* l : {Counter_, Timer_}) {
        l->setFont(ScreenFont("Courier New", 10, true));
        l->setAlignment(Qt::AlignCenter);
        l->setFixedWidth(64);
        SetColours(l, yellow, &navy);
        row->addWidget(l);
    }
    Timer_->hide();
    lThinking_->setObjectName("lThinking");
    gThinking_->setObjectName("gThinking");
    gThinking_->setFixedSize(80, 11);
    lThinking_->hide();
    gThinking_->hide();
    row->addWidget(lThinking_);
    row->addWidget(gThinking_);
    lb_->setObjectName("lb");
    // The banner scrolls long texts; it never widens the window.
    lb_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    lb_->setTextFormat(Qt::PlainText);
    row->addWidget(lb_, 1);
    levelLabel_->setObjectName("Level");
    levelLabel_->setTextFormat(Qt::PlainText);
    row->addWidget(levelLabel_);
    tracer_->setObjectName("tracer");
    tracer_->hide();
    row->addWidget(tracer_);
}

// The game must outlive this frame, because every click lambda dereferences game_. A second attach
// would connect each click again. Score, Clock, Bonus and Strip are refreshed at once so the frame
// matches the game; Banner, Caption and Commands wait for their own change notices.
void WindowFrame::attach(Game& game) {
    game_ = &game;
    connect(Gravity_, &ClickLabel::clicked, this, [this] { game_->toggleGravity(); });
    connect(Magnetic_, &ClickLabel::clicked, this, [this] { game_->toggleMagnetism(); });
    connect(Deflections_, &ClickLabel::clicked, this, [this] { game_->toggleDeflections(); });
    connect(Bonus_, &ClickLabel::clicked, this, [this] { game_->askBonusWord(); });
    connect(summary_, &SummaryPanel::clicked, this, [this] { game_->dismissSummary(); });
    connect(Auto_, &ClickLabel::clicked, this, [this] { game_->toggleAutoMatch(); });
    connect(Shot_, &ClickLabel::clicked, this, [this] { game_->toggleShowShot(); });
    connect(Styles_, &ClickLabel::clicked, this, &WindowFrame::stylesClicked);
    connect(Counter_, &ClickLabel::clicked, this, &WindowFrame::counterClicked);
    connect(Timer_, &ClickLabel::clicked, this, &WindowFrame::counterClicked);
    connect(Musik_, &ClickLabel::clicked, this, &WindowFrame::musicClicked);
    for (FramePart part : {FramePart::Score, FramePart::Clock, FramePart::Bonus, FramePart::Strip})
        frameChanged(part);
}

// Banner, Caption and Commands also emit signals, so the window can follow their changes.
void WindowFrame::frameChanged(FramePart part) {
    if (!game_) return;
    switch (part) {
        case FramePart::Score:
            showScore();
            break;
        case FramePart::Clock:
            showClock();
            break;
        case FramePart::Bonus:
            showBonus();
            break;
        case FramePart::Banner:
            showBanner();
            emit bannerChanged();
            break;
        case FramePart::Strip:
            showStrip();
            break;
        case FramePart::Caption:
            emit captionChanged();
            break;
        case FramePart::Commands:
            emit commandsChanged();
            break;
    }
}

void WindowFrame::layoutWindow(int width, int height) {
    emit layoutRequested(width, height);
}

// The window is split into sevenths, and the toggles take columns 2 to 6. With a width of 700, w
// is 100: Gravity is at x 200, Deflections 300, Magnetic 400, Bonus 500 and Musik 600. Everything
// sits 18 pixels above the play area's bottom. Shot is placed 8 pixels past Auto's current width,
// so Auto must already be sized.
void WindowFrame::placeStrip(int windowWidth, int playAreaHeight) {
    const int w = windowWidth / 7;
    const int top = playAreaHeight - 18;
    Gravity_->move(2 * w, top);
    Styles_->move(10, top);
    Auto_->move(50, top);
    Shot_->move(Auto_->x() + Auto_->width() + 8, top);
    Deflections_->move(3 * w, top);
    Magnetic_->move(4 * w, top);
    Bonus_->move(5 * w, top);
    Musik_->move(6 * w, top);
}

// The counter's background comes from the model each time; its text stays yellow.
void WindowFrame::showScore() {
    const FrameModel& f = game_->frame();
    Counter_->setText(QString::number(f.counter));
    const QColor background = ToQColor(f.strip.counterColour);
    SetColours(Counter_, QColor(255, 255, 0), &background);
    Counter_->setToolTip(TrCore(f.strip.counterHint));
}

void WindowFrame::showClock() {
    Timer_->setText(Latin1(game_->frame().clockText));
}

// Bonus shows only while both its own flag and the strip's toggles are visible. fitBonus runs
// after the font and text are set, so the size follows them.
void WindowFrame::showBonus() {
    const LabelState& b = game_->frame().bonus;
    Bonus_->setFont(ScreenFont("Tahoma", 8, b.bold));
    const QColor background = ToQColor(b.background);
    SetColours(Bonus_, ToQColor(b.fontColour), &background);
    Bonus_->setText(Latin1(b.caption));
    Bonus_->setToolTip(TrCore(b.hint));
    Bonus_->setEnabled(b.enabled);
    Bonus_->setVisible(b.visible && game_->frame().strip.togglesVisible);
    fitBonus();
}

// The label takes the size of its text; while hidden (no game yet) that
// waits, so the first screen does not load the label's bold font.
void WindowFrame::fitBonus() {
    // isVisibleTo the parent is true even while the parent itself is not yet shown.
    if (Bonus_->isVisibleTo(Bonus_->parentWidget())) Bonus_->adjustSize();
}

void WindowFrame::showBanner() {
    const BannerState& b = game_->frame().banner;
    QFont font = lb_->font();
    font.setBold(b.bold);
    font.setItalic(b.italic);
    lb_->setFont(font);
    SetColours(lb_, ToQColor(b.colour));
    // The banner scrolls by dropping its text's first character each tick.
    // The translated text, of another length, drops as many in the same
    // proportion, so that both reach their end together.
    const std::string& caption = b.caption;
    // A scroll tick shows a proper suffix of the last full caption. An equal-length or unrelated
    // caption is a new text, which is translated afresh.
    const bool scrolled =
        !bannerSource_.empty() && caption.size() < bannerSource_.size() &&
        bannerSource_.compare(bannerSource_.size() - caption.size(), caption.size(), caption) == 0;
    if (!scrolled) {
        bannerSource_ = caption;
        bannerShown_ = TrCore(caption);
    }
    // For example, a source of "Hello" with caption "llo" has dropped 2. A translation of
    // "Bonjour" (7 characters) drops 7*2/5 = 2 by integer division and shows "njour".
    const size_t dropped = bannerSource_.size() - caption.size();
    const qsizetype drop = bannerSource_.empty()
                               ? 0
                               : static_cast<qsizetype>(static_cast<size_t>(bannerShown_.size()) *
                                                        dropped / bannerSource_.size());
    // An empty caption counts as scrolled off the whole source, and it shows nothing.
    lb_->setText(caption.empty() ? QString() : bannerShown_.mid(drop));
}

// The four toggles, Auto and Shot share one visibility flag. Shot is green while the ShowShot
// option is checked, else grey.
void WindowFrame::showStrip() {
    const StatusStrip& s = game_->frame().strip;
    for (QWidget* w : {static_cast<QWidget*>(Gravity_), static_cast<QWidget*>(Magnetic_),
                       static_cast<QWidget*>(Deflections_), static_cast<QWidget*>(Musik_),
                       static_cast<QWidget*>(Auto_), static_cast<QWidget*>(Shot_)})
        w->setVisible(s.togglesVisible);
    Styles_->setVisible(s.stylesVisible);
    Bonus_->setVisible(game_->frame().bonus.visible && s.togglesVisible);
    fitBonus();
    SetColours(Auto_, ToQColor(s.autoColour));
    SetColours(Shot_, ToQColor(options_.checked(Opt::ShowShot) ? kGreen : RGB(128, 128, 128)));
    // Counter and Timer swap places, so exactly one shows.
    Counter_->setVisible(!s.clockVisible);
    Timer_->setVisible(s.clockVisible);
    Counter_->setToolTip(TrCore(s.counterHint));
    levelLabel_->setText(TrCore(s.levelText));
    // The toggle pictures are read when the toggles first show.
    if (s.togglesVisible) redrawToggles();
}

// Clearing the Musik slot of shown_ (index 3) makes the next redraw repaint it, even though its
// state is unchanged. While the toggles are hidden, the redraw waits for showStrip.
void WindowFrame::setMusicNames(const std::vector<std::string>& names) {
    trackTitles_.clear();
    for (const std::string& name : names)
        trackTitles_.push_back(TrackTitle(name));
    shown_[3] = {};
    if (game_ && game_->frame().strip.togglesVisible) redrawToggles();
}

// The shown_ slots follow the labels' order: 0 Gravity, 1 Magnetic, 2 Deflections, 3 Musik. A
// toggle whose state and text match its slot is skipped, so pictures are loaded only on a change.
void WindowFrame::redrawToggles() {
    const QString direction = QString::fromStdString(options_.text(Opt::lGravity));
    const Toggles& t = game_->state().toggles;
    const std::array<std::pair<Toggle, int>, 4> states = {std::pair{Toggle::Gravity, t.GravityTag},
                                                          {Toggle::Magnetic, t.MagneticTag},
                                                          {Toggle::Deflections, t.DeflectionsTag},
                                                          {Toggle::Musik, t.MusikTag}};
    const std::array<ClickLabel*, 4> labels = {Gravity_, Magnetic_, Deflections_, Musik_};
    for (size_t i = 0; i < 4; i++) {
        auto [toggle, state] = states[i];
        // Gravity's text is the lGravity option. Musik's text is the track title when its state
        // indexes trackTitles_; otherwise it stays empty, and the track letter is drawn.
        QString dir = toggle == Toggle::Gravity ? direction : QString();
        // The music toggle names its track instead of pointing anywhere.
        if (toggle == Toggle::Musik && state >= 0 && state < static_cast<int>(trackTitles_.size()))
            dir = QString::fromLatin1(trackTitles_[static_cast<size_t>(state)]);
        if (shown_[i].state == state && shown_[i].direction == dir) continue;
        shown_[i] = {state, dir};
        labels[i]->setPixmap(QPixmap::fromImage(TogglePicture(qnFolder_, toggle, state, dir)));
        if (toggle == Toggle::Musik)
            Musik_->setToolTip(TrCore(MusicToggleHint(state, trackTitles_)));
        else
            labels[i]->setToolTip(toggleHint(toggle, state, dir));
    }
}

// What a toggle's picture stands for, and what a click does.
QString WindowFrame::toggleHint(Toggle toggle, int state, const QString& direction) const {
    // Only state 1 counts as on. Musik returns an empty hint here, because redrawToggles gives it
    // MusicToggleHint instead.
    const bool on = state == 1;
    switch (toggle) {
        case Toggle::Gravity:
            // The direction is stored in English ("Top Left"); it shows translated.
            return on ? tr("Gravity on, pulling %1 (click to turn off)")
                            .arg(direction.isEmpty()
                                     ? tr("down")
                                     : TrCore(direction.toLatin1().toStdString()).toLower())
                      : tr("Gravity off (click to turn on)");
        case Toggle::Magnetic:
            return on ? tr("Magnet on (click to turn off)") : tr("Magnet off (click to turn on)");
        case Toggle::Deflections:
            return on ? tr("Deflections on (click to turn off)")
                      : tr("Deflections off (click to turn on)");
        case Toggle::Musik:
            // The music toggle's hint names its tracks (MusicToggleHint).
            break;
    }
    return QString();
}

// The maximum is set and the gauge reset to 0 on hiding as well as showing, so the next run starts
// empty.
void WindowFrame::showThinking(bool visible, int maximum) {
    gThinking_->setMaximum(maximum);
    gThinking_->setValue(0);
    lThinking_->setVisible(visible);
    gThinking_->setVisible(visible);
}

void WindowFrame::advanceThinking(int position) {
    gThinking_->setValue(position);
}

// The panel is moved after its message is set, so it centres at the size it has then, 30 pixels
// above the client's middle. The colour arrives as a plain integer and is cast to Colour.
void WindowFrame::showFlash(const std::string& text, bool bold, uint32_t colour) {
    pWrong_->setMessage(TrCore(text), bold, ToQColor(static_cast<Colour>(colour)));
    const QWidget* client = pWrong_->parentWidget();
    pWrong_->move((client->width() - pWrong_->width()) / 2,
                  (client->height() - pWrong_->height()) / 2 - 30);
    pWrong_->raise();
    pWrong_->show();
}

void WindowFrame::hideFlash() {
    pWrong_->hide();
}

void WindowFrame::showHintBubble(int left, int top, const std::string& l1, const std::string& l2,
                                 const std::string& l3) {
    // The bubble's picture is read the first time a bubble shows.
    if (!hintPictureRead_) {
        // The flag is set before loading, so a missing Hint.bmp is not read again. Magenta pixels
        // are keyed out to transparency.
        hintPictureRead_ = true;
        iHint_->setPicture(KeyedOut(LoadPicture(qnFolder_, "Hint.bmp"), qRgb(255, 0, 255)));
    }
    // A line the translation does not know (a found word) stays as it is.
    iHint_->setLines(TrCore(l1), TrCore(l2), TrCore(l3));
    iHint_->move(left, top);
    iHint_->raise();
    iHint_->show();
}

void WindowFrame::hideHintBubble() {
    iHint_->hide();
}

void WindowFrame::showSummary(const std::string& text) {
    summary_->showSummary(text);
}

void WindowFrame::hideSummary() {
    summary_->hide();
}

// This writes the banner label directly and does not touch bannerSource_; the next showBanner
// replaces the text.
void WindowFrame::setStatusText(const QString& text) {
    lb_->setText(text);
}

// Game text is Latin-1, while setTraceText takes text that is already a QString.
void WindowFrame::setTrace(const std::string& text) {
    tracer_->setText(Latin1(text));
}

void WindowFrame::setTraceText(const QString& text) {
    tracer_->setText(text);
}

void WindowFrame::setTraceVisible(bool visible) {
    tracer_->setVisible(visible);
}

}  // namespace quellion::ui
