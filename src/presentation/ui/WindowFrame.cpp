// The control strip, status line and message panels of the main window.
#include "presentation/ui/WindowFrame.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>

#include "presentation/ui/Canvas.h"
#include "presentation/ui/PlayArea.h"
#include "presentation/ui/StripWidgets.h"
#include "presentation/ui/TogglePicture.h"

namespace quellion::ui {

namespace {

// The text colour is always set; a background only when given, and then the widget fills its
// background so that colour shows.
void SetColours(QWidget* w, const QColor& text, const QColor* background = nullptr) {
    QPalette pal = w->palette();
    pal.setColor(QPalette::WindowText, text);
    if (background) {
        pal.setColor(QPalette::Window, *background);
        w->setAutoFillBackground(true);
    }
    w->setPalette(pal);
}

// Every strip and status label keeps its tooltip up for 7 seconds.
ClickLabel* MakeLabel(QWidget* parent, const char* name) {
    auto* l = new ClickLabel(parent);
    l->setObjectName(name);
    l->setToolTipDuration(7000);
    return l;
}

// The toggles draw their pictures from the top-left corner of a fixed kToggleWidth by
// kToggleHeight box.
ClickLabel* MakeToggle(QWidget* parent, const char* name) {
    ClickLabel* t = MakeLabel(parent, name);
    t->setFixedSize(kToggleWidth, kToggleHeight);
    t->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return t;
}

}  // namespace

// The toggles, labels and hint bubble are children of the play area and sit over it; the counter,
// timer, gauge, banner and tracer live in the status row; the flash panel and the status row are
// children of client, which also owns this object.
WindowFrame::WindowFrame(Game& game, PlayArea* playArea, QWidget* client, const QString& qnFolder)
    : QObject(client),
      game_(game),
      qnFolder_(qnFolder),
      status_(new QWidget(client)),
      Gravity_(MakeToggle(playArea, "Gravity")),
      Magnetic_(MakeToggle(playArea, "Magnetic")),
      Deflections_(MakeToggle(playArea, "Deflections")),
      Musik_(MakeToggle(playArea, "Musik")),
      Styles_(MakeLabel(playArea, "Styles")),
      Auto_(MakeLabel(playArea, "Auto")),
      Bonus_(MakeLabel(playArea, "Bonus")),
      iHint_(new HintBubble(playArea)),
      pWrong_(new FlashPanel(client)),
      Counter_(MakeLabel(status_, "Counter")),
      Timer_(MakeLabel(status_, "Timer")),
      lThinking_(new QLabel("Thinking", status_)),
      gThinking_(new Gauge(status_)),
      lb_(new QLabel(status_)),
      tracer_(new QLabel(status_)) {
    // Gravity, Magnetic, Deflections and Bonus clicks go straight to the game, Bonus with true.
    connect(Gravity_, &ClickLabel::clicked, this, [this] { game_.GravityClick(); });
    connect(Magnetic_, &ClickLabel::clicked, this, [this] { game_.MagneticClick(); });
    connect(Deflections_, &ClickLabel::clicked, this, [this] { game_.DeflectionsClick(); });
    connect(Bonus_, &ClickLabel::clicked, this, [this] { game_.BonusClick(true); });
    // Auto is handled here, since a click flips an option and recolours the label.
    connect(Auto_, &ClickLabel::clicked, this, &WindowFrame::AutoClick);

    Styles_->setText("Style");
    Styles_->setToolTip("Change block texture colors and style");
    Styles_->adjustSize();
    Auto_->setText("Auto");
    Auto_->adjustSize();
    // Auto's colour before any click; AutoClick then shows green for on and grey for off.
    SetColours(Auto_, ToQColor(0x00BA7474));

    iHint_->setObjectName("iHint");
    // The hint picture's magenta pixels are keyed out.
    iHint_->setPicture(KeyedOut(LoadPicture(qnFolder_, "Hint.bmp"), qRgb(255, 0, 255)));
    pWrong_->setObjectName("pWrong");

    status_->setFixedHeight(kStatusHeight);
    auto* row = new QHBoxLayout(status_);
    row->setContentsMargins(1, 1, 1, 1);
    row->setSpacing(4);
    const QColor yellow(255, 255, 0), navy(0, 0, 128);
    // Counter and timer share one look: bold Courier New, yellow on navy, 64 pixels wide.
    for (ClickLabel* l : {Counter_, Timer_}) {
        l->setFont(ScreenFont("Courier New", 10, true));
        l->setAlignment(Qt::AlignCenter);
        l->setFixedWidth(64);
        SetColours(l, yellow, &navy);
        row->addWidget(l);
    }
    // Only one of counter and timer is meant to show at a time; showStrip picks by clockVisible.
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
    // Captions are shown as plain text, never as markup.
    lb_->setTextFormat(Qt::PlainText);
    row->addWidget(lb_, 1);
    tracer_->setObjectName("tracer");
    tracer_->hide();
    row->addWidget(tracer_);
}

void WindowFrame::placeStrip(int windowWidth, int playAreaHeight) {
    // The strip is split into sevenths: for a width of 700, Gravity sits at 200, Deflections 300,
    // Magnetic 400, Bonus 500 and Musik 600, while Styles and Auto keep fixed places at 10 and 50,
    // all 18 pixels above the play area's bottom.
    const int w = windowWidth / 7;
    const int top = playAreaHeight - 18;
    Gravity_->move(2 * w, top);
    Styles_->move(10, top);
    Auto_->move(50, top);
    Deflections_->move(3 * w, top);
    Magnetic_->move(4 * w, top);
    Bonus_->move(5 * w, top);
    Musik_->move(6 * w, top);
}

void WindowFrame::showScore() {
    Counter_->setText(QString::number(game_.Score));
    // The counter's background follows the game's strip state; its text stays yellow.
    const QColor background = ToQColor(game_.strip.counterColour);
    SetColours(Counter_, QColor(255, 255, 0), &background);
    Counter_->setToolTip(Latin1(game_.strip.counterHint));
}

void WindowFrame::showClock() {
    Timer_->setText(Latin1(game_.ClockText));
}

void WindowFrame::showBonus() {
    const LabelState& b = game_.Bonus;
    Bonus_->setFont(ScreenFont("Tahoma", 8, b.bold));
    const QColor background = ToQColor(b.background);
    SetColours(Bonus_, ToQColor(b.fontColour), &background);
    Bonus_->setText(Latin1(b.caption));
    Bonus_->setToolTip(Latin1(b.hint));
    Bonus_->setEnabled(b.enabled);
    Bonus_->adjustSize();
    // The same rule as showStrip: Bonus shows only when its own state and the strip's toggles are
    // both visible.
    Bonus_->setVisible(b.visible && game_.strip.togglesVisible);
}

void WindowFrame::showBanner() {
    const BannerState& b = game_.banner;
    QFont font = lb_->font();
    font.setBold(b.bold);
    font.setItalic(b.italic);
    lb_->setFont(font);
    SetColours(lb_, ToQColor(b.colour));
    lb_->setText(Latin1(b.caption));
}

void WindowFrame::showStrip() {
    const StatusStrip& s = game_.strip;
    for (QWidget* w : {static_cast<QWidget*>(Gravity_), static_cast<QWidget*>(Magnetic_),
                       static_cast<QWidget*>(Deflections_), static_cast<QWidget*>(Musik_),
                       static_cast<QWidget*>(Auto_)})
        w->setVisible(s.togglesVisible);
    Styles_->setVisible(s.stylesVisible);
    Bonus_->setVisible(game_.Bonus.visible && s.togglesVisible);
    // Exactly one of counter and timer is shown.
    Counter_->setVisible(!s.clockVisible);
    Timer_->setVisible(s.clockVisible);
    Counter_->setToolTip(Latin1(s.counterHint));
    // The pictures are redrawn after the visibility changes so the toggles show the game's current
    // tags.
    redrawToggles();
}

void WindowFrame::redrawToggles() {
    // The Gravity picture also depends on the text of the lGravity option; the other toggles get
    // an empty direction.
    const QString direction = QString::fromStdString(game_.options.text(Opt::lGravity));
    const std::array<std::pair<Toggle, int>, 4> states = {
        std::pair{Toggle::Gravity, game_.GravityTag},
        {Toggle::Magnetic, game_.MagneticTag},
        {Toggle::Deflections, game_.DeflectionsTag},
        {Toggle::Musik, game_.MusikTag}};
    const std::array<ClickLabel*, 4> labels = {Gravity_, Magnetic_, Deflections_, Musik_};
    for (size_t i = 0; i < 4; i++) {
        auto [toggle, state] = states[i];
        const QString dir = toggle == Toggle::Gravity ? direction : QString();
        // shown_ remembers the state and direction last drawn for each toggle, so a picture is
        // only rebuilt when one of them has changed.
        if (shown_[i].state == state && shown_[i].direction == dir) continue;
        shown_[i] = {state, dir};
        labels[i]->setPixmap(QPixmap::fromImage(TogglePicture(qnFolder_, toggle, state, dir)));
    }
}

void WindowFrame::AutoClick() {
    // The option is flipped here rather than through the game, and the colour follows the new
    // value.
    const bool on = !game_.options.checked(Opt::AutoMatch);
    game_.options.setChecked(Opt::AutoMatch, on);
    SetColours(Auto_, on ? QColor(0, 128, 0) : QColor(128, 128, 128));
}

void WindowFrame::showThinking(bool visible, int maximum) {
    // The gauge is reset to 0 with the new maximum on every call, hiding included.
    gThinking_->setMaximum(maximum);
    gThinking_->setValue(0);
    lThinking_->setVisible(visible);
    gThinking_->setVisible(visible);
}

void WindowFrame::advanceThinking(int position) {
    gThinking_->setValue(position);
}

void WindowFrame::showFlash(const QString& text, bool bold, const QColor& colour) {
    pWrong_->setMessage(text, bold, colour);
    const QWidget* client = pWrong_->parentWidget();
    // Centred across the client area and 30 pixels above its middle, measured after setMessage has
    // sized the panel.
    pWrong_->move((client->width() - pWrong_->width()) / 2,
                  (client->height() - pWrong_->height()) / 2 - 30);
    // Raised so the panel shows above the play area and the strip.
    pWrong_->raise();
    pWrong_->show();
}

void WindowFrame::hideFlash() {
    pWrong_->hide();
}

void WindowFrame::showHintBubble(int left, int top, const QString& l1, const QString& l2,
                                 const QString& l3) {
    iHint_->setLines(l1, l2, l3);
    iHint_->move(left, top);
    iHint_->raise();
    iHint_->show();
}

void WindowFrame::hideHintBubble() {
    iHint_->hide();
}

void WindowFrame::setStatusText(const QString& text) {
    // Sets the banner text alone, keeping the font and colour showBanner last gave it.
    lb_->setText(text);
}

void WindowFrame::setTrace(const QString& text) {
    // The tracer only shows after setTraceVisible(true); it starts hidden.
    tracer_->setText(text);
}

void WindowFrame::setTraceVisible(bool visible) {
    tracer_->setVisible(visible);
}

}  // namespace quellion::ui
