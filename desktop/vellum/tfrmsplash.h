#pragma once

#include <QWidget>

class QLabel;

namespace vellum {

// The start-up window: borderless, on top, centred, while the viewer looks
// for the word processor and opens its item. Its captions are string-table
// ids, translated when it is made.
class TfrmSplash : public QWidget
{
    Q_OBJECT
public:
    explicit TfrmSplash(QWidget *parent = nullptr);

    QLabel *lblLoading() const { return m_loading; }
    QLabel *lblSearching() const { return m_searching; }
    QLabel *lblWait() const { return m_wait; }
    // The word processor's version name, when it had to be started.
    QLabel *lblVersion() const { return m_version; }

private:
    QLabel *m_loading;
    QLabel *m_searching;
    QLabel *m_wait;
    QLabel *m_version;
};

} // namespace vellum
