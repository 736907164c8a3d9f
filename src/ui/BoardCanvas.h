// The board's view: paints cells, the field, the landing mark and the
// background gradients into the play area's retained image, as the game
// reports changes, at the size and pixel ratio the area has now.
#pragma once

#include <QString>
#include <memory>

#include "base/BoardView.h"
#include "base/Random.h"
#include "options/Options.h"
#include "presentation/Gradient.h"
#include "shell/Game.h"
#include "ui/PreviewPainter.h"
#include "ui/TilePainter.h"

namespace quellion::ui {

class PlayArea;

class BoardCanvas : public BoardView {
  public:
    // The pictures are loaded from the data folder qnFolder. The texture
    // offsets and background colours come from a generator of the canvas's
    // own, seeded from the game's without drawing from it: painting never
    // moves the game's stream, so a shot's preview and a saved game's
    // continuation play out as the game then does, whatever was repainted.
    BoardCanvas(PlayArea* area, const Random& gameRng, const Options& options,
                const QString& qnFolder);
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

    // The device pixels the control strip keeps under the board.
    static constexpr int kStripRoom = 18;
    // Fits the board to the area's present size and pixel ratio; when that
    // changed the images take the new size and everything is painted again
    // from the board, the same background colours kept. True when it did.
    bool refit();

    // Shapes on blocks on or off, the field painted again.
    void showShapes(bool on);

  private:
    // The last background's colours, so a new size repaints the same one.
    struct Background {
        bool painted = false;
        int mode = 1;
        GradientPair whole{}, field{};
    };
    void paintBackgroundColours();

    PlayArea* area_;
    Random rng_;
    const Options& options_;
    const QString qnFolder_;
    const Game* game_ = nullptr;
    TilePictures pictures_;
    std::unique_ptr<TilePainter> painter_;
    std::unique_ptr<PreviewPainter> preview_;
    bool busy_ = false;
    Background background_;
};

}  // namespace quellion::ui
