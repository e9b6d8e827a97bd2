#include "platform/qt/ListModel.h"

#include <QMetaObject>
#include <algorithm>
#include <cstring>
#include <typeinfo>

#include "platform/ListItem.h"
#include "platform/StringItem.h"

namespace platform {

namespace {

constexpr std::size_t kTextBlock = 256 * 1024;

}  // namespace

bool RowBytes(const ListRow& row, std::string_view* bytes) {
    const BListItem* item = row.Item();
    if (item == nullptr) {
        *bytes = row.Text();
        return true;
    }
    // Lists hold string items, mostly: telling them by their exact type is many times
    // quicker than a dynamic_cast, which would take most of a search's time.
    const auto* text = typeid(*item) == typeid(BStringItem)
                           ? static_cast<const BStringItem*>(item)
                           : dynamic_cast<const BStringItem*>(item);
    if (text == nullptr) return false;
    *bytes = text->Bytes();
    return true;
}

ListModel::~ListModel() {
    for (const ListRow& row : rows)
        if (row.Own()) delete row.Item();
}

int ListModel::rowCount(const QModelIndex& parent) const {
    if (parent.isValid()) return 0;
    // Whoever counts the rows is about to use them; while the views are being told of a
    // change, they still see the rows they knew.
    if (!fTelling) const_cast<ListModel*>(this)->Announce();
    return fAnnounced;
}

QModelIndex ListModel::index(int row, int column, const QModelIndex& parent) const {
    if (row < 0 || column != 0 || parent.isValid()) return QModelIndex();
    // As rowCount: a row appended but not yet told of is told of first.
    if (row >= fAnnounced && !fTelling) const_cast<ListModel*>(this)->Announce();
    return row < fAnnounced ? createIndex(row, column) : QModelIndex();
}

QVariant ListModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= fAnnounced) return QVariant();
    const ListRow& row = rows[static_cast<size_t>(index.row())];
    std::string_view bytes;
    if (!RowBytes(row, &bytes)) return QVariant();
    QString shown = QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
    if (row.Item() != nullptr && row.Item()->OutlineLevel() > 0)
        shown.prepend(QString(4 * row.Item()->OutlineLevel(), u' '));
    return shown;
}

QString ListModel::TextOf(int row) const {
    if (row < 0 || row >= fAnnounced) return QString();
    std::string_view bytes;
    // Shown from UTF-8, with replacement characters for bytes that are not; the row keeps
    // its bytes as they are.
    if (!RowBytes(rows[static_cast<size_t>(row)], &bytes)) return QString();
    return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

void ListModel::Append(BListItem* item) {
    rows.push_back(ListRow::OfItem(item));
    QueueAnnounce();
}

void ListModel::AppendTexts(const std::string_view* texts, std::size_t count) {
    if (count == 0) return;
    // Room for all of them at once, but growing as the vector does for rows added one by
    // one: reserving just enough for each would copy every row each time.
    if (rows.capacity() < rows.size() + count)
        rows.reserve(std::max(rows.size() + count, 2 * rows.capacity()));
    for (std::size_t i = 0; i < count; ++i) {
        const std::string_view text = texts[i];
        rows.push_back(ListRow::OfText(std::string_view(Keep(text), text.size())));
    }
    QueueAnnounce();
}

void ListModel::AppendBorrowedText(std::string_view text) {
    rows.push_back(ListRow::OfBorrowedText(text));
    QueueAnnounce();
}

void ListModel::KeepBorrowedTexts() {
    // The bytes are the same: the views have nothing to hear.
    for (ListRow& row : rows)
        if (row.Borrowed())
            row = ListRow::OfText(std::string_view(Keep(row.Text()), row.Text().size()));
}

void ListModel::ReserveRows(std::size_t count) {
    if (rows.capacity() - rows.size() < count) rows.reserve(rows.size() + count);
}

const char* ListModel::Keep(std::string_view text) {
    if (text.size() > fRoom) {
        // A text longer than a block gets a block of its own size.
        const std::size_t size = std::max(kTextBlock, text.size());
        fBlocks.push_back(std::make_unique_for_overwrite<char[]>(size));
        fFree = fBlocks.back().get();
        fRoom = size;
    }
    char* kept = fFree;
    if (!text.empty()) std::memcpy(kept, text.data(), text.size());
    fFree += text.size();
    fRoom -= text.size();
    return kept;
}

void ListModel::QueueAnnounce() {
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
    const int count = static_cast<int>(rows.size());
    if (fAnnounced >= count || fTelling) return;
    fTelling = true;
    beginInsertRows(QModelIndex(), fAnnounced, count - 1);
    fAnnounced = count;
    endInsertRows();
    fTelling = false;
}

BListItem* ListModel::ItemOf(int row) {
    ListRow& shown = rows[static_cast<size_t>(row)];
    if (shown.Item() == nullptr) shown.Made(new BStringItem(shown.Text()));
    return shown.Item();
}

void ListModel::Insert(int row, BListItem* item) {
    Announce();
    beginInsertRows(QModelIndex(), row, row);
    rows.insert(rows.begin() + row, ListRow::OfItem(item));
    ++fAnnounced;
    endInsertRows();
}

BListItem* ListModel::Take(int row) {
    Announce();
    BListItem* item = ItemOf(row);
    beginRemoveRows(QModelIndex(), row, row);
    rows.erase(rows.begin() + row);
    --fAnnounced;
    endRemoveRows();
    return item;
}

void ListModel::Clear() {
    // Rows not yet told of go without being told of: the reset covers them.
    fTelling = true;
    beginResetModel();
    std::vector<ListRow> gone;
    gone.swap(rows);
    fAnnounced = 0;
    endResetModel();
    fTelling = false;
    for (const ListRow& row : gone)
        if (row.Own()) delete row.Item();
    fBlocks.clear();
    fFree = nullptr;
    fRoom = 0;
}

}  // namespace platform
