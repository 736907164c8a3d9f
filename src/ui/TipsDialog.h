// The "Tip of the Day" dialog (TfTips): one numbered tip at a time from the
// tips file, continuing across runs with the number of the last tip shown.
#pragma once

#include <QDialog>
#include <QString>
#include <cstdint>
#include <string>

#include "records/Tips.h"

class QCheckBox;
class QLabel;
class QPushButton;

namespace quellion::ui {

class TipsDialog : public QDialog {
    Q_OBJECT
  public:
    // qnFolder is the data folder, with a trailing "/", holding "TIPS.TXT".
    TipsDialog(std::string qnFolder, QWidget* parent = nullptr);

    // TipNumber: the tip shown last ("LastTip" across runs).
    int16_t tipNumber() const { return TipNumber_; }
    void setTipNumber(int16_t n) { TipNumber_ = n; }
    // The check box "Show Tips at Startup" ("TOTD" across runs).
    bool showAtStartup() const;
    void setShowAtStartup(bool on);

    // Shows the next tip modally; with no readable tips file the dialog
    // closes at once.
    void showTips();
    // The next tip into the dialog; false when the tips file is unreadable.
    bool loadNextTip();

  private:
    void fitTip();

    const std::string qnFolder_;
    int16_t TipNumber_ = 0;
    QLabel* lTitle_;
    QLabel* lTip_;
    QCheckBox* cbShowTips_;
    QPushButton* Button2_;
};

}  // namespace quellion::ui
