// Small widgets of the main window's frame: clickable labels and pictures of
// the control strip, the flashing message panel and the hint bubble.
#pragma once

#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QString>
#include <array>

namespace quellion::ui {

// A label or picture that reports left clicks while it is enabled.
class ClickLabel : public QLabel {
    Q_OBJECT
  public:
    explicit ClickLabel(QWidget* parent = nullptr);

  signals:
    void clicked();

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    bool pressed_ = false;
};

// pWrong with its label lWrong: a framed panel with one centred line.
class FlashPanel : public QFrame {
    Q_OBJECT
  public:
    explicit FlashPanel(QWidget* parent = nullptr);
    void setMessage(const QString& text, bool bold, const QColor& colour);
    QString text() const;
    QColor colour() const { return colour_; }

  private:
    QLabel* label_;
    QColor colour_;
};

// gThinking: a plain progress gauge that repaints with the next paint
// rather than at once, as it advances on every cell of an evaluation.
class Gauge : public QWidget {
    Q_OBJECT
  public:
    explicit Gauge(QWidget* parent = nullptr);
    void setMaximum(int maximum);
    void setValue(int value);
    int value() const { return value_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    int maximum_ = 100;
    int value_ = 0;
};

// iHint with lHint1..lHint3: the speech-bubble picture with three teal, bold
// lines centred 107 pixels wide at (6, 10), 16 pixels apart.
class HintBubble : public QWidget {
    Q_OBJECT
  public:
    explicit HintBubble(QWidget* parent = nullptr);
    // The bubble picture, its magenta already transparent (null: lines only).
    void setPicture(const QImage& picture);
    void setLines(const QString& l1, const QString& l2, const QString& l3);
    const std::array<QString, 3>& lines() const { return lines_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QImage picture_;
    std::array<QString, 3> lines_;
};

}  // namespace quellion::ui
