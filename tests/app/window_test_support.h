#pragma once

#include "app/error_report.h"
#include "app/image_view.h"
#include "app/main_window.h"
#include "grid/geometry.h"
#include "surface/color.h"

#include <QFile>
#include <QImage>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>

// Readable strings in failure messages.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

namespace app_test {

// Everything an image reports, one line per signal, in order.
class PointerLog {
  public:
    void watch(app::TImage* image) {
        const QString name = image->objectName();
        QObject::connect(image, &app::TImage::mouseDown, [this, name](auto b, int s, int x, int y) {
            lines << QStringLiteral("%1 down %2 %3 %4 %5")
                         .arg(name, buttonName(b))
                         .arg(s)
                         .arg(x)
                         .arg(y);
        });
        QObject::connect(image, &app::TImage::mouseMove, [this, name](int s, int x, int y) {
            lines << QStringLiteral("%1 move %2 %3 %4").arg(name).arg(s).arg(x).arg(y);
        });
        QObject::connect(image, &app::TImage::mouseUp, [this, name](auto b, int s, int x, int y) {
            lines << QStringLiteral("%1 up %2 %3 %4 %5")
                         .arg(name, buttonName(b))
                         .arg(s)
                         .arg(x)
                         .arg(y);
        });
        QObject::connect(image, &app::TImage::clicked,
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

// Reports go to a list instead of a message box while a test runs.
class ReportRecorder {
  public:
    ReportRecorder()
        : previous_(app::setErrorPresenter([this](const QString& title, const QString& text) {
              reports << title + QStringLiteral(" | ") + text;
          })) {}
    ~ReportRecorder() { app::setErrorPresenter(previous_); }
    ReportRecorder(const ReportRecorder&) = delete;
    ReportRecorder& operator=(const ReportRecorder&) = delete;

    QStringList reports;

  private:
    app::ErrorPresenter previous_;
};

// The colour of cell (c, r) of the grid.
inline surface::Color cellOf(const app::TZumbel& w, int c, int r) {
    return w.Image1->raster().pixel(grid::centreOf(c), grid::centreOf(r));
}

// A press and release of the pen at a cell, in the current colour.
inline void penClick(app::TZumbel& w, int c, int r) {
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

// Answers the dialogs from a script and remembers what they were shown with.
class ScriptedDialogs : public app::FileDialogs {
  public:
    std::optional<QString> answer;
    QStringList shownWith;

  protected:
    std::optional<QString> runOpenDialog(const QString& initialDir) override {
        shownWith << QStringLiteral("open ") + initialDir;
        return answer;
    }
    std::optional<QString> runSaveDialog(const QString& proposedName) override {
        shownWith << QStringLiteral("save ") + proposedName;
        return answer;
    }
};

// A window whose dialogs answer from a script, never a real dialog.
struct ScriptedWindow {
    ScriptedDialogs* dialogs = new ScriptedDialogs;
    app::TZumbel w{std::unique_ptr<app::FileDialogs>(dialogs)};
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
