#include "app/app_title.h"
#include "app/main_window.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    // The title names the program; the window's caption is its own.
    QApplication::setApplicationName(app::applicationTitle());
    // Lets the desktop match the window to its menu entry.
    QGuiApplication::setDesktopFileName(QStringLiteral("example.iconedit.IconEditor"));
    app::TZumbel Zumbel(nullptr, nullptr, QApplication::arguments());
    Zumbel.show();
    return application.exec();
}
