#include "controls/tessel/name/frmname.h"

#include "controls/tessel/core/twips.h"
#include "controls/tessel/masterlist/_ctlmasterlist.h"

#include "desktop/frame/errors/errorhandler.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tessel {

namespace {

template <typename W>
W *place(W *widget, const char *name, int left, int top, int width, int height)
{
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(px(left), px(top), px(width), px(height));
    return widget;
}

QLabel *label(QWidget *parent, const char *text, const char *name, int left, int top, int width, int height)
{
    QLabel *l = place(new QLabel(QString::fromLatin1(text), parent), name, left, top, width, height);
    // Our fonts run wider than the ones the sizes were drawn for.
    l->resize(l->size().expandedTo(l->sizeHint()));
    return l;
}

} // namespace

frmName::frmName()
    : QDialog(nullptr, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("frmName"));
    setWindowTitle(QStringLiteral("Check Full Name"));
    setFixedSize(pxSize(5568, 2724));
    auto *frame = place(new QGroupBox(QStringLiteral("Name details"), this), "fraName", 240, 120, 3792, 2412);
    QLabel *title = label(frame, "&Title:", "lblTitle", 192, 360, 612, 300);
    QLabel *first = label(frame, "&First:", "lblFirstName", 180, 840, 612, 252);
    QLabel *middle = label(frame, "&Middle:", "lblMiddleName", 180, 1320, 612, 252);
    QLabel *last = label(frame, "&Last:", "lblLastName", 180, 1800, 612, 252);
    m_first = place(new QLineEdit(frame), "txtFirstName", 1020, 792, 2076, 300);
    m_middle = place(new QLineEdit(frame), "txtMiddleName", 1020, 1272, 2052, 300);
    m_last = place(new QLineEdit(frame), "txtLastName", 1020, 1752, 2052, 300);
    m_cancel = place(new QPushButton(QStringLiteral("Cancel"), this), "cmdCancel", 4200, 720, 1215, 360);
    m_ok = place(new QPushButton(QStringLiteral("OK"), this), "cmdOK", 4200, 240, 1215, 360);
    first->setBuddy(m_first);
    middle->setBuddy(m_middle);
    last->setBuddy(m_last);

    // The title drop-down as the dialog was designed with it: group 1001,
    // "Titles", the edit button shown.
    m_title = std::make_unique<ControlSite>(clsid::ctlMasterList, frame);
    PropertyBag design;
    design.put(QStringLiteral("Group"), qint32(1001));
    design.put(QStringLiteral("GroupDescription"), QStringLiteral("Titles"));
    m_title->hosted().load(design);
    m_title->hosted().resizeTwips(2076, 300);
    m_title->widget()->setObjectName(QStringLiteral("ctlTitle"));
    m_title->widget()->move(px(1020), px(360));
    title->setBuddy(m_title->widget());

    QWidget::setTabOrder(m_first, m_middle);
    QWidget::setTabOrder(m_middle, m_last);
    QWidget::setTabOrder(m_last, m_cancel);
    QWidget::setTabOrder(m_cancel, m_ok);
    m_ok->setDefault(true);

    connect(m_ok, &QPushButton::clicked, this, frame::ErrorHandler::handled([this] { ok(); }));
    connect(m_cancel, &QPushButton::clicked, this, [this] { reject(); });
}

frmName::~frmName() = default;

void frmName::prepare()
{
    if (!m_party)
        return;
    if (m_title->get(masterlist::ListCount).toInt32() == 0)
        m_title->let(masterlist::Group, qint32(1001));
    m_title->let(masterlist::Id, m_party->Title());
    m_first->setText(m_party->FirstName());
    m_middle->setText(m_party->MiddleName());
    m_last->setText(m_party->LastName());
}

void frmName::ok()
{
    if (m_party) {
        QString full;
        const auto append = [&](const QString &part) {
            if (part.isEmpty())
                return;
            if (!full.isEmpty())
                full += u' ';
            full += part;
        };
        m_party->letTitle(m_title->get(masterlist::Id).toInt32());
        // An emptied box empties its part: the stored name matches the full
        // name it is left out of.
        m_party->letFirstName(m_first->text());
        append(m_first->text());
        m_party->letMiddleName(m_middle->text());
        append(m_middle->text());
        m_party->letLastName(m_last->text());
        append(m_last->text());
        if (!full.isEmpty())
            m_party->letFullName(full);
    }
    accept();
}

void frmName::done(int result)
{
    QDialog::done(result);
    m_party.reset();
}

} // namespace tessel
