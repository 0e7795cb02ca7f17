// The maker's web site and contact mail, opened with the desktop's default handler.
#pragma once

class FormRegistry;
class QWidget;

namespace links {

// "http://" + the site address, maximized, with no owner window.
void openWebSite(FormRegistry& registry);
// "mailto:" + the contact address, hidden, owned by the window that was clicked.
void openContactMail(FormRegistry& registry, QWidget* owner);

}  // namespace links
