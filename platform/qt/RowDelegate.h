// How a list draws its rows: each as wide as the list, whatever its text, so that a text
// too long for the list ends in an ellipsis rather than running past the list's edge (as
// every row would if only the first one were long). A row so cut off shows its whole text
// in a tooltip. A row's text keeps its own direction (a Latin file name reads from the
// left in a right-to-left window), and stands where the window's direction puts it.
#pragma once

#include <QString>
#include <QStyledItemDelegate>

namespace platform {

class RowDelegate : public QStyledItemDelegate {
public:
    explicit RowDelegate(QObject* parent);

    // As high as the row's text needs; no width of its own.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    // Whether the row drawn in `option.rect` shows its text cut off.
    bool CutsOff(const QStyleOptionViewItem& option, const QModelIndex& index) const;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};

// `text` as a tooltip shows it: as the characters it holds, also when it looks like markup.
QString TooltipShowing(const QString& text);

}  // namespace platform
