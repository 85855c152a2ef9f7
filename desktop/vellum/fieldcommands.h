#pragma once

#include "platform/automation/object.h"

#include <QDateTime>
#include <QObject>
#include <QPointer>

#include <functional>

namespace vellum {

class TfrmMain;
class TfrmFields;
class TfrmFieldProperties;
class TfrmFieldMaint;

// The development field menu of the viewer's main window: a new field from
// a definition, inserted as a text form field at the cursor of the embedded
// document; removing a field with its form field; the field maintenance
// dialog with its copies. The dialog changes the embedded document through
// calls queued to the main window (goto, clear, insert a form field), which
// act on the document's Application.WordBasic.
class FieldCommands : public QObject
{
    Q_OBJECT
public:
    explicit FieldCommands(TfrmMain *main);
    ~FieldCommands() override;

    // A new field's bookmark: "b00" and the moment as day, month, hour,
    // minute and second ("ddMMHHmmss"), 13 characters in all.
    static QString bookmarkName(const QDateTime &at);
    // The clock the names are made from; a test fixes it (none: the
    // system's).
    using Clock = std::function<QDateTime()>;
    static void setClock(Clock clock);
    static QDateTime now();

    // "New..": a definition chosen or made (TfrmFields), the field's prompt
    // and kind (TfrmFieldProperties), the field added to the item and its
    // form field inserted at the cursor, the document stored back.
    void newField();
    // "&Delete": the field of the current row with its form field.
    void deleteField();
    // "&Field Maintenance".
    void fieldMaintenance();

    // What the queued calls do on the embedded document.
    void gotoBookmark(const QString &name);
    void clearBookmark(const QString &name);
    void insertFormField(const QString &name, const QString &prompt);
    // The calls queued to the main window, as the maintenance dialog posts
    // them: each runs once the dialog's handler has returned.
    void postGotoBookmark(const QString &name);
    void postClearBookmark(const QString &name);
    void postInsertFormField(const QString &name, const QString &prompt);

    TfrmMain *mainWindow() const { return m_main; }
    // The dialogs, made on first use and kept (none before).
    TfrmFields *fieldsForm() const;
    TfrmFieldProperties *propertiesForm() const;
    TfrmFieldMaint *maintenanceForm() const;

private:
    automation::Object embeddedWordBasic() const;
    void post(std::function<void()> call);

    TfrmMain *m_main;
    QPointer<TfrmFields> m_fields;
    QPointer<TfrmFieldProperties> m_properties;
    QPointer<TfrmFieldMaint> m_maintenance;
};

} // namespace vellum
