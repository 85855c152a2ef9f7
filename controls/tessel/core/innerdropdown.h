#pragma once

#include "controls/tessel/hosting/controlsite.h"
#include "controls/tessel/masterlist/_ctlmasterlist.h"

#include "desktop/frame/errors/errorhandler.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

namespace tessel {

// A master-list drop-down inside one of the library's own controls or
// dialogs, hosted as a program hosts one: made by class id, loaded from the
// design state it was placed with, reached by dispatch id, its picks
// arriving as ItemSelected. A failure inside the reaction goes to the
// frame's error handler like any other reaction to the user.
inline std::unique_ptr<ControlSite> hostMasterList(QWidget *parent, const char *name, qint32 group, bool enableEdit,
                                                   const QString &description,
                                                   std::function<void(qint32 id)> onSelected = {})
{
    auto site = std::make_unique<ControlSite>(clsid::ctlMasterList, parent);
    PropertyBag design;
    design.put(QStringLiteral("Group"), group);
    design.put(QStringLiteral("EnableEdit"), enableEdit);
    design.put(QStringLiteral("GroupDescription"), description);
    site->hosted().load(design);
    site->widget()->setObjectName(QString::fromLatin1(name));
    if (onSelected) {
        site->onEvent(iid::__ctlMasterList, [f = std::move(onSelected)](const automation::EventDescription &event,
                                                                        std::span<const automation::Variant> args) {
            if (event.id == event::ItemSelected && !args.empty())
                frame::ErrorHandler::runHandled([&] { f(args[0].toInt32()); });
        });
    }
    return site;
}

} // namespace tessel
