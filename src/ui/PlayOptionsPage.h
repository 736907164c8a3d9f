// The options dialog's "Play" page: whether the game asks before a running
// game is thrown away, saves a running game at the close, and pauses by
// itself when the player is away. Each box is written at once.
#pragma once

#include <QWidget>

class QCheckBox;

namespace quellion::ui {

class GameKeeper;

class PlayOptionsPage : public QWidget {
    Q_OBJECT
  public:
    PlayOptionsPage(GameKeeper& keeper, QWidget* parent = nullptr);

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void changed();

    GameKeeper& keeper_;
    QCheckBox* ask_;
    QCheckBox* saveOnClose_;
    QCheckBox* pauseWhenAway_;
};

}  // namespace quellion::ui
