#include "desktop/identity.h"
#include "desktop/translations.h"
#include "files/image_limit.h"
#include "window/main_window.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    // Before the first text is made: every caption, hint and message is read in the language.
    desktop::installTranslations();
    // Pictures pasted before any file was read decode up to the same limit as opened ones.
    files::useImageAllocationLimit();
    // The title names the program; the window's caption is its own.
    QApplication::setApplicationName(desktop::applicationTitle());
    // Lets the desktop match the window to its menu entry.
    QGuiApplication::setDesktopFileName(desktop::applicationId());
    window::TZumbel Zumbel(nullptr, nullptr, QApplication::arguments());
    Zumbel.show();
    return application.exec();
}
