#pragma once

#include "services/quarry/masterlists/_clstypelist.h"

#include <QDialog>

#include <memory>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace tessel {

// The master-list editor: adds entries to the group of the list it is
// handed and, where allowed, removes them; every change goes straight into
// the Type table through that list. One instance on the GUI thread, kept
// between showings: the list stays held after a close by the close box
// until the next showing replaces it, and the added id starts each showing
// at -1.
class frmEdit : public QDialog
{
public:
    frmEdit();

    // The private properties the control hands over and reads back.
    void setEntryList(std::shared_ptr<quarry::_clsTypeList> list) { m_list = std::move(list); }
    const std::shared_ptr<quarry::_clsTypeList> &entryList() const { return m_list; }
    void setAllowRemove(bool value) { m_allowRemove = value; }
    // The id of the entry added last in this showing; -1 when none was
    // added, 0 when the entry added last was removed again. 32-bit: an id
    // past 32767 is handed back as it is.
    qint32 AddedId() const { return m_addedId; }

    // The loading step of each showing.
    void prepare();

private:
    void fillEntries();
    void add();
    void remove();
    void close();
    void message(const QString &text);

    std::shared_ptr<quarry::_clsTypeList> m_list;
    qint32 m_addedId = -1;
    bool m_allowRemove = false;
    bool m_filling = false;

    QLabel *m_label;
    QLineEdit *m_value;
    QListWidget *m_types;
    QPushButton *m_add;
    QPushButton *m_remove;
    QPushButton *m_close;
};

} // namespace tessel
