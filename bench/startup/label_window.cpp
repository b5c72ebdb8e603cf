// A second reference for the start-up benchmark: the floor's bare window with one caption, placed
// at a fixed position as the editor places all of its captions. What it takes beyond the floor
// is what any such window pays: setting the first text starts Qt's accessibility bridge before
// the window is mapped (the bare window starts it only after), and the font database and text
// shaping follow at the first paint.
#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    window.setFixedSize(403, 394);
    QLabel label(QStringLiteral("Icon Editor"), &window);
    // A label without a size of its own is measured when shown, which would read the fonts
    // before the window is mapped; the editor gives every component its place.
    label.setGeometry(72, 328, 54, 13);
    window.show();
    return application.exec();
}
