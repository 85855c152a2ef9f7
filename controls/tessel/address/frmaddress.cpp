#include "controls/tessel/address/frmaddress.h"

#include "controls/tessel/core/innerdropdown.h"
#include "controls/tessel/core/twips.h"

#include "desktop/frame/errors/errorhandler.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace tessel {

namespace {

// Sizes in twips: one column of labelled fields in the frame, the buttons
// at its right.
constexpr int kLabelLeft = 120;
constexpr int kLabelWidth = 1000;
constexpr int kFieldLeft = 1200;
constexpr int kFieldWidth = 2772;
constexpr int kGap = 120;
constexpr int kButtonWidth = 1215;
constexpr int kButtonHeight = 360;

} // namespace

QString toEditorText(const QString &serviceText)
{
    QString text = serviceText;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text;
}

QString fromEditorText(const QString &editorText)
{
    QString text = editorText;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\n', QStringLiteral("\r\n"));
    return text;
}

frmAddress::frmAddress()
    : QDialog(nullptr, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("frmAddress"));
    setWindowTitle(QStringLiteral("Check Address"));
    auto *frame = new QGroupBox(QStringLiteral("Address details"), this);
    frame->setObjectName(QStringLiteral("fraAddress"));

    int top = 360;
    const auto label = [&](const char *text, const char *name, QWidget *buddy, int height) {
        auto *l = new QLabel(QString::fromLatin1(text), frame);
        l->setObjectName(QString::fromLatin1(name));
        l->setGeometry(px(kLabelLeft), px(top), px(kLabelWidth), px(300));
        l->setBuddy(buddy);
        buddy->setGeometry(px(kFieldLeft), px(top), px(kFieldWidth), px(height));
        top += height + kGap;
    };
    const auto dropDown = [&](const char *name, qint32 group, const char *description) {
        auto site = hostMasterList(frame, name, group, true, QString::fromLatin1(description));
        site->hosted().resizeTwips(kFieldWidth, 300);
        return site;
    };

    m_street = new QPlainTextEdit(frame);
    m_street->setObjectName(QStringLiteral("txtAddress"));
    m_street->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_street->setTabChangesFocus(true);
    label("&Street:", "lblStreet", m_street, 732);
    m_city = dropDown("ctlCity", 1015, "City");
    label("&City:", "lblCity", m_city->widget(), 300);
    m_county = dropDown("ctlCounty", 1016, "County");
    label("C&ounty:", "lblCounty", m_county->widget(), 300);
    m_postCode = new QLineEdit(frame);
    m_postCode->setObjectName(QStringLiteral("txtPostCode"));
    label("&Post Code:", "lblPostCode", m_postCode, 300);
    m_country = dropDown("ctlCountry", 1014, "Country");
    label("&Count&ry:", "lblCountry", m_country->widget(), 300);
    for (ControlSite *site : {m_city.get(), m_county.get(), m_country.get()})
        site->widget()->show();

    const int frameWidth = kFieldLeft + kFieldWidth + kGap;
    frame->setGeometry(px(120), px(120), px(frameWidth), px(top));
    const int buttonLeft = 120 + frameWidth + 2 * kGap;
    m_ok = new QPushButton(QStringLiteral("OK"), this);
    m_ok->setObjectName(QStringLiteral("cmdOK"));
    m_ok->setGeometry(px(buttonLeft), px(240), px(kButtonWidth), px(kButtonHeight));
    m_cancel = new QPushButton(QStringLiteral("Cancel"), this);
    m_cancel->setObjectName(QStringLiteral("cmdCancel"));
    m_cancel->setGeometry(px(buttonLeft), px(240 + kButtonHeight + kGap), px(kButtonWidth), px(kButtonHeight));
    setFixedSize(pxSize(buttonLeft + kButtonWidth + 240, top + 360));
    m_ok->setDefault(true);

    connect(m_ok, &QPushButton::clicked, this, frame::ErrorHandler::handled([this] { ok(); }));
    connect(m_cancel, &QPushButton::clicked, this, [this] { reject(); });
}

frmAddress::~frmAddress() = default;

void frmAddress::prepare()
{
    if (!m_address)
        return;
    m_street->setPlainText(toEditorText(m_address->AddressText().toString()));
    m_postCode->setText(m_address->PostCode());
    const std::pair<ControlSite *, qint32> parts[] = {{m_city.get(), 1015},
                                                      {m_county.get(), 1016},
                                                      {m_country.get(), 1014}};
    const qint32 values[] = {m_address->City(), m_address->County(), m_address->Country()};
    for (int i = 0; i < 3; ++i) {
        ControlSite &site = *parts[i].first;
        if (site.get(masterlist::ListCount).toInt32() == 0)
            site.let(masterlist::Group, parts[i].second);
        site.let(masterlist::Id, values[i]);
    }
}

void frmAddress::ok()
{
    if (m_address) {
        m_address->letAddressText(fromEditorText(m_street->toPlainText()));
        m_address->letPostCode(m_postCode->text());
        m_address->letCity(m_city->get(masterlist::Id).toInt32());
        m_address->letCounty(m_county->get(masterlist::Id).toInt32());
        m_address->letCountry(m_country->get(masterlist::Id).toInt32());
    }
    accept();
}

void frmAddress::done(int result)
{
    QDialog::done(result);
    m_address.reset();
}

} // namespace tessel
