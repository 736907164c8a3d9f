// The main window's frame around the tiles: the control strip under the grid
// (toggles, Style, Auto, Bonus), the status line (score or clock, the
// evaluation gauge, the banner, the trace label), the flashing message panel
// and the hint bubble. It shows the game's frame model and passes the
// strip's clicks to the game.
#pragma once

#include <QObject>
#include <QString>
#include <array>
#include <string>
#include <vector>

#include "base/FrameView.h"
#include "options/Options.h"
#include "shell/Game.h"
#include "ui/TogglePicture.h"

class QLabel;
class QWidget;

namespace quellion::ui {

class ClickLabel;
class FlashPanel;
class Gauge;
class HintBubble;
class PlayArea;
class SummaryPanel;

class WindowFrame : public QObject, public FrameView {
    Q_OBJECT
  public:
    // The strip and the bubble lie on the play area; the status line and the
    // message panel are made children of client, the window's client area.
    WindowFrame(const Options& options, PlayArea* playArea, QWidget* client,
                const QString& qnFolder);

    // The game whose frame is shown and which the strip's clicks go to.
    void attach(Game& game);

    QWidget* statusLine() const { return status_; }
    static constexpr int kStatusHeight = 19;

    // Puts the strip on one line 18 pixels above the play area's bottom,
    // spaced by a seventh of the window width.
    void placeStrip(int windowWidth, int playAreaHeight);

    // ---- FrameView ----
    void frameChanged(FramePart part) override;
    void showFlash(const std::string& text, bool bold, uint32_t colour) override;
    void hideFlash() override;
    void showHintBubble(int left, int top, const std::string& l1, const std::string& l2,
                        const std::string& l3) override;
    void hideHintBubble() override;
    void showSummary(const std::string& text) override;
    void hideSummary() override;
    void showThinking(bool visible, int maximum) override;
    void advanceThinking(int position) override;
    void setTrace(const std::string& text) override;
    void layoutWindow(int width, int height) override;

    // The status line's own texts: the word lists' progress, the trace.
    void setStatusText(const QString& text);
    void setTraceText(const QString& text);
    void setTraceVisible(bool visible);
    // The music tracks' file names, in track order: the music toggle names
    // the one playing.
    void setMusicNames(const std::vector<std::string>& names);

  signals:
    // The parts of the frame that the main window itself shows.
    void captionChanged();
    void commandsChanged();
    void bannerChanged();
    void layoutRequested(int width, int height);
    // Clicks of the strip that the main window answers: the Style label, the
    // score or clock label, the music toggle.
    void stylesClicked();
    void counterClicked();
    void musicClicked();

  private:
    void showScore();
    void showClock();
    void showBonus();
    void showBanner();
    void showStrip();
    void redrawToggles();
    void fitBonus();
    QString toggleHint(Toggle toggle, int state, const QString& direction) const;

    const Options& options_;
    Game* game_ = nullptr;
    const QString qnFolder_;
    // The banner's text as the game set it before its first scroll step, and
    // that text in the window's language.
    std::string bannerSource_;
    QString bannerShown_;
    QWidget* status_;
    ClickLabel* Gravity_;
    ClickLabel* Magnetic_;
    ClickLabel* Deflections_;
    ClickLabel* Musik_;
    ClickLabel* Styles_;
    ClickLabel* Auto_;
    ClickLabel* Shot_;
    ClickLabel* Bonus_;
    HintBubble* iHint_;
    SummaryPanel* summary_;
    FlashPanel* pWrong_;
    ClickLabel* Counter_;
    ClickLabel* Timer_;
    QLabel* lThinking_;
    Gauge* gThinking_;
    QLabel* lb_;
    QLabel* tracer_;
    QLabel* levelLabel_;  // the level's number and layout

    // The toggle pictures as last drawn: state and gravity direction.
    struct Shown {
        int state = -2;
        QString direction;
    };
    std::array<Shown, 4> shown_{};
    std::vector<std::string> trackTitles_;
    bool hintPictureRead_ = false;
};

}  // namespace quellion::ui
