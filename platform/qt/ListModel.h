// The rows of a list view as a Qt model. Rows appended at the end are told to the views
// together, in one insertion, when the event loop next runs or as soon as anyone asks
// for the number of rows or changes them otherwise: telling the views of each of 100,000
// rows one by one costs a signal and timer work per row.
#pragma once

#include <QAbstractListModel>
#include <vector>

class BListItem;

namespace platform {

class ListModel : public QAbstractListModel {
public:
    // Every row; the views first hear of rows appended since they last asked.
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    // The text of row `row` as the list shows it (invalid UTF-8 as replacement characters),
    // without its indentation; empty for a row that shows no text.
    QString TextOf(int row) const;

    // Appends `item`; the views hear of it with the other appended rows.
    void Append(BListItem* item);
    void Insert(int row, BListItem* item);
    BListItem* Take(int row);
    // Takes every row out in one reset, however many there are.
    void Clear();
    // Tells the views of the rows appended since the last time. Cheap when none are.
    void Announce();

    // Every row, also those the views have not heard of yet.
    std::vector<BListItem*> items;

private:
    int fAnnounced = 0;  // the rows the views know of
    bool fAnnounceQueued = false;
    bool fTelling = false;  // the views are being told of a change
};

}  // namespace platform
