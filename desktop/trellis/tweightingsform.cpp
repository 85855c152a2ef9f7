#include "desktop/trellis/tweightingsform.h"

#include "desktop/frame/dialogs/modaldialogs.h"
#include "desktop/frame/errors/errorhandler.h"
#include "desktop/trellis/model/weightings.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

namespace trellis {

using automation::Object;

namespace {

enum Column { MarkerColumn, TitleColumn, WeightingColumn };
const QString Marker = QStringLiteral("\u00bb");

// The weighting cells: a bar from the left as wide as the share of 100,
// red where a group's share is extreme and blue otherwise; the total's bar
// blue only at a whole 100.
class BarDelegate : public QStyledItemDelegate
{
public:
    BarDelegate(int totalRow, QObject *parent) : QStyledItemDelegate(parent), m_totalRow(totalRow) {}
    void setTotalRow(int row) { m_totalRow = row; }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        if (index.row() == 0) {
            // The header row is drawn as the other header cells.
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        painter->fillRect(option.rect, Qt::white);
        bool ok = false;
        const qint32 value = index.data().toString().toInt(&ok);
        if (ok) {
            const bool total = index.row() == m_totalRow;
            const Weightings::BarColour colour = total ? Weightings::TotalColour(value)
                                                       : Weightings::GroupColour(value);
            QRect bar = option.rect;
            bar.setWidth(Weightings::BarWidth(option.rect.width(), std::min(value, Weightings::Whole)));
            painter->fillRect(bar, colour == Weightings::BarColour::Red ? Qt::red : Qt::blue);
        }
        painter->setPen(Qt::black);
        painter->drawText(option.rect.adjusted(4, 0, -4, 0), Qt::AlignVCenter | Qt::AlignRight, index.data().toString());
    }

private:
    int m_totalRow;
};

} // namespace

TWeightingsForm::TWeightingsForm(QWidget *parent)
    : QDialog(parent), m_grid(new QTableWidget(this)),
      m_changeBox(new QGroupBox(QStringLiteral("Change Weighting"), this)), m_changeTitle(new QLabel(m_changeBox)),
      m_percent(new QSpinBox(m_changeBox)), m_accept(new QPushButton(QStringLiteral("&Accept"), m_changeBox)),
      m_autoBalance(new QPushButton(QStringLiteral("&Auto Balance"), this)),
      m_ok(new QPushButton(QStringLiteral("&OK"), this)), m_cancel(new QPushButton(QStringLiteral("&Cancel"), this)),
      m_totalLabel(new QLabel(this))
{
    setObjectName(QStringLiteral("WeightingsForm"));
    setWindowTitle(Caption);
    m_grid->setColumnCount(3);
    m_grid->horizontalHeader()->hide();
    m_grid->verticalHeader()->hide();
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setItemDelegateForColumn(WeightingColumn, new BarDelegate(-1, m_grid));
    m_percent->setRange(Weightings::Lowest, Weightings::Highest);
    auto *change = new QHBoxLayout(m_changeBox);
    change->addWidget(m_changeTitle, 1);
    change->addWidget(m_percent);
    change->addWidget(m_accept);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_totalLabel, 1);
    buttons->addWidget(m_autoBalance);
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_grid, 1);
    layout->addWidget(m_changeBox);
    layout->addLayout(buttons);
    const auto handled = [](auto f) { return frame::ErrorHandler::handled(f); };
    connect(m_grid, &QTableWidget::cellClicked, this, handled([this](int row, int) { selectGroup(row); }));
    connect(m_accept, &QPushButton::clicked, this, handled([this] { acceptWeighting(); }));
    connect(m_autoBalance, &QPushButton::clicked, this, handled([this] { autoBalance(); }));
    connect(m_ok, &QPushButton::clicked, this, handled([this] { accept(); }));
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    resize(460, 320);
}

int TWeightingsForm::showFor(const Object &lines)
{
    m_lines = lines;
    m_ids.clear();
    const qint32 count = lines.get("Count").toInt32();
    m_grid->clearContents();
    m_grid->setRowCount(count + 2);
    const auto cell = [this](int row, int column, const QString &text) {
        auto *item = new QTableWidgetItem(text);
        if (row == 0 || column == MarkerColumn)
            item->setBackground(QColor(192, 192, 192));
        m_grid->setItem(row, column, item);
        return item;
    };
    cell(0, MarkerColumn, Marker);
    cell(0, TitleColumn, QStringLiteral("Competency Title"));
    cell(0, WeightingColumn, QStringLiteral("Weighting"));
    for (qint16 i = 1; i <= count; ++i) {
        const Object group(lines.call("ItemWithIndex", {i}));
        m_ids << group.get("Id").toInt32();
        cell(i, MarkerColumn, QStringLiteral(" "));
        cell(i, TitleColumn, group.get("Title").toString());
        cell(i, WeightingColumn, QString::number(group.get("Weighting").toInt32()));
    }
    const int totalRow = count + 1;
    cell(totalRow, MarkerColumn, QString());
    QFont bold = font();
    bold.setBold(true);
    cell(totalRow, TitleColumn, QStringLiteral("Total"))->setFont(bold);
    cell(totalRow, WeightingColumn, QString());
    static_cast<BarDelegate *>(m_grid->itemDelegateForColumn(WeightingColumn))->setTotalRow(totalRow);
    m_grid->setColumnWidth(MarkerColumn, 16);
    m_grid->setColumnWidth(WeightingColumn, 100);
    m_grid->horizontalHeader()->setSectionResizeMode(TitleColumn, QHeaderView::Stretch);
    m_selected = 0;
    m_changeTitle->clear();
    m_changeBox->setEnabled(false);
    RecalcTotal();
    return frame::ModalDialogs::exec(*this);
}

void TWeightingsForm::selectGroup(int row)
{
    if (row < 1 || row > groupRows()) {
        // The header and the total row are not groups.
        m_changeBox->setEnabled(false);
        return;
    }
    if (m_grid->item(row, TitleColumn)->text().isEmpty())
        return;
    if (m_selected > 0)
        m_grid->item(m_selected, MarkerColumn)->setText(QStringLiteral(" "));
    m_selected = row;
    m_grid->item(row, MarkerColumn)->setText(Marker);
    m_changeTitle->setText(m_grid->item(row, TitleColumn)->text());
    m_percent->setValue(Weightings::Clamp(m_grid->item(row, WeightingColumn)->text().toInt()));
    m_changeBox->setEnabled(true);
}

void TWeightingsForm::acceptWeighting()
{
    if (m_selected < 1)
        return;
    m_grid->item(m_selected, WeightingColumn)->setText(QString::number(m_percent->value()));
    RecalcTotal();
}

void TWeightingsForm::autoBalance()
{
    const QList<qint32> balanced = Weightings::AutoBalance(groupRows());
    for (int i = 0; i < balanced.size(); ++i)
        m_grid->item(i + 1, WeightingColumn)->setText(QString::number(balanced[i]));
    RecalcTotal();
}

QList<qint32> TWeightingsForm::weightings() const
{
    QList<qint32> result;
    for (int row = 1; row <= groupRows(); ++row)
        result << m_grid->item(row, WeightingColumn)->text().toInt();
    return result;
}

void TWeightingsForm::RecalcTotal()
{
    m_total = Weightings::Total(weightings());
    m_grid->item(groupRows() + 1, WeightingColumn)->setText(QString::number(m_total));
    m_totalLabel->setText(QString::number(m_total) + u'%');
    m_ok->setEnabled(m_total == Weightings::Whole);
}

void TWeightingsForm::accept()
{
    if (m_total != Weightings::Whole)
        return;
    const QList<qint32> values = weightings();
    for (int i = 0; i < m_ids.size(); ++i)
        Object(m_lines.call("ItemWithId", {m_ids[i]})).let("Weighting", values[i]);
    QDialog::accept();
}

} // namespace trellis
