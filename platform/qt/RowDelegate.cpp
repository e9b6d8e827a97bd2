#include "platform/qt/RowDelegate.h"

#include <QTextDocument>

namespace platform {

RowDelegate::RowDelegate(QObject* parent) : QStyledItemDelegate(parent) {}

QSize RowDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    return QSize(0, QStyledItemDelegate::sizeHint(option, index).height());
}

bool RowDelegate::CutsOff(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    // The width the text needs with the row's margins, against the row's width.
    return QStyledItemDelegate::sizeHint(option, index).width() > option.rect.width();
}

void RowDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    // Where the row's text stands: at the leading edge of the list, fixed now, since the
    // direction below would otherwise move it.
    const Qt::Alignment across =
        option->direction == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft;
    option->displayAlignment =
        (option->displayAlignment & Qt::AlignVertical_Mask) | across | Qt::AlignAbsolute;
    option->direction = option->text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
}

QString TooltipShowing(const QString& text) {
    if (!Qt::mightBeRichText(text)) return text;
    return "<p style='white-space:pre'>" + text.toHtmlEscaped() + "</p>";
}

}  // namespace platform
