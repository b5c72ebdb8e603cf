#include "desktop/identity.h"
#include "desktop/translations.h"
#include "files/image_limit.h"
#include "widgets/after_first_paint.h"
#include "widgets/ui_font.h"
#include "window/main_window.h"

#include <QApplication>
#include <QFontMetrics>
#include <dlfcn.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <future>
#include <system_error>
#include <thread>
#include <vector>

namespace {

// Qt reads the fonts' configuration through fontconfig at the first text the window measures or
// draws, which is its first paint. Read on another thread while the application connects to the
// display, it is there by then; fontconfig keeps one configuration, whichever thread loads it
// first. Found at run time in the fontconfig that Qt brought into the process, so the program
// links nothing of its own for it, and a Qt without fontconfig skips it. `read` is kept once the
// configuration is there.
std::jthread readFontConfigurationAhead(std::promise<void>& read) {
    using Init = int (*)();
    if (const auto init = reinterpret_cast<Init>(dlsym(RTLD_DEFAULT, "FcInit"))) {
        try {
            return std::jthread([init, &read] {
                init();
                read.set_value();
            });
        } catch (const std::system_error&) {
            // Read where it is first needed.
        }
    }
    read.set_value();
    return {};
}

// The window's three faces are looked up in Qt's font database at the first paint. What the
// database finds for a face (the fonts there are, the face's fallbacks, its font file) is kept for
// every thread, so it is found here meanwhile, once the configuration is read, while the window
// is made and shown; each thread still makes its own glyphs, so nothing drawn changes. Waited for
// before the application goes.
std::future<void> findWindowFacesAhead(std::future<void> configurationRead) {
    // Made here, and used there alone: the first also names the face that stands in, which no
    // other thread may meet half named.
    std::vector<QFont> faces{widgets::uiFont(11), widgets::uiFont(11, true), widgets::uiFont(13)};
    try {
        return std::async(
            std::launch::async, [read = std::move(configurationRead), faces = std::move(faces)] {
                read.wait();
                for (const QFont& face : faces)
                    (void)QFontMetrics(face).horizontalAdvance(QStringLiteral("Open 16 × 16"));
            });
    } catch (const std::system_error&) {
        return {}; // found at the first paint
    }
}

} // namespace

int main(int argc, char** argv) {
    // Joined last, after the application is gone.
    std::promise<void> configurationRead;
    const std::jthread fonts = readFontConfigurationAhead(configurationRead);
    QApplication application(argc, argv);
    const std::future<void> faces = findWindowFacesAhead(configurationRead.get_future());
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
