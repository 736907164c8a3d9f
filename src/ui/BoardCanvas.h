// The board's view: paints cells, the field, the landing mark and the
// background gradients into the play area's retained image, as the game
// reports changes.
#pragma once

#include <QString>
#include <memory>

#include "base/BoardView.h"
#include "base/Random.h"
#include "options/Options.h"
#include "shell/Game.h"
#include "ui/PreviewPainter.h"
#include "ui/TilePainter.h"

namespace quellion::ui {

class PlayArea;

class BoardCanvas : public BoardView {
  public:
    // The pictures are loaded from the data folder qnFolder.
    BoardCanvas(PlayArea* area, Random& rng, const Options& options, const QString& qnFolder);
    ~BoardCanvas() override;

    // The game whose board is painted; before it is attached nothing is.
    void attach(const Game& game);

    TilePainter& painter() { return *painter_; }
    // A style's textures: a missing one keeps the picture the role had.
    void loadStyleTextures(const std::string& name);

    void drawTile(int x, int y) override;
    void eraseCell(int x, int y) override;
    void drawField() override;
    void paintBackground(int mode) override;
    void drawLandingMark(int x, int y) override;
    void setBusyCursor(bool busy) override;
    void previewChanged() override;

  private:
    PlayArea* area_;
    Random& rng_;
    const Options& options_;
    const QString qnFolder_;
    const Game* game_ = nullptr;
    TilePictures pictures_;
    std::unique_ptr<TilePainter> painter_;
    std::unique_ptr<PreviewPainter> preview_;
    bool busy_ = false;
};

}  // namespace quellion::ui
