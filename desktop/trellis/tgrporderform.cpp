#include "desktop/trellis/tgrporderform.h"

#include "desktop/frame/dialogs/modaldialogs.h"
#include "desktop/frame/errors/errorhandler.h"
#include "desktop/trellis/pooltext.h"

#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace trellis {

using automation::Object;

TGrpOrderForm::TGrpOrderForm(QWidget *parent)
    : QDialog(parent), m_label(new QLabel(this)), m_list(new QListWidget(this)),
      m_up(new QPushButton(QStringLiteral("Move &Up"), this)),
      m_down(new QPushButton(QStringLiteral("Move &Down"), this)), m_ok(new QPushButton(QStringLiteral("&OK"), this)),
      m_cancel(new QPushButton(QStringLiteral("&Cancel"), this))
{
    setObjectName(QStringLiteral("GrpOrderForm"));
    auto *layout = new QGridLayout(this);
    layout->addWidget(m_label, 0, 0);
    layout->addWidget(m_list, 1, 0, 5, 1);
    layout->addWidget(m_up, 1, 1);
    layout->addWidget(m_down, 2, 1);
    layout->addWidget(m_ok, 4, 1);
    layout->addWidget(m_cancel, 5, 1);
    const auto handled = [](auto f) { return frame::ErrorHandler::handled(f); };
    connect(m_up, &QPushButton::clicked, this, handled([this] { moveUp(); }));
    connect(m_down, &QPushButton::clicked, this, handled([this] { moveDown(); }));
    connect(m_ok, &QPushButton::clicked, this, handled([this] { accept(); }));
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    resize(400, 260);
}

int TGrpOrderForm::showFor(const Object &lines, const QString &caption, const QString &label, const Object &texts)
{
    m_lines = lines;
    setWindowTitle(caption);
    m_label->setText(label);
    m_list->clear();
    const qint32 count = lines.get("Count").toInt32();
    for (qint16 i = 1; i <= count; ++i) {
        const Object line(lines.call("ItemWithIndex", {i}));
        auto *item = new QListWidgetItem(poolText(texts, line), m_list);
        item->setData(Qt::UserRole, line.get("Id").toInt32());
    }
    return frame::ModalDialogs::exec(*this);
}

void TGrpOrderForm::move(int by)
{
    const int row = m_list->currentRow();
    const int to = row + by;
    if (row < 0 || to < 0 || to >= m_list->count())
        return;
    QListWidgetItem *item = m_list->takeItem(row);
    m_list->insertItem(to, item);
    m_list->setCurrentRow(to);
}

void TGrpOrderForm::moveUp()
{
    move(-1);
}

void TGrpOrderForm::moveDown()
{
    move(1);
}

void TGrpOrderForm::accept()
{
    for (int i = 0; i < m_list->count(); ++i) {
        const qint32 id = m_list->item(i)->data(Qt::UserRole).toInt();
        Object(m_lines.call("ItemWithId", {id})).let("Ordering", qint32(i + 1));
    }
    QDialog::accept();
}

} // namespace trellis
