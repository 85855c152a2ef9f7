#include "platform/word/automation/opendocument.h"

#include "platform/word/automation/instance.h"
#include "platform/word/automation/worderror.h"

#include <QFileInfo>

namespace wordauto {

OpenDocument::OpenDocument(std::shared_ptr<DocumentHost> host, QString path, QString name,
                           std::weak_ptr<Instance> instance, bool embedded)
    : m_host(std::move(host)), m_path(std::move(path)), m_name(std::move(name)), m_instance(std::move(instance)),
      m_embedded(embedded)
{
    markSaved();
}

DocumentHost &OpenDocument::host() const
{
    if (!m_host)
        throw WordError::documentClosed();
    return *m_host;
}

std::shared_ptr<Instance> OpenDocument::instance() const
{
    auto instance = m_instance.lock();
    if (!instance || instance->hasQuit())
        throw WordError::disconnected();
    return instance;
}

void OpenDocument::setPath(const QString &path)
{
    m_path = path;
    m_name = QFileInfo(path).fileName();
}

bool OpenDocument::isModified() const
{
    return m_host && m_host->document().revision() != m_savedRevision;
}

void OpenDocument::markSaved()
{
    if (m_host)
        m_savedRevision = m_host->document().revision();
}

void OpenDocument::changed() const
{
    if (m_host)
        m_host->contentChanged();
}

void OpenDocument::close()
{
    m_host.reset();
}

} // namespace wordauto
