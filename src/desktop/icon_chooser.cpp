/*
 * Shows a file's icons in a grid and tells which one is selected. The list is filled in the order
 * of the given icons and cannot be rearranged, so a row number is also the icon's index. The Open
 * button, Enter and a double click all accept the dialog. The selection outlives a cancel, so the
 * caller has to look at the dialog's result before using the chosen index.
 */
#include "desktop/icon_chooser.h"

#include "desktop/identity.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace desktop {

namespace {

// Each icon at twice its size, so that its cells can be told apart, with its name below it.
constexpr int kShownSide = 64;
// A cell leaves 16 pixels beside the 64-pixel picture and 36 below it for the name.
constexpr int kCellSide = 80;
constexpr int kCellHeight = 100;
constexpr int kColumns = 8;
constexpr int kRowsShown = 4;

} // namespace

// The index counts from 0 and the text from 1: index 2 of 12 with the name "APP" reads "Icon 3 of
// 12: APP".
QString iconChoiceText(std::size_t index, std::size_t count, const QString& name) {
    QString text =
        QCoreApplication::translate("Dialogs", "Icon %1 of %2").arg(index + 1).arg(count);
    if (!name.isEmpty())
        text += QStringLiteral(": ") + name;
    return text;
}

IconChooser::IconChooser(const std::vector<IconChoice>& icons, QWidget* parent)
    : QDialog(parent), list_(new QListWidget(this)) {
    setObjectName(QStringLiteral("IconChooser"));
    setWindowTitle(applicationTitle());
    setWindowModality(Qt::WindowModal);

    auto* caption = new QLabel(
        QCoreApplication::translate("Dialogs", "This file holds %n icons. Choose the one to open:",
                                    nullptr, int(icons.size())),
        this);
    caption->setBuddy(list_);

    list_->setViewMode(QListView::IconMode);
    list_->setFlow(QListView::LeftToRight);
    list_->setWrapping(true);
    // Icon mode by itself lets the user drag items about; Static keeps them in the order the row
    // numbers rely on.
    list_->setMovement(QListView::Static);
    list_->setResizeMode(QListView::Adjust);
    list_->setUniformItemSizes(true);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setIconSize(QSize(kShownSide, kShownSide));
    list_->setGridSize(QSize(kCellSide, kCellHeight));
    list_->setAccessibleName(QCoreApplication::translate("Dialogs", "Icons"));
    const int frame =
        2 * list_->frameWidth() + list_->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // Eight cells make 640 pixels; the borders and the scroll bar's width are added so that the
    // eighth column does not wrap when the bar appears.
    list_->setMinimumSize(kColumns * kCellSide + frame + 4, kRowsShown * kCellHeight + 4);
    for (std::size_t i = 0; i < icons.size(); ++i) {
        // Shown with repeated pixels: the cells stay sharp.
        const QImage shown = icons[i].picture.scaled(kShownSide, kShownSide, Qt::IgnoreAspectRatio,
                                                     Qt::FastTransformation);
        // Selected, an icon keeps its colours: the selection shows on its name.
        const QPixmap pixmap = QPixmap::fromImage(shown);
        QIcon icon(pixmap);
        icon.addPixmap(pixmap, QIcon::Selected);
        const QString text = iconChoiceText(i, icons.size(), icons[i].name);
        // Giving the list as parent appends the item and hands it over to the list. An icon
        // without a name shows its number instead.
        auto* item = new QListWidgetItem(
            icon, icons[i].name.isEmpty() ? QString::number(i + 1) : icons[i].name, list_);
        item->setData(Qt::AccessibleTextRole, text);
        item->setToolTip(text);
    }
    // In single selection this also selects the row, so Open has an answer from the start; an
    // empty list has none.
    if (list_->count() > 0)
        list_->setCurrentRow(0);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Open | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Open)->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // A double click opens; a single click only selects, whatever the style's habit. Enter
    // reaches the default button.
    connect(list_, &QListWidget::itemDoubleClicked, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(caption);
    layout->addWidget(list_);
    layout->addWidget(buttons);
    list_->setFocus();
}

std::optional<std::size_t> IconChooser::chosen() const {
    const int row = list_->currentRow();
    // Without a current row there is no current item to ask, so the row is tested first. A current
    // icon can still be deselected with Ctrl and a click, which counts as no choice.
    if (row < 0 || !list_->currentItem()->isSelected())
        return std::nullopt;
    return std::size_t(row);
}

} // namespace desktop
