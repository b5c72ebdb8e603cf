// The floor of the start-up benchmark: a bare Qt Widgets window of the editor's size, nothing
// in it. Whatever the editor takes beyond this is its own.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    window.setFixedSize(403, 394);
    window.show();
    return application.exec();
}
