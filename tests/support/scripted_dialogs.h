#pragma once

#include "desktop/dialogs.h"

#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <ostream>
#include <vector>

// Readable strings in failure messages.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

namespace app_test {

// Answers the dialogs from a script and remembers what they were shown with. An error report
// that no ReportRecorder watches, or a question that no ScriptedQuestion answers, fails the test
// at once instead of waiting for a person.
class ScriptedDialogs : public desktop::Dialogs {
  public:
    std::optional<QString> answer;
    // Answers for the file dialogs in turn, before `answer` is given again.
    QList<std::optional<QString>> nextAnswers;
    QStringList shownWith;
    // Where reports go while a ReportRecorder watches.
    std::weak_ptr<QStringList> reports;
    // The answer to the question while a ScriptedQuestion watches, and how often it was asked.
    std::optional<desktop::SaveChangesAnswer> questionAnswer;
    int asked = 0;
    // Whether a test expects the icon chooser, what it answers, and the icons it was shown.
    bool chooserExpected = false;
    std::optional<std::size_t> chooserAnswer;
    std::vector<desktop::IconChoice> iconsShown;
    // How often the choice of a picture's reduction was shown, with what and what selected; it
    // answers `reductionAnswer`, or without one takes the selected way as Enter would; nothing
    // when `reductionCancelled`.
    int reductionAsked = 0;
    std::vector<QImage> reductionsShown;
    std::size_t reductionSelected = 0;
    std::optional<std::size_t> reductionAnswer;
    bool reductionCancelled = false;
    QString reductionNote; // the note the last choice showed
    // The answer to where an icon opened from a program is saved, and what each question named
    // ("program | icon"); without an answer the question fails the test.
    std::optional<desktop::SaveTarget> targetAnswer;
    QStringList targetsAsked;
    // The answer to leaving a program's signature out, and the programs it was asked for;
    // without an answer the question fails the test.
    std::optional<bool> unsignedAnswer;
    QStringList unsignedAsked;
    // The colour dialog: how often it was shown, with alpha or not, and its answer (nothing: the
    // dialog cancelled).
    int colourAsked = 0;
    bool colourWithAlpha = false;
    std::optional<QColor> colourAnswer;
    // The question about other depths of a changed size: the texts it was asked with and its
    // answer (left out, as before the question, unless a test says otherwise).
    QStringList otherDepthsAsked;
    desktop::OtherDepthsAnswer otherDepthsAnswer = desktop::OtherDepthsAnswer::LeaveOut;
    // The notice before an image's colours are reduced: its texts, and whether it goes ahead.
    QStringList reductionNotices;
    bool reductionNoticeAccepted = true;

  protected:
    std::optional<QString> nextAnswer() {
        return nextAnswers.isEmpty() ? answer : nextAnswers.takeFirst();
    }
    std::optional<QString> runOpenDialog(const QString& initialDir) override {
        shownWith << QStringLiteral("open ") + initialDir;
        return nextAnswer();
    }
    std::optional<QString> runSaveDialog(const QString& proposedName) override {
        shownWith << QStringLiteral("save ") + proposedName;
        return nextAnswer();
    }
    void report(const QString& title, const QString& text) override {
        if (const auto list = reports.lock())
            *list << title + QStringLiteral(" | ") + text;
        else
            ADD_FAILURE() << "An error report no test expected: " << text.toStdString();
    }
    desktop::SaveChangesAnswer runSaveChangesQuestion() override {
        ++asked;
        if (questionAnswer)
            return *questionAnswer;
        ADD_FAILURE() << "A question about unsaved changes no test expected";
        return desktop::SaveChangesAnswer::Cancel;
    }
    std::optional<std::size_t>
    runIconChooser(const std::vector<desktop::IconChoice>& icons) override {
        iconsShown = icons;
        if (!chooserExpected)
            ADD_FAILURE() << "An icon chooser no test expected, for " << icons.size() << " icons";
        return chooserExpected ? chooserAnswer : std::nullopt;
    }
    std::optional<std::size_t> runReductionChooser(const std::vector<QImage>& results,
                                                   std::size_t selected,
                                                   const QString& note) override {
        ++reductionAsked;
        reductionNote = note;
        reductionsShown = results;
        reductionSelected = selected;
        if (reductionCancelled)
            return std::nullopt;
        return reductionAnswer.value_or(selected);
    }
    desktop::SaveTarget runSaveTargetQuestion(const QString& program,
                                              const QString& iconName) override {
        targetsAsked << program + QStringLiteral(" | ") + iconName;
        if (targetAnswer)
            return *targetAnswer;
        ADD_FAILURE() << "A question where to save no test expected, for " << program.toStdString();
        return desktop::SaveTarget::Cancel;
    }
    bool runUnsignedQuestion(const QString& program) override {
        unsignedAsked << program;
        if (unsignedAnswer)
            return *unsignedAnswer;
        ADD_FAILURE() << "A question about a signature no test expected, for "
                      << program.toStdString();
        return false;
    }
    std::optional<QColor> runColourDialog(const QColor&, bool alpha) override {
        ++colourAsked;
        colourWithAlpha = alpha;
        return colourAnswer;
    }
    desktop::OtherDepthsAnswer runOtherDepthsQuestion(const QString& text) override {
        otherDepthsAsked << text;
        return otherDepthsAnswer;
    }
    bool runReductionNotice(const QString& text) override {
        reductionNotices << text;
        return reductionNoticeAccepted;
    }
};

// Reports go to a list instead of a message box while the recorder lives.
class ReportRecorder {
  public:
    // Watches nothing yet: a window made with it watches its own dialogs.
    ReportRecorder() = default;
    explicit ReportRecorder(ScriptedDialogs& dialogs) { watch(dialogs); }
    // A window's, or anything else holding the dialogs it was made with.
    template <typename Window> explicit ReportRecorder(Window& window) { watch(*window.dialogs); }
    ReportRecorder(const ReportRecorder&) = delete;
    ReportRecorder& operator=(const ReportRecorder&) = delete;

    void watch(ScriptedDialogs& dialogs) { dialogs.reports = list_; }

  private:
    std::shared_ptr<QStringList> list_ = std::make_shared<QStringList>();

  public:
    QStringList& reports = *list_;
};

} // namespace app_test
