// The style editor.
#include "ui/TileManager.h"

#include <QBuffer>
#include <QColorDialog>
#include <QComboBox>
#include <QDir>
#include <QFontDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSaveFile>
#include <QVBoxLayout>

#include "presentation/Style.h"
#include "ui/Canvas.h"
#include "ui/Language.h"

namespace quellion::ui {

namespace {

// QT_TRANSLATE_NOOP only marks the text; tr(kCreateNew) translates it in the dialog's context when
// the style box is filled.
constexpr const char* kCreateNew =
    QT_TRANSLATE_NOOP("quellion::ui::TileManager", "Create New Style");
// These integers are the fallbacks read when a role has no colour entry in the style's section;
// FromColour turns them into QColor.
constexpr int kEditorTileColour = 16711680;
constexpr int kEditorFontColour = 16777215;
// The square a texture must fill: the largest cell pitch and the 49 pixels
// the random window of a tile may move by.
constexpr int kTextureSquare = 26 + 49;

// Settings store colours as integers; these convert through the Colour type, and ToColour keeps
// only red, green and blue.
QColor FromColour(int c) {
    return ToQColor(static_cast<Colour>(c));
}
int ToColour(const QColor& c) {
    return static_cast<int>(RGB(c.red(), c.green(), c.blue()));
}

// A widget's palette is replaced as a whole, so one role is changed on a copy that is then set
// back.
void SetWindowColour(QWidget* w, const QColor& c, QPalette::ColorRole role) {
    QPalette p = w->palette();
    p.setColor(role, c);
    w->setPalette(p);
}

}  // namespace

// The constructor builds the widgets, installs the default hooks, lays out and connects
// everything, opens the browser in the textures folder and loads the first role's values. iImage_
// has no parent until its layout adopts it.
TileManager::TileManager(SettingsFile& settings, std::string appDir, QWidget* parent)
    : QDialog(parent),
      settings_(settings),
      appDir_(std::move(appDir)),
      Style_(new QComboBox(this)),
      WhichTile_(new QComboBox(this)),
      bFont_(new QPushButton(tr("Font Name"), this)),
      rImage_(new QRadioButton(tr("is an image"), this)),
      rSolid_(new QRadioButton(tr("is a solid color"), this)),
      bCopy_(new QPushButton(tr("Copy"), this)),
      bColor_(new QPushButton(tr("Color"), this)),
      bSave_(new QPushButton(tr("Save"), this)),
      pTile_(new QLabel(this)),
      iTile_(new QLabel(pTile_)),
      gtile_(new QLabel("W", pTile_)),
      gTile2_(new QLabel("W", pTile_)),
      DriveComboBox1_(new QComboBox(this)),
      DirectoryListBox1_(new QListWidget(this)),
      FileListBox1_(new QListWidget(this)),
      iImage_(new QLabel) {
    setWindowTitle(tr("Tile Manager"));
    setObjectName("frmBG");

    // The default colour hook returns an invalid colour on cancel, which colourClicked and
    // fontColourClicked test before changing anything.
    chooseColour = [this](QColor start) { return QColorDialog::getColor(start, this); };
    // The font dialog starts at 14 points in the current family, and family is written only when
    // the player accepts.
    chooseFont = [this](QString& family) {
        bool ok = false;
        const QFont f = QFontDialog::getFont(&ok, QFont(family, 14), this);
        if (ok) family = f.family();
        return ok;
    };
    // The name comes back untrimmed and possibly empty; saveClicked trims it and checks it.
    askStyleName = [this](QString& name) {
        bool ok = false;
        name = QInputDialog::getText(this, tr("Creating New Style"), tr("Style Name"),
                                     QLineEdit::Normal, QString(), &ok);
        return ok;
    };
    reportError = [this](const QString& m) { QMessageBox::critical(this, "Quellion", m); };

    Style_->setObjectName("Style");
    // Entry 0 is always "Create New Style", which newStyleChosen tests by index; the saved styles
    // follow in the order StyleNames gives.
    Style_->addItem(tr(kCreateNew));
    for (const std::string& name : StyleNames(settings_))
        Style_->addItem(Latin1(name));
    // Nothing is selected at first, so styleName() is empty and saveClicked does nothing until a
    // style is chosen.
    Style_->setCurrentIndex(-1);
    WhichTile_->setObjectName("WhichTile");
    // This order fixes roleLetter's mapping: index 0 is 'p', 1 is 's', 2 is 't' and 3 is 'm'.
    WhichTile_->addItems({tr("Perimeter"), tr("Selected"), tr("Target"), tr("Matched")});
    WhichTile_->setCurrentIndex(0);
    bFont_->setObjectName("bFont");
    auto* BitBtn1 = new QPushButton(tr("Font Color"), this);
    BitBtn1->setObjectName("BitBtn1");
    rImage_->setObjectName("rImage");
    rSolid_->setObjectName("rSolid");
    bCopy_->setObjectName("bCopy");
    bCopy_->setToolTip(tr("Copy image into current tile"));
    bColor_->setObjectName("bColor");
    // Color starts disabled until "is a solid color" is clicked, and Save starts disabled until
    // something is edited.
    bColor_->setEnabled(false);
    bSave_->setObjectName("bSave");
    bSave_->setEnabled(false);

    // The sample tile: a shadowed "W" on the role's background.
    pTile_->setObjectName("pTile");
    pTile_->setFixedSize(25, 25);
    pTile_->setAutoFillBackground(true);
    iTile_->setObjectName("iTile");
    iTile_->setGeometry(0, 0, 25, 25);
    const QFont face = ScreenFont("Arial", 12, true);
    for (QLabel* l : {gTile2_, gtile_}) {
        l->setFont(face);
        l->setAlignment(Qt::AlignCenter);
    }
    gtile_->setObjectName("gtile");
    gTile2_->setObjectName("gTile2");
    gtile_->setGeometry(0, 0, 25, 25);
    // The black copy sits 1 pixel right of and 2 pixels below the face; the raise order puts
    // gtile_ above gTile2_, and both above iTile_.
    gTile2_->setGeometry(1, 2, 25, 25);
    SetWindowColour(gTile2_, Qt::black, QPalette::WindowText);
    gTile2_->raise();
    gtile_->raise();

    DriveComboBox1_->setObjectName("DriveComboBox1");
    // One entry per root the platform reports, each by its absolute path.
    for (const QFileInfo& d : QDir::drives())
        DriveComboBox1_->addItem(d.absolutePath());
    DirectoryListBox1_->setObjectName("DirectoryListBox1");
    DirectoryListBox1_->setFixedSize(180, 150);
    FileListBox1_->setObjectName("FileListBox1");
    FileListBox1_->setFixedSize(160, 150);
    iImage_->setObjectName("iImage");
    iImage_->setFixedSize(kTextureSquare, kTextureSquare);
    iImage_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto* OK = new QPushButton(tr("OK"), this);
    OK->setObjectName("OK");

    // Layout: style and role on top, the tile's settings beside its sample,
    // the browser and the preview below.
    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(tr("Style:"), this));
    top->addWidget(Style_, 1);
    top->addWidget(new QLabel(tr("Tile:"), this));
    top->addWidget(WhichTile_);
    auto* background = new QGroupBox(tr("Tile Background:"), this);
    auto* bgRows = new QVBoxLayout(background);
    auto* imageRow = new QHBoxLayout;
    imageRow->addWidget(rImage_);
    imageRow->addWidget(bCopy_);
    auto* solidRow = new QHBoxLayout;
    solidRow->addWidget(rSolid_);
    solidRow->addWidget(bColor_);
    bgRows->addLayout(imageRow);
    bgRows->addLayout(solidRow);
    auto* fontColumn = new QVBoxLayout;
    fontColumn->addWidget(bFont_);
    fontColumn->addWidget(BitBtn1);
    auto* middle = new QHBoxLayout;
    middle->addLayout(fontColumn);
    middle->addWidget(background);
    middle->addWidget(pTile_, 0, Qt::AlignCenter);
    middle->addWidget(bSave_, 0, Qt::AlignVCenter);
    auto* frame = new QGroupBox(tr("Image must fill this square:"), this);
    auto* frameRow = new QVBoxLayout(frame);
    frameRow->addWidget(iImage_, 0, Qt::AlignCenter);
    auto* browser = new QGridLayout;
    browser->addWidget(new QLabel(tr("View image files ..."), this), 0, 0, 1, 2);
    browser->addWidget(DriveComboBox1_, 1, 0);
    browser->addWidget(DirectoryListBox1_, 2, 0);
    browser->addWidget(FileListBox1_, 2, 1);
    browser->addWidget(frame, 2, 2);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(OK);
    auto* all = new QVBoxLayout(this);
    all->addLayout(top);
    all->addLayout(middle);
    all->addLayout(browser);
    all->addLayout(bottom);

    // activated fires only on the player's choice, not on setCurrentIndex, so setStyleName,
    // selectNextStyle and saveClicked change the box without running styleChange.
    connect(Style_, &QComboBox::activated, this, [this] { styleChange(); });
    connect(WhichTile_, &QComboBox::activated, this, [this] { whichTileChange(); });
    connect(rImage_, &QRadioButton::clicked, this, [this] { imageClicked(); });
    connect(rSolid_, &QRadioButton::clicked, this, [this] { solidClicked(); });
    connect(bColor_, &QPushButton::clicked, this, [this] { colourClicked(); });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { fontColourClicked(); });
    connect(bFont_, &QPushButton::clicked, this, [this] { fontClicked(); });
    connect(bCopy_, &QPushButton::clicked, this, [this] { copyClicked(); });
    connect(bSave_, &QPushButton::clicked, this, [this] { saveClicked(); });
    connect(OK, &QPushButton::clicked, this, &QDialog::accept);
    // currentRowChanged also fires while browse clears and refills the list; fileChange ignores it
    // during showing_ or when no row is current.
    connect(FileListBox1_, &QListWidget::currentRowChanged, this, [this] { fileChange(); });
    // Each directory item carries its full path in UserRole, because its text is only the indented
    // display name.
    connect(DirectoryListBox1_, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { browse(item->data(Qt::UserRole).toString()); });
    connect(DriveComboBox1_, &QComboBox::activated, this,
            [this] { browse(DriveComboBox1_->currentText()); });

    // The browser starts in the folder of the "Textures" setting, or in the
    // nearest folder above it that exists.
    const std::string textures =
        settings_.ReadString("Options", "Textures", appDir_ + "qn/textures");
    QDir start(Latin1(textures));
    // The loop steps up while the folder is missing and a step up succeeds. If it stops on a
    // missing folder, the browser starts at the file system root.
    while (!start.exists() && start.cdUp()) {
    }
    folder_ = start.exists() ? start.absolutePath() : QDir::rootPath();
    // showing_ is raised around this first browse so that the starting folder is not written back
    // to the settings.
    showing_ = true;
    browse(folder_);
    showing_ = false;
    // The editor starts on the first role of whatever styleName() names at this point.
    StyleSection_ = StyleSection(styleName().toStdString());
    whichTileChange();
}

// ---- the style box and the style label ----

QString TileManager::styleName() const {
    // Index -1 means nothing is chosen, and gives an empty name instead of the box's text.
    return Style_->currentIndex() < 0 ? QString() : Style_->currentText();
}

bool TileManager::newStyleChosen() const {
    return Style_->currentIndex() == 0;
}

void TileManager::setStyleName(const QString& name) {
    // findText gives -1 for a name not in the box, which leaves nothing selected.
    Style_->setCurrentIndex(Style_->findText(name));
}

std::string TileManager::selectNextStyle() {
    const int i = NextStyleItem(Style_->currentIndex(), Style_->count());
    Style_->setCurrentIndex(i);
    // An empty string is returned when NextStyleItem gives a negative index.
    return i < 0 ? std::string() : Style_->currentText().toStdString();
}

void TileManager::editStyles() {
    // exec blocks until OK or a close; showEvent refreshes the role each time the editor opens.
    exec();
}

void TileManager::showEvent(QShowEvent* event) {
    // showing_ stays raised during the refresh so that browse or fileChange running meanwhile
    // writes no setting and loads no preview.
    showing_ = true;
    QDialog::showEvent(event);
    // The section and the role are read again at every opening, so the sample matches the settings
    // as they are then.
    StyleSection_ = StyleSection(styleName().toStdString());
    whichTileChange();
    showing_ = false;
}

void TileManager::styleChange() {
    const QString name = styleName();
    // Choosing "Create New Style" keeps the previous section and values; a name is asked for only
    // on Save.
    if (newStyleChosen()) return;
    if (loadStyle) loadStyle(name.toStdString());
    // Switching styles drops unsaved edits, so Save goes back to disabled.
    bSave_->setEnabled(false);
    StyleSection_ = StyleSection(name.toStdString());
    whichTileChange();
}

// ---- one role ----

char TileManager::roleLetter() const {
    switch (WhichTile_->currentIndex()) {
        case 1:
            return 's';
        case 2:
            return 't';
        case 3:
            return 'm';
        default:
            return 'p';
    }
}

void TileManager::whichTileChange() {
    const std::string r(1, roleLetter());
    // Each role's keys carry its letter in front; for "Selected" these are "sTileColor",
    // "sTileFontColor" and "sTile".
    panelColour_ =
        FromColour(settings_.ReadInteger(StyleSection_, r + "TileColor", kEditorTileColour));
    faceColour_ =
        FromColour(settings_.ReadInteger(StyleSection_, r + "TileFontColor", kEditorFontColour));
    // A nonzero "Tile" value marks a textured role, but a texture that fails to load shows the
    // role as solid.
    bool image = settings_.ReadInteger(StyleSection_, r + "Tile", 0) != 0;
    tileImage_ = QImage();
    if (image) {
        tileImage_ =
            LoadPicture(Latin1(appDir_), Latin1(StyleTextureFile(styleName().toStdString(), r[0])));
        image = !tileImage_.isNull();
    }
    // The Color button stays as the radio buttons' clicks left it: disabled
    // until "is a solid color" is clicked.
    const bool colourEnabled = bColor_->isEnabled();
    // setBackgroundKind would enable Color for every solid role, so the previous state is put back
    // right after it.
    setBackgroundKind(image);
    bColor_->setEnabled(colourEnabled);
    showSample();
}

void TileManager::setBackgroundKind(bool image) {
    rImage_->setChecked(image);
    rSolid_->setChecked(!image);
    iTile_->setVisible(image);
    // Only one of Color and Copy is enabled, matching the chosen kind.
    bColor_->setEnabled(!image);
    bCopy_->setEnabled(image);
}

void TileManager::showSample() {
    SetWindowColour(pTile_, panelColour_, QPalette::Window);
    SetWindowColour(gtile_, faceColour_, QPalette::WindowText);
    // The sample shows the top-left 25×25 of the texture; iTile_ stays hidden for solid roles.
    iTile_->setPixmap(tileImage_.isNull() ? QPixmap()
                                          : QPixmap::fromImage(tileImage_.copy(0, 0, 25, 25)));
}

void TileManager::imageClicked() {
    setBackgroundKind(true);
    // A radio click marks the role as edited even when the kind does not change.
    bSave_->setEnabled(true);
}

void TileManager::solidClicked() {
    setBackgroundKind(false);
    bSave_->setEnabled(true);
}

void TileManager::colourClicked() {
    // With no hook the colour is invalid, so nothing changes.
    const QColor c = chooseColour ? chooseColour(panelColour_) : QColor();
    if (!c.isValid()) return;
    panelColour_ = c;
    showSample();
    bSave_->setEnabled(true);
}

void TileManager::fontColourClicked() {
    const QColor c = chooseColour ? chooseColour(faceColour_) : QColor();
    if (!c.isValid()) return;
    faceColour_ = c;
    showSample();
    bSave_->setEnabled(true);
}

void TileManager::fontClicked() {
    QString family = bFont_->font().family();
    if (!chooseFont || !chooseFont(family)) return;
    // The family goes to the button, the face and its shadow so that the sample shows it;
    // setFaceName passes it on to the board. No setting is written here.
    for (QWidget* w : {static_cast<QWidget*>(bFont_), static_cast<QWidget*>(gtile_),
                       static_cast<QWidget*>(gTile2_)}) {
        QFont f = w->font();
        f.setFamily(family);
        w->setFont(f);
    }
    if (setFaceName) setFaceName(family);
    bSave_->setEnabled(true);
}

// ---- the browser ----

void TileManager::browse(const QString& folder) {
    QDir dir(folder);
    // A missing folder leaves the browser and folder_ unchanged.
    if (!dir.exists()) return;
    folder_ = dir.absolutePath();
    DirectoryListBox1_->clear();
    // The folders from the root down to this one, then its subfolders.
    QStringList path;
    // The chain is built root first, so /a/b gives "/", "/a", "/a/b".
    for (QDir up = dir;;) {
        path.prepend(up.absolutePath());
        if (!up.cdUp()) break;
    }
    int depth = 0;
    for (const QString& p : path) {
        // The root shows its full path and every other folder its own name, indented two spaces
        // per level: "/", "  a", "    b", then b's subfolders at six spaces.
        const QString name = depth == 0 ? p : QDir(p).dirName();
        auto* item = new QListWidgetItem(QString(depth * 2, ' ') + name, DirectoryListBox1_);
        item->setData(Qt::UserRole, p);
        depth++;
    }
    // The current row is the browsed folder itself, the last of its chain.
    DirectoryListBox1_->setCurrentRow(DirectoryListBox1_->count() - 1);
    for (const QString& sub : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        auto* item = new QListWidgetItem(QString(depth * 2, ' ') + sub, DirectoryListBox1_);
        item->setData(Qt::UserRole, dir.filePath(sub));
    }
    FileListBox1_->clear();
    QStringList files;
    // Only .bmp files are listed, matched without regard to case and sorted by name ignoring case.
    for (const QString& f : dir.entryList(QDir::Files, QDir::Name | QDir::IgnoreCase))
        if (f.endsWith(".bmp", Qt::CaseInsensitive)) files << f;
    FileListBox1_->addItems(files);
    // No file is chosen afterwards, and the preview keeps its last picture until one is.
    FileListBox1_->setCurrentRow(-1);
    // Outside start-up and the show refresh, each successful browse stores the folder as the
    // "Textures" option. A failed write is reported, but the browser still moves.
    if (!showing_) {
        try {
            settings_.WriteString("Options", "Textures", folder_.toStdString());
        } catch (const SettingsWriteError& e) {
            if (reportError) reportError(TrCoreMessage(e.what()));
        }
    }
}

void TileManager::fileChange() {
    if (showing_) return;
    QListWidgetItem* item = FileListBox1_->currentItem();
    if (!item) return;
    // A file that cannot be read gives a null image, which clears the preview.
    previewImage_ = ReadPictureFile(QDir(folder_).filePath(item->text()));
    iImage_->setPixmap(previewImage_.isNull() ? QPixmap() : QPixmap::fromImage(previewImage_));
    iImage_->show();
}

void TileManager::copyClicked() {
    if (previewImage_.isNull()) return;
    // The whole picture becomes the role's texture, detached from the preview; the sample shows
    // only its corner, and Save writes all of it.
    tileImage_ = previewImage_.copy();
    showSample();
    bSave_->setEnabled(true);
}

// ---- saving the role ----

bool TileManager::acceptableStyleName(const QString& name) {
    // Checked on the bytes the settings file and the texture names get.
    const std::string problem = StyleNameProblem(name.toLatin1().toStdString());
    // An empty problem text means the name is acceptable; anything else is translated and
    // reported.
    if (problem.empty()) return true;
    if (reportError) reportError(TrCore(problem));
    return false;
}

void TileManager::saveClicked() {
    QString name = styleName();
    // With nothing chosen in the style box, there is nothing to save.
    if (name.isEmpty()) return;
    if (newStyleChosen()) {
        QString asked;
        // A cancelled or blank name ends the save before anything is written.
        if (!askStyleName || !askStyleName(asked)) return;
        asked = asked.trimmed();
        if (asked.isEmpty()) return;
        if (!acceptableStyleName(asked)) return;
        // A name already in the box selects that entry instead of adding a duplicate, and this
        // role of that style is then overwritten.
        if (Style_->findText(asked) < 0) Style_->addItem(asked);
        Style_->setCurrentIndex(Style_->findText(asked));
        name = asked;
    }
    // A style read from the file goes through the same rule: its name also
    // names the texture file written below.
    if (!acceptableStyleName(name)) return;
    // The Latin-1 bytes used here are the same ones acceptableStyleName checked.
    const std::string n = name.toLatin1().toStdString();
    const std::string section = StyleSection(n);
    const char r = roleLetter();
    const bool image = rImage_->isChecked();
    try {
        // The three keys are written as one batch. On an error nothing more happens: the section
        // and texture are not updated and Save stays enabled for another try.
        settings_.BeginBatch();
        settings_.WriteInteger(section, std::string(1, r) + "TileColor", ToColour(panelColour_));
        settings_.WriteInteger(section, std::string(1, r) + "TileFontColor", ToColour(faceColour_));
        settings_.WriteInteger(section, std::string(1, r) + "Tile", image ? 1 : 0);
        settings_.EndBatch();
    } catch (const SettingsWriteError& e) {
        if (reportError) reportError(TrCoreMessage(e.what()));
        return;
    }
    // The editor now reads this role from the section it has just written.
    StyleSection_ = section;
    // Only an image role with a picture has a texture to write; a solid
    // role keeps whatever texture file the style had.
    if (image && !tileImage_.isNull()) {
        const QString path = Latin1(appDir_ + StyleTextureFile(n, r));
        // The texture's folder is created if needed. QSaveFile writes to a temporary file and
        // replaces the old one only on commit, so a failed save leaves the previous texture in
        // place.
        QDir().mkpath(QFileInfo(path).absolutePath());
        QSaveFile file(path);
        // The image is converted to RGB32 before the BMP is written, so any alpha channel is
        // dropped.
        const bool saved = file.open(QIODevice::WriteOnly) &&
                           tileImage_.convertToFormat(QImage::Format_RGB32).save(&file, "BMP") &&
                           file.commit();
        if (!saved) {
            if (reportError)
                reportError(tr("Unable to write to %1: %2").arg(path, file.errorString()));
            return;
        }
        // The texture is read back from disk so that the sample shows what the game will load.
        tileImage_ = LoadPicture(Latin1(appDir_), Latin1(StyleTextureFile(n, r)));
        showSample();
    }
    // Save is disabled only after everything has been written.
    bSave_->setEnabled(false);
}

}  // namespace quellion::ui
