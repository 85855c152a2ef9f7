#pragma once

#include <QAbstractListModel>
#include <QString>

#include <vector>

namespace tessel {

// The rows of a drop-down: a title shown and the id it carries as item data
// (Qt::UserRole), refilled in one step. A drop-down fills thousands of
// entries at every Group or Id write; one reset costs what the titles cost,
// where inserting the rows one by one costs a model change each.
class RowModel : public QAbstractListModel
{
public:
    struct Row
    {
        QString title;
        qint32 id;
    };

    explicit RowModel(QObject *parent) : QAbstractListModel(parent) {}

    void reset(std::vector<Row> rows)
    {
        beginResetModel();
        m_rows = std::move(rows);
        endResetModel();
    }
    void clear() { reset({}); }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : int(m_rows.size());
    }
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!index.isValid() || index.row() >= int(m_rows.size()))
            return {};
        const Row &row = m_rows[std::size_t(index.row())];
        if (role == Qt::DisplayRole || role == Qt::EditRole)
            return row.title;
        if (role == Qt::UserRole)
            return row.id;
        return {};
    }

private:
    std::vector<Row> m_rows;
};

} // namespace tessel
