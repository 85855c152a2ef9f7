#pragma once

#include "platform/automation/variant.h"
#include "platform/word/view/embedding/documentwindow.h"

#include <QPointer>
#include <QWidget>

#include <memory>
#include <vector>

class QIODevice;
class QPrinter;

namespace word {

class Document;
class DocumentView;
class EditSession;
class ParagraphLayout;
class Selection;

// The container a program embeds a word-processor document in: it shows
// the document's pages inside the program's window, read-only until it is
// activated for editing in place, and offers what the suite's programs do
// with an embedded document:
//
//   createObjectFromFile   load a document file (RTF) and show it
//   destroyObject          drop the document; the container shows nothing
//   doVerb(Show)           edit in place (activate)
//   doVerb(Open)           edit in a window of its own
//   updateObject           take the document as edited so far
//   saveAsDocument         write the document to a file
//   closeObject            end editing; the document stays shown, read-only
//   saveToStream           the document's bytes into a stream
//   automationObject       the document's automation object
//
// A failed step returns false and leaves its reason in errorString(); the
// container stays usable. A document that fails to load leaves the container
// empty and is reported with loadFailed().
class DocumentContainer : public QWidget
{
    Q_OBJECT
public:
    enum class State {
        Empty,  // no document
        Loaded, // shown, read-only
        Active, // edited in place
        Open    // edited in its own window
    };
    enum class Verb { Primary, Show, Open, Hide, InPlaceActivate, UIActivate };
    Q_ENUM(State)
    Q_ENUM(Verb)

    explicit DocumentContainer(QWidget *parent = nullptr);
    ~DocumentContainer() override;

    bool createObjectFromFile(const QString &fileName);
    void destroyObject();
    bool doVerb(Verb verb);
    bool activate() { return doVerb(Verb::Show); }
    bool updateObject();
    bool saveAsDocument(const QString &fileName);
    void closeObject();
    bool saveToStream(QIODevice &device);
    // The document as a file holds it (RTF); empty without a document.
    QByteArray documentBytes() const;
    // Prints the document on the printer (see DocumentPrinter).
    bool print(QPrinter &printer);

    State state() const { return m_state; }
    bool hasObject() const { return m_state != State::Empty; }
    QString sourceFile() const { return m_sourceFile; }
    QString errorString() const { return m_error; }

    // What the document's automation objects work on: the document shown
    // and the user's cursor and selection in it. Null without a document.
    EditSession *session() const { return m_session.get(); }
    std::shared_ptr<EditSession> sharedSession() const { return m_session; }
    Document *document() const;
    Selection *selection() const;
    DocumentView *view() const { return m_view; }
    DocumentWindow *documentWindow() const { return m_window; }

    // The embedded document's automation object (its Application, WordBasic
    // and Selection act on this container's document); Nothing with
    // errorString() set when there is no document or no automation server.
    automation::ObjectRef automationObject();

signals:
    void stateChanged(word::DocumentContainer::State state);
    void loadFailed(const QString &message);
    void objectCreated();
    void objectDestroyed();
    // The document changed (an edit, or automation that said so).
    void documentChanged();

private:
    bool fail(const QString &message);
    bool requireObject();
    void setState(State state);
    void closeWindow();

    std::shared_ptr<EditSession> m_session;
    DocumentView *m_view;
    QPointer<DocumentWindow> m_window;
    State m_state = State::Empty;
    QString m_sourceFile;
    QString m_error;
    automation::ObjectRef m_automation;
    // The last document's paragraph layouts: programs reload a file they
    // changed in a few places, and what did not change keeps its lines.
    std::vector<std::unique_ptr<ParagraphLayout>> m_recentLayouts;
};

} // namespace word
