// The about box.
#include "ui/AboutBox.h"

#include <QDesktopServices>
#include <QEnterEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QUrl>
#include <QUrlQuery>
#include <QVBoxLayout>

#include "shell/Addresses.h"
#include "ui/Canvas.h"

namespace quellion::ui {

QString SupportMailLink(const QString& caption) {
    QUrl url(QString("mailto:") + kSupportEmail);
    QUrlQuery query;
    query.addQueryItem("subject", caption + kSupportSubject);
    url.setQuery(query);
    return url.toString(QUrl::FullyEncoded);
}

void SupportLine::enterEvent(QEnterEvent* event) {
    emit hovered(true);
    QLabel::enterEvent(event);
}

void SupportLine::leaveEvent(QEvent* event) {
    emit hovered(false);
    QLabel::leaveEvent(event);
}

void SupportLine::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) emit clicked();
}

// The panel tracks the mouse and is filtered by the dialog, and the support line reports hover and
// clicks by signal, so the line's colour follows the pointer: black at first, green over the line
// and blue over the rest of the panel.
AboutBox::AboutBox(const QString& qnDir, QWidget* parent) : QDialog(parent) {
    setObjectName("frmAbout");
    setWindowTitle(tr("About Quellion"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFont(ScreenFont("Tahoma", 8));

    auto* column = new QVBoxLayout(this);
    panel_ = new QFrame(this);
    // panel_ is held as a plain QWidget, so the cast is needed to reach the frame's shape setter.
    static_cast<QFrame*>(panel_)->setFrameShape(QFrame::StyledPanel);
    // Mouse tracking sends MouseMove to the filter even with no button pressed, which is how
    // moving over the panel resets the line's colour.
    panel_->setMouseTracking(true);
    panel_->installEventFilter(this);
    auto* inside = new QHBoxLayout(panel_);
    auto* icon = new QLabel(panel_);
    icon->setObjectName("ProgramIcon");
    // A missing or unreadable picture leaves the icon label empty rather than failing the dialog.
    const QImage picture = LoadPicture(qnDir, "quellion.png");
    if (!picture.isNull())
        icon->setPixmap(QPixmap::fromImage(
            picture.scaled(64, 64, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    inside->addWidget(icon, 0, Qt::AlignTop);
    auto* text = new QVBoxLayout;
    auto* name = new QLabel("Quellion", panel_);
    name->setFont(ScreenFont("Tahoma", 14, true));
    text->addWidget(name);
    auto* version = new QLabel(tr("Version %1").arg("1.0"), panel_);
    version->setObjectName("Version");
    text->addWidget(version);
    text->addWidget(
        new QLabel(tr("A tile-shooting puzzle of words, numbers, cards and blocks."), panel_));
    support_ = new SupportLine(tr("Support: %1").arg(kSupportEmail), panel_);
    support_->setObjectName("Support");
    support_->setCursor(Qt::PointingHandCursor);
    text->addWidget(support_);
    // Without an address there is no line to show.
    support_->setVisible(HasAddress(kSupportEmail));
    inside->addLayout(text);
    column->addWidget(panel_);

    auto* ok = new QPushButton(tr("OK"), this);
    ok->setDefault(true);
    column->addWidget(ok, 0, Qt::AlignHCenter);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(support_, &SupportLine::hovered, this,
            [this](bool over) { colourLine(over ? QColor(0, 128, 0) : QColor(0, 128, 192)); });
    connect(support_, &SupportLine::clicked, this, [this] {
        // The dialog's own title becomes the subject's caption, and the already encoded link is
        // parsed strictly so it is not encoded a second time.
        QDesktopServices::openUrl(QUrl(SupportMailLink(windowTitle()), QUrl::StrictMode));
    });
    // The line starts black and keeps that colour until the pointer first enters it or moves over
    // the panel.
    colourLine(QColor(0, 0, 0));
    // A fixed size constraint makes the dialog take its layout's size and keep it, so it cannot be
    // resized.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

// Over the rest of the panel the line turns 0x00C08000, a dark sky blue.
bool AboutBox::eventFilter(QObject* watched, QEvent* event) {
    // The event is only watched, not eaten: the base filter's answer is returned, so the panel
    // still gets its moves.
    if (watched == panel_ && event->type() == QEvent::MouseMove) colourLine(QColor(0, 128, 192));
    return QDialog::eventFilter(watched, event);
}

void AboutBox::colourLine(const QColor& colour) {
    QPalette p = support_->palette();
    p.setColor(QPalette::WindowText, colour);
    support_->setPalette(p);
}

}  // namespace quellion::ui
