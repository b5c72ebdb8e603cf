/*
 * Builds a dialog that shows every reduced picture side by side, enlarged, and lets one be picked.
 * The constructor does nearly all the work: it works out one cell size that fits the largest
 * picture and the longest name, fixes the list to exactly that many cells, then fills it in the
 * order of `results`. That order is the contract, since a row number is the index given to
 * reductionName and the one chosen() hands back.
 */
#include "desktop/reduction_chooser.h"

#include "desktop/identity.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace desktop {

namespace {

// Twice the size, so that single pixels of a dithering pattern can be told apart, with room
// for the longest name below.
constexpr int kScale = 2;
constexpr int kCellMargin = 24;
constexpr int kNameHeight = 40;

} // namespace

// Every index from 2 up gets the last name, so a fourth result would need a case of its own here.
QString reductionName(std::size_t index) {
    switch (index) {
    case 0:
        return QCoreApplication::translate("Dialogs", "Nearest colours");
    case 1:
        return QCoreApplication::translate("Dialogs", "Ordered dithering");
    default:
        return QCoreApplication::translate("Dialogs", "Error diffusion");
    }
}

ReductionChooser::ReductionChooser(const std::vector<QImage>& results, std::size_t selected,
                                   QWidget* parent, const QString& note)
    : QDialog(parent), list_(new QListWidget(this)) {
    setObjectName(QStringLiteral("ReductionChooser"));
    setWindowTitle(applicationTitle());
    setWindowModality(Qt::WindowModal);

    const QString question = QCoreApplication::translate(
        "Dialogs", "The picture has more colours than the icon. Choose how to reduce them:");
    auto* caption = new QLabel(question, this);
    caption->setWordWrap(true);
    caption->setBuddy(list_);

    // Width and height grow separately from a floor of 32 by 32, so small pictures still get a
    // usable cell. A single 48 by 48 picture gives 96 by 96 after scaling, and a cell at least 120
    // wide and exactly 136 high.
    QSize shownSize(32, 32);
    for (const QImage& result : results)
        shownSize = shownSize.expandedTo(result.size());
    shownSize *= kScale;
    int cellWidth = shownSize.width();
    for (std::size_t i = 0; i < results.size(); ++i)
        cellWidth = std::max(cellWidth, list_->fontMetrics().horizontalAdvance(reductionName(i)));
    cellWidth += kCellMargin;
    const QSize cell(cellWidth, shownSize.height() + kNameHeight);

    list_->setViewMode(QListView::IconMode);
    list_->setFlow(QListView::LeftToRight);
    // One row only: the fixed size below is reckoned for cells side by side, and with both scroll
    // bars off a second row could not be reached.
    list_->setWrapping(false);
    list_->setMovement(QListView::Static);
    // Each name on one line, as wide as the cell made for it: wrapped to the picture's width
    // a name of two words would be cut short.
    list_->setWordWrap(false);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setIconSize(shownSize);
    list_->setGridSize(cell);
    list_->setAccessibleName(question);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Three cells 120 wide make 360, plus the frame on both sides and 8 to spare.
    list_->setFixedSize(int(results.size()) * cell.width() + 2 * list_->frameWidth() + 8,
                        cell.height() + 2 * list_->frameWidth() + 8);
    for (std::size_t i = 0; i < results.size(); ++i) {
        // Repeated pixels: the pattern stays as the cells will hold it.
        const QPixmap pixmap = QPixmap::fromImage(results[i].scaled(
            results[i].size() * kScale, Qt::IgnoreAspectRatio, Qt::FastTransformation));
        QIcon icon(pixmap);
        // Without a pixmap of its own for the selected state Qt may tint the picture, and the
        // colours to be compared would change.
        icon.addPixmap(pixmap, QIcon::Selected);
        auto* item = new QListWidgetItem(icon, reductionName(i), list_);
        const QString text = QCoreApplication::translate("Dialogs", "%1, %2 of %3")
                                 .arg(reductionName(i))
                                 .arg(i + 1)
                                 .arg(results.size());
        item->setData(Qt::AccessibleTextRole, text);
        item->setToolTip(reductionName(i));
    }
    // An index out of range selects nothing here, and chosen() copes with that.
    if (selected < results.size())
        list_->setCurrentRow(int(selected));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(list_, &QListWidget::itemDoubleClicked, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(caption);
    if (!note.isEmpty()) {
        auto* said = new QLabel(note, this);
        said->setObjectName(QStringLiteral("ReductionNote"));
        said->setWordWrap(true);
        // The list already has its fixed width here, before any layout has run, so a long note
        // wraps instead of widening the dialog.
        said->setMaximumWidth(list_->width());
        layout->addWidget(said);
        list_->setAccessibleDescription(note);
    }
    layout->addWidget(list_, 0, Qt::AlignHCenter);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    caption->setMaximumWidth(list_->width());
    list_->setFocus();
}

std::optional<std::size_t> ReductionChooser::chosen() const {
    const int row = list_->currentRow();
    // A row can be current without being selected, so both are asked. The row is tested first
    // because currentItem() is null without one.
    if (row < 0 || !list_->currentItem()->isSelected())
        return std::nullopt;
    return std::size_t(row);
}

} // namespace desktop
