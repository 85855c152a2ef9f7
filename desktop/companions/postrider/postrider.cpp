#include "desktop/companions/postrider/postrider.h"

#include "desktop/companions/postrider/taddressform.h"
#include "desktop/companions/postrider/tmainform.h"
#include "desktop/companions/postrider/toptionsform.h"
#include "desktop/frame/errors/errorhandler.h"

namespace postrider {

std::unique_ptr<TMainForm> createWindows()
{
    auto main = std::make_unique<TMainForm>();
    auto *options = new TOptionsForm(main.get());
    TAddressForm *addresses = nullptr;
    // Without the contact service the program still writes and sends mail;
    // only the address book is missing.
    frame::ErrorHandler::guard(QStringLiteral("Form not created"), [&] { addresses = new TAddressForm(main.get()); });
    main->setForms(options, addresses);
    return main;
}

} // namespace postrider
