#include "controls/tessel/skilllist/progroup.h"

#include "controls/tessel/core/control.h"
#include "controls/tessel/core/innerdropdown.h"
#include "controls/tessel/core/twips.h"
#include "controls/tessel/tesseltypelibrary.h"

#include "desktop/frame/dialogs/modaldialogs.h"
#include "desktop/frame/errors/errorhandler.h"
#include "desktop/frame/messages/messageboxes.h"
#include "platform/automation/members.h"

#include <QLabel>
#include <QPushButton>

namespace tessel {

const automation::ClassInfo &proGroup::automationClass()
{
    using M = automation::Members<proGroup>;
    static const automation::ClassInfo info(typeLibrary(), u"proGroup", {},
                                            {M::implements<_proGroup>(), M::implements<PropertyPage>()});
    return info;
}

proGroup::proGroup()
    : m_dialog(std::make_unique<QDialog>(nullptr, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                                                      | Qt::MSWindowsFixedSizeDialogHint))
{
    QDialog *d = m_dialog.get();
    d->setObjectName(QStringLiteral("proGroup"));
    d->setWindowTitle(QStringLiteral("Skill Group"));
    for (int k = 0; k < Slots; ++k) {
        auto *label = new QLabel(QStringLiteral("Group %1 :").arg(k + 1), d);
        label->setObjectName(QStringLiteral("lblGroup%1").arg(k + 1));
        label->setGeometry(px(240), px(240 + 420 * k), px(900), px(300));
        const QByteArray name = "ctlMasterList1_" + QByteArray::number(k);
        m_dropDowns[std::size_t(k)] = hostMasterList(d, name.constData(), 1012, false, QStringLiteral("Skill Type"),
                                                     [this, k](qint32 id) { itemSelected(k, id); });
        ControlSite &site = *m_dropDowns[std::size_t(k)];
        site.hosted().resizeTwips(3000, 300);
        site.widget()->move(px(1200), px(240 + 420 * k));
        site.widget()->show();
        label->setBuddy(site.widget());
    }
    const auto button = [&](const char *text, const char *name, int left) {
        auto *b = new QPushButton(QString::fromLatin1(text), d);
        b->setObjectName(QString::fromLatin1(name));
        b->setGeometry(px(left), px(2460), px(1215), px(360));
        return b;
    };
    QPushButton *ok = button("OK", "cmdOK", 480);
    QPushButton *cancel = button("Cancel", "cmdCancel", 1800);
    m_apply = button("&Apply", "cmdApply", 3120);
    m_apply->setEnabled(false);
    d->setFixedSize(pxSize(4560, 3060));
    QObject::connect(ok, &QPushButton::clicked, d, frame::ErrorHandler::handled([this] {
                         if (m_changed)
                             applyChanges();
                         m_dialog->accept();
                     }));
    QObject::connect(cancel, &QPushButton::clicked, d, [this] { m_dialog->reject(); });
    QObject::connect(m_apply, &QPushButton::clicked, d, frame::ErrorHandler::handled([this] { applyChanges(); }));
}

proGroup::~proGroup()
{
    // The drop-downs go with the dialog's window.
    for (auto &site : m_dropDowns)
        site.reset();
    m_dialog.reset();
}

void proGroup::setDropDown(int index, qint32 id)
{
    const FlagScope writing(m_writing);
    m_dropDowns[std::size_t(index)]->let(masterlist::Id, id);
}

void proGroup::setSelection(const std::vector<automation::Object> &controls)
{
    m_selection = controls;
    if (m_selection.empty())
        return;
    const automation::Object &control = m_selection.front();
    for (int k = 0; k < Slots; ++k) {
        m_slots[std::size_t(k)] = control.get(QStringLiteral("Group%1").arg(k + 1)).toInt32();
        setDropDown(k, m_slots[std::size_t(k)]);
    }
    m_changed = false;
    m_apply->setEnabled(false);
}

void proGroup::applyChanges()
{
    if (!m_selection.empty()) {
        const automation::Object &control = m_selection.front();
        for (int k = 0; k < Slots; ++k)
            control.let(QStringLiteral("Group%1").arg(k + 1), m_slots[std::size_t(k)]);
    }
    m_changed = false;
    m_apply->setEnabled(false);
}

int proGroup::edit(const automation::Object &control)
{
    setSelection({control});
    return frame::ModalDialogs::exec(*m_dialog);
}

bool proGroup::isGroupUsed(int index, qint32 id) const
{
    if (id < 1)
        return false;
    for (int k = 0; k < Slots; ++k) {
        if (k != index && m_slots[std::size_t(k)] == id)
            return true;
    }
    return false;
}

void proGroup::message(const QString &text)
{
    frame::MessageRequest request;
    request.icon = frame::MessageIcon::None;
    request.caption = QStringLiteral("Tessel");
    request.text = text;
    frame::MessageBoxes::show(request, m_dialog.get());
}

void proGroup::itemSelected(int index, qint32 id)
{
    if (m_writing)
        return;
    for (int k = 0; k < Slots; ++k) {
        const qint32 slot = m_slots[std::size_t(k)];
        if ((k > index && slot >= 1 && id == 0) || (k < index && slot < 1)) {
            message(QStringLiteral("Please select required groups in order"));
            setDropDown(index, m_slots[std::size_t(index)]);
            m_changed = false;
            m_apply->setEnabled(false);
            return;
        }
    }
    if (isGroupUsed(index, id)) {
        message(QStringLiteral("Each Group Can Appear Only Once"));
        setDropDown(index, -1);
        m_changed = false;
        m_apply->setEnabled(false);
        return;
    }
    m_slots[std::size_t(index)] = id;
    m_changed = true;
    m_apply->setEnabled(true);
}

} // namespace tessel
