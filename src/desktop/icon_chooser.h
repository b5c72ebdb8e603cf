#pragma once

#include "desktop/dialogs.h"

#include <QDialog>
#include <optional>
#include <vector>

class QListWidget;

namespace desktop {

// The icons of a file that holds several, left to right and then row by row, each as it will
// open; the first is selected. Right and Left move the selection by one icon, Up and Down by a
// row, Home and End to the first and the last; the pointer selects; Enter, a double click or
// Open opens the selected icon, Escape or Cancel leaves everything as it was. Assistive
// technology reads each icon as "Icon 3 of 184: MAINICON".
class IconChooser : public QDialog {
    Q_OBJECT
  public:
    IconChooser(const std::vector<IconChoice>& icons, QWidget* parent = nullptr);

    // The icon selected now; nothing when none is.
    std::optional<std::size_t> chosen() const;
    QListWidget* list() const { return list_; }

  private:
    QListWidget* list_;
};

// What assistive technology reads for the icon at `index` (from 0) of `count`.
QString iconChoiceText(std::size_t index, std::size_t count, const QString& name);

} // namespace desktop
