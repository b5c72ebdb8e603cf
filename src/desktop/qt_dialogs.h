#pragma once

#include "desktop/dialogs.h"

#include <QPointer>
#include <QWidget>

namespace desktop {

// The dialogs as Qt shows them: QFileDialog for Open and Save, QMessageBox for the report and
// the questions, IconChooser for the icons of a file, ReductionChooser for a picture's colours.
class QtDialogs : public Dialogs {
  public:
    void setParentWindow(QWidget* window) override { parent_ = window; }

  protected:
    std::optional<QString> runOpenDialog(const QString& initialDir) override;
    std::optional<QString> runSaveDialog(const QString& proposedName) override;
    void report(const QString& title, const QString& text) override;
    SaveChangesAnswer runSaveChangesQuestion() override;
    std::optional<std::size_t> runIconChooser(const std::vector<IconChoice>& icons) override;
    std::optional<std::size_t> runReductionChooser(const std::vector<QImage>& results,
                                                   std::size_t selected,
                                                   const QString& note) override;
    SaveTarget runSaveTargetQuestion(const QString& program, const QString& iconName) override;
    bool runUnsignedQuestion(const QString& program) override;
    std::optional<QColor> runColourDialog(const QColor& initial, bool alpha) override;
    OtherDepthsAnswer runOtherDepthsQuestion(const QString& text) override;
    bool runReductionNotice(const QString& text) override;

  private:
    QPointer<QWidget> parent_;
};

} // namespace desktop
