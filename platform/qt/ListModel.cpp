#include "platform/qt/ListModel.h"

#include <QMetaObject>

#include "platform/ListItem.h"
#include "platform/StringItem.h"

namespace platform {

int ListModel::rowCount(const QModelIndex& parent) const {
    if (parent.isValid()) return 0;
    // Whoever counts the rows is about to use them; while the views are being told of a
    // change, they still see the rows they knew.
    if (!fTelling) const_cast<ListModel*>(this)->Announce();
    return fAnnounced;
}

QVariant ListModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= fAnnounced) return QVariant();
    const BListItem* item = items[static_cast<size_t>(index.row())];
    if (dynamic_cast<const BStringItem*>(item) == nullptr) return QVariant();
    QString shown = TextOf(index.row());
    if (item->OutlineLevel() > 0) shown.prepend(QString(4 * item->OutlineLevel(), u' '));
    return shown;
}

QString ListModel::TextOf(int row) const {
    if (row < 0 || row >= fAnnounced) return QString();
    const auto* text = dynamic_cast<const BStringItem*>(items[static_cast<size_t>(row)]);
    // Shown from UTF-8, with replacement characters for bytes that are not; the item keeps
    // its bytes as they are.
    if (text == nullptr) return QString();
    const std::string_view bytes = text->Bytes();
    return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

void ListModel::Append(BListItem* item) {
    items.push_back(item);
    if (fAnnounceQueued) return;
    fAnnounceQueued = true;
    // Posted to the model, so it is dropped with the model when the list goes first.
    QMetaObject::invokeMethod(
        this,
        [this] {
            fAnnounceQueued = false;
            Announce();
        },
        Qt::QueuedConnection);
}

void ListModel::Announce() {
    const int count = static_cast<int>(items.size());
    if (fAnnounced >= count || fTelling) return;
    fTelling = true;
    beginInsertRows(QModelIndex(), fAnnounced, count - 1);
    fAnnounced = count;
    endInsertRows();
    fTelling = false;
}

void ListModel::Insert(int row, BListItem* item) {
    Announce();
    beginInsertRows(QModelIndex(), row, row);
    items.insert(items.begin() + row, item);
    ++fAnnounced;
    endInsertRows();
}

BListItem* ListModel::Take(int row) {
    Announce();
    beginRemoveRows(QModelIndex(), row, row);
    BListItem* item = items[static_cast<size_t>(row)];
    items.erase(items.begin() + row);
    --fAnnounced;
    endRemoveRows();
    return item;
}

void ListModel::Clear() {
    // Rows not yet told of go without being told of: the reset covers them.
    fTelling = true;
    beginResetModel();
    items.clear();
    fAnnounced = 0;
    endResetModel();
    fTelling = false;
}

}  // namespace platform
