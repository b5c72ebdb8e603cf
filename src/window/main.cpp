#include "desktop/identity.h"
#include "desktop/translations.h"
#include "files/image_limit.h"
#include "widgets/after_first_paint.h"
#include "window/main_window.h"

#include <QApplication>
#include <dlfcn.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <thread>

namespace {

// Qt reads the fonts' configuration through fontconfig at the first text the window measures or
// draws, which is its first paint. Read on another thread while the application connects to the
// display, it is there by then; fontconfig keeps one configuration, whichever thread loads it
// first. Found at run time in the fontconfig that Qt brought into the process, so the program
// links nothing of its own for it, and a Qt without fontconfig skips it.
std::jthread readFontConfigurationAhead() {
    using Init = int (*)();
    if (const auto init = reinterpret_cast<Init>(dlsym(RTLD_DEFAULT, "FcInit")))
        return std::jthread([init] { init(); });
    return {};
}

} // namespace

int main(int argc, char** argv) {
    // Joined last, after the application is gone.
    const std::jthread fonts = readFontConfigurationAhead();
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
    // What opening the start-up file and the first paint took and let go of goes back to the
    // system once the window is on the screen; the C library would keep it for later otherwise.
    widgets::afterFirstPaint(Zumbel, [] {
#ifdef __GLIBC__
        malloc_trim(0);
#endif
    });
    return application.exec();
}
