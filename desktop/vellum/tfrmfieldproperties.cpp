#include "desktop/vellum/tfrmfieldproperties.h"

#include "desktop/frame/errors/errorhandler.h"
#include "desktop/frame/messages/messageboxes.h"
#include "desktop/vellum/fieldcommands.h"
#include "desktop/wordhelpers/textlists.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace vellum {

using automation::Object;
using frame::ErrorHandler;
using frame::MessageBoxes;

TfrmFieldProperties::TfrmFieldProperties(QWidget *parent)
    : QDialog(parent), m_oldPrompt(new QLineEdit), m_newPrompt(new QLineEdit), m_bookmark(new QLineEdit),
      m_typeGroup(new QGroupBox(QStringLiteral("Field Type"))),
      m_refer(new QRadioButton(QStringLiteral("I refer to another field"))),
      m_standAlone(new QRadioButton(QStringLiteral("I am a stand-alone field"))),
      m_parent(new QCheckBox(QStringLiteral("I am a Parent"))),
      m_parentGroup(new QGroupBox(QStringLiteral("I am a child of this parent field"))), m_parents(new QComboBox),
      m_multiLine(new QCheckBox(QStringLiteral("&Multiline"))), m_ok(new QPushButton(QStringLiteral("&OK"))),
      m_cancel(new QPushButton(QStringLiteral("&Cancel")))
{
    setObjectName(QStringLiteral("frmFieldProperties"));
    setWindowTitle(QStringLiteral("Field Properties"));
    m_oldPrompt->setObjectName(QStringLiteral("txtOldPrompt"));
    m_oldPrompt->setReadOnly(true);
    m_newPrompt->setObjectName(QStringLiteral("txtNewPrompt"));
    m_bookmark->setObjectName(QStringLiteral("txtBookmark"));
    m_bookmark->setReadOnly(true);
    m_parents->setObjectName(QStringLiteral("cboParent"));
    m_standAlone->setChecked(true);

    auto *grid = new QGridLayout(this);
    grid->addWidget(m_oldPrompt, 0, 0, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("New Prompt:")), 1, 0);
    grid->addWidget(m_newPrompt, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("Bookmark Name:")), 2, 0);
    grid->addWidget(m_bookmark, 2, 1);
    auto *typeLayout = new QVBoxLayout(m_typeGroup);
    typeLayout->addWidget(m_refer);
    typeLayout->addWidget(m_standAlone);
    typeLayout->addWidget(m_parent);
    grid->addWidget(m_typeGroup, 3, 0, 1, 2);
    auto *parentLayout = new QVBoxLayout(m_parentGroup);
    parentLayout->addWidget(m_parents);
    grid->addWidget(m_parentGroup, 4, 0, 1, 2);
    grid->addWidget(m_multiLine, 5, 0, 1, 2);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    grid->addLayout(buttons, 6, 0, 1, 2);

    connect(m_refer, &QRadioButton::toggled, this, ErrorHandler::handled([this] { referChanged(); }));
    connect(m_newPrompt, &QLineEdit::editingFinished, this, [this] {
        if (m_newPrompt->text().isEmpty())
            m_newPrompt->setText(m_oldPrompt->text());
    });
    connect(m_ok, &QPushButton::clicked, this, ErrorHandler::handled([this] { accept(); }));
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    m_parentGroup->setEnabled(false);
    resize(380, 320);
}

void TfrmFieldProperties::prepare(const Object &fields, const QString &initialDisplay, bool database)
{
    m_docFields = fields;
    m_database = database;
    m_oldPrompt->setText(initialDisplay);
    m_newPrompt->setText(initialDisplay);
    m_standAlone->setChecked(true);
    m_multiLine->setChecked(false);
    for (QWidget *w : {static_cast<QWidget *>(m_typeGroup), static_cast<QWidget *>(m_multiLine)})
        w->setEnabled(database);
    m_parentGroup->setEnabled(false);
}

void TfrmFieldProperties::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The names in use as they stand now: a field added since the last
    // showing, or another item stepped to, counts.
    m_namesInUse.clear();
    const qint32 count = m_docFields.isNothing() ? 0 : m_docFields.get("Count").toInt32();
    for (qint16 i = 1; i <= count; ++i) {
        const QString bookmark = Object(m_docFields.get("ItemWithIndex", {i})).get("Bookmark").toString();
        m_namesInUse << wordhelpers::TextLists::SplitText(bookmark, QStringLiteral("#"));
    }
    m_parent->setChecked(false);
    m_bookmark->setText(FieldCommands::bookmarkName(FieldCommands::now()));
}

void TfrmFieldProperties::referChanged()
{
    m_parentGroup->setEnabled(m_refer->isChecked());
    if (m_refer->isChecked())
        fillParents();
}

void TfrmFieldProperties::fillParents()
{
    m_parents->clear();
    m_parentIds.clear();
    const qint32 count = m_docFields.isNothing() ? 0 : m_docFields.get("Count").toInt32();
    for (qint16 i = 1; i <= count; ++i) {
        const Object field(m_docFields.get("ItemWithIndex", {i}));
        if (!field.get("IsMaster").toBool())
            continue;
        m_parents->addItem(field.get("InitialDisplay").toString());
        m_parentIds << field.get("ID").toInt32();
    }
    m_parents->setCurrentIndex(-1);
}

bool TfrmFieldProperties::check()
{
    bool passed = true;
    const auto fail = [&](const QString &text) {
        MessageBoxes::warning(text, this);
        passed = false;
    };
    const QString name = m_bookmark->text();
    if (name.isEmpty())
        fail(QStringLiteral("EFP001 You must set a unique bookmark within the document for this field."));
    if (name.contains(u' '))
        fail(QStringLiteral("EFP001: You may not have spaces within the bookmark name!"));
    if (m_namesInUse.contains(name))
        fail(QStringLiteral("EFP001: The bookmark \"") + name + QStringLiteral("\" is already used!"));
    m_parentId = 0;
    if (m_database && m_refer->isChecked()) {
        const int chosen = m_parents->currentIndex();
        if (chosen < 0) {
            fail(QStringLiteral("EFP001: You have set the field as refering to another Parent Field but you have not "
                                "selected a Master Parent Field."));
        } else {
            m_parentId = m_parentIds.value(chosen);
            if (m_parentId == 0)
                fail(QStringLiteral("EFP002: You have set the field as refering to another Parent Field, but the "
                                    "Parent Field Identifier cannot be found!"));
        }
    }
    return passed;
}

void TfrmFieldProperties::accept()
{
    if (check())
        done(Yes);
}

QString TfrmFieldProperties::prompt() const
{
    return m_newPrompt->text();
}

QString TfrmFieldProperties::bookmarkName() const
{
    return m_bookmark->text();
}

bool TfrmFieldProperties::isParent() const
{
    return m_parent->isChecked();
}

bool TfrmFieldProperties::multiLine() const
{
    return m_multiLine->isChecked();
}

} // namespace vellum
