// The tip of the day dialog.
#include "ui/TipsDialog.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "records/TextFile.h"
#include "ui/Canvas.h"
#include "ui/Language.h"

namespace quellion::ui {

namespace {

// The light bulb beside the title, drawn rather than shipped as a picture.
QPixmap Bulb() {
    QPixmap p(32, 40);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    QRadialGradient glass(QPointF(13, 11), 14);
    glass.setColorAt(0, QColor(255, 255, 210));
    glass.setColorAt(1, QColor(250, 210, 40));
    g.setBrush(glass);
    g.setPen(QPen(QColor(150, 110, 0), 1.2));
    QPainterPath bulb;
    bulb.addEllipse(QRectF(3, 1, 26, 25));
    g.drawPath(bulb);
    g.setBrush(QColor(170, 170, 180));
    g.setPen(QPen(QColor(90, 90, 100), 1));
    g.drawRect(QRectF(10, 25, 12, 9));
    for (int y = 27; y < 34; y += 3)
        g.drawLine(QPointF(10, y), QPointF(22, y));
    g.setBrush(QColor(60, 60, 70));
    g.drawRect(QRectF(13, 34, 6, 4));
    return p;
}

// The tips in the window's language when they ship in it ("TIPS.de.TXT"),
// numbered as the English ones, so the last tip shown stays the same tip.
std::string TipsFile(const std::string& qnFolder) {
    const QString name = LocalizedFileName(QString::fromStdString(qnFolder), "TIPS.TXT");
    return FindFileIgnoringCase(qnFolder, name.toStdString());
}

// The tip's text box, as tall as five lines.
constexpr int kTipWidth = 257;
constexpr int kTipHeight = 81;

}  // namespace

TipsDialog::TipsDialog(std::string qnFolder, QWidget* parent)
    : QDialog(parent),
      qnFolder_(std::move(qnFolder)),
      lTitle_(new QLabel(tr("Oops..."), this)),
      lTip_(new QLabel(this)),
      cbShowTips_(new QCheckBox(tr("Show Tips at Startup"), this)),
      Button2_(new QPushButton(tr("Next Tip"), this)) {
    setWindowTitle(tr("Tip of the Day"));
    setObjectName("fTips");
    auto* iBulb = new QLabel(this);
    iBulb->setObjectName("iBulb");
    iBulb->setPixmap(Bulb());
    lTitle_->setObjectName("lTitle");
    QFont bold = ScreenFont("Arial", 10, true);
    lTitle_->setFont(bold);
    QPalette blue = lTitle_->palette();
    blue.setColor(QPalette::WindowText, QColor(0, 0, 255));
    lTitle_->setPalette(blue);
    lTip_->setObjectName("lTip");
    lTip_->setWordWrap(true);
    lTip_->setFixedSize(kTipWidth, kTipHeight);
    lTip_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lTip_->setTextFormat(Qt::PlainText);
    lTip_->setText(tr("Sorry, no (more) tips are available. You can disable this message by "
                      "unchecking \"%1\" at the bottom of this dialog.")
                       .arg(cbShowTips_->text()));
    cbShowTips_->setObjectName("cbShowTips");
    cbShowTips_->setChecked(true);
    Button2_->setObjectName("Button2");
    Button2_->setDefault(true);
    auto* Button1 = new QPushButton(tr("OK"), this);
    Button1->setObjectName("Button1");

    auto* top = new QHBoxLayout;
    top->addWidget(iBulb, 0, Qt::AlignTop);
    auto* text = new QVBoxLayout;
    text->addWidget(lTitle_);
    text->addWidget(lTip_);
    top->addLayout(text);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(cbShowTips_);
    bottom->addStretch();
    bottom->addWidget(Button2_);
    bottom->addWidget(Button1);
    auto* all = new QVBoxLayout(this);
    all->addLayout(top);
    all->addLayout(bottom);
    fitTip();

    connect(Button2_, &QPushButton::clicked, this, [this] {
        if (!loadNextTip()) reject();
    });
    // "OK" is also the cancel button: Escape closes the dialog the same way.
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
}

bool TipsDialog::showAtStartup() const {
    return cbShowTips_->isChecked();
}

void TipsDialog::setShowAtStartup(bool on) {
    cbShowTips_->setChecked(on);
}

bool TipsDialog::loadNextTip() {
    Button2_->setEnabled(true);
    Tip tip;
    const TipOutcome outcome = LoadNextTip(TipsFile(qnFolder_), TipNumber_, tip);
    if (outcome != TipOutcome::Shown) {
        // The title and body keep what they showed before.
        cbShowTips_->setChecked(false);
        Button2_->setEnabled(false);
        return outcome != TipOutcome::NoFile;
    }
    lTitle_->setText(Latin1(tip.title));
    // The body's lines are joined by blanks, the first one included.
    lTip_->setText(Latin1(tip.body).trimmed());
    fitTip();
    return true;
}

// A tip longer than the box (a translated one) makes the box and the dialog
// taller rather than lose its last lines.
void TipsDialog::fitTip() {
    lTip_->setFixedHeight(std::max(kTipHeight, lTip_->heightForWidth(kTipWidth)));
    layout()->activate();
    setFixedSize(sizeHint());
}

void TipsDialog::showTips() {
    if (!loadNextTip()) return;
    exec();
}

}  // namespace quellion::ui
