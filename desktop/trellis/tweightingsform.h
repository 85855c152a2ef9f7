#pragma once

#include "platform/automation/object.h"

#include <QDialog>

class QGroupBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QTableWidget;

namespace trellis {

// The weightings dialog: one grid row per competency group of the template
// with its weighting drawn as a bar, a last row for the total, a box to
// change the selected group's weighting and Auto Balance. "&OK", enabled
// only at a total of exactly 100, writes every group's weighting.
class TWeightingsForm : public QDialog
{
    Q_OBJECT
public:
    static inline const QString Caption = QStringLiteral("Competency Weightings");

    explicit TWeightingsForm(QWidget *parent = nullptr);

    // Fills the grid from the template's lines and shows the dialog modally.
    int showFor(const automation::Object &lines);

    void selectGroup(int row);
    void accept() override;
    void acceptWeighting();
    void autoBalance();
    void RecalcTotal();

    qint32 total() const { return m_total; }
    // The group rows' weightings, in list order.
    QList<qint32> weightings() const;
    QTableWidget *grid() const { return m_grid; }
    QGroupBox *changeBox() const { return m_changeBox; }
    QSpinBox *percentField() const { return m_percent; }
    QPushButton *acceptButton() const { return m_accept; }
    QPushButton *autoBalanceButton() const { return m_autoBalance; }
    QPushButton *okButton() const { return m_ok; }
    QPushButton *cancelButton() const { return m_cancel; }
    QLabel *totalLabel() const { return m_totalLabel; }

private:
    int groupRows() const { return int(m_ids.size()); }

    automation::Object m_lines;
    QList<qint32> m_ids;
    int m_selected = 0;
    qint32 m_total = 0;
    QTableWidget *m_grid;
    QGroupBox *m_changeBox;
    QLabel *m_changeTitle;
    QSpinBox *m_percent;
    QPushButton *m_accept;
    QPushButton *m_autoBalance;
    QPushButton *m_ok;
    QPushButton *m_cancel;
    QLabel *m_totalLabel;
};

} // namespace trellis
