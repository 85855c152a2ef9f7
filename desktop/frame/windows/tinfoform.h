#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>

class QCheckBox;
class QPushButton;
class QTextEdit;

namespace frame {

// The Notice box a program shows at start-up until the user ticks "Don't
// Show This Again": a read-only rich-text box with the program's hint, the
// tick box and OK. The caller reads CheckBox1 after the modal show and keeps
// its own marker file.
//
// With a hint file set, every activation of the box empties the rich-text
// box and loads the file (named without a folder: from the current
// folder), so the file's content stands in for the built-in hint whenever
// it exists. A file that cannot be loaded is reported by the general error
// handler and the box stays empty but usable.
class TInfoForm : public QDialog
{
    Q_OBJECT
public:
    static const QString NavigatorHintFile; // "MainHint.rtf"

    explicit TInfoForm(QWidget *parent = nullptr);
    // The navigator's box: its built-in hint and "MainHint.rtf".
    static TInfoForm *createNavigatorNotice(QWidget *parent = nullptr);
    // Its built-in hint: the paragraphs, and the HTML the box shows.
    static QStringList navigatorHintParagraphs();
    static QString navigatorHintText();

    // The built-in hint, as HTML or plain text.
    void setHintText(const QString &text);
    void setHintFile(const QString &fileName) { m_hintFile = fileName; }
    const QString &hintFile() const { return m_hintFile; }

    // What an activation does: empty the box, then load the hint file.
    void reloadHint();

    QTextEdit *richEdit() const { return m_text; }
    QCheckBox *CheckBox1() const { return m_dontShow; }
    QPushButton *Button1() const { return m_ok; }

protected:
    bool event(QEvent *event) override;

private:
    QTextEdit *m_text;
    QCheckBox *m_dontShow;
    QPushButton *m_ok;
    QString m_hintFile;
};

} // namespace frame
