#include "controls/tessel/skilllist/frmskillselect.h"

#include "controls/tessel/core/dialoginstance.h"
#include "controls/tessel/core/services.h"
#include "controls/tessel/core/twips.h"
#include "controls/tessel/masterlist/frmedit.h"
#include "controls/tessel/masterlist/typeentries.h"

#include "desktop/frame/dialogs/modaldialogs.h"
#include "desktop/frame/errors/errorhandler.h"
#include "services/quarry/core/identifiers.h"

#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace tessel {

frmSkillSelect::frmSkillSelect()
    : QDialog(nullptr, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("frmSkillSelect"));
    setWindowTitle(QStringLiteral("Select"));
    setFixedSize(pxSize(5400, 4200));
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("lsvSkillTypes"));
    m_list->setGeometry(px(120), px(120), px(3600), px(2520));
    auto *preview = new QGroupBox(QStringLiteral("Preview"), this);
    preview->setObjectName(QStringLiteral("fraPreview"));
    preview->setGeometry(px(120), px(2760), px(5160), px(1320));
    m_preview = new QLabel(preview);
    m_preview->setObjectName(QStringLiteral("lblPreview"));
    m_preview->setWordWrap(true);
    m_preview->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_preview->setGeometry(px(120), px(300), px(4920), px(900));
    const auto button = [&](const char *text, const char *name, int top) {
        auto *b = new QPushButton(QString::fromLatin1(text), this);
        b->setObjectName(QString::fromLatin1(name));
        b->setGeometry(px(3840), px(top), px(1440), px(360));
        return b;
    };
    m_ok = button("&OK", "cmdOK", 120);
    m_cancel = button("&Cancel", "cmdCancel", 600);
    m_apply = button("&Apply", "cmdApply", 1080);
    m_edit = button("&Edit", "cmdEdit", 1560);
    m_ok->setDefault(true);

    connect(m_apply, &QPushButton::clicked, this, frame::ErrorHandler::handled([this] { apply(); }));
    connect(m_ok, &QPushButton::clicked, this, frame::ErrorHandler::handled([this] {
                apply();
                accept();
            }));
    connect(m_cancel, &QPushButton::clicked, this, [this] { reject(); });
    connect(m_edit, &QPushButton::clicked, this, frame::ErrorHandler::handled([this] { edit(); }));
}

frmSkillSelect::~frmSkillSelect()
{
    releaseEntries();
}

void frmSkillSelect::prepare()
{
    releaseEntries();
    if (!m_skill)
        return;
    auto entries = createService<quarry::_clsTypeList>(quarry::clsid::clsTypeList);
    entries->Create();
    entries->letGroupId(m_skill->SkillType());
    // The master-list editor adds and removes entries through it.
    entries->letReadOnly(false);
    entries->Load();
    m_entries = entries;
    fillSkills();
}

void frmSkillSelect::fillSkills()
{
    m_list->clear();
    if (!m_entries || !m_skill)
        return;
    forEachEntry(*m_entries, [&](quarry::_clsType &entry) {
        auto *row = new QListWidgetItem(entry.Title(), m_list);
        const qint32 id = entry.Id();
        row->setData(Qt::UserRole, id);
        row->setFlags(row->flags() | Qt::ItemIsUserCheckable);
        row->setCheckState(m_skill->IsSkillInList(id) ? Qt::Checked : Qt::Unchecked);
    });
    m_preview->setText(m_skill->SkillListText());
}

void frmSkillSelect::apply()
{
    if (!m_skill)
        return;
    for (int i = 0; i < m_list->count(); ++i) {
        const QListWidgetItem *row = m_list->item(i);
        const qint32 id = row->data(Qt::UserRole).toInt();
        const bool ticked = row->checkState() == Qt::Checked;
        const bool held = m_skill->IsSkillInList(id);
        if (ticked && !held)
            m_skill->AddSkill(id);
        else if (!ticked && held)
            m_skill->RemoveSkill(id);
    }
    m_preview->setText(m_skill->SkillListText());
}

void frmSkillSelect::edit()
{
    if (!m_entries || !m_skill)
        return;
    frmEdit &editor = dialogInstance<frmEdit>();
    editor.setEntryList(m_entries);
    editor.setWindowTitle(m_skill->SkillTypeText());
    editor.setAllowRemove(m_allowRemove);
    editor.prepare();
    frame::ModalDialogs::exec(editor);
    // Ticks not yet applied give way to the stored choice.
    fillSkills();
}

void frmSkillSelect::releaseEntries()
{
    if (auto entries = std::exchange(m_entries, nullptr))
        entries->Destroy();
}

void frmSkillSelect::done(int result)
{
    QDialog::done(result);
    releaseEntries();
}

} // namespace tessel
