#include "desktop/frame/dialogs/okcancelrow.h"

#include <QHBoxLayout>
#include <QPushButton>

namespace frame {

OkCancelRow MakeOkCancelRow(QWidget *dialog)
{
    OkCancelRow made;
    made.ok = new QPushButton(QStringLiteral("&OK"), dialog);
    made.ok->setObjectName(QStringLiteral("btnOK"));
    made.ok->setDefault(true);
    made.cancel = new QPushButton(QStringLiteral("&Cancel"), dialog);
    made.cancel->setObjectName(QStringLiteral("btnCancel"));
    made.row = new QHBoxLayout;
    made.row->addStretch(1);
    made.row->addWidget(made.ok);
    made.row->addWidget(made.cancel);
    return made;
}

} // namespace frame
