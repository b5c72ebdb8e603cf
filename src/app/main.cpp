#include "app/app_title.h"
#include "app/main_window.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    // The title names the program; the window's caption is its own.
    QApplication::setApplicationName(app::applicationTitle());
    app::TZumbel Zumbel(nullptr, nullptr, QApplication::arguments());
    Zumbel.show();
    return application.exec();
}
