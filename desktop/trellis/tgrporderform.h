#pragma once

#include "platform/automation/object.h"

#include <QDialog>

class QLabel;
class QListWidget;
class QPushButton;

namespace trellis {

// The ordering dialog over a list of lines (a template's groups or a
// group's questions): Move Up and Move Down, and "&OK" numbering the lines
// from 1 in the order shown; "&Cancel" writes nothing.
class TGrpOrderForm : public QDialog
{
    Q_OBJECT
public:
    explicit TGrpOrderForm(QWidget *parent = nullptr);

    // Lines whose texts may have been edited in this run show the text
    // pool's text when the pool is given.
    int showFor(const automation::Object &lines, const QString &caption, const QString &label,
                const automation::Object &texts = {});

    void moveUp();
    void moveDown();
    void accept() override;

    QListWidget *list() const { return m_list; }
    QLabel *label() const { return m_label; }
    QPushButton *upButton() const { return m_up; }
    QPushButton *downButton() const { return m_down; }
    QPushButton *okButton() const { return m_ok; }
    QPushButton *cancelButton() const { return m_cancel; }

private:
    void move(int by);

    automation::Object m_lines;
    QLabel *m_label;
    QListWidget *m_list;
    QPushButton *m_up;
    QPushButton *m_down;
    QPushButton *m_ok;
    QPushButton *m_cancel;
};

} // namespace trellis
