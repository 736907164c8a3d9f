// The about box "About Quellion": the program's icon, its version and a
// support line that writes a mail to the maker when clicked.
#pragma once

#include <QDialog>
#include <QLabel>

namespace quellion::ui {

// The support line: green while the pointer is over it; clicking it asks
// for a mail.
class SupportLine : public QLabel {
    Q_OBJECT
  public:
    using QLabel::QLabel;

  signals:
    void clicked();
    void hovered(bool over);

  protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

class AboutBox : public QDialog {
    Q_OBJECT
  public:
    // qnDir holds the icon picture "quellion.png".
    AboutBox(const QString& qnDir, QWidget* parent);
    SupportLine* supportLine() const { return support_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void colourLine(const QColor& colour);
    SupportLine* support_;
    QWidget* panel_;
};

// The mail link to the maker's support address, the subject being the
// caption followed by " support, feedback, etc.".
QString SupportMailLink(const QString& caption);

}  // namespace quellion::ui
