// The background colours dialog.
#include "ui/ColoursDialog.h"

#include <QColorDialog>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>

#include "ui/StripWidgets.h"

namespace quellion::ui {

QImage PreviewRamp(QColor top, QColor bottom, int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    const int h = std::max(1, height);
    // Integer division truncates toward zero, as the ramp's rule asks.
    const int dr = (bottom.red() - top.red()) / h;
    const int dg = (bottom.green() - top.green()) / h;
    const int db = (bottom.blue() - top.blue()) / h;
    const int rowHeight = (h + 255) / 256;
    int r = top.red(), g = top.green(), b = top.blue();
    QPainter p(&image);
    for (int i = 0; i <= h; i++) {
        p.fillRect(QRect(0, i * rowHeight, width, rowHeight), QColor(r, g, b));
        r = std::clamp(r + dr, 0, 255);
        g = std::clamp(g + dg, 0, 255);
        b = std::clamp(b + db, 0, 255);
    }
    return image;
}

ColoursDialog::ColoursDialog(std::function<void()> renewBackground, QWidget* parent)
    : QDialog(parent), renewBackground_(std::move(renewBackground)), go_(new QLabel(this)) {
    setWindowTitle("frmRGB");
    setObjectName("frmRGB");
    // Taller than the bare form: each field has its label, and the dialog a
    // Close button.
    setFixedSize(249, 428);
    chooseColour = [this](QColor start) { return QColorDialog::getColor(start, this); };

    const char* names[] = {"r1", "g1", "b1", "r2", "g2", "b2"};
    const QString captions[] = {tr("Red"), tr("Green"), tr("Blue")};
    const QString rows[] = {tr("Top colour"), tr("Bottom colour")};
    for (size_t i = 0; i < fields_.size(); i++) {
        QSpinBox* f = new QSpinBox(this);
        f->setObjectName(names[i]);
        f->setRange(-1, 255);
        f->setSingleStep(10);
        f->setValue(0);
        f->setFixedWidth(58);
        // r1Change: the main background is renewed at every change, and the
        // preview follows the fields.
        connect(f, &QSpinBox::valueChanged, this, [this] {
            if (renewBackground_) renewBackground_();
            showPreview();
        });
        fields_[i] = f;
        // Spoken as "top colour red".
        f->setAccessibleName(tr("%1 %2").arg(rows[i / 3], captions[i % 3]).toLower());
        auto* label = new QLabel(captions[i % 3], this);
        label->setObjectName(QString(names[i]) + "Label");
        label->setBuddy(f);
        labels_[i] = label;
    }
    for (size_t i = 0; i < 2; i++) {
        rgb_[i] = new ClickLabel(this);
        rgb_[i]->setObjectName(i == 0 ? "rgb1" : "rgb2");
        rgb_[i]->setFixedSize(23, 19);
        rgb_[i]->setFrameShape(QFrame::Box);
        rgb_[i]->setAutoFillBackground(true);
        rgb_[i]->setToolTip(tr("Click to choose a colour"));
        connect(rgb_[i], &ClickLabel::clicked, this,
                [this, i] { swatchClicked(static_cast<int>(i)); });
    }
    go_->setObjectName("go");
    go_->setFixedSize(193, 255);
    go_->setFrameShape(QFrame::NoFrame);
    close_ = new QPushButton(tr("Close"), this);
    close_->setObjectName("Close");
    connect(close_, &QPushButton::clicked, this, &QDialog::accept);

    // Three labelled fields and a swatch above the preview, three and a
    // swatch below, the Close button at the bottom right.
    for (size_t r = 0; r < 2; r++) {
        auto* caption = new QLabel(rows[r], this);
        QFont bold = caption->font();
        bold.setBold(true);
        caption->setFont(bold);
        caption->move(8, r == 0 ? 4 : 326);
    }
    for (size_t i = 0; i < 3; i++) {
        const int x = 8 + 62 * static_cast<int>(i);
        labels_[i]->move(x, 22);
        fields_[i]->move(x, 38);
        labels_[i + 3]->move(x, 344);
        fields_[i + 3]->move(x, 360);
    }
    go_->move(8, 68);
    rgb_[0]->move(210, 72);
    rgb_[1]->move(210, 304);
    close_->adjustSize();
    close_->move(width() - 8 - close_->width(), height() - 8 - close_->height());
    showSwatches();
    showPreview();
}

void ColoursDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    showPreview();
}

// The preview shows the fields' colours, which a swatch click sets from the
// swatches; a field at -1 stands for 0.
void ColoursDialog::showPreview() {
    auto channel = [this](size_t f) { return std::max(0, fields_[f]->value()); };
    const QColor top(channel(0), channel(1), channel(2));
    const QColor bottom(channel(3), channel(4), channel(5));
    preview_ = PreviewRamp(top, bottom, go_->width(), go_->height());
    go_->setPixmap(QPixmap::fromImage(preview_));
}

void ColoursDialog::showSwatches() {
    for (size_t i = 0; i < 2; i++) {
        QPalette p = rgb_[i]->palette();
        p.setColor(QPalette::Window, swatch_[i]);
        rgb_[i]->setPalette(p);
    }
}

void ColoursDialog::swatchClicked(int which) {
    const size_t i = static_cast<size_t>(which);
    const QColor chosen = chooseColour ? chooseColour(swatch_[i]) : QColor();
    if (chosen.isValid()) swatch_[i] = chosen;
    showSwatches();
    // The fields follow the swatches, and the background is renewed once,
    // also when the chooser was cancelled or no field changed.
    const int values[] = {swatch_[0].red(), swatch_[0].green(), swatch_[0].blue(),
                          swatch_[1].red(), swatch_[1].green(), swatch_[1].blue()};
    for (size_t f = 0; f < fields_.size(); f++) {
        const QSignalBlocker quiet(fields_[f]);
        fields_[f]->setValue(values[f]);
    }
    if (renewBackground_) renewBackground_();
    showPreview();
}

}  // namespace quellion::ui
