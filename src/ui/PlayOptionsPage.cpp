// The "Play" page of the options dialog.
#include "ui/PlayOptionsPage.h"

#include <QCheckBox>
#include <QVBoxLayout>

#include "ui/GameKeeper.h"

namespace quellion::ui {

// The three boxes are created as children of the page. A toggle of any one of them calls changed,
// which writes all three back together.
PlayOptionsPage::PlayOptionsPage(GameKeeper& keeper, QWidget* parent)
    : QWidget(parent),
      keeper_(keeper),
      ask_(new QCheckBox(tr("Ask before ending a running game"), this)),
      saveOnClose_(new QCheckBox(tr("Save a running game when the window closes"), this)),
      pauseWhenAway_(
          new QCheckBox(tr("Pause when the window loses the focus or a dialog opens"), this)) {
    setObjectName("PlayPage");
    ask_->setObjectName("AskBeforeEndingGame");
    saveOnClose_->setObjectName("SaveGameOnClose");
    pauseWhenAway_->setObjectName("PauseWhenAway");
    auto* column = new QVBoxLayout(this);
    for (QCheckBox* box : {ask_, saveOnClose_, pauseWhenAway_}) {
        column->addWidget(box);
        connect(box, &QCheckBox::toggled, this, &PlayOptionsPage::changed);
    }
    column->addStretch(1);
}

// The boxes are reloaded from the keeper each time the page appears, so they show its current
// settings rather than those of the last visit.
void PlayOptionsPage::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    const PlaySettings& p = keeper_.playSettings();
    for (auto [box, on] :
         {std::pair{ask_, p.askBeforeEnding}, std::pair{saveOnClose_, p.saveOnClose},
          std::pair{pauseWhenAway_, p.pauseWhenAway}}) {
        // The blocker keeps setChecked from firing toggled. Otherwise changed would write back a
        // mix of new and stale values while the boxes are only half filled.
        const QSignalBlocker quiet(box);
        box->setChecked(on);
    }
}

void PlayOptionsPage::changed() {
    // This starts from the keeper's current settings, so any other fields of PlaySettings keep
    // their values and only the three flags are replaced.
    PlaySettings p = keeper_.playSettings();
    p.askBeforeEnding = ask_->isChecked();
    p.saveOnClose = saveOnClose_->isChecked();
    p.pauseWhenAway = pauseWhenAway_->isChecked();
    keeper_.setPlaySettings(p);
}

}  // namespace quellion::ui
