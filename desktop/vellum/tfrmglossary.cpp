#include "desktop/vellum/tfrmglossary.h"

#include "desktop/frame/errors/errorhandler.h"
#include "desktop/frame/translation/captiontranslator.h"
#include "desktop/frame/windows/richtextfile.h"
#include "desktop/vellum/glossaryfile.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>

#include <stdexcept>

namespace vellum {

using frame::ErrorHandler;

TfrmGlossary::TfrmGlossary(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmGlossary"));
    setWindowTitle(QStringLiteral("Glossary"));
    setWindowFlag(Qt::Tool);
    resize(460, 300);

    m_terms = new QListWidget(this);
    m_terms->setObjectName(QStringLiteral("lstTerms"));
    m_definition = new QTextEdit(this);
    m_definition->setObjectName(QStringLiteral("rtfDefinition"));
    m_definition->setReadOnly(true);
    m_error = new QLabel(QStringLiteral("20260"), this);
    m_error->setObjectName(QStringLiteral("lblError"));
    m_error->setStyleSheet(QStringLiteral("color: red;"));
    m_close = new QPushButton(QStringLiteral("&Close"), this);
    m_close->setObjectName(QStringLiteral("btnClose"));
    m_timer = new QTimer(this);
    m_timer->setObjectName(QStringLiteral("tmrBlink"));
    m_timer->setInterval(700);

    auto *top = new QHBoxLayout;
    top->addWidget(m_terms, 1);
    top->addWidget(m_definition, 2);
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(m_error, 1);
    bottom->addWidget(m_close);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addLayout(bottom);

    frame::TranslateForm(this);
    m_error->hide();

    connect(m_close, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_timer, &QTimer::timeout, this, [this] { m_error->setVisible(m_error->isHidden()); });
    connect(m_terms, &QListWidget::itemClicked, this,
            ErrorHandler::handled([this](QListWidgetItem *item) { showDefinition(m_terms->row(item)); }));
}

void TfrmGlossary::setEntries(const automation::Object &entries, const automation::Object &aids)
{
    m_entries = entries;
    m_aids = aids;
}

void TfrmGlossary::clearTerms()
{
    m_terms->clear();
    m_definition->clear();
}

void TfrmGlossary::addTerm(const QString &title)
{
    m_terms->addItem(title);
}

bool TfrmGlossary::lookUp(const QString &text)
{
    for (int row = 0; row < m_terms->count(); ++row) {
        if (m_terms->item(row)->text().compare(text, Qt::CaseInsensitive) == 0) {
            m_terms->setCurrentRow(row);
            showDefinition(row);
            return true;
        }
    }
    m_terms->setCurrentRow(-1);
    m_definition->clear();
    m_error->setText(QStringLiteral("The term \"") + text + QStringLiteral("\" was not found..."));
    m_error->show();
    m_timer->start();
    return false;
}

void TfrmGlossary::showDefinition(int row)
{
    m_timer->stop();
    m_error->hide();
    const automation::Object entry(m_entries.get("ItemWithIndex", {qint16(row + 1)}));
    QString reason;
    if (!GlossaryFile::writeContent(m_aids, entry.get("Content"), &reason))
        throw std::runtime_error(reason.toStdString());
    if (!GlossaryFile::isRegularFile())
        throw std::runtime_error(
            QStringLiteral("\"%1\" is not a regular file; it is not read.").arg(GlossaryFile::path()).toStdString());
    frame::LoadRichTextFile(GlossaryFile::path(), m_definition->document());
}

} // namespace vellum
