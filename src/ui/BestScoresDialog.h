// File > Best Scores: the ten best scores of a mode, over all its layouts or
// on one; a score just entered is picked out and its name may be changed
// once, which writes the best-score file again.
#pragma once

#include <QDialog>
#include <string>

#include "records/BestScores.h"

class QComboBox;
class QLabel;
class QTableWidget;

namespace quellion::ui {

class BestScoresDialog : public QDialog {
    Q_OBJECT
  public:
    // scores are the tables the game keeps, path their file.
    BestScoresDialog(BestScores& scores, std::string path, QWidget* parent = nullptr);

    // Fills the tables of mode (one of those with scores, or the first) on
    // layout ("" all layouts). entry is a score just entered: its row is
    // picked out and its name cell editable, once.
    void showScores(const std::string& mode, const std::string& layout = {}, int entry = -1);
    // showScores, then the dialog modally; a changed name is written back.
    void runScores(const std::string& mode, const std::string& layout = {}, int entry = -1);

    QTableWidget* table() const { return table_; }
    QComboBox* modeBox() const { return modes_; }
    QComboBox* layoutBox() const { return layouts_; }
    // The name typed into the picked-out row is kept and the file written.
    void keepName();

  private:
    void fillLayouts();
    void fill();

    BestScores& scores_;
    const std::string path_;
    QComboBox* modes_;
    QComboBox* layouts_;
    QTableWidget* table_;
    QLabel* empty_;
    int entry_ = -1;
    int entryRow_ = -1;
    bool filling_ = false;
};

}  // namespace quellion::ui
