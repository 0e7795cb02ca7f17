/*
 * Hands the site and contact addresses from the settings to the platform's openDocument and falls
 * back to a message box when that call reports failure. Both functions share one reporting helper,
 * and neither returns a result to its caller.
 */
#include "shell/Links.h"

#include "exam_settings.h"
#include "forms/FormRegistry.h"
#include "platform/Platform.h"

namespace links {

namespace {

// The window goes on as before either way; a link that led nowhere says so.
void reportFailure(FormRegistry& registry, QWidget* window, const QString& text)
{
    registry.platform().messageBox(window, text, platform::mb::OkOnly | platform::mb::Exclamation,
                                   settings::applicationTitle());
}

}  // namespace

void openWebSite(FormRegistry& registry, QWidget* clicked)
{
    // Kept in a variable because the failure message repeats the same full address that was tried.
    const QString address = QStringLiteral("http://") + settings::siteAddress();
    if (!registry.platform().openDocument(address, platform::ShowMaximized, nullptr))
        reportFailure(registry, clicked, QStringLiteral("无法打开网址 %1\n请在浏览器中输入这个网址。").arg(address));
}

void openContactMail(FormRegistry& registry, QWidget* owner)
{
    if (!registry.platform().openDocument(QStringLiteral("mailto:") + settings::contactAddress(), platform::ShowHidden,
                                          owner))
        reportFailure(registry, owner,
                      QStringLiteral("无法打开邮件程序，请把邮件发送到 %1。").arg(settings::contactAddress()));
}

}  // namespace links
