#include "controls/tessel/core/editablecombo.h"

#include <QComboBox>
#include <QCompleter>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPointer>

namespace tessel {

namespace {

// One stand-in for every box: it is held by a line edit only while the
// combo box adopts it, and it ends with the application.
QCompleter *standIn()
{
    static QPointer<QCompleter> completer;
    if (!completer)
        completer = new QCompleter(QCoreApplication::instance());
    return completer;
}

} // namespace

void makeEditableWithoutCompletion(QComboBox *combo)
{
    auto *edit = new QLineEdit(combo);
    edit->setPalette(combo->palette());
    edit->setCompleter(standIn());
    combo->setLineEdit(edit);
    combo->setCompleter(nullptr);
}

} // namespace tessel
