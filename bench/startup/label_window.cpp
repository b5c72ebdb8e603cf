// A second reference for the start-up benchmark: the floor's bare window with one line of text.
// What it takes beyond the floor is what any window with text pays (the font database, text
// shaping, the accessibility bridge), not the editor's own work.
#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    window.setFixedSize(403, 394);
    QLabel label(QStringLiteral("Icon Editor"), &window);
    window.show();
    return application.exec();
}
