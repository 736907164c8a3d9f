// The main window's frame around the tiles: the control strip under the grid
// (toggles, Style, Auto, Bonus), the status line (score or clock, the
// evaluation gauge, the banner, the trace label), the flashing message panel
// and the hint bubble. It shows the game's presentation state and passes the
// strip's clicks to the game.
#pragma once

#include <QObject>
#include <QString>
#include <array>
#include <string>

#include "board/Game.h"

class QLabel;
class QWidget;

namespace quellion::ui {

class ClickLabel;
class FlashPanel;
class Gauge;
class HintBubble;
class PlayArea;

class WindowFrame : public QObject {
    Q_OBJECT
  public:
    // The strip and the bubble lie on the play area; the status line and the
    // message panel are made children of client, the window's client area.
    WindowFrame(Game& game, PlayArea* playArea, QWidget* client, const QString& qnFolder);

    QWidget* statusLine() const { return status_; }
    static constexpr int kStatusHeight = 19;

    // Puts the strip on one line 18 pixels above the play area's bottom,
    // spaced by a seventh of the window width.
    void placeStrip(int windowWidth, int playAreaHeight);

    // What the game's Host calls report, shown.
    void showScore();
    void showClock();
    void showBonus();
    void showBanner();
    void showStrip();
    void showThinking(bool visible, int maximum);
    void advanceThinking(int position);
    void showFlash(const QString& text, bool bold, const QColor& colour);
    void hideFlash();
    void showHintBubble(int left, int top, const QString& l1, const QString& l2, const QString& l3);
    void hideHintBubble();

    // The status line's own texts: the word lists' progress, the trace.
    void setStatusText(const QString& text);
    void setTrace(const QString& text);
    void setTraceVisible(bool visible);

  private:
    void redrawToggles();
    void AutoClick();

    Game& game_;
    const QString qnFolder_;
    QWidget* status_;
    ClickLabel* Gravity_;
    ClickLabel* Magnetic_;
    ClickLabel* Deflections_;
    ClickLabel* Musik_;
    ClickLabel* Styles_;
    ClickLabel* Auto_;
    ClickLabel* Bonus_;
    HintBubble* iHint_;
    FlashPanel* pWrong_;
    ClickLabel* Counter_;
    ClickLabel* Timer_;
    QLabel* lThinking_;
    Gauge* gThinking_;
    QLabel* lb_;
    QLabel* tracer_;

    // The toggle pictures as last drawn: state and gravity direction.
    struct Shown {
        int state = -2;
        QString direction;
    };
    std::array<Shown, 4> shown_{};
};

}  // namespace quellion::ui
