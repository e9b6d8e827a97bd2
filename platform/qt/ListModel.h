// The rows of a list view as a Qt model. Rows appended at the end are told to the views
// together, in one insertion, when the event loop next runs or as soon as anyone asks
// for the number of rows or changes them otherwise: telling the views of each of 100,000
// rows one by one costs a signal and timer work per row. Rows appended as texts cost
// their bytes and a few words each: no item is made for them until one is asked for.
#pragma once

#include <QAbstractListModel>
#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/qt/ListRow.h"

class BListItem;

namespace platform {

class ListModel : public QAbstractListModel {
public:
    ~ListModel() override;

    // Every row; the views first hear of rows appended since they last asked.
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    // The index of a row, as the model's own would give it (rows appended since are told
    // of first). The views ask for one for every row each time they lay the list out;
    // this answers without two calls to count rows and columns.
    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    // The text of row `row` as the list shows it (invalid UTF-8 as replacement characters),
    // without its indentation; empty for a row that shows no text.
    QString TextOf(int row) const;

    // Appends `item`; the views hear of it with the other appended rows.
    void Append(BListItem* item);
    // Appends one row showing each text, with a copy of its bytes.
    void AppendTexts(const std::string_view* texts, std::size_t count);
    // Appends one row showing `text`, whose bytes stay the caller's (ListRow::OfBorrowedText).
    void AppendBorrowedText(std::string_view text);
    // Every row that borrows its text takes a copy of the bytes into the text store.
    void KeepBorrowedTexts();
    // Room for `count` more rows, so that appending them one by one moves no row.
    void ReserveRows(std::size_t count);
    void Insert(int row, BListItem* item);
    // Takes row `row` out and hands over its item, made now for a row of text.
    BListItem* Take(int row);
    // Takes every row out in one reset, however many there are; deletes the items it made.
    void Clear();
    // Tells the views of the rows appended since the last time. Cheap when none are.
    void Announce();
    // The item of row `row`, made now for a row of text.
    BListItem* ItemOf(int row);

    // Every row, also those the views have not heard of yet.
    std::vector<ListRow> rows;

private:
    // Keeps `text`'s bytes in the text store and gives where.
    const char* Keep(std::string_view text);
    void QueueAnnounce();

    int fAnnounced = 0;  // the rows the views know of
    bool fAnnounceQueued = false;
    bool fTelling = false;  // the views are being told of a change
    // The texts' bytes, one block after another; freed all at once by Clear.
    std::vector<std::unique_ptr<char[]>> fBlocks;
    char* fFree = nullptr;
    std::size_t fRoom = 0;
};

}  // namespace platform
