#pragma once

#include <QObject>
#include <QPointer>

namespace vellum {

class TfrmMain;
class TfrmGlossary;
class TfrmGlossaryUtility;

// The viewer's glossary commands: looking up the term selected in the
// document ("Glossary"), marking the item's terms in it ("Highlight", a
// toggle) and, in development mode, glossary management. Each window is
// made on first use and kept.
class GlossaryCommands : public QObject
{
    Q_OBJECT
public:
    explicit GlossaryCommands(TfrmMain &main);

    void lookUp();
    // The toggle's click: down removes the marks, up sets them.
    void toggleHighlight();
    // One pass over the item's linked terms: mode 4 marks the first match of
    // each after the cursor, mode 0 removes the marks.
    void highlight(int mode);
    void manage();

    TfrmGlossary *viewer() const;
    TfrmGlossaryUtility *utility() const;

    static inline const QString HighlightFailed = QStringLiteral(
        "for shiGlossaryIndex:= 1 to varDocGlossaryList.Count do etc");

private:
    TfrmMain &m_main;
    QPointer<TfrmGlossary> m_viewer;
    QPointer<TfrmGlossaryUtility> m_utility;
};

} // namespace vellum
