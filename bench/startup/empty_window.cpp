// The yardstick of the start-up benchmark: an empty Qt main window with a
// menu bar, about the size of the game's, and nothing else.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle("Empty Window");
    for (const char* menu : {"File", "Mode", "Game", "Options", "Help"}) {
        QMenu* m = window.menuBar()->addMenu(menu);
        m->addAction("Entry");
    }
    window.resize(500, 420);
    window.show();
    return app.exec();
}
