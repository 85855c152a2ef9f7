#include "desktop/vellum/tfrmglossaryutility.h"

#include "desktop/frame/dialogs/modaldialogs.h"
#include "desktop/frame/errors/errorhandler.h"
#include "desktop/frame/messages/messageboxes.h"
#include "desktop/frame/translation/captiontranslator.h"
#include "desktop/vellum/glossaryfile.h"
#include "platform/word/rtf/rtfreader.h"
#include "platform/word/rtf/rtfwriter.h"
#include "platform/word/view/editing/editsession.h"
#include "platform/word/view/widgets/documentview.h"
#include "services/quarry/core/identifiers.h"

#include <QColorDialog>
#include <QFontDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <stdexcept>

namespace vellum {

using automation::Object;
using frame::ErrorHandler;

namespace {

QTreeWidget *termList(const QString &name, const QString &title, QWidget *parent)
{
    auto *list = new QTreeWidget(parent);
    list->setObjectName(name);
    list->setHeaderLabels({title, QStringLiteral("ID")});
    list->setRootIsDecorated(false);
    list->header()->setStretchLastSection(false);
    list->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    return list;
}

QPushButton *pushButton(const QString &name, const QString &caption, QWidget *parent)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(name);
    return b;
}

} // namespace

TfrmGlossaryUtility::TfrmGlossaryUtility(const Object &aids, QWidget *parent) : QDialog(parent), m_aids(aids)
{
    setObjectName(QStringLiteral("frmGlossaryUtility"));
    setWindowTitle(QStringLiteral("20261"));
    resize(560, 400);

    m_pages = new QTabWidget(this);
    m_pages->setObjectName(QStringLiteral("pgcGlossary"));

    auto *terms = new QWidget;
    terms->setObjectName(QStringLiteral("tshTerms"));
    m_docTerms = termList(QStringLiteral("lvwDocTerms"), QStringLiteral("Document Term Text"), terms);
    m_available = termList(QStringLiteral("lvwAvailable"), QStringLiteral("Available Term Text"), terms);
    auto *lists = new QHBoxLayout;
    lists->addWidget(m_docTerms);
    lists->addWidget(m_available);
    auto *buttons = new QHBoxLayout;
    QPushButton *edit = pushButton(QStringLiteral("btnEdit"), QStringLiteral("20043"), terms);
    QPushButton *associateButton = pushButton(QStringLiteral("btnAssociate"), QStringLiteral("20093"), terms);
    QPushButton *newButton = pushButton(QStringLiteral("btnNewTerm"), QStringLiteral("20264"), terms);
    QPushButton *removeButton = pushButton(QStringLiteral("btnRemove"), QStringLiteral("20118"), terms);
    QPushButton *ok = pushButton(QStringLiteral("btnOK"), QStringLiteral("20101"), terms);
    for (QPushButton *b : {edit, associateButton, newButton, removeButton})
        buttons->addWidget(b);
    buttons->addStretch(1);
    buttons->addWidget(ok);
    auto *termsLayout = new QVBoxLayout(terms);
    termsLayout->addLayout(lists, 1);
    termsLayout->addLayout(buttons);

    auto *definition = new QWidget;
    definition->setObjectName(QStringLiteral("tshNewTerm"));
    m_title = new QLineEdit(definition);
    m_title->setObjectName(QStringLiteral("edtTitle"));
    QPushButton *cancel = pushButton(QStringLiteral("btnCancel"), QStringLiteral("20102"), definition);
    cancel->setToolTip(QStringLiteral("Cancel Modifications"));
    m_accept = pushButton(QStringLiteral("btnAccept"), QStringLiteral("20266"), definition);
    m_accept->setToolTip(QStringLiteral("Accept Modifications"));
    auto *titleRow = new QHBoxLayout;
    titleRow->addWidget(m_title, 1);
    titleRow->addWidget(cancel);
    titleRow->addWidget(m_accept);
    auto *tools = new QHBoxLayout;
    tools->setSpacing(2);
    const struct
    {
        const char *name;
        const char *caption;
        const char *hint;
        bool checkable;
    } toolButtons[] = {
        {"btnFont", "Font...", "Font", false},    {"btnColor", "Colour...", "Font colour", false},
        {"btnBold", "B", "Bold", true},           {"btnItalic", "I", "Italic", true},
        {"btnUnderline", "U", "Underline", true}, {"btnLeft", "Left", "Align left", true},
        {"btnCenter", "Centre", "Centre", true},  {"btnRight", "Right", "Align right", true},
        {"btnCopy", "Copy", "Copy", false},       {"btnCut", "Cut", "Cut", false},
        {"btnPaste", "Paste", "Paste", false},    {"btnDelete", "Delete", "Delete", false},
    };
    for (const auto &t : toolButtons) {
        auto *b = new QToolButton(definition);
        b->setObjectName(QLatin1String(t.name));
        b->setText(QLatin1String(t.caption));
        b->setToolTip(QLatin1String(t.hint));
        b->setCheckable(t.checkable);
        b->setAutoRaise(true);
        tools->addWidget(b);
    }
    tools->addStretch(1);
    m_editor = new word::DocumentView(definition);
    m_editor->setObjectName(QStringLiteral("rtfEditor"));
    m_editor->setEditable(true);
    auto *definitionLayout = new QVBoxLayout(definition);
    definitionLayout->addLayout(titleRow);
    definitionLayout->addLayout(tools);
    definitionLayout->addWidget(m_editor, 1);

    m_pages->addTab(terms, QStringLiteral("Glossary Terms"));
    m_pages->addTab(definition, QStringLiteral("New Glossary Term"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_pages);

    frame::TranslateForm(this);
    m_title->setText(QStringLiteral("Glossary Title"));
    loadEditor(std::nullopt);

    m_entries = Object::create(quarry::clsid::clsGlossaryList);
    m_entries.call("Create");
    m_entries.call("Load");
    fillAvailable();

    const auto on = [this](QAbstractButton *b, auto f) {
        connect(b, &QAbstractButton::clicked, this, ErrorHandler::handled(f));
    };
    on(edit, [this] { editTerm(); });
    on(associateButton, [this] { associate(); });
    on(newButton, [this] { newTerm(); });
    on(removeButton, [this] { remove(); });
    on(ok, [this] { done(QDialog::Accepted); });
    on(cancel, [this] { cancelEdit(); });
    on(m_accept, [this] { accept(); });
    on(toolButton(QStringLiteral("btnFont")), [this] { chooseFont(); });
    on(toolButton(QStringLiteral("btnColor")), [this] { chooseColor(); });
    for (const auto &[name, set] :
         {std::pair{"btnBold", &word::Selection::setBold}, std::pair{"btnItalic", &word::Selection::setItalic},
          std::pair{"btnUnderline", &word::Selection::setUnderline}}) {
        QToolButton *b = toolButton(QLatin1String(name));
        const auto apply = set;
        on(b, [this, b, apply] {
            (m_session->selection().*apply)(b->isChecked());
            m_session->notifyChanged();
        });
    }
    for (const auto &[name, alignment] :
         {std::pair{"btnLeft", word::Alignment::Left}, std::pair{"btnCenter", word::Alignment::Center},
          std::pair{"btnRight", word::Alignment::Right}}) {
        const word::Alignment a = alignment;
        on(toolButton(QLatin1String(name)), [this, a] {
            m_session->selection().setAlignment(a);
            m_session->notifyChanged();
            followSelection();
        });
    }
    on(toolButton(QStringLiteral("btnCopy")), [this] { m_editor->copy(); });
    on(toolButton(QStringLiteral("btnCut")), [this] { m_editor->cut(); });
    on(toolButton(QStringLiteral("btnPaste")), [this] { m_editor->paste(); });
    on(toolButton(QStringLiteral("btnDelete")), [this] { m_session->deleteSelection(); });
    connect(m_pages->tabBar(), &QTabBar::tabBarClicked, this, ErrorHandler::handled([this](int index) {
                if (index == 1 && m_pages->currentIndex() != 1)
                    secondPageByTab();
            }));
}

TfrmGlossaryUtility::~TfrmGlossaryUtility()
{
    m_editor->setSession(nullptr);
    try {
        m_entries.call("Destroy");
    } catch (const std::exception &e) {
        qWarning("vellum: the glossary list's Destroy failed: %s", e.what());
    }
}

QPushButton *TfrmGlossaryUtility::button(const QString &name) const
{
    return findChild<QPushButton *>(name);
}

QToolButton *TfrmGlossaryUtility::toolButton(const QString &name) const
{
    return findChild<QToolButton *>(name);
}

void TfrmGlossaryUtility::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    ErrorHandler::runHandled([this] {
        ErrorHandler::guardOrRaise(
            QStringLiteral("shtIndex:= 1 to m_varDocGlossaryList.Count"),
            [this] {
                m_docEntries = Object::create(quarry::clsid::clsDocGlossaryList);
                m_docEntries.call("Create");
                m_docEntries.let("Document", m_itemId);
                m_docEntries.call("Load");
                fillLinked();
            },
            ErrorHandler::Join::CarriageReturn, this);
    });
}

void TfrmGlossaryUtility::fillAvailable()
{
    m_available->clear();
    const qint32 count = m_entries.get("Count").toInt32();
    for (qint32 i = 1; i <= count; ++i) {
        const Object entry(m_entries.get("ItemWithIndex", {qint16(i)}));
        new QTreeWidgetItem(m_available, {entry.get("Title").toString(), QString::number(entry.get("ID").toInt32())});
    }
}

void TfrmGlossaryUtility::fillLinked()
{
    m_docTerms->clear();
    const qint32 count = m_docEntries.get("Count").toInt32();
    for (qint32 i = 1; i <= count; ++i) {
        const Object link(m_docEntries.get("ItemWithIndex", {qint16(i)}));
        new QTreeWidgetItem(m_docTerms, {link.get("Title").toString(), QString::number(link.get("ID").toInt32())});
    }
}

std::optional<qint32> TfrmGlossaryUtility::selectedId(QTreeWidget *list) const
{
    const QTreeWidgetItem *item = list->currentItem();
    if (!item || !item->isSelected())
        return std::nullopt;
    return item->text(1).toInt();
}

void TfrmGlossaryUtility::loadEditor(const std::optional<QByteArray> &rtf)
{
    std::unique_ptr<word::Document> doc;
    if (rtf) {
        word::RtfReader reader;
        doc = reader.read(*rtf);
    }
    if (!doc)
        doc = std::make_unique<word::Document>();
    auto session = std::make_unique<word::EditSession>(std::move(doc));
    m_editor->setSession(session.get());
    m_session = std::move(session);
    connect(m_session.get(), &word::EditSession::selectionChanged, this, [this] { followSelection(); });
    connect(m_session.get(), &word::EditSession::changed, this, [this] { followSelection(); });
    followSelection();
}

void TfrmGlossaryUtility::followSelection()
{
    const word::CharFormat format = m_session->selection().charFormat();
    const word::Alignment alignment = m_session->selection().alignment();
    toolButton(QStringLiteral("btnBold"))->setChecked(format.bold);
    toolButton(QStringLiteral("btnItalic"))->setChecked(format.italic);
    toolButton(QStringLiteral("btnUnderline"))->setChecked(format.underline != word::Underline::None);
    toolButton(QStringLiteral("btnLeft"))->setChecked(alignment == word::Alignment::Left);
    toolButton(QStringLiteral("btnCenter"))->setChecked(alignment == word::Alignment::Center);
    toolButton(QStringLiteral("btnRight"))->setChecked(alignment == word::Alignment::Right);
}

void TfrmGlossaryUtility::newTerm()
{
    m_title->clear();
    loadEditor(std::nullopt);
    m_accept->setText(QStringLiteral("&Accept"));
    m_pages->setCurrentIndex(1);
    m_title->setFocus();
}

void TfrmGlossaryUtility::editTerm()
{
    const std::optional<qint32> id = selectedId(m_available);
    if (!id) {
        frame::MessageBoxes::warning(QStringLiteral("ETERMS1: No term selected!"), this);
        return;
    }
    const Object entry(m_entries.get("ItemWithId", {*id}));
    m_editingId = *id;
    m_title->setText(entry.get("Title").toString());
    QString reason;
    if (!GlossaryFile::writeContent(m_aids, entry.get("Content"), &reason))
        throw std::runtime_error(reason.toStdString());
    loadEditor(GlossaryFile::readBytes());
    m_accept->setText(QStringLiteral("&Update"));
    m_pages->setCurrentIndex(1);
}

void TfrmGlossaryUtility::secondPageByTab()
{
    m_title->clear();
    loadEditor(std::nullopt);
    // Only a regular file is read: a link planted under the name is not followed.
    loadEditor(GlossaryFile::readBytes());
}

void TfrmGlossaryUtility::accept()
{
    QString reason;
    if (!GlossaryFile::writeBytes(word::RtfWriter::write(m_session->document()), &reason))
        throw std::runtime_error(reason.toStdString());
    if (m_accept->text() == QLatin1String("&Accept")) {
        const Object entry = Object::create(quarry::clsid::clsGlossary);
        entry.call("Create");
        entry.let("Title", m_title->text());
        entry.let("Content", GlossaryFile::readContent(m_aids));
        m_entries.call("Add", {entry});
    } else {
        const Object entry(m_entries.get("ItemWithId", {m_editingId}));
        entry.let("Title", m_title->text());
        entry.let("Content", GlossaryFile::readContent(m_aids));
    }
    m_pages->setCurrentIndex(0);
}

void TfrmGlossaryUtility::cancelEdit()
{
    m_pages->setCurrentIndex(0);
}

void TfrmGlossaryUtility::associate()
{
    const std::optional<qint32> id = selectedId(m_available);
    // No links for an item the window was not given; and a term the item
    // has already is not linked twice (a second row would survive a Remove).
    if (!id || m_itemId == 0 || !Object(m_docEntries.get("ItemWithId", {*id})).isNothing())
        return;
    const Object link = Object::create(quarry::clsid::clsDocGlossary);
    link.call("Create");
    link.let("Document", m_itemId);
    link.let("ID", *id);
    m_docEntries.call("Add", {link});
    fillLinked();
}

void TfrmGlossaryUtility::remove()
{
    const std::optional<qint32> id = selectedId(m_docTerms);
    if (!id || m_itemId == 0)
        return;
    m_docEntries.call("Remove", {m_docEntries.get("ItemWithId", {*id})});
    fillLinked();
}

void TfrmGlossaryUtility::chooseFont()
{
    ErrorHandler::guardOrRaise(
        QStringLiteral("fdlgGlsryUtil.Execute"),
        [this] {
            word::Selection &selection = m_session->selection();
            const word::CharFormat format = selection.charFormat();
            QFont font(m_session->document().fontName(format));
            font.setPointSizeF(format.pointSize());
            font.setBold(format.bold);
            font.setItalic(format.italic);
            font.setUnderline(format.underline != word::Underline::None);
            font.setStrikeOut(format.strike);
            QFontDialog dialog(font, this);
            dialog.setObjectName(QStringLiteral("fdlgGlsryUtil"));
            if (frame::ModalDialogs::exec(dialog) != QDialog::Accepted)
                return;
            const QFont chosen = dialog.selectedFont();
            const int fontNumber = m_session->document().ensureFont(chosen.family());
            selection.applyCharFormat([&](word::CharFormat &f) {
                f.font = fontNumber;
                f.sizeHalfPoints = qRound(chosen.pointSizeF() * 2);
                f.bold = chosen.bold();
                f.italic = chosen.italic();
                f.underline = chosen.underline() ? word::Underline::Single : word::Underline::None;
                f.strike = chosen.strikeOut();
            });
            m_session->notifyChanged();
            followSelection();
        },
        ErrorHandler::Join::CarriageReturn, this);
}

void TfrmGlossaryUtility::chooseColor()
{
    word::Selection &selection = m_session->selection();
    const word::CharFormat format = selection.charFormat();
    const QColor current = format.color > 0 ? m_session->document().colors().color(format.color) : QColor(Qt::black);
    QColorDialog dialog(current, this);
    dialog.setObjectName(QStringLiteral("cdlgGlsryUtil"));
    if (frame::ModalDialogs::exec(dialog) != QDialog::Accepted)
        return;
    selection.setColor(dialog.selectedColor());
    m_session->notifyChanged();
}

} // namespace vellum
