#pragma once

#include <QDialog>
#include <QImage>
#include <optional>
#include <vector>

class QListWidget;

namespace desktop {

// A picture reduced to the 16 colours in each way the program offers, side by side at twice their
// size, each named below it ("Nearest colours", "Ordered dithering", "Error diffusion"); the way
// given is selected. Left and Right (and Home, End) move the selection, the pointer selects;
// Enter, a double click or OK takes the selected way, Escape or Cancel leaves everything as it
// was. Assistive technology reads each as "Ordered dithering, 2 of 3". A `note` (why the
// transparent colour changes) is shown under the question; without one the chooser is as it was.
class ReductionChooser : public QDialog {
    Q_OBJECT
  public:
    ReductionChooser(const std::vector<QImage>& results, std::size_t selected,
                     QWidget* parent = nullptr, const QString& note = {});

    // The way selected now; nothing when none is.
    std::optional<std::size_t> chosen() const;
    QListWidget* list() const { return list_; }

  private:
    QListWidget* list_;
};

// The name of the way at `index`, in the order of Dialogs::chooseReduction.
QString reductionName(std::size_t index);

} // namespace desktop
