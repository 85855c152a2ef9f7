#include "desktop/auxlink/qelmaids.h"

#include "desktop/auxlink/auxlinktypelibrary.h"

#include "platform/automation/error.h"
#include "platform/automation/members.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace auxlink {

const automation::ClassInfo &QELMAids::automationClass()
{
    using M = automation::Members<QELMAids>;
    static const automation::ClassInfo info(typeLibrary(), u"QELMAids",
                                            {
                                                M::method("DocFromVariant", &QELMAids::DocFromVariant,
                                                          {"varContent", "strFileName"}),
                                                M::method("DocToVariant", &QELMAids::DocToVariant, {"strFileName"}),
                                            });
    return info;
}

bool QELMAids::DocFromVariant(const automation::Variant &varContent, const QString &strFileName) const
{
    if (strFileName.isEmpty() || strFileName.contains(QChar(0)))
        return false;
    QByteArray bytes;
    if (!varContent.isEmptyOrNull()) {
        try {
            bytes = varContent.toBytes();
        } catch (const automation::Error &) {
            return false;
        }
    }
    QSaveFile file(strFileName);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

namespace {

automation::Error cannotRead(const QString &fileName, const QString &reason)
{
    return automation::Error(automation::Error::Failed, QString(),
                             QCoreApplication::translate("auxlink::QELMAids", "The file \"%1\" cannot be read: %2")
                                 .arg(fileName, reason));
}

} // namespace

automation::Variant QELMAids::DocToVariant(const QString &strFileName) const
{
    if (strFileName.isEmpty())
        throw cannotRead(strFileName, QCoreApplication::translate("auxlink::QELMAids", "no file name"));
    QFile file(strFileName);
    if (QFileInfo(strFileName).isDir() || !file.open(QIODevice::ReadOnly))
        throw cannotRead(strFileName, file.errorString());
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw cannotRead(strFileName, file.errorString());
    return automation::Variant(bytes);
}

} // namespace auxlink
