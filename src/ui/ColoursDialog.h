// The background colours dialog (TfrmRGB): two colour swatches, their red,
// green and blue in six labelled number fields, a preview ramp between them
// and a Close button. Every change renews the main window's background.
#pragma once

#include <QColor>
#include <QDialog>
#include <QImage>
#include <array>
#include <functional>

class QLabel;
class QPushButton;
class QSpinBox;

namespace quellion::ui {

class ClickLabel;

// The preview ramp of height h + 1 rows from top to bottom: each channel
// moves by (bottom - top) div h a row, so it changes only where it runs
// from 0 to 255 and is flat in the top colour otherwise.
QImage PreviewRamp(QColor top, QColor bottom, int width, int height);

class ColoursDialog : public QDialog {
    Q_OBJECT
  public:
    // renewBackground paints the main background anew with random colours.
    ColoursDialog(std::function<void()> renewBackground, QWidget* parent = nullptr);

    // The colour chooser, which returns an invalid colour when cancelled;
    // the platform's dialog unless a test puts another.
    std::function<QColor(QColor start)> chooseColour;

    void showColours() { exec(); }
    QColor swatch(int which) const { return swatch_[static_cast<size_t>(which)]; }
    const QImage& preview() const { return preview_; }
    // A click on swatch 0 (rgb1, top) or 1 (rgb2, bottom).
    void swatchClicked(int which);

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void showSwatches();
    void showPreview();

    std::function<void()> renewBackground_;
    std::array<QColor, 2> swatch_{QColor(0, 0, 0), QColor(0, 0, 0)};
    std::array<ClickLabel*, 2> rgb_{};
    std::array<QSpinBox*, 6> fields_{};  // r1 g1 b1 r2 g2 b2
    std::array<QLabel*, 6> labels_{};
    QPushButton* close_;
    QLabel* go_;
    QImage preview_;
};

}  // namespace quellion::ui
