#include "desktop/frame/windows/taboutform.h"

#include "desktop/frame/dialogs/modaldialogs.h"
#include "desktop/frame/errors/errorhandler.h"
#include "desktop/frame/globals/shellrequests.h"
#include "desktop/frame/settings/settingsstore.h"
#include "desktop/frame/widgets/clicklabel.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace frame {

const QString TAboutForm::SupportEmail = QStringLiteral("support@tarvel.example");
const QString TAboutForm::SupportWeb = QStringLiteral("www.tarvel.example");

namespace {

QPixmap brandPicture()
{
    QPixmap picture(64, 64);
    picture.fill(QColor(0x1F, 0x3A, 0x68));
    QPainter painter(&picture);
    QFont font = painter.font();
    font.setPixelSize(44);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(picture.rect(), Qt::AlignCenter, QStringLiteral("T"));
    return picture;
}

QLabel *label(const QString &text, const QString &name, QWidget *parent)
{
    auto *result = new QLabel(text, parent);
    result->setObjectName(name);
    return result;
}

} // namespace

TAboutForm::TAboutForm(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("About Vellum"));

    // Made top to bottom: the child order is the order the caption
    // translation visits them in.
    QLayout *heading = createHeading();
    auto *maker = label(QCoreApplication::translate("frame::TAboutForm",
                                                    "Copyright \u00a9 Tarvel Software. All rights reserved."),
                        QStringLiteral("lblCopyright"), this);
    QLayout *addresses = createAddresses();
    m_company = label(QString(), QStringLiteral("lblCompany"), this);
    m_close = new QPushButton(QStringLiteral("&Close"), this);
    m_close->setObjectName(QStringLiteral("Button1"));
    m_close->setDefault(true);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_close);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(heading);
    layout->addWidget(maker);
    layout->addLayout(addresses);
    layout->addWidget(m_company);
    layout->addLayout(buttons);

    connect(m_email, &ClickLabel::clicked, this, [this] { SendMailTo(m_email->text()); });
    connect(m_web, &ClickLabel::clicked, this, [this] { ShellOpen(m_web->text()); });
    connect(m_close, &QPushButton::clicked, this, &QDialog::accept);
}

QLayout *TAboutForm::createHeading()
{
    auto *picture = label(QString(), QStringLiteral("imgPicture"), this);
    picture->setPixmap(brandPicture());

    auto *brand = label(QStringLiteral("Tarvel"), QStringLiteral("lblBrand"), this);
    QFont bold = brand->font();
    bold.setBold(true);
    brand->setFont(bold);

    m_productTitle = label(QStringLiteral("Vellum"), QStringLiteral("lblProductTitle"), this);
    QFont title(QStringLiteral("Arial Narrow"));
    title.setPixelSize(32);
    title.setBold(true);
    m_productTitle->setFont(title);

    m_productVersion = label(QStringLiteral("Version: 2.0"), QStringLiteral("lblProductVersion"), this);

    auto *heading = new QVBoxLayout;
    heading->addWidget(brand);
    heading->addWidget(m_productTitle);
    heading->addWidget(m_productVersion);
    auto *top = new QHBoxLayout;
    top->addWidget(picture, 0, Qt::AlignTop);
    top->addLayout(heading, 1);
    return top;
}

QLayout *TAboutForm::createAddresses()
{
    auto *emailCaption = label(QStringLiteral("EMail:"), QStringLiteral("lblEmailCaption"), this);
    m_email = new ClickLabel(this);
    m_email->setObjectName(QStringLiteral("lblEmail"));
    auto *webCaption = label(QStringLiteral("WWW:"), QStringLiteral("lblWebCaption"), this);
    m_web = new ClickLabel(this);
    m_web->setObjectName(QStringLiteral("lblWeb"));

    auto *addresses = new QGridLayout;
    addresses->addWidget(emailCaption, 0, 0);
    addresses->addWidget(m_email, 0, 1);
    addresses->addWidget(webCaption, 1, 0);
    addresses->addWidget(m_web, 1, 1);
    addresses->setColumnStretch(1, 1);
    return addresses;
}

void TAboutForm::setTitle(const QString &title)
{
    m_productTitle->setText(title);
}

void TAboutForm::showEvent(QShowEvent *event)
{
    ErrorHandler::runHandled([this] {
        m_company->setText(QString());
        m_email->setText(SupportEmail);
        m_web->setText(SupportWeb);
        m_company->setText(ReadRegistryValue(QStringLiteral("Company")));
    });
    QDialog::showEvent(event);
}

void ShowAbout(QWidget *parent, const QString &caption, const QString &title, const QString &version)
{
    TAboutForm about(parent);
    about.setWindowTitle(caption);
    about.setTitle(title);
    if (!version.isEmpty())
        about.lblProductVersion()->setText(version);
    ModalDialogs::exec(about);
}

} // namespace frame
