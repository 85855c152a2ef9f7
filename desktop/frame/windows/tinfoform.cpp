#include "desktop/frame/windows/tinfoform.h"

#include "desktop/frame/errors/errorhandler.h"
#include "desktop/frame/windows/richtextfile.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

namespace frame {

const QString TInfoForm::NavigatorHintFile = QStringLiteral("MainHint.rtf");

TInfoForm::TInfoForm(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QCoreApplication::translate("frame::TInfoForm", "Welcome to the Tarvel suite"));

    m_text = new QTextEdit(this);
    m_text->setObjectName(QStringLiteral("RichEdit1"));
    m_text->setReadOnly(true);
    m_text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont font(QStringLiteral("Tahoma"));
    font.setBold(true);
    m_text->setFont(font);

    m_dontShow = new QCheckBox(QStringLiteral("&Don't Show This Again"), this);
    m_dontShow->setObjectName(QStringLiteral("CheckBox1"));
    m_ok = new QPushButton(QStringLiteral("&OK"), this);
    m_ok->setObjectName(QStringLiteral("Button1"));
    m_ok->setDefault(true);

    auto *bottom = new QHBoxLayout;
    bottom->addWidget(m_dontShow);
    bottom->addStretch();
    bottom->addWidget(m_ok);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_text, 1);
    layout->addLayout(bottom);
    resize(460, 320);

    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
}

TInfoForm *TInfoForm::createNavigatorNotice(QWidget *parent)
{
    auto *form = new TInfoForm(parent);
    form->setHintText(navigatorHintText());
    form->setHintFile(NavigatorHintFile);
    return form;
}

QStringList TInfoForm::navigatorHintParagraphs()
{
    const auto tr = [](const char *text) { return QCoreApplication::translate("frame::TInfoForm", text); };
    return {tr("Welcome to the Tarvel Document Navigator."),
            tr("The products appear in the product bar in the left-hand column. Click a product to see its "
               "series of folders."),
            tr("Click a folder to open it: its contents, or its sub-folders, are shown in the centre column, "
               "the folder list. Click [+] beside a sub-folder to show its contents."),
            tr("To use an item, double-click it.")};
}

QString TInfoForm::navigatorHintText()
{
    QString html;
    for (const QString &paragraph : navigatorHintParagraphs())
        html += QStringLiteral("<p>") + paragraph.toHtmlEscaped() + QStringLiteral("</p>");
    return html;
}

void TInfoForm::setHintText(const QString &text)
{
    m_text->setHtml(text);
}

void TInfoForm::reloadHint()
{
    if (m_hintFile.isEmpty())
        return;
    m_text->clear();
    ErrorHandler::runHandled([this] { LoadRichTextFile(m_hintFile, m_text->document()); });
}

bool TInfoForm::event(QEvent *event)
{
    if (event->type() == QEvent::WindowActivate)
        reloadHint();
    return QDialog::event(event);
}

} // namespace frame
