#pragma once

#include "grid/geometry.h"
#include "scripted_dialogs.h"
#include "surface/color.h"
#include "widgets/image_view.h"
#include "window/main_window.h"

#include <QFile>
#include <QImage>
#include <QString>
#include <QStringList>
#include <QWindow>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <ostream>

namespace app_test {

// Everything an image reports, one line per signal, in order.
class PointerLog {
  public:
    void watch(widgets::TImage* image) {
        const QString name = image->objectName();
        QObject::connect(image, &widgets::TImage::mouseDown,
                         [this, name](auto b, int s, int x, int y) {
                             lines << QStringLiteral("%1 down %2 %3 %4 %5")
                                          .arg(name, buttonName(b))
                                          .arg(s)
                                          .arg(x)
                                          .arg(y);
                         });
        QObject::connect(image, &widgets::TImage::mouseMove, [this, name](int s, int x, int y) {
            lines << QStringLiteral("%1 move %2 %3 %4").arg(name).arg(s).arg(x).arg(y);
        });
        QObject::connect(image, &widgets::TImage::mouseUp,
                         [this, name](auto b, int s, int x, int y) {
                             lines << QStringLiteral("%1 up %2 %3 %4 %5")
                                          .arg(name, buttonName(b))
                                          .arg(s)
                                          .arg(x)
                                          .arg(y);
                         });
        QObject::connect(image, &widgets::TImage::clicked,
                         [this, name] { lines << QStringLiteral("%1 click").arg(name); });
    }

    QStringList lines;

  private:
    static QString buttonName(tools::MouseButton b) {
        switch (b) {
        case tools::MouseButton::Left:
            return QStringLiteral("L");
        case tools::MouseButton::Right:
            return QStringLiteral("R");
        case tools::MouseButton::Middle:
            return QStringLiteral("M");
        }
        return {};
    }
};

// The colour of cell (c, r) of the grid.
inline surface::Color cellOf(const window::TZumbel& w, int c, int r) {
    return w.Image1->raster().pixel(grid::centreOf(c), grid::centreOf(r));
}

// A press and release of the pen at a cell, in the current colour.
inline void penClick(window::TZumbel& w, int c, int r) {
    w.Image1MouseDown(tools::MouseButton::Left, tools::ssLeft, grid::centreOf(c),
                      grid::centreOf(r));
    w.Image1MouseUp(tools::MouseButton::Left, 0, grid::centreOf(c), grid::centreOf(r));
}

// A file's bytes; none when it cannot be read.
inline QByteArray fileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline surface::Color colorAt(const QImage& image, int x, int y) {
    return surface::fromQRgb(image.pixel(x, y));
}

// What the window shows, as a picture of its client area.
inline QImage picture(QWidget& window) {
    return window.grab().toImage();
}

// The title as the window system shows it: with the mark of unsaved changes in place of the
// title's placeholder, or without either.
inline QString shownTitle(QWidget& window) {
    window.winId(); // the native window the title is handed to
    return window.windowHandle()->title();
}

// A window whose dialogs answer from a script, never a real dialog.
struct ScriptedWindow {
    ScriptedWindow() : ScriptedWindow(nullptr, {}) {}
    // Started with the program's arguments, the program first.
    explicit ScriptedWindow(QStringList arguments)
        : ScriptedWindow(nullptr, std::move(arguments)) {}
    // Reports while the window is made go to `recorder`.
    explicit ScriptedWindow(ReportRecorder& recorder, QStringList arguments = {})
        : ScriptedWindow(&recorder, std::move(arguments)) {}

    ScriptedDialogs* dialogs;
    window::TZumbel w;

  private:
    ScriptedWindow(ReportRecorder* recorder, QStringList arguments)
        : dialogs(watched(new ScriptedDialogs, recorder)),
          w(std::unique_ptr<desktop::Dialogs>(dialogs), nullptr, std::move(arguments)) {
        // A menu would wait for a choice no script makes.
        w.popUpMenu = [](QMenu&, const QPoint&) {};
    }
    static ScriptedDialogs* watched(ScriptedDialogs* dialogs, ReportRecorder* recorder) {
        if (recorder)
            recorder->watch(*dialogs);
        return dialogs;
    }
};

// Answers the question about unsaved changes while it lives, and counts how often it was asked.
class ScriptedQuestion {
  public:
    ScriptedQuestion(ScriptedWindow& window, desktop::SaveChangesAnswer answer)
        : dialogs_(*window.dialogs) {
        dialogs_.questionAnswer = answer;
        dialogs_.asked = 0;
    }
    ~ScriptedQuestion() { dialogs_.questionAnswer.reset(); }
    ScriptedQuestion(const ScriptedQuestion&) = delete;
    ScriptedQuestion& operator=(const ScriptedQuestion&) = delete;

    int asked() const { return dialogs_.asked; }

  private:
    ScriptedDialogs& dialogs_;
};

// What Save writes for the window when its dialog answers `path`; none when nothing was written.
inline QByteArray savedBytes(ScriptedWindow& s, const QString& path) {
    s.dialogs->answer = path;
    s.w.BuSaveClick();
    return fileBytes(path);
}

// An icon file at `path` with the one cell (c, r) in the colour of palette swatch `swatch`, the
// rest transparent, saved by a window of its own.
inline QString iconWithOneCell(const QString& path, int swatch, int c, int r) {
    ScriptedWindow other;
    other.w.ShapeMouseDown(swatch);
    penClick(other.w, c, r);
    other.dialogs->answer = path;
    other.w.BuSaveClick();
    return path;
}

} // namespace app_test
