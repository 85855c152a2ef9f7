#pragma once

#include <QDialog>

class QLabel;
class QLayout;
class QPushButton;

namespace frame {

class ClickLabel;

// The About box every program shows from its Help menu (and the navigator
// as its start-up splash): the brand, the program's title and version, the
// maker, the support addresses as links, and the organisation from the
// setting "Company", read afresh each time the box is shown. Callers set
// the caption and the title before showing it.
class TAboutForm : public QDialog
{
    Q_OBJECT
public:
    static const QString SupportEmail;
    static const QString SupportWeb;

    explicit TAboutForm(QWidget *parent = nullptr);

    // The program's name in large type; "Vellum" until a caller sets it.
    void setTitle(const QString &title);

    QLabel *lblProductTitle() const { return m_productTitle; }
    QLabel *lblProductVersion() const { return m_productVersion; }
    ClickLabel *lblEmail() const { return m_email; }
    ClickLabel *lblWeb() const { return m_web; }
    QLabel *lblCompany() const { return m_company; }
    QPushButton *Button1() const { return m_close; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    // The picture, brand, title and version; the support addresses.
    QLayout *createHeading();
    QLayout *createAddresses();

    QLabel *m_productTitle;
    QLabel *m_productVersion;
    ClickLabel *m_email;
    ClickLabel *m_web;
    QLabel *m_company;
    QPushButton *m_close;
};

// A program's About box from its Help menu, shown modally (through
// ModalDialogs, which tests drive) over the parent: the caption, the
// program's title and, when one is given, the version label's text.
void ShowAbout(QWidget *parent, const QString &caption, const QString &title, const QString &version = QString());

} // namespace frame
