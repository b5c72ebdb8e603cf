// A long seeded run of random user actions against the real window, checking after each one
// that the picture and everything derived from it stay sound. ICONEDIT_SOAK_ACTIONS and
// ICONEDIT_SOAK_SEED set the length and the seed; the run reports its speed and memory.
#include "grid/geometry.h"
#include "widgets/image_view.h"
#include "widgets/panel.h"
#include "widgets/shape.h"
#include "widgets/speed_button.h"
#include "window_test_support.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <cstdio>
#include <random>
#include <unistd.h>

// How QtTest itself delivers pointer events; used here for moves that carry modifier keys.
Q_GUI_EXPORT void qt_handleMouseEvent(QWindow* window, const QPointF& local, const QPointF& global,
                                      Qt::MouseButtons state, Qt::MouseButton button,
                                      QEvent::Type type, Qt::KeyboardModifiers mods, int timestamp);

using namespace surface;

namespace {

// The second field of statm is the resident size in pages, so with 4096-byte pages 2500 pages make
// 10000 KiB. The result is 0 where the file cannot be opened or has no such field.
long residentKiB() {
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toLong() * (sysconf(_SC_PAGESIZE) / 1024) : 0;
}

// An unset variable, an empty one or one that is not a whole number gives the fallback. A negative
// number is taken as it is, and as a count of actions it means that none are run.
long envNumber(const char* name, long fallback) {
    bool ok = false;
    const long v = qEnvironmentVariable(name).toLong(&ok);
    return ok ? v : fallback;
}

// Holds the window and plays one random action per step(), either a piece of a pointer gesture or
// a command, then runs the checks. Every choice is drawn from the one generator, so an added,
// removed or reordered draw changes all the actions that follow it for a given seed.
class Soak {
  public:
    explicit Soak(unsigned seed) : rng_(seed) {
        // The window's pauses are replaced by nothing, so they do not slow the run. It must be
        // shown before the first step, because the events are sent to windowHandle(), which is
        // null until the native window exists.
        w.sleep = [](int) {};
        w.show();
        makeFiles();
    }

    app_test::ScriptedWindow window;
    // This and reports refer to window, so window has to be declared before them.
    window::TZumbel& w = window.w;
    app_test::ReportRecorder reports{window};
    // The run ends after the first step that leaves an entry here.
    QStringList failures;

    void step() {
        // Only this action's reports and dialog uses are kept, so that the test's own records
        // do not grow with the run.
        for (const QString& r : reports.reports)
            if (!r.startsWith(QStringLiteral("Icon Editor | ")))
                fail(QStringLiteral("a report without the program's title: ") + r);
        reports.reports.clear();
        window.dialogs->shownWith.clear();
        // Of the 100 values, 0 to 44 go to the pointer and 45 to 99 to a command. With a button
        // held no command is given, so such a step only runs the checks.
        const int kind = pick(100);
        if (kind < 45)
            pointer();
        else if (held_ == Qt::NoButton)
            command(kind);
        // In the middle of a gesture the overlay may carry marks and the preview may lag behind
        // the grid, so these checks wait for the release.
        if (held_ == Qt::NoButton)
            checkBetweenGestures();
        checkAlways();
    }

  private:
    // Gives 0 to n - 1; n must be at least 1, since the distribution needs its lower bound not to
    // exceed its upper.
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
    // The reference points into v. Callers passing a braced list must copy the value or use it
    // within the same expression, because the list is gone afterwards. An empty v is not allowed.
    template <typename T> const T& pickOf(const std::vector<T>& v) {
        return v[pick(int(v.size()))];
    }

    // The keys are drawn independently, so they can also come together: Shift one time in 6, Ctrl
    // and Alt one time in 8 each.
    Qt::KeyboardModifiers modifiers() {
        Qt::KeyboardModifiers m;
        if (pick(6) == 0)
            m |= Qt::ShiftModifier;
        if (pick(8) == 0)
            m |= Qt::ControlModifier;
        if (pick(8) == 0)
            m |= Qt::AltModifier;
        return m;
    }

    // Mostly over the grid, sometimes anywhere in or beyond the window.
    QPoint point() {
        // x runs from -60 to 459 and y from -60 to 439, so points fall outside the window on the
        // left and above as well.
        if (pick(5) == 0)
            return {pick(520) - 60, pick(500) - 60};
        return w.Image1->geometry().topLeft() + QPoint(pick(258), pick(258));
    }

    // The position is in window coordinates, and state holds the buttons down after the event: the
    // pressed one for a press, none for a release. The time stamp grows with each event, and the
    // event queue is run before returning so that the checks see the result.
    void send(QEvent::Type type, QPoint at, Qt::MouseButtons state, Qt::MouseButton button,
              Qt::KeyboardModifiers mods) {
        qt_handleMouseEvent(w.windowHandle(), at, w.mapToGlobal(at), state, button, type, mods,
                            int(++time_));
        QCoreApplication::processEvents();
    }

    void pointer() {
        const QPoint at = point();
        // With no button down, two draws in three press and the rest move freely. With one down,
        // one in four releases and the rest drag, about three moves per gesture. A second button
        // is never pressed while one is held.
        if (held_ == Qt::NoButton && pick(3) != 0) {
            const Qt::MouseButton b =
                pickOf<Qt::MouseButton>({Qt::LeftButton, Qt::LeftButton, Qt::LeftButton,
                                         Qt::RightButton, Qt::MiddleButton});
            held_ = b;
            send(QEvent::MouseButtonPress, at, b, b, modifiers());
            // The sequence ends in a press, so the button is still down and held_ stays right.
            if (pick(20) == 0) { // a double click arrives as a second press
                send(QEvent::MouseButtonRelease, at, Qt::NoButton, b, {});
                send(QEvent::MouseButtonPress, at, b, b, {});
            }
        } else if (held_ != Qt::NoButton && pick(4) == 0) {
            // The release has to name the held button, so held_ is cleared only after it is sent.
            send(QEvent::MouseButtonRelease, at, Qt::NoButton, held_, modifiers());
            held_ = Qt::NoButton;
        } else {
            send(QEvent::MouseMove, at, held_, Qt::NoButton, modifiers());
        }
    }

    // The click goes to the window at the widget's centre, so Qt finds the widget under the point
    // as it would for a user.
    void click(QWidget* widget) {
        QTest::mouseClick(w.windowHandle(), Qt::LeftButton, {},
                          widget->mapTo(&w, widget->rect().center()));
    }

    void command(int kind) {
        // The 55 values from 45 to 99 meet each remainder of 11 exactly five times, so each case
        // has the same weight; 47, for example, gives 3. The swatches take two cases, and
        // remainder 10 does nothing but let the checks run.
        switch (kind % 11) {
        case 0: {
            const std::vector<widgets::TSpeedButton*> tools{w.BuDraw, w.BuLine,  w.BuRect, w.BuBox,
                                                            w.BuOval, w.BuOval2, w.BuFill};
            click(pickOf(tools));
            break;
        }
        case 1:
        case 2: {
            widgets::TShape* s = w.swatch(1 + pick(16));
            QTest::mouseClick(w.windowHandle(),
                              pickOf<Qt::MouseButton>({Qt::LeftButton, Qt::RightButton}), {},
                              s->mapTo(&w, QPoint(8, 8)));
            break;
        }
        case 3:
            if (pick(3) == 0)
                click(w.STransparent);
            else
                click(pick(2) ? static_cast<QWidget*>(w.Panel1) : w.ImPre);
            break;
        case 4:
            click(w.BuUndo);
            break;
        case 5:
            // New is held back to one draw in four, so that drawing can build up between
            // clearings.
            if (pick(4) == 0)
                click(w.BuNew);
            break;
        case 6: {
            const std::vector<QPushButton*> scrolls{w.ButtonRoRight, w.ButtonRoLeft, w.ButtonRoUp,
                                                    w.ButtonRoDown};
            click(pickOf(scrolls));
            break;
        }
        case 7:
            save();
            break;
        case 8:
            open();
            break;
        case 9:
            if (pick(10) == 0)
                damagedSettings();
            break;
        default:
            break;
        }
    }

    void save() {
        // Choices 0 and 1 save to a file, 2 cancels the dialog, and 3 names a directory, which
        // cannot be written as a file.
        const int choice = pick(4);
        const QString target =
            choice == 3 ? dir_.filePath("folder.ico") : dir_.filePath("saved.ico");
        window.dialogs->answer = choice == 2 ? std::nullopt : std::optional<QString>(target);
        const QByteArray before = contents(target);
        const QImage picture = w.Image1->raster().image();
        const qsizetype reportsBefore = reports.reports.size();
        click(w.BuSave);
        if (w.Image1->raster().image() != picture)
            failures << QStringLiteral("saving changed the picture");
        // A report added during the click is what marks the save as failed; the target must then
        // read as it did before.
        const bool failed = reports.reports.size() > reportsBefore;
        if (failed && contents(target) != before)
            failures << QStringLiteral("a failed save changed the file");
        // A cancelled save adds no report either, so the length is checked only for the choices
        // that name a file.
        if (!failed && choice < 2 && contents(target).size() != 766)
            failures << QStringLiteral("a save did not write 766 bytes");
    }

    // saved.ico is there only once a save has succeeded; until then it is one more missing file.
    void open() {
        const std::vector<QString> files{
            dir_.filePath("saved.ico"),
            dir_.filePath("bad.ico"),
            dir_.filePath("bad.bmp"),
            dir_.filePath("missing.ico"),
            dir_.filePath("folder.ico"),
            dir_.filePath("notes.txt"),
            QStringLiteral(FIXTURES_DIR "/../../icon/fixtures/bmp_24bit.bmp")};
        const bool cancel = pick(5) == 0;
        // No file is drawn when the dialog is cancelled, so a cancel uses one random number fewer.
        window.dialogs->answer = cancel ? std::nullopt : std::optional<QString>(pickOf(files));
        const QImage picture = w.Image1->raster().image();
        const int tool = w.Tool;
        const qsizetype reportsBefore = reports.reports.size();
        // Changes not yet saved are asked about first: kept, or let go.
        const bool keep = pick(4) == 0;
        // The scripted answer must be in place before the click that may ask, and its count is
        // read afterwards.
        app_test::ScriptedQuestion question(window, keep ? desktop::SaveChangesAnswer::Cancel
                                                         : desktop::SaveChangesAnswer::Discard);
        click(w.BuOpen);
        if (reports.reports.size() > reportsBefore &&
            (w.Image1->raster().image() != picture || w.Tool != tool))
            failures << QStringLiteral("a failed open changed the picture or the tool");
        // Without a question there were no changes to keep, and the open may rightly replace the
        // picture; hence the test of asked().
        if (keep && question.asked() > 0 && w.Image1->raster().image() != picture)
            failures << QStringLiteral("an open that kept the changes changed the picture");
    }

    void damagedSettings() {
        const QString store =
            QSettings(QSettings::NativeFormat, QSettings::UserScope, "Quobi", "IconEdit")
                .fileName();
        QFile f(store);
        // The text contains a zero byte, so its length comes from sizeof, less the closing zero; a
        // string length would stop early.
        static const char damaged[] = "[General\nformtop=\xff\xfe\x00zz\n";
        if (f.open(QIODevice::WriteOnly))
            f.write(damaged, sizeof damaged - 1);
        f.close();
        const QImage picture = w.Image1->raster().image();
        // The window is not destroyed here: the later steps go on using it after FormClose has run
        // over the damaged store.
        w.dispatch([this] { w.FormClose(); });
        if (w.Image1->raster().image() != picture)
            failures << QStringLiteral("writing the settings changed the picture");
    }

    // A missing file, an unreadable one and a directory all read as empty, so comparing before
    // with after works for them too.
    static QByteArray contents(const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    void makeFiles() {
        auto write = [this](const char* name, const QByteArray& bytes) {
            QFile f(dir_.filePath(name));
            f.open(QIODevice::WriteOnly);
            f.write(bytes);
        };
        // The explicit length is needed: the bytes begin with a zero, and without it QByteArray
        // would come out empty.
        write("bad.ico", QByteArray("\0\0\1\0\1\0\x20\x20\0\0\1\0\4\0\xff\xff\0\0\x16\0\0\0", 22));
        write("bad.bmp", QByteArray("BM") + QByteArray(60, '\x7f'));
        write("notes.txt", "not a picture");
        // A directory with an icon's name gives open and save a path that exists but is not a
        // file.
        QDir(dir_.path()).mkdir("folder.ico");
    }

    // The limit counts within one step, where every untitled report adds an entry.
    void fail(const QString& what) {
        if (failures.size() < 20)
            failures << what;
    }

    // Runs with a button held too, so these rules must hold even halfway through a stroke. Most
    // checks return at their first fault, so one damaged picture does not add an entry per pixel.
    void checkAlways() {
        const Raster& image1 = w.Image1->raster();
        for (int v = 0; v < 256; ++v) {
            for (int line = 0; line < 256; line += 8) {
                if (image1.pixel(line, v) != clBlack || image1.pixel(v, line) != clBlack)
                    return fail(QStringLiteral("a grid line lost a pixel near %1").arg(v));
            }
        }
        // Every pixel is compared with the cell's top left one; right and bottom lie just outside
        // the cell.
        for (int n = 0; n < grid::kCellCount; ++n) {
            const grid::Rect& r = grid::CellRect()[n];
            const Color c = image1.pixel(r.left, r.top);
            for (int y = r.top; y < r.bottom; ++y)
                for (int x = r.left; x < r.right; ++x)
                    if (image1.pixel(x, y) != c)
                        return fail(QStringLiteral("cell %1 is not one colour").arg(n));
        }
        const auto slots_ = w.undoImages();
        // The filled slots must form one unbroken run from the first. With slots 0 to 2 and 4
        // filled, k = 3 fails and is reported as slot 4, counted from one.
        for (int k = 0; k + 1 < 8; ++k)
            if (slots_[k]->raster().isEmpty() && !slots_[k + 1]->raster().isEmpty())
                return fail(QStringLiteral("undo slot %1 empty before a full one").arg(k + 1));
        if (w.SaLMB->brushColor() != image1.brushColor())
            fail(QStringLiteral("the swatch does not show the current colour"));
        const Raster& pre = w.ImPre->raster();
        // An empty preview has no pixels to compare. Otherwise the mask must be white exactly
        // where the preview has the transparent colour, and black elsewhere.
        if (!pre.isEmpty()) {
            for (int y = 0; y < 32; ++y)
                for (int x = 0; x < 32; ++x) {
                    const bool transparent = pre.pixel(x, y) == w.TransColor;
                    if (w.ImAnd->raster().pixel(x, y) != (transparent ? clWhite : clBlack))
                        return fail(
                            QStringLiteral("the mask does not follow the transparent colour"));
                }
        }
    }

    void checkBetweenGestures() {
        const Raster& pre = w.ImPre->raster();
        if (!pre.isEmpty()) {
            // One pixel at the centre speaks for the whole cell, because checkAlways() requires
            // each cell to be of one colour.
            for (int r = 0; r < 32; ++r)
                for (int c = 0; c < 32; ++c)
                    if (pre.pixel(c, r) !=
                        w.Image1->raster().pixel(grid::centreOf(c), grid::centreOf(r)))
                        return fail(
                            QStringLiteral("the preview differs from cell (%1, %2)").arg(c).arg(r));
        }
        const Raster& ovr = w.ImOvr->raster();
        if (!ovr.isEmpty()) {
            // The whole overlay must be white again once no button is down; only the pixel at (1,
            // 1) may differ.
            for (int y = 0; y < 257; ++y)
                for (int x = 0; x < 257; ++x)
                    if (ovr.pixel(x, y) != clWhite && !(x == 1 && y == 1))
                        return fail(
                            QStringLiteral("the overlay keeps a mark at (%1, %2)").arg(x).arg(y));
        }
    }

    std::mt19937 rng_;
    QTemporaryDir dir_;
    // The button down between steps, or none; step() and pointer() both decide by it.
    Qt::MouseButton held_ = Qt::NoButton;
    unsigned long time_ = 0;
};

TEST(Soak, RandomUserActionsKeepThePictureSound) {
    const long actions = envNumber("ICONEDIT_SOAK_ACTIONS", 3000);
    const unsigned seed = unsigned(envNumber("ICONEDIT_SOAK_SEED", 1));
    Soak soak(seed);
    const long memoryAtStart = residentKiB();
    QElapsedTimer clock;
    clock.start();
    // Memory is compared from the end of a warm-up, once the undo slots are full and Qt's
    // caches have settled.
    const long warmUp = std::min(actions, 2000L);
    // Starts from the first reading, so that a run stopped during the warm-up still has a figure
    // to print.
    long memoryAfterWarmUp = memoryAtStart;
    long done = 0;
    for (; done < actions && soak.failures.isEmpty(); ++done) {
        soak.step();
        if (done + 1 == warmUp)
            memoryAfterWarmUp = residentKiB();
    }
    const double seconds = clock.elapsed() / 1000.0;
    // The memory is only printed, not tested. The lower bound on the seconds keeps a very short
    // run from dividing by zero.
    std::printf("soak: %ld actions, seed %u, %.0f actions/s, memory %ld KiB at start, %ld KiB "
                "after %ld actions, %ld KiB at the end\n",
                done, seed, done / std::max(seconds, 1e-3), memoryAtStart, memoryAfterWarmUp,
                warmUp, residentKiB());
    // Comparing with an empty list, rather than asking whether it is empty, makes a failure show
    // the entries.
    EXPECT_EQ(soak.failures, QStringList());
}

} // namespace
