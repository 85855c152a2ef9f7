#include "platform/word/view/embedding/documentcontainer.h"

#include "platform/word/model/document.h"
#include "platform/word/rtf/rtfreader.h"
#include "platform/word/rtf/rtfwriter.h"
#include "platform/word/rtf/showndocuments.h"
#include "platform/word/view/editing/editsession.h"
#include "platform/word/view/embedding/containerautomation.h"
#include "platform/word/view/embedding/documentwindow.h"
#include "platform/word/view/layout/paragraphlayout.h"
#include "platform/word/view/printing/documentprinter.h"
#include "platform/word/view/widgets/documentview.h"

#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QVBoxLayout>

namespace word {

DocumentContainer::DocumentContainer(QWidget *parent) : QWidget(parent), m_view(new DocumentView(this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);
    setFocusProxy(m_view);
}

DocumentContainer::~DocumentContainer()
{
    closeWindow();
    m_view->setSession(nullptr);
}

bool DocumentContainer::fail(const QString &message)
{
    m_error = message;
    return false;
}

bool DocumentContainer::requireObject()
{
    if (m_session)
        return true;
    return fail(QStringLiteral("There is no document in the container."));
}

void DocumentContainer::setState(State state)
{
    if (m_state == state)
        return;
    m_state = state;
    emit stateChanged(state);
}

Document *DocumentContainer::document() const
{
    return m_session ? &m_session->document() : nullptr;
}

Selection *DocumentContainer::selection() const
{
    return m_session ? &m_session->selection() : nullptr;
}

bool DocumentContainer::createObjectFromFile(const QString &fileName)
{
    destroyObject();
    m_error.clear();
    auto failLoad = [this](const QString &message) {
        fail(message);
        emit loadFailed(message);
        return false;
    };
    if (fileName.isEmpty())
        return failLoad(QStringLiteral("No document file was named."));
    const QFileInfo info(fileName);
    if (!info.exists())
        return failLoad(QStringLiteral("The document file \"%1\" does not exist.").arg(fileName));
    if (info.isDir())
        return failLoad(QStringLiteral("\"%1\" is a folder, not a document file.").arg(fileName));
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return failLoad(QStringLiteral("The document file \"%1\" cannot be read: %2").arg(fileName, file.errorString()));
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return failLoad(QStringLiteral("The document file \"%1\" cannot be read: %2").arg(fileName, file.errorString()));
    std::unique_ptr<Document> doc;
    quint64 revisionAsRead = 0;
    if (bytes.isEmpty()) {
        // An empty file is a document not written yet: it opens blank.
        doc = std::make_unique<Document>();
    } else {
        RtfReader reader;
        doc = reader.read(bytes);
        if (!doc)
            return failLoad(QStringLiteral("The file \"%1\" is not a document this word processor reads: %2")
                                .arg(fileName, reader.errorString()));
        revisionAsRead = doc->revision();
    }
    m_session = std::make_shared<EditSession>(std::move(doc));
    // The word processor opening this file while it shows unchanged copies
    // this document in place of reading the file again.
    ShownDocuments::offer(bytes, std::shared_ptr<const Document>(m_session, &m_session->document()), revisionAsRead);
    m_session->layout().offerParagraphs(std::move(m_recentLayouts));
    m_recentLayouts.clear();
    connect(m_session.get(), &EditSession::changed, this, &DocumentContainer::documentChanged);
    m_sourceFile = fileName;
    m_view->setSession(m_session.get());
    m_view->setEditable(false);
    m_view->setHatched(false);
    setState(State::Loaded);
    emit objectCreated();
    return true;
}

void DocumentContainer::destroyObject()
{
    closeWindow();
    const bool had = bool(m_session);
    m_view->setEditable(false);
    m_view->setHatched(false);
    m_view->setSession(nullptr);
    m_automation.reset();
    if (m_session)
        m_recentLayouts = m_session->layout().takeParagraphs();
    m_session.reset();
    m_sourceFile.clear();
    setState(State::Empty);
    if (had)
        emit objectDestroyed();
}

void DocumentContainer::closeWindow()
{
    if (!m_window)
        return;
    DocumentWindow *w = m_window;
    m_window = nullptr;
    disconnect(w, nullptr, this, nullptr);
    w->view()->setSession(nullptr);
    w->hide();
    w->deleteLater();
}

bool DocumentContainer::doVerb(Verb verb)
{
    if (!requireObject())
        return false;
    switch (verb) {
    case Verb::Hide:
        closeObject();
        return true;
    case Verb::Open:
        if (!m_window) {
            m_window = new DocumentWindow(m_session.get(), window());
            QString title = QFileInfo(m_sourceFile).fileName();
            if (!window()->windowTitle().isEmpty())
                title = window()->windowTitle() + QStringLiteral(" - ") + title;
            m_window->setWindowTitle(title);
            connect(m_window, &DocumentWindow::updateRequested, this, [this] { updateObject(); });
            connect(m_window, &DocumentWindow::closed, this, [this] {
                closeWindow();
                m_view->setHatched(false);
                if (m_session)
                    setState(State::Loaded);
            });
        }
        m_view->setEditable(false);
        m_view->setHatched(true);
        m_window->show();
        m_window->raise();
        m_window->activateWindow();
        setState(State::Open);
        return true;
    case Verb::Primary:
    case Verb::Show:
    case Verb::InPlaceActivate:
    case Verb::UIActivate:
        if (m_window) {
            m_window->raise();
            m_window->activateWindow();
            return true;
        }
        m_view->setEditable(true);
        m_view->setFocus(Qt::OtherFocusReason);
        m_view->ensureCaretVisible();
        setState(State::Active);
        return true;
    }
    return false;
}

bool DocumentContainer::updateObject()
{
    if (!requireObject())
        return false;
    m_view->refresh();
    if (m_window)
        m_window->view()->refresh();
    return true;
}

void DocumentContainer::closeObject()
{
    closeWindow();
    m_view->setEditable(false);
    m_view->setHatched(false);
    if (m_session)
        setState(State::Loaded);
}

bool DocumentContainer::saveAsDocument(const QString &fileName)
{
    if (!requireObject())
        return false;
    if (fileName.isEmpty())
        return fail(QStringLiteral("No file was named to save the document as."));
    QString why;
    if (!RtfWriter::writeFile(m_session->document(), fileName, &why))
        return fail(QStringLiteral("The document cannot be saved as \"%1\": %2").arg(fileName, why));
    return true;
}

bool DocumentContainer::saveToStream(QIODevice &device)
{
    if (!requireObject())
        return false;
    if (!device.isWritable())
        return fail(QStringLiteral("The stream to save the document to is not open for writing."));
    const QByteArray bytes = RtfWriter::write(m_session->document());
    if (device.write(bytes) != bytes.size())
        return fail(QStringLiteral("The document could not be written to the stream: %1").arg(device.errorString()));
    return true;
}

QByteArray DocumentContainer::documentBytes() const
{
    return m_session ? RtfWriter::write(m_session->document()) : QByteArray();
}

bool DocumentContainer::print(QPrinter &printer)
{
    if (!requireObject())
        return false;
    QString why;
    if (!DocumentPrinter::print(m_session->document(), printer, &why))
        return fail(why);
    return true;
}

automation::ObjectRef DocumentContainer::automationObject()
{
    if (!requireObject())
        return nullptr;
    if (!m_automation)
        m_automation = ContainerAutomation::objectFor(*this, &m_error);
    return m_automation;
}

} // namespace word
