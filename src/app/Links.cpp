#include "app/Links.h"

#include "exam_settings.h"
#include "forms/FormRegistry.h"
#include "platform/Platform.h"

namespace links {

void openWebSite(FormRegistry& registry)
{
    // Whatever the desktop answers, the window goes on as before.
    registry.platform().openDocument(QStringLiteral("http://") + settings::siteAddress(), platform::ShowMaximized,
                                     nullptr);
}

void openContactMail(FormRegistry& registry, QWidget* owner)
{
    registry.platform().openDocument(QStringLiteral("mailto:") + settings::contactAddress(), platform::ShowHidden,
                                     owner);
}

}  // namespace links
