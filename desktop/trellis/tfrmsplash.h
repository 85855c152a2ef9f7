#pragma once

#include <QWidget>

class QLabel;

namespace trellis {

// The start-up window: fixed, centred, on top and borderless while the
// editor checks the word processor and loads its lists.
class TfrmSplash : public QWidget
{
    Q_OBJECT
public:
    static inline const QString Searching = QStringLiteral("Searching for Microsoft Word...");
    static inline const QString BuildLine = QStringLiteral("For use with Microsoft Word '97");
    static inline const QString VersionSearching = QStringLiteral("Found: <searching...>");
    static inline const QString Loading = QStringLiteral("Loading System. Please wait...");

    explicit TfrmSplash(QWidget *parent = nullptr);

    QLabel *lblStatus() const { return m_status; }
    QLabel *lblBuild() const { return m_build; }
    QLabel *lblVersion() const { return m_version; }

private:
    QLabel *m_status;
    QLabel *m_build;
    QLabel *m_version;
};

} // namespace trellis
