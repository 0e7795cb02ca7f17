// The maker's web site and contact mail, opened with the desktop's default handler.
#pragma once

class FormRegistry;
class QWidget;

namespace links {

// "http://" + the site address, maximized, with no owner window. When the desktop cannot open it, a
// message over the clicked window gives the address instead.
void openWebSite(FormRegistry& registry, QWidget* clicked);
// "mailto:" + the contact address, hidden, owned by the window that was clicked. When no mail program
// takes it, a message gives the address instead.
void openContactMail(FormRegistry& registry, QWidget* owner);

}  // namespace links
